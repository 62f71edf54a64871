#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 8: the yard of the house under nine clouds, where Samosir tells his
// mother everything: the mother holding Samosir, a swing, four buzzing flies,
// a hibiscus with six grains of pollen and a wolf.
class SceneRead8 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice1_add();
    void sVoice2();
    void sVoice2_add();
    void sVoice3();
    void sVoice4();

    void playAnimLalat();
    void playAnimBunga();
    void playAnimAyunan();
    void playAnimIbu();
    void playAnimSerigala();

    void bLalatFinish();
    void bBungaFinish();
    void bAyunanFinish();
    void bIbuFinish();
    void SerigalaFinish();


private:
    static const story::Picture<SceneRead8> kPicture[];
    static const story::Touchable<SceneRead8> kTouchables[];
    static const story::VoiceCue<SceneRead8> kVoices[];

    // A grain of pollen: where it sits on the flower, how long it falls and
    // how long it fades.
    struct Grain {
        kite::Sprite* SceneRead8::*member;
        kite::Vec2 home;
        double fall;
        double fade;
    };
    static const Grain kGrains[];
    // A fly and the swing of its wings.
    struct Fly {
        kite::Sprite* SceneRead8::*member;
        float beat;
    };
    static const Fly kFlies[];

    // The flies' wings never rest while the page is shown.
    void startBuzzing();

    kite::Sprite* background1 = nullptr;
    kite::Sprite* awan1 = nullptr;
    kite::Sprite* awan2 = nullptr;
    kite::Sprite* awan3 = nullptr;
    kite::Sprite* awan4 = nullptr;
    kite::Sprite* awan5 = nullptr;
    kite::Sprite* awan6 = nullptr;
    kite::Sprite* awan7 = nullptr;
    kite::Sprite* awan8 = nullptr;
    kite::Sprite* awan9 = nullptr;
    kite::Sprite* background2 = nullptr;
    kite::Sprite* ibuSamosirBadan = nullptr;
    kite::Sprite* ibuSamosirTanganIbu = nullptr;
    kite::Sprite* ibuSamosirTanganSamosir = nullptr;
    kite::Sprite* serigala = nullptr;
    kite::Sprite* foreground2 = nullptr;
    kite::Sprite* foreground1 = nullptr;
    kite::Sprite* ayunan = nullptr;
    kite::Sprite* lalat1 = nullptr;
    kite::Sprite* lalat2 = nullptr;
    kite::Sprite* lalat3 = nullptr;
    kite::Sprite* lalat4 = nullptr;
    kite::Sprite* bungaSepatuKelopak = nullptr;
    kite::Sprite* bungaSepatuSerbuk1 = nullptr;
    kite::Sprite* bungaSepatuSerbuk2 = nullptr;
    kite::Sprite* bungaSepatuSerbuk3 = nullptr;
    kite::Sprite* bungaSepatuSerbuk4 = nullptr;
    kite::Sprite* bungaSepatuSerbuk5 = nullptr;
    kite::Sprite* bungaSepatuSerbuk6 = nullptr;

    bool lalatReady = false;
    bool bungaReady = false;
    bool ayunanReady = false;
    bool ibuReady = false;
    bool serigalaReady = false;
};
