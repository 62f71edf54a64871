/*
 * Runs a timed spelling round as a loop of questions: a drawn question sets up the picture, the
 * answer bars and the shuffled tiles, touches move the tiles, and a completed word schedules the
 * next draw. Tile j stands for letter j of the word wherever it lies on the tray, so one index
 * serves its letter, home, free flag and tag. A separate one-second clock runs beside this loop
 * and ends the game whatever the state of the word. The score is kept in the scene and written out
 * on leaving for the result screen.
 */
#include "games/SceneGame02.h"

#include <cstdlib>
#include <cstring>

#include "engine/actions/Tweens.h"
#include "engine/resources/AssetName.h"
#include "games/GameConventions.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using scenes::addSprite;

namespace {

// One question: the picture, the sound that names it, the word, and the tray
// positions of its letters (left to right, evenly spaced, all at y = 185).
struct Question {
    const char* picture;
    const char* nameSound;
    const char* word;
    float firstX;
    float spacing;
};

// Words are capitals A to Z only, since a letter's index is its distance from 'A'. They have at
// most nine letters, the size of tileOrder. The first x must not be 0, which randomIndex reads as
// an empty place.
constexpr Question kQuestions[SceneGame02::kQuestionCount] = {
    {"gfx/SceneGame01/Stiker1.png", "sfx/benda_burung", "BIRD", 228, 113},
    {"gfx/SceneGame01/Stiker2.png", "sfx/benda_capung", "DRAGONFLY", 194, 79},
    {"gfx/SceneGame01/Stiker3.png", "sfx/benda_gajah", "ELEPHANT", 194, 79},
    {"gfx/SceneGame01/Stiker4.png", "sfx/benda_ikan", "FISH", 273, 158},
    {"gfx/SceneGame01/Stiker5.png", "sfx/benda_kelinci", "RABBIT", 214, 99},
    {"gfx/SceneGame01/Stiker6.png", "sfx/benda_katak", "FROG", 247, 132},
    {"gfx/SceneGame01/Stiker7.png", "sfx/benda_orang_hutan", "ORANGUTAN", 194, 79},
    {"gfx/SceneGame01/Stiker8.png", "sfx/benda_rusa", "DEER", 273, 158},
    {"gfx/SceneGame01/Stiker9.png", "sfx/benda_tupai", "SQUIRREL", 194, 79},
};

constexpr float kTrayY = 185;
constexpr Vec2 kPicturePosition{153, 440};
constexpr float kPictureMaxSide = 250;
// Tiles start this far below their home and hop up onto the tray.
constexpr float kTileRise = 250;
// Tags the layer's wait for the next question.
constexpr int kNextQuestionAction = 1;

// Slot i: a drop rectangle of 78 x 100 from (308 + 79i, 300); its bar sits at
// (347 + 79i, 309).
Rect slotRect(int i) { return {308.0f + 79.0f * i, 300, 78, 100}; }
// Slot 0 gives (347, 350), straight above its bar at (347, 309).
Vec2 slotCentre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
Vec2 barPosition(int i) { return {347.0f + 79.0f * i, 309}; }

// Index 0 gives A and 25 gives Z; anything outside that range gives the strip picture, which fills
// the last of the 27 entries of hurufImages.
std::string letterFile(int index) {
    if (index >= 0 && index < 26) return numberedName("gfx/SceneGame02/TebakKataHuruf%c.png", 'A' + index);
    return "gfx/SceneGame02/TebakKataHurufSetrip.png";
}

}  // namespace

SceneGame02::SceneGame02() : GameScreen(2) {}

// Builds what lasts for the whole game. The bars are made once for the longest row and stay
// hidden; each question shows as many as its word has letters.
void SceneGame02::layOut() {
    for (int i = 0; i < kSlotCount; ++i) slotRects[i] = slotRect(i);
    for (int i = 0; i < static_cast<int>(hurufImages.size()); ++i) hurufImages[i] = letterFile(i);
    for (int q = 0; q < kQuestionCount; ++q) {
        stikerImages[q] = kQuestions[q].picture;
        bendaSounds[q] = kQuestions[q].nameSound;
    }

    backgroundSticker = addSprite(*this, "gfx/SceneGame01/BackgroundSticker.png", {512, 384});
    tebakPanelHuruf = addSprite(*this, "gfx/SceneGame02/TebakPanelHuruf.png", {512, 185});
    const games::PanelLabels panels = games::addClockAndScore(*this);
    labelTime = panels.clock;
    labelScore = panels.score;
    tebakKataPanelGambar = addSprite(*this, "gfx/SceneGame02/TebakKataPanelGambar.png", kPicturePosition);

    for (int i = 0; i < kSlotCount; ++i) {
        const char* file = i % 2 == 0 ? "gfx/SceneGame02/TebakKataBarHuruf01.png" : "gfx/SceneGame02/TebakKataBarHuruf02.png";
        barHuruf[i] = addSprite(*this, file, barPosition(i));
        barHuruf[i]->setVisible(false);
    }

    addHome({50, 718}, 1);
}

