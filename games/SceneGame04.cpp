#include "games/SceneGame04.h"

#include <cstdlib>

#include "engine/actions/Tweens.h"
#include "games/GameConventions.h"
#include "scenes/SceneConventions.h"

using namespace kite;

namespace {

constexpr const char* kBasketFile = "gfx/SceneGame04/Keranjang.png";
constexpr const char* kAppleFile = "gfx/SceneGame04/ApelUtuh.png";

constexpr Vec2 kDropPoints[SceneGame04::kColumnCount] = {{172, 625}, {342, 625}, {512, 625}, {682, 625}, {852, 625}};
constexpr Vec2 kBasketStart{512, 130};

// While an arrow is held the basket steps 40 units every 0.1 s, its walk
// tagged by the arrow.
constexpr float kStep = 40;
constexpr int kWalkLeftAction = 1;
constexpr int kWalkRightAction = 2;

// The catch zone is the basket's box narrowed by 80 at each side and cut by
// 72 at the top, so only an apple that drops into the opening counts.
Rect catchZone(const Rect& basket) { return {basket.x + 80, basket.y, basket.width - 160, basket.height - 72}; }

}  // namespace

using scenes::addSprite;

SceneGame04::SceneGame04() : GameScreen(4) {}

// --- Build -------------------------------------------------------------------

void SceneGame04::layOut() {
    for (int c = 0; c < kColumnCount; ++c) dropPoints[c] = kDropPoints[c];

    background = addSprite(*this, "gfx/SceneGame04/Background.png", {512, 384});
    // The score label is tagged 1 and the clock label 2, as dumps show them.
    const games::PanelLabels panels = games::addClockAndScore(*this, 2, 1);
    labelTime = panels.clock;
    labelScore = panels.score;
    buttonKanan = addSprite(*this, "gfx/SceneGame04/ButtonKanan.png", {944, 184});
    buttonKiri = addSprite(*this, "gfx/SceneGame04/ButtonKiri.png", {80, 184});

    // The apple that drops into the basket sits at its top centre, behind a
    // second copy of the basket art, so it seems to fall inside.
    auto basket = Sprite::fromFile(kBasketFile);
    basket->setPosition(kBasketStart);
    const Vec2 size = basket->contentSize();
    apelKeranjang = addSprite(*basket, kAppleFile, {size.x / 2, size.y});
    addSprite(*basket, kBasketFile, {size.x / 2, size.y / 2});
    keranjang = add(std::move(basket));

    addHome({70, 708}, 0);
}

// --- Opening and play --------------------------------------------------------

void SceneGame04::playOpening() {
    playTitle();

    score = 0;
    timeLeft = games::kGameSeconds;
    closingTarget = kToMenu;
    spawnCount = 0;
    caughtCount = 0;
    apelKeranjang->setOpacity(0);

    keranjang->setPosition(kBasketStart.x, keranjang->position().y);
    keranjang->runAction(blink(15, 3.0));

    runAction(sequence(wait(2.0), call([this] { sBersiapMulai(); }), wait(1.0), call([this] { startGame(); })));
}

void SceneGame04::startGame() {
    schedule("cekWaktu", 1.0, [this](double dt) { cekWaktu(static_cast<float>(dt)); });
    runAction(sequence(wait(1.0), call([this] { resetApel(); })));
    // Ends the blink and any walk the child started during the opening.
    keranjang->stopAllActions();
    keranjang->runAction(forever(sequence(wait(0), call([this] { cekKenaApel(); }))));
}

void SceneGame04::resetApel() {
    const int c = static_cast<int>(lrand48() % kColumnCount);
    spawnCount += 1;

    auto apple = Sprite::fromFile(kAppleFile);
    apple->setPosition(dropPoints[c]);
    apple->setScale(0);
    // It pops up, then falls from y = 625 to y = 105.
    apple->runAction(sequence(scaleTo(1.3f, 0.25), scaleTo(1.0f, 0.15), call([this] { sApelJatuh(); }),
                              moveBy({0, -520}, 1.5), callWith([this](Node* self) { jadiinPecah(self); })));
    add(std::move(apple), 0, kFirstAppleTag + spawnCount);

    // The gap shrinks from 4 s at the full minute to 1 s in the last 19 s.
    const int gap = timeLeft / 20 + 1;
    runAction(sequence(wait(gap), call([this] { resetApel(); })));
}

void SceneGame04::cekKenaApel() {
    const Rect zone = catchZone(keranjang->boundingBox());
    for (int k = 1; k <= spawnCount; ++k) {
        Node* apple = childByTag(kFirstAppleTag + k);
        // A breaking apple carries its blinking copy as a child.
        if (!apple || !apple->children().empty() || !apple->boundingBox().intersects(zone)) continue;

        apple->removeFromParent();
        sApelTangkap();
        if (timeLeft != 0) {
            score += 10;
            caughtCount += 1;
            updateScoreLabel();
        }

        apelKeranjang->stopAllActions();
        apelKeranjang->setOpacity(255);
        apelKeranjang->runAction(together(rotateBy(360, 0.5), fadeOut(0.5)));

        showPoints("gfx/PoinPlus10.png", keranjang->position());
    }
}

