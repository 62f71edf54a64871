// Line breaking and UTF-8 reading shared by the text rasterisers.
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/render/TextLayout.h"

using namespace kite;

namespace {
// One pixel per byte: easy widths to reason about.
int bytes(const std::string& s) { return static_cast<int>(s.size()); }
}  // namespace

TEST(TextLayoutTest, BreaksAtNewlinesAndBetweenWordsToFitTheWidth) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one\ntwo three", 100, {"one", "two three"}},
        {"unbreakable word", 4, {"unbreakable", "word"}},  // a long word stays whole
        {"", 10, {""}},
        {"a\n", 10, {"a", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, c.width, bytes), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayoutTest, ReadsCodePointsAndTakesBrokenBytesAsThemselves) {
    const std::string text = "a\xC3\xA9\xE2\x80\x94\xF0\x9F\x99\x82\xC3";  // a, é, em dash, emoji, a cut-off byte
    std::vector<unsigned> got;
    for (std::size_t i = 0; i < text.size();) got.push_back(nextCodePoint(text, i));
    EXPECT_EQ(got, (std::vector<unsigned>{'a', 0xE9, 0x2014, 0x1F642, 0xC3}));
    const std::string bad = "\xC3(";
    std::size_t i = 0;
    EXPECT_EQ(nextCodePoint(bad, i), 0xC3u);
    EXPECT_EQ(i, 1u);
}

TEST(TextLayoutTest, APixelSizeIsFittedToTheRectangleButAtMostAFifthSmaller) {
    // A font whose glyphs are half the pixel size wide, plus one pixel each
    // for hinting: wider than in proportion at large sizes.
    const LineWidthAt hinted = [](int px, const std::string& line) {
        return static_cast<int>(line.size()) * (px / 2 + 1);
    };
    const LineWidthAt missing = [](int, const std::string&) { return -1; };
    auto label = Label::create("abcdefghij", "fonts/x.ttf", 20);  // no box: 10 glyphs
    struct Case {
        float scale;
        int width;
        const LineWidthAt& font;
        int size;
    } cases[] = {
        {1.0f, 110, hinted, 20},  // fits as it is
        {1.0f, 100, hinted, 19},  // 19 / 2 + 1 = 10 pixels a glyph
        {2.0f, 100, hinted, 32},  // far too narrow: stops at four fifths of 40
        {1.0f, 10, missing, 20},  // no font: the size as asked
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittedPixelSize(*label, c.scale, c.width, c.font), c.size) << c.scale << " " << c.width;
}
