// Page 1 on simulated time: its voice-over and highlighting, the automatic
// reading, the buttons and the back key, and its objects under the finger.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalVar.h"
#include "story/SceneRead1.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kHat = "gfx/SceneRead1/CapingScene1.png";
constexpr const char* kGrass = "gfx/SceneRead1/ForegroundRumputScene1.png";
constexpr const char* kHatSound = "sfx/s01Caping.mp3";
}  // namespace

// The base class gets the page's type and its scene name. The name must match what runningName()
// returns while this page is up, as the tests compare the two.
class Read1 : public PageTest<SceneRead1> {
protected:
    Read1() : PageTest("SceneRead1") {}
    void open(bool autoPlay, bool showNaration, bool playVoice) { openIn(autoPlay, showNaration, playVoice); }
};

TEST_F(Read1, ReadsTheFourSentencesWithTheLineBeingReadInRed) {
    open(false, true, true);
    expectLinesAndAmbience(1, 4, "sfx/bsAirTerjun.mp3");
    // An ASSERT inside a helper returns from that helper alone, so without this check the test
    // would carry on with a page that failed its basics.
    ASSERT_FALSE(HasFatalFailure());
    // redLine counts lines from 1; 0 means that no line is red, which holds until the first
    // recording at 0.5 s.
    EXPECT_EQ(redLine(page()), 0);

    // Each step holds the time in seconds since the opening, the recording that starts then and
    // the line that turns red with it.
    const VoiceStep steps[] = {{0.5, "voice_id/1_1.mp3", 1},
                               {6.0, "voice_id/1_2.mp3", 2},
                               {8.8, "voice_id/1_3.mp3", 3},
                               {12.8, "voice_id/1_4.mp3", 4}};
    expectVoiceSteps(steps);
    // At the end the last line turns black and the voice button shows "stopped".
    runUntil(19.4);
    EXPECT_EQ(redLine(page()), 0);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead1");
}

TEST_F(Read1, AutomaticModeTurnsToPage2At19_4DuringTheHatsAnimation) {
    open(true, false, true);
    EXPECT_FALSE(button(page(), Btn::Voice)->visible());
    // The point lies on the hat. A touch that got through would add a second hat sound to the list
    // compared below.
    tap(158, 189);  // touches are ignored in automatic mode
    // Looking one frame before the turn and again on it pins the turn to a single frame. The one
    // scene event so far is the opening of page 1.
    runUntil(19.4 - kFrame);
    EXPECT_EQ(events("scene").size(), 1u);
    runUntil(19.4);

    expectTurnedAt("SceneRead2", 19.4);
    ASSERT_FALSE(HasFatalFailure());

    // The chain so far: elephant, fish, leaf, durian, and the hat once (from
    // the chain at 15.0 s, not from the touch), which has not ended yet.
    const std::vector<std::string> expected = {"sfx/s01Gajah.mp3",   "sfx/s01Ikan.mp3",    "sfx/s01Daun.mp3",
                                               "sfx/s01Durian1.mp3", "sfx/s01Durian2.mp3", kHatSound};
    // The voices play during this run too, but Played::Sounds leaves them out, so the list holds
    // just the chain, in order.
    EXPECT_EQ(effectFiles(Played::Sounds), expected);
    // A sound that opens an animation plays when the animation first advances,
    // one frame after it was started.
    EXPECT_NEAR(playsOf(kHatSound).front().t, 15.0, kFrame + 1e-6);
}

TEST_F(Read1, VoicesOffAtOpeningThenAPressReadsFromLine1) {
    open(false, true, false);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    // 20 s is longer than the whole reading of 19.4 s, so neither a late voice nor a turn at its
    // end could slip past the two checks.
    runFor(20);
    EXPECT_TRUE(voices().empty());
    EXPECT_EQ(runningName(), "SceneRead1");

    press(Btn::Voice);
    // The clock is read after the press has returned, and the first recording is due 0.5 s from
    // this moment, just as after an opening.
    const double pressed = now();
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 0);
    EXPECT_TRUE(GlobalVar::playVoice);
    runFor(0.5);
    // This has to be an ASSERT: after a failed EXPECT the next lines would still index into an
    // empty vector.
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].text("file"), "voice_id/1_1.mp3");
    EXPECT_NEAR(voices()[0].t, pressed + 0.5, 1e-6);
    EXPECT_EQ(redLine(page()), 1);
}

TEST_F(Read1, StoppingTheVoicesSilencesThemAndRestartingBeginsAtLine1) {
    open(false, true, true);
    runUntil(7.0);
    ASSERT_EQ(redLine(page()), 2);
    const auto started = voices();
    ASSERT_EQ(started.size(), 2u);

    press(Btn::Voice);
    EXPECT_FALSE(GlobalVar::playVoice);
    EXPECT_EQ(redLine(page()), 0);
    EXPECT_EQ(stoppedIds(), (std::vector<double>{started[0].number("id"), started[1].number("id")}));

    // Silent until switched on again, although the sequence runs on.
    runUntil(10.0);
    EXPECT_EQ(voices().size(), 2u);
    press(Btn::Voice);
    const double restarted = now();
    runFor(8.8);
    auto heard = voices();
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[2].text("file"), "voice_id/1_1.mp3");
    EXPECT_NEAR(heard[2].t, restarted + 0.5, 1e-6);
    EXPECT_EQ(heard[3].text("file"), "voice_id/1_2.mp3");
    EXPECT_NEAR(heard[3].t, restarted + 6.0, 1e-6);
    EXPECT_EQ(heard[4].text("file"), "voice_id/1_3.mp3");
    EXPECT_NEAR(heard[4].t, restarted + 8.8, 1e-6);
}

