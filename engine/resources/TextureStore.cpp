#include "engine/resources/TextureStore.h"

#include "engine/io/AssetSource.h"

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
    decodeAhead(*texture);
    return texture;
}

std::shared_ptr<Texture> TextureStore::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureStore::remove(const std::string& name) { textures_.erase(name); }

void TextureStore::removeAll() { textures_.clear(); }

void TextureStore::reloadAll() {
    for (auto& [name, texture] : textures_) {
        texture->reload();
        decodeAhead(*texture);
    }
}

void TextureStore::setBackgroundDecoding(bool on) {
    if (on && !pool_) pool_ = std::make_unique<DecodePool>();
    if (!on) pool_.reset();
}

void TextureStore::prefetchFolder(const std::string& name) {
    if (!pool_) return;
    // Names of the folder's files as the screens write them: "folder/file.png".
    std::string folder = name;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    for (const auto& file : assetSource().list(resolve(folder)))
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) add(folder + "/" + file);
}

void TextureStore::decodeAhead(Texture& texture) {
    if (pool_ && texture.valid()) texture.setPendingPixels(pool_->submit(texture.path()));
}

}  // namespace kite
