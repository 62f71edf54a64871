// Page 5 on simulated time: the chicken over the banana tree, touches that
// start nothing, the banana tree resting askew, the flower touched again
// while its leaf is on the way back, the automatic chain and turn, and where
// the page leads.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "story/SceneRead5.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kChickenSound = "sfx/s05Ayam.mp3";
constexpr const char* kBananaSound = "sfx/s05Pisang.mp3";
constexpr const char* kFlowerSound = "sfx/s05Bunga.mp3";
constexpr const char* kBananaTree = "gfx/SceneRead5/PisangPohonScene5.png";
constexpr const char* kBananaHeart = "gfx/SceneRead5/PisangJantungScene5.png";
constexpr const char* kLeaf = "gfx/SceneRead5/BungaDaunScene5.png";
const kite::Vec2 kChickenOverBanana{780, 260};
const kite::Vec2 kBanana{900, 400};
const kite::Vec2 kFlower{60, 290};
}  // namespace

class Read5 : public PageTest<SceneRead5> {
protected:
    Read5() : PageTest("SceneRead5") {}
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, !autoPlay, playVoice); }
    kite::Sprite* sprite(const char* file) { return spriteOf(page(), file); }
};

TEST_F(Read5, TheOverlapStartsTheChickenWhenReadyElseTheBananaTree) {
    open(false, false);
    tapAt(kChickenOverBanana);
    EXPECT_EQ(playCount(kChickenSound), 1u);
    EXPECT_EQ(playCount(kBananaSound), 0u);
    runFor(0.3);
    tapAt(kChickenOverBanana);  // the chicken is busy
    EXPECT_EQ(playCount(kChickenSound), 1u);
    EXPECT_EQ(playCount(kBananaSound), 1u);
    runFor(1.0);  // the chicken is ready again, the banana tree still busy
    tapAt(kChickenOverBanana);
    EXPECT_EQ(playCount(kChickenSound), 2u);
    EXPECT_EQ(playCount(kBananaSound), 1u);
    // The chicken ends on the left frame of its strip.
    runFor(1.1);
    EXPECT_EQ(sprite("gfx/SceneRead5/AyamScene5.png")->frame().rect, kite::Rect(0, 0, 216, 176));
}

TEST_F(Read5, TouchesOutsideTheObjectsOrInAutomaticModeStartNothing) {
    struct MissCase {
        const char* name;
        bool autoPlay;
        kite::Vec2 at;
    };
    const MissCase cases[] = {
        {"sky", false, {600, 550}},
        {"grass right of the snail", false, {720, 120}},
        {"between monkey and mother", false, {240, 150}},
        {"automatic: the chicken", true, {700, 200}},
        {"automatic: the snail", true, {650, 130}},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        open(c.autoPlay, false);
        runFor(0.1);  // in automatic mode the flower has begun the chain
        const auto before = effects(Played::Sounds).size();
        tapAt(c.at);
        runFor(0.5);
        EXPECT_EQ(effects(Played::Sounds).size(), before);
    }
}

TEST_F(Read5, TheBananaTreeRestsAtMinusFiveAndRocksFromThere) {
    open(false, false);
    kite::Sprite* tree = sprite(kBananaTree);
    kite::Sprite* heart = sprite(kBananaHeart);
    tapAt(kBanana);
    runFor(2.4 + kFrame);
    EXPECT_FLOAT_EQ(tree->rotation(), -5);
    EXPECT_EQ(heart->position(), kite::Vec2(819, 345));
    EXPECT_EQ(heart->opacity(), 255);

    tapAt(kBanana);
    EXPECT_EQ(playCount(kBananaSound), 2u);
    runFor(0.1 - kFrame);  // the first rock is towards 5 degrees
    EXPECT_NEAR(tree->rotation(), 5, 1e-3);
    runFor(2.4);
    EXPECT_FLOAT_EQ(tree->rotation(), -5);
    EXPECT_EQ(tree->runningActionCount(), 0);
}

