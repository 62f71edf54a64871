#include "story/SceneRead5.h"

#include "engine/actions/Tweens.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using story::kCentre;
using P = SceneRead5;

namespace {
constexpr const char* kAyamStrip = "gfx/SceneRead5/AyamScene5.png";
constexpr Rect kAyamLeft{0, 0, 216, 176};
constexpr Rect kAyamRight{216, 0, 216, 176};
}  // namespace

// The picture, back to front. The cloud layer's image is twice the screen's
// width and stands with its centre 1024 units right of the screen's; it never
// moves.
const story::Picture<P> SceneRead5::kPicture[] = {
    {&P::background1, "gfx/SceneRead5/Background1Scene5.png", {512, 384}},
    {&P::awan, "gfx/SceneRead5/AwanScene5.png", {1536, 421}},
    {&P::background2, "gfx/SceneRead5/Background2Scene5.png", {512, 218}},
    {&P::pisangJantung, "gfx/SceneRead5/PisangJantungScene5.png", {819, 345}},
    {&P::pisangPohon, "gfx/SceneRead5/PisangPohonScene5.png", {861, 336}},
    {&P::bungaTangkai, "gfx/SceneRead5/BungaTangkaiScene5.png", {42, 215}},
    {&P::ibuBahu, "gfx/SceneRead5/IbuBahuScene5.png", {318, 311}},
    {&P::ibuBadan, "gfx/SceneRead5/IbuBadanScene5.png", {283, 241}},
    {&P::ibuTangan, "gfx/SceneRead5/IbuTanganScene5.png", {330, 290}, {0.1f, 0}},
    {&P::monyet, "gfx/SceneRead5/MonyetScene5.png", {206, 167}},
    {&P::samosirBadan, "gfx/SceneRead5/SamosirBadanScene5.png", {489, 310}},
    {&P::samosirKaki, "gfx/SceneRead5/SamosirKakiScene5.png", {560, 313}, {0.5f, 0.9f}},
    {&P::foreground, "gfx/SceneRead5/ForegroundScene5.png", {512, 137}},
    {&P::bungaDaun, "gfx/SceneRead5/BungaDaunScene5.png", {92, 212}},
    {&P::bungaKelopak, "gfx/SceneRead5/BungaKelopakScene5.png", {59, 298}, {0.2f, 0.8f}},
    {&P::ayam, kAyamStrip, {741, 237}, kCentre, 0, kAyamLeft},
    {&P::siput, "gfx/SceneRead5/SiputScene5.png", {654, 145}},
};

// Touchable objects in hit-test order. The chicken's area overlaps the
// banana tree's in (742..822, 218..309): while the chicken is busy a touch
// there shakes the tree.
const story::Touchable<P> SceneRead5::kTouchables[] = {
    {{660, 167, 162, 142}, &P::ayamReady, &P::playAnimAyam},
    {{606, 110, 100, 58}, &P::siputReady, &P::playAnimSiput},
    {{169, 120, 69, 100}, &P::monyetReady, &P::playAnimMonyet},
    {{742, 218, 240, 300}, &P::pisangReady, &P::playAnimPisang},
    {{12, 202, 100, 121}, &P::bungaReady, &P::playAnimBunga},
    {{382, 154, 161, 268}, &P::samosirReady, &P::playAnimSamosir},
    {{242, 112, 100, 300}, &P::ibuReady, &P::playAnimIbu},
};

// Voice table: the wait before each step (0.5, 2.5, 7.3, 12.8, 15.3, 21.2,
// 22.9 and 27.9 s from the start). Lines 1, 2 and 4 have two recordings each;
// the second keeps its line red and takes over its slot.
const story::VoiceCue<P> SceneRead5::kVoices[] = {
    {0.5, &P::sVoice1}, {2.0, &P::sVoice1_add}, {4.8, &P::sVoice2},     {5.5, &P::sVoice2_add},
    {2.5, &P::sVoice3}, {5.9, &P::sVoice4},     {1.7, &P::sVoice4_add}, {5.0, &P::cekOtomatis},
};

std::unique_ptr<Scene> SceneRead5::scene(const ScreenContext& context) { return scenes::makeScene<SceneRead5>(context, Node::kNoTag); }

bool SceneRead5::build() {
    if (!buildPage<P>(this, {5, story::kFourLines, "sfx/bsDesa", kPicture, kTouchables, kVoices, &P::playAnimBunga}))
        return false;
    playOpening();
    return true;
}

void SceneRead5::sVoice1() { speak(1, "voice_id/5_1.mp3"); }
void SceneRead5::sVoice1_add() { speak(1, "voice_id/5_1add.mp3"); }
void SceneRead5::sVoice2() { speak(2, "voice_id/5_2.mp3"); }
void SceneRead5::sVoice2_add() { speak(2, "voice_id/5_2add.mp3"); }
void SceneRead5::sVoice3() { speak(3, "voice_id/5_3.mp3"); }
void SceneRead5::sVoice4() { speak(4, "voice_id/5_4.mp3"); }
void SceneRead5::sVoice4_add() { speak(4, "voice_id/5_4add.mp3"); }

