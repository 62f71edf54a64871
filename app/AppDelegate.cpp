/*
 * Ties the app's life cycle to the engine. Construction builds the navigator over the table of
 * screens and the context over the runtime and shared state, onStart sets the stage up and runs
 * the first scene, and the background and foreground calls stop and restart animation and sound.
 * The static table must be set before construction, which copies the span and counts its pages.
 */
#include "app/AppDelegate.h"

#include "app/GlobalVar.h"
#include "app/SoundGroupTable.h"
#include "engine/Runtime.h"

std::span<const ScreenRow> AppDelegate::screens;
std::function<std::unique_ptr<kite::Scene>(const ScreenContext&)> AppDelegate::firstScene;

AppDelegate::AppDelegate()
    : navigator_(kite::Runtime::get().stage(), screens), context_(kite::Runtime::get(), GlobalVar::state(), navigator_) {
    // Context and navigator refer to each other, so this pointer can only be set once both exist;
    // without it every make gives an empty scene.
    navigator_.setContext(&context_);
    context_.book.numScene = navigator_.count(ScreenKind::Page);
    // The narration ducks the rest of the mix.
    context_.audio.setGroups(bookSoundGroups());
}

bool AppDelegate::onStart() {
    kite::Stage& stage = context_.stage;
    stage.setDesignResolution({1024, 768});
    // The first screen's pictures are read at the frame's density at once.
    context_.textures.setFrameScale(stage.pixelsPerUnit());
    stage.setStatsShown(false);
    stage.setAnimationInterval(1.0 / 60.0);
    stage.runWithScene(firstScene ? firstScene(context_) : navigator_.make(ScreenId::Splash));
    musicWasPlaying = false;
    return true;
}

void AppDelegate::onBackground() {
    context_.stage.stopAnimation();
    context_.audio.pauseAllEffects();
    // Only music playing now is marked, so music that was already silent stays silent on return.
    if (context_.audio.isMusicPlaying()) {
        context_.audio.pauseMusic();
        musicWasPlaying = true;
    }
}

void AppDelegate::onForeground() {
    context_.stage.startAnimation();
    context_.audio.resumeAllEffects();
    if (musicWasPlaying) {
        context_.audio.resumeMusic();
        musicWasPlaying = false;
    }
}
