/*
 * Turns the app's audio calls into trace entries and calls on one owned device. A silent device
 * fills in whenever no real one is set, so the methods use device_ without a null check. A play
 * call returns at once after shutdown, otherwise records the file under the app's own name and
 * then gives the device the resolved path, with the group looked up by the app's name. Setting a
 * device and setting the groups both pass the groups on, so either may come first.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/trace/Trace.h"

namespace kite {

AudioPlayer::AudioPlayer() : device_(std::make_unique<SilentAudioDevice>()) {}

void AudioPlayer::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    device_->setGroups(groups_);
}

std::unique_ptr<AudioDevice> AudioPlayer::takeDevice() {
    std::unique_ptr<AudioDevice> device = std::move(device_);
    // The move left device_ null; it is refilled at once because the other methods dereference it
    // unchecked.
    device_ = std::make_unique<SilentAudioDevice>();
    device->shutdown();
    device->reopen();
    return device;
}

void AudioPlayer::setGroups(SoundGroups groups) {
    groups_ = std::move(groups);
    device_->setGroups(groups_);
}

// With the root "assets", "sfx/touch.mp3" becomes "assets/sfx/touch.mp3", while "/tmp/a.mp3" stays
// as it is.
std::string AudioPlayer::resolve(const std::string& file) const {
    if (file.empty() || file.front() == '/' || root_.empty()) return file;
    return root_ + "/" + file;
}

// A negative id, loop or release leaves that field out of the entry. The id is a long long so that
// every unsigned id fits beside -1.
void AudioPlayer::record(const char* type, const char* action, const std::string& file, long long id, int loop,
                         int release) {
    if (!trace_) return;
    TraceFields f{{"action", std::string(action)}};
    if (!file.empty()) f.emplace_back("file", file);
    if (id >= 0) f.emplace_back("id", id);
    if (loop >= 0) f.emplace_back("loop", loop != 0);
    if (release >= 0) f.emplace_back("release", release != 0);
    trace_->emit(type, std::move(f));
}

void AudioPlayer::playMusic(const std::string& file, bool loop) {
    if (shutDown_) return;
    // Kept after a stop as well, since the stop, pause and resume entries take their file name
    // from here.
    music_ = file;
    record("music", "play", file, -1, loop);
    device_->playMusic(resolve(file), loop, groups_.of(file));
}

void AudioPlayer::stopMusic(bool release) {
    if (shutDown_) return;
    record("music", "stop", music_, -1, -1, release);
    device_->stopMusic(release);
}

void AudioPlayer::pauseMusic() {
    if (shutDown_) return;
    record("music", "pause", music_);
    device_->pauseMusic();
}

void AudioPlayer::resumeMusic() {
    if (shutDown_) return;
    record("music", "resume", music_);
    device_->resumeMusic();
}

bool AudioPlayer::isMusicPlaying() const { return !shutDown_ && device_->musicPlaying(); }

unsigned AudioPlayer::playEffect(const std::string& file, bool loop) {
    if (shutDown_) return 0;
    unsigned id = ++nextId_;
    // The counter wraps from its largest value to 0, which means no effect, so that value is
    // skipped and 1 comes next.
    if (id == 0) id = ++nextId_;
    record("effect", "play", file, id, loop ? 1 : -1);
    device_->playEffect(id, resolve(file), loop, groups_.of(file));
    return id;
}

void AudioPlayer::stopEffect(unsigned id) {
    if (shutDown_ || id == 0) return;
    record("effect", "stop", "", id);
    device_->stopEffect(id);
}

void AudioPlayer::stopAllEffects() {
    if (shutDown_) return;
    record("effect", "stop-all", "");
    device_->stopAllEffects();
}

void AudioPlayer::pauseAllEffects() {
    if (shutDown_) return;
    record("effect", "pause-all", "");
    device_->pauseAllEffects();
}

void AudioPlayer::resumeAllEffects() {
    if (shutDown_) return;
    record("effect", "resume-all", "");
    device_->resumeAllEffects();
}

void AudioPlayer::preloadEffect(const std::string& file) {
    if (shutDown_) return;
    loaded_.insert(file);
    record("effect", "preload", file);
    device_->preloadEffect(resolve(file));
}

void AudioPlayer::unloadEffect(const std::string& file) {
    if (shutDown_) return;
    loaded_.erase(file);
    record("effect", "unload", file);
    device_->unloadEffect(resolve(file));
}

void AudioPlayer::shutdown() {
    if (shutDown_) return;
    if (trace_) trace_->emit("audio", {{"action", std::string("shutdown")}});
    device_->shutdown();
    loaded_.clear();
    shutDown_ = true;
}

void AudioPlayer::setMasterVolume(float v) {
    if (!shutDown_) device_->setMasterVolume(v);
}

}  // namespace kite
