// Label text drawn at other scales than the design's: every narration line
// and boxed text keeps all its glyphs inside its rectangle, at nearly the
// size asked for.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/TtfFonts.h"
#include "story/StoryText.h"
#include "support/AppFixture.h"

using namespace kite;

namespace {

// The frame heights of the windows people use, and two fullscreen widths
// that stretch (1366 x 749 maximised, 1920 x 1050) over 768 design units.
constexpr float kScales[] = {480.0f / 768, 600.0f / 768, 690.0f / 768, 1.0f, 870.0f / 768,
                             1366.0f / 1024, 1050.0f / 768, 1920.0f / 1024};

long inkOf(const TtfFonts::Image& image) {
    long sum = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) sum += image.rgba[i];
    return sum;
}

// The ink of one line drawn whole, with nothing around it to cut it.
long inkOfWholeLine(const std::string& file, int pixelSize, const std::string& text) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) return -1;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    long sum = 0;
    if (rgba) {
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) sum += row[x * 4 + 3];
        }
        SDL_FreeSurface(rgba);
    }
    if (s) SDL_FreeSurface(s);
    TTF_CloseFont(f);
    return sum;
}

}  // namespace

class TtfFontsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto owned = std::make_unique<TtfFonts>();
        fonts = owned.get();
        rt().setFontMetrics(std::move(owned));
    }
    void TearDown() override {
        rt().setFontMetrics(std::make_unique<FontMetrics>());
        AppFixture::TearDown();
    }
    TtfFonts* fonts = nullptr;
};

TEST_F(TtfFontsTest, NarrationLinesKeepEveryGlyphAtEveryScale) {
    const std::string file = fonts->resolve("Arial");
    ASSERT_NE(file, "");
    for (int page : {1, 4, 9}) {
        for (int line = 1; line <= story::lineCount(page); ++line) {
            // As the story pages make them: no box, the text's own size at 20.
            auto label = Label::create(story::lineText(page, line), "Arial", 20);
            for (float scale : kScales) {
                SCOPED_TRACE("page " + std::to_string(page) + " line " + std::to_string(line) + " at " +
                             std::to_string(scale));
                TtfFonts::Image image;
                ASSERT_TRUE(fonts->rasterize(*label, scale, image));
                const int wanted = static_cast<int>(std::lround(20 * scale));
                EXPECT_LE(image.pixelSize, wanted);
                EXPECT_GE(image.pixelSize, wanted - 2);
                if (scale == 1.0f) {
                    EXPECT_EQ(image.pixelSize, 20);
                }
                // Nothing of the line is cut off at either end.
                const long whole = inkOfWholeLine(file, image.pixelSize, label->text());
                EXPECT_NEAR(inkOf(image), whole, whole / 200.0);
            }
        }
    }
}

TEST_F(TtfFontsTest, BoxedTextWrapsOntoNoMoreLinesThanAtTheDesignSize) {
    // The ending's moral in its box, and a score in a narrow one.
    auto moral = Label::create("Keep every promise you make, and be kind to those who feed you.",
                               "fonts/MarkerFelt.ttf", 30, {600, 120}, HAlign::Center, VAlign::Center);
    auto score = Label::create("1200", "fonts/MarkerFelt.ttf", 55, {120, 96}, HAlign::Center, VAlign::Center);
    for (Label* label : {moral.get(), score.get()}) {
        TtfFonts::Image atDesign;
        ASSERT_TRUE(fonts->rasterize(*label, 1.0f, atDesign));
        for (float scale : kScales) {
            SCOPED_TRACE(label->text() + " at " + std::to_string(scale));
            TtfFonts::Image image;
            ASSERT_TRUE(fonts->rasterize(*label, scale, image));
            EXPECT_GE(image.pixelSize, std::lround(label->fontSize() * scale) - 2);
            // The same share of the box inked, give or take what the size
            // change itself makes: no line wrapped away or cut.
            const double share = double(inkOf(image)) / (image.width * image.height);
            const double designShare = double(inkOf(atDesign)) / (atDesign.width * atDesign.height);
            EXPECT_NEAR(share / designShare, 1.0, 0.15);
        }
    }
}
