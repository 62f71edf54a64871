#include "story/SceneRead7.h"

#include "engine/actions/Tweens.h"

using namespace kite;
using story::kCentre;
using P = SceneRead7;

namespace {

// The flock's strip: two 38 x 48 wing frames, L and R.
constexpr story::TwoFrames kBirdStrip{"gfx/SceneRead7/Burung10Scene7.png", 38, 48};
constexpr Rect kWingL = kBirdStrip.left();
constexpr Rect kWingR = kBirdStrip.right();
constexpr double kWingBeat = 0.15;

// The beetle's strip: two 114 x 102 frames.
constexpr story::TwoFrames kBeetleStrip{"gfx/SceneRead7/KumbangScene7.png", 114, 102};
constexpr double kBeetleBeat = 0.12;

constexpr Vec2 kLunchBoxHome{947, 126};
constexpr float kScreenWidth = 1024;
constexpr double kFlightLeg = 15.0;

// Up and down by 3 units, three times, 0.2 s each: sobbing.
TweenPtr sobbing() {
    TweenList steps;
    for (int i = 0; i < 3; ++i) {
        steps.push_back(moveBy({0, 3}, 0.2));
        steps.push_back(moveBy({0, -3}, 0.2));
    }
    return sequence(std::move(steps));
}

}  // namespace

// The picture, back to front. Neighbouring birds start on opposite frames.
const story::Picture<P> SceneRead7::kPicture[] = {
    {nullptr, "gfx/SceneRead7/BackgroundScene7.png", {512, 384}},
    {&P::flock, kBirdStrip.file, {912, 466}, kCentre, 0, kWingR},
    {&P::flock, kBirdStrip.file, {612, 584}, kCentre, 0, kWingL},
    {&P::flock, kBirdStrip.file, {666, 563}, kCentre, 0, kWingR},
    {&P::flock, kBirdStrip.file, {732, 536}, kCentre, 0, kWingL},
    {&P::flock, kBirdStrip.file, {792, 516}, kCentre, 0, kWingR},
    {&P::flock, kBirdStrip.file, {848, 482}, kCentre, 0, kWingL},
    {&P::flock, kBirdStrip.file, {668, 637}, kCentre, 0, kWingR},
    {&P::flock, kBirdStrip.file, {733, 660}, kCentre, 0, kWingL},
    {&P::flock, kBirdStrip.file, {792, 691}, kCentre, 0, kWingR},
    {&P::flock, kBirdStrip.file, {847, 711}, kCentre, 0, kWingL},
    {&P::sapi, "gfx/SceneRead7/SapiScene7.png", {342, 108}},
    {&P::kitiran, "gfx/SceneRead7/KitiranScene7.png", {60, 285}},
    {nullptr, "gfx/SceneRead7/GubugScene7.png", {130, 159}},
    {nullptr, "gfx/SceneRead7/ParukBadanScene7.png", {286, 291}},
    {&P::parukTangan, "gfx/SceneRead7/ParukTanganScene7.png", {217, 440}, {0.2f, 0.9f}},
    {&P::samosirBadan, "gfx/SceneRead7/SamosirBadanScene7.png", {693, 197}},
    {&P::samosirTangan, "gfx/SceneRead7/SamosirTanganScene7.png", {634, 209}, {0.3f, 0.2f}},
    {nullptr, "gfx/SceneRead7/Foreground2TanahScene7.png", {512, 43}},
    {&P::rantang, "gfx/SceneRead7/RantangScene7.png", kLunchBoxHome},
    {nullptr, "gfx/SceneRead7/Foreground1RumputScene7.png", {512, 70}},
    {&P::kumbang, kBeetleStrip.file, {56, 172}, kCentre, 0, kBeetleStrip.left()},
};

