#pragma once
#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 2: the river bank in the evening, where Paruk pulls up a big fish, with
// a goat, an otter, a beetle and a lidded vessel beside him.
class SceneRead2 : public story::PageOf<SceneRead2> {
public:
    static const story::PageContent<SceneRead2> kContent;

private:
    // The touchable objects; each names its ready flag and its row.
    enum Object { Kambing, BerangBerang, Kumbang, Bejana, Paruk };

    void playAnimKambing();
    void playAnimBerangBerang();
    void playAnimKumbang();
    void playAnimBejana();
    void playAnimParuk();

    static const story::Picture<SceneRead2> kPicture[];
    static const story::Touchable<SceneRead2> kTouchables[];

    kite::Sprite* kambing = nullptr;
    kite::Sprite* berangBerang = nullptr;
    kite::Sprite* bejanaTutup = nullptr;
    kite::Sprite* kumbang = nullptr;
    kite::Sprite* ikanSirip1 = nullptr;
    kite::Sprite* ikanBadan = nullptr;
    kite::Sprite* ikanSirip2 = nullptr;
    kite::Sprite* parukTanganKiri = nullptr;

    // Paruk's four parts still moving; the last one to end finishes him.
    int parukPartsLeft = 0;
};
