// Page 3 on simulated time: five lines and their voice timing, the automatic
// chain with the torches going out, the torches and the bonsai under the
// finger, the objects ending as built and where it leads.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalVar.h"
#include "story/SceneRead3.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kFlameStrip = "gfx/SceneRead3/Api1Scene3.png";
constexpr const char* kTorchSound = "sfx/s03LilinOn.mp3";
constexpr kite::Vec2 kRightTorch{900, 470};  // below the voice button
constexpr kite::Vec2 kLeafBonsai{100, 250};
}  // namespace

class Read3 : public PageTest<SceneRead3> {
protected:
    Read3() : PageTest("SceneRead3") {}
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, !autoPlay, playVoice); }
    // Every effect event of the file, its stops included.
    std::size_t played(const std::string& file) { return events("effect", "file", file).size(); }
    // The two flames: the right one is added after the left.
    kite::Sprite* flame(bool right) {
        std::vector<kite::Sprite*> found;
        for (kite::Sprite* s : sprites(page()))
            if (s->textureFile() == kFlameStrip) found.push_back(s);
        return found.size() == 2 ? found[right ? 1 : 0] : nullptr;
    }
};

TEST_F(Read3, ReadsFiveLinesAtTheirTimesEachIntoItsOwnSlot) {
    open(false, true);
    expectLinesAndAmbience(3, 5, "sfx/bsRuimah.mp3");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(spriteOf(page(), "gfx/PanelStory.png")->scaleY(), 1.17f);
    EXPECT_FLOAT_EQ(button(page(), Btn::Voice)->position().y, 571);

    const VoiceStep steps[] = {{0.5, "voice_id/3_1.mp3", 1},
                               {6.0, "voice_id/3_2.mp3", 2},
                               {11.5, "voice_id/3_2add.mp3", 3},
                               {16.4, "voice_id/3_3.mp3", 4},
                               {21.2, "voice_id/3_4.mp3", 5}};
    expectVoiceSteps(steps);
    // The second recording of sentence 2 has a slot of its own: switching the
    // voice-over off stops all five.
    press(Btn::Voice);
    std::vector<double> started;
    for (const auto& e : voices()) started.push_back(e.number("id"));
    EXPECT_EQ(stoppedIds(), started);

    runUntil(26.2);
    EXPECT_EQ(redLine(page()), 0);
    EXPECT_EQ(runningName(), "SceneRead3");
}

TEST_F(Read3, AutomaticModePutsTheTorchesOutAndTurnsAt26_2DuringTheWoman) {
    open(true, true);
    // The chain's sounds: vase, woman, coins, Paruk, right and left torch,
    // flowering bonsai, bonsai in leaf, and the vase again at 23.0. One that
    // opens an animation plays in the frame after it started. Each flame
    // vanishes 0.5 s into its torch's shake.
    struct Heard {
        const char* file;
        double at;
    };
    const Heard expected[] = {
        {"sfx/s03vas.mp3", 1.1},          {"sfx/s03Peri.mp3", 2.5 + kFrame}, {"sfx/s03periketawa.mp3", 3.85},
        {"sfx/s03vas.mp3", 9.7 + kFrame}, {"sfx/s03koin.mp3", 12.0},         {"sfx/s03Paruk.mp3", 13.0 + kFrame},
        {"sfx/s03Paruk.mp3", 14.2},       {kTorchSound, 16.3},               {kTorchSound, 17.4},
        {"sfx/s03Bonsai.mp3", 19.0},      {"sfx/s03lonceng.mp3", 19.0},      {"sfx/s03Bonsai.mp3", 21.5},
        {"sfx/s03vas.mp3", 24.1},         {"sfx/s03Peri.mp3", 25.5 + kFrame},
    };
    struct Flames {
        double at;
        int right, left;
    };
    const Flames flames[] = {{16.1, 255, 255}, {16.3, 0, 255}, {17.2, 0, 255}, {17.4, 0, 0}, {26.0, 0, 0}};
    for (const Flames& f : flames) {
        runUntil(f.at);
        EXPECT_EQ(flame(true)->opacity(), f.right) << f.at;
        EXPECT_EQ(flame(false)->opacity(), f.left) << f.at;
    }
    runUntil(26.2 - kFrame);
    ASSERT_EQ(events("scene").size(), 1u);
    EXPECT_GT(spriteOf(page(), "gfx/SceneRead3/CewekIkanScene3.png")->runningActionCount(), 0);
    runUntil(26.2);

    expectTurnedAt("SceneRead4", 26.2);
    ASSERT_FALSE(HasFatalFailure());
    auto heard = effects(Played::ObjectSounds);
    ASSERT_EQ(heard.size(), std::size(expected));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].text("file"), expected[i].file) << i;
        EXPECT_NEAR(heard[i].t, expected[i].at, 1e-6) << expected[i].file;
    }
}

