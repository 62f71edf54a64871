#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Ducker.h"
#include "engine/audio/PeakLimiter.h"
#include "engine/audio/SoundBuffer.h"

namespace kite {

// The engine's own mix, made without a sound device: files read through the
// asset source and decoded whole by the platform's decoder into the mix's
// format, one music voice
// and effect voices by id, each in its group; the voice group ducks the
// others; the master volume; the peak limiter last. Whoever plays the sound
// pulls it with `render`: a device's callback on its own thread, or a run
// on the simulated clock that writes it to files. The mixer owns every sound
// it decoded and shares each with the voices that play it; every call locks
// its state, so the callback and the app's thread can use it together, and
// whoever calls `render` from another thread stops doing so before the
// mixer goes. Files that are missing or do not decode play nothing.
class SoundMixer : public AudioDevice {
public:
    // Without a decoder only the sounds given by addSound play.
    explicit SoundMixer(SoundDecoder decoder = {});
    ~SoundMixer() override = default;
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    void playMusic(const std::string& path, bool loop, int group = 0) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override;
    void playEffect(unsigned id, const std::string& path, bool loop, int group = 0) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setMasterVolume(float volume) override;
    void setGroups(const SoundGroups& groups) override;
    void shutdown() override;

    // A sound given as samples in the mix's format, played by this path as a
    // decoded file would be (tests, generated tones).
    void addSound(const std::string& path, std::shared_ptr<const SoundBuffer> sound);

    // Mixes the next `frames` frames into `out` (frames * 2 floats). With
    // `stems`, stems[g] gets group g's share as it went into the mix: after
    // the ducking and the master volume, before the limiter, so that the
    // stems add up to the mix wherever the limiter does not act.
    void render(float* out, int frames, std::vector<std::vector<float>>* stems = nullptr);
    int groupCount() const;

private:
    struct Voice {
        std::shared_ptr<const SoundBuffer> sound;
        long position = 0;
        bool loop = false;
        bool paused = false;
        int group = 0;
    };
    // The decoded sound of a path, decoding it on first use (outside the lock).
    std::shared_ptr<const SoundBuffer> sound(const std::string& path);
    // Adds the voice's next frames to `bus`; returns how many it sounded.
    static long mixVoice(Voice& v, float* bus, long frames);
    int clampGroup(int group) const;
    std::shared_ptr<const SoundBuffer> decodeFile(const std::string& path) const;

    SoundDecoder decoder_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const SoundBuffer>> sounds_;  // null: does not decode
    std::map<unsigned, Voice> effects_;                                 // in id order, so the sum is the same each run
    Voice music_;
    bool musicOn_ = false;  // music_ plays or is paused (not stopped or ended)
    std::string musicPath_;
    SoundGroups groups_;
    Ducker ducker_;
    PeakLimiter limiter_;
    float volume_ = 1;
    std::vector<std::vector<float>> buses_;
};

}  // namespace kite
