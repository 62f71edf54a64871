#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/io/AssetSource.h"
#include "engine/log/Log.h"

namespace kite {

namespace {
constexpr int kChannels = 32;
constexpr int kRate = 44100;
// -1 dBFS: the generator makes every sound alone peak at -3 dBFS or below.
constexpr float kCeiling = 0.891f;
constexpr float kRelease = 0.25f;

// A read-only SDL stream over bytes the caller keeps alive; null when empty.
SDL_RWops* memoryStream(const std::vector<std::uint8_t>& bytes) {
    return bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
}  // namespace

MixerAudioDevice::MixerAudioDevice() {
    // Without a device the book plays on in silence (the fallback keeps the
    // player's state), which is said once.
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
    Mix_Init(MIX_INIT_MP3);
    // Floating point sums without clipping; the limiter then brings the sum
    // below full scale before SDL converts it for the device. A driver that
    // refuses it still plays, unlimited, in the default format.
    if (Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) != 0 && Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        noDevice(Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels > 0) {
        outputChannels_ = channels;
        limiter_ = std::make_unique<PeakLimiter>(kCeiling, kRelease, rate);
        Mix_SetPostMix(&MixerAudioDevice::limit, this);
    }
}

void MixerAudioDevice::limit(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<MixerAudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / device->outputChannels_;
    device->limiter_->process(reinterpret_cast<float*>(stream), frames, device->outputChannels_);
}

MixerAudioDevice::~MixerAudioDevice() {
    shutdown();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    // A file that does not decode is remembered as nothing, so it is not read
    // again on every play. A chunk is decoded whole when loaded, so the file's
    // bytes can go after.
    std::vector<std::uint8_t> bytes;
    assetSource().read(path, bytes);
    SDL_RWops* rw = memoryStream(bytes);
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    chunks_[path] = c;
    return c;
}

void MixerAudioDevice::releaseMusic() {
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
    musicBytes_.clear();
}

void MixerAudioDevice::playMusic(const std::string& path, bool loop) {
    if (!open_) return fallback_.playMusic(path, loop);
    Mix_HaltMusic();
    if (path != musicPath_ || !music_) {
        releaseMusic();
        // A track is decoded as it plays: its bytes stay until it is released.
        assetSource().read(path, musicBytes_);
        SDL_RWops* rw = memoryStream(musicBytes_);
        music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music_) {
            musicBytes_.clear();
            return;
        }
        musicPath_ = path;
    }
    Mix_PlayMusic(music_, loop ? -1 : 0);
}

void MixerAudioDevice::stopMusic(bool release) {
    if (!open_) return fallback_.stopMusic(release);
    Mix_HaltMusic();
    if (release) releaseMusic();
}

void MixerAudioDevice::pauseMusic() {
    if (!open_) return fallback_.pauseMusic();
    Mix_PauseMusic();
}

void MixerAudioDevice::resumeMusic() {
    if (!open_) return fallback_.resumeMusic();
    Mix_ResumeMusic();
}

bool MixerAudioDevice::musicPlaying() const {
    if (!open_) return fallback_.musicPlaying();
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudioDevice::playEffect(unsigned id, const std::string& path, bool loop) {
    if (!open_) return;
    // Forget effects whose channel has finished, so the table stays small.
    std::erase_if(playing_, [](const auto& e) {
        return !Mix_Playing(e.second.channel) || Mix_GetChunk(e.second.channel) != e.second.chunk;
    });
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;
    playing_[id] = {channel, c};
}

void MixerAudioDevice::stopEffect(unsigned id) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    // The channel may have moved on to another effect since: stop it only
    // while it still plays this one.
    if (Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_HaltChannel(it->second.channel);
    playing_.erase(it);
}

void MixerAudioDevice::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    playing_.clear();
}

void MixerAudioDevice::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void MixerAudioDevice::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void MixerAudioDevice::preloadEffect(const std::string& path) {
    if (open_) chunk(path);
}

void MixerAudioDevice::unloadEffect(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    if (it->second) {
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
        std::erase_if(playing_, [c = it->second](const auto& e) { return e.second.chunk == c; });
        Mix_FreeChunk(it->second);
    }
    chunks_.erase(it);
}

void MixerAudioDevice::setMasterVolume(float volume) {
    if (!open_) return;
    const int v = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    Mix_MasterVolume(v);
    Mix_VolumeMusic(v);
}

void MixerAudioDevice::shutdown() {
    if (!open_) return fallback_.shutdown();
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    releaseMusic();
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    playing_.clear();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
}

}  // namespace kite
