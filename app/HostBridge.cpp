#include "app/HostBridge.h"

#include "app/NativeEntry.h"
#include "engine/Runtime.h"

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
    slot() = bridge ? std::move(bridge) : std::make_unique<DesktopHost>(std::nullopt);
}

void DesktopHost::showCloseAds() { native::closeApp(); }

void DesktopHost::setVolume(float level) {
    volume_ = level;
    kite::Runtime::get().audio().setMasterVolume(level);
}
