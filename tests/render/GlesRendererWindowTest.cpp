// What the GLES2 renderer does for a window: a still frame drawn again when
// the window's picture was lost, and the book placed inside a larger drawable
// with black bars around it.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "render/RenderFixture.h"

using namespace kite;

namespace {

constexpr Rgb kRedC{255, 0, 0}, kBlackC{0, 0, 0};

Rgb drawablePixel(int x, int y) {
    std::uint8_t px[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return {px[0], px[1], px[2]};
}

}  // namespace

class GlesRendererWindowTest : public RenderFixture {};

TEST_F(GlesRendererWindowTest, AStillFrameIsDrawnAgainOnlyWhenAskedToRedrawAll) {
    startWith(filled(kRedC));
    runFor(2.0 / 60);
    ASSERT_FALSE(renderer->drewLastFrame());
    Renderer& base = *renderer;
    base.redrawAll();
    runFor(1.0 / 60);
    EXPECT_TRUE(renderer->drewLastFrame());
    EXPECT_TRUE(near(picture().at(512, 384), kRedC));
    // Once: the frame after is skipped again.
    runFor(1.0 / 60);
    EXPECT_FALSE(renderer->drewLastFrame());
}

TEST_F(GlesRendererWindowTest, TheFrameSitsAtItsOffsetWithBlackAroundIt) {
    startWith(filled(kRedC));
    stage().setFrameSize({400, 300});
    renderer->setFrameOffset(100, 50);
    const Picture p = draw();
    ASSERT_EQ(p.width, 400);
    EXPECT_TRUE(near(p.at(2, 2), kRedC));
    EXPECT_TRUE(near(p.at(1022, 766), kRedC));
    EXPECT_TRUE(near(drawablePixel(101, 51), kRedC));
    EXPECT_TRUE(near(drawablePixel(498, 348), kRedC));
    for (auto [x, y] : {std::pair{99, 200}, {501, 200}, {300, 49}, {300, 351}, {5, 5}})
        EXPECT_TRUE(near(drawablePixel(x, y), kBlackC)) << x << "," << y;
    renderer->setFrameOffset(0, 0);
}
