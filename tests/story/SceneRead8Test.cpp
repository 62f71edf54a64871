// Page 8 on simulated time: its voice steps with two recordings on a line,
// the automatic chain at the turn, the overlap of the flower and the wolf,
// the flies' gap and their buzzing, its objects ending as built, and where
// it leads.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GlobalVar.h"
#include "story/SceneRead8.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kWolfSound = "sfx/s08Serigala.mp3";
constexpr const char* kFlowerSound = "sfx/s08BungaSepatu.mp3";
constexpr const char* kFliesSound = "sfx/s08Lalat.mp3";
constexpr const char* kWolf = "gfx/SceneRead8/SerigalaScene8.png";
constexpr const char* kFlies[] = {"gfx/SceneRead8/Lalat1Scene8.png", "gfx/SceneRead8/Lalat2Scene8.png",
                                  "gfx/SceneRead8/Lalat3Scene8.png", "gfx/SceneRead8/Lalat4Scene8.png"};
constexpr kite::Vec2 kOverlap{800, 170};  // in the flower's and the wolf's rectangles
}  // namespace

class Read8 : public PageTest<SceneRead8> {
protected:
    Read8() : PageTest("SceneRead8") {}
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, !autoPlay, playVoice); }
    static bool isFly(const kite::Sprite* s) {
        for (const char* f : kFlies)
            if (s->textureFile() == f) return true;
        return false;
    }
};

TEST_F(Read8, ASecondRecordingTakesTheSlotOfItsLine) {
    open(false, true);
    const VoiceStep steps[] = {{0.5, "voice_id/8_1.mp3", 1},  {4.9, "voice_id/8_1add.mp3", 1},
                               {6.8, "voice_id/8_2.mp3", 2},  {12.5, "voice_id/8_2add.mp3", 2},
                               {14.0, "voice_id/8_3.mp3", 3}, {19.7, "voice_id/8_4.mp3", 4}};
    std::vector<double> ids;
    expectVoiceSteps(steps, [&](std::size_t i) { ids.push_back(playsOf(steps[i].file).at(0).number("id")); });
    ASSERT_FALSE(HasFatalFailure());
    // Stopped after the last step: each line's slot holds its last recording,
    // so the first recordings of lines 1 and 2 are not stopped again.
    runFor(1.0);
    press(Btn::Voice);
    const std::vector<double> stopped = stoppedIds();
    EXPECT_EQ(stopped, (std::vector<double>{ids[1], ids[3], ids[4], ids[5]}));
    EXPECT_EQ(redLine(page()), 0);
    // The silent sequence still ends at 24.8 s; manual reading stays on the page.
    runUntil(24.8);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead8");
}

TEST_F(Read8, AutomaticModeTurnsToPage9At24_8WithTheWolfOnItsSecondRound) {
    open(true, true);
    EXPECT_FALSE(button(page(), Btn::Voice)->visible());
    tap(kOverlap.x, kOverlap.y);  // ignored in automatic mode
    kite::Sprite* wolf = spriteOf(page(), kWolf);
    std::vector<kite::Sprite*> flies;
    for (const char* f : kFlies) flies.push_back(spriteOf(page(), f));

    // The flies buzz throughout: each keeps turning while the chain runs.
    std::vector<float> lowest(4, 0), highest(4, 0);
    while (events("scene").size() == 1 && now() < 30) {
        frame();
        for (int i = 0; i < 4; ++i) {
            lowest[i] = std::min(lowest[i], flies[i]->rotation());
            highest[i] = std::max(highest[i], flies[i]->rotation());
        }
    }
    expectTurnedAt("SceneRead9", 24.8);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(lowest[i], -9.0f) << kFlies[i];
        EXPECT_GE(highest[i], 9.0f) << kFlies[i];
    }
    // Wolf (6.5 s), mother and Samosir (5.5), flies (3.5), flower (3.55),
    // swing (3.4), and the wolf again from 22.45 s, bounding left.
    EXPECT_FALSE(wolf->flipX());
    EXPECT_LT(wolf->position().x, 743 - 150);
    const std::vector<std::string> chain = {kWolfSound,  kWolfSound,   "sfx/s08Ibu.mp3", "sfx/s08SamosirNangis.mp3",
                                            kFliesSound, kFlowerSound, "sfx/s08Ayunan.mp3", kWolfSound};
    EXPECT_EQ(effectFiles(Played::Sounds), chain);
}