void SceneGame02::playOpening() {
    playTitle();

    currentSoal = -1;
    timeLeft = games::kGameSeconds;
    isPlaying = true;
    score = 0;

    schedule("cekWaktu", 1.0, [this](double dt) { cekWaktu(static_cast<float>(dt)); });
    // Until this first question wordLength is 0, so a touch finds no tile to drag.
    runAction(sequence(wait(1.0), call([this] { resetSoal(); })));
}

// --- Questions ---------------------------------------------------------------

void SceneGame02::resetSoal() {
    int q;
    // Draws again until the question differs from the last one, so none comes twice in a row. At
    // the opening currentSoal is -1 and the first draw stands.
    do {
        q = static_cast<int>(lrand48() % kQuestionCount);
    } while (q == currentSoal);
    currentSoal = q;
    playEffect(bendaSounds[q]);

    const Question& row = kQuestions[q];
    wordLength = static_cast<int>(std::strlen(row.word));
    // BIRD gives the letters 1, 8, 17, 3 and the homes x = 228, 341, 454, 567. These homes are
    // still in reading order; randomIndex deals them out to the tiles.
    for (int k = 0; k < wordLength; ++k) {
        wordLetters[k] = row.word[k] - 'A';
        letterHomes[k] = {row.firstX + row.spacing * k, kTrayY};
    }

    for (int i = 0; i < kSlotCount; ++i) {
        barHuruf[i]->setVisible(false);
        tileFree[i] = true;
        slotFree[i] = true;
    }

    if (Node* old = childByTag(kPictureTag)) old->removeFromParent();
    auto picture = Sprite::fromFile(stikerImages[q]);
    const float fit = pictureScale(picture->contentSize());
    picture->setScale(0);
    picture->setPosition(kPicturePosition);
    picture->runAction(backOut(scaleTo(fit, 0.4)));
    add(std::move(picture), 0, kPictureTag);

    // Clears all ten tags, not just wordLength of them, because the last word may have been
    // longer. It must come before the new tiles take the same tags, or tile() could find an old
    // one.
    for (int j = 0; j < kSlotCount; ++j)
        if (Node* old = childByTag(kFirstTileTag + j)) old->removeFromParent();

    randomIndex();

    for (int j = 0; j < wordLength; ++j) {
        auto letter = Sprite::fromFile(hurufImages[wordLetters[j]]);
        letter->setPosition(tileHomes[j].x, tileHomes[j].y - kTileRise);
        add(std::move(letter), 0, kFirstTileTag + j);
        barHuruf[j]->setVisible(true);
    }
    // The tiles hop up onto the tray one after another from the left.
    for (int k = 0; k < wordLength; ++k)
        tile(tileOrder[k])->runAction(sequence(wait(0.2 * k), jumpBy({0, kTileRise}, 30, 1, 0.3)));
}

// Deals the homes from left to right, each to a random tile that has none yet; x = 0 marks such a
// tile. For BIRD the draws 2, 0, 3, 1 make the tray read R, B, D, I. tileOrder keeps those draws,
// so the hop can run by place on the tray instead of by letter. Needs wordLength and letterHomes
// filled in first.
void SceneGame02::randomIndex() {
    for (int j = 0; j < wordLength; ++j) tileHomes[j] = {0, 0};
    for (int k = 0; k < wordLength; ++k) {
        int r;
        do {
            r = static_cast<int>(lrand48() % wordLength);
        } while (tileHomes[r].x != 0);
        tileHomes[r] = letterHomes[k];
        tileOrder[k] = r;
    }
}

// A 500 x 300 picture gets 0.5; a 200 x 100 one stays at 1 and is not enlarged.
float SceneGame02::pictureScale(Vec2 size) {
    const float longer = size.x > size.y ? size.x : size.y;
    return longer > kPictureMaxSide ? kPictureMaxSide / longer : 1.0f;
}

Sprite* SceneGame02::tile(int j) const { return static_cast<Sprite*>(childByTag(kFirstTileTag + j)); }

// --- Touches -----------------------------------------------------------------

void SceneGame02::touchesBegan(const TouchSet& touches) {
    if (!isPlaying || touches.empty()) return;
    const Vec2 at = touches.front().location;
    // Every free tile under the finger answers; where tiles overlap the last
    // one wins.
    for (int j = 0; j < wordLength; ++j) {
        Sprite* t = tile(j);
        if (!t || !tileFree[j] || !t->boundingBox().contains(at)) continue;
        isDragging = true;
        dragIndex = j;
        sTouch();
        // Lifts the tile above the others, which were added at 0; the feedback at 2 still covers
        // it.
        reorderChild(t, 1);
    }
    // The finger owns the dragged tile from now on: a hop or a return still
    // under way would otherwise keep adding its motion to the drag.
    if (isDragging)
        if (Sprite* t = tile(dragIndex)) t->stopAllActions();
}

