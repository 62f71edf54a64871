/*
 * Prints each request as a line and carries out two of them: closing goes on to the app's native
 * entry, the volume to the runtime's audio.
 */
#include "web/WebHost.h"

#include <cstdio>

#include "app/NativeEntry.h"
#include "engine/Runtime.h"

namespace {
void say(const char* method, const std::string& arg = {}) {
    std::printf("picturebook host: %s(%s)\n", method, arg.c_str());
    std::fflush(stdout);
}
}  // namespace

void WebHost::showInterstitial() { say("showInterstitial"); }
void WebHost::showRate() { say("showRate"); }
void WebHost::showMail() { say("showMail"); }
void WebHost::showMore() { say("showMore"); }
void WebHost::logEvent(const std::string& name) { say("logEvent", name); }

void WebHost::showCloseAds() {
    say("showCloseAds");
    native::closeApp();
}

void WebHost::setVolume(float level) {
    say("setVolume", std::to_string(level));
    // Kept as given, without clamping, so getVolume() returns the same number.
    volume_ = level;
    kite::Runtime::get().audio().setMasterVolume(level);
}
