#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/DecodedImage.h"

namespace kite {

// The largest picture decoded: a side of at most kMaxPictureSide pixels and
// at most kMaxPictureBytes of RGBA. A header that claims more is refused
// before anything is allocated.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr std::uint64_t kMaxPictureBytes = 64ull << 20;

// Turns a picture file's bytes into RGBA pixels. The desktop decodes PNG with
// libpng; another platform brings its own decoder. Decoders are called from
// decoding threads at the same time, so they keep no state between calls.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The size in pixels from the file's header; false when the bytes are not
    // a picture this decoder reads or it is over the limits above, and then
    // `why` (when given) says why.
    virtual bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
                          std::string* why = nullptr) const = 0;
    // The whole picture, rows top to bottom; `ok` false (no pixels, `error`
    // saying why) when the bytes are truncated, corrupt or over the limits.
    virtual DecodedImage decode(const std::uint8_t* data, std::size_t size) const = 0;
};

// The process's decoder: the platform's own.
const ImageDecoder& imageDecoder();
// The platform's decoder; each build links exactly one definition of it.
std::unique_ptr<ImageDecoder> makePlatformImageDecoder();

// True when a picture of this size is within the limits; otherwise `why`
// (when given) says so. Every decoder asks before it allocates.
bool pictureSizeAllowed(std::uint64_t width, std::uint64_t height, std::string* why);

// A picture file read through the asset source and the decoder: its size
// (false when missing or refused; `why` as for readSize, empty for a missing
// file), and its pixels, measured (`error` empty for a missing file).
bool readImageSize(const std::string& path, int& width, int& height, std::string* why = nullptr);
DecodedImage decodeImageFile(const std::string& path);

}  // namespace kite
