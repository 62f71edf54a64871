#include "games/SceneGame01.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/actions/Tweens.h"
#include "engine/nodes/FlowerBurst.h"
#include "engine/resources/AssetName.h"
#include "games/GameConventions.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using scenes::addSprite;

namespace {

// One animal: the sound of its name and the centre of its hidden place. Its
// picture is Stiker<i + 1>.png.
struct Animal {
    const char* nameSound;
    Vec2 place;
};

constexpr Animal kAnimals[SceneGame01::kAnimalCount] = {
    {"sfx/benda_burung", {936, 571}},  {"sfx/benda_capung", {923, 178}},      {"sfx/benda_gajah", {835, 431}},
    {"sfx/benda_ikan", {608, 304}},    {"sfx/benda_kelinci", {335, 242}},     {"sfx/benda_katak", {689, 241}},
    {"sfx/benda_orang_hutan", {377, 461}}, {"sfx/benda_rusa", {135, 345}}, {"sfx/benda_tupai", {274, 179}},
};

// Slots 1..4 from the left.
constexpr Vec2 kKolomPositions[SceneGame01::kKolomCount] = {{221, 671}, {415, 671}, {609, 671}, {803, 671}};

// Tags the move that takes a wrongly dropped sticker back to its slot.
constexpr int kReturnAction = 1;

// A sticker fits its slot with this much room to spare.
constexpr float kKolomMargin = 10;
constexpr double kHintFade = 2.5;

}  // namespace

SceneGame01::SceneGame01() : GameScreen(1) {}

void SceneGame01::layOut() {
    backgroundSticker = addSprite(*this, "gfx/SceneGame01/BackgroundSticker.png", {512, 384});
    for (int k = 0; k < kKolomCount; ++k)
        kolomStiker[k] = addSprite(*this, "gfx/SceneGame01/KolomStiker.png", kKolomPositions[k]);
    for (int i = 0; i < kAnimalCount; ++i) {
        bendaSounds[i] = kAnimals[i].nameSound;
        targets[i] = addSprite(*this, numberedName("gfx/SceneGame01/Stiker%d.png", i + 1), kAnimals[i].place);
        targets[i]->setOpacity(0);
    }

    addHome({50, 718}, 1);
    buttonHelp = addMenuButton("gfx/SceneGame01/ButtonHelp.png", {956, 707});
}

// --- Opening -----------------------------------------------------------------

void SceneGame01::playOpening() {
    playTitle();

    dropCount = 0;
    isDragging = false;
    dragOffset = {0, 0};
    for (int i = 0; i < kAnimalCount; ++i) {
        targets[i]->setOpacity(0);
        targets[i]->setTag(i);
    }

    kolomSize = kolomStiker[0]->contentSize();
    for (int i = 0; i < kAnimalCount; ++i) {
        auto sticker = Sprite::fromTexture(targets[i]->frame().texture);
        sticker->setVisible(false);
        stickerOrder[i] = i;
        // Fits the slot either way: a small picture is enlarged.
        const Vec2 size = sticker->contentSize();
        sticker->setScale(std::min((kolomSize.x - kKolomMargin) / size.x, (kolomSize.y - kKolomMargin) / size.y));
        stickers[i] = add(std::move(sticker), 0, i);
    }

    randomize(stickerOrder.data(), kAnimalCount);
    generateSticker();

    // The hint runs once by itself, so the child sees where the animals hide.
    defaultButtonCallback(buttonHelp);
    // The count starts at -1: nine drops without a miss count 8.
    dropCount -= 1;
}

void SceneGame01::randomize(int* order, int n) {
    srand48(static_cast<long>(std::time(nullptr)));
    for (int i = n - 1; i >= 1; --i) {
        const int j = static_cast<int>(lrand48() % (i + 1));
        swap(order[i], order[j]);
    }
}

void SceneGame01::swap(int& a, int& b) {
    const int t = a;
    a = b;
    b = t;
}

void SceneGame01::generateSticker() {
    for (int k = 0; k < kKolomCount; ++k) showInKolom(stickerOrder[k], k + 1);
    lastShown = kKolomCount - 1;
}

Vec2 SceneGame01::kolomCentre(int kolom) const { return kolomStiker[kolom - 1]->position(); }

void SceneGame01::showInKolom(int animal, int kolom) {
    stickers[animal]->setPosition(kolomCentre(kolom));
    stickers[animal]->setVisible(true);
    stickerKolom[animal] = kolom;
}

// --- Touches -----------------------------------------------------------------

