#pragma once
#include <string>

#include "engine/audio/SoundGroups.h"

namespace kite {

// What actually makes sound. Paths are as the player resolves them, and a
// device reads their bytes through the asset source (engine/io). A device that
// cannot read or decode a file plays nothing and reports nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void playMusic(const std::string& path, bool loop, int group = 0) = 0;
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True while music sounds (a track that was not looped ends by itself).
    virtual bool musicPlaying() const = 0;
    virtual void playEffect(unsigned id, const std::string& path, bool loop, int group = 0) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setMasterVolume(float) {}
    // The groups and the ducking between them; a device without them mixes all alike.
    virtual void setGroups(const SoundGroups&) {}
    virtual void shutdown() = 0;
    // After a shutdown: ready to play again (a new run in the same process).
    virtual void reopen() {}
};

// A device without sound, for headless runs: it keeps only the state that the
// player's questions need (music playing until stopped, paused or ended).
class SilentAudioDevice final : public AudioDevice {
public:
    void playMusic(const std::string&, bool, int = 0) override { playing_ = true; paused_ = false; }
    void stopMusic(bool) override { playing_ = false; paused_ = false; }
    void pauseMusic() override { if (playing_) paused_ = true; }
    void resumeMusic() override { paused_ = false; }
    bool musicPlaying() const override { return playing_ && !paused_; }
    void playEffect(unsigned, const std::string&, bool, int = 0) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
    void shutdown() override { playing_ = paused_ = false; }

private:
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace kite
