// The splash screen's timeline, and that nothing interrupts it.
#include <gtest/gtest.h>

#include "engine/nodes/ProgressBar.h"
#include "scenes/SceneSplash.h"
#include "support/AppFixture.h"

namespace {

// Searches depth first: a child is tested before its own subtree, and the first match in child
// order wins. The root itself is not tested, and the result is null when no node uses the file.
// The pointer belongs to the tree and is good only while that scene lives.
const kite::Node* findByFile(const kite::Node& root, const std::string& file) {
    for (const auto& c : root.children()) {
        if (c->textureFile() == file) return c.get();
        if (const kite::Node* n = findByFile(*c, file)) return n;
    }
    return nullptr;
}

class SplashTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startApp();
        splash = screen<SceneSplash>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `splash`
        // without checking it again.
        ASSERT_NE(splash, nullptr);
    }
    const kite::Node* node(const std::string& file) { return findByFile(*splash, file); }
    SceneSplash* splash = nullptr;
};

}  // namespace

TEST_F(SplashTest, SoundsAndPreloads) {
    EXPECT_TRUE(rt().audio().isEffectLoaded("sfx/touch.mp3"));
    auto lulo = first("effect", "file", "sfx/splash_lulo.mp3");
    ASSERT_TRUE(lulo);
    EXPECT_EQ(lulo->t, 0);
    runFor(2.0);
    auto star = events("effect", "file", "sfx/splash_star.mp3");
    // Preloading is traced as an effect event too, so index 0 is the preload and index 1 the play
    // at 2 s.
    ASSERT_EQ(star.size(), 2u);  // preloaded, then played
    EXPECT_EQ(star[1].text("action"), "play");
    EXPECT_NEAR(star[1].t, 2.0, 1e-9);
}

// The title grows during the first second while the narrator waits 1024 above his place, at y
// 1501. He then comes down to 477 and has landed by 1.75 s.
TEST_F(SplashTest, NarratorDropsInAndTitleGrows) {
    const kite::Node* lulo = node("gfx/SplashLulo.png");
    const kite::Node* title = node("gfx/SplashTitle.png");
    ASSERT_TRUE(lulo && title);
    EXPECT_NEAR(lulo->position().y, 477 + 1024, 1e-3);
    EXPECT_EQ(title->scale(), 0);
    runFor(1.0);
    EXPECT_NEAR(lulo->position().y, 477 + 1024, 1e-3);
    EXPECT_NEAR(title->scale(), 1.0, 1e-3);
    runFor(0.75);
    EXPECT_NEAR(lulo->position().y, 477, 1e-3);
    EXPECT_NEAR(lulo->position().x, 334, 1e-3);
}

TEST_F(SplashTest, BarIsFullAt328WhileTheStarStillGrows) {
    auto* bar = dynamic_cast<const kite::ProgressBar*>(node("gfx/SplashBarFull.png"));
    const kite::Node* star = nullptr;
    // node() would return the first match by texture alone. The star is also picked by its class,
    // since another kind of node may use the same picture.
    for (const auto& c : splash->children())
        if (c->textureFile() == "gfx/SplashStar.png" && c->className() == "Sprite") star = c.get();
    ASSERT_TRUE(bar && star);
    runUntil(2.0);
    EXPECT_EQ(bar->percentage(), 0);
    runUntil(3.0);
    EXPECT_EQ(star->scale(), 0);
    runUntil(3.2);
    EXPECT_LT(bar->percentage(), 100);
    EXPECT_GT(star->scale(), 0);
    // 3.28 s lies between two frames: 196/60 is 3.267 and 197/60 is 3.283. Running until 3.29
    // takes in the second one, where the bar is full while the star is still short of 1.2.
    runUntil(3.29);  // the first frame at or after 3.28 s
    EXPECT_NEAR(bar->percentage(), 100, 1e-3);
    EXPECT_LT(star->scale(), 1.2);
    EXPECT_NE(star->scale(), 1.0f);
    // The flower is on top of everything.
    EXPECT_EQ(splash->children().back()->className(), "FlowerBurst");
}

TEST_F(SplashTest, FadesIntoTheMenuAtSixSecondsWhateverTheUserDoes) {
    // Taps and back presses come at 0.5, 1.2 and so on up to 5.4 s, eight rounds spread over the
    // whole splash.
    for (double t = 0.5; t < 6; t += 0.7) {
        runUntil(t);
        tap(512, 384);
        back();
    }
    runUntil(5.99);
    EXPECT_TRUE(events("scene", "to", "SceneMenu").empty());
    runUntil(6.0);
    auto menu = first("scene", "to", "SceneMenu");
    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->t, 6.0, 1e-9);
    EXPECT_EQ(menu->text("transition"), "fade");
    EXPECT_EQ(menu->number("duration"), 1.0);
    // Afterwards the splash's own sound and star texture are gone; the menu's
    // sounds stay preloaded.
    EXPECT_FALSE(rt().audio().isEffectLoaded("sfx/splash_lulo.mp3"));
    // These checks run at 6.0 s, when the change to the menu starts, so the splash must have let
    // go of its sound and texture before the fade is over.
    EXPECT_FALSE(rt().textures().contains("gfx/SplashStar.png"));
    EXPECT_TRUE(rt().audio().isEffectLoaded("sfx/touch.mp3"));
    EXPECT_TRUE(rt().audio().isEffectLoaded("sfx/title.mp3"));
    // 1.1 s outlasts the 1 s fade, after which the menu must be the running scene.
    runFor(1.1);
    EXPECT_EQ(runningName(), "SceneMenu");
}
