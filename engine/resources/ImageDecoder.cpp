#include "engine/resources/ImageDecoder.h"

#include <vector>

#include "engine/io/AssetSource.h"

namespace kite {

namespace {
std::unique_ptr<ImageDecoder>& installed() {
    static std::unique_ptr<ImageDecoder> decoder = makePlatformImageDecoder();
    return decoder;
}
}  // namespace

const ImageDecoder& imageDecoder() { return *installed(); }

void installImageDecoder(std::unique_ptr<ImageDecoder> decoder) {
    installed() = decoder ? std::move(decoder) : makePlatformImageDecoder();
}

bool readImageSize(const std::string& path, int& width, int& height) {
    std::vector<std::uint8_t> bytes;
    if (!assetSource().read(path, bytes) || bytes.empty()) return false;
    return imageDecoder().readSize(bytes.data(), bytes.size(), width, height);
}

DecodedImage decodeImageFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!assetSource().read(path, bytes) || bytes.empty()) return {};
    return imageDecoder().decode(bytes.data(), bytes.size());
}

}  // namespace kite
