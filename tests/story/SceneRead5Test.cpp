// Page 5 on simulated time: the chicken over the banana tree, touches that
// start nothing, the banana tree resting askew, the flower touched again
// while its leaf is on the way back, the automatic chain and turn, and where
// the page leads.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GlobalVar.h"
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

class Read5 : public AppFixture {
protected:
    void open(bool autoPlay, bool playVoice) {
        GlobalVar::autoPlay = autoPlay;
        GlobalVar::showNaration = !autoPlay;
        GlobalVar::playVoice = playVoice;
        startOn("SceneRead5");
        ASSERT_NE(page(), nullptr);
    }
    SceneRead5* page() { return screen<SceneRead5>(); }
    kite::Sprite* sprite(const char* file) { return spriteOf(page(), file); }
    // The sounds of the objects (no voices) in the order played.
    std::vector<kite::TraceEvent> sounds() {
        std::vector<kite::TraceEvent> out;
        for (const auto& e : events("effect", "action", "play"))
            if (!isVoice(e)) out.push_back(e);
        return out;
    }
    int count(const std::string& file) {
        int n = 0;
        for (const auto& e : sounds())
            if (e.text("file") == file) ++n;
        return n;
    }
};

TEST_F(Read5, TheOverlapStartsTheChickenWhenReadyElseTheBananaTree) {
    open(false, false);
    tap(kChickenOverBanana.x, kChickenOverBanana.y);
    EXPECT_EQ(count(kChickenSound), 1);
    EXPECT_EQ(count(kBananaSound), 0);
    runFor(0.3);
    tap(kChickenOverBanana.x, kChickenOverBanana.y);  // the chicken is busy
    EXPECT_EQ(count(kChickenSound), 1);
    EXPECT_EQ(count(kBananaSound), 1);
    runFor(1.0);  // the chicken is ready again, the banana tree still busy
    tap(kChickenOverBanana.x, kChickenOverBanana.y);
    EXPECT_EQ(count(kChickenSound), 2);
    EXPECT_EQ(count(kBananaSound), 1);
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
        TearDown();
        SetUp();
        open(c.autoPlay, false);
        runFor(0.1);  // in automatic mode the flower has begun the chain
        const auto before = sounds().size();
        tap(c.at.x, c.at.y);
        runFor(0.5);
        EXPECT_EQ(sounds().size(), before);
    }
}

TEST_F(Read5, TheBananaTreeRestsAtMinusFiveAndRocksFromThere) {
    open(false, false);
    kite::Sprite* tree = sprite(kBananaTree);
    kite::Sprite* heart = sprite(kBananaHeart);
    tap(kBanana.x, kBanana.y);
    runFor(2.4 + kFrame);
    EXPECT_FLOAT_EQ(tree->rotation(), -5);
    EXPECT_EQ(heart->position(), kite::Vec2(819, 345));
    EXPECT_EQ(heart->opacity(), 255);

    tap(kBanana.x, kBanana.y);
    EXPECT_EQ(count(kBananaSound), 2);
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
    tap(kFlower.x, kFlower.y);
    runFor(2.5 - 2 * kFrame);
    // The flower is ready; the leaf is back at its place, fading in.
    EXPECT_EQ(leaf->position(), kite::Vec2(92, 212));
    EXPECT_LT(leaf->opacity(), 64);
    tap(kFlower.x, kFlower.y);
    EXPECT_EQ(count(kFlowerSound), 2);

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
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneRead6");
    EXPECT_EQ(scenes[1].text("transition"), "page-turn-forward");
    EXPECT_NEAR(scenes[1].t, 27.9, 1e-6);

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
    for (const auto& e : sounds())
        if (e.t < 27.9 - 1e-6) heard.push_back(e);
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(heard[i].text("file"), expected[i].first) << i;
        // Each link of the chain starts on the frame after the last one ended.
        EXPECT_GE(heard[i].t, expected[i].second - 1e-6) << expected[i].first;
        EXPECT_LE(heard[i].t, expected[i].second + (i + 1) * kFrame + 1e-6) << expected[i].first;
    }

    const std::vector<std::pair<const char*, double>> voices = {
        {"voice_id/5_1.mp3", 0.5},  {"voice_id/5_1add.mp3", 2.5}, {"voice_id/5_2.mp3", 7.3},
        {"voice_id/5_2add.mp3", 12.8}, {"voice_id/5_3.mp3", 15.3}, {"voice_id/5_4.mp3", 21.2},
        {"voice_id/5_4add.mp3", 22.9},
    };
    std::vector<kite::TraceEvent> read;
    for (const auto& e : events("effect", "action", "play"))
        if (isVoice(e)) read.push_back(e);
    ASSERT_EQ(read.size(), voices.size());
    for (std::size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ(read[i].text("file"), voices[i].first);
        EXPECT_NEAR(read[i].t, voices[i].second, 1e-6) << voices[i].first;
    }
}

TEST_F(Read5, PreviousLeadsBackToPage4) {
    open(false, true);
    kite::Vec2 at = button(page(), Btn::Prev)->position();
    tap(at.x, at.y);
    runFor(0.5);
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneRead4");
    EXPECT_EQ(scenes[1].text("transition"), "page-turn-backward");
    ASSERT_FALSE(events("depth-test").empty());
    EXPECT_TRUE(events("depth-test").back().flag("on"));
}
