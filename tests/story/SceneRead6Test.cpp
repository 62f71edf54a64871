// Page 6 on simulated time: its voice-over with line 1's second recording,
// the automatic reading, where its buttons lead, and its objects under the
// finger (the tossed apple and bone, the vanishing boat).
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalVar.h"
#include "story/SceneRead6.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kBoat = "gfx/SceneRead6/KapalKulitJerukScene6.png";
constexpr const char* kBoatSound = "sfx/s02BerangBerang.mp3";
const kite::Vec2 kBoatTouch{312, 219};
}  // namespace

class Read6 : public PageTest<SceneRead6> {
protected:
    Read6() : PageTest("SceneRead6") {}
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, true, playVoice); }
};

TEST_F(Read6, ReadsLine1InTwoRecordingsAndTheRestLineByLine) {
    open(false, true);
    expectLinesAndAmbience(6, 4, "sfx/bsAirMengalir.mp3");
    ASSERT_FALSE(HasFatalFailure());

    const VoiceStep steps[] = {{0.5, "voice_id/6_1.mp3", 1},  {4.6, "voice_id/6_1add.mp3", 1},
                          {9.2, "voice_id/6_2.mp3", 2},  {12.2, "voice_id/6_3.mp3", 3},
                          {17.3, "voice_id/6_4.mp3", 4}};
    expectVoiceSteps(steps);
    ASSERT_FALSE(HasFatalFailure());
    runUntil(22.5);
    EXPECT_EQ(redLine(page()), 0);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead6");
}

// Stopping the voice-over stops the ids kept in the slots: line 1's second
// recording has replaced the first in slot 1.
TEST_F(Read6, StoppingAfterLine1sSecondRecordingStopsThatOneInSlot1) {
    open(false, true);
    runUntil(10.0);
    const auto heard = voices();
    ASSERT_EQ(heard.size(), 3u);  // 6_1, 6_1add, 6_2
    press(Btn::Voice);
    const std::vector<double> stopped = stoppedIds();
    EXPECT_EQ(stopped, (std::vector<double>{heard[1].number("id"), heard[2].number("id")}));
    EXPECT_EQ(redLine(page()), 0);
}

TEST_F(Read6, AutomaticModeTurnsToPage7At22_5WhileTheFrogHops) {
    open(true, true);
    EXPECT_FALSE(button(page(), Btn::Voice)->visible());
    tap(kBoatTouch.x, kBoatTouch.y);  // ignored in automatic mode
    runUntil(22.5 - kFrame);
    ASSERT_EQ(events("scene").size(), 1u);
    kite::Sprite* frog = spriteOf(page(), "gfx/SceneRead6/KodokScene6.png");
    EXPECT_GT(frog->runningActionCount(), 0);
    runUntil(22.5);

    expectTurnedAt("SceneRead7", 22.5);
    ASSERT_FALSE(HasFatalFailure());
    // Duck, Samosir, boat, fish, apple, bone, and the frog twice so far.
    const std::vector<std::string> expected = {
        "sfx/s06Bebek.mp3", "sfx/s06Bebek.mp3",  "sfx/s06Samosir.mp3", kBoatSound, "sfx/s06Kapal.mp3",
        "sfx/s06Apel.mp3",  "sfx/s06Tulang.mp3", "sfx/s06Kodok.mp3",   "sfx/s06Kodok.mp3"};
    EXPECT_EQ(effectFiles(Played::Sounds), expected);
}

TEST_F(Read6, HomeAndBackLeadToTheMenuPreviousToPage5NextToPage7) {
    const WayOut cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"back key", Btn::Home, true, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneRead5", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneRead7", "page-turn-forward", true},
    };
    expectWaysOut(cases, [&] { open(false, true); });
}

