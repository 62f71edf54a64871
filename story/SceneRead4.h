#pragma once
#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 4: the family outdoors. Paruk and his wife, Samosir with his
// headband, a crying child with a bump, a tree with a bird on its nest, and
// seven clouds of which six sway when touched.
class SceneRead4 : public story::PageOf<SceneRead4> {
public:
    static const story::PageContent<SceneRead4> kContent;

private:
    // The touchable objects; each names its ready flag and its row.
    enum Object { Burung, AnakNangis, Awan1, Awan3, Awan4, Awan5, Awan6, Awan7, Pohon, Ayah, Ibu, Samosir };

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

    static const story::Picture<SceneRead4> kPicture[];
    static const story::Touchable<SceneRead4> kTouchables[];

    // A cloud's sway: a rock to and fro, a swell and back (1.4 s).
    void swayCloud(kite::Sprite* cloud, Object object);

    kite::Sprite* awan1 = nullptr;
    kite::Sprite* awan3 = nullptr;
    kite::Sprite* awan4 = nullptr;
    kite::Sprite* awan5 = nullptr;
    kite::Sprite* awan6 = nullptr;
    kite::Sprite* awan7 = nullptr;
    kite::Sprite* pohonDaun = nullptr;
    kite::Sprite* pohonBatang = nullptr;
    kite::Sprite* parukTangan = nullptr;
    kite::Sprite* ibuTanganKanan = nullptr;
    kite::Sprite* ibuTanganKiri = nullptr;
    kite::Sprite* samosirIkatKepala2 = nullptr;
    kite::Sprite* samosirIkatKepala1 = nullptr;
    kite::Sprite* samosirTanganKanan = nullptr;
    kite::Sprite* samosirTanganKiri = nullptr;
    kite::Sprite* burungSayap2 = nullptr;
    kite::Sprite* burungBadan = nullptr;
    kite::Sprite* burungSarang = nullptr;
    kite::Sprite* burungSayap1 = nullptr;
    kite::Sprite* anakMewekBenjol = nullptr;
    kite::Sprite* anakMewekBadan = nullptr;
    kite::Sprite* anakMewekMulut = nullptr;
    kite::Sprite* anakMewekUmble = nullptr;
};
