// The GLES2 renderer on llvmpipe, offscreen: node kinds, order, the exact-fit
// stretch, labels, transitions, batching and skipped frames, and the rebuild
// after a GL context loss.
#include <gtest/gtest.h>

#include "app/NativeEntry.h"
#include "engine/backend/sdl/TtfFonts.h"
#include "engine/nodes/FlowerBurst.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/resources/Texture.h"
#include "render/RenderFixture.h"

using namespace kite;

namespace {

// Colours as read back from a picture, as Rgb; the engine's kRed, kWhite and kBlack are Color3
// values and serve as tints.
constexpr Rgb kRedC{255, 0, 0}, kGreenC{0, 255, 0}, kBlueC{0, 0, 255}, kWhiteC{255, 255, 255}, kBlackC{0, 0, 0};

// A 2 x 2 image: red top left, green top right, blue bottom left, white
// bottom right.
std::shared_ptr<Texture> quadrants() {
    // Four bytes a pixel, red first and alpha last, in rows from the top: the first eight bytes
    // are the upper row.
    std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return Texture::fromPixels("quadrants", 2, 2, std::move(px));
}

}  // namespace

class GlesRendererTest : public RenderFixture {};

// One sprite goes through all the cases, so each case sets both tint and opacity and nothing
// carries over from the one before. Over the black background the result is the tint scaled by
// opacity / 255: white at 128 gives 128 in each channel, green at 64 gives {0, 64, 0}.
TEST_F(GlesRendererTest, ASpriteShowsItsColourTintAndOpacityAtItsCentre) {
    struct Case {
        const char* name;
        Color3 color;
        std::uint8_t opacity;
        Rgb expected;
    };
    const Case cases[] = {
        {"white as it is", kWhite, 255, kWhiteC},
        {"tinted red", kRed, 255, kRedC},
        {"half transparent over black", kWhite, 128, {128, 128, 128}},
        {"tinted green and faded", {0, 255, 0}, 64, {0, 64, 0}},
    };
    startWith(Scene::create());
    Sprite* s = stage().runningScene()->add(block(512, 384, 100, 100, kWhiteC));
    for (const Case& c : cases) {
        s->setColor(c.color);
        s->setOpacity(c.opacity);
        EXPECT_TRUE(near(draw().at(512, 384), c.expected, 3)) << c.name;
    }
}

TEST_F(GlesRendererTest, RotationTurnsClockwise) {
    // A bar red on its left half and blue on its right, turned 90 degrees:
    // clockwise brings the right half below the centre.
    std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 255};
    startWith(Scene::create());
    Sprite* bar = stage().runningScene()->add(Sprite::fromTexture(Texture::fromPixels("bar", 2, 1, std::move(px))));
    bar->setPosition(512, 384);
    // The 2 x 1 image becomes 200 x 20. Turned, it covers x 502 to 522 and y 284 to 484, so the
    // sample 60 to the right of the centre must be black.
    bar->setScale(100, 20);
    bar->setRotation(90);
    const Picture p = draw();
    // Design y grows upwards, so 384 - 50 is below the centre. 50 away from it is the middle of
    // each enlarged pixel, where filtering mixes in the least of the other colour.
    EXPECT_TRUE(near(p.at(512, 384 - 50), kBlueC, 20));
    EXPECT_TRUE(near(p.at(512, 384 + 50), kRedC, 20));
    EXPECT_TRUE(near(p.at(512 + 60, 384), kBlackC));
}

TEST_F(GlesRendererTest, FlipsMirrorThePictureAndFramesCutFromTheTopLeft) {
    struct Case {
        bool flipX, flipY;
        Rgb upperLeft, lowerRight;
    };
    const Case cases[] = {
        {false, false, kRedC, kWhiteC},
        {true, false, kGreenC, kBlueC},
        {false, true, kBlueC, kGreenC},
        {true, true, kWhiteC, kRedC},
    };
    startWith(Scene::create());
    Sprite* s = stage().runningScene()->add(Sprite::fromTexture(quadrants()));
    s->setPosition(512, 384);
    // The image now covers 400 x 400, so the samples 100 away from the centre on both axes hit the
    // middle of each quadrant.
    s->setScale(200);
    for (const Case& c : cases) {
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        const Picture p = draw();
        EXPECT_TRUE(near(p.at(512 - 100, 384 + 100), c.upperLeft, 20)) << c.flipX << c.flipY;
        EXPECT_TRUE(near(p.at(512 + 100, 384 - 100), c.lowerRight, 20)) << c.flipX << c.flipY;
    }
    // A frame of the image's top-right pixel shows only green.
    s->setFlipX(false);
    // The flips left by the last case are undone before the frame is tested, so that only the cut
    // decides the colour.
    s->setFlipY(false);
    // The rectangle is x, y, width, height, counted from the image's top left: {1, 0, 1, 1} is the
    // second pixel of the upper row.
    s->setFrame({quadrants(), {1, 0, 1, 1}});
    s->setScale(100);
    EXPECT_TRUE(near(draw().at(512, 384), kGreenC, 3));
}

