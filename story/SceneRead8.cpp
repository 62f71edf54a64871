#include "story/SceneRead8.h"

#include "engine/actions/Tweens.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using P = SceneRead8;

// Fall plus fade is the same for every grain, so all six vanish together and
// come back together.
const P::Grain SceneRead8::kGrains[] = {
    {&P::bungaSepatuSerbuk1, {802, 300}, 2.0, 0.23},  {&P::bungaSepatuSerbuk2, {795, 307}, 2.05, 0.18},
    {&P::bungaSepatuSerbuk3, {799, 305}, 2.1, 0.13},  {&P::bungaSepatuSerbuk4, {797, 318}, 2.15, 0.08},
    {&P::bungaSepatuSerbuk5, {790, 320}, 2.2, 0.03},  {&P::bungaSepatuSerbuk6, {803, 309}, 2.23, 0.0},
};

// Half of the flies beat their wings the other way.
const P::Fly SceneRead8::kFlies[] = {{&P::lalat1, 10}, {&P::lalat2, -10}, {&P::lalat3, 10}, {&P::lalat4, -10}};

// The picture, back to front. The clouds never move.
const story::Picture<P> SceneRead8::kPicture[] = {
    {&P::background1, "gfx/SceneRead8/Background1Scene8.png", {512, 384}},
    {&P::awan1, "gfx/SceneRead8/Awan1Scene8.png", {369, 449}},
    {&P::awan2, "gfx/SceneRead8/Awan2Scene8.png", {712, 403}},
    {&P::awan3, "gfx/SceneRead8/Awan3Scene8.png", {682, 484}},
    {&P::awan4, "gfx/SceneRead8/Awan4Scene8.png", {412, 582}},
    {&P::awan5, "gfx/SceneRead8/Awan5Scene8.png", {217, 513}},
    {&P::awan6, "gfx/SceneRead8/Awan6Scene8.png", {550, 684}},
    {&P::awan7, "gfx/SceneRead8/Awan7Scene8.png", {125, 639}},
    {&P::awan8, "gfx/SceneRead8/Awan8Scene8.png", {310, 705}},
    {&P::awan9, "gfx/SceneRead8/Awan9Scene8.png", {213, 388}},
    {&P::background2, "gfx/SceneRead8/Background2Scene8.png", {512, 429}},
    {&P::ibuSamosirBadan, "gfx/SceneRead8/IbuSamosirBadanScene8.png", {341, 297}},
    {&P::ibuSamosirTanganIbu, "gfx/SceneRead8/IbuSamosirTanganIbuScene8.png", {308, 340}, {0.1f, 0.1f}},
    {&P::ibuSamosirTanganSamosir, "gfx/SceneRead8/IbuSamosirTanganSamosirScene8.png", {373, 333}, {0.9f, 0.8f}},
    {&P::serigala, "gfx/SceneRead8/SerigalaScene8.png", {743, 147}},
    {&P::foreground2, "gfx/SceneRead8/Foreground2Scene8.png", {512, 384}},
    {&P::foreground1, "gfx/SceneRead8/Foreground1Scene8.png", {512, 116}},
    {&P::ayunan, "gfx/SceneRead8/AyunanScene8.png", {712, 710}, {0.5f, 1.0f}},  // hangs from its top edge
    {&P::lalat1, "gfx/SceneRead8/Lalat1Scene8.png", {63, 228}},
    {&P::lalat2, "gfx/SceneRead8/Lalat2Scene8.png", {60, 151}},
    {&P::lalat3, "gfx/SceneRead8/Lalat3Scene8.png", {169, 140}},
    {&P::lalat4, "gfx/SceneRead8/Lalat4Scene8.png", {142, 130}},
    {&P::bungaSepatuKelopak, "gfx/SceneRead8/BungaSepatuKelopakScene8.png", {865, 232}},
    {&P::bungaSepatuSerbuk1, "gfx/SceneRead8/BungaSepatuSerbuk1Scene8.png", kGrains[0].home},
    {&P::bungaSepatuSerbuk2, "gfx/SceneRead8/BungaSepatuSerbuk2Scene8.png", kGrains[1].home},
    {&P::bungaSepatuSerbuk3, "gfx/SceneRead8/BungaSepatuSerbuk3Scene8.png", kGrains[2].home},
    {&P::bungaSepatuSerbuk4, "gfx/SceneRead8/BungaSepatuSerbuk4Scene8.png", kGrains[3].home},
    {&P::bungaSepatuSerbuk5, "gfx/SceneRead8/BungaSepatuSerbuk5Scene8.png", kGrains[4].home},
    {&P::bungaSepatuSerbuk6, "gfx/SceneRead8/BungaSepatuSerbuk6Scene8.png", kGrains[5].home},
};

