#include "scenes/SceneBye.h"

#include "scenes/SceneConventions.h"

using namespace kite;

bool SceneBye::build() {
    if (!Screen::build()) return false;
    auto background = Sprite::fromFile("gfx/BackgroundNotif.png");
    background->setPosition(512, 384);
    backgroundBye = add(std::move(background));
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    auto lulo = Sprite::fromFile("gfx/SplashLulo.png");
    lulo->setPosition(512, 384);
    lulo->setScale(0);
    byeLulo = add(std::move(lulo));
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
