#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/backend/mpg123/Mp3Decoder.h"
#include "engine/log/Log.h"

namespace kite {

namespace {
constexpr int kBlockFrames = 1024;
}  // namespace

MixerAudioDevice::MixerAudioDevice() : SoundMixer(mp3Decoder()) { open(); }

void MixerAudioDevice::open() {
    if (open_) return;
    // Without a device the book plays on in silence, which is said once.
    auto noDevice = [](const char* why) {
        warn(std::string("no audio device (") + why + "); the book plays silently");
    };
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            noDevice(SDL_GetError());
            return;
        }
        startedAudio_ = true;
    }
    // The mix's own format exactly (no changes allowed): SDL converts it for
    // the hardware if it has to, after the limiter.
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_F32SYS, kMixChannels, kBlockFrames, nullptr, 0) != 0) {
        noDevice(Mix_GetError());
        return;
    }
    open_ = true;
    Mix_HookMusic(&MixerAudioDevice::fill, this);
}

MixerAudioDevice::~MixerAudioDevice() {
    close();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::fill(void* self, std::uint8_t* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * kMixChannels);
    static_cast<MixerAudioDevice*>(self)->render(reinterpret_cast<float*>(stream), frames);
}

void MixerAudioDevice::close() {
    if (!open_) return;
    // The hook is taken off and the device closed (its thread joined) before
    // anything the callback reads can go.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    open_ = false;
}

void MixerAudioDevice::shutdown() {
    close();
    SoundMixer::shutdown();
}

void MixerAudioDevice::reopen() { open(); }

}  // namespace kite
