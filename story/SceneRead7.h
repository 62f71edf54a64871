#pragma once
#include <memory>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 7: the field by the hut where Paruk finds his lunch box empty and
// strikes Samosir, with a cow, a pinwheel, the lunch box, a beetle and a
// flock of ten birds that never stop beating their wings.
class SceneRead7 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice2();
    void sVoice3();
    void sVoice4();
    void sVoice4_add();

    void playAnimBurung();
    void playAnimRantang();
    void playAnimKumbang();
    void playAnimKincir();
    void playAnimSapi();
    void playAnimParuk();
    void playAnimSamosir();

    void bBurungFinish();
    void bRantangFinish();
    void bKumbangFinish();
    void bKincirFinish();
    void bSapiFinish();
    void bParukFinish();
    void bSamosirFinish();


private:
    static const story::Picture<SceneRead7> kPicture[];
    static const story::Touchable<SceneRead7> kTouchables[];
    static const story::VoiceCue<SceneRead7> kVoices[];

    // The wing beats of the flock and the beetle, from the build on.
    void playIdle();
    // burung1 .. burung10, in the flock's order.
    std::vector<kite::Sprite*> flock() const;

    kite::Sprite* background = nullptr;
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
    kite::Sprite* sapi = nullptr;
    kite::Sprite* kitiran = nullptr;
    kite::Sprite* gubug = nullptr;
    kite::Sprite* parukBadan = nullptr;
    kite::Sprite* parukTangan = nullptr;
    kite::Sprite* samosirBadan = nullptr;
    kite::Sprite* samosirTangan = nullptr;
    kite::Sprite* foreground2Tanah = nullptr;
    kite::Sprite* rantang = nullptr;
    kite::Sprite* foreground1Rumput = nullptr;
    kite::Sprite* kumbang = nullptr;

    bool burungReady = false;
    bool rantangReady = false;
    bool kumbangReady = false;
    bool kincirReady = false;
    bool sapiReady = false;
    bool parukReady = false;
    bool samosirReady = false;
};
