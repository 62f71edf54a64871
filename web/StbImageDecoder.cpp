#include "web/StbImageDecoder.h"

#include <climits>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/resources/PngImage.h"

namespace kite {

namespace {
DecodedImage& failed(DecodedImage& out) {
    out.error = std::string("cannot be decoded (") + stbi_failure_reason() + ")";
    return out;
}
}  // namespace

bool StbImageDecoder::readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
                               std::string* why) const {
    int w = 0, h = 0, channels = 0;
    if (!data || size == 0 || size > INT_MAX ||
        !stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) {
        if (why) *why = std::string("not a readable PNG (") + (size ? stbi_failure_reason() : "the file is empty") + ")";
        return false;
    }
    if (!pictureSizeAllowed(static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h), why)) return false;
    width = w;
    height = h;
    return true;
}

DecodedImage StbImageDecoder::decode(const std::uint8_t* data, std::size_t size) const {
    DecodedImage out;
    int w = 0, h = 0;
    // The header first: nothing is allocated for a picture over the limits.
    if (!readSize(data, size, w, h, &out.error)) return out;
    int channels = 0;
    const std::size_t samples = static_cast<std::size_t>(w) * h * 4;
    if (stbi_is_16_bit_from_memory(data, static_cast<int>(size))) {
        // stb's own narrowing keeps only the high byte; each sample is
        // rounded to the nearest 8-bit one instead, as libpng does, so that
        // a 16-bit copy of a picture shows its 8-bit colours.
        stbi_us* wide = stbi_load_16_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
        if (!wide) return failed(out);
        out.rgba.resize(samples);
        for (std::size_t i = 0; i < samples; ++i)
            out.rgba[i] = static_cast<std::uint8_t>((wide[i] * 255u + 32895u) >> 16);
        stbi_image_free(wide);
    } else {
        stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
        if (!pixels) return failed(out);
        out.rgba.assign(pixels, pixels + samples);
        stbi_image_free(pixels);
    }
    out.ok = true;
    out.width = w;
    out.height = h;
    return out;
}

std::unique_ptr<ImageDecoder> makePlatformImageDecoder() { return std::make_unique<StbImageDecoder>(); }

// The renderer's screenshots, into the page's in-memory file system.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace kite
