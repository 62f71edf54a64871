#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 4: the family outdoors. Paruk and his wife, Samosir with his
// headband, a crying child with a bump, a tree with a bird on its nest, and
// seven clouds of which six sway when touched.
class SceneRead4 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice2();
    void sVoice3();
    void sVoice4();
    void sVoice4_add();

    void playAnimBurung();
    void playAnimAnakNangis();
    void playAnimAwan1();
    void playAnimAwan3();
    void playAnimAwan4();
    void playAnimAwan5();
    void playAnimAwan6();
    void playAnimAwan7();
    void playAnimPohon();
    void playAnimAyah();
    void playAnimIbu();
    void playAnimSamosir();

    void bBurungFinish();
    void bAnakNangisFinish();
    void bAwan1Finish();
    void bAwan3Finish();
    void bAwan4Finish();
    void bAwan5Finish();
    void bAwan6Finish();
    void bAwan7Finish();
    void bPohonFinish();
    void bAyahFinish();
    void bIbuFinish();
    void bSamosirFinish();


private:
    static const story::Picture<SceneRead4> kPicture[];
    static const story::Touchable<SceneRead4> kTouchables[];
    static const story::VoiceCue<SceneRead4> kVoices[];

    // A cloud's sway: a rock to and fro, a swell and back (1.4 s).
    void swayCloud(kite::Sprite* cloud, bool& ready, void (SceneRead4::*finish)());

    kite::Sprite* background1 = nullptr;
    kite::Sprite* awan1 = nullptr;
    kite::Sprite* awan2 = nullptr;
    kite::Sprite* awan3 = nullptr;
    kite::Sprite* awan4 = nullptr;
    kite::Sprite* awan5 = nullptr;
    kite::Sprite* awan6 = nullptr;
    kite::Sprite* awan7 = nullptr;
    kite::Sprite* background2 = nullptr;
    kite::Sprite* pohonDaun = nullptr;
    kite::Sprite* pohonBatang = nullptr;
    kite::Sprite* parukBadan = nullptr;
    kite::Sprite* parukTangan = nullptr;
    kite::Sprite* ibuBadan = nullptr;
    kite::Sprite* ibuTanganKanan = nullptr;
    kite::Sprite* ibuTanganKiri = nullptr;
    kite::Sprite* samosirIkatKepala2 = nullptr;
    kite::Sprite* samosirIkatKepala1 = nullptr;
    kite::Sprite* samosirBadan = nullptr;
    kite::Sprite* samosirTanganKanan = nullptr;
    kite::Sprite* samosirTanganKiri = nullptr;
    kite::Sprite* foreground = nullptr;
    kite::Sprite* burungSayap2 = nullptr;
    kite::Sprite* burungBadan = nullptr;
    kite::Sprite* burungSarang = nullptr;
    kite::Sprite* burungSayap1 = nullptr;
    kite::Sprite* anakMewekBenjol = nullptr;
    kite::Sprite* anakMewekBadan = nullptr;
    kite::Sprite* anakMewekMulut = nullptr;
    kite::Sprite* anakMewekUmble = nullptr;

    bool burungReady = false;
    bool anakNangisReady = false;
    bool awan1Ready = false;
    bool awan3Ready = false;
    bool awan4Ready = false;
    bool awan5Ready = false;
    bool awan6Ready = false;
    bool awan7Ready = false;
    bool pohonReady = false;
    bool ayahReady = false;
    bool ibuReady = false;
    bool samosirReady = false;
};
