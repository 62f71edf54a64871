/*
 * Shows the moral with two moving characters while the ending song plays, then returns to the
 * menu. playOpening starts the song and a 9 s wait; afterOpening then either leaves, in automatic
 * reading, or starts the theme and a loop that lets the characters speak in turn. Touches and that
 * loop both go through speak, which keeps a character from talking over itself. The ways out meet
 * in closeScene, where closing lets only the first through and songPlaying tells whether the music
 * must change.
 */
#include "scenes/SceneTamat.h"

#include <vector>

#include "scenes/SceneConventions.h"

using namespace kite;

namespace {

constexpr const char* kMoral =
    "Promises are meant to be kept.\nOnce we break our promises,\nno one will trust us again.";
// The moral's box is 400 high, so its centre comes to 550 - 200 - 50 = 300.
constexpr Vec2 kMoralTitleAt{498, 550};
constexpr Vec2 kMoralBox{600, 400};

// Frames of a two-picture strip, in the order given (0 = left, 1 = right).
std::vector<SpriteFrame> strip(const std::string& file, float w, float h, std::initializer_list<int> order) {
    std::vector<SpriteFrame> frames;
    // Picture i starts at x = i * w: for a width of 196, picture 1 is cut from x 196. Repeating a
    // number in the order holds that picture for more steps.
    for (int i : order) frames.push_back(frameOf(file, {i * w, 0, w, h}));
    return frames;
}

}  // namespace

void SceneTamat::registerTouch() { useTargetedTouch(0, true); }

bool SceneTamat::build() {
    if (!Screen::build()) return false;
    ctx().host.logEvent("SceneTamat");
    luloReady = nenekReady = true;

    backgroundTamat = scenes::addSprite(*this, "gfx/BackgroundNotif.png", {512, 384});
    scenes::addSprite(*backgroundTamat, "gfx/PanelTamat.png", {512, 384});
    scenes::addSprite(*backgroundTamat, "gfx/Tamat.png", {512, 700});

    auto title = Label::create("Moral Value", "fonts/ARLRDBD.TTF", 60, {600, 70}, HAlign::Center, VAlign::Center);
    title->setColor({0, 68, 110});
    title->setPosition(kMoralTitleAt);
    labelMoralTitle = add(std::move(title));
    auto moral = Label::create(kMoral, scenes::kBookFont, 30, kMoralBox, HAlign::Center, VAlign::Center);
    moral->setColor({0, 117, 191});
    // The moral's box hangs 50 units below the title's centre line.
    moral->setPosition(kMoralTitleAt.x, kMoralTitleAt.y - moral->contentSize().y / 2 - 50);
    labelMoral = add(std::move(moral));

    auto lulo = Sprite::fromFrame(frameOf("gfx/TamatLulo.png", {0, 0, 196, 233}));
    lulo->setPosition(130, 200);
    // The rise and the fall are both 30, so the endless loop does not drift away from its place.
    lulo->runAction(forever(together(
        animateFrames(strip("gfx/TamatLulo.png", 196, 233, {0, 0, 0, 0, 0, 1}), 0.2),
        sequence(moveBy({0, 30}, 0.4), bounceOut(moveBy({0, -30}, 0.4)), wait(0.2)))));
    tamatLulo = add(std::move(lulo));

    auto nenek = Sprite::fromFrame(frameOf("gfx/TamatNenek.png", {0, 0, 303, 345}));
    nenek->setPosition(866, 143);
    nenek->setAnchor({0.5f, 0.2f});
    // The swing goes from 7 to -7 degrees and back. The starting angle is half of the 14 turned,
    // which keeps it even on both sides.
    nenek->setRotation(7);
    nenek->runAction(forever(together(
        animateFrames(strip("gfx/TamatNenek.png", 303, 345, {0, 0, 1, 0, 0, 0, 0, 0}), 0.2),
        sequence(rotateBy(-14, 0.5), wait(0.3), rotateBy(14, 0.5)))));
    tamatNenek = add(std::move(nenek));

    buttonCloseTamat = scenes::addSprite(*this, "gfx/ButtonClose.png", {970, 714});

    enableInput();
    playOpening();
    return true;
}

void SceneTamat::playOpening() {
    songPlaying = true;
    ctx().sounds.playBackgroundMusic("sfx/tamat", false);
    runAction(sequence(wait(9.0), call([this] { afterOpening(); })));
}

void SceneTamat::afterOpening() {
    // songPlaying must still be true here, so that closeScene stops the song and brings the theme
    // back for the menu.
    if (ctx().book.autoPlay) {
        closeScene();
        return;
    }
    songPlaying = false;
    if (ctx().sounds.isMusicEnable()) ctx().sounds.playBackgroundMusic("sfx/theme", true);
    // Lulo speaks 2 s into each round and Nenek at 4 s; a round lasts 6.5 s. The loop runs on the
    // background, so stopping the screen's own actions does not end it.
    backgroundTamat->runAction(forever(sequence(wait(2.0), call([this] { playAnimCeri(); }), wait(2.0),
                                                call([this] { playAnimNenek(); }), wait(2.5))));
}

bool SceneTamat::touchBegan(const Touch& touch) {
    const Vec2 p = touch.location;
    // The close button is tested first and wins wherever a character's box overlaps it.
    if (buttonCloseTamat->boundingBox().contains(p)) {
        playEffect("sfx/touch");
        scenes::playPressAnimation(buttonCloseTamat, [this] { closeScene(); });
    } else if (tamatLulo->boundingBox().contains(p)) {
        playAnimCeri();
    } else if (tamatNenek->boundingBox().contains(p)) {
        playAnimNenek();
    }
    return true;
}

void SceneTamat::backPressed() {
    playEffect("sfx/touch");
    // The press animation first, then the half second: the screen leaves 1 s
    // after the key.
    buttonCloseTamat->runAction(sequence(scenes::pressAnimation(), wait(0.5), call([this] { closeScene(); })));
}

void SceneTamat::playAnimCeri() { speak(tamatLulo, luloReady, "sfx/tamat_bye"); }

void SceneTamat::playAnimNenek() { speak(tamatNenek, nenekReady, "sfx/tamat_nenek"); }

// The flag is set again 1.2 s after this call has returned, through the captured reference, so
// ready must be a member of the screen and not a local variable.
void SceneTamat::speak(Sprite* character, bool& ready, const char* effect) {
    // Once the screen leaves, its characters keep moving through the fade but
    // say nothing over the menu.
    if (!ready || closing) return;
    playEffect(effect);
    ready = false;
    character->runAction(sequence(wait(1.2), call([&ready] { ready = true; })));
}

void SceneTamat::closeScene() {
    // Several exits can overlap: a back key at 8.5 s would leave at 9.5 s, but automatic reading
    // has already left at 9.0 s, and the later call returns here.
    if (closing) return;
    closing = true;
    AudioPlayer& audio = ctx().audio;
    // After the first 9 s the theme has already taken over where music is enabled, and it plays on
    // into the menu untouched.
    if (songPlaying) {
        audio.stopMusic(true);
        if (ctx().sounds.isMusicEnable()) ctx().sounds.playBackgroundMusic("sfx/theme", true);
    }
    // Ends the 9 s wait, which could otherwise call afterOpening during the fade and start the
    // theme and the speaking loop.
    stopAllActions();
    audio.stopAllEffects();
    ctx().navigator.go(ScreenId::Menu, Transition::fade(1.0));
}
