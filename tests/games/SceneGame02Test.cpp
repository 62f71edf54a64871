// The word game: drops and their score, the shuffle and the questions, the
// clock, and the two ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GlobalVar.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/PngImage.h"
#include "games/SceneGame02.h"
#include "GameTestKit.h"

using gamekit::near;
using kite::Vec2;

namespace {

constexpr int kBird = 0, kDeer = 7;

Vec2 slotCentre(int i) { return {347.0f + 79.0f * i, 350}; }

class Game02Test : public gamekit::GameTest<SceneGame02> {
protected:
    // Starts the game; with `question` set, that question comes first. Runs
    // until every tile of the first word has hopped onto the tray.
    void start(int question = -1, double settleUntil = 3.0) {
        open("SceneGame02");
        if (question >= 0) srand48(gamekit::seedForDraws({question}, SceneGame02::kQuestionCount));
        runUntil(settleUntil);
    }

    kite::Sprite* tile(int j) { return static_cast<kite::Sprite*>(game->childByTag(SceneGame02::kFirstTileTag + j)); }
    int wordLength() {
        int n = 0;
        while (tile(n)) ++n;
        return n;
    }
    std::string picture() { return game->childByTag(SceneGame02::kPictureTag)->textureFile(); }
    const kite::Label* panelLabel(const std::string& panelFile) {
        const kite::Node* panel = withFile(panelFile);
        return panel ? dynamic_cast<const kite::Label*>(panel->children().front().get()) : nullptr;
    }
    std::string scoreShown() { return panelLabel("gfx/PanelScore.png")->text(); }
    std::string clockShown() { return panelLabel("gfx/PanelTimer.png")->text(); }

    using GameTest::drag;
    // Picks tile j up where it stands, drags it to `to` and lets go.
    void drag(int j, Vec2 to) { drag(tile(j)->position(), to); }
    // Places every tile on its own slot and waits for the next word.
    void solveWord() {
        const int n = wordLength();
        for (int j = 0; j < n; ++j) drag(j, slotCentre(j));
        runFor(0.2 + 0.4 + 0.2 * 8 + 0.3 + 0.05);
    }
};

}  // namespace

TEST_F(Game02Test, FirstQuestionComesAfterOneSecondWithItsTilesShuffledOntoTheTray) {
    start(kBird, 0);
    EXPECT_FALSE(first("effect", "file", "sfx/benda_burung.mp3"));
    EXPECT_TRUE(first("music", "file", "sfx/theme_play.mp3"));
    runUntil(1.0);
    auto name = first("effect", "file", "sfx/benda_burung.mp3");
    ASSERT_TRUE(name);
    EXPECT_NEAR(name->t, 1.0, 1e-9);
    EXPECT_EQ(picture(), "gfx/SceneGame01/Stiker1.png");
    ASSERT_EQ(wordLength(), 4);
    EXPECT_EQ(tile(0)->textureFile(), "gfx/SceneGame02/TebakKataHurufB.png");
    EXPECT_EQ(tile(3)->textureFile(), "gfx/SceneGame02/TebakKataHurufD.png");

    runUntil(1.0 + 0.2 * 3 + 0.3);
    // Each tray position of BIRD holds exactly one tile.
    std::vector<float> xs;
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(tile(j)->position().y, 185, 1e-3);
        xs.push_back(tile(j)->position().x);
    }
    std::sort(xs.begin(), xs.end());
    const float homes[] = {228, 341, 454, 567};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(xs[k], homes[k], 1e-3);
    // Only the bars of the word's four slots are shown.
    int bars = 0;
    for (const auto& c : game->children())
        if (c->textureFile().find("TebakKataBarHuruf") != std::string::npos && c->visible()) ++bars;
    EXPECT_EQ(bars, 4);
}

TEST_F(Game02Test, CorrectDropScoresAndPlacesTheTileForGood) {
    start(kBird);
    Vec2 home = tile(2)->position();
    drag(2, slotCentre(2) + Vec2{20, -30});
    EXPECT_EQ(scoreShown(), "0010");
    EXPECT_EQ(plays("sfx/star.mp3"), 1u);
    EXPECT_EQ(events("effect", "file", "sfx/wrong.mp3").size(), 0u);
    int trueSounds = 0;
    for (int n = 1; n <= 4; ++n) trueSounds += plays("sfx/true" + std::to_string(n) + ".mp3");
    EXPECT_EQ(trueSounds, 1);
    runFor(0.25);
    EXPECT_TRUE(near(tile(2)->position(), slotCentre(2)));

    // A placed tile cannot be picked up again.
    const size_t touches = plays("sfx/touch.mp3");
    drag(2, home);
    runFor(0.5);
    EXPECT_EQ(plays("sfx/touch.mp3"), touches);
    EXPECT_TRUE(near(tile(2)->position(), slotCentre(2)));
    EXPECT_EQ(scoreShown(), "0010");
}

