#pragma once
#include <array>
#include <string>

#include "engine/math/Rect.h"
#include "engine/nodes/Sprite.h"
#include "games/GameScreen.h"

// The jigsaw puzzle, untimed. The child opens a drop-down column of five
// buttons and picks 2, 4, 6, 9 or 16 pieces; the pieces lie shrunk and
// shuffled at the left and right edges, and each one dragged into its own drop
// rectangle snaps onto its place on the outline, any other drop sends it back.
// When every piece is in place a star burst plays and the result screen opens
// with stars for how few pick-ups it took. The pieces (tags 212 and up) are
// children of the layer, found again by tag; the scene graph owns every node
// and the members below only observe them.
class SceneGame03 : public games::GameScreen {
public:
    static constexpr int kLevelCount = 5;
    static constexpr int kMaxPieces = 16;
    // Piece i (1-based) has tag kPieceTagBase + i.
    static constexpr int kPieceTagBase = 211;
    static constexpr int kHelpTag = 20;

    // One piece-count choice: its pieces, their size at the side, and where
    // each piece p belongs, which drop rectangle accepts it, and the side
    // positions the pieces are shuffled over.
    struct Level {
        int pieceCount;
        float pieceScale;
        std::array<kite::Vec2, kMaxPieces> targets;
        std::array<kite::Rect, kMaxPieces> drops;
        std::array<kite::Vec2, kMaxPieces> sides;
    };
    // Level 1..5; null for any other number.
    static const Level* level(int puzzleLevel);

    // Stars for a finished puzzle: the whole part of correct / picks x 5, in
    // single precision; 0 when nothing was picked up.
    static int starsFor(int correct, int picks);
    // Writes the finished puzzle's stars (no score) for the result screen.
    void recordResult() override;

    SceneGame03();
    void playOpening() override;

    void touchesBegan(const kite::TouchSet& touches) override;
    void touchesMoved(const kite::TouchSet& touches) override;
    void touchesEnded(const kite::TouchSet& touches) override;
    // The home button, the drop-down and the count buttons.
    void defaultButtonCallback(kite::Button* sender) override;

    void bButtonPlayFinish();
    void afterOpening();
    void reset();
    void acak();
    void setAwalSrc();
    void cekSelesai();
    void showParticle();

    void sAmbil() { sTouch(); }
    void sBenar() { playEffect("sfx/star"); }
    void sSalah() { playEffect("sfx/wrong"); }
    void sRing() { playEffect("sfx/starall"); }

private:
    void layOut() override;
    void slideColumn(bool open);
    void chooseLevel(int puzzleLevel, kite::Button* pressed);
    kite::Sprite* piece(int p) const;
    // The dragged piece glides back to its start, shrinking to its size there.
    void returnDragged() override;

    kite::Sprite* backgroundNotif = nullptr;
    std::array<kite::Sprite*, kLevelCount> panels{};
    kite::Sprite* panelPlay = nullptr;
    kite::Sprite* panelButtonPuzzle = nullptr;
    kite::Sprite* help = nullptr;
    kite::ImageButton* buttonPilihJumlahPuzzle = nullptr;
    std::array<kite::ImageButton*, kLevelCount> buttonPuzzle{};
    std::string srcPath;
    std::array<kite::Vec2, kMaxPieces> startPositions{};
    std::array<kite::Rect, kMaxPieces> targetRects{};
    std::array<kite::Vec2, kMaxPieces> targetPositions{};
    std::array<int, kMaxPieces> startIndex{};
    // A piece counts as placed from the drop that sends it home, so it cannot
    // be caught again while it glides onto its target.
    std::array<bool, kMaxPieces> placed{};
    float pieceScale = 0;
    bool isReady = false;
    int pieceCount = 0;
    int dragIndex = 0;
    int pickCount = 0;
    int correctCount = 0;
    int puzzleLevel = 0;
    int chooserState = 0;
    // The stars of the puzzle as it was finished, kept so that a new choice
    // made in the two seconds before leaving cannot change them.
    int finishedStars = 0;
};
