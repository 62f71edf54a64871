// Page 7 on simulated time: the wing beats that run from the build, line 4's
// second recording, the automatic turn while the flock is away, where its
// buttons lead, and its objects under the finger.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalVar.h"
#include "story/SceneRead7.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kBirds = "gfx/SceneRead7/Burung10Scene7.png";
constexpr const char* kBeetle = "gfx/SceneRead7/KumbangScene7.png";
const kite::Rect kWingL{0, 0, 38, 48};
const kite::Rect kWingR{38, 0, 38, 48};
const kite::Rect kBeetleLeft{0, 0, 114, 102};
const kite::Rect kBeetleRight{114, 0, 114, 102};
const kite::Vec2 kFlockTouch{700, 520};
const kite::Vec2 kBeetleTouch{40, 172};
}  // namespace

class Read7 : public PageTest<SceneRead7> {
protected:
    Read7() : PageTest("SceneRead7") {}
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, false, playVoice); }
    // burung1 .. burung10: the sprites of the bird strip, in the order added.
    std::vector<kite::Sprite*> flock() {
        std::vector<kite::Sprite*> out;
        for (auto* s : sprites(page()))
            if (s->textureFile() == kBirds) out.push_back(s);
        return out;
    }
    kite::Sprite* beetle() { return spriteOf(page(), kBeetle); }
    // Birds 1, 3, 5, ... show `odd` and the others the other frame.
    void expectWings(const kite::Rect& odd) {
        const kite::Rect even = odd == kWingL ? kWingR : kWingL;
        auto birds = flock();
        ASSERT_EQ(birds.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(birds[i]->frame().rect, i % 2 == 0 ? odd : even) << "burung" << i + 1 << " at " << now();
    }
};

// Birds 1, 3, ... are built on frame R and beat L, R, ...; the others the
// other way round; the beetle beats right, left. Nothing needs to touch them.
TEST_F(Read7, WingsBeatInOppositePhaseFromTheBuildOnAndThroughTheFlight) {
    open(false, false);
    expectWings(kWingR);
    EXPECT_EQ(beetle()->frame().rect, kBeetleLeft);

    struct Beat {
        double at;
        kite::Rect odd;
        kite::Rect beetle;
    };
    const Beat beats[] = {{0.05, kWingL, kBeetleRight}, {0.2, kWingR, kBeetleLeft}, {0.32, kWingL, kBeetleRight},
                          {0.4, kWingL, kBeetleLeft}, {0.5, kWingR, kBeetleRight}};
    for (const Beat& b : beats) {
        runUntil(b.at);
        expectWings(b.odd);
        EXPECT_EQ(beetle()->frame().rect, b.beetle) << "beetle at " << b.at;
    }

    // During the flock's flight, 10 s in, the birds are away and still beat.
    tap(kFlockTouch.x, kFlockTouch.y);
    runFor(10.0);
    const auto birds = flock();
    EXPECT_LT(birds[0]->position().x, 912 - 600);
    const kite::Rect before = birds[0]->frame().rect;
    runFor(0.15);
    EXPECT_NE(birds[0]->frame().rect, before);
    EXPECT_NE(birds[0]->frame().rect, birds[1]->frame().rect);
}

// Stopping the voice-over stops the ids kept in the slots: line 4's second
// recording has replaced the first in slot 4.
TEST_F(Read7, ReadsLine4InTwoRecordingsAndTheSecondTakesOverItsSlot) {
    open(false, true);
    expectLinesAndAmbience(7, 4, "sfx/bsDesa.mp3");
    ASSERT_FALSE(HasFatalFailure());

    const VoiceStep steps[] = {{0.5, "voice_id/7_1.mp3", 1},  {4.8, "voice_id/7_2.mp3", 2},
                          {7.4, "voice_id/7_3.mp3", 3},  {11.9, "voice_id/7_4.mp3", 4},
                          {16.0, "voice_id/7_4add.mp3", 4}};
    expectVoiceSteps(steps);
    ASSERT_FALSE(HasFatalFailure());

    runUntil(17.0);
    const auto heard = voices();
    ASSERT_EQ(heard.size(), 5u);
    press(Btn::Voice);
    const std::vector<double> stopped = stoppedIds();
    EXPECT_EQ(stopped, (std::vector<double>{heard[0].number("id"), heard[1].number("id"), heard[2].number("id"),
                                            heard[4].number("id")}));
    EXPECT_EQ(redLine(page()), 0);

    runUntil(19.5);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead7");
}

