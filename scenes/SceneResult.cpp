/*
 * Shows the outcome of a mini-game from the shared book values, then leaves for the same game or
 * the menu. build places the sprites, and playOpening shrinks the gold stars, rating pictures and
 * buttons to nothing before filling the stars in turn. The last star filled, or playOpening itself
 * when there is none to fill, calls showFinal, which grows the buttons and so makes them
 * pressable. A button or the back key stores a number in closingTarget, and afterClosing turns
 * that number into the next screen.
 */
#include "scenes/SceneResult.h"

#include <string>

#include "engine/actions/Tweens.h"
#include "engine/resources/AssetName.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using scenes::addSprite;

namespace {

// The stars stand 100 apart, two on either side of the panel's centre at x 658.
constexpr float kStarX[SceneResult::kStarCount] = {458, 558, 658, 758, 858};
constexpr float kStarY = 289;
constexpr Vec2 kUpperPanel{658, 488};

// The sounds this screen loads for itself and drops when it leaves.
const char* const kOwnSounds[] = {"sfx/star",    "sfx/starall", "sfx/result1", "sfx/result2",
                                  "sfx/result3", "sfx/result4", "sfx/result5"};

// Counts start at 1 and array indices at 0, so a star count that passes here, 1 to 5, is a valid
// index once 1 is taken off.
bool inRange(int value, int count) { return value >= 1 && value <= count; }

// A button takes a touch only at its full size: not while it grows in, nor
// at the start of its own press animation.
bool pressable(const Sprite* button, Vec2 at) { return button->scale() == 1.0f && button->boundingBox().contains(at); }

}  // namespace

bool SceneResult::build() {
    if (!Screen::build()) return false;

    backgroundResult = addSprite(*this, "gfx/BackgroundNotif.png", {512, 384});
    resultsDialogBox = addSprite(*this, "gfx/ResultsDialogBox.png", {512, 414});
    resultsTitle = addSprite(*this, "gfx/ResultsTitle.png", {512, 678});
    buttonPermainan.clear();
    // Icon g stands for game g + 1. playOpening relies on this to show the played one, and
    // afterClosing takes the vector's size as the highest game number.
    for (int g = 0; g < ctx().navigator.count(ScreenKind::Game); ++g)
        buttonPermainan.push_back(addSprite(*this, numberedName("gfx/ButtonPermainan%d.png", g + 1), {238, 384}));
    panelSkor = addSprite(*this, "gfx/ResultsPanelSkordanBintang.png", kUpperPanel);
    panelBintang = addSprite(*this, "gfx/ResultsPanelSkordanBintang.png", {658, 282});
    for (int k = 0; k < kStarCount; ++k) bintangAbu[k] = addSprite(*this, "gfx/ResultsBintangAbu.png", {kStarX[k], kStarY});
    // Each gold star shares the spot of a grey one and is added after it, so that it covers the
    // grey as it grows.
    for (int k = 0; k < kStarCount; ++k) bintangGold[k] = addSprite(*this, "gfx/ResultsBintangGold.png", {kStarX[k], kStarY});
    buttonMainLagi = addSprite(*this, "gfx/ResultsButtonMainLagi.png", {65, 80});
    buttonMenuResult = addSprite(*this, "gfx/ResultsButtonMenu.png", {960, 80});
    for (int k = 0; k < kStarCount; ++k)
        resultsHasil[k] = addSprite(*this, numberedName("gfx/ResultsHasil%d.png", k + 1), kUpperPanel);

    auto score = Label::create(std::to_string(ctx().book.resultsScore), scenes::kBookFont, 55, {120, 96},
                               HAlign::Center, VAlign::Center);
    score->setColor({0, 0, 0});
    score->setPosition(kUpperPanel);
    // Any resultsType but 0 shows the score from the start; 0 keeps it hidden and leaves the panel
    // to the rating picture that showFinal grows.
    score->setVisible(ctx().book.resultsType != 0);
    labelScore = add(std::move(score));

    enableInput();
    closingTarget = 0;
    playOpening();
    return true;
}

