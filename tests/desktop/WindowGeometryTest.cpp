// Where the book goes in a window: the letterboxed viewport, touches mapped
// through it to design units, and the window's size on a desktop.
#include <gtest/gtest.h>

#include "desktop/WindowGeometry.h"
#include "engine/stage/Stage.h"

using kite::Vec2;

namespace {
constexpr Vec2 kDesign{1024, 768};
}

TEST(WindowGeometryTest, TheBookKeepsItsShapeCentredWithBarsOrFillsWhenStretched) {
    struct Case {
        int w, h;
        bool stretch;
        PixelRect expected;
    };
    const Case cases[] = {
        {1024, 768, false, {0, 0, 1024, 768}},
        {1366, 768, false, {171, 0, 1024, 768}},   // fullscreen on a laptop: bars left and right
        {1920, 1080, false, {240, 0, 1440, 1080}},
        {800, 800, false, {0, 100, 800, 600}},     // a tall window: bars above and below
        {1281, 690, false, {180, 0, 920, 690}},
        {1366, 768, true, {0, 0, 1366, 768}},
        {0, 0, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.stretch ? " stretched" : ""));
        const PixelRect r = bookViewport(c.w, c.h, kDesign, c.stretch);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

TEST(WindowGeometryTest, TouchesInALetterboxedWindowLandWhereTheBookIsDrawn) {
    kite::Stage stage;
    for (auto [w, h] : {std::pair{1366, 768}, {800, 800}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const PixelRect v = bookViewport(w, h, kDesign, false);
        stage.setFrameSize({float(v.width), float(v.height)});
        auto design = [&](float x, float y) { return stage.viewToDesign(drawableToFrame(v, {x, y})); };
        // The window's centre is the design's; the book's corners are its corners.
        const Vec2 centre = design(w / 2.0f, h / 2.0f);
        EXPECT_NEAR(centre.x, 512, 1);
        EXPECT_NEAR(centre.y, 384, 1);
        const Vec2 topLeft = design(float(v.x), float(v.y));
        EXPECT_NEAR(topLeft.x, 0, 0.01);
        EXPECT_NEAR(topLeft.y, 768, 0.01);
        const Vec2 bottomRight = design(float(v.x + v.width), float(v.y + v.height));
        EXPECT_NEAR(bottomRight.x, 1024, 0.01);
        EXPECT_NEAR(bottomRight.y, 0, 0.01);
        // Points on the bars are outside the book.
        EXPECT_TRUE(v.contains({float(v.x), float(v.y)}));
        EXPECT_FALSE(v.contains({float(v.x + v.width), float(v.y)}));
        if (v.x > 0) {
            EXPECT_FALSE(v.contains({v.x - 1.0f, h / 2.0f}));
        }
        if (v.y > 0) {
            EXPECT_FALSE(v.contains({w / 2.0f, v.y - 1.0f}));
        }
    }
}

TEST(WindowGeometryTest, TheWindowAndItsFrameFitTheUsableDesktop) {
    struct Case {
        PixelRect usable;
        int frameW, frameH;
        int w, h;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1050}, 2, 30, 1024, 768},    // room to spare: the full size
        {{0, 0, 1366, 740}, 0, 28, 949, 712},      // a laptop with a panel and a title bar
        {{0, 0, 1366, 768}, 0, 0, 1024, 768},      // no window manager: nothing to subtract
        {{0, 0, 1280, 690}, 8, 37, 871, 653},
        {{0, 0, 40, 30}, 0, 0, 1024, 768},         // no sensible room: what was asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
        int w = 0, h = 0;
        fitWindow(c.usable, c.frameW, c.frameH, 1024, 768, kDesign, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_LE(w + c.frameW, std::max(c.usable.width, 1024));
        EXPECT_LE(h + c.frameH, std::max(c.usable.height, 768));
    }
}
