#pragma once
#include <functional>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

// Sets the engine up, runs the first screen and keeps the sound in step with
// the app's trips to the background and back.
class AppDelegate final : public kite::Application {
public:
    bool onStart() override;
    void onBackground() override;
    void onForeground() override;

    // True while background music is paused because the app went away.
    bool musicWasPlaying = false;

    // Runs instead of the splash screen when set (tools start on any screen).
    static std::function<std::unique_ptr<kite::Scene>()> firstScene;
};
