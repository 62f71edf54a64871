#include "story/SceneRead4.h"

#include "engine/actions/Tweens.h"

using namespace kite;
using P = SceneRead4;

namespace {

// A quick shake to the right and back, three times (1.02 s).
TweenPtr shake() { return repeat(sequence(moveBy({5, 0}, 0.17), moveBy({-5, 0}, 0.17)), 3); }

// The crying child's sobs: up and down three times (1.2 s).
TweenPtr sobs() { return repeat(sequence(moveBy({0, 5}, 0.2), moveBy({0, -5}, 0.2)), 3); }

// Shrinks to `low` and back, `times` times, each half over `seconds`.
TweenPtr pulse(float lowX, float lowY, double seconds, int times) {
    return repeat(sequence(scaleTo(lowX, lowY, seconds), scaleTo(1, 1, seconds)), times);
}

}  // namespace

// The picture, back to front. The clouds stand far to the right of the
// screen: their images are wider than it and each cloud is drawn near its
// image's left end.
const story::Picture<P> SceneRead4::kPicture[] = {
    {nullptr, "gfx/SceneRead4/Background1Scene4.png", {512, 385}},
    {&P::awan1, "gfx/SceneRead4/Awan1Scene4.png", {1836, 442}},
    {nullptr, "gfx/SceneRead4/Awan2Scene4.png", {1616, 466}},
    {&P::awan3, "gfx/SceneRead4/Awan3Scene4.png", {1336, 488}},
    {&P::awan4, "gfx/SceneRead4/Awan4Scene4.png", {1236, 423}},
    {&P::awan5, "gfx/SceneRead4/Awan5Scene4.png", {1236, 684}},
    {&P::awan6, "gfx/SceneRead4/Awan6Scene4.png", {1536, 584}},
    {&P::awan7, "gfx/SceneRead4/Awan7Scene4.png", {1153, 584}},
    {nullptr, "gfx/SceneRead4/Background2Scene4.png", {512, 207}},
    {&P::pohonDaun, "gfx/SceneRead4/PohonDaunScene4.png", {769, 625}},
    {&P::pohonBatang, "gfx/SceneRead4/PohonBatangScene4.png", {837, 375}},
    {nullptr, "gfx/SceneRead4/ParukBadanScene4.png", {279, 186}},
    {&P::parukTangan, "gfx/SceneRead4/ParukTanganScene4.png", {323, 287}, {0.9f, 0.1f}},
    {nullptr, "gfx/SceneRead4/IbuBadanScene4.png", {158, 168}},
    {&P::ibuTanganKanan, "gfx/SceneRead4/IbuTanganKananScene4.png", {124, 198}, {0.1f, 0.1f}},
    {&P::ibuTanganKiri, "gfx/SceneRead4/IbuTanganKiriScene4.png", {175, 200}, {0.9f, 0.1f}},
    {&P::samosirIkatKepala2, "gfx/SceneRead4/SamosirIkatKepala2Scene4.png", {623, 439}, {0, 1}},
    {&P::samosirIkatKepala1, "gfx/SceneRead4/SamosirIkatKepala1Scene4.png", {633, 480}, {0, 1}},
    {nullptr, "gfx/SceneRead4/SamosirBadanScene4.png", {647, 298}},
    {&P::samosirTanganKanan, "gfx/SceneRead4/SamosirTanganKananScene4.png", {508, 333}, {0.3f, 0.2f}},
    {&P::samosirTanganKiri, "gfx/SceneRead4/SamosirTanganKiriScene4.png", {723, 447}, {0.95f, 0.05f}},
    {nullptr, "gfx/SceneRead4/ForegroundScene4.png", {512, 152}},
    {&P::burungSayap2, "gfx/SceneRead4/BurungSayap2Scene4.png", {819, 652}, {0.1f, 0.1f}},
    {&P::burungBadan, "gfx/SceneRead4/BurungBadanScene4.png", {811, 667}},
    {&P::burungSarang, "gfx/SceneRead4/BurungSarangScene4.png", {811, 625}},
    {&P::burungSayap1, "gfx/SceneRead4/BurungSayap1Scene4.png", {810, 654}, {0.9f, 0.1f}},
    {&P::anakMewekBenjol, "gfx/SceneRead4/AnakMewekBenjolScene4.png", {836, 303}},
    {&P::anakMewekBadan, "gfx/SceneRead4/AnakMewekBadanScene4.png", {884, 184}},
    {&P::anakMewekMulut, "gfx/SceneRead4/AnakMewekMulutScene4.png", {880, 221}},
    {&P::anakMewekUmble, "gfx/SceneRead4/AnakMewekUmbleScene4.png", {872, 253}},
};

