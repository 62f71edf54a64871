// The catching game: the screen and its opening, the spawn rhythm, catches
// and misses, the basket's walk, the end of the minute and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GlobalVar.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/SceneGame04.h"
#include "GameTestKit.h"

using kite::Vec2;

namespace {

constexpr float kColumnX[SceneGame04::kColumnCount] = {172, 342, 512, 682, 852};
// The first apple comes 1 s after the 3-s opening; it pops up for 0.4 s, then
// falls for 1.5 s.
constexpr double kFirstSpawn = 4.0;
constexpr double kFallEnds = 0.4 + 1.5;
constexpr Vec2 kLeftArrow{80, 184}, kRightArrow{944, 184};
// Half of the basket art's width (280).
constexpr float kHalfBasket = 140;

class Game04Test : public gamekit::GameTest<SceneGame04> {
protected:
    // Starts the game; with `columns` given, the first apples fall in them.
    void start(const std::vector<int>& columns = {}) {
        open("SceneGame04");
        if (!columns.empty()) srand48(gamekit::seedForDraws(columns, SceneGame04::kColumnCount));
    }

    kite::Node* basket() { return withFile("gfx/SceneGame04/Keranjang.png"); }
    kite::Node* apple(int k) { return game->childByTag(SceneGame04::kFirstAppleTag + k); }
    // The apple inside the basket, behind its front.
    kite::Node* basketApple() { return basket()->children().front().get(); }
    std::string label(const std::string& panel, int tag) {
        return static_cast<kite::Label*>(withFile(panel)->childByTag(tag))->text();
    }
    std::string scoreShown() { return label("gfx/PanelScore.png", 1); }
    std::string clockShown() { return label("gfx/PanelTimer.png", 2); }
    void placeBasket(float x) { basket()->setPosition(x, basket()->position().y); }
};

}  // namespace

TEST_F(Game04Test, BuildsTheScreenAndOpensWithTitleBlinkAndGetReadyCall) {
    start();
    auto* scene = stage().runningScene();
    EXPECT_EQ(scene->children().front()->tag(), kite::Node::kNoTag);

    struct Row {
        const char* file;
        Vec2 at;
    } rows[] = {
        {"gfx/SceneGame04/Background.png", {512, 384}}, {"gfx/PanelTimer.png", {524, 719}},
        {"gfx/PanelScore.png", {856, 719}},             {"gfx/SceneGame04/ButtonKanan.png", {944, 184}},
        {"gfx/SceneGame04/ButtonKiri.png", {80, 184}},  {"gfx/SceneGame04/Keranjang.png", {512, 130}},
    };
    const auto& kids = game->children();
    ASSERT_EQ(kids.size(), std::size(rows) + 1);
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(kids[i]->textureFile(), rows[i].file) << i;
        EXPECT_EQ(kids[i]->position(), rows[i].at) << rows[i].file;
    }
    EXPECT_EQ(kids.back()->className(), "ButtonGroup");
    EXPECT_EQ(kids.back()->children().front()->position(), Vec2(70, 708));

    // The basket holds the apple at its top centre, behind a copy of itself.
    const auto& inside = basket()->children();
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0]->textureFile(), "gfx/SceneGame04/ApelUtuh.png");
    EXPECT_EQ(inside[0]->position(), Vec2(140, 120));
    EXPECT_EQ(inside[0]->opacity(), 0);
    EXPECT_EQ(inside[1]->textureFile(), "gfx/SceneGame04/Keranjang.png");
    EXPECT_EQ(inside[1]->position(), Vec2(140, 60));

    EXPECT_EQ(scoreShown(), "0000");
    EXPECT_EQ(clockShown(), "01:00");
    EXPECT_EQ(withFile("gfx/PanelScore.png")->childByTag(1)->position(), Vec2(115, 30));
    EXPECT_EQ(withFile("gfx/PanelTimer.png")->childByTag(2)->position(), Vec2(135, 30));

    auto music = first("music", "file", "sfx/theme_play.mp3");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->flag("loop"));
    auto title = first("effect", "file", "sfx/title_bermain_menangkap_ikan.mp3");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->t, 0);

    // The basket blinks through the opening and stands visible afterwards.
    bool hidden = false;
    while (now() < 2.9) {
        frame();
        hidden |= !basket()->visible();
    }
    EXPECT_TRUE(hidden);
    auto ready = first("effect", "file", "sfx/general_bersiap_mulai.mp3");
    ASSERT_TRUE(ready);
    EXPECT_NEAR(ready->t, 2.0, 1e-9);
    runUntil(3.1);
    EXPECT_TRUE(basket()->visible());
    EXPECT_FALSE(apple(1));
}

TEST_F(Game04Test, MusicStaysOffWhenSwitchedOff) {
    GlobalVar::setMusicEnable(false);
    start();
    EXPECT_TRUE(events("music", "action", "play").empty());
}

