#pragma once
#include <functional>
#include <memory>
#include <span>

#include "app/BookState.h"
#include "app/Navigator.h"
#include "app/ScreenContext.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"

// Sets the engine up, runs the first screen and keeps the sound in step with
// the app's trips to the background and back. It owns the navigator and the
// context that every screen is handed, over the process's runtime and the
// book's shared state (both outlive it).
class AppDelegate final : public kite::Application {
public:
    AppDelegate();

    bool onStart() override;
    void onBackground() override;
    void onForeground() override;

    const ScreenContext& context() const { return context_; }

    // True while background music is paused because the app went away.
    bool musicWasPlaying = false;

    // The table of screens, given by the front end before the app starts.
    static std::span<const ScreenRow> screens;
    // Runs instead of the splash screen when set (tools start on any screen).
    static std::function<std::unique_ptr<kite::Scene>(const ScreenContext&)> firstScene;

private:
    Navigator navigator_;
    ScreenContext context_;
};
