#pragma once
#include <string>

#include "app/BookState.h"

// The process's view of the book for its front ends and tests: the one
// shared state of this run (which the app hands to every screen in its
// context) by its old names, and sound and host calls over the process's
// runtime. Screens never use it; they use their context. Static members only.
class GlobalVar {
public:
    GlobalVar() = delete;

    // The shared state of this process's run.
    static BookState& state();

    static int& numScene;
    static float& volume;
    static bool& showNaration;
    static bool& playVoice;
    static bool& autoPlay;
    static int& resultsGame;
    static int& resultsStar;
    static int& resultsScore;
    static int& resultsType;

    // A uniform integer in [min, max] from the C library's lrand48.
    static int getRandom(int min, int max);

    // Sound by bare name: "sfx/touch" plays "sfx/touch.mp3".
    static void playBackgroundMusic(std::string name, bool loop);
    static unsigned playEffect(std::string name);
    static void preloadEffect(std::string name);
    static void unloadEffect(std::string name);

    // The persistent music switch, key "MUSIC", on when never written.
    static bool isMusicEnable();
    static void setMusicEnable(bool on);

    // Host calls.
    static void jniShowInterstitialAds();
    static void jniShowMail();
    static void jniShowRate();
    static void jniShowMore();
    static void jniLogEvent(const char* name);
    static void jniExitApp();
    static void jniSetVolume();
    static float jniGetVolume();

    // Puts every member back to its value at load (tests, a new run).
    static void resetToDefaults();
};
