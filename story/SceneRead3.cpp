#include "story/SceneRead3.h"

#include <vector>

#include "engine/actions/Tweens.h"

using namespace kite;
using story::kCentre;
using P = SceneRead3;

namespace {
constexpr const char* kFlameStrip = "gfx/SceneRead3/Api1Scene3.png";
constexpr Rect kFlameFirst{0, 0, 54, 62};
constexpr double kFlameFrameSeconds = 0.1;
// The flicker shows the strip's four frames in this order.
constexpr Rect kFlicker[] = {{54, 62, 54, 62}, {0, 62, 54, 62}, {54, 0, 54, 62}, {0, 0, 54, 62}};

// Up 60 and down again (1.1 s).
TweenPtr hop() {
    return sequence(easeIn(moveBy({0, 60}, 0.8), 0.5), easeOut(moveBy({0, -60}, 0.3), 0.5));
}

// A swing by `first` over 0.1 s, then `swings` swings of twice that, each the
// other way, over 0.2 s each, and back by `first` over 0.1 s: the sprite ends
// at the angle it started from.
TweenPtr wobble(float first, int swings) {
    TweenList steps;
    steps.push_back(rotateBy(first, 0.1));
    float by = -2 * first;
    for (int i = 0; i < swings; ++i, by = -by) steps.push_back(rotateBy(by, 0.2));
    steps.push_back(rotateBy(-first, 0.1));
    return sequence(std::move(steps));
}
}  // namespace

// The leaves of the bonsai in leaf, in the order they are added.
const P::Leaf SceneRead3::kLeaves[] = {
    {&P::bonsai1Daun1, {63, 296}, 126, -50, 0.5},  {&P::bonsai1Daun2, {162, 276}, 106, -50, 0.4},
    {&P::bonsai1Daun3, {166, 346}, 176, -50, 0.6}, {&P::bonsai1Daun4, {137, 274}, 104, 50, 0.4},
    {&P::bonsai1Daun5, {44, 396}, 226, -50, 0.7},  {&P::bonsai1Daun6, {72, 398}, 228, -60, 0.7},
};

// The picture, back to front.
const story::Picture<P> SceneRead3::kPicture[] = {
    {nullptr, "gfx/SceneRead3/TembokDalamRumahScene3.png", {460, 381}},
    {nullptr, "gfx/SceneRead3/TembokLuarRumahScene3.png", {512, 417}},
    {nullptr, "gfx/SceneRead3/ForegroundScene3.png", {512, 115}},
    {&P::bejanaPecahan, "gfx/SceneRead3/BejanaPecahanScene3.png", {706, 182}},
    {&P::obor2, "gfx/SceneRead3/Obor2Scene3.png", {71, 525}},
    {&P::apiKiri, kFlameStrip, {71, 633}, kCentre, 0, kFlameFirst},
    {&P::obor, "gfx/SceneRead3/OborScene3.png", {884, 525}},
    {&P::parukKaki, "gfx/SceneRead3/ParukKakiScene3.png", {549, 257}},
    {&P::apiKanan, kFlameStrip, {886, 633}, kCentre, 0, kFlameFirst},
    {&P::bonsai1BatangPot, "gfx/SceneRead3/Bonsai1BatangPotScene3.png", {119, 283}},
    {&P::bonsai1Daun1, "gfx/SceneRead3/Bonsai1Daun1Scene3.png", kLeaves[0].home},
    {&P::bonsai1Daun2, "gfx/SceneRead3/Bonsai1Daun2Scene3.png", kLeaves[1].home},
    {&P::bonsai1Daun3, "gfx/SceneRead3/Bonsai1Daun3Scene3.png", kLeaves[2].home},
    {&P::bonsai1Daun4, "gfx/SceneRead3/Bonsai1Daun4Scene3.png", kLeaves[3].home},
    {&P::bonsai1Daun5, "gfx/SceneRead3/Bonsai1Daun5Scene3.png", kLeaves[4].home},
    {&P::bonsai1Daun6, "gfx/SceneRead3/Bonsai1Daun6Scene3.png", kLeaves[5].home},
    {&P::bonsai2BatangPot, "gfx/SceneRead3/Bonsai2BatangPotScene3.png", {895, 283}},
    {&P::bonsai2Kelopak1, "gfx/SceneRead3/Bonsai2Kelopak1Scene3.png", {842, 248}},
    {&P::bonsai2Kelopak2, "gfx/SceneRead3/Bonsai2Kelopak2Scene3.png", {965, 286}},
    {&P::bonsai2Kelopak3, "gfx/SceneRead3/Bonsai2Kelopak3Scene3.png", {844, 331}},
    {&P::bonsai2Kelopak4, "gfx/SceneRead3/Bonsai2Kelopak4Scene3.png", {962, 380}},
    {&P::vas, "gfx/SceneRead3/VasScene3.png", {779, 411}},
    {&P::cewekIkan, "gfx/SceneRead3/CewekIkanScene3.png", {702, 489}},
    {&P::parukPaha, "gfx/SceneRead3/ParukPahaScene3.png", {428, 226}, {0.2f, 0.2f}},
    {&P::parukBadan, "gfx/SceneRead3/ParukBadanScene3.png", {376, 346}},
    {&P::coins, "gfx/SceneRead3/Koin1Scene3.png", {612, 160}},
    {&P::coins, "gfx/SceneRead3/Koin2Scene3.png", {641, 166}},
    {&P::coins, "gfx/SceneRead3/Koin3Scene3.png", {649, 154}},
    {&P::coins, "gfx/SceneRead3/Koin4Scene3.png", {676, 160}},
    {&P::coins, "gfx/SceneRead3/Koin5Scene3.png", {720, 154}},
    {&P::coins, "gfx/SceneRead3/Koin6Scene3.png", {738, 166}},
    {&P::coins, "gfx/SceneRead3/Koin7Scene3.png", {766, 170}},
};

