#include "engine/resources/PngDecoder.h"

#include <png.h>

#include <cstring>

namespace kite {

namespace {
bool begin(png_image& image, const std::uint8_t* data, std::size_t size) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return data && size > 0 && png_image_begin_read_from_memory(&image, data, size);
}
}  // namespace

bool PngDecoder::readSize(const std::uint8_t* data, std::size_t size, int& width, int& height) const {
    png_image image;
    if (!begin(image, data, size)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return width > 0 && height > 0;
}

DecodedImage PngDecoder::decode(const std::uint8_t* data, std::size_t size) const {
    DecodedImage out;
    png_image image;
    if (!begin(image, data, size)) return out;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (buffer.empty() || !png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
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
