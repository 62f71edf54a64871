#pragma once
#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 1: the riverside where Paruk fishes, with his hat, an elephant, a fish
// by a stone, a durian, a dry leaf, a two-frame creature and the grass.
class SceneRead1 : public story::PageOf<SceneRead1> {
public:
    static const story::PageContent<SceneRead1> kContent;

private:
    // The touchable objects; each names its ready flag and its row.
    enum Object { Gajah, BatuIkan, DaunKering, Durian, Caping, Paruk, Rumput, Pongpongan };

    void playAnimGajah();
    void playAnimBatuIkan();
    void playAnimDaunKering();
    void playAnimDurian();
    void playAnimCaping();
    void playAnimPongpongan();
    void playAnimParuk();
    void playAnimRumput();

    static const story::Picture<SceneRead1> kPicture[];
    static const story::Touchable<SceneRead1> kTouchables[];

    kite::Sprite* gajah = nullptr;
    kite::Sprite* ikan = nullptr;
    kite::Sprite* daunKering = nullptr;
    kite::Sprite* durian = nullptr;
    kite::Sprite* parukPancing = nullptr;
    kite::Sprite* parukLengan = nullptr;
    kite::Sprite* parukBahu = nullptr;
    kite::Sprite* caping = nullptr;
    kite::Sprite* pongPongan = nullptr;
    kite::Sprite* foregroundRumput = nullptr;
};
