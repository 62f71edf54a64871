#include "story/SceneRead2.h"

#include "engine/actions/Tweens.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using P = SceneRead2;

namespace {
constexpr const char* kKumbangStrip = "gfx/SceneRead2/KumbangScene2.png";
constexpr Rect kKumbangLeft{0, 0, 94, 112};
constexpr Rect kKumbangRight{94, 0, 94, 112};
}  // namespace

// The picture, back to front. The cloud layer is centred beyond the right
// edge; the vessel, the rod, Paruk's body and right hand never move.
const story::Picture<P> SceneRead2::kPicture[] = {
    {&P::background1, "gfx/SceneRead2/Background1Scene2.png", {512, 384}},
    {&P::awan, "gfx/SceneRead2/AwanScene2.png", {1655, 645}},
    {&P::kambing, "gfx/SceneRead2/KambingScene2.png", {884, 421}},
    {&P::foreground2, "gfx/SceneRead2/Foreground2Scene2.png", {512, 384}},
    {&P::berangBerang, "gfx/SceneRead2/BerangBerangScene2.png", {900, 310}},
    {&P::batuSungai, "gfx/SceneRead2/BatuSungaiScene2.png", {286, 317}},
    {&P::bejana, "gfx/SceneRead2/BejanaScene2.png", {375, 138}},
    {&P::bejanaTutup, "gfx/SceneRead2/BejanaTutupScene2.png", {340, 184}, {0.1f, 0.1f}},
    {&P::kumbang, kKumbangStrip, {104, 564}, story::kCentre, 0, kKumbangLeft},
    {&P::parukPancing, "gfx/SceneRead2/ParukPancingScene2.png", {545, 446}},
    {&P::parukBadan, "gfx/SceneRead2/ParukBadanScene2.png", {547, 350}},
    {&P::parukTanganKanan, "gfx/SceneRead2/ParukTanganKananScene2.png", {427, 469}},
    {&P::ikanSirip1, "gfx/SceneRead2/IkanSirip1Scene2.png", {560, 479}},
    {&P::ikanBadan, "gfx/SceneRead2/IkanBadanScene2.png", {522, 564}, {0.6f, 0.95f}},
    {&P::ikanSirip2, "gfx/SceneRead2/IkanSirip2Scene2.png", {534, 473}},
    {&P::parukTanganKiri, "gfx/SceneRead2/ParukTanganKiriScene2.png", {552, 591}},
    {&P::foreground1, "gfx/SceneRead2/Foreground1Scene2.png", {511, 100}},
};

// Touchable objects in hit-test order; no two overlap.
const story::Touchable<P> SceneRead2::kTouchables[] = {
    {{846, 384, 100, 100}, &P::kambingReady, &P::playAnimKambing},
    {{800, 255, 200, 100}, &P::berangBerangReady, &P::playAnimBerangBerang},
    {{52, 503, 105, 128}, &P::kumbangReady, &P::playAnimKumbang},
    {{313, 73, 112, 163}, &P::bejanaReady, &P::playAnimBejana},
    {{428, 125, 184, 500}, &P::parukReady, &P::playAnimParuk},
};

// Voice table: the wait before each step (0.5, 4.4, 10.7, 16.5, 21.5 s from the start).
const story::VoiceCue<P> SceneRead2::kVoices[] = {
    {0.5, &P::sVoice1}, {3.9, &P::sVoice2}, {6.3, &P::sVoice3}, {5.8, &P::sVoice4}, {5.0, &P::cekOtomatis},
};

std::unique_ptr<Scene> SceneRead2::scene(const ScreenContext& context) { return scenes::makeScene<SceneRead2>(context, Node::kNoTag); }

bool SceneRead2::build() {
    const story::PageContent<P> content{2, story::kFourLines, "sfx/bsAirTerjun", kPicture, kTouchables, kVoices,
                                        &P::playAnimBejana};
    if (!buildPage<P>(this, content)) return false;
    playOpening();
    return true;
}

void SceneRead2::sVoice1() { speak(1, "voice_id/2_1.mp3"); }
void SceneRead2::sVoice2() { speak(2, "voice_id/2_2.mp3"); }
void SceneRead2::sVoice3() { speak(3, "voice_id/2_3.mp3"); }
void SceneRead2::sVoice4() { speak(4, "voice_id/2_4.mp3"); }

// Animations -----------------------------------------------------------------

