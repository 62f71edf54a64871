// The app's life cycle: start-up, background and foreground with the music,
// the GL context made again, the host closing the app and starting it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GlobalVar.h"
#include "app/NativeEntry.h"
#include "engine/storage/KeyValueStore.h"
#include "support/AppFixture.h"

using Lifecycle = AppFixture;

TEST_F(Lifecycle, StartUpSetsTheStageUpAndRunsTheSplashWithoutATransition) {
    startApp();
    EXPECT_EQ(stage().designSize(), (kite::Vec2{1024, 768}));
    EXPECT_FALSE(stage().statsShown());
    EXPECT_NEAR(stage().animationInterval(), 1.0 / 60.0, 1e-12);
    auto scene = first("scene", "to", "SceneSplash");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->text("transition"), "none");
    EXPECT_EQ(runningName(), "SceneSplash");
}

// The flag that music was playing must survive a second trip to the background, when the music is
// already paused. That is why two backgrounds expect one music pause but two pauses of the
// effects.
TEST_F(Lifecycle, MusicAcrossBackgroundAndForeground) {
    struct Case {
        const char* name;
        bool musicPlaying;
        int backgrounds;
        bool resumed;
    } cases[] = {
        {"music on resumes where it paused", true, 1, true},
        {"music off stays off", false, 1, false},
        {"two backgrounds in a row keep the flag", true, 2, true},
    };
    for (const auto& c : cases) {
        // The counts below are exact, so each case needs a fresh fixture. This pair of SetUp and
        // TearDown runs inside the one gtest puts around the whole test.
        SetUp();
        startOn("SceneBye");  // a quiet screen that starts no music itself at once
        runFor(0.1);
        if (c.musicPlaying) GlobalVar::playBackgroundMusic("sfx/theme", true);
        for (int i = 0; i < c.backgrounds; ++i) native::enterBackground();
        EXPECT_FALSE(stage().animating()) << c.name;
        EXPECT_EQ(events("music", "action", "pause").size(), c.musicPlaying ? 1u : 0u) << c.name;
        EXPECT_EQ(events("effect", "action", "pause-all").size(), static_cast<std::size_t>(c.backgrounds)) << c.name;
        native::enterForeground();
        EXPECT_TRUE(stage().animating()) << c.name;
        EXPECT_EQ(!events("music", "action", "resume").empty(), c.resumed) << c.name;
        EXPECT_EQ(rt().audio().isMusicPlaying(), c.musicPlaying) << c.name;
        // Coming back must show up as a resume. A second play would start the song from its
        // beginning.
        EXPECT_TRUE(events("music", "action", "play").size() <= 1u) << c.name << ": music was started again";
        TearDown();
    }
}

// The splash leaves after 6 s of its own time. It gets 1.0 s before the background and 4.9 s after
// it, 5.9 in all, so the menu is not due yet; 0.2 s more takes it past 6. The run's clock also
// counts the 10 s away, which puts the change at 1 + 10 + 5 = 16 s.
TEST_F(Lifecycle, BackgroundStopsTheScreensTimeWhileTheRunsClockGoesOn) {
    startApp();
    runFor(1.0);
    native::enterBackground();
    runFor(10.0);
    native::enterForeground();
    runFor(4.9);
    EXPECT_TRUE(events("scene", "to", "SceneMenu").empty()) << "the splash ran on in the background";
    runFor(0.2);
    auto menu = first("scene", "to", "SceneMenu");
    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->t, 16.0, 0.02);
}

TEST_F(Lifecycle, GlContextMadeAgainKeepsTheSceneAndPostsTheNoticeOnce) {
    startApp();
    runFor(1.0);
    kite::Scene* before = stage().runningScene();
    const auto textures = rt().textures().size();
    int heard = 0;
    rt().notices().listen(this, "event_come_to_foreground", [&] { ++heard; });
    // Calling init while a scene is running stands for a lost GL context: it must post the notice
    // and leave scene and textures alone instead of launching again.
    native::init(1024, 768);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(rt().notices().postCount("event_come_to_foreground"), 1);
    EXPECT_EQ(stage().runningScene(), before);
    EXPECT_EQ(rt().textures().size(), textures);
    EXPECT_EQ(events("scene").size(), 1u) << "a scene was run again";
    native::init(1024, 768);
    EXPECT_EQ(heard, 2);
    // The listener holds a reference to the local `heard`, so it has to be removed before the test
    // returns.
    rt().notices().stopListening(this);
    // The splash goes on as if nothing happened.
    runFor(5.1);
    // 1.0 s before and 5.1 s after the new context make 6.1 s, just past the end of the splash. A
    // splash begun again would still be at 5.1 s and show no menu.
    EXPECT_TRUE(first("scene", "to", "SceneMenu"));
}

TEST_F(Lifecycle, HostClosingTheAppShutsAudioAndEndsTheStage) {
    startApp();
    runFor(0.5);
    native::closeApp();
    EXPECT_TRUE(rt().audio().isShutDown());
    EXPECT_TRUE(stage().ended());
    // ended() is true as soon as closeApp returns, but the running scene is looked at only after
    // one more frame.
    frame();
    EXPECT_EQ(stage().runningScene(), nullptr);
    EXPECT_EQ(rt().audio().playEffect("sfx/touch.mp3"), 0u) << "audio plays after shut-down";
}

