// 16-bit pictures decode to the colours of their 8-bit copies. The same test
// runs against each platform's decoder: libpng's on the desktop, stb's as the
// browser build uses it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "SixteenBitPictures.h"
#include "engine/resources/ImageDecoder.h"

namespace {

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every sample from 0 to 255 in each channel, with alpha from clear to opaque.
std::vector<std::uint8_t> ramp(int width, int height) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            px.insert(px.end(), {std::uint8_t(i % 256), std::uint8_t(255 - i % 256), std::uint8_t((i * 3) % 256),
                                 std::uint8_t((i / 3) % 256)});
        }
    }
    return px;
}

}  // namespace

TEST(SixteenBitPictureTest, DecodesToTheColoursOfItsEightBitCopy) {
    const auto decoder = kite::makePlatformImageDecoder();
    std::vector<SixteenBitPicture> cases = sixteenBitPictures("ramp", 64, 12, ramp(64, 12));
    for (auto& c : sixteenBitPictures("one pixel", 1, 1, {20, 40, 140, 200})) cases.push_back(std::move(c));
    // A dark blue title of the book, whose 16-bit copy came out light blue
    // when its samples were taken as linear light.
    const auto titleFile = fileBytes(std::string(PB_SOURCE_DIR) + "/assets/gfx/ResultsTitle.png");
    const kite::DecodedImage title = decoder->decode(titleFile.data(), titleFile.size());
    ASSERT_TRUE(title.ok) << title.error;
    for (auto& c : sixteenBitPictures("title", title.width, title.height, title.rgba)) cases.push_back(std::move(c));

    for (const SixteenBitPicture& c : cases) {
        SCOPED_TRACE(c.name);
        const kite::DecodedImage eight = decoder->decode(c.eightBit.data(), c.eightBit.size());
        const kite::DecodedImage sixteen = decoder->decode(c.sixteenBit.data(), c.sixteenBit.size());
        ASSERT_TRUE(eight.ok && sixteen.ok) << eight.error << sixteen.error;
        ASSERT_EQ(sixteen.width, eight.width);
        ASSERT_EQ(sixteen.height, eight.height);
        ASSERT_EQ(sixteen.rgba.size(), eight.rgba.size());
        std::size_t differing = 0;
        double total = 0;
        for (std::size_t i = 0; i < eight.rgba.size(); ++i) {
            const int d = std::abs(int(sixteen.rgba[i]) - int(eight.rgba[i]));
            differing += d != 0;
            total += d;
        }
        EXPECT_EQ(differing, 0u) << "mean difference " << total / eight.rgba.size() << " over "
                                 << eight.rgba.size() << " samples";
    }
}
