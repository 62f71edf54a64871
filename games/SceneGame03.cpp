#include "games/SceneGame03.h"

#include <cstdlib>

#include "engine/actions/Tweens.h"
#include "engine/nodes/FlowerBurst.h"
#include "engine/resources/AssetName.h"
#include "games/GameConventions.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using scenes::addSprite;

namespace {

// Where each piece belongs, the rectangle that accepts it, and the side
// positions, per level, read like the puzzle's geometry sheet.
constexpr SceneGame03::Level kLevels[SceneGame03::kLevelCount] = {
    {2, 0.4f,
     {{{398, 441}, {662, 441}}},
     {{{312, 341, 100, 200}, {612, 341, 100, 200}}},
     {{{100, 420}, {924, 420}}}},
    {4, 0.4f,
     {{{398, 591}, {662, 555}, {362, 327}, {626, 291}}},
     {{{312, 541, 100, 100}, {612, 541, 100, 100}, {312, 241, 100, 100}, {612, 241, 100, 100}}},
     {{{100, 480}, {100, 300}, {924, 480}, {924, 300}}}},
    {6, 0.5f,
     {{{336, 591}, {536, 591}, {712, 555}, {312, 327}, {488, 327}, {688, 291}}},
     {{{272, 541, 80, 100}, {472, 541, 80, 100}, {672, 541, 80, 100},
       {272, 241, 80, 100}, {472, 241, 80, 100}, {672, 241, 80, 100}}},
     {{{100, 540}, {100, 350}, {100, 160}, {924, 540}, {924, 350}, {924, 160}}}},
    {9, 0.5f,
     {{{335, 641}, {535, 641}, {712, 618},
       {335, 464}, {512, 441}, {689, 418},
       {312, 264}, {489, 241}, {689, 241}}},
     {{{262, 601, 80, 80}, {462, 601, 80, 80}, {662, 601, 80, 80},
       {262, 401, 80, 80}, {462, 401, 80, 80}, {662, 401, 80, 80},
       {262, 201, 80, 80}, {462, 201, 80, 80}, {662, 201, 80, 80}}},
     {{{120, 580}, {80, 460}, {120, 340}, {80, 220}, {100, 100},
       {904, 580}, {944, 460}, {904, 340}, {944, 220}}}},
    // Four rows of four; the top row's rectangles are 80 high, the rest 60.
    {16, 0.4f,
     {{{305, 666}, {455, 648}, {605, 666}, {737, 648},
       {287, 534}, {419, 498}, {569, 534}, {719, 498},
       {305, 384}, {455, 348}, {605, 384}, {737, 348},
       {287, 234}, {419, 216}, {569, 234}, {719, 216}}},
     {{{257, 636, 60, 80}, {407, 636, 60, 80}, {557, 636, 60, 80}, {707, 636, 60, 80},
       {257, 486, 60, 60}, {407, 486, 60, 60}, {557, 486, 60, 60}, {707, 486, 60, 60},
       {257, 336, 60, 60}, {407, 336, 60, 60}, {557, 336, 60, 60}, {707, 336, 60, 60},
       {257, 186, 60, 60}, {407, 186, 60, 60}, {557, 186, 60, 60}, {707, 186, 60, 60}}},
     {{{60, 600}, {140, 540}, {60, 480}, {140, 420}, {60, 360}, {140, 300}, {60, 240}, {140, 180},
       {964, 600}, {884, 540}, {964, 480}, {884, 420}, {964, 360}, {884, 300}, {964, 240}, {884, 180}}}},
};

constexpr Vec2 kBoardCentre{512, 441};
// The count buttons wait here, above the visible area, while the column is shut.
constexpr Vec2 kCountButtonHome{954, 838};

// The column's motion per count button, level 1..5: how far it drops, and the
// delays of its drop and of its rise.
constexpr float kColumnDrop[SceneGame03::kLevelCount] = {250, 350, 450, 550, 650};
constexpr double kOpenDelay[SceneGame03::kLevelCount] = {0, 0.2, 0.4, 0.5, 0.8};
constexpr double kCloseDelay[SceneGame03::kLevelCount] = {0, 0.2, 0.4, 0.6, 0.8};
constexpr double kColumnSlide = 0.7;
constexpr double kColumnFade = 0.5;
constexpr double kArrowTurn = 0.6;
// After a choice, the column vanishes once the press animation is over.
constexpr double kChoiceDelay = 0.5;

// A picked-up piece grows to its full size and shows whole.
TweenPtr growToFull() { return together(scaleTo(1.0f, 0.3), fadeIn(0.3)); }

}  // namespace

const SceneGame03::Level* SceneGame03::level(int puzzleLevel) {
    if (puzzleLevel < 1 || puzzleLevel > kLevelCount) return nullptr;
    return &kLevels[puzzleLevel - 1];
}

int SceneGame03::starsFor(int correct, int picks) { return games::starsForShare(correct, picks); }

