#pragma once
#include <memory>
#include <optional>
#include <string>

// The calls the app makes to its host (ads, analytics, store and mail links,
// the device volume). One bridge is installed per process: the Java host's
// when a Java VM is attached, the desktop host's otherwise.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual void showInterstitial() = 0;
    virtual void showRate() = 0;
    virtual void showMail() = 0;
    virtual void showMore() = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void showCloseAds() = 0;
    virtual void setVolume(float level) = 0;
    // The host's volume, or nothing when the host lacks the method.
    virtual std::optional<float> getVolume() = 0;

    static HostBridge& current();
    // Installs `bridge` (null installs the desktop host with no volume).
    static void install(std::unique_ptr<HostBridge> bridge);
};

// The host of desktop and headless runs: every call is recorded (the trace
// shows it); the volume is a value given at start and is the audio player's
// master volume; asking it to close the app closes the app, as the Java host
// does. For a window run it can also keep the volume in a file from one run
// to the next and open the rate, mail and more links on the desktop.
class DesktopHost final : public HostBridge {
public:
    explicit DesktopHost(std::optional<float> volume) : volume_(volume) {}

    // Every volume set from now on is kept in `file` ("" keeps it for the
    // run only), written by keepVolume. A failed write is said once on the
    // log; the value holds for the run.
    void keepVolumeIn(std::string file) { volumeFile_ = std::move(file); }
    // Writes the volume set since the last write, if any. The window calls it
    // when no finger is down, so that dragging the slider writes the file
    // once, when it is let go, rather than on every move.
    void keepVolume();
    // Rate, mail and more open their page or address on the desktop.
    void setOpensLinks(bool on) { opensLinks_ = on; }

    void showInterstitial() override {}
    void showRate() override;
    void showMail() override;
    void showMore() override;
    void logEvent(const std::string&) override {}
    void showCloseAds() override;
    void setVolume(float level) override;
    std::optional<float> getVolume() override { return volume_; }

private:
    std::optional<float> volume_;
    std::string volumeFile_;
    bool volumeUnsaved_ = false;
    bool opensLinks_ = false;
};
