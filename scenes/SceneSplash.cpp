/*
 * Plays a fixed opening with no input and then moves on to the menu. build loads the sounds and
 * sprites and starts playOpening, whose timed actions overlap. The screen's own waits carry
 * control from there: afterOpening comes at 3 s, and playClosing adds 3 s more before afterClosing
 * leaves.
 */
#include "scenes/SceneSplash.h"

#include "engine/nodes/FlowerBurst.h"
#include "scenes/SceneConventions.h"

using namespace kite;

namespace {
constexpr const char* kStarFile = "gfx/SplashStar.png";
constexpr Vec2 kLuloRest{334, 477};
}  // namespace

using scenes::addSprite;

bool SceneSplash::build() {
    if (!Screen::build()) return false;
    // The star sprite and the flower burst share this texture, so it is kept in a member until
    // afterOpening needs it.
    starTexture = ctx().textures.add(kStarFile);

    ctx().sounds.preloadEffect("sfx/touch");
    ctx().sounds.preloadEffect("sfx/title");
    ctx().sounds.preloadEffect("sfx/splash_lulo");
    ctx().sounds.preloadEffect("sfx/splash_star");

    addSprite(*this, "gfx/SplashBackground.png", {512, 384});
    addSprite(*this, "gfx/LogoQuelo.png", {968, 722});
    splashTitle = addSprite(*this, "gfx/SplashTitle.png", {624, 471});
    splashLulo = addSprite(*this, "gfx/SplashLulo.png", kLuloRest);
    addSprite(*this, "gfx/SplashBar.png", {512, 159});
    auto barFull = ProgressBar::create(Sprite::fromFile("gfx/SplashBarFull.png"));
    barFull->setMidpoint({0, 0});
    barFull->setChangeRate({1, 0});
    barFull->setPercentage(0);
    barFull->setPosition(512, 224);
    splashBarFull = add(std::move(barFull));
    auto star = Sprite::fromTexture(starTexture);
    star->setPosition(741, 230);
    splashStar = add(std::move(star));

    enableInput();
    playOpening();
    return true;
}

void SceneSplash::playOpening() {
    playEffect("sfx/splash_lulo");

    splashStar->setScale(0);
    splashTitle->setScale(0);
    splashTitle->runAction(backOut(scaleTo(1.0f, 1.0)));

    // Starts 1024 above the resting place, at y 1501. The drop must be the same 1024 for the
    // narrator to land on 477.
    splashLulo->setPosition(kLuloRest + Vec2{0, 1024});
    splashLulo->runAction(sequence(wait(1.0), bounceOut(moveBy({0, -1024}, 0.75))));

    // The bar starts at 2.0 s and is full at 3.28 s, so it is still filling when afterOpening
    // brings in the star at 3.0 s.
    splashBarFull->runAction(sequence(wait(2.0), call([this] { sStar(); }), progressTo(100, 1.28)));

    runAction(sequence(wait(3.0), call([this] { afterOpening(); })));
}

void SceneSplash::afterOpening() {
    splashStar->runAction(backOut(scaleTo(1.0f, 0.5)));

    auto flower = FlowerBurst::create(0.5, 150.5f, starTexture);
    flower->setPosition(splashStar->position());
    add(std::move(flower));

    playClosing();
}

void SceneSplash::playClosing() { runAction(sequence(wait(3.0), call([this] { afterClosing(); }))); }

void SceneSplash::afterClosing() {
    // starTexture still holds a reference, so the texture outlives its removal here for as long as
    // the screen does.
    ctx().textures.remove(kStarFile);
    ctx().sounds.unloadEffect("sfx/splash_lulo");
    ctx().navigator.go(ScreenId::Menu, Transition::fade(1.0));
}