// The events are copied out as text, so the lines of the first run outlive the clearing of the
// trace and can be compared with those of the second.
std::vector<std::string> traceLines(const kite::Trace& trace) {
    std::vector<std::string> lines;
    for (const kite::TraceEvent& e : trace.events()) lines.push_back(e.json());
    return lines;
}

TEST_F(Lifecycle, AStartAfterACloseInTheSameProcessRunsAsTheFirstLaunch) {
    startApp();
    // This draw uses up one number of the generator. The second run draws at the same point, right
    // after its start, so both runs go on with the same numbers and their traces can match.
    const long firstRandom = lrand48();
    // 8 s cover the 6 s of the splash and its 1 s fade, so the menu is part of the compared trace.
    runFor(8.0);
    ASSERT_EQ(runningName(), "SceneMenu");
    const std::vector<std::string> first = traceLines(rt().trace());
    // The page count comes from the screen table when the delegate starts.
    const int pages = GlobalVar::numScene;
    // The run leaves its marks: the book's state changed, the settings file
    // written by someone else while the book is closed.
    GlobalVar::numScene = 4;
    GlobalVar::volume = 0.2f;
    GlobalVar::autoPlay = true;
    GlobalVar::resultsStar = 3;
    native::closeApp();
    frame();
    ASSERT_FALSE(first.empty());
    // A second store writes to the same file behind the runtime's back. The new key can reach
    // rt().settings() only if the next start reads the file again.
    kite::KeyValueStore elsewhere;
    elsewhere.open(settingsPath);
    elsewhere.setBool("WRITTEN_BETWEEN_RUNS", true);
    // The trace must hold the second run alone when it is compared with the first.
    rt().trace().clear();

    native::init(1024, 768);
    EXPECT_FALSE(stage().ended());
    EXPECT_EQ(runningName(), "SceneSplash");
    EXPECT_EQ(lrand48(), firstRandom) << "the random numbers go on from the first run";
    // A new BookState supplies the expected defaults. numScene is checked against the saved page
    // count instead, because the start fills it from the screen table.
    const BookState fresh;
    EXPECT_EQ(GlobalVar::numScene, pages);
    EXPECT_EQ(GlobalVar::volume, fresh.volume);
    EXPECT_EQ(GlobalVar::autoPlay, fresh.autoPlay);
    EXPECT_EQ(GlobalVar::resultsStar, fresh.resultsStar);
    EXPECT_TRUE(rt().settings().getBool("WRITTEN_BETWEEN_RUNS", false)) << "the settings were not read again";
    EXPECT_FALSE(rt().audio().isShutDown());
    runFor(8.0);
    EXPECT_EQ(traceLines(rt().trace()), first);
}

// At 1 s the splash is still showing, so the host's 0.9 arrives off the menu and the 0.3 must
// stay.
TEST_F(Lifecycle, VolumeCallbackIsDroppedOffTheMenu) {
    startApp();
    runFor(1.0);
    GlobalVar::volume = 0.3f;
    native::updateVolume(0.9f);
    EXPECT_FLOAT_EQ(GlobalVar::volume, 0.3f);
}

TEST_F(Lifecycle, ATripToTheBackgroundMidPressLeavesEveryButtonAnswering) {
    // A finger is down on a button when the app leaves; its lift is lost while
    // the app is away. The press is cancelled, and the next taps work.
    struct Case {
        const char* screen;
        kite::Vec2 pressed;
        std::vector<kite::Vec2> thenTaps;  // 1.5 s apart
        const char* leadsTo;
    } cases[] = {
        {"SceneRead1", {47, 710}, {{47, 710}}, "SceneMenu"},
        {"SceneGame01", {50, 718}, {{50, 718}}, "SceneMenu"},
        {"SceneMenu", {662, 270}, {{662, 270}, {153, 385}}, "SceneGame01"},
    };
    for (const auto& c : cases) {
        SetUp();
        startOn(c.screen);
        runFor(1.0);
        down(c.pressed.x, c.pressed.y);
        runFor(0.1);
        native::enterBackground();
        // The lift is sent while the app is in the background, so the button never sees the end of
        // its press.
        up(c.pressed.x, c.pressed.y);
        runFor(0.1);
        native::enterForeground();
        // 0.7 s is longer than the half second a press animation takes to call back, so a press
        // that was not cancelled would have acted by now.
        runFor(0.7);
        EXPECT_FALSE(first("scene", "to", c.leadsTo)) << c.screen << ": the cancelled press acted";
        // Taken before the taps, so that the sound of the cancelled press cannot pass for an
        // answer to them.
        const std::size_t touchSounds = events("effect", "file", "sfx/touch.mp3").size();
        // The menu case first taps the button that was held, then a second one, which leads to the
        // game.
        for (kite::Vec2 p : c.thenTaps) {
            tap(p.x, p.y);
            runFor(1.5);
        }
        EXPECT_GT(events("effect", "file", "sfx/touch.mp3").size(), touchSounds) << c.screen;
        EXPECT_TRUE(first("scene", "to", c.leadsTo)) << c.screen << ": the button stayed dead";
        TearDown();
    }
}
