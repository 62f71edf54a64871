#pragma once
// Sound by bare name ("sfx/touch" plays "sfx/touch.mp3") and the persistent
// music switch, over the audio player and the settings it is given (neither
// owned).
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/storage/KeyValueStore.h"

class Sounds {
public:
    Sounds(kite::AudioPlayer& audio, kite::KeyValueStore& settings) : audio_(audio), settings_(settings) {}

    void playBackgroundMusic(std::string name, bool loop) const;
    unsigned playEffect(std::string name) const;
    void preloadEffect(std::string name) const;
    void unloadEffect(std::string name) const;

    // The music switch, key "MUSIC", on when never written.
    bool isMusicEnable() const;
    void setMusicEnable(bool on) const;

private:
    kite::AudioPlayer& audio_;
    kite::KeyValueStore& settings_;
};

// A uniform integer in [min, max] from the C library's lrand48.
int randomBetween(int min, int max);
