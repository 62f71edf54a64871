/*
 * Encodes one block of RGBA bytes into in-memory PNG pairs for the decoder test. For each colour
 * type the wanted channels are picked out pixel by pixel into two sample lists, one as given and
 * one widened to 16 bits with a small offset. Both lists then go through the same libpng encoder,
 * which differs between them only in how it packs a sample into the row. Nothing touches the disk,
 * since libpng's output is collected in a byte vector.
 */
#include "SixteenBitPictures.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>

namespace {

// libpng calls this several times per picture, with pieces in file order, so each piece goes at
// the end.
void append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// The offset of a 16-bit sample from 257 times its 8-bit one: a fixed
// pattern from -127 to 127.
int offsetAt(std::size_t i) { return static_cast<int>((i * 7919) % 255) - 127; }

// One PNG of `channels` samples a pixel from `samples` (0..65535 each).
std::vector<std::uint8_t> encode(int width, int height, int colorType, int channels, int depth,
                                 const std::vector<int>& samples) {
    std::vector<std::uint8_t> out;
    const int bytes = depth / 8;
    std::vector<png_byte> row(static_cast<std::size_t>(width) * channels * bytes);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here with a non-zero value, so failed allocation and
    // failed encoding share one cleanup and reach the caller as an exception.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("the test picture cannot be encoded");
    }
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, width, height, depth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * channels; ++i) {
            const int v = samples[static_cast<std::size_t>(y) * width * channels + i];
            if (bytes == 2) {
                row[2 * i] = static_cast<png_byte>(v >> 8);  // big-endian, as PNG stores them
                row[2 * i + 1] = static_cast<png_byte>(v & 0xff);
            } else {
                row[i] = static_cast<png_byte>(v);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::vector<SixteenBitPicture> sixteenBitPictures(const std::string& name, int width, int height,
                                                  const std::vector<std::uint8_t>& rgba) {
    struct Type {
        const char* name;
        int colorType;
        std::vector<int> channels;  // which of R, G, B, A each sample is
    } types[] = {
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, {0, 1, 2, 3}},
        {"rgb", PNG_COLOR_TYPE_RGB, {0, 1, 2}},
        {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, {0, 3}},
        {"grey", PNG_COLOR_TYPE_GRAY, {0}},
    };
    std::vector<SixteenBitPicture> out;
    // The pixel block must hold width x height x 4 bytes; its size is not checked here.
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    for (const Type& t : types) {
        const int n = static_cast<int>(t.channels.size());
        std::vector<int> narrow, wide;
        for (std::size_t p = 0; p < pixels; ++p) {
            for (int c : t.channels) {
                const int v = rgba[p * 4 + c];
                narrow.push_back(v);
                // The list's size is the index of the sample being added, so the offset varies
                // along the picture. A first sample of 20 becomes 5140 - 127 = 5013, whose high
                // byte is 19 although it rounds to 20. The clamp matters at 0 and 255, where an
                // offset could leave the 16-bit range.
                wide.push_back(std::clamp(v * 257 + offsetAt(wide.size()), 0, 65535));
            }
        }
        out.push_back({name + " " + t.name, encode(width, height, t.colorType, n, 8, narrow),
                       encode(width, height, t.colorType, n, 16, wide)});
    }
    return out;
}