// The goat hops off past the right edge, back across to 200 left of its
// place, and home again (10 s).
void SceneRead2::playAnimKambing() {
    kambingReady = false;
    kambing->runAction(sequence(sound("sfx/s02Kambing.mp3"), jumpBy({200, 0}, 5, 5, 2.0), flipX(true), wait(1.0),
                                sound("sfx/s02Kambing.mp3"), jumpBy({-400, 0}, 5, 10, 4.0), flipX(false), wait(1.0),
                                jumpBy({200, 0}, 5, 5, 2.0), call([this] { bKambingFinish(); })));
}

// The otter swims left, turns, swims right and comes back to its place (9.5 s).
void SceneRead2::playAnimBerangBerang() {
    berangBerangReady = false;
    berangBerang->runAction(sequence(sound("sfx/s02BerangBerang.mp3"), moveBy({-300, -40}, 1.5), flipX(true),
                                     moveBy({600, 60}, 3.5), sound("sfx/s02BerangBerang.mp3"), flipX(false),
                                     wait(1.0), moveBy({-300, -20}, 3.5), call([this] { bBerangBerangFinish(); })));
}

// The beetle flies up 60, drops 300 upside down and climbs back to its place,
// beating its wings all the while (5.6 s).
void SceneRead2::playAnimKumbang() {
    kumbangReady = false;
    // The frames are cut from the cached strip again for every flight.
    auto wings = [](int times) {
        return animateFrames({frameOf(kKumbangStrip, kKumbangRight), frameOf(kKumbangStrip, kKumbangLeft)}, 0.1,
                             times);
    };
    kumbang->runAction(sequence(sound("sfx/s02Kumbang.mp3"), together(wings(3), moveBy({0, 60}, 0.5)), flipY(true),
                                together(wings(15), moveBy({0, -300}, 3.0)), sound("sfx/s02Kumbang.mp3"),
                                flipY(false), together(wings(10), moveBy({0, 240}, 2.0)),
                                call([this] { bKumbangFinish(); })));
}

// The lid rattles and ends at its starting angle (1.6 s).
void SceneRead2::playAnimBejana() {
    bejanaReady = false;
    bejanaTutup->runAction(sequence(sound("sfx/s02Telik.mp3"), rotateBy(50, 0.2), rotateBy(-50, 0.2),
                                    rotateBy(50, 0.2), rotateBy(-50, 0.2), rotateBy(50, 0.2), rotateBy(-50, 0.6),
                                    call([this] { bBejanaFinish(); })));
}

// The fish wriggles on the line while Paruk's hand shakes (2.8 s). The fins
// come back to their places but end 2 degrees further round each time.
void SceneRead2::playAnimParuk() {
    parukReady = false;
    parukPartsLeft = 4;
    auto partEnded = [this] {
        return call([this] {
            if (--parukPartsLeft == 0) bParukFinish();
        });
    };
    auto fin = [&] {
        return sequence(together(rotateBy(-10, 0.5), moveBy({20, 2}, 0.5)),
                        together(rotateBy(20, 0.6), moveBy({-40, -2}, 0.6)),
                        together(rotateBy(-16, 0.6), moveBy({30, 2}, 0.6)),
                        together(rotateBy(8, 0.6), moveBy({-20, -2}, 0.6)),
                        together(rotateBy(-4, 0.5), moveBy({10, 0}, 0.5)), partEnded());
    };
    parukTanganKiri->runAction(sequence(sound("sfx/s02Paruk.mp3"), moveBy({0, -3}, 0.5), moveBy({0, 3}, 0.5),
                                        moveBy({0, -3}, 0.4), moveBy({0, 3}, 0.4), moveBy({0, -3}, 0.5),
                                        moveBy({0, 3}, 0.5), partEnded()));
    ikanSirip1->runAction(fin());
    ikanSirip2->runAction(fin());
    ikanBadan->runAction(sequence(rotateBy(-20, 0.5), rotateBy(40, 0.6), rotateBy(-30, 0.6), rotateBy(20, 0.6),
                                  rotateBy(-10, 0.5), partEnded()));
}

// Finishes: ready again, and the automatic chain goes vessel, Paruk, goat,
// otter, beetle and round again.

void SceneRead2::bBejanaFinish() { finishObject(bejanaReady, [this] { playAnimParuk(); }); }
void SceneRead2::bParukFinish() { finishObject(parukReady, [this] { playAnimKambing(); }); }
void SceneRead2::bKambingFinish() { finishObject(kambingReady, [this] { playAnimBerangBerang(); }); }
void SceneRead2::bBerangBerangFinish() { finishObject(berangBerangReady, [this] { playAnimKumbang(); }); }
void SceneRead2::bKumbangFinish() { finishObject(kumbangReady, [this] { playAnimBejana(); }); }
