#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 3: inside Paruk's house, with two flickering torches, two potted
// bonsai, a vase, the vessel full of gold coins, the woman who was the fish
// and Paruk. The only page with five narration lines.
class SceneRead3 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice2();
    void sVoice2_add();
    void sVoice3();
    void sVoice4();

    void playAnimLilinKanan();
    void playAnimLilinKiri();
    void playAnimBonsaiBunga();
    void playAnimBonsaiDaun();
    void playAnimVasBunga();
    void playAnimCewekIkan();
    void playAnimBejanaKoin();
    void playAnimParuk();

    void bLilinKananFinish();
    void bLilinKiriFinish();
    void bBonsaiBungaFinish();
    void bBonsaiDaunFinish();
    void bVasBungaFinish();
    void bCewekIkanFinish();
    void bBejanaKoinFinish();
    void bParukFinish();


private:
    static const story::Picture<SceneRead3> kPicture[];
    static const story::Touchable<SceneRead3> kTouchables[];
    static const story::VoiceCue<SceneRead3> kVoices[];

    // Both torches' flames flicker from the build until the page is left.
    void lightFlames();
    // A torch that burns goes out after a shake; one that is out lights at once.
    void toggleTorch(kite::Sprite* torch, kite::Sprite* flame, bool& lit, void (SceneRead3::*finish)());

    kite::Sprite* tembokDalamRumah = nullptr;
    kite::Sprite* tembokLuarRumah = nullptr;
    kite::Sprite* foreground = nullptr;
    kite::Sprite* bejanaPecahan = nullptr;
    kite::Sprite* obor2 = nullptr;
    kite::Sprite* apiKiri = nullptr;
    kite::Sprite* obor = nullptr;
    kite::Sprite* parukKaki = nullptr;
    kite::Sprite* apiKanan = nullptr;
    kite::Sprite* bonsai1BatangPot = nullptr;
    kite::Sprite* bonsai1Daun1 = nullptr;
    kite::Sprite* bonsai1Daun2 = nullptr;
    kite::Sprite* bonsai1Daun3 = nullptr;
    kite::Sprite* bonsai1Daun4 = nullptr;
    kite::Sprite* bonsai1Daun5 = nullptr;
    kite::Sprite* bonsai1Daun6 = nullptr;
    kite::Sprite* bonsai2BatangPot = nullptr;
    kite::Sprite* bonsai2Kelopak1 = nullptr;
    kite::Sprite* bonsai2Kelopak2 = nullptr;
    kite::Sprite* bonsai2Kelopak3 = nullptr;
    kite::Sprite* bonsai2Kelopak4 = nullptr;
    kite::Sprite* vas = nullptr;
    kite::Sprite* cewekIkan = nullptr;
    kite::Sprite* parukPaha = nullptr;
    kite::Sprite* parukBadan = nullptr;
    kite::Sprite* koin1 = nullptr;
    kite::Sprite* koin2 = nullptr;
    kite::Sprite* koin3 = nullptr;
    kite::Sprite* koin4 = nullptr;
    kite::Sprite* koin5 = nullptr;
    kite::Sprite* koin6 = nullptr;
    kite::Sprite* koin7 = nullptr;

    bool apiKiriLit = false;
    bool apiKananLit = false;

    bool lilinKananReady = false;
    bool lilinKiriReady = false;
    bool bonsaiBungaReady = false;
    bool bonsaiDaunReady = false;
    bool vasBungaReady = false;
    bool cewekIkanReady = false;
    bool bejanaKoinReady = false;
    bool parukReady = false;
};
