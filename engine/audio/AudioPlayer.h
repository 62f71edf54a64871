#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace kite {

class Trace;

// The app's audio player: one background music channel and any number of
// effects with ids. It names files as the app does ("sfx/touch.mp3"),
// resolves them against the asset folder, records every call in the trace and
// hands it to its device, with the group the app's sorting gives the file.
// After shutdown every call does nothing.
class AudioPlayer {
public:
    AudioPlayer();
    void setDevice(std::unique_ptr<AudioDevice> device);
    // The device, for the next run in the same process: everything it played
    // stopped and ready to play again. A silent device takes its place here.
    std::unique_ptr<AudioDevice> takeDevice();
    AudioDevice& device() { return *device_; }
    void setRoot(std::string root) { root_ = std::move(root); }
    void setTrace(Trace* trace) { trace_ = trace; }
    // The app's groups of sounds, handed to this device and to any later one.
    void setGroups(SoundGroups groups);
    const SoundGroups& groups() const { return groups_; }

    void playMusic(const std::string& file, bool loop);
    // Stops the music; `release` also frees the loaded track.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    // Plays an effect once (or looped) and returns its id (never 0).
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    bool isEffectLoaded(const std::string& file) const { return loaded_.count(file) != 0; }

    // Ends music and effects and releases the device's resources.
    void shutdown();
    bool isShutDown() const { return shutDown_; }

    // The device's master volume, 0 to 1 (the desktop host's volume).
    void setMasterVolume(float v);

private:
    std::string resolve(const std::string& file) const;
    void record(const char* type, const char* action, const std::string& file, long long id = -1,
                int loop = -1, int release = -1);

    std::unique_ptr<AudioDevice> device_;
    std::string root_ = ".";
    Trace* trace_ = nullptr;
    unsigned nextId_ = 0;
    std::set<std::string> loaded_;
    std::string music_;
    SoundGroups groups_;
    bool shutDown_ = false;
};

}  // namespace kite
