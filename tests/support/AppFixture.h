#pragma once
// A fresh app on the headless backend for each test: a new runtime, shared
// state at its load values, the trace kept in memory, settings in a file of
// the test's own, and the desktop host. Time runs in whole frames of 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenContext.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/trace/Trace.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    kite::Runtime& rt() { return kite::Runtime::get(); }
    kite::Stage& stage() { return rt().stage(); }

    // Starts the app as the host does (splash screen first).
    void startApp();
    // Starts the app on the named screen instead of the splash.
    void startOn(const std::string& sceneClass);
    // Starts the app on a scene made by the test.
    void startWith(std::unique_ptr<kite::Scene> scene);
    // Starts the app on a scene that `build` makes with the app's context.
    void startWith(std::function<std::unique_ptr<kite::Scene>(const ScreenContext&)> build);

    // Runs frames until `seconds` more have passed.
    void runFor(double seconds);
    // Runs frames until the run's clock reaches `t` (no-op if it is past).
    void runUntil(double t);
    void frame();
    double now() { return stage().runTime(); }

    // Input in design units. A tap is a down, a frame, an up, a frame.
    void tap(float x, float y);
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void back();

    // The running screen layer (the running scene's first child), or null
    // during a transition.
    template <class T>
    T* screen() {
        kite::Scene* s = stage().runningScene();
        if (!s || s->children().empty()) return nullptr;
        return dynamic_cast<T*>(s->children().front().get());
    }
    // The class of the running screen, or "transition".
    std::string runningName();

    std::vector<kite::TraceEvent> events(const std::string& type) { return rt().trace().ofType(type); }
    // Events of a type whose field `key` has the text `value`.
    std::vector<kite::TraceEvent> events(const std::string& type, const std::string& key, const std::string& value);
    // The first such event, if any.
    std::optional<kite::TraceEvent> first(const std::string& type, const std::string& key, const std::string& value);

    std::string settingsPath;
    std::optional<float> hostVolume = 1.0f;
};
