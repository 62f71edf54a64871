#pragma once
#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 8: the yard of the house under nine clouds, where Samosir tells his
// mother everything: the mother holding Samosir, a swing, four buzzing flies,
// a hibiscus with six grains of pollen and a wolf.
class SceneRead8 : public story::PageOf<SceneRead8> {
public:
    static const story::PageContent<SceneRead8> kContent;

private:
    void startPage() override;

    // The touchable objects; each names its ready flag and its row.
    enum Object { Lalat, Bunga, Ayunan, Ibu, Serigala };

    void playAnimLalat();
    void playAnimBunga();
    void playAnimAyunan();
    void playAnimIbu();
    void playAnimSerigala();

    static const story::Picture<SceneRead8> kPicture[];
    static const story::Touchable<SceneRead8> kTouchables[];

    // A grain of pollen: where it sits on the flower, how long it falls and
    // how long it fades.
    struct Grain {
        kite::Sprite* SceneRead8::*member;
        kite::Vec2 home;
        double fall;
        double fade;
    };
    static const Grain kGrains[];
    // A fly and the swing of its wings.
    struct Fly {
        kite::Sprite* SceneRead8::*member;
        float beat;
    };
    static const Fly kFlies[];

    // The flies' wings never rest while the page is shown.
    void startBuzzing();

    kite::Sprite* ibuSamosirTanganIbu = nullptr;
    kite::Sprite* ibuSamosirTanganSamosir = nullptr;
    kite::Sprite* serigala = nullptr;
    kite::Sprite* ayunan = nullptr;
    kite::Sprite* lalat1 = nullptr;
    kite::Sprite* lalat2 = nullptr;
    kite::Sprite* lalat3 = nullptr;
    kite::Sprite* lalat4 = nullptr;
    kite::Sprite* bungaSepatuKelopak = nullptr;
    kite::Sprite* bungaSepatuSerbuk1 = nullptr;
    kite::Sprite* bungaSepatuSerbuk2 = nullptr;
    kite::Sprite* bungaSepatuSerbuk3 = nullptr;
    kite::Sprite* bungaSepatuSerbuk4 = nullptr;
    kite::Sprite* bungaSepatuSerbuk5 = nullptr;
    kite::Sprite* bungaSepatuSerbuk6 = nullptr;
};
