#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 5: the village yard where the mother sends Samosir off with rice, with
// a banana tree and its heart, a monkey, a two-frame chicken, a snail and a
// flower.
class SceneRead5 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice1_add();
    void sVoice2();
    void sVoice2_add();
    void sVoice3();
    void sVoice4();
    void sVoice4_add();

    void playAnimAyam();
    void playAnimSiput();
    void playAnimMonyet();
    void playAnimPisang();
    void playAnimBunga();
    void playAnimSamosir();
    void playAnimIbu();

    void bAyamFinish();
    void bSiputFinish();
    void bMonyetFinish();
    void bPisangFinish();
    void bBungaFinish();
    void bSamosirFinish();
    void bIbuFinish();


private:
    static const story::Picture<SceneRead5> kPicture[];
    static const story::Touchable<SceneRead5> kTouchables[];
    static const story::VoiceCue<SceneRead5> kVoices[];

    kite::Sprite* background1 = nullptr;
    kite::Sprite* awan = nullptr;
    kite::Sprite* background2 = nullptr;
    kite::Sprite* pisangJantung = nullptr;
    kite::Sprite* pisangPohon = nullptr;
    kite::Sprite* bungaTangkai = nullptr;
    kite::Sprite* ibuBahu = nullptr;
    kite::Sprite* ibuBadan = nullptr;
    kite::Sprite* ibuTangan = nullptr;
    kite::Sprite* monyet = nullptr;
    kite::Sprite* samosirBadan = nullptr;
    kite::Sprite* samosirKaki = nullptr;
    kite::Sprite* foreground = nullptr;
    kite::Sprite* bungaDaun = nullptr;
    kite::Sprite* bungaKelopak = nullptr;
    kite::Sprite* ayam = nullptr;
    kite::Sprite* siput = nullptr;

    bool ayamReady = false;
    bool siputReady = false;
    bool monyetReady = false;
    bool pisangReady = false;
    bool bungaReady = false;
    bool samosirReady = false;
    bool ibuReady = false;
};
