#include "story/SceneRead9.h"

#include <algorithm>
#include <iterator>

#include "engine/actions/Tweens.h"

using namespace kite;
using P = SceneRead9;

// The flock in the order its birds are added and set off. Each one flies off
// growing, fades out and is put back at its place; the eighth (Burung17) is
// put back 20 units right of where it was built. Its rows and the flock's
// sprites go in the same order.
const P::Bird SceneRead9::kFlock[] = {
    {{512, 481}, {-550, 300}, {512, 481}}, {{612, 508}, {550, 300}, {612, 508}},
    {{712, 384}, {550, 300}, {712, 384}},  {{660, 346}, {550, 300}, {660, 346}},
    {{662, 584}, {550, 300}, {662, 584}},  {{873, 584}, {550, 300}, {873, 584}},
    {{566, 384}, {550, 300}, {566, 384}},  {{512, 446}, {550, 300}, {532, 446}},
    {{750, 489}, {550, 300}, {750, 489}},  {{555, 629}, {550, 300}, {555, 629}},
    {{287, 342}, {-550, 300}, {287, 342}},  {{552, 384}, {550, 300}, {552, 384}},
    {{167, 434}, {-550, 300}, {167, 434}},  {{246, 422}, {-550, 300}, {246, 422}},
    {{377, 364}, {-550, 300}, {377, 364}},  {{296, 394}, {-550, 300}, {296, 394}},
    {{334, 434}, {-550, 300}, {334, 434}},  {{212, 342}, {-550, 300}, {212, 342}},
    {{336, 367}, {-550, 300}, {336, 367}},  {{112, 373}, {-550, 300}, {112, 373}},
};

// The picture, back to front; the water in front of everything. The clouds
// and the first lotus leaf never move.
const story::Picture<P> SceneRead9::kPicture[] = {
    {nullptr, "gfx/SceneRead9/Background1Scene9.png", {512, 384}},
    {nullptr, "gfx/SceneRead9/Background2Scene9.png", {512, 220}},
    {nullptr, "gfx/SceneRead9/Awan1Scene9.png", {145, 506}},
    {nullptr, "gfx/SceneRead9/Awan2Scene9.png", {477, 581}},
    {nullptr, "gfx/SceneRead9/Awan3Scene9.png", {802, 594}},
    {nullptr, "gfx/SceneRead9/Awan4Scene9.png", {712, 450}},
    {nullptr, "gfx/SceneRead9/Awan6Scene9.png", {280, 410}},
    {&P::belut, "gfx/SceneRead9/BelutScene9.png", {-154, 152}},  // waits off the left edge
    {nullptr, "gfx/SceneRead9/BungaDaun1Scene9.png", {61, 125}},
    {&P::bungaDaun3, "gfx/SceneRead9/BungaDaun3Scene9.png", {120, 130}},
    {&P::bungaDaun2, "gfx/SceneRead9/BungaDaun2Scene9.png", {86, 99}},
    {&P::bungaDaun4, "gfx/SceneRead9/BungaDaun4Scene9.png", {131, 126}},
    {&P::bungaKelopak, "gfx/SceneRead9/BungaKelopakScene9.png", {101, 121}},
    {&P::flock, "gfx/SceneRead9/Burung10Scene9.png", kFlock[0].at},
    {&P::flock, "gfx/SceneRead9/Burung11Scene9.png", kFlock[1].at},
    {&P::flock, "gfx/SceneRead9/Burung12Scene9.png", kFlock[2].at},
    {&P::flock, "gfx/SceneRead9/Burung13Scene9.png", kFlock[3].at},
    {&P::flock, "gfx/SceneRead9/Burung14Scene9.png", kFlock[4].at},
    {&P::flock, "gfx/SceneRead9/Burung15Scene9.png", kFlock[5].at},
    {&P::flock, "gfx/SceneRead9/Burung16Scene9.png", kFlock[6].at},
    {&P::flock, "gfx/SceneRead9/Burung17Scene9.png", kFlock[7].at},
    {&P::flock, "gfx/SceneRead9/Burung18Scene9.png", kFlock[8].at},
    {&P::flock, "gfx/SceneRead9/Burung19Scene9.png", kFlock[9].at},
    {&P::flock, "gfx/SceneRead9/Burung1Scene9.png", kFlock[10].at},
    {&P::flock, "gfx/SceneRead9/Burung20Scene9.png", kFlock[11].at},
    {&P::flock, "gfx/SceneRead9/Burung2Scene9.png", kFlock[12].at},
    {&P::flock, "gfx/SceneRead9/Burung3Scene9.png", kFlock[13].at},
    {&P::flock, "gfx/SceneRead9/Burung4Scene9.png", kFlock[14].at},
    {&P::flock, "gfx/SceneRead9/Burung5Scene9.png", kFlock[15].at},
    {&P::flock, "gfx/SceneRead9/Burung6Scene9.png", kFlock[16].at},
    {&P::flock, "gfx/SceneRead9/Burung7Scene9.png", kFlock[17].at},
    {&P::flock, "gfx/SceneRead9/Burung8Scene9.png", kFlock[18].at},
    {&P::flock, "gfx/SceneRead9/Burung9Scene9.png", kFlock[19].at},
    {&P::ikan, "gfx/SceneRead9/IkanScene9.png", {1174, 159}},  // waits off the right edge
    {&P::air, "gfx/SceneRead9/AirScene9.png", {512, -146}},     // its centre below the bottom edge
};

