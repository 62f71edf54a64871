#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 9, the last: the flooded valley. The water rises when the page opens
// (nothing can be touched meanwhile) and then rocks gently; an eel and a fish
// swim in, a lotus floats in the corner, and twenty birds fly under five
// clouds. Seven sentences scroll through the four lines while the voice
// reads, and the next button leads to the ending.
class SceneRead9 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice2();
    void sVoice2_add();
    void sVoice3();
    void sVoice4();
    void sVoice5();
    void sVoice6();
    void sVoice6_add();

    void animasiAwalBelut();
    void animasiAwalIkan();
    void bOpeningFinish();

    void playAnimIkan();
    void playAnimBelut();
    void playAnimBunga();
    void playAnimAwanBurung();

    void bIkanFinish();
    void bBelutFinish();
    void bBungaFinish();
    void bAwanBurungFinish();


private:
    static const story::Picture<SceneRead9> kPicture[];
    static const story::Touchable<SceneRead9> kTouchables[];
    static const story::VoiceCue<SceneRead9> kVoices[];

    // A bird of the flock: where it is built, how far it flies and where it
    // is put back.
    struct Bird {
        kite::Sprite* SceneRead9::*member;
        kite::Vec2 at;
        kite::Vec2 flyBy;
        kite::Vec2 returnTo;
    };
    static const Bird kFlock[];

    // The water rises, then the eel and the fish swim in and the objects
    // become touchable; the rocking of the water starts after playOpening.
    void playRise();
    void playRocking();

    kite::Sprite* background1 = nullptr;
    kite::Sprite* background2 = nullptr;
    kite::Sprite* awan1 = nullptr;
    kite::Sprite* awan2 = nullptr;
    kite::Sprite* awan3 = nullptr;
    kite::Sprite* awan4 = nullptr;
    kite::Sprite* awan6 = nullptr;
    kite::Sprite* belut = nullptr;
    kite::Sprite* bungaDaun1 = nullptr;
    kite::Sprite* bungaDaun3 = nullptr;
    kite::Sprite* bungaDaun2 = nullptr;
    kite::Sprite* bungaDaun4 = nullptr;
    kite::Sprite* bungaKelopak = nullptr;
    kite::Sprite* burung1 = nullptr;
    kite::Sprite* burung2 = nullptr;
    kite::Sprite* burung3 = nullptr;
    kite::Sprite* burung4 = nullptr;
    kite::Sprite* burung5 = nullptr;
    kite::Sprite* burung6 = nullptr;
    kite::Sprite* burung7 = nullptr;
    kite::Sprite* burung8 = nullptr;
    kite::Sprite* burung9 = nullptr;
    kite::Sprite* burung10 = nullptr;
    kite::Sprite* burung11 = nullptr;
    kite::Sprite* burung12 = nullptr;
    kite::Sprite* burung13 = nullptr;
    kite::Sprite* burung14 = nullptr;
    kite::Sprite* burung15 = nullptr;
    kite::Sprite* burung16 = nullptr;
    kite::Sprite* burung17 = nullptr;
    kite::Sprite* burung18 = nullptr;
    kite::Sprite* burung19 = nullptr;
    kite::Sprite* burung20 = nullptr;
    kite::Sprite* ikan = nullptr;
    kite::Sprite* air = nullptr;

    bool ikanReady = false;
    bool belutReady = false;
    bool bungaReady = false;
    bool awanBurungReady = false;
};