SceneGame03::SceneGame03() : GameScreen(3) {}

void SceneGame03::layOut() {
    backgroundNotif = addSprite(*this, "gfx/BackgroundNotif.png", {512, 384});
    panelButtonPuzzle = addSprite(*this, "gfx/SceneGame03/PanelButtonPuzzle.png", {954, 387}, 2);
    panelButtonPuzzle->setOpacity(0);
    panelPlay = addSprite(*this, "gfx/SceneGame03/PanelPlay.png", kBoardCentre);
    panelPlay->setVisible(false);

    auto hint = Sprite::fromFile("gfx/SceneGame03/Help.png");
    hint->setPosition(680, 420);
    hint->runAction(forever(sequence(moveBy({0, -120}, 1.0), moveBy({0, 240}, 2.0), moveBy({0, -120}, 1.0))));
    help = add(std::move(hint), 0, kHelpTag);

    for (int l = 0; l < kLevelCount; ++l) {
        panels[l] = addSprite(*this, numberedName("gfx/SceneGame03/Panel%d.png", kLevels[l].pieceCount), kBoardCentre);
        panels[l]->setVisible(false);
    }

    addHome({70, 708}, 2);
    // The menu lists the count buttons from 16 pieces down to 2.
    for (int l = kLevelCount - 1; l >= 0; --l)
        buttonPuzzle[l] =
            addMenuButton(numberedName("gfx/SceneGame03/ButtonPuzzle%02d.png", kLevels[l].pieceCount), kCountButtonHome);
    buttonPilihJumlahPuzzle = addMenuButton("gfx/SceneGame03/ButtonPilihJumlahPuzzle.png", {954, 708});
}

void SceneGame03::playOpening() {
    playTitle();

    closingTarget = kToMenu;
    chooserState = 0;
    isReady = true;
    pieceScale = 0.4f;
    pickCount = 0;
    correctCount = 0;
    puzzleLevel = 1;
    pieceCount = 2;

    // The column opens by itself at the start.
    defaultButtonCallback(buttonPilihJumlahPuzzle);
}

// --- Buttons -----------------------------------------------------------------

void SceneGame03::defaultButtonCallback(Button* sender) {
    if (sender == buttonHome) {
        sTouch();
        pressHome();
        return;
    }
    if (!isReady) return;
    if (sender == buttonPilihJumlahPuzzle) {
        isReady = false;
        sTouch();
        slideColumn(chooserState == 0);
        return;
    }
    for (int l = 0; l < kLevelCount; ++l)
        if (sender == buttonPuzzle[l]) chooseLevel(l + 1, buttonPuzzle[l]);
}

// Opening drops the count buttons one after another under the drop-down and
// turns its arrow; closing sends them back up the same way.
void SceneGame03::slideColumn(bool open) {
    chooserState = open ? 1 : 0;
    buttonPilihJumlahPuzzle->runAction(rotateBy(open ? -90.0f : 90.0f, kArrowTurn));
    panelButtonPuzzle->runAction(open ? fadeIn(kColumnFade) : fadeOut(kColumnFade));
    for (int l = 0; l < kLevelCount; ++l) {
        IntervalPtr slide = open ? backOut(moveBy({0, -kColumnDrop[l]}, kColumnSlide))
                                 : backIn(moveBy({0, kColumnDrop[l]}, kColumnSlide));
        TweenList steps = tweenList(wait(open ? kOpenDelay[l] : kCloseDelay[l]), std::move(slide));
        if (l == kLevelCount - 1) steps.push_back(call([this] { bButtonPlayFinish(); }));
        buttonPuzzle[l]->runAction(sequence(std::move(steps)));
    }
}

void SceneGame03::chooseLevel(int chosen, Button* pressed) {
    isReady = false;
    sTouch();
    puzzleLevel = chosen;
    pieceCount = kLevels[chosen - 1].pieceCount;
    pieceScale = kLevels[chosen - 1].pieceScale;
    scenes::playPressAnimation(pressed, [this] {
        afterOpening();
        reset();
    });

    // The column shuts: the buttons blink out and go back above the screen.
    // The buttons take a press again only once the arrow has turned back:
    // a column opened while it still shuts would add its drop to buttons
    // that are being put back, and lose them above the screen.
    chooserState = 0;
    panelButtonPuzzle->runAction(fadeOut(kColumnFade));
    buttonPilihJumlahPuzzle->runAction(
        sequence(wait(kChoiceDelay), rotateBy(90, kArrowTurn), call([this] { bButtonPlayFinish(); })));
    for (ImageButton* b : buttonPuzzle)
        b->runAction(sequence(wait(kChoiceDelay), fadeOut(0.2), place(kCountButtonHome), fadeIn(0.2)));
}

void SceneGame03::bButtonPlayFinish() { isReady = true; }

// --- Building the puzzle -----------------------------------------------------