// The apple and the bone turn 540 degrees per toss: upside down after one,
// upright after two, and back on the spot each time.
TEST_F(Read6, ATossedAppleOrBoneLiesUpsideDownAfterOneTossAndUprightAfterTwo) {
    struct TossCase {
        const char* name;
        const char* file;
        kite::Vec2 touch;
        const char* sound;
    };
    const TossCase cases[] = {
        {"apple", "gfx/SceneRead6/ApelScene6.png", {628, 234}, "sfx/s06Apel.mp3"},
        {"bone", "gfx/SceneRead6/TulangScene6.png", {708, 260}, "sfx/s06Tulang.mp3"},
    };
    for (const TossCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        open(false, false);
        kite::Sprite* thing = spriteOf(page(), c.file);
        const kite::Vec2 home = thing->position();
        for (float upright : {180.0f, 0.0f}) {
            tap(c.touch.x, c.touch.y);
            runFor(1.0);
            tap(c.touch.x, c.touch.y);  // busy: nothing
            runFor(1.4 + kFrame);
            EXPECT_NEAR(std::fmod(thing->rotation(), 360.0f), upright, 1e-2);
            EXPECT_NEAR(thing->position().x, home.x, 1e-2);
            EXPECT_NEAR(thing->position().y, home.y, 1e-2);
            EXPECT_EQ(thing->runningActionCount(), 0);
        }
        EXPECT_EQ(effectFiles(Played::Sounds), (std::vector<std::string>{c.sound, c.sound}));
    }
}

TEST_F(Read6, TheBoatVanishesAtTheCornerAndFadesInAtHomeHalfASecondLater) {
    open(false, false);
    kite::Sprite* boat = spriteOf(page(), kBoat);
    const double start = now() + kFrame;  // the tap's touch goes down one frame on
    tap(kBoatTouch.x, kBoatTouch.y);

    runUntil(start + 3.2 - kFrame);
    EXPECT_EQ(boat->opacity(), 255);
    tap(kBoatTouch.x, kBoatTouch.y);  // busy for the whole 4.1 s: nothing
    runUntil(start + 3.2 + kFrame);
    EXPECT_EQ(boat->opacity(), 0);
    EXPECT_NEAR(boat->position().x, -5, 1e-2);
    EXPECT_NEAR(boat->position().y, -40, 1e-2);
    runUntil(start + 3.7 - kFrame);
    EXPECT_EQ(boat->opacity(), 0);
    tap(kBoatTouch.x, kBoatTouch.y);
    runUntil(start + 3.9);
    EXPECT_EQ(boat->position(), kite::Vec2(312, 213));
    EXPECT_GT(boat->opacity(), 0);
    EXPECT_LT(boat->opacity(), 255);
    runUntil(start + 4.1);
    EXPECT_EQ(boat->opacity(), 255);
    EXPECT_EQ(effectFiles(Played::Sounds).size(), 1u);

    tap(kBoatTouch.x, kBoatTouch.y);
    EXPECT_EQ(effectFiles(Played::Sounds), (std::vector<std::string>{kBoatSound, kBoatSound}));
}

// Every object sounds as it should and puts every sprite back as it was
// built (the apple and the bone after two tosses).
TEST_F(Read6, EveryObjectPlaysItsSoundsAndEndsAsItWasBuilt) {
    const ObjectTouch objects[] = {
        {"boat", kBoatTouch, 4.1, {kBoatSound}},
        {"fish", {410, 300}, 8.0, {"sfx/s06Kapal.mp3"}},
        {"apple", {628, 234}, 2.4, {"sfx/s06Apel.mp3", "sfx/s06Apel.mp3"}, 2},
        {"bone", {708, 260}, 2.4, {"sfx/s06Tulang.mp3", "sfx/s06Tulang.mp3"}, 2},
        {"frog", {930, 158}, 5.5, std::vector<std::string>(4, "sfx/s06Kodok.mp3")},
        {"duck", {814, 404}, 1.6, {"sfx/s06Bebek.mp3", "sfx/s06Bebek.mp3"}},
        {"samosir", {512, 321}, 2.4, {"sfx/s06Samosir.mp3"}},
    };
    open(false, false);
    const Picture picture = pictureOf(sprites(page()));
    for (auto* s : picture.sprites) EXPECT_EQ(s->runningActionCount(), 0) << s->textureFile() << " moves untouched";
    expectObjects(objects, Played::Sounds, [&] { expectAsBuilt(picture); });
}
