#pragma once
// The base of the mini-games: what every game does the same way. It
// holds the home button (in the menu it heads) and the game's other buttons,
// starts the game's music and title, takes the back key as the home button,
// sends a dragged piece back when its touch is cancelled, and leaves:
// silenced and frozen, to the menu or, with the result written, to the
// result screen, each by its game's row. A game is then its rules and its
// tables.
//
// The scene graph owns the menu and the buttons; the members only observe.
#include <string>

#include "engine/math/Vec2.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ButtonGroup.h"
#include "engine/stage/Transition.h"
#include "scenes/BookScreen.h"

namespace games {

// One game's row: its number, its title sound, what the result screen shows,
// and how it leaves for the menu and for the result screen.
struct GameRow {
    int game;                       // 1, 2, ... in the order of the rows
    const char* titleSound;         // bare name, played as the game opens
    int resultType;                 // kShowsRating or kShowsScore
    double menuFade;                // seconds of the fade to the menu
    kite::TransitionKind toResult;  // the move to the result screen
    double resultSeconds;
    const char* resultSound;        // played as it leaves for the result; null for none
};

// The number of games with a row (as many as the table of screens has).
int rowCount();

inline constexpr int kShowsRating = 0;
inline constexpr int kShowsScore = 1;

class GameScreen : public BookScreen {
public:
    // closingTarget values.
    static constexpr int kToMenu = 0;
    static constexpr int kToResult = 1;

    // Game 1..rowCount().
    explicit GameScreen(int game);

    // The build step, the same for every game: its layout, then touch and
    // the back key on, then its opening.
    bool build() final;

    // Every press of the game's buttons lands here. By default the game has
    // only the home button: each call plays the touch sound, and the home
    // button leaves (by closingTarget as it stands).
    virtual void defaultButtonCallback(kite::Button* sender);
    virtual void playOpening() = 0;
    // The back key is the home button.
    void backPressed() override;
    // A cancelled touch is no drop: a piece being dragged goes back where it
    // came from, unjudged; any other cancel ends the touch as usual.
    void touchesCancelled(const kite::TouchSet& touches) override;
    // Stops sound, actions and the clock and moves on by closingTarget.
    void afterClosing();

    void sTouch();

protected:
    // Adds the game's sprites and buttons, as the build step begins.
    virtual void layOut() = 0;
    // Adds the menu at (0, 0) with the home button at `at`.
    void addHome(kite::Vec2 at, int z);
    // Adds to the menu a button showing `file` (pressed as well) at `at`,
    // whose presses go to defaultButtonCallback.
    kite::ImageButton* addMenuButton(const std::string& file, kite::Vec2 at);
    // The home button's press animation, then afterClosing.
    void pressHome();
    // The game's music (when the switch is on) and its title.
    void playTitle();
    // Writes the shared result that the result screen reads.
    void writeResult(int stars, int score);
    // Called as the game leaves for the result screen, after its sound: a
    // game that writes its result then does so here.
    virtual void recordResult() {}
    // Sends the dragged piece back after a cancelled touch (isDragging is
    // already false again); only games that drag pieces have one.
    virtual void returnDragged() {}

    kite::ButtonGroup* menu = nullptr;
    kite::ImageButton* buttonHome = nullptr;
    int closingTarget = kToMenu;
    // A piece follows the finger.
    bool isDragging = false;

private:
    const GameRow& row_;
};

}  // namespace games
