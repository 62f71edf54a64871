/*
 * Holds the process's one bridge and carries out the desktop host's calls. The bridge is made on
 * first use if none was installed, and setVolume and keepVolume share a flag that separates
 * changing the volume from writing it.
 */
#include "app/HostBridge.h"

#include "app/DesktopLinks.h"
#include "app/DesktopVolume.h"
#include "app/NativeEntry.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {
std::unique_ptr<HostBridge>& slot() {
    static std::unique_ptr<HostBridge> bridge;
    return bridge;
}
}  // namespace

HostBridge& HostBridge::current() {
    if (!slot()) slot() = std::make_unique<DesktopHost>(std::nullopt);
    return *slot();
}

void HostBridge::install(std::unique_ptr<HostBridge> bridge) {
    // The bridge held before is destroyed here, so a reference got from current() must not be kept
    // across an install.
    slot() = bridge ? std::move(bridge) : std::make_unique<DesktopHost>(std::nullopt);
}

void DesktopHost::showCloseAds() { native::closeApp(); }

void DesktopHost::showRate() {
    if (opensLinks_) desktop_links::open(desktop_links::kRatePage);
}

void DesktopHost::showMail() {
    if (opensLinks_) desktop_links::open(desktop_links::kMail);
}

void DesktopHost::showMore() {
    if (opensLinks_) desktop_links::open(desktop_links::kMorePage);
}

void DesktopHost::setVolume(float level) {
    volume_ = level;
    kite::Runtime::get().audio().setMasterVolume(level);
    volumeUnsaved_ = !volumeFile_.empty();
}

void DesktopHost::keepVolume() {
    if (!volumeUnsaved_ || !volume_) return;
    // Cleared before the write, so a failed one is not tried again until the volume is next set.
    volumeUnsaved_ = false;
    std::string error;
    // The log says the same failure once.
    if (!desktop_volume::write(volumeFile_, *volume_, error))
        kite::warn("cannot keep the volume: " + error + " (it holds for this run)");
}
