/*
 * Keeps one shared texture per name and decides when its pixels are decoded: on a pool's threads,
 * in slices on the main thread, or not ahead at all. New and reloaded textures go through
 * decodeAhead, which gives the texture a future from the pool or puts a weak reference in the
 * queue that decodeSlice empties. Prefetching a folder adds its pictures by the same path and
 * remembers their names, so that screenSettled spares them when it drops the textures nobody else
 * holds.
 */
#include "engine/resources/TextureStore.h"

#include "engine/io/AssetSource.h"
#include "engine/resources/AssetName.h"

namespace kite {

// With the root "res", "gfx/A.png" becomes "res/gfx/A.png"; a name starting with a slash is taken
// as a full path.
std::string TextureStore::resolve(const std::string& name) const {
    if (name.empty() || name.front() == '/' || root_.empty()) return name;
    return root_ + "/" + name;
}

std::shared_ptr<Texture> TextureStore::add(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // The key is the name as given, not the resolved path, so two spellings of one file make two
    // textures.
    auto texture = std::make_shared<Texture>(name, resolve(name), variantOf(name));
    textures_.emplace(name, texture);
    decodeAhead(texture);
    return texture;
}

std::shared_ptr<Texture> TextureStore::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureStore::remove(const std::string& name) { textures_.erase(name); }

// Sprites may keep some of these textures alive, but with the queue emptied those are no longer
// decoded ahead.
void TextureStore::removeAll() {
    textures_.clear();
    queue_.clear();
    prefetched_.clear();
    laterFolder_.clear();
}

void TextureStore::reloadAll() {
    for (auto& [name, texture] : textures_) {
        // The reload comes first because decodeAhead asks for valid() and path(), which depend on
        // the header just read. A texture may now be queued twice; decodeSlice passes over the
        // second entry once the first was decoded.
        texture->reload();
        decodeAhead(texture);
    }
}

ScaleVariant TextureStore::variantOf(const std::string& name) const {
    if (variantScale_ == 1) return {};
    const std::string variant = scaleVariantName(name, variantScale_);
    if (variant.empty()) return {};
    return {resolve(variant), variantScale_};
}

void TextureStore::setFrameScale(float pixelsPerUnit) {
    const int scale = pixelsPerUnit >= kVariantThreshold ? kVariantScale : 1;
    if (scale == variantScale_) return;
    variantScale_ = scale;
    for (auto& [name, texture] : textures_) {
        // An unchanged generation means the texture did not reload, so its pixels still fit and
        // need no second decode.
        const std::uint64_t before = texture->generation();
        texture->setScaleVariant(variantOf(name));
        if (texture->generation() != before) decodeAhead(texture);
    }
}

// This and setSlicedDecoding switch each other off. The calls do not go round in circles, because
// switching off never calls back.
void TextureStore::setBackgroundDecoding(bool on) {
    if (on && !pool_) pool_ = std::make_unique<DecodePool>();
    if (!on) pool_.reset();
    if (on) setSlicedDecoding(false);
}

void TextureStore::stopDecoding() {
    if (pool_) pool_->dropQueued();
    pool_.reset();
}

void TextureStore::setSlicedDecoding(bool on) {
    if (on) setBackgroundDecoding(false);
    sliced_ = on;
    if (!on) queue_.clear();
}

int TextureStore::decodeSlice(std::chrono::microseconds budget) {
    if (!sliced_) return 0;
    const auto start = std::chrono::steady_clock::now();
    int decoded = 0;
    while (!queue_.empty()) {
        // The clock is read between pictures, so a slice can overrun by one picture. With a budget
        // of 4 ms and pictures of 3 ms each, the second starts at 3 ms and the loop stops at 6 ms,
        // returning 2.
        if (decoded > 0 && std::chrono::steady_clock::now() - start >= budget) break;
        std::shared_ptr<Texture> texture = queue_.front().lock();
        queue_.pop_front();
        if (!texture || !texture->needsDecoding()) continue;
        texture->decodePixels();
        ++decoded;
    }
    return decoded;
}

std::vector<std::string> TextureStore::folderPictures(const std::string& name) const {
    // Names of the folder's files as the screens write them: "folder/file.png".
    std::string folder = name;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::vector<std::string> names;
    // The ending must be lower case, and a file named just ".png" is left out.
    for (const auto& file : assetSource().list(resolve(folder)))
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) names.push_back(folder + "/" + file);
    return names;
}

void TextureStore::prefetchFolder(const std::string& name) {
    if (!decodesAhead()) return;
    const std::vector<std::string> names = folderPictures(name);
    // The set is replaced, not extended: unused pictures of the folder before stay cached only
    // until the next screenSettled.
    prefetched_ = std::set<std::string>(names.begin(), names.end());
    for (const auto& n : names) add(n);
}

void TextureStore::prefetchFolderLater(const std::string& folder) {
    if (decodesAhead()) laterFolder_ = folder;
}

void TextureStore::screenSettled() {
    std::set<std::string> keep = prefetched_;
    std::vector<std::string> later;
    if (!laterFolder_.empty()) {
        later = folderPictures(laterFolder_);
        // The requested names are spared before the release, so pictures of that folder already
        // cached are not dropped and decoded again.
        keep.insert(later.begin(), later.end());
    }
    releaseUnusedExcept(keep);
    // The pictures prefetched for the screen that has just come are its own
    // now (or dropped with it); only the new request stays held.
    laterFolder_.clear();
    prefetched_ = std::set<std::string>(later.begin(), later.end());
    for (const auto& n : later) add(n);
}

void TextureStore::releaseUnusedExcept(const std::set<std::string>& keep) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means only the map owns the texture; the weak references in the queue do
        // not count.
        if (it->second.use_count() == 1 && !keep.count(it->first)) it = textures_.erase(it);
        else ++it;
    }
}

std::size_t TextureStore::heldPixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures_) bytes += texture->heldPixelBytes();
    return bytes;
}

void TextureStore::decodeAhead(const std::shared_ptr<Texture>& texture) {
    // A texture of size 0 has nothing to decode. With neither way of decoding ahead on, the pixels
    // wait for their first use.
    if (!texture->valid()) return;
    if (pool_) texture->setPendingPixels(pool_->submit(texture->path()));
    else if (sliced_) queue_.push_back(texture);
}

}  // namespace kite
