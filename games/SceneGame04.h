#pragma once
#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "games/GameScreen.h"

// The one-minute catching game: apples pop up one at a time in one of five
// columns and fall; the child moves the basket along the bottom by holding
// the two arrow buttons. A catch is worth 10 points, a broken apple costs 2
// (never below 0), and apples come faster as the minute runs out. At the end
// the score and the share of apples caught go to the result screen. Apple k
// (k = 1, 2, ...) is a child of the layer with tag kFirstAppleTag + k; the
// scene graph owns every node, the members below only observe them.
class SceneGame04 : public games::GameScreen {
public:
    static constexpr int kColumnCount = 5;
    // Apple k has tag kFirstAppleTag + k, so the first apple is 213.
    static constexpr int kFirstAppleTag = 212;

    SceneGame04();
    void playOpening() override;
    void startGame();
    void resetApel();
    void cekKenaApel();
    void jadiinPecah(kite::Node* apple);
    void cekKanan();
    void cekKiri();
    void cekWaktu(float dt);

    void touchesBegan(const kite::TouchSet& touches) override;
    void touchesMoved(const kite::TouchSet& touches) override;
    void touchesEnded(const kite::TouchSet& touches) override;

    void sApelJatuh() { playEffect("sfx/IkanJatuh"); }
    void sApelTangkap() { playEffect("sfx/IkanLompat"); }
    void sApelPecah() { playEffect("sfx/wrong"); }
    void sBersiapMulai() { playEffect("sfx/general_bersiap_mulai"); }
    void sRing() { playEffect("sfx/timering"); }

    // Stars for the share of apples caught: the whole part of
    // caught / spawned x 5 in single precision; no apple spawned gives 0.
    static int starsFor(int caught, int spawned);
    // Writes the score and the stars of the share caught for the result screen.
    void recordResult() override;

private:
    void layOut() override;
    void showPoints(const char* file, kite::Vec2 at);
    void updateScoreLabel();
    void holdArrow(kite::Sprite* button, bool& held, int actionTag, float step);
    void releaseArrow(kite::Sprite* button, bool& held, int actionTag);
    float halfBasketWidth() const;

    kite::Sprite* background = nullptr;
    kite::Sprite* keranjang = nullptr;
    kite::Label* labelTime = nullptr;
    kite::Label* labelScore = nullptr;
    kite::Sprite* buttonKanan = nullptr;
    kite::Sprite* buttonKiri = nullptr;
    std::array<kite::Vec2, kColumnCount> dropPoints{};
    int timeLeft = 0;
    int score = 0;
    int caughtCount = 0;
    int spawnCount = 0;
    kite::Sprite* apelKeranjang = nullptr;
    bool isLeftHeld = false;
    bool isRightHeld = false;
};
