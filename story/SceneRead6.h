#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 6: the flooded rice field where Samosir eats his father's lunch, with
// a fish under the water, a duck, a frog, an apple and a bone with their
// shadows, and a little boat of orange peel.
class SceneRead6 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice1_add();
    void sVoice2();
    void sVoice3();
    void sVoice4();

    void playAnimKapal();
    void playAnimIkan();
    void playAnimApel();
    void playAnimTulang();
    void playAnimKatak();
    void playAnimItik();
    void playAnimSamosir();

    void bKapalFinish();
    void bIkanFinish();
    void bApelFinish();
    void bTulangFinish();
    void bKatakFinish();
    void bItikFinish();
    void bSamosirFinish();


private:
    static const story::Picture<SceneRead6> kPicture[];
    static const story::Touchable<SceneRead6> kTouchables[];
    static const story::VoiceCue<SceneRead6> kVoices[];

    // The apple and the bone are tossed up with the same steps.
    void toss(kite::Sprite* sprite, const char* file, void (SceneRead6::*finish)());

    kite::Sprite* background = nullptr;
    kite::Sprite* ikan = nullptr;
    kite::Sprite* airSawah = nullptr;
    kite::Sprite* apel = nullptr;
    kite::Sprite* itikBadan = nullptr;
    kite::Sprite* itikKepala = nullptr;
    kite::Sprite* samosirBadan = nullptr;
    kite::Sprite* samosirAyam = nullptr;
    kite::Sprite* samosirMulut = nullptr;
    kite::Sprite* samosirTanganKanan = nullptr;
    kite::Sprite* samosirTanganKiri = nullptr;
    kite::Sprite* tulang = nullptr;
    kite::Sprite* kodok = nullptr;
    kite::Sprite* kapalKulitJeruk = nullptr;

    bool kapalReady = false;
    bool ikanReady = false;
    bool apelReady = false;
    bool tulangReady = false;
    bool katakReady = false;
    bool itikReady = false;
    bool samosirReady = false;
};
