#include "engine/resources/PngImage.h"

#include <png.h>

#include <cstring>

#include "engine/io/FileAssetSource.h"
#include "engine/resources/PngDecoder.h"

namespace kite {

// Files named by path, for the tools: the same decoder as the app's pictures.
bool readPngSize(const std::string& path, int& width, int& height) {
    std::vector<std::uint8_t> bytes;
    return FileAssetSource().read(path, bytes) && PngDecoder().readSize(bytes.data(), bytes.size(), width, height);
}

bool decodePng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> bytes;
    if (!FileAssetSource().read(path, bytes)) return false;
    DecodedImage image = PngDecoder().decode(bytes.data(), bytes.size());
    if (!image.ok) return false;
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