TEST_F(GlesRendererTest, HigherZThenLaterAdditionDrawsOnTop) {
    startWith(Scene::create());
    Node* root = stage().runningScene();
    root->add(block(300, 384, 100, 100, kRedC), 1);
    root->add(block(300, 384, 100, 100, kBlueC), 0);  // added later but lower
    root->add(block(700, 384, 100, 100, kRedC), 0);
    root->add(block(700, 384, 100, 100, kBlueC), 0);  // same z, added later
    // A child below z 0 is drawn under its parent.
    Sprite* parent = root->add(block(512, 200, 100, 100, kGreenC));
    // Children are placed from the parent's lower-left corner, so (50, 50) is the centre of the
    // 100 x 100 parent. The red child reaches 20 from there and the blue one 10: a sample 15 to
    // the right would show red if the child below zero were drawn over its parent.
    Sprite* under = parent->add(block(50, 50, 40, 40, kRedC), -1);
    parent->add(block(50, 50, 20, 20, kBlueC), 1);
    const Picture p = draw();
    EXPECT_TRUE(near(p.at(300, 384), kRedC));
    EXPECT_TRUE(near(p.at(700, 384), kBlueC));
    EXPECT_TRUE(near(p.at(512 + 15, 200), kGreenC));
    EXPECT_TRUE(near(p.at(512, 200), kBlueC));
    (void)under;
}