void SceneGame01::touchesBegan(const TouchSet& touches) {
    if (isDragging || touches.empty()) return;
    const Vec2 at = touches.front().location;
    for (int i = 0; i < kAnimalCount; ++i) {
        Sprite* s = stickers[i];
        if (!s->visible() || !s->boundingBox().contains(at) || s->tag() == kPlacedTag) continue;
        dragIndex = i;
        isDragging = true;
        dragOffset = s->position() - at;
        // The sticker belongs to the slot it was put into, even when it is
        // caught on its way back there, away from every slot.
        sourceKolom = stickerKolom[i];
        // The finger owns it now: a return still under way would go on adding
        // its motion to the drag and leave the sticker off its slot.
        s->stopActionsByTag(kReturnAction);
        return;
    }
}

void SceneGame01::touchesMoved(const TouchSet& touches) {
    if (!isDragging || dragIndex == -1 || touches.empty()) return;
    stickers[dragIndex]->setPosition(touches.front().location + dragOffset);
}

void SceneGame01::touchesEnded(const TouchSet&) {
    if (!isDragging) return;
    Sprite* sticker = stickers[dragIndex];

    bool stuck = false;
    for (int i = 0; i < kAnimalCount && !stuck; ++i) {
        Sprite* target = targets[i];
        // Any overlap with its own place counts; other places never do.
        if (!sticker->boundingBox().intersects(target->boundingBox()) || target->tag() == kPlacedTag ||
            sticker->tag() != target->tag())
            continue;
        stuck = true;
        playEffect("sfx/star");
        playEffect(bendaSounds[i]);
        sticker->setVisible(false);
        sticker->setTag(kPlacedTag);
        target->stopAllActions();
        target->setOpacity(255);
        target->setTag(kPlacedTag);
        addParticle(target->position());
        fillNewSticker();
    }
    dropCount += 1;
    isDragging = false;
    if (stuck) {
        dragIndex = -1;
        return;
    }
    playEffect("sfx/wrong");
    returnDragged();
}

// After a wrong drop, and after a cancelled touch (the app left for the
// background, say), which counts as no drop.
void SceneGame01::returnDragged() {
    stickers[dragIndex]->runAction(moveTo(kolomCentre(sourceKolom), 0.5), kReturnAction);
    dragIndex = -1;
}

// --- Placing -----------------------------------------------------------------

void SceneGame01::addParticle(Vec2 point) {
    auto sparkle = FlowerBurst::create(1.0, 150, ctx().textures.add("gfx/SceneGame01/crystal.png"));
    sparkle->setPetalLife(1.0f);
    sparkle->setRemoveWhenDone(true);
    sparkle->setPosition(point);
    add(std::move(sparkle), 1);
}

void SceneGame01::fillNewSticker() {
    lastShown += 1;
    if (lastShown < kAnimalCount) {
        const int next = stickerOrder[lastShown];
        showInKolom(next, sourceKolom);
        const float s = stickers[next]->scale();
        stickers[next]->runAction(sequence(scaleTo(s + 0.2f, 0.2), scaleTo(s, 0.3)));
        return;
    }
    // No sticker is left for this slot.
    kolomStiker[sourceKolom - 1]->runAction(sequence(backIn(scaleTo(0, 0.5)), call([this] { checkFinish(); })));
}

void SceneGame01::checkFinish() {
    for (const Sprite* kolom : kolomStiker)
        if (kolom->scale() != 0) return;
    // A finished sticker book always scores 100; its stars tell how well.
    writeResult(starsForDrops(stickerCount, dropCount), 100);
    closingTarget = kToResult;
    runAction(sequence(wait(1.0), call([this] { afterClosing(); })));
}

int SceneGame01::starsForDrops(int stickers, int drops) { return games::starsForShare(stickers, drops); }

// --- Buttons and leaving -----------------------------------------------------

void SceneGame01::defaultButtonCallback(Button* sender) {
    if (sender == buttonHome) {
        sTouch();
        closingTarget = kToMenu;
        pressHome();
        return;
    }
    // The hint button is see-through while its last hint fades; it only
    // answers once it is whole again.
    if (sender != buttonHelp || buttonHelp->opacity() != 255) return;
    playEffect("sfx/photo");
    auto press = scenes::pressAnimation();
    buttonHelp->runAction(sequence(std::move(press), fadeIn(kHintFade)));
    for (Sprite* target : targets)
        if (target->tag() != kPlacedTag) target->runAction(fadeOut(kHintFade));
}

