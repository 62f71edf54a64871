#pragma once
#include <vector>

#include "engine/nodes/Sprite.h"
#include "story/StoryPage.h"

// Page 3: inside Paruk's house, with two flickering torches, two potted
// bonsai, a vase, the vessel full of gold coins, the woman who was the fish
// and Paruk. The only page with five narration lines.
class SceneRead3 : public story::PageOf<SceneRead3> {
public:
    static const story::PageContent<SceneRead3> kContent;

private:
    void startPage() override;

    // The touchable objects; each names its ready flag and its row.
    enum Object { LilinKanan, LilinKiri, BonsaiBunga, BonsaiDaun, VasBunga, CewekIkan, BejanaKoin, Paruk };

    void playAnimLilinKanan();
    void playAnimLilinKiri();
    void playAnimBonsaiBunga();
    void playAnimBonsaiDaun();
    void playAnimVasBunga();
    void playAnimCewekIkan();
    void playAnimBejanaKoin();
    void playAnimParuk();

    static const story::Picture<SceneRead3> kPicture[];
    static const story::Touchable<SceneRead3> kTouchables[];

    // A leaf of the bonsai in leaf: where it grows, how far it falls, how
    // much it turns and how long that takes.
    struct Leaf {
        kite::Sprite* SceneRead3::*member;
        kite::Vec2 home;
        float drop;
        float turn;
        double seconds;
    };
    static const Leaf kLeaves[];

    // Both torches' flames flicker from the build until the page is left.
    void lightFlames();
    // A torch that burns goes out after a shake; one that is out lights at once.
    void toggleTorch(kite::Sprite* torch, kite::Sprite* flame, bool& lit, Object object);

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
    // The seven gold coins, koin1 to koin7.
    std::vector<kite::Sprite*> coins;

    bool apiKiriLit = false;
    bool apiKananLit = false;
};