// Touchable objects in hit-test order; none is ready until the opening has
// brought it in. The automatic chain goes fish, eel, lotus, birds, and round
// again; the end of the rise starts it three times over, so on this page
// several chains run side by side.
const story::Touchable<P> SceneRead9::kTouchables[] = {
    {Ikan, {561, 111, 240, 100}, &P::playAnimIkan, Belut, false},
    {Belut, {174, 112, 189, 88}, &P::playAnimBelut, Bunga, false},
    {Bunga, {25, 58, 137, 125}, &P::playAnimBunga, AwanBurung, false},
    {AwanBurung, {63, 343, 900, 400}, &P::playAnimAwanBurung, Ikan, false},
};

// The page: its number, narration layout, ambience and tables; its opening
// starts the automatic chain.
const story::PageContent<P> SceneRead9::kContent{9, story::kFourLines, "sfx/bsAirNaik", kPicture, kTouchables};

// The opening of the water, not playOpening, starts the automatic chain.
void SceneRead9::startPage() {
    playRise();
    playOpening();
    playRocking();
}

// Opening ----------------------------------------------------------------------

// The water climbs in four surges and a last push, 340 up in 13.8 s; then,
// in one step, the sky and the lotus become touchable and the eel and the
// fish swim in (each touchable when it arrives).
void SceneRead9::playRise() {
    air->runAction(sequence(repeat(sequence(moveBy({0, 100}, 2.0), moveBy({0, -32}, 1.0)), 4), moveBy({0, 68}, 1.8),
                            call([this] {
                                finish(AwanBurung);
                                animasiAwalBelut();
                                animasiAwalIkan();
                                finish(Bunga);
                                startChain(Ikan);
                            })));
}

// Runs beside the rise, its moves adding to the rise's, and for as long as
// the page is shown.
void SceneRead9::playRocking() {
    air->runAction(forever(sequence(moveBy({0, -18}, 2.0), moveBy({0, 18}, 2.0))));
}

void SceneRead9::animasiAwalBelut() {
    belut->runAction(sequence(wait(1.0), sound("sfx/s09Belut.mp3"), moveTo({212, 152}, 3.0),
                              finished(Belut)));
}

void SceneRead9::animasiAwalIkan() {
    ikan->runAction(sequence(sound("sfx/s09Ikan.mp3"), moveTo({707, 159}, 3.0), finished(Ikan)));
}

// Animations -----------------------------------------------------------------

// The fish swims off the left, turns, crosses the whole valley and comes back
// to its place (13.5 s).
void SceneRead9::playAnimIkan() {
    ikan->runAction(sequence(sound("sfx/s09Ikan.mp3"), moveTo({-200, 159}, 4.5), flipX(true),
                             sound("sfx/s09Ikan.mp3"), moveTo({1224, 159}, 6.5), flipX(false),
                             sound("sfx/s09Ikan.mp3"), moveTo({707, 159}, 2.5), finished(Ikan)));
}

// The eel the other way round: off the right, back across (a little higher)
// and home (13.5 s).
void SceneRead9::playAnimBelut() {
    belut->runAction(sequence(sound("sfx/s09Belut.mp3"), moveTo({1224, 152}, 4.5), flipX(true),
                              sound("sfx/s09Belut.mp3"), moveTo({-200, 159}, 6.5), sound("sfx/s09Belut.mp3"),
                              flipX(false), moveTo({212, 152}, 2.5), finished(Belut)));
}

// Three leaves and the flower drift off down the stream, fade out and fade in
// again at home (4 s each).
void SceneRead9::playAnimBunga() {
    auto drift = [](Vec2 by, double seconds, double pause, Vec2 home) {
        return sequence(moveBy(by, seconds), wait(pause), fadeOut(0.2), place(home), fadeIn(0.3));
    };
    bungaDaun3->runAction(sequence(sound("sfx/s09Teratai.mp3"), drift({60, -180}, 2.5, 1.0, {120, 130})));
    bungaDaun2->runAction(drift({230, -180}, 3.0, 0.5, {86, 99}));
    bungaDaun4->runAction(drift({330, -180}, 3.5, 0.0, {131, 126}));
    bungaKelopak->runAction(sequence(together(moveBy({30, -180}, 2.5), rotateBy(-40, 2.5)), wait(1.0), fadeOut(0.2),
                                     place({101, 121}), rotateTo(0, 0), fadeIn(0.3),
                                     finished(Bunga)));
}

// The whole flock flies off at once, growing, and fades in again at its
// places (4.1 s); the first bird calls, the last one ends the animation.
void SceneRead9::playAnimAwanBurung() {
    const std::size_t count = std::min(flock.size(), std::size(kFlock));
    for (std::size_t i = 0; i < count; ++i) {
        const Bird& b = kFlock[i];
        TweenList steps;
        if (i == 0) steps.push_back(sound("sfx/s09Burung.mp3"));
        steps.push_back(together(moveBy(b.flyBy, 2.5), scaleTo(1.3f, 2.5)));
        steps.push_back(wait(1.0));
        steps.push_back(fadeOut(0.2));
        steps.push_back(place(b.returnTo));
        steps.push_back(scaleTo(1.0f, 0));
        steps.push_back(fadeIn(0.4));
        if (i + 1 == count) steps.push_back(finished(AwanBurung));
        flock[i]->runAction(sequence(std::move(steps)));
    }
}