void SceneGame03::afterOpening() {
    help->setVisible(false);
    panelPlay->setVisible(true);
}

void SceneGame03::reset() {
    correctCount = 0;
    pickCount = 0;
    isDragging = false;
    acak();

    const Level& chosen = kLevels[puzzleLevel - 1];
    targetRects = chosen.drops;
    targetPositions = chosen.targets;
    startPositions = chosen.sides;
    placed.fill(false);
    setAwalSrc();

    for (Sprite* panel : panels) panel->setVisible(false);
    panels[puzzleLevel - 1]->setVisible(true);

    for (int p = 0; p < kMaxPieces; ++p)
        if (Node* old = piece(p)) old->removeFromParent();

    for (int i = 1; i <= pieceCount; ++i) {
        auto sprite = Sprite::fromFile(srcPath + std::to_string(i) + ".png");
        sprite->setScale(pieceScale);
        sprite->setPosition(startPositions[startIndex[i - 1]]);
        add(std::move(sprite), 0, kPieceTagBase + i);
    }
}

void SceneGame03::acak() {
    for (int p = 0; p < pieceCount; ++p) startIndex[p] = -1;
    for (int k = 0; k < pieceCount; ++k) {
        int r;
        do {
            r = static_cast<int>(std::labs(lrand48() % pieceCount));
        } while (startIndex[r] != -1);
        startIndex[r] = k;
    }
}

void SceneGame03::setAwalSrc() { srcPath = "gfx/SceneGame03/Puzzle" + std::to_string(puzzleLevel) + "/"; }

Sprite* SceneGame03::piece(int p) const { return static_cast<Sprite*>(childByTag(kPieceTagBase + 1 + p)); }

// --- Touches -----------------------------------------------------------------

void SceneGame03::touchesBegan(const TouchSet& touches) {
    if (help->visible() || touches.empty()) return;
    const Vec2 at = touches.front().location;
    // Every loose piece under the finger grows and counts as a pick-up; where
    // pieces overlap the last one is dragged.
    bool picked = false;
    for (int p = 0; p < pieceCount; ++p) {
        Sprite* s = piece(p);
        if (!s || placed[p] || !s->boundingBox().contains(at)) continue;
        sAmbil();
        reorderChild(s, 1);
        s->runAction(growToFull());
        isDragging = true;
        dragIndex = p;
        pickCount += 1;
        picked = true;
    }
    // The finger owns the dragged piece from now on: a return still under way
    // would otherwise keep adding its motion to the drag and to the snap.
    if (picked) {
        Sprite* s = piece(dragIndex);
        s->stopAllActions();
        s->runAction(growToFull());
    }
}

void SceneGame03::touchesMoved(const TouchSet& touches) {
    if (!isDragging || help->visible() || touches.empty()) return;
    if (Sprite* s = piece(dragIndex)) s->setPosition(touches.front().location);
}

void SceneGame03::touchesEnded(const TouchSet& touches) {
    if (!isDragging || help->visible() || touches.empty()) return;
    isDragging = false;
    const Vec2 at = touches.front().location;
    Sprite* s = piece(dragIndex);
    if (!s) return;

    // Only the dragged piece's own rectangle takes it.
    if (targetRects[dragIndex].contains(at)) {
        sBenar();
        placed[dragIndex] = true;
        correctCount += 1;
        const Vec2 target = targetPositions[dragIndex];
        // The glide adds up its steps; the place makes the landing exact, so
        // that the check below finds the piece on its target.
        s->runAction(sequence(moveTo(target, 0.2), place(target), call([this] { cekSelesai(); })));
    } else {
        sSalah();
        returnDragged();
    }
}

void SceneGame03::returnDragged() {
    if (Sprite* s = piece(dragIndex))
        s->runAction(together(moveTo(startPositions[startIndex[dragIndex]], 0.3), scaleTo(pieceScale, 0.3)));
}

// --- Finishing and leaving ---------------------------------------------------

void SceneGame03::cekSelesai() {
    if (closingTarget == kToResult) return;
    for (int p = 0; p < pieceCount; ++p) {
        const Sprite* s = piece(p);
        if (!s || !(s->position() == targetPositions[p])) return;
    }
    closingTarget = kToResult;
    finishedStars = starsFor(correctCount, pickCount);
    runAction(sequence(wait(0.5), call([this] { sRing(); }), call([this] { showParticle(); }), wait(1.5),
                       call([this] { afterClosing(); })));
}

void SceneGame03::showParticle() {
    auto burst = FlowerBurst::create(1.0, 150.0f, ctx().textures.add("gfx/ResultsBintangGold.png"));
    burst->setPetalLife(1.0f);
    burst->setPosition(512, 384);
    burst->setRemoveWhenDone(true);
    add(std::move(burst), 1);
}

void SceneGame03::recordResult() { writeResult(finishedStars, 0); }
