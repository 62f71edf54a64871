#include "story/SceneRead4.h"

#include "engine/actions/Tweens.h"
#include "scenes/SceneConventions.h"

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
    {&P::background1, "gfx/SceneRead4/Background1Scene4.png", {512, 385}},
    {&P::awan1, "gfx/SceneRead4/Awan1Scene4.png", {1836, 442}},
    {&P::awan2, "gfx/SceneRead4/Awan2Scene4.png", {1616, 466}},
    {&P::awan3, "gfx/SceneRead4/Awan3Scene4.png", {1336, 488}},
    {&P::awan4, "gfx/SceneRead4/Awan4Scene4.png", {1236, 423}},
    {&P::awan5, "gfx/SceneRead4/Awan5Scene4.png", {1236, 684}},
    {&P::awan6, "gfx/SceneRead4/Awan6Scene4.png", {1536, 584}},
    {&P::awan7, "gfx/SceneRead4/Awan7Scene4.png", {1153, 584}},
    {&P::background2, "gfx/SceneRead4/Background2Scene4.png", {512, 207}},
    {&P::pohonDaun, "gfx/SceneRead4/PohonDaunScene4.png", {769, 625}},
    {&P::pohonBatang, "gfx/SceneRead4/PohonBatangScene4.png", {837, 375}},
    {&P::parukBadan, "gfx/SceneRead4/ParukBadanScene4.png", {279, 186}},
    {&P::parukTangan, "gfx/SceneRead4/ParukTanganScene4.png", {323, 287}, {0.9f, 0.1f}},
    {&P::ibuBadan, "gfx/SceneRead4/IbuBadanScene4.png", {158, 168}},
    {&P::ibuTanganKanan, "gfx/SceneRead4/IbuTanganKananScene4.png", {124, 198}, {0.1f, 0.1f}},
    {&P::ibuTanganKiri, "gfx/SceneRead4/IbuTanganKiriScene4.png", {175, 200}, {0.9f, 0.1f}},
    {&P::samosirIkatKepala2, "gfx/SceneRead4/SamosirIkatKepala2Scene4.png", {623, 439}, {0, 1}},
    {&P::samosirIkatKepala1, "gfx/SceneRead4/SamosirIkatKepala1Scene4.png", {633, 480}, {0, 1}},
    {&P::samosirBadan, "gfx/SceneRead4/SamosirBadanScene4.png", {647, 298}},
    {&P::samosirTanganKanan, "gfx/SceneRead4/SamosirTanganKananScene4.png", {508, 333}, {0.3f, 0.2f}},
    {&P::samosirTanganKiri, "gfx/SceneRead4/SamosirTanganKiriScene4.png", {723, 447}, {0.95f, 0.05f}},
    {&P::foreground, "gfx/SceneRead4/ForegroundScene4.png", {512, 152}},
    {&P::burungSayap2, "gfx/SceneRead4/BurungSayap2Scene4.png", {819, 652}, {0.1f, 0.1f}},
    {&P::burungBadan, "gfx/SceneRead4/BurungBadanScene4.png", {811, 667}},
    {&P::burungSarang, "gfx/SceneRead4/BurungSarangScene4.png", {811, 625}},
    {&P::burungSayap1, "gfx/SceneRead4/BurungSayap1Scene4.png", {810, 654}, {0.9f, 0.1f}},
    {&P::anakMewekBenjol, "gfx/SceneRead4/AnakMewekBenjolScene4.png", {836, 303}},
    {&P::anakMewekBadan, "gfx/SceneRead4/AnakMewekBadanScene4.png", {884, 184}},
    {&P::anakMewekMulut, "gfx/SceneRead4/AnakMewekMulutScene4.png", {880, 221}},
    {&P::anakMewekUmble, "gfx/SceneRead4/AnakMewekUmbleScene4.png", {872, 253}},
};