TEST_F(Read8, WhereTheFlowerOverlapsTheWolfABusyFlowerLetsTheTouchThrough) {
    open(false, false);
    tap(kOverlap.x, kOverlap.y);
    EXPECT_EQ(playCount(kFlowerSound), 1u);
    EXPECT_EQ(playCount(kWolfSound), 0u);

    runFor(1.0);
    tap(kOverlap.x, kOverlap.y);  // the flower is still bowing
    EXPECT_EQ(playCount(kFlowerSound), 1u);
    EXPECT_EQ(playCount(kWolfSound), 1u);

    runFor(3.0);  // the flower is ready again, the wolf still runs
    tap(kOverlap.x, kOverlap.y);
    EXPECT_EQ(playCount(kFlowerSound), 2u);
}

TEST_F(Read8, TheFliesTakeATouchAgainBeforeTheThirdHasLanded) {
    open(false, false);
    kite::Sprite* third = spriteOf(page(), kFlies[2]);
    const double first = now() + kFrame;
    tap(100, 150);
    runUntil(first + 3.5 - 2 * kFrame);
    tap(100, 150);  // lands just before 3.5 s: still busy
    EXPECT_EQ(playCount(kFliesSound), 1u);
    runUntil(first + 3.6);
    ASSERT_NE(third->position(), kite::Vec2(169, 140));  // still on its way back
    tap(100, 150);
    EXPECT_EQ(playCount(kFliesSound), 2u);

    // The two flights of the third fly add up and both end at home.
    runFor(4.0);
    EXPECT_NEAR(third->position().x, 169, 1e-2);
    EXPECT_NEAR(third->position().y, 140, 1e-2);
}

TEST_F(Read8, EveryObjectPlaysItsSoundsAndEndsAsItWasBuilt) {
    const ObjectTouch objects[] = {
        {"flies", {80, 200}, 3.9, {kFliesSound}},
        {"flower", {900, 250}, 3.55, {kFlowerSound}},
        {"swing", {712, 500}, 3.4, {"sfx/s08Ayunan.mp3"}},
        {"mother", {341, 300}, 5.5, {"sfx/s08Ibu.mp3", "sfx/s08SamosirNangis.mp3"}},
        {"wolf", {743, 147}, 6.5, {kWolfSound, kWolfSound}},
    };
    open(false, false);
    // The flies buzz from the build on; everything else is still.
    std::vector<kite::Sprite*> flies, still;
    for (auto* s : sprites(page())) (isFly(s) ? flies : still).push_back(s);
    ASSERT_EQ(flies.size(), 4u);
    const Picture buzzing = pictureOf(flies);
    const Picture picture = pictureOf(still);
    for (std::size_t i = 0; i < flies.size(); ++i)
        EXPECT_EQ(buzzing.idle[i], 1) << flies[i]->textureFile() << ": only the buzzing";

    expectObjects(objects, Played::Sounds, [&] {
        expectAsBuilt(picture);
        expectAsBuilt(buzzing, {.idleRuns = true, .sameRotation = false});
    });
}

TEST_F(Read8, EachWayOutLeadsWhereItShould) {
    const WayOut cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneRead7", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneRead9", "page-turn-forward", true},
    };
    expectWaysOut(cases, [&] { open(false, true); });
}

TEST_F(Read8, TheLinesShowAndTheAmbienceLoops) {
    open(false, false);
    expectLinesAndAmbience(8, 4, "sfx/bsMencekam.mp3");
}