void SceneGame02::touchesMoved(const TouchSet& touches) {
    if (!isDragging || touches.empty()) return;
    if (Sprite* t = tile(dragIndex)) t->setPosition(touches.front().location);
}

// The finger's position decides the slot, not the tile's outline. Neighbouring slots are one unit
// apart, so a drop lands in one at most. A wrong letter or a filled slot costs points; a drop
// outside the word's slots costs nothing.
void SceneGame02::touchesEnded(const TouchSet& touches) {
    if (!isDragging || touches.empty()) return;
    isDragging = false;
    const Vec2 at = touches.front().location;
    Sprite* t = tile(dragIndex);
    if (!t) return;

    bool onSlot = false;
    for (int i = 0; i < wordLength; ++i) {
        if (!slotRects[i].contains(at)) continue;
        onSlot = true;
        // Letters compare by value, so a repeated letter fits either slot.
        if (wordLetters[dragIndex] == wordLetters[i] && slotFree[i]) {
            // Both flags change at the drop, before the glide, so the tile can't be picked up
            // again on its way and the slot takes no second letter.
            tileFree[dragIndex] = false;
            slotFree[i] = false;
            sBenar();
            score += 10;
            updateScoreLabel();
            t->runAction(sequence(moveTo(slotCentre(slotRects[i]), 0.2), call([this] { cekReset(); })));
            showFeedback(at, "gfx/Benar.png", "gfx/PoinPlus10.png");
        } else {
            score = games::minusPoints(score, 2);
            sSalah();
            updateScoreLabel();
            returnDragged();
            showFeedback(at, "gfx/Salah.png", "gfx/PoinMinus2.png");
        }
    }
    if (!onSlot) returnDragged();
}

// After a cancelled touch the score stays.
void SceneGame02::returnDragged() {
    if (Sprite* t = tile(dragIndex)) t->runAction(moveTo(tileHomes[dragIndex], 0.3));
}

void SceneGame02::showFeedback(Vec2 at, const char* mark, const char* points) {
    auto markSprite = Sprite::fromFile(mark);
    markSprite->setPosition(at);
    markSprite->runAction(sequence(scaleTo(1.3f, 0.2), scaleTo(0.73f, 0.2), wait(0.2), removeSelf()));
    add(std::move(markSprite), 2);

    auto pointsSprite = Sprite::fromFile(points);
    pointsSprite->setPosition(at);
    pointsSprite->runAction(sequence(jumpBy({0, 40}, 20, 1, 0.5), removeSelf()));
    add(std::move(pointsSprite), 2);
}

void SceneGame02::updateScoreLabel() { labelScore->setText(games::scoreText(score)); }

// Each right tile fills one slot, so no free tile means a whole word.
void SceneGame02::cekReset() {
    for (int j = 0; j < wordLength; ++j)
        if (tileFree[j]) return;
    // Tiles dropped in quick succession each end their glide here once the
    // word is whole; the next question comes once, 0.4 s after the last.
    stopActionsByTag(kNextQuestionAction);
    runAction(sequence(wait(0.4), call([this] { resetSoal(); })), kNextQuestionAction);
}

// --- Clock and leaving -------------------------------------------------------

void SceneGame02::cekWaktu(float) {
    // Counts calls, not the time passed in, so the clock stays in whole seconds and meets the test
    // for 0 exactly.
    timeLeft -= 1;
    if (timeLeft <= 9) sLastTime();
    labelTime->setText(games::clockText(timeLeft));
    if (timeLeft == 0) {
        isPlaying = false;
        unschedule("cekWaktu");
        // Must be set before afterClosing, which chooses the next screen by it.
        closingTarget = kToResult;
        afterClosing();
    }
}

void SceneGame02::defaultButtonCallback(Button* sender) {
    // The base leaves by closingTarget as it stands, so the target is set first.
    if (sender == buttonHome) closingTarget = kToMenu;
    GameScreen::defaultButtonCallback(sender);
}

void SceneGame02::recordResult() { writeResult(starsForScore(score), score); }

// Tests from the top down, so each line needs only its lower bound: 599 fails 1200 and 600 and
// gets 3.
int SceneGame02::starsForScore(int score) {
    // 900 to 1199 sits between the 4 and 5 star bands; it counts as 4.
    if (score >= 1200) return 5;
    if (score >= 600) return 4;
    if (score >= 360) return 3;
    if (score >= 150) return 2;
    if (score >= 1) return 1;
    return 0;
}

void SceneGame02::sBenar() {
    const int n = randomBetween(1, 4);
    playEffect("sfx/star");
    playEffect(numberedName("sfx/true%d", n));
}
