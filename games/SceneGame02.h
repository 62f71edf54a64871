#pragma once
#include <array>
#include <string>

#include "engine/math/Rect.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/GameScreen.h"

// The one-minute word game: a picture of an animal, its spoken name, and the
// letters of the name shuffled on a tray. The child drags each letter onto
// the answer slot that expects it (+10) or elsewhere onto a slot (-2, back to
// the tray); a finished word brings the next picture. When the minute is up
// the score and its stars go to the result screen. The picture (tag 9) and
// the letter tiles (tags 212 and up) are children of the layer, found again
// by tag.
class SceneGame02 : public games::GameScreen {
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kQuestionCount = 9;
    static constexpr int kPictureTag = 9;
    static constexpr int kFirstTileTag = 212;

    SceneGame02();
    void playOpening() override;
    void resetSoal();
    void randomIndex();
    void cekWaktu(float dt);
    void cekReset();

    void touchesBegan(const kite::TouchSet& touches) override;
    void touchesMoved(const kite::TouchSet& touches) override;
    void touchesEnded(const kite::TouchSet& touches) override;
    // The home button always leaves for the menu.
    void defaultButtonCallback(kite::Button* sender) override;

    // The star and one of four cheers.
    void sBenar();
    void sSalah() { playEffect("sfx/wrong"); }
    void sLastTime() { playEffect("sfx/timetick"); }

    // The scale that fits a picture's longer side into 250 units; pictures
    // already that small keep scale 1.
    static float pictureScale(kite::Vec2 size);
    // Stars for a final score: 0, then 1 from 1, 2 from 150, 3 from 360,
    // 4 from 600 and 5 from 1200.
    static int starsForScore(int score);
    // Writes the score and its stars for the result screen.
    void recordResult() override;

private:
    void layOut() override;
    kite::Sprite* tile(int j) const;
    void showFeedback(kite::Vec2 at, const char* mark, const char* points);
    void updateScoreLabel();
    // The dragged tile glides back to its place on the tray.
    void returnDragged() override;

    kite::Sprite* backgroundSticker = nullptr;
    kite::Sprite* tebakPanelHuruf = nullptr;
    kite::Sprite* tebakKataPanelGambar = nullptr;
    int wordLength = 0;
    int dragIndex = 0;
    int currentSoal = -1;
    std::array<kite::Rect, kSlotCount> slotRects{};
    std::array<std::string, 27> hurufImages{};
    std::array<std::string, kQuestionCount> stikerImages{};
    std::array<int, kSlotCount> wordLetters{};
    std::array<kite::Vec2, kSlotCount> letterHomes{};
    std::array<kite::Vec2, kSlotCount> tileHomes{};
    std::array<kite::Sprite*, kSlotCount> barHuruf{};
    std::array<bool, kSlotCount> tileFree{};
    std::array<bool, kSlotCount> slotFree{};
    int timeLeft = 0;
    int score = 0;
    kite::Label* labelTime = nullptr;
    kite::Label* labelScore = nullptr;
    bool isPlaying = false;
    std::array<int, kQuestionCount> tileOrder{};
    std::array<std::string, kQuestionCount> bendaSounds{};
};