void SceneResult::playOpening() {
    for (const char* sound : kOwnSounds) ctx().sounds.preloadEffect(sound);

    const int game = ctx().book.resultsGame;
    for (std::size_t g = 0; g < buttonPermainan.size(); ++g)
        buttonPermainan[g]->setVisible(static_cast<int>(g) + 1 == game);

    for (Sprite* star : bintangGold) star->setScale(0);
    for (Sprite* hasil : resultsHasil) hasil->setScale(0);
    buttonMainLagi->setScale(0);
    buttonMenuResult->setScale(0);

    const int stars = ctx().book.resultsStar;
    // With no star to fill, nothing would carry the call to showFinal and the buttons would stay
    // at scale 0; a count above five would run past the star array.
    if (!inRange(stars, kStarCount)) {
        showFinal();
        return;
    }
    // Star k fills at 1 + 0.5 (k - 1) s; the fifth has a sound of its own, and
    // the last one filled brings on the final step as it finishes growing.
    for (int k = 1; k <= stars; ++k) {
        // With 3 stars the fills start at 1.0, 1.5 and 2.0 s. The third is full at 2.5 s and calls
        // showFinal, so the buttons reach full size at 3.0 s.
        TweenList steps = tweenList(wait(1.0 + 0.5 * (k - 1)),
                                    call([this, k] { k == kStarCount ? sStarAll() : sStar(); }),
                                    backOut(scaleTo(1.0f, 0.5)));
        if (k == stars) steps.push_back(call([this] { showFinal(); }));
        bintangGold[k - 1]->runAction(sequence(std::move(steps)));
    }
}

void SceneResult::showFinal() {
    const int stars = ctx().book.resultsStar;
    // A count outside 1 to 5 gives neither sound nor rating, but the buttons below grow in every
    // case, as they are the way out by touch.
    if (inRange(stars, kStarCount)) {
        playEffect(numberedName("sfx/result%d", stars));
        if (ctx().book.resultsType == 0) resultsHasil[stars - 1]->runAction(backOut(scaleTo(0.7f, 0.5)));
    }
    buttonMainLagi->runAction(scaleTo(1.0f, 0.5));
    buttonMenuResult->runAction(scaleTo(1.0f, 0.5));
}

void SceneResult::touchesBegan(const TouchSet& touches) {
    // front() needs a set that is not empty. Only the first touch counts, and one that hits
    // neither button does nothing.
    if (touches.empty()) return;
    const Vec2 at = touches.front().location;
    Sprite* pressed = nullptr;
    if (pressable(buttonMainLagi, at)) {
        pressed = buttonMainLagi;
        // Games are numbered from 1, which leaves 0 free to mean the menu.
        closingTarget = ctx().book.resultsGame;
    } else if (pressable(buttonMenuResult, at)) {
        pressed = buttonMenuResult;
        closingTarget = 0;
    }
    if (!pressed) return;
    playEffect("sfx/touch");
    scenes::playPressAnimation(pressed, [this] { afterClosing(); });
}

void SceneResult::backPressed() {
    playEffect("sfx/touch");
    // Replaces the target of a button pressed just before, so the back key leads to the menu even
    // then, without waiting for an animation.
    closingTarget = 0;
    afterClosing();
}

void SceneResult::afterClosing() {
    for (const char* sound : kOwnSounds) ctx().sounds.unloadEffect(sound);

    // With 4 icons, targets 0 to 4 go on, and 5 returns without a change of screen.
    if (closingTarget < 0 || closingTarget > static_cast<int>(buttonPermainan.size())) return;
    std::unique_ptr<Scene> next = ctx().navigator.make(closingTarget == 0 ? ScreenId::Menu : gameScreen(closingTarget));
    // A press animation still running (the back key or the other button
    // pressed meanwhile) would call this again and leave a second time.
    buttonMainLagi->stopAllActions();
    buttonMenuResult->stopAllActions();
    ctx().navigator.go(std::move(next), Transition::fade(1.0));
}
