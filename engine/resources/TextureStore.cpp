#include "engine/resources/TextureStore.h"

namespace kite {

std::string TextureStore::resolve(const std::string& name) const {
    if (name.empty() || name.front() == '/' || root_.empty()) return name;
    return root_ + "/" + name;
}

std::shared_ptr<Texture> TextureStore::add(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    auto texture = std::make_shared<Texture>(name, resolve(name));
    textures_.emplace(name, texture);
    return texture;
}

std::shared_ptr<Texture> TextureStore::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureStore::remove(const std::string& name) { textures_.erase(name); }

void TextureStore::removeAll() { textures_.clear(); }

void TextureStore::reloadAll() {
    for (auto& [name, texture] : textures_) texture->reload();
}

}  // namespace kite
