/*
 * Keeps decoded sounds by path and mixes the playing voices into blocks on request. Play calls
 * find or decode a sound and store a voice that shares it; render then advances the voices into
 * one bus per group, ducks the buses, applies the volume, sums them and limits the sum. The mutex
 * guards the voices, the sounds and the mix settings, but decoding runs outside it so that render
 * is not held up. The ducker and limiter carry their gains from block to block, so render calls
 * must follow each other in playing order.
 */
#include "engine/audio/SoundMixer.h"

#include <algorithm>

#include "engine/io/AssetSource.h"

namespace kite {

namespace {
// -1 dBFS: the sum of the sounds never goes above it.
constexpr float kCeiling = 0.891f;
constexpr float kLimiterRelease = 0.25f;
}  // namespace

// Members are initialised in the order of their declaration, so groups_ must stay declared before
// ducker_, which reads its ducking here.
SoundMixer::SoundMixer(SoundDecoder decoder)
    : decoder_(std::move(decoder)), ducker_(groups_.ducking, kMixRate), limiter_(kCeiling, kLimiterRelease, kMixRate) {}

std::shared_ptr<const SoundBuffer> SoundMixer::sound(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        auto it = sounds_.find(path);
        if (it != sounds_.end()) return it->second;
    }
    // Decoding takes a while: the device's callback goes on meanwhile. A file
    // that does not decode is remembered as nothing, so it is not read again.
    auto decoded = decodeFile(path);
    std::lock_guard lock(mutex_);
    // If another thread stored this path during the decoding, emplace keeps that entry and this
    // result is dropped, so both callers share one buffer.
    return sounds_.emplace(path, std::move(decoded)).first->second;
}

void SoundMixer::addSound(const std::string& path, std::shared_ptr<const SoundBuffer> sound) {
    std::lock_guard lock(mutex_);
    sounds_[path] = std::move(sound);
}

std::shared_ptr<const SoundBuffer> SoundMixer::decodeFile(const std::string& path) const {
    std::vector<std::uint8_t> bytes;
    if (!decoder_ || !assetSource().read(path, bytes) || bytes.empty()) return nullptr;
    return decoder_(bytes);
}

// Reads groups_, so the caller holds the lock. Voices must pass through here because render
// indexes the buses by group without a check.
int SoundMixer::clampGroup(int group) const { return group >= 0 && group < groups_.count() ? group : 0; }

void SoundMixer::playMusic(const std::string& path, bool loop, int group) {
    std::shared_ptr<const SoundBuffer> track;
    {
        // A track stopped without release plays again without decoding; a
        // sound given by addSound or preloaded plays as music too.
        std::lock_guard lock(mutex_);
        // Silences the old track while the new one may be decoding outside the lock.
        musicOn_ = false;
        if (path == musicPath_) track = music_.sound;
        auto it = sounds_.find(path);
        if (!track && it != sounds_.end()) track = it->second;
    }
    // The track is the music's alone: released with it, not kept with the effects.
    if (!track) track = decodeFile(path);
    std::lock_guard lock(mutex_);
    music_ = Voice{track, 0, loop, false, clampGroup(group)};
    // A track that failed leaves no path, so asking for the same file again does not match an
    // empty voice.
    musicPath_ = track ? path : std::string();
    musicOn_ = track != nullptr;
}

void SoundMixer::stopMusic(bool release) {
    std::lock_guard lock(mutex_);
    musicOn_ = false;
    music_.position = 0;
    if (release) {
        music_ = Voice{};
        musicPath_.clear();
    }
}

void SoundMixer::pauseMusic() {
    std::lock_guard lock(mutex_);
    music_.paused = musicOn_;
}

void SoundMixer::resumeMusic() {
    std::lock_guard lock(mutex_);
    music_.paused = false;
}

bool SoundMixer::musicPlaying() const {
    std::lock_guard lock(mutex_);
    return musicOn_ && !music_.paused;
}

void SoundMixer::playEffect(unsigned id, const std::string& path, bool loop, int group) {
    // Must come before the lock: sound() takes the same mutex, which is not recursive.
    auto s = sound(path);
    if (!s) return;
    std::lock_guard lock(mutex_);
    effects_[id] = Voice{std::move(s), 0, loop, false, clampGroup(group)};
}

void SoundMixer::stopEffect(unsigned id) {
    std::lock_guard lock(mutex_);
    effects_.erase(id);
}

void SoundMixer::stopAllEffects() {
    std::lock_guard lock(mutex_);
    effects_.clear();
}