// Touchable objects in hit-test order. The second cloud is not among them.
// The tree shakes the nest and the bird, so it starts only while the bird is
// ready, and makes the bird busy while it shakes.
const story::Touchable<P> SceneRead4::kTouchables[] = {
    {{759, 598, 100, 100}, &P::burungReady, &P::playAnimBurung},
    {{769, 31, 230, 300}, &P::anakNangisReady, &P::playAnimAnakNangis},
    {{758, 405, 122, 78}, &P::awan1Ready, &P::playAnimAwan1},
    {{236, 453, 159, 72}, &P::awan3Ready, &P::playAnimAwan3},
    {{150, 404, 130, 45}, &P::awan4Ready, &P::playAnimAwan4},
    {{138, 652, 148, 66}, &P::awan5Ready, &P::playAnimAwan5},
    {{441, 552, 137, 71}, &P::awan6Ready, &P::playAnimAwan6},
    {{31, 544, 200, 81}, &P::awan7Ready, &P::playAnimAwan7},
    {{882, 337, 142, 439}, &P::pohonReady, &P::playAnimPohon, true, &P::burungReady},
    {{224, 101, 100, 227}, &P::ayahReady, &P::playAnimAyah},
    {{103, 94, 100, 200}, &P::ibuReady, &P::playAnimIbu},
    {{510, 139, 230, 390}, &P::samosirReady, &P::playAnimSamosir},
};

// Voice table: the wait before each step (0.5, 6.0, 11.5, 15.5, 18.2 and
// 23.1 s from the start). The second recording of line 4 keeps it red and
// takes over its slot.
const story::VoiceCue<P> SceneRead4::kVoices[] = {
    {0.5, &P::sVoice1}, {5.5, &P::sVoice2},     {5.5, &P::sVoice3},
    {4.0, &P::sVoice4}, {2.7, &P::sVoice4_add}, {4.9, &P::cekOtomatis},
};

std::unique_ptr<Scene> SceneRead4::scene(const ScreenContext& context) { return scenes::makeScene<SceneRead4>(context, Node::kNoTag); }

bool SceneRead4::build() {
    if (!buildPage<P>(this,
                      {4, story::kFourLines, "sfx/BacksoundRead", kPicture, kTouchables, kVoices, &P::playAnimBurung}))
        return false;
    playOpening();
    return true;
}

void SceneRead4::sVoice1() { speak(1, "voice_id/4_1.mp3"); }
void SceneRead4::sVoice2() { speak(2, "voice_id/4_2.mp3"); }
void SceneRead4::sVoice3() { speak(3, "voice_id/4_3.mp3"); }
void SceneRead4::sVoice4() { speak(4, "voice_id/4_4.mp3"); }
void SceneRead4::sVoice4_add() { speak(4, "voice_id/4_4add.mp3"); }

// Animations -----------------------------------------------------------------

// The bird flaps both wings and chirps; the nest rocks ever less and is still
// moving for 0.4 s after the bird is ready again (1.6 s, the nest 2.0 s).
void SceneRead4::playAnimBurung() {
    burungReady = false;
    burungSayap2->runAction(repeat(sequence(rotateBy(-30, 0.2), rotateBy(30, 0.2)), 4));
    burungSayap1->runAction(sequence(sound("sfx/s04bayiburung.mp3"),
                                     repeat(sequence(rotateBy(30, 0.2), rotateBy(-30, 0.2)), 4),
                                     call([this] { bBurungFinish(); })));
    burungSarang->runAction(sequence(moveBy({10, 0}, 0.2), moveBy({-10, 0}, 0.2), wait(0.4), moveBy({5, 0}, 0.2),
                                     moveBy({-5, 0}, 0.2), wait(0.4), moveBy({3, 0}, 0.2), moveBy({-3, 0}, 0.2)));
}

// The child sobs; then his nose runs, his mouth opens wide and the bump
// throbs (2.4 s).
void SceneRead4::playAnimAnakNangis() {
    anakNangisReady = false;
    anakMewekUmble->runAction(sequence(sound("sfx/s04AnakNangis.mp3"), sobs(), pulse(1, 0.5f, 0.3, 2)));
    anakMewekMulut->runAction(sequence(sobs(), pulse(0.8f, 0.8f, 0.2, 3)));
    anakMewekBadan->runAction(sobs());
    anakMewekBenjol->runAction(sequence(sobs(), pulse(0.7f, 0.7f, 0.2, 3), call([this] { bAnakNangisFinish(); })));
}

void SceneRead4::swayCloud(Sprite* cloud, bool& ready, void (SceneRead4::*finish)()) {
    ready = false;
    cloud->runAction(sequence(rotateBy(15, 0.1), rotateBy(-30, 0.2), rotateBy(30, 0.2), rotateBy(-30, 0.2),
                              rotateBy(15, 0.1), scaleTo(1.2f, 0.2), scaleTo(1, 0.4),
                              call([this, finish] { (this->*finish)(); })));
}

