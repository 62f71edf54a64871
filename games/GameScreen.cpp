#include "games/GameScreen.h"

#include <cstddef>
#include <iterator>
#include <span>

#include "scenes/SceneConventions.h"

namespace games {

namespace {

constexpr GameRow kGames[] = {
    // game, title, result shows, menu fade, to the result, seconds, sound on leaving for it
    {1, "sfx/title_bermain_stiker", kShowsRating, 1.0, kite::TransitionKind::TilesTopRight, 1.0, "sfx/timering"},
    {2, "sfx/title_bermain_tebak_kata", kShowsScore, 1.0, kite::TransitionKind::TilesBottomLeft, 1.0, "sfx/timering"},
    {3, "sfx/title_bermain_puzzle", kShowsRating, 0.5, kite::TransitionKind::TilesBottomLeft, 0.5, nullptr},
    {4, "sfx/title_bermain_menangkap_ikan", kShowsScore, 0.5, kite::TransitionKind::StripsUp, 0.5, nullptr},
};

constexpr bool numberedFromOne(std::span<const GameRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].game != static_cast<int>(i) + 1) return false;
    return !rows.empty();
}
static_assert(numberedFromOne(kGames), "one row a game, numbered 1, 2, ... in order");

}  // namespace

int rowCount() { return static_cast<int>(std::size(kGames)); }

GameScreen::GameScreen(int game) : row_(kGames[game - 1]) {}

bool GameScreen::build() {
    if (!Screen::build()) return false;
    layOut();
    enableInput();
    playOpening();
    return true;
}

void GameScreen::addHome(kite::Vec2 at, int z) {
    auto group = kite::ButtonGroup::create({});
    group->setPosition(0, 0);
    menu = add(std::move(group), z);
    buttonHome = addMenuButton("gfx/ButtonHome.png", at);
}

kite::ImageButton* GameScreen::addMenuButton(const std::string& file, kite::Vec2 at) {
    auto button = kite::ImageButton::create(file, file, [this](kite::Button* sender) { defaultButtonCallback(sender); });
    button->setPosition(at);
    return static_cast<kite::ImageButton*>(menu->addButton(std::move(button)));
}

void GameScreen::defaultButtonCallback(kite::Button* sender) {
    sTouch();
    if (sender == buttonHome) pressHome();
}

void GameScreen::pressHome() { scenes::playPressAnimation(buttonHome, [this] { afterClosing(); }); }

void GameScreen::backPressed() { defaultButtonCallback(buttonHome); }

void GameScreen::touchesCancelled(const kite::TouchSet& touches) {
    if (!isDragging) {
        touchesEnded(touches);
        return;
    }
    isDragging = false;
    returnDragged();
}

void GameScreen::playTitle() {
    if (ctx().sounds.isMusicEnable()) ctx().sounds.playBackgroundMusic("sfx/theme_play", true);
    playEffect(row_.titleSound);
}

void GameScreen::sTouch() { playEffect("sfx/touch"); }

void GameScreen::writeResult(int stars, int score) {
    BookState& book = ctx().book;
    book.resultsGame = row_.game;
    book.resultsStar = stars;
    book.resultsScore = score;
    book.resultsType = row_.resultType;
}

void GameScreen::afterClosing() {
    // Every effect and the music (kept loaded) stop, and so do the layer's
    // actions and its scheduled callbacks (the clock), which would otherwise
    // go on during the transition.
    ctx().audio.stopAllEffects();
    ctx().audio.stopMusic(false);
    stopAllActions();
    unscheduleAll();
    // A press animation still running (home pressed twice, or pressed just
    // as the game ended) would call this again and leave a second time.
    buttonHome->stopAllActions();

    if (closingTarget == kToMenu) {
        ctx().navigator.go(ScreenId::Menu, Transition::fade(row_.menuFade));
    } else if (closingTarget == kToResult) {
        if (row_.resultSound) playEffect(row_.resultSound);
        recordResult();
        ctx().navigator.go(ScreenId::Result, Transition::of(row_.toResult, row_.resultSeconds));
    }
}

}  // namespace games