// Touchable objects in hit-test order; no two rectangles overlap. The hut
// has none. The automatic chain goes cow, Paruk, Samosir, flock, lunch box,
// beetle, pinwheel and round again.
const story::Touchable<P> SceneRead7::kTouchables[] = {
    {Burung, {594, 446, 337, 292}, &P::playAnimBurung, Rantang},
    {Rantang, {896, 62, 100, 145}, &P::playAnimRantang, Kumbang},
    {Kumbang, {-2, 123, 82, 100}, &P::playAnimKumbang, Kincir},
    {Kincir, {19, 256, 85, 67}, &P::playAnimKincir, Sapi},
    {Sapi, {377, 84, 100, 100}, &P::playAnimSapi, Paruk},
    {Paruk, {217, 56, 150, 526}, &P::playAnimParuk, Samosir},
    {Samosir, {492, 63, 378, 300}, &P::playAnimSamosir, Burung},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead7::kContent{7, story::kFourLines, "sfx/bsDesa",
                                                 kPicture, kTouchables, Sapi};

void SceneRead7::startPage() {
    playIdle();
    playOpening();
}

// Each bird beats to its other frame first, so neighbours flap in opposite
// phase; the beetle shows its right frame, then its left. Both run until the
// page is left, through every other animation of the same sprites.
void SceneRead7::playIdle() {
    const SpriteFrame l = frameOf(kBirdStrip.file, kWingL);
    const SpriteFrame r = frameOf(kBirdStrip.file, kWingR);
    for (Sprite* bird : flock) {
        const bool startsOnR = bird->frame().rect == kWingR;
        bird->runAction(forever(animateFrames(startsOnR ? std::vector{l, r} : std::vector{r, l}, kWingBeat)));
    }
    kumbang->runAction(forever(story::flapping(kBeetleStrip, kBeetleBeat)));
}

// Animations -----------------------------------------------------------------

// The flock flies off to the left, reappears beyond the right edge and flies
// back to its place, flapping all the way (30 s). The leader calls as it
// leaves and as it comes round, and ends the animation.
void SceneRead7::playAnimBurung() {
    auto away = [] { return moveBy({-kScreenWidth, 0}, kFlightLeg); };
    auto round = [] { return moveBy({2 * kScreenWidth, 0}, 0); };
    for (Sprite* bird : flock) {
        if (bird == flock.front()) continue;
        bird->runAction(sequence(away(), round(), away()));
    }
    flock.front()->runAction(sequence(sound("sfx/s07blekok.mp3"), away(), sound("sfx/s07blekok.mp3"), round(), away(),
                                finished(Burung)));
}

// The lunch box is thrown up, lands with its sound, slides off, fades away
// and fades in again at home (2.9 s).
void SceneRead7::playAnimRantang() {
    rantang->runAction(sequence(easeIn(moveBy({0, 150}, 0.8), 0.5), easeOut(moveBy({0, -150}, 0.3), 0.5),
                                sound("sfx/s07TempatNasi.mp3"), moveBy({-250, -250}, 0.5), fadeOut(0.9),
                                place(kLunchBoxHome), fadeIn(0.4), finished(Rantang)));
}

// The beetle hops to the right edge and back, its wings beating throughout;
// its touch rectangle stays at the left edge (8.2 s). It borrows the beetle
// sound of page 2.
void SceneRead7::playAnimKumbang() {
    kumbang->runAction(sequence(sound("sfx/s02Kumbang.mp3"), jumpTo({968, 172}, 60, 1, 3.6), wait(0.5), flipX(true),
                                sound("sfx/s02Kumbang.mp3"), jumpTo({56, 172}, 60, 1, 3.6), wait(0.5), flipX(false),
                                finished(Kumbang)));
}

// The pinwheel spins up through twelve turns (3.6 s).
void SceneRead7::playAnimKincir() {
    kitiran->runAction(
        sequence(sound("sfx/s07Kincir.mp3"), easeIn(rotateBy(4320, 3.6), 0.6), finished(Kincir)));
}

// The cow ambles right, turns, and ambles back (5.2 s).
void SceneRead7::playAnimSapi() {
    sapi->runAction(sequence(sound("sfx/s07Sapi.mp3"), jumpBy({200, 0}, 5, 4, 2.6), flipX(true),
                             sound("sfx/s07Sapi.mp3"), jumpBy({-200, 0}, 5, 4, 2.6), flipX(false),
                             finished(Sapi)));
}

// Paruk raises his arm, holds it, and lowers it (2.2 s).
void SceneRead7::playAnimParuk() {
    parukTangan->runAction(sequence(sound("sfx/s07ParukMarah.mp3"), rotateBy(-90, 0.4), wait(1.0), rotateBy(90, 0.8),
                                    finished(Paruk)));
}

// Samosir sobs: body and arm shake at once; the arm, raised to his face and
// lowered again, ends the animation (2 s).
void SceneRead7::playAnimSamosir() {
    samosirBadan->runAction(sequence(sound("sfx/s07SamosirNangis.mp3"), wait(0.4), sobbing()));
    samosirTangan->runAction(
        sequence(rotateBy(20, 0.4), sobbing(), rotateBy(-20, 0.4), finished(Samosir)));
}