TEST_F(GlesRendererTest, TheDesignAreaStretchesToTheWholeFrame) {
    startWith(Scene::create());
    // The 1920 x 1080 frame has another shape than the 1024 x 768 design area, so x stretches by
    // 1.875 and y by about 1.41; bars at the sides or one common scale would fail here.
    for (Vec2 size : {Vec2{800, 600}, Vec2{1920, 1080}, Vec2{1024, 768}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        stage().runWithScene(Scene::create());
        stage().setFrameSize(size);
        // The lower-left quarter of the design area, red; the frame's corners.
        Node* root = stage().runningScene();
        root->add(block(256, 192, 512, 384, kRedC));
        root->add(block(1024 - 8, 768 - 8, 16, 16, kBlueC));
        const Picture p = draw();
        ASSERT_EQ(p.width, int(size.x));
        ASSERT_EQ(p.height, int(size.y));
        // These three samples lie on both sides of the red block's edges at x = 512 and y = 384,
        // in design coordinates whatever the frame's size.
        EXPECT_TRUE(near(p.at(500, 380), kRedC));
        EXPECT_TRUE(near(p.at(530, 380), kBlackC));
        EXPECT_TRUE(near(p.at(500, 400), kBlackC));
        // The design area's top-right corner is the frame's.
        const std::uint8_t* corner = &p.rgba[(p.width - 2) * 4 + 4 * p.width];
        // Read from the raw bytes to bypass the mapping of at(): second row from the top, second
        // pixel from the right. The 16 x 16 blue block still covers 12.5 pixels each way in the
        // smallest frame, so this pixel is well inside it.
        EXPECT_TRUE(near({corner[0], corner[1], corner[2]}, kBlueC));
    }
}

TEST_F(GlesRendererTest, ProgressBarShowsItsFilledPartAndPetalsFlyFromTheBurst) {
    startWith(Scene::create());
    Node* root = stage().runningScene();
    auto bar = ProgressBar::create(block(0, 0, 200, 40, kWhiteC));
    bar->setMidpoint({0, 0});
    // With the midpoint at the left and change along x only, the bar fills from left to right: at
    // 50 % of 200 wide it covers 412 to 512, so 462 is white and 562 black.
    bar->setChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(512, 600);
    root->add(std::move(bar));
    auto burst = FlowerBurst::create(0.5, 150.5f, solid(8, 8, kWhiteC));
    burst->setPosition(512, 200);
    root->add(std::move(burst));
    runFor(0.3);
    const Picture p = draw();
    EXPECT_TRUE(near(p.at(512 - 50, 600), kWhiteC));
    EXPECT_TRUE(near(p.at(512 + 50, 600), kBlackC));
    // Counts lit points of a grid 4 apart, not petals. Where they fly is left open, as long as
    // enough of them are near the burst.
    int lit = 0;
    for (float x = 412; x < 612; x += 4)
        for (float y = 100; y < 300; y += 4) lit += p.at(x, y).r > 60;
    EXPECT_GT(lit, 20);
}

TEST_F(GlesRendererTest, LabelsDrawTheirTextInTheirColour) {
    startWith(filled(kWhiteC));
    for (const char* font : {"Arial", "fonts/MarkerFelt.ttf"}) {
        SCOPED_TRACE(font);
        // The 400 x 100 box centred on (512, 384) covers x 312 to 712 and y 334 to 434, exactly
        // the area that count() samples at every second unit.
        auto made = Label::create("HHHH", font, 64, {400, 100}, HAlign::Center, VAlign::Center);
        made->setPosition(512, 384);
        made->setColor(kBlack);
        Label* label = stage().runningScene()->add(std::move(made));
        auto count = [](const Picture& p, auto pred) {
            int n = 0;
            for (float x = 312; x < 712; x += 2)
                for (float y = 334; y < 434; y += 2) n += pred(p.at(x, y));
            return n;
        };
        const int black = count(draw(), [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; });
        EXPECT_GT(black, 200);
        label->setColor(kRed);
        const Picture red = draw();
        // Red blended over white keeps its red channel at 255 even on smoothed edges, so a dark
        // sample could only come from text still drawn in the old black.
        EXPECT_EQ(count(red, [](Rgb c) { return c.g < 60 && c.b < 60 && c.r < 60; }), 0);
        EXPECT_GT(count(red, [](Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; }), 200);
        // Without this the next font's counts would include the red text of this one.
        label->removeFromParent();
    }
    TtfFonts fonts;
    EXPECT_NE(fonts.resolve("Arial"), "");
    EXPECT_EQ(fonts.resolve("NoSuchFamilyFile.ttf"), "");
}

TEST_F(GlesRendererTest, ALabelDrawsItsNewTextAfterEachChange) {
    startWith(filled(kWhiteC));
    // Aligned left in a box from x 212 to 812, the single "I" stays far from the samples, which
    // start at 560, while the long text reaches them.
    auto made = Label::create("I", "fonts/MarkerFelt.ttf", 64, {600, 100}, HAlign::Left, VAlign::Center);
    made->setPosition(512, 384);
    made->setColor(kBlack);
    Label* label = stage().runningScene()->add(std::move(made));
    // Dark samples in the right half of the box, where "I" leaves nothing.
    auto darkRight = [](const Picture& p) {
        int n = 0;
        for (float x = 560; x < 812; x += 2)
            for (float y = 334; y < 434; y += 2) n += p.at(x, y).r < 100;
        return n;
    };
    EXPECT_EQ(darkRight(draw()), 0);
    label->setText("MMMMMMMMMMMM");
    EXPECT_GT(darkRight(draw()), 50) << "the changed text was not drawn";
    label->setText("I");
    EXPECT_EQ(darkRight(draw()), 0) << "the old text stayed";
}

TEST_F(GlesRendererTest, TransitionsShowBothScenesOnTheirWayAndEndOnTheNewOne) {
    struct Case {
        TransitionKind kind;
        // Where, at 40 % of the way, the new scene (blue) already shows and
        // where the old one (red) still does; fades show neither.
        Vec2 showsNew, showsOld;
    };
    // Points are in design coordinates with y upwards: (20, 20) is the lower left, where a change
    // moving to the top right begins. The negative points of the fade choose the other branch of
    // the checks below.
    const Case cases[] = {
        {TransitionKind::Fade, {-1, -1}, {-1, -1}},
        {TransitionKind::TilesTopRight, {20, 20}, {1000, 740}},
        {TransitionKind::TilesBottomLeft, {1000, 740}, {20, 20}},
        {TransitionKind::StripsUp, {512, 20}, {512, 740}},
        {TransitionKind::PageTurnForward, {1000, 384}, {20, 384}},
        {TransitionKind::PageTurnBackward, {20, 384}, {1000, 384}},
    };
    startWith(Scene::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(transitionName(c.kind));
        // Each case starts again from a red scene, since the one before ended on blue.
        stage().runWithScene(filled(kRedC));
        stage().setDepthTest(c.kind == TransitionKind::PageTurnForward || c.kind == TransitionKind::PageTurnBackward);
        runFor(1.0 / 60);
        const Picture before = draw();
        stage().replaceScene(filled(kBlueC), {c.kind, 1.0});
        // 0.4 of the 1.0 second transition, the 40 % that the sample points are chosen for.
        runFor(0.4);
        ASSERT_NE(stage().transition(), nullptr);
        const Picture middle = picture();
        EXPECT_GT(middle.differenceFrom(before), 20);
        if (c.showsNew.x >= 0) {
            EXPECT_TRUE(near(middle.at(c.showsNew.x, c.showsNew.y), kBlueC, 50));  // the curl shades its page
            EXPECT_TRUE(near(middle.at(c.showsOld.x, c.showsOld.y), kRedC, 40));
        } else {
            const Rgb mid = middle.at(512, 384);
            // At 40 % the red must already be dimmed while no blue shows yet: a fade that mixed
            // the two scenes directly would have too much blue.
            EXPECT_LT(mid.r, 200);
            EXPECT_LT(mid.b, 60);
        }
        // Makes 1.1 seconds in all, past the end, so the transition is gone and the new scene
        // stands alone.
        runFor(0.7);
        ASSERT_EQ(stage().transition(), nullptr);
        const Picture after = picture();
        EXPECT_TRUE(near(after.at(512, 384), kBlueC, 2));
        // The last picture the transition left must equal an ordinary drawing of the new scene,
        // without a trace of the effect.
        EXPECT_LT(after.differenceFrom(draw()), 0.01);
    }
}

TEST_F(GlesRendererTest, BatchesQuadsOfOneTextureAndDrawsNothingUnseen) {
    startWith(Scene::create());
    Node* root = stage().runningScene();
    auto shared = solid(10, 10, kWhiteC);
    // All ten sprites hold the same texture and follow each other in order, which is what lets
    // them share one call.
    for (int i = 0; i < 10; ++i) root->add(Sprite::fromTexture(shared))->setPosition(50.0f + i * 20, 100);
    draw();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);

    // Alternating textures need one call each.
    for (int i = 0; i < 4; ++i) root->add(block(50.0f + i * 20, 300, 10, 10, kRedC));
    draw();
    // One call for the ten sprites still there, plus one for each of the four blocks.
    EXPECT_EQ(renderer->drawCallsLastFrame(), 5);

    // Hidden, fully transparent and off-screen nodes cost nothing.
    root->removeAllChildren();
    root->add(block(100, 100, 10, 10, kRedC))->setVisible(false);
    root->add(block(100, 100, 10, 10, kRedC))->setOpacity(0);
    // Its left edge is at 1450, beyond the width of 1024; the next block's lower edge is at 950,
    // above the height of 768.
    root->add(block(1500, 100, 100, 100, kRedC));
    root->add(block(500, 1000, 100, 100, kRedC));
    draw();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 0);
}