TEST_F(Game02Test, RepeatedLettersFitEitherSlotAndAFilledSlotCostsTwo) {
    start(kDeer);  // D E E R: tiles 1 and 2 are both E
    drag(2, slotCentre(1));
    EXPECT_EQ(scoreShown(), "0010");
    runFor(0.3);
    Vec2 home = tile(1)->position();
    drag(1, slotCentre(1));  // the right letter, but the slot is taken
    EXPECT_EQ(scoreShown(), "0008");
    EXPECT_EQ(plays("sfx/wrong.mp3"), 1u);
    runFor(0.35);
    EXPECT_TRUE(near(tile(1)->position(), home));
    drag(1, slotCentre(2));
    EXPECT_EQ(scoreShown(), "0018");
}

TEST_F(Game02Test, WrongDropAtZeroStaysZeroAndTheTileGoesBack) {
    start(kBird);
    Vec2 home = tile(0)->position();
    drag(0, slotCentre(1));  // B on I's slot
    EXPECT_EQ(scoreShown(), "0000");
    EXPECT_EQ(plays("sfx/wrong.mp3"), 1u);
    bool mark = false, minus = false;
    for (const auto& c : game->children()) {
        mark |= c->textureFile() == "gfx/Salah.png" && c->z() == 2;
        minus |= c->textureFile() == "gfx/PoinMinus2.png" && c->z() == 2;
    }
    EXPECT_TRUE(mark && minus);
    runFor(0.35);
    EXPECT_TRUE(near(tile(0)->position(), home));
    runFor(0.5);  // the feedback art has removed itself
    for (const auto& c : game->children()) EXPECT_NE(c->textureFile(), "gfx/Salah.png");
}

TEST_F(Game02Test, DropOutsideTheSlotsInPlayReturnsTheTileSilently) {
    start(kBird);
    drag(0, slotCentre(0));
    runFor(0.3);
    const size_t soundsBefore = events("effect").size();
    const Vec2 outside[] = {
        {512, 600},                // the sky
        slotCentre(4),             // a slot beyond the four-letter word
        {386.5f, 350},             // the gap between slots 0 and 1
        {slotCentre(1).x, 299.5f}, // just below slot 1
    };
    for (Vec2 at : outside) {
        Vec2 home = tile(1)->position();
        drag(home, at);
        runFor(0.35);
        EXPECT_TRUE(near(tile(1)->position(), home)) << at.x << "," << at.y;
    }
    EXPECT_EQ(scoreShown(), "0010");
    // Only the pick-up sounds were heard.
    EXPECT_EQ(events("effect").size() - soundsBefore, std::size(outside));
    EXPECT_EQ(plays("sfx/wrong.mp3"), 0u);
}

TEST_F(Game02Test, ADragCutShortByATripToTheBackgroundIsNoDrop) {
    start(kBird);
    const Vec2 home = tile(0)->position();
    hold(home, slotCentre(0));  // B held right over its own slot
    cancelByBackground(slotCentre(0));
    runFor(0.35);
    EXPECT_TRUE(near(tile(0)->position(), home));
    EXPECT_EQ(scoreShown(), "0000");
    EXPECT_EQ(plays("sfx/star.mp3") + plays("sfx/wrong.mp3"), 0u) << "the cancelled drag was judged";
    // And the next drag works as ever.
    drag(0, slotCentre(0));
    EXPECT_EQ(scoreShown(), "0010");
}

TEST_F(Game02Test, ATileCaughtMidHopLandsExactlyOnItsSlot) {
    start(kBird, 1.0 + 0.2 * 3 + 0.15);  // the last tile is halfway up
    int last = 0;
    for (int j = 1; j < 4; ++j)
        if (tile(j)->position().x > tile(last)->position().x) last = j;
    ASSERT_LT(tile(last)->position().y, 185);
    drag(last, slotCentre(last));
    runFor(0.5);
    EXPECT_TRUE(near(tile(last)->position(), slotCentre(last)));
}

TEST_F(Game02Test, QuestionsNeverRepeatBackToBackButDoComeBack) {
    start();
    std::vector<std::string> seen{picture()};
    while (now() < 55) {
        solveWord();
        seen.push_back(picture());
    }
    ASSERT_GE(seen.size(), 10u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]) << "question " << i;
    // Tiles dropped faster than they glide into place still bring on each
    // new question once: one name sound per picture seen.
    size_t names = 0;
    for (const auto& e : events("effect"))
        if (e.text("file").rfind("sfx/benda_", 0) == 0) ++names;
    EXPECT_EQ(names, seen.size());
    std::sort(seen.begin(), seen.end());
    EXPECT_NE(std::unique(seen.begin(), seen.end()), seen.end());
}

