#pragma once
// The host calls the screens make (ads, store and mail links, analytics, the
// device volume), each written to the trace first and then passed to the
// installed host bridge. Holds the trace it is given, not owned.
#include <string>

#include "engine/trace/Trace.h"

class BookHost {
public:
    explicit BookHost(kite::Trace& trace) : trace_(trace) {}

    void showInterstitialAds() const;
    void showMail() const;
    void showRate() const;
    void showMore() const;
    void logEvent(const char* name) const;
    void exitApp() const;
    void setVolume(float level) const;
    // The host's volume; 0 when the host has no volume method.
    float getVolume() const;

private:
    void traced(const char* method, kite::TraceValue arg = nullptr) const;

    kite::Trace& trace_;
};
