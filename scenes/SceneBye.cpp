/*
 * Shows the goodbye picture, stops the music for the farewell sound, and after two seconds leaves
 * the closing of the app to the host.
 */
#include "scenes/SceneBye.h"

#include "scenes/SceneConventions.h"

using namespace kite;

bool SceneBye::build() {
    if (!Screen::build()) return false;
    backgroundBye = scenes::addSprite(*this, "gfx/BackgroundNotif.png", {512, 384});
    byeLulo = scenes::addSprite(*this, "gfx/SplashLulo.png", {512, 384});
    // Starts at no size, so that playOpening can grow it to 1.
    byeLulo->setScale(0);
    enableInput();
    playOpening();
    return true;
}

void SceneBye::playOpening() {
    AudioPlayer& audio = ctx().audio;
    audio.stopMusic(false);
    audio.playEffect("sfx/tamat_bye.mp3");
    byeLulo->runAction(backOut(scaleTo(1.0f, 1.0)));
    runAction(sequence(wait(2.0), call([this] { exitApp(); })));
}

void SceneBye::exitApp() { ctx().host.exitApp(); }
