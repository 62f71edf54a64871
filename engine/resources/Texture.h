#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/resources/DecodedImage.h"

namespace kite {

// A copy of a picture drawn at `scale` times its size (for dense screens),
// in the file `path`; none when the scale is 1 or the path empty.
struct ScaleVariant {
    std::string path;
    int scale = 1;
};

// A decoded image as the texture store knows it: its file, its size and, once
// somebody asked for them, its RGBA pixels. A texture whose file is missing or
// not a readable PNG has size 0 x 0 and draws nothing. A renderer that has its
// own copy of the picture releases the pixels; asking for them again decodes
// the file again.
//
// Its size is in design units: the size of the picture's own file. Given a
// scale variant that exists and is exactly `scale` times that size, the
// texture reads its pixels from the variant instead; its size stays the same,
// and its pixel size is the variant's. Otherwise (no such file, another size)
// it reads its own file, without a word.
class Texture {
public:
    Texture(std::string name, std::string path, ScaleVariant variant = {});

    // The name the app used ("gfx/ButtonHome.png").
    const std::string& name() const { return name_; }
    // The file the pixels are read from: the picture's own, or its variant.
    const std::string& path() const { return scale_ > 1 ? variant_.path : path_; }
    // Size in design units (the picture's own file's pixels).
    int width() const { return width_ / scale_; }
    int height() const { return height_ / scale_; }
    // Size of the decoded pixels: the design size times pixelScale().
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // Pixels per design unit: the variant's scale when it is read, else 1.
    int pixelScale() const { return scale_; }
    bool valid() const { return width_ > 0 && height_ > 0; }
    // True when some pixel is not fully opaque. Decodes the pixels if that is
    // not known yet; known for good once they were decoded.
    bool hasTranslucency();

    // The smallest rectangle of the image (from the top left, in design
    // units) outside which every pixel is fully transparent; the whole image
    // until the pixels were decoded, and kept after they are released.
    const Rect& visibleRect() const { return visible_; }

    // The RGBA pixels, rows top to bottom; decoded on first use. Empty when
    // the file cannot be decoded.
    const std::vector<std::uint8_t>& pixels();
    // Decodes the pixels now (or takes a background decode) if they are not
    // held yet, so that a later pixels() answers at once.
    void decodePixels();
    // Pictures whose pixels() had to decode the file there and then, because
    // nothing decoded them ahead: the waits a frame that draws them pays for.
    // Counted over the process (main thread only).
    static std::uint64_t decodesOnFirstUse();
    // Frees the decoded pixels of a texture read from a file (a renderer
    // copied them); a texture made from pixels in memory keeps them, as it
    // has nowhere to read them from again.
    void releasePixels();
    // Bytes of decoded pixels this texture holds in memory now, including a
    // finished background decode not yet taken.
    std::size_t heldPixelBytes() const;
    // Forgets decoded pixels and reads the file's header again.
    void reload();
    // Reads from another scale variant from now on (or none); reloads when
    // it differs from the one given before.
    void setScaleVariant(ScaleVariant variant);
    // Pixels being decoded elsewhere; pixels() waits for them instead of
    // decoding the file itself.
    void setPendingPixels(std::future<DecodedImage> pending);
    // True when pixels() would answer without decoding or waiting.
    bool pixelsReady() const;
    // True when a renderer that has not copied this picture yet would have to
    // decode it (or wait for its decode) before drawing it.
    bool needsDecoding() const { return valid() && !deviceHandle && !pixelsReady(); }
    // Counts reloads; a renderer uploads again when it changes.
    std::uint64_t generation() const { return generation_; }

    // Renderer-owned handle (a GL texture name), 0 when none.
    std::uint32_t deviceHandle = 0;
    std::uint64_t deviceGeneration = 0;

    // A texture made from pixels in memory (label text, tests).
    static std::shared_ptr<Texture> fromPixels(std::string name, int w, int h, std::vector<std::uint8_t> rgba);

private:
    void readHeader();
    void takeDecoded(DecodedImage& image);
    std::string name_;
    std::string path_;
    ScaleVariant variant_;
    // The pixel size of the file read, and its pixels per design unit.
    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    // Pixels were decoded and are held in pixels_ (or the file was broken).
    bool decoded_ = false;
    // translucent_ answers from an earlier decode even after a release.
    bool translucencyKnown_ = false;
    bool translucent_ = true;
    Rect visible_;
    bool inMemory_ = false;
    std::vector<std::uint8_t> pixels_;
    std::future<DecodedImage> pending_;
    std::uint64_t generation_ = 1;
};

}  // namespace kite