void SceneRead4::playAnimAwan1() { swayCloud(awan1, awan1Ready, &P::bAwan1Finish); }
void SceneRead4::playAnimAwan3() { swayCloud(awan3, awan3Ready, &P::bAwan3Finish); }
void SceneRead4::playAnimAwan4() { swayCloud(awan4, awan4Ready, &P::bAwan4Finish); }
void SceneRead4::playAnimAwan5() { swayCloud(awan5, awan5Ready, &P::bAwan5Finish); }
void SceneRead4::playAnimAwan6() { swayCloud(awan6, awan6Ready, &P::bAwan6Finish); }
void SceneRead4::playAnimAwan7() { swayCloud(awan7, awan7Ready, &P::bAwan7Finish); }

// The tree shakes, and with it its crown, the nest and the bird (1.02 s).
// The bird is busy for as long.
void SceneRead4::playAnimPohon() {
    pohonReady = false;
    burungReady = false;
    pohonBatang->runAction(sequence(sound("sfx/s05Pisang.mp3"), shake(), call([this] { bPohonFinish(); })));
    for (Sprite* part : {pohonDaun, burungBadan, burungSarang, burungSayap1, burungSayap2}) part->runAction(shake());
}

// Paruk raises his arm and waves (1.8 s).
void SceneRead4::playAnimAyah() {
    ayahReady = false;
    parukTangan->runAction(sequence(sound("sfx/s04Paruk.mp3"), rotateBy(-20, 0.3),
                                    repeat(sequence(rotateBy(10, 0.2), rotateBy(-10, 0.2)), 2), wait(0.4),
                                    rotateBy(20, 0.3), call([this] { bAyahFinish(); })));
}

// The mother opens her arms and speaks (1.4 s).
void SceneRead4::playAnimIbu() {
    ibuReady = false;
    ibuTanganKanan->runAction(sequence(rotateBy(8, 0.3), sound("sfx/s04Ibu.mp3"), wait(0.6), rotateBy(-8, 0.5),
                                       call([this] { bIbuFinish(); })));
    ibuTanganKiri->runAction(sequence(rotateBy(-8, 0.3), wait(0.6), rotateBy(8, 0.5)));
}

// Samosir swings his arms, and his headband's ribbons flutter three times;
// the front ribbon, a little behind the other, is still moving for 0.1 s
// after he is ready again (4.1 s).
void SceneRead4::playAnimSamosir() {
    samosirReady = false;
    auto flutter = [] { return repeat(sequence(rotateBy(35, 0.5), rotateBy(-35, 0.3)), 3); };
    samosirIkatKepala2->runAction(
        sequence(sound("sfx/s04Samosir.mp3"), wait(1.7), flutter(), call([this] { bSamosirFinish(); })));
    samosirIkatKepala1->runAction(sequence(wait(1.8), flutter()));
    samosirTanganKanan->runAction(sequence(wait(0.2), rotateBy(-15, 0.3), wait(0.6), rotateBy(15, 0.5)));
    samosirTanganKiri->runAction(sequence(rotateBy(30, 0.3), wait(0.6), rotateBy(-30, 0.5)));
}

// Finishes: ready again, and the automatic chain goes bird, child, tree,
// Paruk, mother, Samosir and round again. The clouds are not in the chain.

void SceneRead4::bBurungFinish() { finishObject(burungReady, [this] { playAnimAnakNangis(); }); }
void SceneRead4::bAnakNangisFinish() { finishObject(anakNangisReady, [this] { playAnimPohon(); }); }
void SceneRead4::bAwan1Finish() { finishObject(awan1Ready); }
void SceneRead4::bAwan3Finish() { finishObject(awan3Ready); }
void SceneRead4::bAwan4Finish() { finishObject(awan4Ready); }
void SceneRead4::bAwan5Finish() { finishObject(awan5Ready); }
void SceneRead4::bAwan6Finish() { finishObject(awan6Ready); }
void SceneRead4::bAwan7Finish() { finishObject(awan7Ready); }
void SceneRead4::bPohonFinish() {
    burungReady = true;
    finishObject(pohonReady, [this] { playAnimAyah(); });
}
void SceneRead4::bAyahFinish() { finishObject(ayahReady, [this] { playAnimIbu(); }); }
void SceneRead4::bIbuFinish() { finishObject(ibuReady, [this] { playAnimSamosir(); }); }
void SceneRead4::bSamosirFinish() { finishObject(samosirReady, [this] { playAnimBurung(); }); }

// Sounds ---------------------------------------------------------------------

// The tree shares its rustle with page 5's banana tree.
