#include "engine/resources/PngImage.h"

#include <png.h>

#include <cstring>

#include "engine/io/FileAssetSource.h"
#include "engine/io/OutputFile.h"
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
    // Encoded in memory and written here rather than by libpng's own file
    // writer, which removes the path when a write fails: run as root with a
    // device named (/dev/full), that would delete the device.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return false;
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return false;
    OutputFile out;
    std::string why;
    if (!out.open(path, why)) return false;
    out.write(std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
    return out.close();
}

}  // namespace kite
