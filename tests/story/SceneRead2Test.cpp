// Page 2 on simulated time: its voice timing, the automatic chain up to the
// turn, the objects under the finger, the fins' drift and where it leads.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalVar.h"
#include "story/SceneRead2.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kFin1 = "gfx/SceneRead2/IkanSirip1Scene2.png";
constexpr const char* kFin2 = "gfx/SceneRead2/IkanSirip2Scene2.png";
constexpr kite::Vec2 kParuk{500, 300};
constexpr kite::Vec2 kVessel{369, 150};
}  // namespace

class Read2 : public PageTest<SceneRead2> {
protected:
    Read2() : PageTest("SceneRead2") {}
    // The narration is shown exactly when automatic mode is off, so the tests choose just the mode
    // and the voices.
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, !autoPlay, playVoice); }
};

TEST_F(Read2, ReadsItsFourLinesAtTheirTimesEachIntoItsOwnSlot) {
    open(false, true);
    expectLinesAndAmbience(2, 4, "sfx/bsAirTerjun.mp3");
    ASSERT_FALSE(HasFatalFailure());

    const VoiceStep steps[] = {{0.5, "voice_id/2_1.mp3", 1},
                               {4.4, "voice_id/2_2.mp3", 2},
                               {10.7, "voice_id/2_3.mp3", 3},
                               {16.5, "voice_id/2_4.mp3", 4}};
    expectVoiceSteps(steps);
    // Switching the voice-over off stops all four, so none was overwritten.
    press(Btn::Voice);
    // The ids are collected in the order of playing and must match the stopped ones in number and
    // order; a slot used twice would have lost the earlier id.
    std::vector<double> played;
    for (const auto& e : voices()) played.push_back(e.number("id"));
    EXPECT_EQ(stoppedIds(), played);

    // Automatic mode turns the page at this time; read by hand, the page stays.
    runUntil(21.5);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead2");
}

TEST_F(Read2, AutomaticModeTurnsToPage3At21_5DuringTheOttersAnimation) {
    open(true, true);
    runUntil(21.5 - kFrame);
    ASSERT_EQ(events("scene").size(), 1u);
    kite::Sprite* otter = spriteOf(page(), "gfx/SceneRead2/BerangBerangScene2.png");
    // The otter starts at 14.4 s and needs 9.5 s, so it would end at 23.9 s; the turn at 21.5 s
    // cuts it short. It is examined before the turn, while page 2 is still the running scene.
    EXPECT_GT(otter->runningActionCount(), 0);
    EXPECT_NE(otter->position(), kite::Vec2(900, 310));
    runUntil(21.5);

    expectTurnedAt("SceneRead3", 21.5);
    ASSERT_FALSE(HasFatalFailure());

    // Vessel from 0, Paruk from 1.6, the goat once from 4.4 (Paruk's four
    // parts end together but start it once), the otter from 14.4. A sound
    // that opens an animation plays in the frame after it started; later ones
    // on the dot.
    struct Heard {
        const char* file;
        double at;
    };
    // Each start is the sum of the animations before it: the vessel takes 1.6 s, Paruk 2.8 s and
    // the goat 10.0 s, which gives 1.6, 4.4 and 14.4. The second sounds come 3.0 s into the goat's
    // animation and 5.0 s into the otter's.
    const Heard expected[] = {
        {"sfx/s02Telik.mp3", 0 + kFrame},       {"sfx/s02Paruk.mp3", 1.6 + kFrame},
        {"sfx/s02Kambing.mp3", 4.4 + kFrame},   {"sfx/s02Kambing.mp3", 7.4},
        {"sfx/s02BerangBerang.mp3", 14.4 + kFrame}, {"sfx/s02BerangBerang.mp3", 19.4},
    };
    auto heard = effects(Played::ObjectSounds);
    // The sizes must agree before the loop, which uses the index of one list in the other.
    ASSERT_EQ(heard.size(), std::size(expected));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].text("file"), expected[i].file) << i;
        EXPECT_NEAR(heard[i].t, expected[i].at, 1e-6) << expected[i].file;
    }
}

TEST_F(Read2, ParukThreeTimesLeavesBothFinsTurnedBySixDegrees) {
    open(false, false);
    kite::Sprite* fins[] = {spriteOf(page(), kFin1), spriteOf(page(), kFin2)};
    const kite::Vec2 homes[] = {fins[0]->position(), fins[1]->position()};
    for (int round = 1; round <= 3; ++round) {
        tapAt(kParuk);
        // Paruk's animation lasts 2.8 s, so each touch finds it ready again and adds one sound.
        runFor(2.8);
        EXPECT_EQ(effects(Played::ObjectSounds).size(), static_cast<std::size_t>(round));
    }
    for (int i = 0; i < 2; ++i) {
        // The fins come back to their places but not to their angle: every round leaves 2 degrees
        // behind, and three rounds make -6.
        EXPECT_NEAR(fins[i]->rotation(), -6, 1e-3);
        EXPECT_NEAR(fins[i]->position().x, homes[i].x, 1e-2);
        EXPECT_NEAR(fins[i]->position().y, homes[i].y, 1e-2);
    }
}

TEST_F(Read2, TouchesOnABusyObjectOrOffTheObjectsStartNothing) {
    open(false, false);
    tap(1000, 690);  // the clouds at the top right
    runFor(0.5);
    EXPECT_TRUE(effects(Played::ObjectSounds).empty());
    // Sounds alone would not reveal an object that moves silently, so every sprite is checked.
    // This works because nothing on this page moves by itself while it is read by hand.
    for (kite::Sprite* s : sprites(page())) EXPECT_EQ(s->runningActionCount(), 0) << s->textureFile();

    tapAt(kVessel);
    runFor(1.0);
    tapAt(kVessel);  // the lid still rattles
    EXPECT_EQ(effects(Played::ObjectSounds).size(), 1u);
    // 1.0 + 0.6 s reaches the 1.6 s that the vessel's animation takes, so the third tap finds it
    // ready.
    runFor(0.6);
    tapAt(kVessel);
    EXPECT_EQ(effects(Played::ObjectSounds).size(), 2u);
}

TEST_F(Read2, GoatOtterBeetleAndVesselPlayTheirSoundsAndEndAsBuilt) {
    // Paruk is missing from this table because its fins keep a small turn after each touch and
    // would fail the comparison with the picture.
    const ObjectTouch objects[] = {
        {"goat", {896, 434}, 10.0, {"sfx/s02Kambing.mp3", "sfx/s02Kambing.mp3"}},
        {"otter", {900, 305}, 9.5, {"sfx/s02BerangBerang.mp3", "sfx/s02BerangBerang.mp3"}},
        {"beetle", {104, 567}, 5.6, {"sfx/s02Kumbang.mp3", "sfx/s02Kumbang.mp3"}},
        {"vessel", kVessel, 1.6, {"sfx/s02Telik.mp3"}},
    };
    open(false, false);
    const Picture picture = pictureOf(sprites(page()));
    expectObjects(objects, Played::ObjectSounds, [&] { expectAsBuilt(picture); });
}

TEST_F(Read2, EachWayOutLeadsWhereItShould) {
    const WayOut cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"back key", Btn::Home, true, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneRead1", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneRead3", "page-turn-forward", true},
    };
    expectWaysOut(cases, [&] {
        open(false, true);
        // After one second the first recording, due at 0.5 s, has started, so the page is left in
        // the middle of its reading.
        runFor(1.0);
    });
}
