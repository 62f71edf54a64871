#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 2: the river bank in the evening, where Paruk pulls up a big fish, with
// a goat, an otter, a beetle and a lidded vessel beside him.
class SceneRead2 : public story::StoryPage {
public:
    static std::unique_ptr<kite::Scene> scene(const ScreenContext& context);
    bool build() override;

    void sVoice1();
    void sVoice2();
    void sVoice3();
    void sVoice4();

    void playAnimKambing();
    void playAnimBerangBerang();
    void playAnimKumbang();
    void playAnimBejana();
    void playAnimParuk();

    void bKambingFinish();
    void bBerangBerangFinish();
    void bKumbangFinish();
    void bBejanaFinish();
    void bParukFinish();


private:
    static const story::Picture<SceneRead2> kPicture[];
    static const story::Touchable<SceneRead2> kTouchables[];
    static const story::VoiceCue<SceneRead2> kVoices[];

    kite::Sprite* background1 = nullptr;
    kite::Sprite* awan = nullptr;
    kite::Sprite* kambing = nullptr;
    kite::Sprite* foreground2 = nullptr;
    kite::Sprite* berangBerang = nullptr;
    kite::Sprite* batuSungai = nullptr;
    kite::Sprite* bejana = nullptr;
    kite::Sprite* bejanaTutup = nullptr;
    kite::Sprite* kumbang = nullptr;
    kite::Sprite* parukPancing = nullptr;
    kite::Sprite* parukBadan = nullptr;
    kite::Sprite* parukTanganKanan = nullptr;
    kite::Sprite* ikanSirip1 = nullptr;
    kite::Sprite* ikanBadan = nullptr;
    kite::Sprite* ikanSirip2 = nullptr;
    kite::Sprite* parukTanganKiri = nullptr;
    kite::Sprite* foreground1 = nullptr;

    bool kambingReady = false;
    bool berangBerangReady = false;
    bool kumbangReady = false;
    bool bejanaReady = false;
    bool parukReady = false;


    // Paruk's four parts still moving; the last one to end finishes him.
    int parukPartsLeft = 0;
};
