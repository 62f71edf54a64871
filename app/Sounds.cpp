/*
 * Completes bare sound names with ".mp3" for the audio player, reads and writes the music switch
 * in the settings store, and draws random integers. The play calls do not read the switch.
 */
#include "app/Sounds.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kMusicKey = "MUSIC";

// The bare name with ".mp3", bounded to 1024 bytes as the audio calls take it.
std::string soundFile(std::string name) {
    name += ".mp3";
    // strncpy writes no terminator when the name fills the space, so the last byte is set by hand.
    char buffer[1024];
    std::strncpy(buffer, name.c_str(), sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

}  // namespace

void Sounds::playBackgroundMusic(std::string name, bool loop) const { audio_.playMusic(soundFile(std::move(name)), loop); }

unsigned Sounds::playEffect(std::string name) const { return audio_.playEffect(soundFile(std::move(name))); }

void Sounds::preloadEffect(std::string name) const { audio_.preloadEffect(soundFile(std::move(name))); }

void Sounds::unloadEffect(std::string name) const { audio_.unloadEffect(soundFile(std::move(name))); }

bool Sounds::isMusicEnable() const { return settings_.getBool(kMusicKey, true); }

void Sounds::setMusicEnable(bool on) const { settings_.setBool(kMusicKey, on); }

int randomBetween(int min, int max) {
    if (max < min) return min;
    // With min 1 and max 3 the range is 3, so the remainder 0 to 2 gives 1 to 3.
    long range = static_cast<long>(max) - min + 1;
    return static_cast<int>(min + lrand48() % range);
}