TEST_F(GlesRendererTest, AFrameInWhichNothingChangedIsNotDrawn) {
    startWith(Scene::create());
    Sprite* s = stage().runningScene()->add(block(512, 384, 10, 10, kRedC));
    // Two frames: the first draws the new scene, the second finds it unchanged and is skipped.
    runFor(2.0 / 60);
    EXPECT_FALSE(renderer->drewLastFrame());
    s->setPosition(500, 384);
    runFor(1.0 / 60);
    EXPECT_TRUE(renderer->drewLastFrame());
    // Nothing in the scene changes here; the new size alone must cause a drawing.
    stage().setFrameSize({800, 600});
    runFor(1.0 / 60);
    EXPECT_TRUE(renderer->drewLastFrame());
}

TEST_F(GlesRendererTest, ARecreatedContextShowsTheSamePicture) {
    startApp();
    runFor(4.0);
    auto label = Label::create("Once upon a time", "Arial", 40);
    label->setPosition(512, 100);
    label->setColor(kRed);
    // The label adds text made at run time to the pictures from files, so both kinds must come
    // back in the new context.
    stage().runningScene()->add(std::move(label), 100);
    const Picture before = draw();

    ASSERT_TRUE(surface().recreateContext());
    native::init(1024, 768);
    // Drawn directly instead of through runFor, so the scene is not moved on and the two pictures
    // stay comparable. The frame must be drawn although the scene itself did not change.
    renderer->drawFrame(stage());
    ASSERT_TRUE(renderer->drewLastFrame());
    const Picture after = picture();
    EXPECT_LT(after.differenceFrom(before), 0.05);
    EXPECT_EQ(events("notification", "name", "event_come_to_foreground").size(), 1u);
}
