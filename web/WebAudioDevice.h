#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace kite {

// Sound through the browser's Web Audio: the device reads a file's bytes
// through the asset source once and hands them to the page, which decodes
// them (MP3 included) and keeps the sound by its path; the page plays one
// music track and effects by id (web/library_book.js). Decoding takes a
// moment, so a sound asked for before it is ready starts when it is. Until
// the page's first touch or key the browser keeps sound back: effects asked
// for then are dropped, the music starts at that touch.
// Each group has its gain node; the groups other than the voice pass through
// one more, which gives way while the voice sounds with the same depth and
// times as the engine's mixer. A file that is missing or does not decode
// plays nothing.
class WebAudioDevice final : public AudioDevice {
public:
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

private:
    // Hands the file to the page unless it has it; false when it cannot be read.
    bool load(const std::string& path);

    std::map<std::string, bool> known_;  // path -> readable
    bool playing_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
};

}  // namespace kite
