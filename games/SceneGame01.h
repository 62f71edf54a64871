#pragma once
#include <array>
#include <string>

#include "engine/nodes/Sprite.h"
#include "games/GameScreen.h"

// The sticker book: nine animals hide in a picture, and four slots along the
// top offer their stickers in a shuffled order. A sticker dragged onto its own
// place sticks there (the animal shows, sparkles and is named) and its slot
// takes the next sticker, or shrinks away once none is left; any other drop
// sends it back. When the last slot is gone the number of drops decides the
// stars written for the result screen.
//
// The scene graph owns every sprite; the members are observers. Target i and
// sticker i carry tag i until the animal is placed, then kPlacedTag.
class SceneGame01 : public games::GameScreen {
public:
    static constexpr int kAnimalCount = 9;
    static constexpr int kKolomCount = 4;
    static constexpr int kPlacedTag = -1;

    SceneGame01();
    void touchesBegan(const kite::TouchSet& touches) override;
    void touchesMoved(const kite::TouchSet& touches) override;
    void touchesEnded(const kite::TouchSet& touches) override;

    void playOpening() override;
    void randomize(int* order, int n);
    void swap(int& a, int& b);
    void generateSticker();
    void fillNewSticker();
    void addParticle(kite::Vec2 point);
    void checkFinish();
    void defaultButtonCallback(kite::Button* sender) override;

    // The stars for a finished book: the whole part of stickers / drops x 5,
    // in single precision. `drops` is at least stickers - 1 when the book is
    // finished (the count starts at -1); no drops give 0.
    static int starsForDrops(int stickers, int drops);

private:
    void layOut() override;
    kite::Vec2 kolomCentre(int kolom) const;
    void showInKolom(int animal, int kolom);
    // The dragged sticker glides back to the slot it came from.
    void returnDragged() override;

    kite::Sprite* backgroundSticker = nullptr;
    std::array<kite::Sprite*, kKolomCount> kolomStiker{};
    kite::ImageButton* buttonHelp = nullptr;
    int dragIndex = -1;
    int sourceKolom = 1;
    int lastShown = 0;
    kite::Vec2 dragOffset{0, 0};
    kite::Vec2 kolomSize{0, 0};
    int stickerCount = kAnimalCount;
    int dropCount = 0;
    std::array<int, kAnimalCount> stickerOrder{};
    std::array<std::string, kAnimalCount> bendaSounds{};
    std::array<kite::Sprite*, kAnimalCount> targets{};
    std::array<kite::Sprite*, kAnimalCount> stickers{};
    // The slot (1..4) each sticker was put into: where it goes back to and
    // which slot its placement empties, whatever lies under the finger.
    std::array<int, kAnimalCount> stickerKolom{};
};
