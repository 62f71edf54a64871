#pragma once
#include "app/HostBridge.h"

// The host of the browser page: every call is written to the browser's
// console (the trace records it as well); the volume is the page's own, 1.0
// at start, and is the audio player's master volume; asking it to close the
// app closes the app, which ends the book on its last screen.
class WebHost final : public HostBridge {
public:
    void showInterstitial() override;
    void showRate() override;
    void showMail() override;
    void showMore() override;
    void logEvent(const std::string& name) override;
    void showCloseAds() override;
    void setVolume(float level) override;
    std::optional<float> getVolume() override { return volume_; }

private:
    float volume_ = 1.0f;
};
