#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PeakLimiter.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace kite {

// Sound through SDL2_mixer, from the bytes the asset source reads: the music on the mixer's music channel, effects
// on its sample channels. Files that are missing or cannot be decoded play
// nothing. Without an audio device (none on the machine) it keeps the state
// that the player's questions need, like the silent device. The device owns
// every chunk and track it loaded. The mix is made in floating point and
// goes through a peak limiter before the device, so music and effects
// together never clip.
class MixerAudioDevice final : public AudioDevice {
public:
    MixerAudioDevice();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // True when a sound device was opened.
    bool isOpen() const { return open_; }

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override;
    void playEffect(unsigned id, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setMasterVolume(float volume) override;
    void shutdown() override;

private:
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    Mix_Chunk* chunk(const std::string& path);
    void releaseMusic();
    static void limit(void* self, std::uint8_t* stream, int bytes);

    bool open_ = false;
    bool startedAudio_ = false;
    int outputChannels_ = 2;
    std::unique_ptr<PeakLimiter> limiter_;
    SilentAudioDevice fallback_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, Playing> playing_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::vector<std::uint8_t> musicBytes_;
};

}  // namespace kite
