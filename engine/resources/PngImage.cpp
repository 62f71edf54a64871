#include "engine/resources/PngImage.h"

#include <png.h>

#include <cstring>

#include "engine/io/FileAssetSource.h"
#include "engine/resources/PngDecoder.h"

namespace kite {

// The same decoder as the app's pictures, over the file's bytes; a missing
// file is no fault of the file and gives no reason.
bool readPngSize(const std::string& path, int& width, int& height, std::string* why) {
    std::vector<std::uint8_t> bytes;
    if (!FileAssetSource().read(path, bytes)) return false;
    return PngDecoder().readSize(bytes.data(), bytes.size(), width, height, why);
}

bool decodePng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba, std::string* why) {
    std::vector<std::uint8_t> bytes;
    if (!FileAssetSource().read(path, bytes)) return false;
    DecodedImage image = PngDecoder().decode(bytes.data(), bytes.size());
    if (!image.ok) {
        if (why) *why = image.error;
        return false;
    }
    width = image.width;
    height = image.height;
    rgba = std::move(image.rgba);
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