// Touchable objects in hit-test order. The hibiscus overlaps the wolf at
// (785..813, 140..197): a touch there reaches the wolf while the flower is busy.
const story::Touchable<P> SceneRead8::kTouchables[] = {
    {{0, 0, 170, 230}, &P::lalatReady, &P::playAnimLalat},
    {{785, 140, 167, 175}, &P::bungaReady, &P::playAnimBunga},
    {{657, 296, 109, 415}, &P::ayunanReady, &P::playAnimAyunan},
    {{241, 112, 200, 370}, &P::ibuReady, &P::playAnimIbu},
    {{673, 97, 140, 100}, &P::serigalaReady, &P::playAnimSerigala},
};

// Voice table: the wait before each step (0.5, 4.9, 6.8, 12.5, 14.0, 19.7,
// 24.8 s from the start). Lines 1 and 2 have a second recording each.
const story::VoiceCue<P> SceneRead8::kVoices[] = {
    {0.5, &P::sVoice1}, {4.4, &P::sVoice1_add}, {1.9, &P::sVoice2},     {5.7, &P::sVoice2_add},
    {1.5, &P::sVoice3}, {5.7, &P::sVoice4},     {5.1, &P::cekOtomatis},
};

std::unique_ptr<Scene> SceneRead8::scene(const ScreenContext& context) { return scenes::makeScene<SceneRead8>(context, Node::kNoTag); }

bool SceneRead8::build() {
    if (!buildPage<P>(this, {8, story::kFourLines, "sfx/bsMencekam", kPicture, kTouchables, kVoices,
                             &P::playAnimSerigala}))
        return false;
    startBuzzing();
    playOpening();
    return true;
}

void SceneRead8::sVoice1() { speak(1, "voice_id/8_1.mp3"); }
void SceneRead8::sVoice1_add() { speak(1, "voice_id/8_1add.mp3"); }
void SceneRead8::sVoice2() { speak(2, "voice_id/8_2.mp3"); }
void SceneRead8::sVoice2_add() { speak(2, "voice_id/8_2add.mp3"); }
void SceneRead8::sVoice3() { speak(3, "voice_id/8_3.mp3"); }
void SceneRead8::sVoice4() { speak(4, "voice_id/8_4.mp3"); }

// Animations -----------------------------------------------------------------

void SceneRead8::startBuzzing() {
    for (const Fly& f : kFlies) {
        (this->*f.member)
            ->runAction(forever(sequence(rotateBy(f.beat, 0.02), rotateBy(-2 * f.beat, 0.04), rotateBy(f.beat, 0.02))));
    }
}

// Three flies dart down and back while they keep buzzing; the fourth stays.
// The flies are ready again after the first one's 3.5 s, while the third
// still flies until 3.9 s.
void SceneRead8::playAnimLalat() {
    lalatReady = false;
    lalat1->runAction(sequence(sound("sfx/s08Lalat.mp3"), sineIn(moveBy({0, -100}, 1.5)), wait(0.5),
                               sineOut(moveBy({0, 100}, 1.5)), call([this] { bLalatFinish(); })));
    lalat2->runAction(sequence(sineIn(moveBy({20, -50}, 1.0)), wait(1.5), sineOut(moveBy({-20, 50}, 1.0))));
    auto loop = [] { return sequence(sineIn(moveBy({20, 20}, 1.2)), sineOut(moveBy({-20, -20}, 0.5))); };
    lalat3->runAction(sequence(loop(), wait(0.5), loop()));
}

