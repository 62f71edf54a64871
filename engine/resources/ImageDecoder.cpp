#include "engine/resources/ImageDecoder.h"

#include <string>
#include <vector>

#include "engine/io/AssetSource.h"

namespace kite {

// Never destroyed, like the asset source: the runtime's decoding threads use
// it until the runtime, which may end at exit after it, joins them.
const ImageDecoder& imageDecoder() {
    static const ImageDecoder* decoder = makePlatformImageDecoder().release();
    return *decoder;
}

bool pictureSizeAllowed(std::uint64_t width, std::uint64_t height, std::string* why) {
    if (width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
        width * height * 4 <= kMaxPictureBytes)
        return true;
    if (why)
        *why = "its header says " + std::to_string(width) + " x " + std::to_string(height) +
               ", over the largest picture decoded (" + std::to_string(kMaxPictureSide) + " on a side, " +
               std::to_string(kMaxPictureBytes >> 20) + " MiB)";
    return false;
}

// A missing file is no fault of the file: it reads as nothing, without a reason.
bool readImageSize(const std::string& path, int& width, int& height, std::string* why) {
    std::vector<std::uint8_t> bytes;
    if (!assetSource().read(path, bytes)) return false;
    return imageDecoder().readSize(bytes.data(), bytes.size(), width, height, why);
}

DecodedImage decodeImageFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!assetSource().read(path, bytes)) return {};
    DecodedImage image = imageDecoder().decode(bytes.data(), bytes.size());
    if (image.ok) image.measure();
    return image;
}

}  // namespace kite
