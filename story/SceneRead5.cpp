#include "story/SceneRead5.h"

#include "engine/actions/Tweens.h"

using namespace kite;
using story::kCentre;
using P = SceneRead5;

namespace {
constexpr story::TwoFrames kAyamStrip{"gfx/SceneRead5/AyamScene5.png", 216, 176};
}  // namespace

// The picture, back to front. The cloud layer's image is twice the screen's
// width and stands with its centre 1024 units right of the screen's; it never
// moves.
const story::Picture<P> SceneRead5::kPicture[] = {
    {nullptr, "gfx/SceneRead5/Background1Scene5.png", {512, 384}},
    {nullptr, "gfx/SceneRead5/AwanScene5.png", {1536, 421}},
    {nullptr, "gfx/SceneRead5/Background2Scene5.png", {512, 218}},
    {&P::pisangJantung, "gfx/SceneRead5/PisangJantungScene5.png", {819, 345}},
    {&P::pisangPohon, "gfx/SceneRead5/PisangPohonScene5.png", {861, 336}},
    {nullptr, "gfx/SceneRead5/BungaTangkaiScene5.png", {42, 215}},
    {nullptr, "gfx/SceneRead5/IbuBahuScene5.png", {318, 311}},
    {nullptr, "gfx/SceneRead5/IbuBadanScene5.png", {283, 241}},
    {&P::ibuTangan, "gfx/SceneRead5/IbuTanganScene5.png", {330, 290}, {0.1f, 0}},
    {&P::monyet, "gfx/SceneRead5/MonyetScene5.png", {206, 167}},
    {&P::samosirBadan, "gfx/SceneRead5/SamosirBadanScene5.png", {489, 310}},
    {&P::samosirKaki, "gfx/SceneRead5/SamosirKakiScene5.png", {560, 313}, {0.5f, 0.9f}},
    {nullptr, "gfx/SceneRead5/ForegroundScene5.png", {512, 137}},
    {&P::bungaDaun, "gfx/SceneRead5/BungaDaunScene5.png", {92, 212}},
    {&P::bungaKelopak, "gfx/SceneRead5/BungaKelopakScene5.png", {59, 298}, {0.2f, 0.8f}},
    {&P::ayam, kAyamStrip.file, {741, 237}, kCentre, 0, kAyamStrip.left()},
    {&P::siput, "gfx/SceneRead5/SiputScene5.png", {654, 145}},
};

// Touchable objects in hit-test order. The chicken's area overlaps the
// banana tree's in (742..822, 218..309): while the chicken is busy a touch
// there shakes the tree. The automatic chain goes flower, Samosir, mother,
// chicken, snail, monkey, banana tree and round again.
const story::Touchable<P> SceneRead5::kTouchables[] = {
    {Ayam, {660, 167, 162, 142}, &P::playAnimAyam, Siput},
    {Siput, {606, 110, 100, 58}, &P::playAnimSiput, Monyet},
    {Monyet, {169, 120, 69, 100}, &P::playAnimMonyet, Pisang},
    {Pisang, {742, 218, 240, 300}, &P::playAnimPisang, Bunga},
    {Bunga, {12, 202, 100, 121}, &P::playAnimBunga, Samosir},
    {Samosir, {382, 154, 161, 268}, &P::playAnimSamosir, Ibu},
    {Ibu, {242, 112, 100, 300}, &P::playAnimIbu, Ayam},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead5::kContent{5, story::kFourLines, "sfx/bsDesa",
                                                 kPicture, kTouchables, Bunga};

// Animations -----------------------------------------------------------------

// The chicken flaps (right frame, left frame, five times) while it hops three
// times on the spot, ending on the left frame (1 s).
void SceneRead5::playAnimAyam() {
    ayam->runAction(sequence(sound("sfx/s05Ayam.mp3"),
                             together(story::flapping(kAyamStrip, 0.1, 5), jumpBy({0, 0}, 40, 3, 1.0)),
                             finished(Ayam)));
}

// The snail crawls to the left, turns round and crawls back (7.2 s).
void SceneRead5::playAnimSiput() {
    siput->runAction(sequence(sound("sfx/s05Siput.mp3"), moveBy({-180, 0}, 3.7), flipX(true),
                              sound("sfx/s05Siput.mp3"), moveBy({180, 0}, 3.5), flipX(false),
                              finished(Siput)));
}

// The monkey jumps up and bounces back down (0.6 s).
void SceneRead5::playAnimMonyet() {
    monyet->runAction(sequence(sound("sfx/s05Monyet.mp3"), moveBy({0, 50}, 0.3), bounceOut(moveBy({0, -50}, 0.3)),
                               finished(Monyet)));
}

// The tree rocks, its heart shakes, drops and bounces, and fades in again on
// the tree (2.4 s). The rocking goes to fixed angles and leaves the tree at
// -5 degrees until the next shake.
void SceneRead5::playAnimPisang() {
    pisangJantung->runAction(sequence(sound("sfx/s05Pisang.mp3"),
                                      repeat(sequence(moveBy({6, -3}, 0.1), moveBy({-6, 3}, 0.1)), 3),
                                      sound("sfx/s05JantungPisang.mp3"), bounceOut(moveBy({0, -200}, 0.6)), wait(0.6),
                                      fadeOut(0.3), place({819, 345}), fadeIn(0.3), finished(Pisang)));
    pisangPohon->runAction(repeat(sequence(rotateTo(5, 0.1), rotateTo(-5, 0.1)), 3));
}

// The flower head swings three times (2.4 s) while a leaf falls off, fades
// out and fades in again at its place (3.4 s): the flower is ready again
// while the leaf is still on its way back.
void SceneRead5::playAnimBunga() {
    bungaDaun->runAction(sequence(together(moveBy({30, -110}, 0.8), rotateBy(-60, 0.8)), wait(0.6), fadeOut(1.0),
                                  place({92, 212}), rotateTo(0, 0), fadeIn(1.0)));
    bungaKelopak->runAction(sequence(sound("sfx/s05Bunga.mp3"),
                                     repeat(sequence(rotateBy(80, 0.4), rotateBy(-80, 0.4)), 3),
                                     finished(Bunga)));
}

// Samosir stamps his foot twice and his body bobs with it (1.5 s).
void SceneRead5::playAnimSamosir() {
    samosirBadan->runAction(
        sequence(moveBy({0, 6}, 0.2), moveBy({0, -6}, 0.5), moveBy({0, 6}, 0.2), moveBy({0, -6}, 0.6)));
    samosirKaki->runAction(sequence(sound("sfx/s05Samosir.mp3"), rotateBy(-40, 0.2), rotateBy(40, 0.5),
                                    rotateBy(-40, 0.2), rotateBy(40, 0.6), finished(Samosir)));
}

// The mother raises her arm, shakes it and lowers it (2.1 s).
void SceneRead5::playAnimIbu() {
    ibuTangan->runAction(sequence(sound("sfx/s05Ibu.mp3"), rotateBy(40, 0.3),
                                  repeat(sequence(rotateBy(-10, 0.2), rotateBy(10, 0.2)), 2), wait(0.5),
                                  rotateBy(-40, 0.5), finished(Ibu)));
}
