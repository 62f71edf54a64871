#pragma once
#include <vector>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 9, the last: the flooded valley. The water rises when the page opens
// (nothing can be touched meanwhile) and then rocks gently; an eel and a fish
// swim in, a lotus floats in the corner, and twenty birds fly under five
// clouds. Seven sentences scroll through the four lines while the voice
// reads, and the next button leads to the ending.
class SceneRead9 : public story::PageOf<SceneRead9> {
public:
    static const story::PageContent<SceneRead9> kContent;

private:
    void startPage() override;

    // The touchable objects; each names its ready flag and its row.
    enum Object { Ikan, Belut, Bunga, AwanBurung };

    void animasiAwalBelut();
    void animasiAwalIkan();
    void playAnimIkan();
    void playAnimBelut();
    void playAnimBunga();
    void playAnimAwanBurung();

    static const story::Picture<SceneRead9> kPicture[];
    static const story::Touchable<SceneRead9> kTouchables[];

    // A bird of the flock: where it is built, how far it flies and where it
    // is put back.
    struct Bird {
        kite::Vec2 at;
        kite::Vec2 flyBy;
        kite::Vec2 returnTo;
    };
    static const Bird kFlock[];

    // The water rises, then the eel and the fish swim in and the objects
    // become touchable; the rocking of the water starts after playOpening.
    void playRise();
    void playRocking();

    kite::Sprite* belut = nullptr;
    kite::Sprite* bungaDaun3 = nullptr;
    kite::Sprite* bungaDaun2 = nullptr;
    kite::Sprite* bungaDaun4 = nullptr;
    kite::Sprite* bungaKelopak = nullptr;
    // The twenty birds, in the order of kFlock.
    std::vector<kite::Sprite*> flock;
    kite::Sprite* ikan = nullptr;
    kite::Sprite* air = nullptr;
};
