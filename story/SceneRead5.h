#pragma once
#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 5: the village yard where the mother sends Samosir off with rice, with
// a banana tree and its heart, a monkey, a two-frame chicken, a snail and a
// flower.
class SceneRead5 : public story::PageOf<SceneRead5> {
public:
    static const story::PageContent<SceneRead5> kContent;

private:
    // The touchable objects; each names its ready flag and its row.
    enum Object { Ayam, Siput, Monyet, Pisang, Bunga, Samosir, Ibu };

    void playAnimAyam();
    void playAnimSiput();
    void playAnimMonyet();
    void playAnimPisang();
    void playAnimBunga();
    void playAnimSamosir();
    void playAnimIbu();

    static const story::Picture<SceneRead5> kPicture[];
    static const story::Touchable<SceneRead5> kTouchables[];

    kite::Sprite* pisangJantung = nullptr;
    kite::Sprite* pisangPohon = nullptr;
    kite::Sprite* ibuTangan = nullptr;
    kite::Sprite* monyet = nullptr;
    kite::Sprite* samosirBadan = nullptr;
    kite::Sprite* samosirKaki = nullptr;
    kite::Sprite* bungaDaun = nullptr;
    kite::Sprite* bungaKelopak = nullptr;
    kite::Sprite* ayam = nullptr;
    kite::Sprite* siput = nullptr;
};
