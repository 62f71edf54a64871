#include "engine/resources/PngImage.h"

#include <png.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace kite {

namespace {

void say(std::string* why, const std::string& text) {
    if (why) *why = text;
}

// Opens the file's header into `image`; false (the image freed) when the file
// is missing, not a PNG, or too large to decode.
bool beginRead(png_image& image, const std::string& path, std::string* why) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        // A missing file is no fault of the file.
        if (::access(path.c_str(), F_OK) == 0) say(why, std::string("not a readable PNG (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    const std::uint64_t bytes = std::uint64_t{image.width} * image.height * 4;
    if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide || image.height > kMaxPictureSide ||
        bytes > kMaxPictureBytes) {
        say(why, "its header says " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                     ", over the largest picture decoded (" + std::to_string(kMaxPictureSide) + " on a side, " +
                     std::to_string(kMaxPictureBytes >> 20) + " MiB)");
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace

bool readPngSize(const std::string& path, int& width, int& height, std::string* why) {
    png_image image;
    if (!beginRead(image, path, why)) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    return true;
}

bool decodePng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba, std::string* why) {
    png_image image;
    if (!beginRead(image, path, why)) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        say(why, std::string("cannot be decoded (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    rgba = std::move(buffer);
    return true;
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace kite
