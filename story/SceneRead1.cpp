#include "story/SceneRead1.h"

#include "engine/actions/Tweens.h"

using namespace kite;
using story::kCentre;
using P = SceneRead1;

namespace {
constexpr story::TwoFrames kPongPonganStrip{"gfx/SceneRead1/PongPonganScene1.png", 60, 54};
}  // namespace

// The picture, back to front.
const story::Picture<P> SceneRead1::kPicture[] = {
    {nullptr, "gfx/SceneRead1/Background1Scene1.png", {512, 384}},
    {&P::gajah, "gfx/SceneRead1/GajahScene1.png", {887, 368}},
    {nullptr, "gfx/SceneRead1/Background2Scene1.png", {791, 526}},
    {&P::ikan, "gfx/SceneRead1/IkanScene1.png", {700, 250}, kCentre, 180},
    {nullptr, "gfx/SceneRead1/BatuSungaiScene1.png", {753, 243}},
    {&P::daunKering, "gfx/SceneRead1/DaunKeringScene1.png", {880, 123}},
    {&P::durian, "gfx/SceneRead1/DurianScene1.png", {232, 581}},
    {nullptr, "gfx/SceneRead1/ParukBadanScene1.png", {203, 324}},
    {&P::parukPancing, "gfx/SceneRead1/ParukPancingScene1.png", {341, 346}, {0.1f, 0.68f}},
    {&P::parukLengan, "gfx/SceneRead1/ParukLenganScene1.png", {250, 333}, {0.1f, 0.4f}},
    {&P::parukBahu, "gfx/SceneRead1/ParukBahuScene1.png", {178, 376}, {0.2f, 0.8f}},
    {&P::caping, "gfx/SceneRead1/CapingScene1.png", {158, 191}},
    {&P::pongPongan, kPongPonganStrip.file, {282, 143}, kCentre, 0, kPongPonganStrip.left()},
    {&P::foregroundRumput, "gfx/SceneRead1/ForegroundRumputScene1.png", {128, 95}},
};