TEST_F(Read3, ATorchGoesOutAfterItsShakeIgnoresTouchesMeanwhileAndLightsAtOnce) {
    open(false, false);
    kite::Sprite* right = flame(true);
    ASSERT_NE(right, nullptr);
    tapAt(kRightTorch);
    runFor(0.5);
    tapAt(kRightTorch);  // still shaking
    runFor(0.6);
    EXPECT_EQ(played(kTorchSound), 1u);
    EXPECT_EQ(right->opacity(), 0);

    // Out, it keeps flickering unseen, back at its place.
    EXPECT_NEAR(right->position().x, 886, 1e-3);
    EXPECT_NEAR(right->position().y, 633, 1e-3);
    const kite::Rect shown = right->frame().rect;
    runFor(0.1);
    EXPECT_NE(right->frame().rect, shown);

    const double lit = now() + kFrame;
    tapAt(kRightTorch);
    EXPECT_EQ(played(kTorchSound), 2u);
    EXPECT_NEAR(events("effect", "file", kTorchSound).back().t, lit, 1e-6);
    EXPECT_EQ(right->opacity(), 255);
    // Ready again at once: the next touch puts it out again.
    tapAt(kRightTorch);
    runFor(1.1);
    EXPECT_EQ(played(kTorchSound), 3u);
    EXPECT_EQ(right->opacity(), 0);
    EXPECT_EQ(flame(false)->opacity(), 255);
}

TEST_F(Read3, TheLeafBonsaiIsTouchableAgainOnlyWhenItsLastLeafIsHome) {
    open(false, false);
    std::vector<kite::Sprite*> leaves;
    std::vector<kite::Vec2> homes;
    for (kite::Sprite* s : sprites(page())) {
        if (s->textureFile().find("Bonsai1Daun") == std::string::npos) continue;
        leaves.push_back(s);
        homes.push_back(s->position());
    }
    ASSERT_EQ(leaves.size(), 6u);
    const double touched = now() + kFrame;
    tapAt(kLeafBonsai);
    runUntil(touched + 1.5);
    for (std::size_t i = 0; i < leaves.size(); ++i) EXPECT_LT(leaves[i]->position().y, homes[i].y - 50);

    runUntil(touched + 2.6 - 2 * kFrame);
    tapAt(kLeafBonsai);  // lands in the last frame of the fall
    EXPECT_EQ(played("sfx/s03Bonsai.mp3"), 1u);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        EXPECT_EQ(leaves[i]->position(), homes[i]);
        EXPECT_FLOAT_EQ(leaves[i]->rotation(), 0);
        EXPECT_EQ(leaves[i]->opacity(), 255);
    }
    tapAt(kLeafBonsai);
    runFor(1.1 + kFrame);
    EXPECT_EQ(played("sfx/s03Bonsai.mp3"), 2u);
}

TEST_F(Read3, EveryOtherObjectPlaysItsSoundsAndEndsAsBuilt) {
    const ObjectTouch objects[] = {
        {"flowering bonsai", {900, 300}, 2.5, {"sfx/s03Bonsai.mp3", "sfx/s03lonceng.mp3"}},
        {"vase", {780, 410}, 2.5, {"sfx/s03vas.mp3"}},
        {"woman", {660, 600}, 7.2, {"sfx/s03Peri.mp3", "sfx/s03periketawa.mp3"}},
        {"vessel and coins", {690, 180}, 3.3, {"sfx/s03vas.mp3", "sfx/s03koin.mp3"}},
        {"paruk", {360, 340}, 2.7, {"sfx/s03Paruk.mp3", "sfx/s03Paruk.mp3"}},
    };
    open(false, false);
    std::vector<kite::Sprite*> still;
    for (kite::Sprite* s : sprites(page()))
        if (s->textureFile() != kFlameStrip) still.push_back(s);  // the flames flicker for ever
    const Picture picture = pictureOf(still);
    expectObjects(objects, Played::ObjectSounds, [&] { expectAsBuilt(picture); });
}

TEST_F(Read3, EachWayOutLeadsWhereItShould) {
    const WayOut cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneRead2", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneRead4", "page-turn-forward", true},
    };
    expectWaysOut(cases, [&] { open(false, true); });
}
