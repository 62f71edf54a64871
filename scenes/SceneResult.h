#pragma once
#include <array>
#include <vector>

#include "scenes/BookScreen.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

// The screen after a mini-game: the game's icon, up to five gold stars that
// fill one by one with a sound each, then the rating picture or the score, a
// final sound that matches the stars, and two buttons: play the same game
// again, or back to the menu. It only reads the result that the game wrote
// into the shared state.
class SceneResult : public BookScreen {
public:
    static constexpr int kStarCount = 5;

    bool build() override;
    void backPressed() override;
    void touchesBegan(const kite::TouchSet& touches) override;

    void playOpening();
    void showFinal();
    void afterClosing();
    void sStar() { playEffect("sfx/star"); }
    void sStarAll() { playEffect("sfx/starall"); }

private:
    kite::Sprite* backgroundResult = nullptr;
    kite::Sprite* resultsDialogBox = nullptr;
    kite::Sprite* resultsTitle = nullptr;
    // Every game's icon, the played one shown.
    std::vector<kite::Sprite*> buttonPermainan;
    kite::Sprite* panelSkor = nullptr;
    kite::Sprite* panelBintang = nullptr;
    std::array<kite::Sprite*, kStarCount> bintangAbu{};
    std::array<kite::Sprite*, kStarCount> bintangGold{};
    kite::Sprite* buttonMainLagi = nullptr;
    kite::Sprite* buttonMenuResult = nullptr;
    std::array<kite::Sprite*, kStarCount> resultsHasil{};
    kite::Label* labelScore = nullptr;
    int closingTarget = 0;
};
