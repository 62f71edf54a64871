// Shared state and services: random numbers, sound names, the music switch
// and the host calls.
#include <gtest/gtest.h>

#include <set>

#include "app/GlobalVar.h"
#include "app/HostBridge.h"
#include "support/AppFixture.h"

using GlobalVarTest = AppFixture;

// Both ends belong to the range: 3 to 3 leaves one possible value, and 0 to 8 leaves nine. With
// 2000 draws a reachable value is practically certain to turn up, so a set smaller than nine means
// an end is cut off.
TEST_F(GlobalVarTest, GetRandomStaysInItsClosedRange) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(GlobalVar::getRandom(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = GlobalVar::getRandom(0, 8);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 8);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 9u);
}

// Seeding twice with 42 makes getRandom see the same first number as r. The range 10 to 20 has 11
// values, so a remainder of 0 gives 10 and one of 10 gives 20. A second draw inside getRandom or
// another generator would break the match.
TEST_F(GlobalVarTest, GetRandomFollowsTheCLibrarysGenerator) {
    srand48(42);
    long r = lrand48();
    srand48(42);
    EXPECT_EQ(GlobalVar::getRandom(10, 20), 10 + static_cast<int>(r % 11));
}

TEST_F(GlobalVarTest, SoundNamesGetTheirExtension) {
    GlobalVar::playEffect("sfx/touch");
    GlobalVar::preloadEffect("sfx/title");
    GlobalVar::playBackgroundMusic("sfx/theme", true);
    EXPECT_TRUE(first("effect", "file", "sfx/touch.mp3"));
    EXPECT_TRUE(rt().audio().isEffectLoaded("sfx/title.mp3"));
    auto music = first("music", "file", "sfx/theme.mp3");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->flag("loop"));
    // An over-long name is cut to the 1024-byte buffer instead of overflowing.
    GlobalVar::playEffect(std::string(2000, 'x'));
    // The last play is the long name. Its 1023 characters and the closing null fill the 1024
    // bytes.
    auto plays = events("effect", "action", "play");
    EXPECT_EQ(plays.back().text("file").size(), 1023u);
}

TEST_F(GlobalVarTest, MusicSwitchDefaultsOnAndPersistsAcrossRestarts) {
    EXPECT_TRUE(GlobalVar::isMusicEnable());
    GlobalVar::setMusicEnable(false);
    EXPECT_FALSE(GlobalVar::isMusicEnable());
    auto write = first("setting", "key", "MUSIC");
    ASSERT_TRUE(write);
    EXPECT_FALSE(write->flag("value"));
    // A new process: a fresh runtime reading the same file.
    kite::Runtime::reset().settings().open(settingsPath);
    // The switch is on by default, so reading false from the fresh runtime shows that
    // setMusicEnable had already written the file.
    EXPECT_FALSE(GlobalVar::isMusicEnable());
}

// jniSetVolume takes no argument and sends GlobalVar::volume, which therefore has to be set before
// the call.
TEST_F(GlobalVarTest, HostCallsAreTracedAndAMissingVolumeCountsAsZero) {
    GlobalVar::jniLogEvent("Menu");
    GlobalVar::volume = 0.25f;
    GlobalVar::jniSetVolume();
    EXPECT_TRUE(first("host", "arg", "Menu"));
    auto set = first("host", "method", "setVolume");
    ASSERT_TRUE(set);
    EXPECT_NEAR(set->number("arg"), 0.25, 1e-6);

    HostBridge::install(std::make_unique<DesktopHost>(0.6f));
    EXPECT_FLOAT_EQ(GlobalVar::jniGetVolume(), 0.6f);
    // A host built without a volume has none to report, and jniGetVolume turns that into 0.
    HostBridge::install(std::make_unique<DesktopHost>(std::nullopt));
    EXPECT_FLOAT_EQ(GlobalVar::jniGetVolume(), 0.0f);
}