void SceneGame04::jadiinPecah(Node* apple) {
    const Vec2 size = apple->contentSize();
    Sprite* broken = addSprite(*apple, kAppleFile, {size.x / 2, size.y / 2});
    broken->runAction(blink(10, 2.0));

    sApelPecah();

    // The apple fades at once; its copy blinks on in its place until both go.
    apple->runAction(sequence(fadeOut(0.1), wait(1.0), removeSelf()));

    showPoints("gfx/PoinMinus2.png", apple->position());

    if (timeLeft != 0) {
        score = games::minusPoints(score, 2);
        updateScoreLabel();
    }
}

void SceneGame04::showPoints(const char* file, Vec2 at) {
    auto points = Sprite::fromFile(file);
    points->setOpacity(0);
    points->runAction(sequence(place(at),
                               together(backOut(moveBy({0, 80}, 0.6)), sequence(fadeIn(0.1), wait(0.4), fadeOut(0.1))),
                               removeSelf()));
    add(std::move(points));
}

void SceneGame04::updateScoreLabel() {
    if (score <= 9999) labelScore->setText(games::scoreText(score));
}

// --- Basket ------------------------------------------------------------------

void SceneGame04::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    const Vec2 at = touches.front().location;
    if (buttonKiri->boundingBox().contains(at))
        holdArrow(buttonKiri, isLeftHeld, kWalkLeftAction, -kStep);
    else if (buttonKanan->boundingBox().contains(at))
        holdArrow(buttonKanan, isRightHeld, kWalkRightAction, kStep);
}

void SceneGame04::touchesMoved(const TouchSet& touches) {
    if (touches.empty()) return;
    const Vec2 at = touches.front().location;
    if (isLeftHeld && !buttonKiri->boundingBox().contains(at)) releaseArrow(buttonKiri, isLeftHeld, kWalkLeftAction);
    if (isRightHeld && !buttonKanan->boundingBox().contains(at))
        releaseArrow(buttonKanan, isRightHeld, kWalkRightAction);
}

void SceneGame04::touchesEnded(const TouchSet& touches) {
    if (touches.empty()) return;
    if (isLeftHeld) releaseArrow(buttonKiri, isLeftHeld, kWalkLeftAction);
    if (isRightHeld) releaseArrow(buttonKanan, isRightHeld, kWalkRightAction);
}

void SceneGame04::holdArrow(Sprite* button, bool& held, int actionTag, float step) {
    sTouch();
    button->setScale(0.75f);
    held = true;
    // The edge test comes before each step, so the basket may overshoot by
    // one step and is then put back on the edge.
    const bool left = actionTag == kWalkLeftAction;
    keranjang->runAction(forever(sequence(call([this, left] { left ? cekKiri() : cekKanan(); }),
                                          moveBy({step, 0}, 0.1))),
                         actionTag);
}

void SceneGame04::releaseArrow(Sprite* button, bool& held, int actionTag) {
    held = false;
    button->setScale(1);
    keranjang->stopActionsByTag(actionTag);
}

float SceneGame04::halfBasketWidth() const { return keranjang->contentSize().x / 2; }

void SceneGame04::cekKiri() {
    if (keranjang->position().x > halfBasketWidth()) return;
    keranjang->stopActionsByTag(kWalkLeftAction);
    keranjang->setPosition(halfBasketWidth(), keranjang->position().y);
}

void SceneGame04::cekKanan() {
    // The screen is 1024 units wide.
    const float edge = 1024 - halfBasketWidth();
    if (keranjang->position().x < edge) return;
    keranjang->stopActionsByTag(kWalkRightAction);
    keranjang->setPosition(edge, keranjang->position().y);
}

// --- Clock and leaving -------------------------------------------------------

void SceneGame04::cekWaktu(float) {
    timeLeft -= 1;
    labelTime->setText(games::clockText(timeLeft));
    if (timeLeft >= 1 && timeLeft <= 10) playEffect("sfx/timetick");
    if (timeLeft > 0) return;

    unschedule("cekWaktu");
    for (int k = 1; k <= spawnCount; ++k)
        if (Node* apple = childByTag(kFirstAppleTag + k)) apple->removeFromParent();
    // No further spawns, no further catch test, and the basket stands still.
    stopAllActions();
    keranjang->stopAllActions();
    closingTarget = kToResult;
    runAction(sequence(wait(0.2), call([this] { sRing(); }), wait(1.0), call([this] { afterClosing(); })));
}

void SceneGame04::recordResult() { writeResult(starsFor(caughtCount, spawnCount), score); }

int SceneGame04::starsFor(int caught, int spawned) { return games::starsForShare(caught, spawned); }
