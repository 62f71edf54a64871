#include "app/GlobalVar.h"

#include <cstdlib>
#include <cstring>

#include "app/HostBridge.h"
#include "engine/Runtime.h"

int GlobalVar::numScene = 9;
float GlobalVar::volume = 1.0f;
bool GlobalVar::showNaration = true;
bool GlobalVar::playVoice = false;
bool GlobalVar::autoPlay = false;
int GlobalVar::resultsGame = 0;
int GlobalVar::resultsStar = 0;
int GlobalVar::resultsScore = 0;
int GlobalVar::resultsType = 0;

namespace {

constexpr const char* kMusicKey = "MUSIC";

// The bare name with ".mp3", bounded to 1024 bytes as the audio calls take it.
std::string soundFile(std::string name) {
    name += ".mp3";
    char buffer[1024];
    std::strncpy(buffer, name.c_str(), sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

void traceHost(const char* method, kite::TraceValue arg = nullptr) {
    kite::Runtime::get().trace().emit("host", {{"method", std::string(method)}, {"arg", std::move(arg)}});
}

}  // namespace

int GlobalVar::getRandom(int min, int max) {
    if (max < min) return min;
    long range = static_cast<long>(max) - min + 1;
    return static_cast<int>(min + lrand48() % range);
}

void GlobalVar::playBackgroundMusic(std::string name, bool loop) {
    kite::Runtime::get().audio().playMusic(soundFile(std::move(name)), loop);
}

unsigned GlobalVar::playEffect(std::string name) {
    return kite::Runtime::get().audio().playEffect(soundFile(std::move(name)));
}

void GlobalVar::preloadEffect(std::string name) {
    kite::Runtime::get().audio().preloadEffect(soundFile(std::move(name)));
}

void GlobalVar::unloadEffect(std::string name) {
    kite::Runtime::get().audio().unloadEffect(soundFile(std::move(name)));
}

bool GlobalVar::isMusicEnable() { return kite::Runtime::get().settings().getBool(kMusicKey, true); }

void GlobalVar::setMusicEnable(bool on) { kite::Runtime::get().settings().setBool(kMusicKey, on); }

void GlobalVar::jniShowInterstitialAds() {
    traceHost("showInterstitial");
    HostBridge::current().showInterstitial();
}

void GlobalVar::jniShowMail() {
    traceHost("showMail");
    HostBridge::current().showMail();
}

void GlobalVar::jniShowRate() {
    traceHost("showRate");
    HostBridge::current().showRate();
}

void GlobalVar::jniShowMore() {
    traceHost("showMore");
    HostBridge::current().showMore();
}

void GlobalVar::jniLogEvent(const char* name) {
    std::string event = name ? name : "";
    traceHost("logEvent", event);
    HostBridge::current().logEvent(event);
}

void GlobalVar::jniExitApp() {
    traceHost("showCloseAds");
    HostBridge::current().showCloseAds();
}

void GlobalVar::jniSetVolume() {
    traceHost("setVolume", static_cast<double>(volume));
    HostBridge::current().setVolume(volume);
}

float GlobalVar::jniGetVolume() {
    std::optional<float> v = HostBridge::current().getVolume();
    traceHost("getVolume", v ? kite::TraceValue(static_cast<double>(*v)) : kite::TraceValue(nullptr));
    return v.value_or(0.0f);
}

void GlobalVar::resetToDefaults() {
    numScene = 9;
    volume = 1.0f;
    showNaration = true;
    playVoice = false;
    autoPlay = false;
    resultsGame = resultsStar = resultsScore = resultsType = 0;
}
