/*
 * Gives static access to one BookState and to sound and host calls. The named members are
 * references into that state, so a write through either is seen by both. The sound and host
 * helpers are built afresh for each call from the current runtime, and nothing of them is kept
 * between calls.
 */
#include "app/GlobalVar.h"

#include "app/BookHost.h"
#include "app/Sounds.h"
#include "engine/Runtime.h"

namespace {
Sounds sounds() { return {kite::Runtime::get().audio(), kite::Runtime::get().settings()}; }
BookHost host() { return BookHost(kite::Runtime::get().trace()); }
}  // namespace

BookState& GlobalVar::state() {
    // Trivially destructible, so its end at exit orders with nothing.
    static BookState book;
    return book;
}

// Bound during static initialisation. Going through state() makes the object exist by then,
// whichever file is initialised first.
int& GlobalVar::numScene = state().numScene;
float& GlobalVar::volume = state().volume;
bool& GlobalVar::showNaration = state().showNaration;
bool& GlobalVar::playVoice = state().playVoice;
bool& GlobalVar::autoPlay = state().autoPlay;
int& GlobalVar::resultsGame = state().resultsGame;
int& GlobalVar::resultsStar = state().resultsStar;
int& GlobalVar::resultsScore = state().resultsScore;
int& GlobalVar::resultsType = state().resultsType;

int GlobalVar::getRandom(int min, int max) { return randomBetween(min, max); }

void GlobalVar::playBackgroundMusic(std::string name, bool loop) { sounds().playBackgroundMusic(std::move(name), loop); }
unsigned GlobalVar::playEffect(std::string name) { return sounds().playEffect(std::move(name)); }
void GlobalVar::preloadEffect(std::string name) { sounds().preloadEffect(std::move(name)); }
void GlobalVar::unloadEffect(std::string name) { sounds().unloadEffect(std::move(name)); }
bool GlobalVar::isMusicEnable() { return sounds().isMusicEnable(); }
void GlobalVar::setMusicEnable(bool on) { sounds().setMusicEnable(on); }

void GlobalVar::jniShowInterstitialAds() { host().showInterstitialAds(); }
void GlobalVar::jniShowMail() { host().showMail(); }
void GlobalVar::jniShowRate() { host().showRate(); }
void GlobalVar::jniShowMore() { host().showMore(); }
void GlobalVar::jniLogEvent(const char* name) { host().logEvent(name); }
void GlobalVar::jniExitApp() { host().exitApp(); }
// Sends the shared volume, so a caller sets that first.
void GlobalVar::jniSetVolume() { host().setVolume(volume); }
float GlobalVar::jniGetVolume() { return host().getVolume(); }

// Assigns over the same object, so the references above stay valid. The page count drops to 0
// until the next AppDelegate sets it.
void GlobalVar::resetToDefaults() { state().reset(); }
