/*
 * Gives a test a fresh runtime and drives the app frame by frame on simulated time. SetUp resets
 * the shared state, and a start call then brings the app up at 1024 x 768; startOn and startWith
 * choose the opening scene first, because native::init comes after that choice. Touches and the
 * back key are only queued, so they take effect when frame() ticks the stage. What happened is
 * read back from the trace kept in memory. TearDown clears firstScene, which is static and would
 * carry over into the next test.
 */
#include "support/AppFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AppDelegate.h"
#include "app/GlobalVar.h"
#include "app/HostBridge.h"
#include "app/NativeEntry.h"
#include "navigator/ScreenTable.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

std::string assetRoot() {
    const char* env = std::getenv("PB_ASSETS");
    return env && *env ? env : std::string(PB_SOURCE_DIR) + "/assets";
}
}  // namespace

void AppFixture::SetUp() {
    native::resetForTests();
    navigator::install();
    kite::Runtime& r = kite::Runtime::reset();
    GlobalVar::resetToDefaults();
    srand48(0);
    r.setAssetRoot(assetRoot());
    r.trace().setKeepInMemory(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    // One file per test, so that tests running at the same time do not share settings; a file left
    // by an earlier run is removed first.
    settingsPath = (std::filesystem::temp_directory_path() / ("pb-settings-" + name + ".txt")).string();
    std::filesystem::remove(settingsPath);
    r.settings().open(settingsPath);
    HostBridge::install(std::make_unique<DesktopHost>(hostVolume));
}

void AppFixture::TearDown() {
    native::resetForTests();
    AppDelegate::firstScene = nullptr;
    kite::Runtime::reset();
    HostBridge::install(nullptr);
    std::filesystem::remove(settingsPath);
}

void AppFixture::startApp() { native::init(1024, 768); }

void AppFixture::startOn(const std::string& sceneClass) {
    ASSERT_TRUE(navigator::install(sceneClass)) << "no screen " << sceneClass;
    native::init(1024, 768);
}

void AppFixture::startWith(std::unique_ptr<kite::Scene> scene) {
    // std::function needs a callable that can be copied, which a captured unique_ptr rules out, so
    // the scene sits behind a shared_ptr. It can be handed out once; a second call would give
    // null.
    auto holder = std::make_shared<std::unique_ptr<kite::Scene>>(std::move(scene));
    startWith([holder](const ScreenContext&) { return std::move(*holder); });
}

void AppFixture::startWith(std::function<std::unique_ptr<kite::Scene>(const ScreenContext&)> build) {
    AppDelegate::firstScene = std::move(build);
    native::init(1024, 768);
}

void AppFixture::frame() { stage().tick(kFrame); }

void AppFixture::runFor(double seconds) { runUntil(now() + seconds); }

// Stops on the last frame not past t: from zero, 0.04 s gives two frames. The 1e-9 takes up the
// rounding of summed frames, so that 0.5 s gives its full 30.
void AppFixture::runUntil(double t) {
    while (now() + kFrame <= t + 1e-9) frame();
}

void AppFixture::down(float x, float y, int id) {
    stage().queueTouch(kite::TouchPhase::Began, id, stage().designToView({x, y}));
}
void AppFixture::move(float x, float y, int id) {
    stage().queueTouch(kite::TouchPhase::Moved, id, stage().designToView({x, y}));
}
void AppFixture::up(float x, float y, int id) {
    stage().queueTouch(kite::TouchPhase::Ended, id, stage().designToView({x, y}));
}
void AppFixture::tap(float x, float y) {
    // Began and Ended are taken in by separate ticks, so a tap costs two frames.
    down(x, y);
    frame();
    up(x, y);
    frame();
}
void AppFixture::back() { stage().queueBackKey(); }

std::string AppFixture::runningName() {
    if (stage().transition()) return "transition";
    kite::Scene* s = stage().runningScene();
    if (!s) return "";
    return s->screenName();
}

std::vector<kite::TraceEvent> AppFixture::events(const std::string& type, const std::string& key,
                                                 const std::string& value) {
    std::vector<kite::TraceEvent> out;
    for (const auto& e : rt().trace().events())
        if (e.type == type && e.text(key) == value) out.push_back(e);
    return out;
}

std::optional<kite::TraceEvent> AppFixture::first(const std::string& type, const std::string& key,
                                                  const std::string& value) {
    auto all = events(type, key, value);
    if (all.empty()) return std::nullopt;
    return all.front();
}
