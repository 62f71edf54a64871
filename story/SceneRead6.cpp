#include "story/SceneRead6.h"

#include <functional>

#include "engine/actions/Tweens.h"

using namespace kite;
using P = SceneRead6;

namespace {

constexpr Vec2 kBoatHome{312, 213};

// `count` steps made by `step` with the signs +1, -1, +1, ..., and `pause`
// seconds between two steps (none after the last).
TweenPtr swinging(int count, double pause, const std::function<TweenPtr(float)>& step) {
    TweenList steps;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && pause > 0) steps.push_back(wait(pause));
        steps.push_back(step(i % 2 == 0 ? 1.0f : -1.0f));
    }
    return sequence(std::move(steps));
}

}  // namespace

// The picture, back to front. The two shadows stay where they are and no
// member refers to them.
const story::Picture<P> SceneRead6::kPicture[] = {
    {nullptr, "gfx/SceneRead6/BackgroundScene6.png", {512, 384}},
    {&P::ikan, "gfx/SceneRead6/IkanScene6.png", {412, 304}},
    {nullptr, "gfx/SceneRead6/AirSawahScene6.png", {346, 288}},
    {nullptr, "gfx/SceneRead6/BayanganApelScene6.png", {624, 239}},
    {nullptr, "gfx/SceneRead6/BayanganTulangScene6.png", {696, 259}},
    {&P::apel, "gfx/SceneRead6/ApelScene6.png", {624, 239}},
    {nullptr, "gfx/SceneRead6/ItikBadanScene6.png", {812, 380}},
    {&P::itikKepala, "gfx/SceneRead6/ItikKepalaScene6.png", {792, 405}, {0.5f, 0.1f}},
    {nullptr, "gfx/SceneRead6/SamosirBadanScene6.png", {500, 302}},
    {&P::samosirAyam, "gfx/SceneRead6/SamosirAyamScene6.png", {466, 427}, {0.8f, 0.4f}},
    {&P::samosirMulut, "gfx/SceneRead6/SamosirMulutScene6.png", {478, 428}},
    {&P::samosirTanganKanan, "gfx/SceneRead6/SamosirTanganKananScene6.png", {416, 389}, {0.1f, 0.8f}},
    {&P::samosirTanganKiri, "gfx/SceneRead6/SamosirTanganKiriScene6.png", {526, 355}},
    {&P::tulang, "gfx/SceneRead6/TulangScene6.png", {696, 259}},
    {&P::kodok, "gfx/SceneRead6/KodokScene6.png", {932, 163}},
    {&P::kapalKulitJeruk, "gfx/SceneRead6/KapalKulitJerukScene6.png", kBoatHome},
};

// Touchable objects in hit-test order; no two rectangles overlap. The
// automatic chain goes duck, Samosir, boat, fish, apple, bone, frog and
// round again.
const story::Touchable<P> SceneRead6::kTouchables[] = {
    {Kapal, {270, 174, 84, 90}, &P::playAnimKapal, Ikan},
    {Ikan, {373, 263, 74, 89}, &P::playAnimIkan, Apel},
    {Apel, {599, 184, 59, 100}, &P::playAnimApel, Tulang},
    {Tulang, {666, 214, 84, 92}, &P::playAnimTulang, Katak},
    {Katak, {880, 108, 100, 100}, &P::playAnimKatak, Itik},
    {Itik, {764, 338, 100, 132}, &P::playAnimItik, Samosir},
    {Samosir, {450, 131, 124, 380}, &P::playAnimSamosir, Kapal},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead6::kContent{6, story::kFourLines, "sfx/bsAirMengalir",
                                                 kPicture, kTouchables, Itik};

// Animations -----------------------------------------------------------------

// The boat drifts off the lower left corner, vanishes, and fades in again at
// home half a second later (4.1 s). It borrows the otter's sound of page 2.
void SceneRead6::playAnimKapal() {
    kapalKulitJeruk->runAction(sequence(sound("sfx/s02BerangBerang.mp3"), moveTo({-5, -40}, 3.2), fadeOut(0), wait(0.5),
                                        place(kBoatHome), fadeIn(0.4), finished(Kapal)));
}

// The fish swims down under the water, turns, and swims back (8 s). Its
// sound is the file named after the boat.
void SceneRead6::playAnimIkan() {
    ikan->runAction(sequence(sound("sfx/s06Kapal.mp3"), moveBy({-70, -80}, 2.2), moveBy({-30, -40}, 1.2), wait(0.6),
                             flipX(true), rotateBy(-90, 0), moveBy({30, 40}, 1.2), moveBy({70, 80}, 2.2), wait(0.6),
                             flipX(false), rotateBy(90, 0), finished(Ikan)));
}

// Up, a turn and a half in the air, down, and a quarter turn back: 540
// degrees in all, so every second toss leaves it upright again (2.4 s).
void SceneRead6::toss(Sprite* sprite, const char* file, Object object) {
    sprite->runAction(sequence(sound(file), easeIn(moveBy({0, 80}, 0.8), 0.5),
                               rotateBy(630, 1.2), easeOut(moveBy({0, -80}, 0.3), 0.5), rotateBy(-90, 0.1),
                               finished(object)));
}

void SceneRead6::playAnimApel() {
    toss(apel, "sfx/s06Apel.mp3", Apel);
}

void SceneRead6::playAnimTulang() {
    toss(tulang, "sfx/s06Tulang.mp3", Tulang);
}

// The frog hops left twice, turns round, and hops back home (5.5 s).
void SceneRead6::playAnimKatak() {
    auto croak = [this] { return sound("sfx/s06Kodok.mp3"); };
    kodok->runAction(sequence(croak(), jumpBy({-100, -30}, 50, 1, 0.4), wait(0.5), croak(),
                              jumpBy({-100, 0}, 20, 2, 0.8), wait(0.8), flipX(true), wait(0.5), croak(),
                              jumpBy({100, 0}, 20, 2, 0.8), wait(0.8), croak(), jumpBy({100, 30}, 50, 1, 0.4),
                              wait(0.5), flipX(false), finished(Katak)));
}

// The duck nods its head back and forth, quacking twice (1.6 s).
void SceneRead6::playAnimItik() {
    itikKepala->runAction(sequence(sound("sfx/s06Bebek.mp3"), rotateBy(-20, 0.3), wait(0.2), rotateBy(40, 0.6),
                                   wait(0.2), sound("sfx/s06Bebek.mp3"), rotateBy(-20, 0.3),
                                   finished(Itik)));
}

// Samosir chews: the chicken, both hands and the mouth move at once; the
// mouth is the longest and ends the animation (2.4 s).
void SceneRead6::playAnimSamosir() {
    samosirAyam->runAction(
        sequence(sound("sfx/s06Samosir.mp3"), swinging(2, 0.2, [](float s) { return rotateBy(20 * s, 0.3); })));
    samosirTanganKanan->runAction(swinging(4, 0.2, [](float s) { return rotateBy(-20 * s, 0.3); }));
    samosirTanganKiri->runAction(swinging(4, 0.2, [](float s) { return moveBy({0, -3 * s}, 0.3); }));
    samosirMulut->runAction(sequence(swinging(8, 0, [](float s) { return rotateBy(-10 * s, 0.3); }),
                                     finished(Samosir)));
}