void SoundMixer::pauseAllEffects() {
    std::lock_guard lock(mutex_);
    for (auto& [id, v] : effects_) v.paused = true;
}

void SoundMixer::resumeAllEffects() {
    std::lock_guard lock(mutex_);
    for (auto& [id, v] : effects_) v.paused = false;
}

void SoundMixer::preloadEffect(const std::string& path) { sound(path); }

void SoundMixer::unloadEffect(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(path);
    // An entry that holds null is erased too, so a file that failed before is read again on its
    // next use. Music that shares the buffer plays on through its own pointer.
    if (it == sounds_.end()) return;
    // Unloading a sound that plays stops it first.
    if (it->second) std::erase_if(effects_, [s = it->second](const auto& e) { return e.second.sound == s; });
    sounds_.erase(it);
}

void SoundMixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

// An empty list of names becomes the default, so group 0 always exists. The new ducker starts at
// full level, and voices are clamped again: with two names left, a voice in group 3 moves to group
// 0.
void SoundMixer::setGroups(const SoundGroups& groups) {
    std::lock_guard lock(mutex_);
    groups_ = groups.count() > 0 ? groups : SoundGroups{};
    ducker_ = Ducker(groups_.ducking, kMixRate);
    music_.group = clampGroup(music_.group);
    for (auto& [id, v] : effects_) v.group = clampGroup(v.group);
}

int SoundMixer::groupCount() const {
    std::lock_guard lock(mutex_);
    return groups_.count();
}

// The groups and the master volume stay as they were set; only voices and sounds go.
void SoundMixer::shutdown() {
    std::lock_guard lock(mutex_);
    effects_.clear();
    sounds_.clear();
    music_ = Voice{};
    musicPath_.clear();
    musicOn_ = false;
}

// Called with the lock held. A looping sound of 300 frames at position 250, asked for 100, adds
// 50, wraps to 0, adds 50 more and ends at position 50.
long SoundMixer::mixVoice(Voice& v, float* bus, long frames) {
    if (!v.sound || v.paused) return 0;
    const long total = v.sound->frames();
    long done = 0;
    // Without the check on total, an empty looping sound would take 0 frames each round and never
    // finish.
    while (done < frames && total > 0) {
        if (v.position >= total) {
            if (!v.loop) break;
            v.position = 0;
        }
        const long take = std::min(frames - done, total - v.position);
        const float* from = v.sound->samples.data() + v.position * kMixChannels;
        float* to = bus + done * kMixChannels;
        for (long k = 0; k < take * kMixChannels; ++k) to[k] += from[k];
        done += take;
        v.position += take;
    }
    return done;
}

void SoundMixer::render(float* out, int frames, std::vector<std::vector<float>>* stems) {
    if (!out || frames <= 0) return;
    std::lock_guard lock(mutex_);
    const std::size_t samples = static_cast<std::size_t>(frames) * kMixChannels;
    buses_.resize(groups_.count());
    for (auto& bus : buses_) bus.assign(samples, 0.0f);

    // How many of this block's frames the voice group sounds in.
    long voiceFrames = 0;
    // Returns true once a voice that does not loop has reached its end, which tells the caller to
    // drop it. Voices start at the block's first frame, so the longest count covers the whole
    // voice group: 200 and 512 frames give 512.
    auto mix = [&](Voice& v) {
        const long sounded = mixVoice(v, buses_[v.group].data(), frames);
        if (v.group == groups_.voice) voiceFrames = std::max(voiceFrames, sounded);
        return !v.loop && v.sound && v.position >= v.sound->frames();
    };
    if (musicOn_ && mix(music_)) musicOn_ = false;
    for (auto it = effects_.begin(); it != effects_.end();) it = mix(it->second) ? effects_.erase(it) : std::next(it);

    if (groups_.voice >= 0) {
        for (int i = 0; i < frames; ++i) {
            // Called for every frame, even at full level, since each call moves the fade by one
            // step.
            const float g = ducker_.next(i < voiceFrames);
            if (g == 1.0f) continue;
            for (int b = 0; b < groups_.count(); ++b) {
                if (b == groups_.voice) continue;
                buses_[b][i * kMixChannels] *= g;
                buses_[b][i * kMixChannels + 1] *= g;
            }
        }
    }
    std::fill(out, out + samples, 0.0f);
    for (auto& bus : buses_) {
        for (std::size_t k = 0; k < samples; ++k) {
            // Applied in the bus itself, so the stems copied below carry the volume too.
            bus[k] *= volume_;
            out[k] += bus[k];
        }
    }
    if (stems) *stems = buses_;
    limiter_.process(out, frames, kMixChannels);
}

}  // namespace kite
