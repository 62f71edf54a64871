#pragma once
// The base of the four mini-games: what every game does the same way. It
// holds the home button (in the menu it heads), starts the game's music and
// title, takes the back key as the home button, and leaves: silenced and
// frozen, to the menu or, with the result written, to the result screen,
// each by its game's row. A game is then its rules and its tables.
//
// The scene graph owns the menu and the button; the members only observe.
#include "engine/math/Vec2.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ButtonGroup.h"
#include "engine/stage/Transition.h"
#include "scenes/BookScreen.h"

namespace games {

// One game's row: its number, its title sound, what the result screen shows,
// and how it leaves for the menu and for the result screen.
struct GameRow {
    int game;                       // 1..4
    const char* titleSound;         // bare name, played as the game opens
    int resultType;                 // kShowsRating or kShowsScore
    double menuFade;                // seconds of the fade to the menu
    kite::TransitionKind toResult;  // the move to the result screen
    double resultSeconds;
    const char* resultSound;        // played as it leaves for the result; null for none
};

inline constexpr int kShowsRating = 0;
inline constexpr int kShowsScore = 1;

class GameScreen : public BookScreen {
public:
    // closingTarget values.
    static constexpr int kToMenu = 0;
    static constexpr int kToResult = 1;

    // Game 1..4.
    explicit GameScreen(int game);

    // Every press of the game's buttons lands here.
    virtual void defaultButtonCallback(kite::Button* sender) = 0;
    virtual void playOpening() = 0;
    // The back key is the home button.
    void backPressed() override;
    // Stops sound, actions and the clock and moves on by closingTarget.
    void afterClosing();

protected:
    // Adds the menu at (0, 0) with the home button at `at`.
    void addHome(kite::Vec2 at, int z);
    // Touch and the back key on, then the game's opening.
    void finishBuild();
    // The game's music (when the switch is on) and its title.
    void playTitle();
    // Writes the shared result that the result screen reads.
    void writeResult(int stars, int score);
    // Called as the game leaves for the result screen, after its sound: a
    // game that writes its result then does so here.
    virtual void recordResult() {}

    kite::ButtonGroup* menu = nullptr;
    kite::ImageButton* buttonHome = nullptr;
    int closingTarget = kToMenu;

private:
    const GameRow& row_;
};

}  // namespace games
