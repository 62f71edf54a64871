#pragma once
#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 6: the flooded rice field where Samosir eats his father's lunch, with
// a fish under the water, a duck, a frog, an apple and a bone with their
// shadows, and a little boat of orange peel.
class SceneRead6 : public story::PageOf<SceneRead6> {
public:
    static const story::PageContent<SceneRead6> kContent;

private:
    // The touchable objects; each names its ready flag and its row.
    enum Object { Kapal, Ikan, Apel, Tulang, Katak, Itik, Samosir };

    void playAnimKapal();
    void playAnimIkan();
    void playAnimApel();
    void playAnimTulang();
    void playAnimKatak();
    void playAnimItik();
    void playAnimSamosir();

    static const story::Picture<SceneRead6> kPicture[];
    static const story::Touchable<SceneRead6> kTouchables[];

    // The apple and the bone are tossed up with the same steps.
    void toss(kite::Sprite* sprite, const char* file, Object object);

    kite::Sprite* ikan = nullptr;
    kite::Sprite* apel = nullptr;
    kite::Sprite* itikKepala = nullptr;
    kite::Sprite* samosirAyam = nullptr;
    kite::Sprite* samosirMulut = nullptr;
    kite::Sprite* samosirTanganKanan = nullptr;
    kite::Sprite* samosirTanganKiri = nullptr;
    kite::Sprite* tulang = nullptr;
    kite::Sprite* kodok = nullptr;
    kite::Sprite* kapalKulitJeruk = nullptr;
};
