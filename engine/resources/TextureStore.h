#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/resources/DecodePool.h"
#include "engine/resources/Texture.h"

namespace kite {

// The texture cache: one texture per file name. The store and every sprite
// that uses a texture share it, so removing a name from the store does not
// take a picture away from a sprite that shows it. When a screen has left,
// the textures only the store still holds are dropped, except the prefetched
// pictures of the screen that comes next.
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

    // Frame pixels per design unit. From 1.5 on, textures read the 2x
    // variants of their pictures (scaleVariantName) where there are any;
    // below, their own files. Their sizes stay the same either way. A change
    // of choice reloads the cached textures from their new files.
    void setFrameScale(float pixelsPerUnit);
    // The scale of the variants read now: 1 or kVariantScale.
    int variantScale() const { return variantScale_; }
    static constexpr int kVariantScale = 2;
    static constexpr float kVariantThreshold = 1.5f;
    std::size_t size() const { return textures_.size(); }

    // With background decoding on, a texture's pixels are decoded on worker
    // threads from the moment it is added, for renderers that will soon draw
    // it. Off by default: headless runs never need pixels.
    void setBackgroundDecoding(bool on);
    bool backgroundDecoding() const { return pool_ != nullptr; }
    // The run ends: pictures still queued are not decoded, the ones being
    // decoded are finished, and the threads are joined. Background decoding
    // is off from then on.
    void stopDecoding();
    // Where there are no threads to decode on (a browser page): pictures are
    // decoded ahead on the main thread instead, in the order they were added,
    // a slice at a time (decodeSlice) in frames with time to spare. Turning
    // it on turns background decoding off, and the other way round.
    void setSlicedDecoding(bool on);
    bool slicedDecoding() const { return sliced_; }
    // Either of the two: pictures are made ready ahead of their first use,
    // so renderers upload them ahead and folders are prefetched.
    bool decodesAhead() const { return pool_ || sliced_; }
    // With sliced decoding on, decodes queued pictures one after another
    // until `budget` has passed, at least one when any is queued (a picture
    // cannot be decoded in parts). Pictures dropped, already decoded or
    // already copied by a renderer are passed over. Returns how many were
    // decoded; does nothing otherwise.
    int decodeSlice(std::chrono::microseconds budget = kDecodeSliceBudget);
    // Pictures waiting for a slice (some may be passed over when it comes).
    std::size_t queuedDecodes() const { return queue_.size(); }
    // A slice's time. In a browser a full-screen background decodes in 2 to
    // 4 ms and most of a page's pictures in well under 1 ms, so a slice is
    // one large picture or a few dozen small ones, a page's folder is ready
    // within a few frames, and a 60 Hz frame keeps room for its update, its
    // drawing and the uploads that follow.
    static constexpr std::chrono::microseconds kDecodeSliceBudget{4000};
    // With either decoding ahead, adds every PNG of a folder (such as the
    // next story page's, gfx/SceneRead2/)
    // so that a screen that comes next finds its pictures decoded; otherwise
    // does nothing.
    // The folder's pictures are held until the screen after next has come
    // (see screenSettled): the prefetch holds one folder at a time.
    void prefetchFolder(const std::string& folder);
    // Like prefetchFolder, but started only once the screen being built now
    // runs on its own (its transition has ended), so that decoding and
    // uploading the pictures of the screen after next never compete with a
    // transition. A later request replaces an earlier one.
    void prefetchFolderLater(const std::string& folder);
    // A screen has become the only one running (the one before it is
    // released): drops every texture nothing else holds, except the ones of
    // the current and the requested prefetch, then starts the requested one.
    void screenSettled();
    // Bytes of decoded pixels held by the store's textures.
    std::size_t heldPixelBytes() const;
    const std::map<std::string, std::shared_ptr<Texture>>& all() const { return textures_; }

private:
    std::vector<std::string> folderPictures(const std::string& folder) const;
    void decodeAhead(const std::shared_ptr<Texture>& texture);
    void releaseUnusedExcept(const std::set<std::string>& keep);
    ScaleVariant variantOf(const std::string& name) const;

    std::string root_ = ".";
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::unique_ptr<DecodePool> pool_;
    bool sliced_ = false;
    int variantScale_ = 1;
    // Pictures added with sliced decoding on, oldest first; a dropped one
    // expires here.
    std::deque<std::weak_ptr<Texture>> queue_;
    // Names of the pictures the last prefetch added, kept while unused.
    std::set<std::string> prefetched_;
    std::string laterFolder_;
};

}  // namespace kite
