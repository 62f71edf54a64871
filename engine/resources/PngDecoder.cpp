#include "engine/resources/PngDecoder.h"

#include <png.h>

#include <cstring>

namespace kite {

namespace {
// Opens the header into `image`; false (the image freed) when the bytes are
// not a PNG or it is over the limits, with `why` saying which.
bool begin(png_image& image, const std::uint8_t* data, std::size_t size, std::string* why) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!data || size == 0) {
        if (why) *why = "not a readable PNG (the file is empty)";
        return false;
    }
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        if (why) *why = std::string("not a readable PNG (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    if (!pictureSizeAllowed(image.width, image.height, why)) {
        png_image_free(&image);
        return false;
    }
    return true;
}
}  // namespace

bool PngDecoder::readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
                          std::string* why) const {
    png_image image;
    if (!begin(image, data, size, why)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return true;
}

DecodedImage PngDecoder::decode(const std::uint8_t* data, std::size_t size) const {
    DecodedImage out;
    png_image image;
    if (!begin(image, data, size, &out.error)) return out;
    image.format = PNG_FORMAT_RGBA;
    // A 16-bit file without a gamma or sRGB chunk holds sRGB samples, as
    // image editors save them, not linear light: read that way its colours
    // are those of the same picture saved with 8 bits.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        out.error = std::string("cannot be decoded (") + image.message + ")";
        png_image_free(&image);
        return out;
    }
    out.ok = true;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(buffer);
    return out;
}

std::unique_ptr<ImageDecoder> makePlatformImageDecoder() { return std::make_unique<PngDecoder>(); }

}  // namespace kite
