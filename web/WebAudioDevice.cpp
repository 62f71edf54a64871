/*
 * Passes the engine's sound calls on to the page's functions and keeps just enough state to answer
 * for them. Playing and preloading go through load(), which sends a file's bytes once and
 * remembers by path whether it could be read. Music has two flags here, playing and paused, while
 * its natural end is known only to the page. After shutdown() nothing can be started or loaded
 * again.
 */
#include "web/WebAudioDevice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/io/AssetSource.h"

// The page's side, in web/library_book.js.
extern "C" {
// C linkage keeps these names unmangled, so that the page's functions can be matched to them.
void pb_audio_load(const char* key, const std::uint8_t* data, int size);
void pb_audio_unload(const char* key);
void pb_audio_play_music(const char* key, int loop, int group);
void pb_audio_stop_music();
void pb_audio_pause_music();
void pb_audio_resume_music();
int pb_audio_music_ended();
void pb_audio_play_effect(unsigned id, const char* key, int loop, int group);
void pb_audio_stop_effect(unsigned id);
void pb_audio_stop_all_effects();
void pb_audio_pause_all_effects();
void pb_audio_resume_all_effects();
void pb_audio_set_volume(float volume);
void pb_audio_set_groups(int count, int voice, float depthDb, float attackSeconds, float releaseSeconds);
void pb_audio_shutdown();
}

namespace kite {

bool WebAudioDevice::load(const std::string& path) {
    // An unreadable file is remembered as well, so later calls answer false without reading it
    // again.
    auto it = known_.find(path);
    if (it != known_.end()) return it->second;
    std::vector<std::uint8_t> bytes;
    const bool readable = assetSource().read(path, bytes) && !bytes.empty();
    // `bytes` is freed when load returns, so the page has to take its copy during this call.
    if (readable) pb_audio_load(path.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    known_[path] = readable;
    return readable;
}

void WebAudioDevice::playMusic(const std::string& path, bool loop, int group) {
    if (shutDown_) return;
    // The old track stops before the new one is looked up, so a file that cannot be read leaves
    // silence and both flags false.
    pb_audio_stop_music();
    playing_ = paused_ = false;
    if (!load(path)) return;
    pb_audio_play_music(path.c_str(), loop ? 1 : 0, group);
    playing_ = true;
}

void WebAudioDevice::stopMusic(bool) {
    pb_audio_stop_music();
    playing_ = paused_ = false;
}

void WebAudioDevice::pauseMusic() {
    if (!playing_) return;
    pb_audio_pause_music();
    paused_ = true;
}

void WebAudioDevice::resumeMusic() {
    if (!paused_) return;
    pb_audio_resume_music();
    paused_ = false;
}

// `playing_` stays true when a track runs out by itself, hence the question to the page.
bool WebAudioDevice::musicPlaying() const { return playing_ && !paused_ && !pb_audio_music_ended(); }

void WebAudioDevice::playEffect(unsigned id, const std::string& path, bool loop, int group) {
    if (shutDown_ || !load(path)) return;
    pb_audio_play_effect(id, path.c_str(), loop ? 1 : 0, group);
}

void WebAudioDevice::stopEffect(unsigned id) { pb_audio_stop_effect(id); }
void WebAudioDevice::stopAllEffects() { pb_audio_stop_all_effects(); }
void WebAudioDevice::pauseAllEffects() { pb_audio_pause_all_effects(); }
void WebAudioDevice::resumeAllEffects() { pb_audio_resume_all_effects(); }

void WebAudioDevice::preloadEffect(const std::string& path) {
    if (!shutDown_) load(path);
}

void WebAudioDevice::unloadEffect(const std::string& path) {
    // Forgetting the path makes the next use read the file again, also one that failed before. A
    // path not held is left alone.
    if (known_.erase(path)) pb_audio_unload(path.c_str());
}

void WebAudioDevice::setMasterVolume(float volume) { pb_audio_set_volume(std::clamp(volume, 0.0f, 1.0f)); }

void WebAudioDevice::setGroups(const SoundGroups& groups) {
    const Ducking& d = groups.ducking;
    pb_audio_set_groups(groups.count(), groups.voice, d.depthDb, d.attackSeconds, d.releaseSeconds);
}

void WebAudioDevice::shutdown() {
    pb_audio_shutdown();
    // The page's sounds are gone, so no path may count as loaded any more.
    known_.clear();
    playing_ = paused_ = false;
    shutDown_ = true;
}

}  // namespace kite
