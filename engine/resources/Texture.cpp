/*
 * Holds a picture's size, pixels and visible bounds, from a file or from memory. For a file the
 * header is read at once and the pixels when first needed, from a pending future if there is one,
 * else by decoding on the calling thread. Released pixels can be decoded again from the file,
 * while a reload drops everything and starts from the header. A failed decode leaves no pixels and
 * a zero size.
 */
#include "engine/resources/Texture.h"

#include <chrono>
#include <exception>

#include "engine/log/Log.h"
#include "engine/resources/DecodePool.h"
#include "engine/resources/ImageDecoder.h"

namespace kite {

Texture::Texture(std::string name, std::string path, ScaleVariant variant)
    : name_(std::move(name)), path_(std::move(path)), variant_(std::move(variant)) {
    readHeader();
}

void Texture::readHeader() {
    int w = 0, h = 0;
    std::string why;
    scale_ = 1;
    if (readImageSize(path_, w, h, &why)) {
        width_ = w;
        height_ = h;
        // The variant only where it is the same picture at its scale, so that
        // a texture's size never depends on which file it reads.
        const int k = variant_.scale;
        int vw = 0, vh = 0;
        // For a 100 x 50 picture at scale 2 the variant must be exactly 200 x 100. The stored size
        // is then the variant's, which the decoded image must match.
        if (k > 1 && !variant_.path.empty() && readImageSize(variant_.path, vw, vh) && vw == w * k && vh == h * k) {
            width_ = vw;
            height_ = vh;
            scale_ = k;
        }
    } else {
        width_ = height_ = 0;
        // A missing file gives no reason and so no warning.
        if (!why.empty()) warn("picture '" + name_ + "' is not drawn: " + why);
    }
    // Until the pixels are decoded, the whole picture counts as visible.
    visible_ = {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Texture::setScaleVariant(ScaleVariant variant) {
    // An unchanged variant returns early, which keeps the decoded pixels and the generation.
    if (inMemory_ || (variant.path == variant_.path && variant.scale == variant_.scale)) return;
    variant_ = std::move(variant);
    reload();
}

namespace {
std::uint64_t firstUseDecodes = 0;
}

std::uint64_t Texture::decodesOnFirstUse() { return firstUseDecodes; }

const std::vector<std::uint8_t>& Texture::pixels() {
    // Counts decodes about to run on this thread; a pending future is not counted, even when it
    // must be waited for.
    if (!decoded_ && !inMemory_ && !pending_.valid() && valid()) ++firstUseDecodes;
    decodePixels();
    return pixels_;
}

void Texture::decodePixels() {
    if (!decoded_ && !inMemory_) {
        // Set before the attempt, so a failed decode is not repeated at each call.
        decoded_ = true;
        DecodedImage image;
        if (pending_.valid()) {
            try {
                // Blocks until the worker is done and leaves the future invalid, so a decode after
                // a release reads the file.
                image = pending_.get();
            } catch (const std::exception& e) {
                image.ok = false;  // the worker ran out of memory: nothing to draw
                image.error = std::string("decoding failed (") + e.what() + ")";
            }
        } else if (valid()) {
            image = decodeImageFile(path());
        }
        takeDecoded(image);
    }
}

void Texture::takeDecoded(DecodedImage& image) {
    if (image.ok && valid() && image.width == width_ && image.height == height_) {
        pixels_ = std::move(image.rgba);
        translucent_ = image.translucent;
        translucencyKnown_ = true;
        const float k = static_cast<float>(scale_);
        // Bounds come in file pixels: x 40 and width 120 at scale 2 become 20 and 60.
        visible_ = {image.visible.x / k, image.visible.y / k, image.visible.width / k, image.visible.height / k};
    } else {
        // A file that lied in its header or broke half way draws nothing.
        if (valid()) {
            // With a valid texture, an image that decoded well gets here only when its size
            // differs from the header's.
            const bool sizeChanged = image.ok;
            warn("picture '" + name_ + "' is not drawn: " +
                 (sizeChanged         ? "its size changed since its header was read"
                  : image.error.empty() ? "it could not be read again"
                                        : image.error));
        }
        pixels_.clear();
        width_ = height_ = 0;
    }
}

bool Texture::pixelsReady() const {
    if (decoded_ || inMemory_) return true;
    // A zero wait only polls, so this does not block.
    return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::setPendingPixels(std::future<DecodedImage> pending) {
    if (inMemory_ || decoded_) return;
    pending_ = std::move(pending);
}

bool Texture::hasTranslucency() {
    // Releasing the pixels keeps this answer, so asking again needs no second decode; a reload
    // clears it.
    if (!translucencyKnown_) pixels();
    return translucent_;
}

void Texture::releasePixels() {
    // Pixels given from memory have no file to come back from, so they are kept.
    if (inMemory_ || !decoded_) return;
    decoded_ = false;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

std::size_t Texture::heldPixelBytes() const {
    if (!pixels_.empty()) return pixels_.capacity();
    // A finished decode not yet collected holds its pixels in the future: 100 x 50 counts as 20000
    // bytes.
    if (!decoded_ && pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return static_cast<std::size_t>(width_) * height_ * 4;
    return 0;
}

void Texture::reload() {
    // Raised for in-memory textures too; they lose the device handle but keep their pixels.
    ++generation_;
    deviceHandle = 0;
    if (inMemory_) return;
    decoded_ = false;
    translucencyKnown_ = false;
    pending_ = {};
    pixels_.clear();
    pixels_.shrink_to_fit();
    readHeader();
}

std::shared_ptr<Texture> Texture::fromPixels(std::string name, int w, int h, std::vector<std::uint8_t> rgba) {
    auto t = std::make_shared<Texture>(std::move(name), std::string());
    t->inMemory_ = true;
    t->decoded_ = true;
    // A size that is not positive or a buffer too short still returns a texture, but without
    // pixels.
    if (w > 0 && h > 0 && rgba.size() >= static_cast<std::size_t>(w) * h * 4) {
        t->width_ = w;
        t->height_ = h;
        DecodedImage image;
        image.width = w;
        image.height = h;
        image.rgba = std::move(rgba);
        image.measure();
        t->pixels_ = std::move(image.rgba);
        t->translucent_ = image.translucent;
        t->visible_ = image.visible;
    }
    t->translucencyKnown_ = true;
    return t;
}

}  // namespace kite