TEST_F(Read1, APressAfterTheEndReplaysTheWholeVoiceOver) {
    open(false, true, true);
    runUntil(19.5);
    ASSERT_EQ(toggleIndex(page(), Btn::Voice), 1);
    press(Btn::Voice);
    const double pressed = now();
    runFor(19.4);
    auto heard = voices();
    // Four recordings from each reading; indexes 4 to 7 belong to the second one.
    ASSERT_EQ(heard.size(), 8u);
    EXPECT_EQ(heard[4].text("file"), "voice_id/1_1.mp3");
    EXPECT_NEAR(heard[4].t, pressed + 0.5, 1e-6);
    EXPECT_EQ(heard[7].text("file"), "voice_id/1_4.mp3");
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead1");
}

TEST_F(Read1, HidingMovesThePanelLinesAndTogglesUpInOneSecond) {
    open(false, true, false);
    // The two toggles count in opposite ways: this one is at 1 while the narration is shown and at
    // 0 when hidden, whereas the voice button is at 0 while reading and at 1 when stopped.
    EXPECT_EQ(toggleIndex(page(), Btn::Naration), 1);
    press(Btn::Naration);
    EXPECT_EQ(toggleIndex(page(), Btn::Naration), 0);
    EXPECT_FALSE(GlobalVar::showNaration);
    runFor(1.0);
    const float lineY[] = {876, 850, 824, 798};
    auto ls = labels(page());
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(ls[i]->position().y, lineY[i], 1e-2) << "line " << i + 1;
    EXPECT_NEAR(spriteOf(page(), "gfx/PanelStory.png")->position().y, 833, 1e-2);
    EXPECT_NEAR(button(page(), Btn::Voice)->position().y, 710, 1e-2);
    EXPECT_NEAR(button(page(), Btn::Naration)->position().y, 710, 1e-2);
}

TEST_F(Read1, NarrationPressedAgainWithinASecondComesBackOneSecondAfterThatPress) {
    open(false, true, false);
    kite::Sprite* panel = spriteOf(page(), "gfx/PanelStory.png");
    press(Btn::Naration);
    runFor(0.5);
    // The panel must be well between 704 and 833 here, so that the second press really meets it on
    // its way up.
    ASSERT_GT(panel->position().y, 720);
    ASSERT_LT(panel->position().y, 820);
    press(Btn::Naration);
    const double second = now();
    EXPECT_TRUE(GlobalVar::showNaration);
    EXPECT_EQ(toggleIndex(page(), Btn::Naration), 1);

    // Six frames before the end the panel is still short of its place, so the way back takes the
    // full second although it starts from halfway.
    runUntil(second + 1.0 - 6 * kFrame);
    EXPECT_GT(panel->position().y, 704.5);
    runUntil(second + 1.0);
    EXPECT_NEAR(panel->position().y, 704, 1e-2);
    EXPECT_NEAR(labels(page())[0]->position().y, 747, 1e-2);
    EXPECT_NEAR(button(page(), Btn::Naration)->position().y, 590, 1e-2);
}

TEST_F(Read1, EveryWayOutLeavesHalfASecondAfterThePress) {
    // The back key's row names the home button because the key sets off that button's press
    // animation, which is checked below.
    const WayOut cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"back key", Btn::Home, true, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneMenu", "fade", false},
        {"next", Btn::Next, false, "SceneRead2", "page-turn-forward", true},
    };
    for (const WayOut& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh start, since the touch sounds and scene events are counted from
        // zero.
        restart();
        open(false, true, true);
        runFor(1.0);
        kite::Node* pressedButton = button(page(), c.button);
        leaveBy(c);
        const double pressed = now();
        ASSERT_EQ(playsOf("sfx/touch.mp3").size(), 1u);
        runFor(0.25);
        EXPECT_NE(pressedButton->scale(), 1.0f);  // the press animation runs
        runUntil(pressed + 0.5 - kFrame);
        EXPECT_EQ(events("scene").size(), 1u);
        runUntil(pressed + 0.5);

        expectLeftBy(c);
        EXPECT_FALSE(events("effect", "action", "stop-all").empty());
        auto music = events("music", "action", "stop");
        ASSERT_FALSE(music.empty());
        // Leaving stops the music without releasing it.
        EXPECT_FALSE(music.back().flag("release"));
    }
}

