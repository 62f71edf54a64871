/*
 * Passes each screen request to whichever bridge is installed at that moment, leaving a "host"
 * trace entry with the bridge's method name and its argument.
 */
#include "app/BookHost.h"

#include "app/HostBridge.h"

void BookHost::traced(const char* method, kite::TraceValue arg) const {
    trace_.emit("host", {{"method", std::string(method)}, {"arg", std::move(arg)}});
}

void BookHost::showInterstitialAds() const {
    traced("showInterstitial");
    HostBridge::current().showInterstitial();
}

void BookHost::showMail() const {
    traced("showMail");
    HostBridge::current().showMail();
}

void BookHost::showRate() const {
    traced("showRate");
    HostBridge::current().showRate();
}

void BookHost::showMore() const {
    traced("showMore");
    HostBridge::current().showMore();
}

void BookHost::logEvent(const char* name) const {
    // A null name becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    std::string event = name ? name : "";
    traced("logEvent", event);
    HostBridge::current().logEvent(event);
}

void BookHost::exitApp() const {
    traced("showCloseAds");
    HostBridge::current().showCloseAds();
}

void BookHost::setVolume(float level) const {
    traced("setVolume", static_cast<double>(level));
    HostBridge::current().setVolume(level);
}

float BookHost::getVolume() const {
    // Asked before tracing, unlike the other calls, so that the entry can carry the answer: null
    // in the trace where the caller gets 0.
    std::optional<float> v = HostBridge::current().getVolume();
    traced("getVolume", v ? kite::TraceValue(static_cast<double>(*v)) : kite::TraceValue(nullptr));
    return v.value_or(0.0f);
}