// The flower bows and rises again (3.55 s) while its pollen slides off,
// falls, vanishes at 3.23 s and fades in again at home.
void SceneRead8::playAnimBunga() {
    bungaReady = false;
    bungaSepatuKelopak->runAction(sequence(sound("sfx/s08BungaSepatu.mp3"), easeIn(rotateBy(-35, 0.5), 0.9), wait(2.25),
                                           easeIn(rotateBy(35, 0.5), 0.9), wait(0.3),
                                           call([this] { bBungaFinish(); })));
    for (const Grain& g : kGrains) {
        (this->*g.member)
            ->runAction(sequence(moveBy({-36, -30}, 0.5), moveBy({0, -450}, g.fall), wait(0.5), fadeOut(g.fade),
                                 place(g.home), fadeIn(0.3)));
    }
}

// The swing rocks out, four times across and back to rest (3.4 s).
void SceneRead8::playAnimAyunan() {
    ayunanReady = false;
    auto across = [](float degrees) { return easeIn(rotateBy(degrees, 0.6), 0.9); };
    ayunan->runAction(sequence(sound("sfx/s08Ayunan.mp3"), easeIn(rotateBy(20, 0.5), 0.45), across(-40), across(40),
                               across(-40), across(40), easeIn(rotateBy(-20, 0.5), 0.45),
                               call([this] { bAyunanFinish(); })));
}

// The mother waves her hand (3.6 s) while Samosir sobs, his hand trembling
// (5.5 s); the page hears both at once.
void SceneRead8::playAnimIbu() {
    ibuReady = false;
    ibuSamosirTanganIbu->runAction(sequence(sound("sfx/s08Ibu.mp3"), rotateBy(20, 0.3), rotateBy(-20, 0.5),
                                            rotateBy(20, 0.3), rotateBy(-20, 0.5), rotateBy(20, 0.3),
                                            rotateBy(-20, 0.5), rotateBy(20, 0.3), wait(0.6), rotateBy(-20, 0.3)));
    // Up and down by 2 units, `moves` times, beginning upward.
    auto tremble = [](int moves) {
        TweenList steps;
        for (int i = 0; i < moves; ++i) steps.push_back(moveBy({0, i % 2 == 0 ? 2.0f : -2.0f}, 0.3));
        return sequence(std::move(steps));
    };
    ibuSamosirTanganSamosir->runAction(sequence(sound("sfx/s08SamosirNangis.mp3"), wait(0.1), tremble(6), wait(0.6),
                                                tremble(10), call([this] { bIbuFinish(); })));
}

// The wolf bounds left, turns, bounds right past its place and comes back,
// ending where it started and facing the same way (6.5 s).
void SceneRead8::playAnimSerigala() {
    serigalaReady = false;
    serigala->runAction(sequence(sound("sfx/s08Serigala.mp3"), jumpBy({-200, 0}, 5, 5, 2.0), wait(0.5), flipX(true),
                                 sound("sfx/s08Serigala.mp3"), jumpBy({300, 0}, 5, 7, 3.0), flipX(false),
                                 jumpBy({-100, 0}, 3, 3, 1.0), call([this] { SerigalaFinish(); })));
}

// Finishes: ready again, and the automatic chain goes wolf, mother and
// Samosir, flies, hibiscus, swing, and round again.

void SceneRead8::SerigalaFinish() { finishObject(serigalaReady, [this] { playAnimIbu(); }); }
void SceneRead8::bIbuFinish() { finishObject(ibuReady, [this] { playAnimLalat(); }); }
void SceneRead8::bLalatFinish() { finishObject(lalatReady, [this] { playAnimBunga(); }); }
void SceneRead8::bBungaFinish() { finishObject(bungaReady, [this] { playAnimAyunan(); }); }
void SceneRead8::bAyunanFinish() { finishObject(ayunanReady, [this] { playAnimSerigala(); }); }