TEST_F(Game02Test, ClockTicksThroughTheLastTenSecondsThenOpensTheResult) {
    GlobalVar::resultsStar = 3;  // left over from an earlier game
    start(kBird);
    drag(0, slotCentre(0));
    EXPECT_EQ(clockShown(), "00:57");
    runUntil(50.5);
    EXPECT_EQ(clockShown(), "00:10");
    EXPECT_TRUE(events("effect", "file", "sfx/timetick.mp3").empty());
    runUntil(59.5);
    EXPECT_EQ(clockShown(), "00:01");
    runUntil(60.0);
    EXPECT_EQ(clockShown(), "00:00");

    auto ticks = events("effect", "file", "sfx/timetick.mp3");
    ASSERT_EQ(ticks.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(ticks[i].t, 51.0 + i, 1e-6);
    auto ring = first("effect", "file", "sfx/timering.mp3");
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->t, 60.0, 1e-6);
    auto scene = first("scene", "to", "SceneResult");
    ASSERT_TRUE(scene);
    gamekit::expectTransition(*scene, "tiles-bottom-left", 1.0);
    EXPECT_EQ(GlobalVar::resultsGame, 2);
    EXPECT_EQ(GlobalVar::resultsScore, 10);
    EXPECT_EQ(GlobalVar::resultsStar, 1);
    EXPECT_EQ(GlobalVar::resultsType, 1);

    // No tile can be picked up between the end and the change of scene.
    const size_t touches = plays("sfx/touch.mp3");
    drag(1, slotCentre(1));
    EXPECT_EQ(plays("sfx/touch.mp3"), touches);
}

TEST_F(Game02Test, HomeButtonAndBackKeyGoToTheMenuWithoutAResult) {
    for (bool useBackKey : {false, true}) {
        SCOPED_TRACE(useBackKey ? "back key" : "home button");
        restart();
        GlobalVar::resultsStar = 3;
        GlobalVar::resultsScore = 77;
        start(kBird);
        drag(0, slotCentre(0));
        const double pressed = now();
        pressHomeOrBack(useBackKey, {50, 718});
        EXPECT_EQ(plays("sfx/touch.mp3"), 2u);  // the pick-up and the press
        runFor(0.6);
        auto scene = first("scene", "to", "SceneMenu");
        ASSERT_TRUE(scene);
        gamekit::expectFadeAfterPress(*scene, pressed);
        EXPECT_EQ(GlobalVar::resultsStar, 3);
        EXPECT_EQ(GlobalVar::resultsScore, 77);
        EXPECT_EQ(GlobalVar::resultsGame, 0);
    }
}

TEST_F(Game02Test, LeavingJustBeforeTheEndLeavesOnceAndOnlyToWhereItWent) {
    struct Case {
        const char* name;
        double pressAt;
        const char* to;
    } cases[] = {
        {"home reaches the menu while the clock still runs", 58.8, "SceneMenu"},
        {"time runs out during the press animation", 59.7, "SceneResult"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        start(kBird, c.pressAt);
        tap(50, 718);
        runUntil(63);
        auto scenes = events("scene");
        ASSERT_EQ(scenes.size(), 2u);  // the start, then one move
        EXPECT_EQ(scenes[1].text("to"), c.to);
        for (const auto& tick : events("effect", "file", "sfx/timetick.mp3")) EXPECT_LE(tick.t, scenes[1].t + 1e-9);
        EXPECT_EQ(GlobalVar::resultsGame, std::string(c.to) == "SceneResult" ? 2 : 0);
    }
}

TEST_F(Game02Test, LargePicturesAreScaledToFitAndSmallOnesKeepTheirSize) {
    // Every picture of this asset folder is 500 x 300.
    auto root = std::filesystem::temp_directory_path() / ("pb-game02-pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "gfx/SceneGame01");
    for (int q = 1; q <= 9; ++q)
        ASSERT_TRUE(kite::writePng((root / ("gfx/SceneGame01/Stiker" + std::to_string(q) + ".png")).string(), 500, 300,
                                   std::vector<std::uint8_t>(500 * 300 * 4, 255)));
    rt().setAssetRoot(root.string());
    start(-1, 1.5);
    auto* pic = game->childByTag(SceneGame02::kPictureTag);
    EXPECT_EQ(pic->contentSize(), Vec2(500, 300));
    EXPECT_NEAR(pic->scale(), 0.5, 1e-6);
    std::filesystem::remove_all(root);

    struct Case {
        Vec2 size;
        float scale;
    } cases[] = {{{130, 130}, 1}, {{250, 250}, 1}, {{250, 100}, 1}, {{500, 300}, 0.5f},
                 {{300, 600}, 250.0f / 600}, {{260, 260}, 250.0f / 260}, {{0, 0}, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SceneGame02::pictureScale(c.size), c.scale) << c.size.x << " x " << c.size.y;
}

TEST(Game02Stars, TableAtEachThreshold) {
    struct Case {
        int score, stars;
    } cases[] = {{0, 0},   {1, 1},   {149, 1}, {150, 2},  {359, 2},   {360, 3},   {599, 3},
                 {600, 4}, {899, 4}, {900, 4}, {1199, 4}, {1200, 5}, {5000, 5}};
    for (const auto& c : cases) EXPECT_EQ(SceneGame02::starsForScore(c.score), c.stars) << c.score;
}