// Touchable objects in hit-test order, and the automatic chain round the
// eight objects from the elephant.
const story::Touchable<P> SceneRead1::kTouchables[] = {
    {Gajah, {812, 328, 129, 100}, &P::playAnimGajah, BatuIkan},
    {BatuIkan, {684, 209, 132, 100}, &P::playAnimBatuIkan, DaunKering},
    {DaunKering, {833, 82, 100, 76}, &P::playAnimDaunKering, Durian},
    {Durian, {185, 521, 102, 123}, &P::playAnimDurian, Caping},
    {Caping, {79, 139, 158, 100}, &P::playAnimCaping, Pongpongan},
    {Paruk, {68, 257, 290, 250}, &P::playAnimParuk, Rumput},
    {Rumput, {1, 9, 237, 124}, &P::playAnimRumput, Gajah},
    {Pongpongan, {244, 108, 71, 75}, &P::playAnimPongpongan, Paruk},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead1::kContent{1, story::kFourLines, "sfx/bsAirTerjun",
                                                 kPicture, kTouchables, Gajah};

// Animations -----------------------------------------------------------------

// The elephant walks a little to the left and back (6.1 s).
void SceneRead1::playAnimGajah() {
    gajah->runAction(sequence(sound("sfx/s01Gajah.mp3"), jumpBy({-86, 0}, 2, 4, 2.0), wait(0.6),
                              jumpBy({86, 0}, 2, 4, 3.5), finished(Gajah)));
}

// The fish leaps, turns a full circle and comes back to its place (2.0 s).
void SceneRead1::playAnimBatuIkan() {
    ikan->runAction(sequence(together(rotateBy(360, 0.9), jumpBy({50, 0}, 100, 1, 0.9)), sound("sfx/s01Ikan.mp3"),
                             wait(0.6), moveBy({-50, 0}, 0.5), finished(BatuIkan)));
}

// The leaf blows off the bottom right and fades in again at home (4.3 s).
void SceneRead1::playAnimDaunKering() {
    daunKering->runAction(sequence(together(rotateBy(30, 0.9), moveBy({-80, -20}, 0.9)), sound("sfx/s01Daun.mp3"),
                                   together(rotateBy(-30, 2.5), moveBy({250, -300}, 2.5)), wait(0.6),
                                   place({880, 123}), rotateTo(0, 0), fadeIn(0.3),
                                   finished(DaunKering)));
}

// The durian shakes, drops, rolls, and fades in again on its branch (2.6 s).
void SceneRead1::playAnimDurian() {
    durian->runAction(sequence(sound("sfx/s01Durian1.mp3"), rotateBy(30, 0.2), rotateBy(-50, 0.2), rotateBy(30, 0.2),
                               rotateBy(-10, 0.2), moveBy({0, -300}, 0.3), sound("sfx/s01Durian2.mp3"),
                               together(rotateBy(120, 0.3), moveBy({50, -10}, 0.3)), wait(0.6), fadeOut(0.3),
                               place({232, 581}), rotateTo(0, 0), fadeIn(0.3), finished(Durian)));
}

// The hat flies up rocking, settles, and fades in again beside Paruk (5.5 s).
// It fades in still turned by -25 degrees and is put upright at the end.
void SceneRead1::playAnimCaping() {
    auto rocking =
        sequence(rotateBy(-30, 0.2), rotateBy(60, 0.3), rotateBy(-60, 0.3), rotateBy(60, 0.3), rotateBy(-60, 0.3));
    caping->runAction(sequence(sound("sfx/s01Caping.mp3"), together(std::move(rocking), moveBy({10, 390}, 1.4)),
                               together(moveBy({10, -74}, 1.0), rotateBy(5, 1.0)), wait(2.5), fadeOut(0.3),
                               place({158, 191}), fadeIn(0.3), rotateTo(0, 0), finished(Caping)));
}

// The creature crawls right and back, ending on the left frame (3.5 s).
void SceneRead1::playAnimPongpongan() {
    auto crawl = [] { return story::flapping(kPongPonganStrip, 0.14, 5); };
    pongPongan->runAction(sequence(sound("sfx/s01PongPongan.mp3"), together(crawl(), moveBy({100, -30}, 1.5)),
                                   wait(0.5), flipX(true), sound("sfx/s01PongPongan.mp3"),
                                   together(crawl(), moveBy({-100, 30}, 1.5)), flipX(false),
                                   finished(Pongpongan)));
}

// Paruk pulls the rod up twice; every part ends where it started (2.0 s).
void SceneRead1::playAnimParuk() {
    parukPancing->runAction(
        repeat(sequence(together(rotateBy(-12, 0.4), moveBy({-30, 0}, 0.4), scaleTo(1, 1.3f, 0.4)),
                        together(rotateBy(12, 0.6), moveBy({30, 0}, 0.6), scaleTo(1, 1, 0.6))),
               2));
    parukLengan->runAction(repeat(sequence(together(rotateBy(-20, 0.4), moveBy({-30, -30}, 0.4)),
                                           together(rotateBy(20, 0.6), moveBy({30, 30}, 0.6))),
                                  2));
    parukBahu->runAction(sequence(sound("sfx/s01Paruk.mp3"), rotateBy(20, 0.4), rotateBy(-20, 0.6),
                                  sound("sfx/s01Paruk.mp3"), rotateBy(20, 0.4), rotateBy(-20, 0.6),
                                  finished(Paruk)));
}

// The grass sways down and up twice, without a sound (6 s).
void SceneRead1::playAnimRumput() {
    foregroundRumput->runAction(
        sequence(repeat(sequence(moveBy({0, -30}, 1.0), moveBy({0, 30}, 2.0)), 2), finished(Rumput)));
}