// Touchable objects in hit-test order. The second cloud is not among them,
// and the others are not in the automatic chain, which goes bird, child,
// tree, Paruk, mother, Samosir and round again. The tree shakes the nest and
// the bird, so it starts only while the bird is ready, and makes the bird
// busy while it shakes.
const story::Touchable<P> SceneRead4::kTouchables[] = {
    {Burung, {759, 598, 100, 100}, &P::playAnimBurung, AnakNangis},
    {AnakNangis, {769, 31, 230, 300}, &P::playAnimAnakNangis, Pohon},
    {Awan1, {758, 405, 122, 78}, &P::playAnimAwan1, story::kNoObject},
    {Awan3, {236, 453, 159, 72}, &P::playAnimAwan3, story::kNoObject},
    {Awan4, {150, 404, 130, 45}, &P::playAnimAwan4, story::kNoObject},
    {Awan5, {138, 652, 148, 66}, &P::playAnimAwan5, story::kNoObject},
    {Awan6, {441, 552, 137, 71}, &P::playAnimAwan6, story::kNoObject},
    {Awan7, {31, 544, 200, 81}, &P::playAnimAwan7, story::kNoObject},
    {Pohon, {882, 337, 142, 439}, &P::playAnimPohon, Ayah, true, Burung},
    {Ayah, {224, 101, 100, 227}, &P::playAnimAyah, Ibu},
    {Ibu, {103, 94, 100, 200}, &P::playAnimIbu, Samosir},
    {Samosir, {510, 139, 230, 390}, &P::playAnimSamosir, Burung},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead4::kContent{4, story::kFourLines, "sfx/BacksoundRead",
                                                 kPicture, kTouchables, Burung};

// Animations -----------------------------------------------------------------

// The bird flaps both wings and chirps; the nest rocks ever less and is still
// moving for 0.4 s after the bird is ready again (1.6 s, the nest 2.0 s).
void SceneRead4::playAnimBurung() {
    burungSayap2->runAction(repeat(sequence(rotateBy(-30, 0.2), rotateBy(30, 0.2)), 4));
    burungSayap1->runAction(sequence(sound("sfx/s04bayiburung.mp3"),
                                     repeat(sequence(rotateBy(30, 0.2), rotateBy(-30, 0.2)), 4),
                                     finished(Burung)));
    burungSarang->runAction(sequence(moveBy({10, 0}, 0.2), moveBy({-10, 0}, 0.2), wait(0.4), moveBy({5, 0}, 0.2),
                                     moveBy({-5, 0}, 0.2), wait(0.4), moveBy({3, 0}, 0.2), moveBy({-3, 0}, 0.2)));
}

// The child sobs; then his nose runs, his mouth opens wide and the bump
// throbs (2.4 s).
void SceneRead4::playAnimAnakNangis() {
    anakMewekUmble->runAction(sequence(sound("sfx/s04AnakNangis.mp3"), sobs(), pulse(1, 0.5f, 0.3, 2)));
    anakMewekMulut->runAction(sequence(sobs(), pulse(0.8f, 0.8f, 0.2, 3)));
    anakMewekBadan->runAction(sobs());
    anakMewekBenjol->runAction(sequence(sobs(), pulse(0.7f, 0.7f, 0.2, 3), finished(AnakNangis)));
}

void SceneRead4::swayCloud(Sprite* cloud, Object object) {
    cloud->runAction(sequence(rotateBy(15, 0.1), rotateBy(-30, 0.2), rotateBy(30, 0.2), rotateBy(-30, 0.2),
                              rotateBy(15, 0.1), scaleTo(1.2f, 0.2), scaleTo(1, 0.4),
                              finished(object)));
}

void SceneRead4::playAnimAwan1() { swayCloud(awan1, Awan1); }
void SceneRead4::playAnimAwan3() { swayCloud(awan3, Awan3); }
void SceneRead4::playAnimAwan4() { swayCloud(awan4, Awan4); }
void SceneRead4::playAnimAwan5() { swayCloud(awan5, Awan5); }
void SceneRead4::playAnimAwan6() { swayCloud(awan6, Awan6); }
void SceneRead4::playAnimAwan7() { swayCloud(awan7, Awan7); }

// The tree shakes, and with it its crown, the nest and the bird (1.02 s).
// The bird is busy for as long. The rustle is page 5's banana tree's.
void SceneRead4::playAnimPohon() {
    pohonBatang->runAction(sequence(sound("sfx/s05Pisang.mp3"), shake(), finished(Pohon)));
    for (Sprite* part : {pohonDaun, burungBadan, burungSarang, burungSayap1, burungSayap2}) part->runAction(shake());
}

// Paruk raises his arm and waves (1.8 s).
void SceneRead4::playAnimAyah() {
    parukTangan->runAction(sequence(sound("sfx/s04Paruk.mp3"), rotateBy(-20, 0.3),
                                    repeat(sequence(rotateBy(10, 0.2), rotateBy(-10, 0.2)), 2), wait(0.4),
                                    rotateBy(20, 0.3), finished(Ayah)));
}

// The mother opens her arms and speaks (1.4 s).
void SceneRead4::playAnimIbu() {
    ibuTanganKanan->runAction(sequence(rotateBy(8, 0.3), sound("sfx/s04Ibu.mp3"), wait(0.6), rotateBy(-8, 0.5),
                                       finished(Ibu)));
    ibuTanganKiri->runAction(sequence(rotateBy(-8, 0.3), wait(0.6), rotateBy(8, 0.5)));
}

// Samosir swings his arms, and his headband's ribbons flutter three times;
// the front ribbon, a little behind the other, is still moving for 0.1 s
// after he is ready again (4.1 s).
void SceneRead4::playAnimSamosir() {
    auto flutter = [] { return repeat(sequence(rotateBy(35, 0.5), rotateBy(-35, 0.3)), 3); };
    samosirIkatKepala2->runAction(
        sequence(sound("sfx/s04Samosir.mp3"), wait(1.7), flutter(), finished(Samosir)));
    samosirIkatKepala1->runAction(sequence(wait(1.8), flutter()));
    samosirTanganKanan->runAction(sequence(wait(0.2), rotateBy(-15, 0.3), wait(0.6), rotateBy(15, 0.5)));
    samosirTanganKiri->runAction(sequence(rotateBy(30, 0.3), wait(0.6), rotateBy(-30, 0.5)));
}
