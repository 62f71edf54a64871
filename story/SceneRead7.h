#pragma once
#include <vector>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 7: the field by the hut where Paruk finds his lunch box empty and
// strikes Samosir, with a cow, a pinwheel, the lunch box, a beetle and a
// flock of ten birds that never stop beating their wings.
class SceneRead7 : public story::PageOf<SceneRead7> {
public:
    static const story::PageContent<SceneRead7> kContent;

private:
    void startPage() override;

    // The touchable objects; each names its ready flag and its row.
    enum Object { Burung, Rantang, Kumbang, Kincir, Sapi, Paruk, Samosir };

    void playAnimBurung();
    void playAnimRantang();
    void playAnimKumbang();
    void playAnimKincir();
    void playAnimSapi();
    void playAnimParuk();
    void playAnimSamosir();

    static const story::Picture<SceneRead7> kPicture[];
    static const story::Touchable<SceneRead7> kTouchables[];

    // The wing beats of the flock and the beetle, from the build on.
    void playIdle();

    // The ten birds in the order of their rows; the first leads.
    std::vector<kite::Sprite*> flock;
    kite::Sprite* sapi = nullptr;
    kite::Sprite* kitiran = nullptr;
    kite::Sprite* parukTangan = nullptr;
    kite::Sprite* samosirBadan = nullptr;
    kite::Sprite* samosirTangan = nullptr;
    kite::Sprite* rantang = nullptr;
    kite::Sprite* kumbang = nullptr;
};
