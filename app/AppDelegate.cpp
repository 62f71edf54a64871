#include "app/AppDelegate.h"

#include "engine/Runtime.h"
#include "scenes/SceneSplash.h"

std::function<std::unique_ptr<kite::Scene>()> AppDelegate::firstScene;

bool AppDelegate::onStart() {
    kite::Stage& stage = kite::Runtime::get().stage();
    stage.setDesignResolution({1024, 768});
    stage.setStatsShown(false);
    stage.setAnimationInterval(1.0 / 60.0);
    stage.runWithScene(firstScene ? firstScene() : SceneSplash::scene());
    musicWasPlaying = false;
    return true;
}

void AppDelegate::onBackground() {
    kite::Runtime& rt = kite::Runtime::get();
    rt.stage().stopAnimation();
    rt.audio().pauseAllEffects();
    if (rt.audio().isMusicPlaying()) {
        rt.audio().pauseMusic();
        musicWasPlaying = true;
    }
}

void AppDelegate::onForeground() {
    kite::Runtime& rt = kite::Runtime::get();
    rt.stage().startAnimation();
    rt.audio().resumeAllEffects();
    if (musicWasPlaying) {
        rt.audio().resumeMusic();
        musicWasPlaying = false;
    }
}
