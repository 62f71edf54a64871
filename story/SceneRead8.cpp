#include "story/SceneRead8.h"

#include "engine/actions/Tweens.h"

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
    {nullptr, "gfx/SceneRead8/Background1Scene8.png", {512, 384}},
    {nullptr, "gfx/SceneRead8/Awan1Scene8.png", {369, 449}},
    {nullptr, "gfx/SceneRead8/Awan2Scene8.png", {712, 403}},
    {nullptr, "gfx/SceneRead8/Awan3Scene8.png", {682, 484}},
    {nullptr, "gfx/SceneRead8/Awan4Scene8.png", {412, 582}},
    {nullptr, "gfx/SceneRead8/Awan5Scene8.png", {217, 513}},
    {nullptr, "gfx/SceneRead8/Awan6Scene8.png", {550, 684}},
    {nullptr, "gfx/SceneRead8/Awan7Scene8.png", {125, 639}},
    {nullptr, "gfx/SceneRead8/Awan8Scene8.png", {310, 705}},
    {nullptr, "gfx/SceneRead8/Awan9Scene8.png", {213, 388}},
    {nullptr, "gfx/SceneRead8/Background2Scene8.png", {512, 429}},
    {nullptr, "gfx/SceneRead8/IbuSamosirBadanScene8.png", {341, 297}},
    {&P::ibuSamosirTanganIbu, "gfx/SceneRead8/IbuSamosirTanganIbuScene8.png", {308, 340}, {0.1f, 0.1f}},
    {&P::ibuSamosirTanganSamosir, "gfx/SceneRead8/IbuSamosirTanganSamosirScene8.png", {373, 333}, {0.9f, 0.8f}},
    {&P::serigala, "gfx/SceneRead8/SerigalaScene8.png", {743, 147}},
    {nullptr, "gfx/SceneRead8/Foreground2Scene8.png", {512, 384}},
    {nullptr, "gfx/SceneRead8/Foreground1Scene8.png", {512, 116}},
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
// (785..813, 140..197): a touch there reaches the wolf while the flower is
// busy. The automatic chain goes wolf, mother and Samosir, flies, hibiscus,
// swing, and round again.
const story::Touchable<P> SceneRead8::kTouchables[] = {
    {Lalat, {0, 0, 170, 230}, &P::playAnimLalat, Bunga},
    {Bunga, {785, 140, 167, 175}, &P::playAnimBunga, Ayunan},
    {Ayunan, {657, 296, 109, 415}, &P::playAnimAyunan, Serigala},
    {Ibu, {241, 112, 200, 370}, &P::playAnimIbu, Lalat},
    {Serigala, {673, 97, 140, 100}, &P::playAnimSerigala, Ibu},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead8::kContent{8, story::kFourLines, "sfx/bsMencekam",
                                                 kPicture, kTouchables, Serigala};

void SceneRead8::startPage() {
    startBuzzing();
    playOpening();
}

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
    lalat1->runAction(sequence(sound("sfx/s08Lalat.mp3"), sineIn(moveBy({0, -100}, 1.5)), wait(0.5),
                               sineOut(moveBy({0, 100}, 1.5)), finished(Lalat)));
    lalat2->runAction(sequence(sineIn(moveBy({20, -50}, 1.0)), wait(1.5), sineOut(moveBy({-20, 50}, 1.0))));
    auto loop = [] { return sequence(sineIn(moveBy({20, 20}, 1.2)), sineOut(moveBy({-20, -20}, 0.5))); };
    lalat3->runAction(sequence(loop(), wait(0.5), loop()));
}

// The flower bows and rises again (3.55 s) while its pollen slides off,
// falls, vanishes at 3.23 s and fades in again at home.
void SceneRead8::playAnimBunga() {
    bungaSepatuKelopak->runAction(sequence(sound("sfx/s08BungaSepatu.mp3"), easeIn(rotateBy(-35, 0.5), 0.9), wait(2.25),
                                           easeIn(rotateBy(35, 0.5), 0.9), wait(0.3),
                                           finished(Bunga)));
    for (const Grain& g : kGrains) {
        (this->*g.member)
            ->runAction(sequence(moveBy({-36, -30}, 0.5), moveBy({0, -450}, g.fall), wait(0.5), fadeOut(g.fade),
                                 place(g.home), fadeIn(0.3)));
    }
}

// The swing rocks out, four times across and back to rest (3.4 s).
void SceneRead8::playAnimAyunan() {
    auto across = [](float degrees) { return easeIn(rotateBy(degrees, 0.6), 0.9); };
    ayunan->runAction(sequence(sound("sfx/s08Ayunan.mp3"), easeIn(rotateBy(20, 0.5), 0.45), across(-40), across(40),
                               across(-40), across(40), easeIn(rotateBy(-20, 0.5), 0.45),
                               finished(Ayunan)));
}

// The mother waves her hand (3.6 s) while Samosir sobs, his hand trembling
// (5.5 s); the page hears both at once.
void SceneRead8::playAnimIbu() {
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
                                                tremble(10), finished(Ibu)));
}

// The wolf bounds left, turns, bounds right past its place and comes back,
// ending where it started and facing the same way (6.5 s).
void SceneRead8::playAnimSerigala() {
    serigala->runAction(sequence(sound("sfx/s08Serigala.mp3"), jumpBy({-200, 0}, 5, 5, 2.0), wait(0.5), flipX(true),
                                 sound("sfx/s08Serigala.mp3"), jumpBy({300, 0}, 5, 7, 3.0), flipX(false),
                                 jumpBy({-100, 0}, 3, 3, 1.0), finished(Serigala)));
}
