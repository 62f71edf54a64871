#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 1: the riverside where Paruk fishes, with his hat, an elephant, a fish
// by a stone, a durian, a dry leaf, a two-frame creature and the grass.
class SceneRead1 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice2();
    void sVoice3();
    void sVoice4();

    void playAnimGajah();
    void playAnimBatuIkan();
    void playAnimDaunKering();
    void playAnimDurian();
    void playAnimCaping();
    void playAnimPongpongan();
    void playAnimParuk();
    void playAnimRumput();

    void bGajahFinish();
    void bBatuIkanFinish();
    void bDaunKeringFinish();
    void bDurianFinish();
    void bCapingFinish();
    void bPongponganFinish();
    void bParukFinish();
    void bRumputFinish();


private:
    static const story::Picture<SceneRead1> kPicture[];
    static const story::Touchable<SceneRead1> kTouchables[];
    static const story::VoiceCue<SceneRead1> kVoices[];

    kite::Sprite* background1 = nullptr;
    kite::Sprite* gajah = nullptr;
    kite::Sprite* background2 = nullptr;
    kite::Sprite* ikan = nullptr;
    kite::Sprite* batuSungai = nullptr;
    kite::Sprite* daunKering = nullptr;
    kite::Sprite* durian = nullptr;
    kite::Sprite* parukBadan = nullptr;
    kite::Sprite* parukPancing = nullptr;
    kite::Sprite* parukLengan = nullptr;
    kite::Sprite* parukBahu = nullptr;
    kite::Sprite* caping = nullptr;
    kite::Sprite* pongPongan = nullptr;
    kite::Sprite* foregroundRumput = nullptr;

    bool gajahReady = false;
    bool batuIkanReady = false;
    bool daunKeringReady = false;
    bool durianReady = false;
    bool capingReady = false;
    bool pongponganReady = false;
    bool parukReady = false;
    bool rumputReady = false;
};
