// Sound through SDL2_mixer on SDL's dummy audio driver: the music channel's
// states, effects by id, and files that are missing or not sound at all; on
// its disk driver, the samples the device plays.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/backend/sdl/MixerAudioDevice.h"

using kite::MixerAudioDevice;

namespace {

std::string asset(const std::string& name) { return std::string(PB_SOURCE_DIR) + "/assets/" + name; }

class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<MixerAudioDevice>();
        corrupt = (std::filesystem::temp_directory_path() / ("pb-corrupt-" + std::to_string(getpid()) + ".mp3")).string();
        std::ofstream(corrupt) << "this is not a sound";
    }
    void TearDown() override {
        device.reset();
        std::filesystem::remove(corrupt);
    }
    std::unique_ptr<MixerAudioDevice> device;
    std::string corrupt;
};

}  // namespace

TEST_F(MixerAudioDeviceTest, MusicPlaysPausesResumesAndStops) {
    ASSERT_TRUE(device->isOpen());
    const std::string music = asset("sfx/BacksoundRead.mp3");
    if (!std::filesystem::exists(music)) GTEST_SKIP() << "no music asset";
    device->playMusic(music, true);
    EXPECT_TRUE(device->musicPlaying());
    device->pauseMusic();
    EXPECT_FALSE(device->musicPlaying());
    device->resumeMusic();
    EXPECT_TRUE(device->musicPlaying());
    device->stopMusic(false);
    EXPECT_FALSE(device->musicPlaying());
    // Kept without release: plays again at once.
    device->playMusic(music, false);
    EXPECT_TRUE(device->musicPlaying());
    device->stopMusic(true);
    EXPECT_FALSE(device->musicPlaying());
}

TEST_F(MixerAudioDeviceTest, MissingOrCorruptFilesPlayNothing) {
    for (const std::string& file : {asset("sfx/no-such-file.mp3"), corrupt}) {
        device->playMusic(file, true);
        EXPECT_FALSE(device->musicPlaying()) << file;
        device->preloadEffect(file);
        device->playEffect(7, file, false);
        device->stopEffect(7);
        device->unloadEffect(file);
    }
}

TEST_F(MixerAudioDeviceTest, EffectsStopByIdAndAllTogether) {
    const std::string touch = asset("sfx/touch.mp3");
    if (!std::filesystem::exists(touch)) GTEST_SKIP() << "no effect asset";
    device->preloadEffect(touch);
    device->playEffect(1, touch, true);
    device->playEffect(2, touch, true);
    device->stopEffect(1);
    device->stopEffect(99);  // unknown: nothing happens
    device->pauseAllEffects();
    device->resumeAllEffects();
    device->stopAllEffects();
    // Unloading an effect that plays stops it first, then frees it.
    device->playEffect(3, touch, true);
    device->unloadEffect(touch);
    device->stopEffect(3);
    device->shutdown();
    device->playEffect(4, touch, false);
    EXPECT_FALSE(device->musicPlaying());
}

// The host closed the app, which shut the device; the next run in the same
// process takes it over from the player and hears its music again.
TEST_F(MixerAudioDeviceTest, ADeviceShutAtACloseOpensAgainForTheNextRun) {
    const std::string music = asset("sfx/BacksoundRead.mp3");
    if (!std::filesystem::exists(music)) GTEST_SKIP() << "no music asset";
    kite::AudioPlayer player;
    player.setDevice(std::move(device));
    player.playMusic(music, true);
    player.shutdown();
    auto* mixer = dynamic_cast<MixerAudioDevice*>(&player.device());
    ASSERT_TRUE(mixer);
    EXPECT_FALSE(mixer->isOpen());
    std::unique_ptr<kite::AudioDevice> taken = player.takeDevice();
    ASSERT_EQ(taken.get(), mixer);
    EXPECT_TRUE(mixer->isOpen());
    EXPECT_FALSE(mixer->musicPlaying()) << "the closed run's music goes on";
    mixer->playMusic(music, true);
    EXPECT_TRUE(mixer->musicPlaying());
}

// SDL's disk driver writes what the device would play to a file: the
// engine's mix, sample for sample (a steady level passes the limiter as it is).
TEST(MixerAudioDeviceOutput, TheDevicePlaysTheEnginesMix) {
    // One file per process: two builds' tests may run at once.
    const std::string out =
        (std::filesystem::temp_directory_path() / ("pb-device-out-" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        MixerAudioDevice device;
        ASSERT_TRUE(device.isOpen());
        auto level = std::make_shared<kite::SoundBuffer>();
        level->samples.assign(2 * kite::kMixRate, 0.25f);
        device.addSound("steady", level);
        device.setMasterVolume(0.5f);
        device.playEffect(1, "steady", true);
        SDL_Delay(300);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ifstream in(out, std::ios::binary);
    std::vector<float> samples;
    float v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    std::filesystem::remove(out);
    ASSERT_GT(samples.size(), 2048u);
    const long at = std::count(samples.begin(), samples.end(), 0.125f);
    EXPECT_GT(at, static_cast<long>(samples.size() / 2)) << "the device's samples are not the mix";
}
