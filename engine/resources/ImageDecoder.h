#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/DecodedImage.h"

namespace kite {

// Turns a picture file's bytes into RGBA pixels. The desktop decodes PNG with
// libpng; another platform brings its own decoder. Decoders are called from
// decoding threads at the same time, so they keep no state between calls.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The size in pixels from the file's header; false when the bytes are not
    // a picture this decoder reads.
    virtual bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height) const = 0;
    // The whole picture, rows top to bottom; `ok` false (and no pixels) when
    // the bytes are truncated or corrupt.
    virtual DecodedImage decode(const std::uint8_t* data, std::size_t size) const = 0;
};

// The process's decoder: the platform's own unless a front end installed
// another. Install before anything loads; a null pointer goes back to the
// platform's.
const ImageDecoder& imageDecoder();
void installImageDecoder(std::unique_ptr<ImageDecoder> decoder);
// The platform's decoder; each build links exactly one definition of it.
std::unique_ptr<ImageDecoder> makePlatformImageDecoder();

// A picture file read through the asset source and the decoder: its size
// (false when missing or unreadable), and its pixels.
bool readImageSize(const std::string& path, int& width, int& height);
DecodedImage decodeImageFile(const std::string& path);

}  // namespace kite