TEST_F(Game04Test, ApplesComeFasterAsTheMinuteRunsOut) {
    start();
    placeBasket(kHalfBasket);  // out of the way of most apples; catching does not matter here
    std::vector<double> spawned;
    while (now() < 64) {
        frame();
        if (kite::Node* a = apple(static_cast<int>(spawned.size()) + 1)) {
            spawned.push_back(now());
            // Each apple starts at scale 0 on one of the five drop points.
            EXPECT_EQ(a->scale(), 0);
            EXPECT_EQ(a->position().y, 625);
            bool onColumn = false;
            for (float x : kColumnX) onColumn |= a->position().x == x;
            EXPECT_TRUE(onColumn) << a->position().x;
        }
    }
    // Play starts at 3 s and the clock shows 64 - t at a spawn at t s. The gap
    // is 4 s at 60, 3 s from 59 to 40, 2 s from 39 to 20, then 1 s. The apple
    // due at 63 s, as the clock reaches 0, is removed in the frame it comes
    // (it still counts for the stars, see the end of the minute).
    struct Run {
        double first, last, gap;
    } runs[] = {{4, 4, 4}, {8, 26, 3}, {28, 46, 2}, {47, 62, 1}};
    std::vector<double> expected;
    for (const auto& r : runs)
        for (double t = r.first; t <= r.last + 1e-9; t += r.gap) expected.push_back(t);
    ASSERT_EQ(spawned.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(spawned[i], expected[i], 1e-6) << "apple " << i + 1;
    EXPECT_FALSE(apple(35));
    EXPECT_FALSE(apple(36));
}

TEST_F(Game04Test, ACatchScoresTenAndDropsTheAppleIntoTheBasket) {
    start({2});
    runUntil(kFirstSpawn + 0.4);
    auto fall = first("effect", "file", "sfx/IkanJatuh.mp3");
    ASSERT_TRUE(fall);
    EXPECT_NEAR(fall->t, kFirstSpawn + 0.4, 1e-9);
    EXPECT_EQ(apple(1)->scale(), 1);

    while (apple(1) && now() < kFirstSpawn + kFallEnds) frame();
    EXPECT_FALSE(apple(1));
    auto caught = first("effect", "file", "sfx/IkanLompat.mp3");
    ASSERT_TRUE(caught);
    // The apple's bottom (y - 32) enters the opening, 48 above the basket's
    // foot at 70, when y = 150: 475 of its 520-unit fall. The test sees the
    // apple where the previous frame left it.
    EXPECT_NEAR(caught->t, kFirstSpawn + 0.4 + 1.5 * 475 / 520, 2.0 / 60);
    EXPECT_EQ(scoreShown(), "0010");
    EXPECT_EQ(basketApple()->opacity(), 255);

    frame();
    kite::Node* points = withFile("gfx/PoinPlus10.png");
    ASSERT_TRUE(points);
    EXPECT_NEAR(points->position().x, 512, 1e-3);
    runFor(0.3);
    EXPECT_GT(points->position().y, 130 + 40);
    EXPECT_GT(basketApple()->rotation(), 0);
    EXPECT_LT(basketApple()->opacity(), 255);
    runFor(0.4);
    EXPECT_FALSE(withFile("gfx/PoinPlus10.png"));
    EXPECT_EQ(basketApple()->opacity(), 0);
    EXPECT_EQ(plays("sfx/wrong.mp3"), 0u);
}

TEST_F(Game04Test, OnlyTheBasketsOpeningCatches) {
    // The apple (64 wide) in the middle column spans x 480 to 544; the catch
    // zone spans the basket's x +- 60.
    struct Case {
        float basketX;
        bool caught;
    } cases[] = {{512, true}, {420, true}, {419, false}, {604, true}, {605, false}, {kHalfBasket, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basketX);
        restart();
        start({2});
        runUntil(3.1);
        placeBasket(c.basketX);
        runUntil(kFirstSpawn + kFallEnds + 0.05);
        EXPECT_EQ(plays("sfx/IkanLompat.mp3"), c.caught ? 1u : 0u);
        EXPECT_EQ(plays("sfx/wrong.mp3"), c.caught ? 0u : 1u);
        EXPECT_EQ(scoreShown(), c.caught ? "0010" : "0000");
    }
}

TEST_F(Game04Test, AMissBreaksTheAppleCostsTwoButNeverBelowZero) {
    start({0, 2, 0});
    runUntil(kFirstSpawn + kFallEnds);
    EXPECT_EQ(plays("sfx/wrong.mp3"), 1u);
    EXPECT_NEAR(events("effect", "file", "sfx/wrong.mp3")[0].t, kFirstSpawn + kFallEnds, 1e-9);
    EXPECT_EQ(scoreShown(), "0000");
    kite::Node* broken = apple(1);
    ASSERT_TRUE(broken);
    EXPECT_NEAR(broken->position().x, 172, 1e-3);
    EXPECT_NEAR(broken->position().y, 105, 1e-3);
    ASSERT_EQ(broken->children().size(), 1u);
    EXPECT_EQ(broken->children()[0]->position(), Vec2(32, 32));
    frame();
    kite::Node* points = withFile("gfx/PoinMinus2.png");
    ASSERT_TRUE(points);
    EXPECT_NEAR(points->position().x, 172, 1e-3);

    // The broken apple fades at once while its copy blinks on; the basket
    // pushed under it catches nothing.
    placeBasket(172);
    bool blinked = false;
    while (now() < kFirstSpawn + kFallEnds + 1.0) {
        frame();
        ASSERT_EQ(apple(1), broken);
        blinked |= !broken->children()[0]->visible();
    }
    EXPECT_TRUE(blinked);
    EXPECT_EQ(broken->opacity(), 0);
    EXPECT_EQ(plays("sfx/IkanLompat.mp3"), 0u);
    runFor(0.15);
    EXPECT_FALSE(apple(1));

    // A catch, then a miss: 10 - 2.
    placeBasket(512);
    runUntil(8 + kFallEnds);
    EXPECT_EQ(scoreShown(), "0010");
    runUntil(11 + kFallEnds);
    EXPECT_EQ(plays("sfx/wrong.mp3"), 2u);
    EXPECT_EQ(scoreShown(), "0008");
}

TEST_F(Game04Test, HeldArrowsWalkTheBasketAndReleaseStopsItAtOnce) {
    enum Release { Lift, SlideOff, Cancel };
    struct Case {
        const char* name;
        Vec2 arrow;
        float direction;
        Release release;
    } cases[] = {
        {"right, lifted", kRightArrow, 1, Lift},
        {"left, lifted", kLeftArrow, -1, Lift},
        {"right, slid off", kRightArrow, 1, SlideOff},
        {"left, slid off", kLeftArrow, -1, SlideOff},
        {"right, cut short by the background", kRightArrow, 1, Cancel},
        {"left, cut short by the background", kLeftArrow, -1, Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        start();
        runUntil(3.5);
        kite::Node* button = withFile(c.arrow.x > 512 ? "gfx/SceneGame04/ButtonKanan.png" : "gfx/SceneGame04/ButtonKiri.png");
        const size_t touches = plays("sfx/touch.mp3");
        down(c.arrow.x, c.arrow.y);
        frame();
        EXPECT_EQ(plays("sfx/touch.mp3"), touches + 1);
        EXPECT_EQ(button->scale(), 0.75f);
        runFor(0.1);
        const float x0 = basket()->position().x;
        runFor(0.5);  // 400 units a second
        EXPECT_NEAR(basket()->position().x - x0, c.direction * 200, 1e-2);

        // A move that stays on the (shrunk) button keeps walking.
        move(c.arrow.x + 10, c.arrow.y);
        frame();
        if (c.release == Lift)
            up(c.arrow.x, c.arrow.y);
        else if (c.release == SlideOff)
            move(512, 400);
        else
            cancelByBackground(c.arrow);
        frame();
        const float stopped = basket()->position().x;
        EXPECT_EQ(button->scale(), 1);
        runFor(0.5);
        EXPECT_EQ(basket()->position().x, stopped);
        if (c.release == SlideOff) up(512, 400);
        frame();
        EXPECT_EQ(basket()->position().x, stopped);
    }
}

TEST_F(Game04Test, HoldingAnArrowAtTheEdgeKeepsTheBasketOnIt) {
    struct Case {
        Vec2 arrow;
        float edge;
    } cases[] = {{kRightArrow, 1024 - kHalfBasket}, {kLeftArrow, kHalfBasket}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        restart();
        start();
        runUntil(3.5);
        down(c.arrow.x, c.arrow.y);
        float farthest = 0;
        while (now() < 5.5) {
            frame();
            farthest = std::max(farthest, std::abs(basket()->position().x - 512));
        }
        // At most one step past the edge, and then put back on it.
        EXPECT_LE(farthest, 512 - kHalfBasket + 40 + 1e-3);
        EXPECT_EQ(basket()->position().x, c.edge);
        runFor(0.5);
        EXPECT_EQ(basket()->position().x, c.edge);
        up(c.arrow.x, c.arrow.y);
        frame();
    }
}

TEST_F(Game04Test, TheBasketMovesDuringTheOpeningUntilPlayBegins) {
    start();
    runUntil(2.5);
    down(kRightArrow.x, kRightArrow.y);
    runUntil(2.9);
    EXPECT_GT(basket()->position().x, 512 + 100);
    runUntil(3.0);
    const float atStart = basket()->position().x;
    runUntil(3.5);
    // The finger is still down, but the game's start ended the walk.
    EXPECT_EQ(basket()->position().x, atStart);
    EXPECT_TRUE(basket()->visible());
}

TEST_F(Game04Test, TheMinuteEndsClearsTheApplesAndOpensTheResult) {
    GlobalVar::resultsStar = 3;  // left over from an earlier game
    start({2});
    runUntil(kFirstSpawn + 0.1);
    EXPECT_EQ(clockShown(), "00:59");
    runUntil(53.5);
    EXPECT_EQ(clockShown(), "00:10");
    runUntil(62.9);
    EXPECT_EQ(clockShown(), "00:01");
    const std::string scoreBefore = scoreShown();
    int inAir = 0;
    for (int k = 1; k <= 35; ++k) inAir += apple(k) != nullptr;
    EXPECT_GT(inAir, 0);

    runUntil(63.0);
    EXPECT_EQ(clockShown(), "00:00");
    for (int k = 1; k <= 40; ++k) EXPECT_FALSE(apple(k)) << k;
    auto ticks = events("effect", "file", "sfx/timetick.mp3");
    ASSERT_EQ(ticks.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(ticks[i].t, 53.0 + i, 1e-6);

    // The arrows still move the basket while the result is on its way.
    down(kLeftArrow.x, kLeftArrow.y);
    frame();
    runFor(0.5);
    EXPECT_LT(basket()->position().x, 512 - 150);
    up(kLeftArrow.x, kLeftArrow.y);

    runUntil(64.1);
    EXPECT_FALSE(apple(36));
    EXPECT_EQ(scoreShown(), scoreBefore);
    auto ring = first("effect", "file", "sfx/timering.mp3");
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->t, 63.2, 1e-6);
    EXPECT_FALSE(first("scene", "to", "SceneResult"));

    runUntil(64.3);
    auto scene = first("scene", "to", "SceneResult");
    ASSERT_TRUE(scene);
    EXPECT_NEAR(scene->t, 64.2, 1e-6);
    gamekit::expectTransition(*scene, "strips-up", 0.5);
    EXPECT_TRUE(first("effect", "action", "stop-all"));
    EXPECT_EQ(GlobalVar::resultsGame, 4);
    EXPECT_EQ(GlobalVar::resultsType, 1);
    EXPECT_EQ(GlobalVar::resultsScore, std::stoi(scoreBefore));
    // Every one of the 35 apples counts, also those still in the air at the end.
    const int caught = static_cast<int>(plays("sfx/IkanLompat.mp3"));
    EXPECT_GT(caught, 0);
    EXPECT_EQ(GlobalVar::resultsStar, SceneGame04::starsFor(caught, 35));
}

TEST_F(Game04Test, HomeButtonAndBackKeyGoToTheMenuWithoutAResult) {
    struct Case {
        const char* name;
        bool backKey;
        double at;
    } cases[] = {{"home button in play", false, 10.0}, {"back key in the opening", true, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GlobalVar::resultsScore = 77;
        start({2});
        runUntil(c.at);
        const double pressed = now();
        pressHomeOrBack(c.backKey, {70, 708});
        EXPECT_EQ(plays("sfx/touch.mp3"), 1u);
        runFor(0.6);
        auto scenes = events("scene");
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[1].text("to"), "SceneMenu");
        gamekit::expectFadeAfterPress(scenes[1], pressed);
        EXPECT_EQ(scenes[1].number("duration"), 0.5);
        EXPECT_TRUE(first("music", "action", "stop"));
        EXPECT_EQ(GlobalVar::resultsGame, 0);
        EXPECT_EQ(GlobalVar::resultsScore, 77);
    }
}

TEST_F(Game04Test, HomeAfterTheMinuteLeavesOnceForTheResult) {
    // Pressed early in the wait, the press animation ends first; pressed
    // late, the wait ends first and the animation must not leave again.
    struct Case {
        double pressAt;
        double leavesAt;
    } cases[] = {{63.1, 63.6}, {63.9, 64.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressAt);
        restart();
        start({2});
        runUntil(c.pressAt);
        tap(70, 708);
        runUntil(66);
        auto scenes = events("scene");
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[1].text("to"), "SceneResult");
        EXPECT_NEAR(scenes[1].t, c.leavesAt, 0.05);
        EXPECT_EQ(GlobalVar::resultsGame, 4);
    }
}

TEST(Game04Stars, WholePartOfTheShareCaughtTimesFive) {
    struct Case {
        int caught, spawned, stars;
    } cases[] = {{10, 12, 4}, {12, 12, 5}, {0, 35, 0}, {6, 35, 0}, {7, 35, 1},
                 {3, 5, 3},   {33, 35, 4}, {1, 1, 5},   {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SceneGame04::starsFor(c.caught, c.spawned), c.stars) << c.caught << " of " << c.spawned;
}