// Animations -----------------------------------------------------------------

// The chicken flaps (right frame, left frame, five times) while it hops three
// times on the spot, ending on the left frame (1 s). The frames are cut from
// the cached strip on every call.
void SceneRead5::playAnimAyam() {
    ayamReady = false;
    auto flap = animateFrames({frameOf(kAyamStrip, kAyamRight), frameOf(kAyamStrip, kAyamLeft)}, 0.1, 5);
    ayam->runAction(sequence(sound("sfx/s05Ayam.mp3"), together(std::move(flap), jumpBy({0, 0}, 40, 3, 1.0)),
                             call([this] { bAyamFinish(); })));
}

// The snail crawls to the left, turns round and crawls back (7.2 s).
void SceneRead5::playAnimSiput() {
    siputReady = false;
    siput->runAction(sequence(sound("sfx/s05Siput.mp3"), moveBy({-180, 0}, 3.7), flipX(true),
                              sound("sfx/s05Siput.mp3"), moveBy({180, 0}, 3.5), flipX(false),
                              call([this] { bSiputFinish(); })));
}

// The monkey jumps up and bounces back down (0.6 s).
void SceneRead5::playAnimMonyet() {
    monyetReady = false;
    monyet->runAction(sequence(sound("sfx/s05Monyet.mp3"), moveBy({0, 50}, 0.3), bounceOut(moveBy({0, -50}, 0.3)),
                               call([this] { bMonyetFinish(); })));
}

// The tree rocks, its heart shakes, drops and bounces, and fades in again on
// the tree (2.4 s). The rocking goes to fixed angles and leaves the tree at
// -5 degrees until the next shake.
void SceneRead5::playAnimPisang() {
    pisangReady = false;
    pisangJantung->runAction(sequence(sound("sfx/s05Pisang.mp3"),
                                      repeat(sequence(moveBy({6, -3}, 0.1), moveBy({-6, 3}, 0.1)), 3),
                                      sound("sfx/s05JantungPisang.mp3"), bounceOut(moveBy({0, -200}, 0.6)), wait(0.6),
                                      fadeOut(0.3), place({819, 345}), fadeIn(0.3), call([this] { bPisangFinish(); })));
    pisangPohon->runAction(repeat(sequence(rotateTo(5, 0.1), rotateTo(-5, 0.1)), 3));
}

// The flower head swings three times (2.4 s) while a leaf falls off, fades
// out and fades in again at its place (3.4 s): the flower is ready again
// while the leaf is still on its way back.
void SceneRead5::playAnimBunga() {
    bungaReady = false;
    bungaDaun->runAction(sequence(together(moveBy({30, -110}, 0.8), rotateBy(-60, 0.8)), wait(0.6), fadeOut(1.0),
                                  place({92, 212}), rotateTo(0, 0), fadeIn(1.0)));
    bungaKelopak->runAction(sequence(sound("sfx/s05Bunga.mp3"),
                                     repeat(sequence(rotateBy(80, 0.4), rotateBy(-80, 0.4)), 3),
                                     call([this] { bBungaFinish(); })));
}

// Samosir stamps his foot twice and his body bobs with it (1.5 s).
void SceneRead5::playAnimSamosir() {
    samosirReady = false;
    samosirBadan->runAction(
        sequence(moveBy({0, 6}, 0.2), moveBy({0, -6}, 0.5), moveBy({0, 6}, 0.2), moveBy({0, -6}, 0.6)));
    samosirKaki->runAction(sequence(sound("sfx/s05Samosir.mp3"), rotateBy(-40, 0.2), rotateBy(40, 0.5),
                                    rotateBy(-40, 0.2), rotateBy(40, 0.6), call([this] { bSamosirFinish(); })));
}

// The mother raises her arm, shakes it and lowers it (2.1 s).
void SceneRead5::playAnimIbu() {
    ibuReady = false;
    ibuTangan->runAction(sequence(sound("sfx/s05Ibu.mp3"), rotateBy(40, 0.3),
                                  repeat(sequence(rotateBy(-10, 0.2), rotateBy(10, 0.2)), 2), wait(0.5),
                                  rotateBy(-40, 0.5), call([this] { bIbuFinish(); })));
}

// Finishes: ready again, and the automatic chain goes flower, Samosir,
// mother, chicken, snail, monkey, banana tree and round again.

void SceneRead5::bBungaFinish() { finishObject(bungaReady, [this] { playAnimSamosir(); }); }
void SceneRead5::bSamosirFinish() { finishObject(samosirReady, [this] { playAnimIbu(); }); }
void SceneRead5::bIbuFinish() { finishObject(ibuReady, [this] { playAnimAyam(); }); }
void SceneRead5::bAyamFinish() { finishObject(ayamReady, [this] { playAnimSiput(); }); }
void SceneRead5::bSiputFinish() { finishObject(siputReady, [this] { playAnimMonyet(); }); }
void SceneRead5::bMonyetFinish() { finishObject(monyetReady, [this] { playAnimPisang(); }); }
void SceneRead5::bPisangFinish() { finishObject(pisangReady, [this] { playAnimBunga(); }); }