TEST_F(Read5, TheFlowerTouchedAgainWhileTheLeafFadesInLeavesItHomeUprightAndVisible) {
    open(false, false);
    kite::Sprite* leaf = sprite(kLeaf);
    kite::Sprite* head = sprite("gfx/SceneRead5/BungaKelopakScene5.png");
    tapAt(kFlower);
    runFor(2.5 - 2 * kFrame);
    // The flower is ready; the leaf is back at its place, fading in.
    EXPECT_EQ(leaf->position(), kite::Vec2(92, 212));
    EXPECT_LT(leaf->opacity(), 64);
    tapAt(kFlower);
    EXPECT_EQ(playCount(kFlowerSound), 2u);

    runFor(3.4 + kFrame);
    EXPECT_EQ(leaf->runningActionCount(), 0);
    EXPECT_NEAR(leaf->position().x, 92, 1e-2);
    EXPECT_NEAR(leaf->position().y, 212, 1e-2);
    EXPECT_FLOAT_EQ(leaf->rotation(), 0);
    EXPECT_EQ(leaf->opacity(), 255);
    EXPECT_NEAR(head->rotation(), 0, 1e-3);
}

TEST_F(Read5, AutomaticModeTurnsToPage6At27_9DuringTheSnailsSecondCrawl) {
    open(true, true);
    kite::Sprite* snail = sprite("gfx/SceneRead5/SiputScene5.png");
    runUntil(27.9 - kFrame);
    EXPECT_EQ(events("scene").size(), 1u);
    EXPECT_GT(snail->runningActionCount(), 0);
    runUntil(27.9);
    expectTurnedAt("SceneRead6", 27.9);
    ASSERT_FALSE(HasFatalFailure());

    // Flower, Samosir, mother, chicken, snail (a sound each way), monkey,
    // banana (two sounds): 17.2 s a cycle; the second reached the snail at
    // 24.2 s.
    const std::vector<std::pair<const char*, double>> expected = {
        {kFlowerSound, 0.0},          {"sfx/s05Samosir.mp3", 2.4}, {"sfx/s05Ibu.mp3", 3.9},
        {kChickenSound, 6.0},         {"sfx/s05Siput.mp3", 7.0},   {"sfx/s05Siput.mp3", 10.7},
        {"sfx/s05Monyet.mp3", 14.2},  {kBananaSound, 14.8},        {"sfx/s05JantungPisang.mp3", 15.4},
        {kFlowerSound, 17.2},         {"sfx/s05Samosir.mp3", 19.6}, {"sfx/s05Ibu.mp3", 21.1},
        {kChickenSound, 23.2},        {"sfx/s05Siput.mp3", 24.2},
    };
    // The snail turns round for its way back in the very frame of the turn;
    // whether its sound comes before the page stops every sound is left to
    // the order of the frame, so only what came before counts here.
    std::vector<kite::TraceEvent> heard;
    for (const auto& e : effects(Played::Sounds))
        if (e.t < 27.9 - 1e-6) heard.push_back(e);
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard[i].text("file"), expected[i].first) << i;
        // Each link of the chain starts on the frame after the last one ended.
        EXPECT_GE(heard[i].t, expected[i].second - 1e-6) << expected[i].first;
        EXPECT_LE(heard[i].t, expected[i].second + (i + 1) * kFrame + 1e-6) << expected[i].first;
    }

    const std::vector<std::pair<const char*, double>> reading = {
        {"voice_id/5_1.mp3", 0.5},  {"voice_id/5_1add.mp3", 2.5}, {"voice_id/5_2.mp3", 7.3},
        {"voice_id/5_2add.mp3", 12.8}, {"voice_id/5_3.mp3", 15.3}, {"voice_id/5_4.mp3", 21.2},
        {"voice_id/5_4add.mp3", 22.9},
    };
    const std::vector<kite::TraceEvent> read = voices();
    ASSERT_EQ(read.size(), reading.size());
    for (std::size_t i = 0; i < reading.size(); ++i) {
        EXPECT_EQ(read[i].text("file"), reading[i].first);
        EXPECT_NEAR(read[i].t, reading[i].second, 1e-6) << reading[i].first;
    }
}

TEST_F(Read5, PreviousLeadsBackToPage4) {
    const WayOut previous{"previous", Btn::Prev, false, "SceneRead4", "page-turn-backward", true};
    open(false, true);
    leaveBy(previous);
    runFor(0.5);
    expectLeftBy(previous);
}
