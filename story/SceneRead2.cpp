#include "story/SceneRead2.h"

#include "engine/actions/Tweens.h"

using namespace kite;
using P = SceneRead2;

namespace {
constexpr story::TwoFrames kKumbangStrip{"gfx/SceneRead2/KumbangScene2.png", 94, 112};
}  // namespace

// The picture, back to front. The cloud layer is centred beyond the right
// edge; the vessel, the rod, Paruk's body and right hand never move.
const story::Picture<P> SceneRead2::kPicture[] = {
    {nullptr, "gfx/SceneRead2/Background1Scene2.png", {512, 384}},
    {nullptr, "gfx/SceneRead2/AwanScene2.png", {1655, 645}},
    {&P::kambing, "gfx/SceneRead2/KambingScene2.png", {884, 421}},
    {nullptr, "gfx/SceneRead2/Foreground2Scene2.png", {512, 384}},
    {&P::berangBerang, "gfx/SceneRead2/BerangBerangScene2.png", {900, 310}},
    {nullptr, "gfx/SceneRead2/BatuSungaiScene2.png", {286, 317}},
    {nullptr, "gfx/SceneRead2/BejanaScene2.png", {375, 138}},
    {&P::bejanaTutup, "gfx/SceneRead2/BejanaTutupScene2.png", {340, 184}, {0.1f, 0.1f}},
    {&P::kumbang, kKumbangStrip.file, {104, 564}, story::kCentre, 0, kKumbangStrip.left()},
    {nullptr, "gfx/SceneRead2/ParukPancingScene2.png", {545, 446}},
    {nullptr, "gfx/SceneRead2/ParukBadanScene2.png", {547, 350}},
    {nullptr, "gfx/SceneRead2/ParukTanganKananScene2.png", {427, 469}},
    {&P::ikanSirip1, "gfx/SceneRead2/IkanSirip1Scene2.png", {560, 479}},
    {&P::ikanBadan, "gfx/SceneRead2/IkanBadanScene2.png", {522, 564}, {0.6f, 0.95f}},
    {&P::ikanSirip2, "gfx/SceneRead2/IkanSirip2Scene2.png", {534, 473}},
    {&P::parukTanganKiri, "gfx/SceneRead2/ParukTanganKiriScene2.png", {552, 591}},
    {nullptr, "gfx/SceneRead2/Foreground1Scene2.png", {511, 100}},
};

// Touchable objects in hit-test order; no two overlap. The automatic chain
// goes vessel, Paruk, goat, otter, beetle and round again.
const story::Touchable<P> SceneRead2::kTouchables[] = {
    {Kambing, {846, 384, 100, 100}, &P::playAnimKambing, BerangBerang},
    {BerangBerang, {800, 255, 200, 100}, &P::playAnimBerangBerang, Kumbang},
    {Kumbang, {52, 503, 105, 128}, &P::playAnimKumbang, Bejana},
    {Bejana, {313, 73, 112, 163}, &P::playAnimBejana, Paruk},
    {Paruk, {428, 125, 184, 500}, &P::playAnimParuk, Kambing},
};

// The page: its number, narration layout, ambience, tables and the first
// object of the automatic chain.
const story::PageContent<P> SceneRead2::kContent{2, story::kFourLines, "sfx/bsAirTerjun",
                                                 kPicture, kTouchables, Bejana};

// Animations -----------------------------------------------------------------

// The goat hops off past the right edge, back across to 200 left of its
// place, and home again (10 s).
void SceneRead2::playAnimKambing() {
    kambing->runAction(sequence(sound("sfx/s02Kambing.mp3"), jumpBy({200, 0}, 5, 5, 2.0), flipX(true), wait(1.0),
                                sound("sfx/s02Kambing.mp3"), jumpBy({-400, 0}, 5, 10, 4.0), flipX(false), wait(1.0),
                                jumpBy({200, 0}, 5, 5, 2.0), finished(Kambing)));
}

// The otter swims left, turns, swims right and comes back to its place (9.5 s).
void SceneRead2::playAnimBerangBerang() {
    berangBerang->runAction(sequence(sound("sfx/s02BerangBerang.mp3"), moveBy({-300, -40}, 1.5), flipX(true),
                                     moveBy({600, 60}, 3.5), sound("sfx/s02BerangBerang.mp3"), flipX(false),
                                     wait(1.0), moveBy({-300, -20}, 3.5), finished(BerangBerang)));
}

// The beetle flies up 60, drops 300 upside down and climbs back to its place,
// beating its wings all the while (5.6 s).
void SceneRead2::playAnimKumbang() {
    auto wings = [](int times) { return story::flapping(kKumbangStrip, 0.1, times); };
    kumbang->runAction(sequence(sound("sfx/s02Kumbang.mp3"), together(wings(3), moveBy({0, 60}, 0.5)), flipY(true),
                                together(wings(15), moveBy({0, -300}, 3.0)), sound("sfx/s02Kumbang.mp3"),
                                flipY(false), together(wings(10), moveBy({0, 240}, 2.0)),
                                finished(Kumbang)));
}

// The lid rattles and ends at its starting angle (1.6 s).
void SceneRead2::playAnimBejana() {
    bejanaTutup->runAction(sequence(sound("sfx/s02Telik.mp3"), rotateBy(50, 0.2), rotateBy(-50, 0.2),
                                    rotateBy(50, 0.2), rotateBy(-50, 0.2), rotateBy(50, 0.2), rotateBy(-50, 0.6),
                                    finished(Bejana)));
}

// The fish wriggles on the line while Paruk's hand shakes (2.8 s). The fins
// come back to their places but end 2 degrees further round each time.
void SceneRead2::playAnimParuk() {
    parukPartsLeft = 4;
    auto partEnded = [this] {
        return call([this] {
            if (--parukPartsLeft == 0) finish(Paruk);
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
