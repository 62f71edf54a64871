// What every screen shares: the hit test with strict edges, the press
// animation and its trailing callback, the touch point in design units.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/input/Touch.h"
#include "scenes/SceneConventions.h"
#include "support/AppFixture.h"

using SceneConventions = AppFixture;

// The box is centred on the position: 100 by 50 around 300, 200 spans x 250 to 350 and y 175 to
// 225. Points on those edges miss, so 250 is out and 250.01 is in.
TEST_F(SceneConventions, IsTouchesCountsOnlyPointsStrictlyInsideTheUnscaledBox) {
    kite::Node button;
    button.setContentSize({100, 50});
    button.setPosition(300, 200);
    struct Case {
        kite::Vec2 p;
        bool hit;
    } cases[] = {
        {{300, 200}, true},  {{250.01f, 200}, true}, {{250, 200}, false}, {{350, 200}, false},
        {{300, 175}, false}, {{300, 225}, false},    {{349, 224}, true},  {{400, 200}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(scenes::isTouches(&button, c.p), c.hit) << c.p.x << "," << c.p.y;
    // Scale, rotation and anchor are not considered.
    button.setScale(3);
    button.setRotation(90);
    button.setAnchor({0, 0});
    // Scaled by 3 the box would reach up to y 275 and take this point in. Turned by 90 degrees
    // alone, it would span x 275 to 325 and lose the next one.
    EXPECT_FALSE(scenes::isTouches(&button, {300, 240}));
    EXPECT_TRUE(scenes::isTouches(&button, {340, 220}));
    EXPECT_FALSE(scenes::isTouches(nullptr, {0, 0}));
}

TEST_F(SceneConventions, PressAnimationScalesThroughItsStepsAndCallsBackAtHalfASecond) {
    startOn("SceneBye");
    kite::Node* button = screen<kite::Screen>()->add(std::make_unique<kite::Node>());
    double calledAt = -1;
    scenes::playPressAnimation(button, [&] { calledAt = now(); });
    struct Step {
        double at;
        float scale;
    } steps[] = {{0.15, 1.3f}, {0.25, 0.5f}, {0.35, 1.0f}, {0.4167, 0.72f}, {0.5, 1.0f}};
    for (const auto& s : steps) {
        // The steps fall on frames of 1/60 s, such as 9/60 for 0.15. The extra millisecond makes
        // sure that the frame itself has run.
        runUntil(s.at + 1e-3);
        EXPECT_NEAR(button->scale(), s.scale, 0.02) << "at " << s.at;
    }
    EXPECT_NEAR(calledAt, 0.5, 1e-6);
}

// The frame is twice the design size and view y counts down from the top while design y counts up.
// So 1024 becomes 512, and 0 becomes 768.
TEST_F(SceneConventions, TouchPointIsInDesignUnitsWhateverTheFrame) {
    startApp();
    stage().setFrameSize({2048, 1536});
    kite::Touch t;
    t.view = {1024, 0};  // top middle of the window
    kite::Vec2 p = scenes::getTouchPoint(stage(), t);
    EXPECT_NEAR(p.x, 512, 1e-3);
    EXPECT_NEAR(p.y, 768, 1e-3);
}