TEST_F(Read7, AutomaticModeTurnsToPage8At19_5WhileTheFlockIsAway) {
    open(true, true);
    EXPECT_FALSE(button(page(), Btn::Voice)->visible());
    tap(kBeetleTouch.x, kBeetleTouch.y);  // ignored in automatic mode
    runUntil(19.5 - kFrame);
    ASSERT_EQ(events("scene").size(), 1u);
    const auto birds = flock();
    for (auto* bird : birds) EXPECT_GT(bird->runningActionCount(), 1) << "flapping and flying";
    EXPECT_LT(birds[0]->position().x, 912 - 600);
    runUntil(19.5);

    expectTurnedAt("SceneRead8", 19.5);
    ASSERT_FALSE(HasFatalFailure());
    // Cow, Paruk, Samosir, then the flock's first call; the beetle never ran.
    const std::vector<std::string> expected = {"sfx/s07Sapi.mp3", "sfx/s07Sapi.mp3", "sfx/s07ParukMarah.mp3",
                                               "sfx/s07SamosirNangis.mp3", "sfx/s07blekok.mp3"};
    EXPECT_EQ(effectFiles(Played::Sounds), expected);
}

TEST_F(Read7, HomeAndBackLeadToTheMenuPreviousToPage6NextToPage8) {
    const WayOut cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"back key", Btn::Home, true, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneRead6", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneRead8", "page-turn-forward", true},
    };
    expectWaysOut(cases, [&] { open(false, true); });
}

TEST_F(Read7, TheHutAndTheFlyingFlockIgnoreTouches) {
    open(false, false);
    tap(150, 160);  // the hut
    runFor(0.5);
    EXPECT_TRUE(effectFiles(Played::Sounds).empty());
    tap(kFlockTouch.x, kFlockTouch.y);
    runFor(5.0);
    tap(kFlockTouch.x, kFlockTouch.y);
    runFor(20.0);
    tap(kFlockTouch.x, kFlockTouch.y);
    EXPECT_EQ(effectFiles(Played::Sounds), (std::vector<std::string>{"sfx/s07blekok.mp3", "sfx/s07blekok.mp3"}));
    runFor(5.0);
    // Back home after 30 s, and ready: a touch sends the flock off again.
    EXPECT_NEAR(flock()[0]->position().x, 912, 0.05);
    tap(kFlockTouch.x, kFlockTouch.y);
    EXPECT_EQ(effectFiles(Played::Sounds).size(), 3u);
}

// The beetle's rectangle does not travel with it: at the right edge it lies
// over the lunch box's rectangle, and a touch there starts the lunch box.
TEST_F(Read7, TheBeetlesRectangleStaysAtTheLeftEdgeWhileItHops) {
    open(false, false);
    tap(kBeetleTouch.x, kBeetleTouch.y);
    runFor(3.8);
    ASSERT_NEAR(beetle()->position().x, 968, 0.05);
    tap(kBeetleTouch.x, kBeetleTouch.y);  // busy: nothing
    tap(968, 172);                        // where the beetle is: the lunch box
    EXPECT_EQ(effectFiles(Played::Sounds), (std::vector<std::string>{"sfx/s02Kumbang.mp3"}));
    EXPECT_NEAR(beetle()->position().x, 968, 0.05);
    EXPECT_EQ(spriteOf(page(), "gfx/SceneRead7/RantangScene7.png")->runningActionCount(), 1);
}

// Every object sounds as it should and puts every sprite back as it was
// built; only the wing beats go on.
TEST_F(Read7, EveryObjectPlaysItsSoundsAndEndsAsItWasBuilt) {
    const ObjectTouch objects[] = {
        {"flock", kFlockTouch, 30.0, {"sfx/s07blekok.mp3", "sfx/s07blekok.mp3"}},
        {"lunch box", {946, 150}, 2.9, {"sfx/s07TempatNasi.mp3"}},
        {"beetle", kBeetleTouch, 8.2, {"sfx/s02Kumbang.mp3", "sfx/s02Kumbang.mp3"}},
        {"pinwheel", {60, 290}, 3.6, {"sfx/s07Kincir.mp3"}},
        {"cow", {427, 134}, 5.2, {"sfx/s07Sapi.mp3", "sfx/s07Sapi.mp3"}},
        {"paruk", {290, 400}, 2.2, {"sfx/s07ParukMarah.mp3"}},
        {"samosir", {690, 200}, 2.0, {"sfx/s07SamosirNangis.mp3"}},
    };
    open(false, false);
    const Picture picture = pictureOf(sprites(page()));
    expectObjects(objects, Played::Sounds,
                  [&] { expectAsBuilt(picture, {.place = 0.05f, .sameFrames = false, .idleRuns = true}); });
}
