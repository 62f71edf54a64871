#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/resources/DecodePool.h"
#include "engine/resources/Texture.h"

namespace kite {

// The texture cache: one texture per file name. The store and every sprite
// that uses a texture share it, so removing a name from the store does not
// take a picture away from a sprite that shows it.
class TextureStore {
public:
    // Folder that file names are relative to.
    void setRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    std::string resolve(const std::string& name) const;

    // The cached texture of `name`, loading it first if needed. A missing or
    // broken file gives an empty (0 x 0) texture, cached like any other.
    std::shared_ptr<Texture> add(const std::string& name);
    std::shared_ptr<Texture> find(const std::string& name) const;
    bool contains(const std::string& name) const { return textures_.count(name) != 0; }
    void remove(const std::string& name);
    void removeAll();
    // Reads every cached texture again from its file (after a GL context loss).
    void reloadAll();
    std::size_t size() const { return textures_.size(); }

    // With background decoding on, a texture's pixels are decoded on worker
    // threads from the moment it is added, for renderers that will soon draw
    // it. Off by default: headless runs never need pixels.
    void setBackgroundDecoding(bool on);
    bool backgroundDecoding() const { return pool_ != nullptr; }
    // With background decoding on, adds every PNG of a folder (such as the
    // next story page's, gfx/SceneRead2/)
    // so that a screen that comes next finds its pictures decoded; otherwise
    // does nothing.
    void prefetchFolder(const std::string& folder);
    const std::map<std::string, std::shared_ptr<Texture>>& all() const { return textures_; }

private:
    std::string root_ = ".";
    void decodeAhead(Texture& texture);
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::unique_ptr<DecodePool> pool_;
};

}  // namespace kite