// Touchable objects in hit-test order; no two overlap. The automatic chain
// goes vase, woman, coins, Paruk, right torch, left torch, flowering bonsai,
// bonsai in leaf, and round.
const story::Touchable<P> SceneRead3::kTouchables[] = {
    {LilinKanan, {835, 438, 107, 229}, &P::playAnimLilinKanan, LilinKiri},
    {LilinKiri, {24, 438, 107, 229}, &P::playAnimLilinKiri, BonsaiBunga},
    {BonsaiBunga, {805, 183, 200, 220}, &P::playAnimBonsaiBunga, BonsaiDaun},
    {BonsaiDaun, {31, 183, 157, 220}, &P::playAnimBonsaiDaun, VasBunga},
    {VasBunga, {742, 365, 76, 100}, &P::playAnimVasBunga, CewekIkan},
    {CewekIkan, {599, 262, 139, 460}, &P::playAnimCewekIkan, BejanaKoin},
    {BejanaKoin, {593, 139, 200, 99}, &P::playAnimBejanaKoin, Paruk},
    {Paruk, {198, 156, 331, 368}, &P::playAnimParuk, LilinKanan},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead3::kContent{3, story::kFiveLines, "sfx/bsRuimah",
                                                 kPicture, kTouchables, VasBunga};

void SceneRead3::startPage() {
    lightFlames();
    playOpening();
}

void SceneRead3::lightFlames() {
    apiKiriLit = true;
    apiKananLit = true;
    std::vector<SpriteFrame> frames;
    for (const Rect& r : kFlicker) frames.push_back(frameOf(kFlameStrip, r));
    apiKanan->runAction(forever(animateFrames(frames, kFlameFrameSeconds)));
    apiKiri->runAction(forever(animateFrames(frames, kFlameFrameSeconds)));
}

// Animations -----------------------------------------------------------------

void SceneRead3::playAnimLilinKanan() {
    toggleTorch(obor, apiKanan, apiKananLit, LilinKanan);
}

void SceneRead3::playAnimLilinKiri() {
    toggleTorch(obor2, apiKiri, apiKiriLit, LilinKiri);
}

// A burning torch jolts up and down and its flame vanishes on the way down
// (1.1 s); it keeps flickering unseen. A torch that is out lights at once,
// and its finish comes at once too, so the chain goes on without a pause.
void SceneRead3::toggleTorch(Sprite* torch, Sprite* flame, bool& lit, Object object) {
    if (!lit) {
        playSound("sfx/s03LilinOn.mp3");
        flame->setOpacity(255);
        lit = true;
        finish(object);
        return;
    }
    lit = false;
    torch->runAction(sequence(moveBy({0, 50}, 0.3), moveBy({0, -70}, 0.2), moveBy({0, 20}, 0.1)));
    flame->runAction(sequence(moveBy({0, 50}, 0.3), moveBy({0, -70}, 0.2), fadeOut(0), moveBy({0, 20}, 0.1),
                              sound("sfx/s03LilinOn.mp3"), wait(0.5), finished(object)));
}

// The flowering bonsai hops and its flowers swing (2.5 s).
void SceneRead3::playAnimBonsaiBunga() {
    bonsai2BatangPot->runAction(sequence(hop(), sound("sfx/s03Bonsai.mp3")));
    bonsai2Kelopak1->runAction(sequence(hop(), sound("sfx/s03lonceng.mp3"), wobble(-20, 6)));
    bonsai2Kelopak2->runAction(sequence(hop(), wobble(20, 6)));
    bonsai2Kelopak3->runAction(sequence(hop(), wobble(-20, 6)));
    bonsai2Kelopak4->runAction(sequence(hop(), wobble(20, 6), finished(BonsaiBunga)));
}

// The bonsai in leaf hops and drops its six leaves, which fade in again at
// home, upright (2.6 s).
void SceneRead3::playAnimBonsaiDaun() {
    bonsai1BatangPot->runAction(sequence(hop(), sound("sfx/s03Bonsai.mp3")));
    for (const Leaf& leaf : kLeaves) {
        auto drop = together(moveBy({0, -leaf.drop}, leaf.seconds), rotateBy(leaf.turn, leaf.seconds));
        TweenList fall = tweenList(hop(), std::move(drop), wait(0.4), fadeOut(0.2), place(leaf.home), rotateTo(0, 0),
                                   fadeIn(0.2));
        // The last leaf is the longest to fall.
        if (leaf.member == &P::bonsai1Daun6) fall.push_back(finished(BonsaiDaun));
        (this->*leaf.member)->runAction(sequence(std::move(fall)));
    }
}

// The vase hops and swings (2.5 s).
void SceneRead3::playAnimVasBunga() {
    vas->runAction(sequence(hop(), sound("sfx/s03vas.mp3"), wobble(-20, 6), finished(VasBunga)));
}

// The woman floats up and down, laughing, and ends where she started (7.2 s).
void SceneRead3::playAnimCewekIkan() {
    auto bob = [] { return sequence(moveBy({0, 40}, 0.9), moveBy({0, -40}, 0.9)); };
    cewekIkan->runAction(sequence(sound("sfx/s03Peri.mp3"), moveBy({0, 20}, 0.45), moveBy({0, -40}, 0.9),
                                  sound("sfx/s03periketawa.mp3"), repeat(bob(), 3), moveBy({0, 20}, 0.45),
                                  finished(CewekIkan)));
}

// The vessel shakes (1.8 s) while the coins leap, turn three times in the air,
// land and rock (3.3 s).
void SceneRead3::playAnimBejanaKoin() {
    bejanaPecahan->runAction(sequence(sound("sfx/s03vas.mp3"), wobble(-20, 8)));
    for (Sprite* coin : coins) {
        const bool first = coin == coins.front();
        TweenList flight = tweenList(easeIn(moveBy({0, 60}, 0.8), 0.5), rotateBy(1080, 1.2),
                                     easeOut(moveBy({0, -60}, 0.3), 0.5));
        // The first coin rings as it lands and ends the animation.
        if (first) flight.push_back(sound("sfx/s03koin.mp3"));
        flight.push_back(wobble(-20, 4));
        if (first) flight.push_back(finished(BejanaKoin));
        coin->runAction(sequence(std::move(flight)));
    }
}

// Paruk stamps his foot twice while his body and thigh rock (2.7 s).
void SceneRead3::playAnimParuk() {
    parukBadan->runAction(repeat(sequence(moveBy({-12, 0}, 0.3), moveBy({12, 0}, 0.6)), 3));
    parukPaha->runAction(repeat(sequence(rotateBy(10, 0.3), rotateBy(-10, 0.6)), 3));
    parukKaki->runAction(sequence(sound("sfx/s03Paruk.mp3"), moveBy({22, 0}, 0.3), moveBy({-22, 0}, 0.6),
                                  moveBy({22, 0}, 0.3), sound("sfx/s03Paruk.mp3"), moveBy({-22, 0}, 0.6),
                                  moveBy({22, 0}, 0.3), moveBy({-22, 0}, 0.6), finished(Paruk)));
}