TEST_F(Read1, OnlyTheFirstNavigationPressCounts) {
    open(false, true, true);
    press(Btn::Next);
    // The page leaves 0.5 s after the first press, so at 0.2 s it is still up and could react to
    // the home button and the back key.
    runFor(0.2);
    press(Btn::Home);
    back();
    frame();
    runFor(2.0);

    // The presses that come too late are silent as well: the single touch sound is that of the
    // next button.
    EXPECT_EQ(playsOf("sfx/touch.mp3").size(), 1u);
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneRead2");
    EXPECT_EQ(runningName(), "SceneRead2");
}

TEST_F(Read1, ATouchOnTheButtonOverTheGrassPressesOnlyTheButton) {
    open(false, true, false);
    kite::Sprite* grass = spriteOf(page(), kGrass);
    const kite::Vec2 home = grass->position();
    tap(50, 50);  // buttonPrev, inside the grass's rectangle
    // The grass has no sound, so only its position can tell whether it was touched. It is read at
    // 0.4 s, before the page leaves at 0.5 s.
    runFor(0.4);
    EXPECT_EQ(grass->position(), home);
    EXPECT_EQ(playsOf("sfx/touch.mp3").size(), 1u);
    runFor(0.2);
    EXPECT_EQ(events("scene").back().text("to"), "SceneMenu");
}

TEST_F(Read1, TheBusyHatIgnoresTouchesAndStartsAgainFromItsPlaceUpright) {
    open(false, true, false);
    kite::Sprite* hat = spriteOf(page(), kHat);
    // A tap's touch goes down one frame after the tap begins.
    const double first = now() + kFrame;
    tap(158, 189);
    // The hat's animation lasts 5.5 s, so the second tap falls well inside it.
    runFor(1.0);
    tap(158, 189);
    EXPECT_EQ(playsOf(kHatSound).size(), 1u);

    runUntil(first + 5.5);
    EXPECT_EQ(hat->position(), kite::Vec2(158, 191));
    EXPECT_FLOAT_EQ(hat->rotation(), 0);
    EXPECT_EQ(hat->opacity(), 255);

    const double second = now() + kFrame;
    tap(158, 189);
    EXPECT_EQ(playsOf(kHatSound).size(), 2u);
    // 1.4 s into the flight it is 390 up and 10 right of its place, turned -30.
    runUntil(second + 1.4);
    // From its place at (158, 191) the flight leads to 158 + 10 = 168 and 191 + 390 = 581. A
    // second flight that began anywhere else would miss this point.
    EXPECT_NEAR(hat->position().x, 168, 0.5);
    EXPECT_NEAR(hat->position().y, 581, 0.5);
    EXPECT_NEAR(hat->rotation(), -30, 0.5);
}

TEST_F(Read1, EveryObjectPlaysItsSoundsAndEndsAsItWasBuilt) {
    // Each row gives the point to touch, the seconds until the object is still again and its
    // sounds in order. A file listed twice has to play twice, and the empty list of the grass
    // means silence.
    const ObjectTouch objects[] = {
        {"elephant", {876, 378}, 6.1, {"sfx/s01Gajah.mp3"}},
        {"fish", {750, 259}, 2.0, {"sfx/s01Ikan.mp3"}},
        {"leaf", {883, 120}, 4.3, {"sfx/s01Daun.mp3"}},
        {"durian", {236, 582}, 2.6, {"sfx/s01Durian1.mp3", "sfx/s01Durian2.mp3"}},
        {"hat", {158, 189}, 5.5, {kHatSound}},
        {"paruk", {213, 382}, 2.0, {"sfx/s01Paruk.mp3", "sfx/s01Paruk.mp3"}},
        {"grass", {120, 71}, 6.0, {}},
        {"creature", {279, 145}, 3.5, {"sfx/s01PongPongan.mp3", "sfx/s01PongPongan.mp3"}},
    };
    open(false, true, false);
    // The picture is taken before the first touch, so an object that ends slightly off cannot
    // become the new standard.
    const Picture picture = pictureOf(sprites(page()));
    expectObjects(objects, Played::All, [&] { expectAsBuilt(picture); });
}

TEST_F(Read1, TheAmbienceStartsOnlyWhenNoMusicPlaysAndMusicIsOn) {
    struct AmbienceCase {
        const char* name;
        bool musicOn;
        bool alreadyPlaying;
        bool expectAmbience;
    };
    const AmbienceCase cases[] = {
        {"music on, silence", true, false, true},
        {"music off", false, false, false},
        {"another track plays", true, true, false},
    };
    for (const AmbienceCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The switch and the other track have to be in place before the page opens, because the
        // opening is when it decides about its ambience.
        GlobalVar::setMusicEnable(c.musicOn);
        if (c.alreadyPlaying) rt().audio().playMusic("sfx/other.mp3", true);
        open(false, true, false);
        // Filtering by file keeps the other track's own play event out of the count.
        auto music = events("music", "file", "sfx/bsAirTerjun.mp3");
        ASSERT_EQ(music.size(), c.expectAmbience ? 1u : 0u);
        if (c.expectAmbience) {
            EXPECT_EQ(music[0].text("action"), "play");
            EXPECT_TRUE(music[0].flag("loop"));
        }
    }
}
