#include "story/SceneRead9.h"

#include <iterator>

#include "engine/actions/Tweens.h"
#include "scenes/SceneConventions.h"

using namespace kite;
using P = SceneRead9;

// The flock in the order its birds are added and set off. Each one flies off
// growing, fades out and is put back at its place; burung17 is put back 20
// units right of where it was built.
const P::Bird SceneRead9::kFlock[] = {
    {&P::burung10, {512, 481}, {-550, 300}, {512, 481}}, {&P::burung11, {612, 508}, {550, 300}, {612, 508}},
    {&P::burung12, {712, 384}, {550, 300}, {712, 384}},  {&P::burung13, {660, 346}, {550, 300}, {660, 346}},
    {&P::burung14, {662, 584}, {550, 300}, {662, 584}},  {&P::burung15, {873, 584}, {550, 300}, {873, 584}},
    {&P::burung16, {566, 384}, {550, 300}, {566, 384}},  {&P::burung17, {512, 446}, {550, 300}, {532, 446}},
    {&P::burung18, {750, 489}, {550, 300}, {750, 489}},  {&P::burung19, {555, 629}, {550, 300}, {555, 629}},
    {&P::burung1, {287, 342}, {-550, 300}, {287, 342}},  {&P::burung20, {552, 384}, {550, 300}, {552, 384}},
    {&P::burung2, {167, 434}, {-550, 300}, {167, 434}},  {&P::burung3, {246, 422}, {-550, 300}, {246, 422}},
    {&P::burung4, {377, 364}, {-550, 300}, {377, 364}},  {&P::burung5, {296, 394}, {-550, 300}, {296, 394}},
    {&P::burung6, {334, 434}, {-550, 300}, {334, 434}},  {&P::burung7, {212, 342}, {-550, 300}, {212, 342}},
    {&P::burung8, {336, 367}, {-550, 300}, {336, 367}},  {&P::burung9, {112, 373}, {-550, 300}, {112, 373}},
};

// The picture, back to front; the water in front of everything. The clouds
// and the first lotus leaf never move.
const story::Picture<P> SceneRead9::kPicture[] = {
    {&P::background1, "gfx/SceneRead9/Background1Scene9.png", {512, 384}},
    {&P::background2, "gfx/SceneRead9/Background2Scene9.png", {512, 220}},
    {&P::awan1, "gfx/SceneRead9/Awan1Scene9.png", {145, 506}},
    {&P::awan2, "gfx/SceneRead9/Awan2Scene9.png", {477, 581}},
    {&P::awan3, "gfx/SceneRead9/Awan3Scene9.png", {802, 594}},
    {&P::awan4, "gfx/SceneRead9/Awan4Scene9.png", {712, 450}},
    {&P::awan6, "gfx/SceneRead9/Awan6Scene9.png", {280, 410}},
    {&P::belut, "gfx/SceneRead9/BelutScene9.png", {-154, 152}},  // waits off the left edge
    {&P::bungaDaun1, "gfx/SceneRead9/BungaDaun1Scene9.png", {61, 125}},
    {&P::bungaDaun3, "gfx/SceneRead9/BungaDaun3Scene9.png", {120, 130}},
    {&P::bungaDaun2, "gfx/SceneRead9/BungaDaun2Scene9.png", {86, 99}},
    {&P::bungaDaun4, "gfx/SceneRead9/BungaDaun4Scene9.png", {131, 126}},
    {&P::bungaKelopak, "gfx/SceneRead9/BungaKelopakScene9.png", {101, 121}},
    {&P::burung10, "gfx/SceneRead9/Burung10Scene9.png", kFlock[0].at},
    {&P::burung11, "gfx/SceneRead9/Burung11Scene9.png", kFlock[1].at},
    {&P::burung12, "gfx/SceneRead9/Burung12Scene9.png", kFlock[2].at},
    {&P::burung13, "gfx/SceneRead9/Burung13Scene9.png", kFlock[3].at},
    {&P::burung14, "gfx/SceneRead9/Burung14Scene9.png", kFlock[4].at},
    {&P::burung15, "gfx/SceneRead9/Burung15Scene9.png", kFlock[5].at},
    {&P::burung16, "gfx/SceneRead9/Burung16Scene9.png", kFlock[6].at},
    {&P::burung17, "gfx/SceneRead9/Burung17Scene9.png", kFlock[7].at},
    {&P::burung18, "gfx/SceneRead9/Burung18Scene9.png", kFlock[8].at},
    {&P::burung19, "gfx/SceneRead9/Burung19Scene9.png", kFlock[9].at},
    {&P::burung1, "gfx/SceneRead9/Burung1Scene9.png", kFlock[10].at},
    {&P::burung20, "gfx/SceneRead9/Burung20Scene9.png", kFlock[11].at},
    {&P::burung2, "gfx/SceneRead9/Burung2Scene9.png", kFlock[12].at},
    {&P::burung3, "gfx/SceneRead9/Burung3Scene9.png", kFlock[13].at},
    {&P::burung4, "gfx/SceneRead9/Burung4Scene9.png", kFlock[14].at},
    {&P::burung5, "gfx/SceneRead9/Burung5Scene9.png", kFlock[15].at},
    {&P::burung6, "gfx/SceneRead9/Burung6Scene9.png", kFlock[16].at},
    {&P::burung7, "gfx/SceneRead9/Burung7Scene9.png", kFlock[17].at},
    {&P::burung8, "gfx/SceneRead9/Burung8Scene9.png", kFlock[18].at},
    {&P::burung9, "gfx/SceneRead9/Burung9Scene9.png", kFlock[19].at},
    {&P::ikan, "gfx/SceneRead9/IkanScene9.png", {1174, 159}},  // waits off the right edge
    {&P::air, "gfx/SceneRead9/AirScene9.png", {512, -146}},     // its centre below the bottom edge
};

// Touchable objects in hit-test order; none is ready until the opening has
// brought it in.
const story::Touchable<P> SceneRead9::kTouchables[] = {
    {{561, 111, 240, 100}, &P::ikanReady, &P::playAnimIkan, false},
    {{174, 112, 189, 88}, &P::belutReady, &P::playAnimBelut, false},
    {{25, 58, 137, 125}, &P::bungaReady, &P::playAnimBunga, false},
    {{63, 343, 900, 400}, &P::awanBurungReady, &P::playAnimAwanBurung, false},
};

// Voice table: the wait before each step (0.5, 6.0, 8.6, 12.4, 18.0, 23.2,
// 27.7, 30.8, 36.2 s from the start). From the fifth sentence on, the last
// line reads while the sentences scroll up through the four lines.
const story::VoiceCue<P> SceneRead9::kVoices[] = {
    {0.5, &P::sVoice1}, {5.5, &P::sVoice2}, {2.6, &P::sVoice2_add}, {3.8, &P::sVoice3},     {5.6, &P::sVoice4},
    {5.2, &P::sVoice5}, {4.5, &P::sVoice6}, {3.1, &P::sVoice6_add}, {5.4, &P::cekOtomatis},
};

std::unique_ptr<Scene> SceneRead9::scene(const ScreenContext& context) { return scenes::makeScene<SceneRead9>(context, Node::kNoTag); }

// The opening of the water, not playOpening, starts the automatic chain.
bool SceneRead9::build() {
    if (!buildPage<P>(this, {9, story::kFourLines, "sfx/bsAirNaik", kPicture, kTouchables, kVoices, nullptr}))
        return false;
    playRise();
    playOpening();
    playRocking();
    return true;
}

void SceneRead9::sVoice1() { speak(1, "voice_id/9_1.mp3"); }
void SceneRead9::sVoice2() { speak(2, "voice_id/9_2.mp3"); }
void SceneRead9::sVoice2_add() { speak(2, "voice_id/9_2add.mp3"); }
void SceneRead9::sVoice3() { speak(3, "voice_id/9_3.mp3"); }
void SceneRead9::sVoice4() { speak(4, "voice_id/9_4.mp3"); }
void SceneRead9::sVoice5() { speak(4, "voice_id/9_5.mp3", 2); }
void SceneRead9::sVoice6() { speak(4, "voice_id/9_6.mp3", 3); }
void SceneRead9::sVoice6_add() { speak(4, "voice_id/9_6add.mp3", 4); }

// Opening ----------------------------------------------------------------------

// The water climbs in four surges and a last push, 340 up in 13.8 s; then,
// in one step, the sky and the lotus become touchable and the eel and the
// fish swim in (each touchable when it arrives).
void SceneRead9::playRise() {
    air->runAction(sequence(repeat(sequence(moveBy({0, 100}, 2.0), moveBy({0, -32}, 1.0)), 4), moveBy({0, 68}, 1.8),
                            call([this] {
                                bAwanBurungFinish();
                                animasiAwalBelut();
                                animasiAwalIkan();
                                bBungaFinish();
                                bOpeningFinish();
                            })));
}

// Runs beside the rise, its moves adding to the rise's, and for as long as
// the page is shown.
void SceneRead9::playRocking() {
    air->runAction(forever(sequence(moveBy({0, -18}, 2.0), moveBy({0, 18}, 2.0))));
}

void SceneRead9::animasiAwalBelut() {
    belut->runAction(sequence(wait(1.0), sound("sfx/s09Belut.mp3"), moveTo({212, 152}, 3.0),
                              call([this] { bBelutFinish(); })));
}

void SceneRead9::animasiAwalIkan() {
    ikan->runAction(sequence(sound("sfx/s09Ikan.mp3"), moveTo({707, 159}, 3.0), call([this] { bIkanFinish(); })));
}

void SceneRead9::bOpeningFinish() {
    if (ctx().book.autoPlay) playAnimIkan();
}

// Animations -----------------------------------------------------------------

// The fish swims off the left, turns, crosses the whole valley and comes back
// to its place (13.5 s).
void SceneRead9::playAnimIkan() {
    ikanReady = false;
    ikan->runAction(sequence(sound("sfx/s09Ikan.mp3"), moveTo({-200, 159}, 4.5), flipX(true),
                             sound("sfx/s09Ikan.mp3"), moveTo({1224, 159}, 6.5), flipX(false),
                             sound("sfx/s09Ikan.mp3"), moveTo({707, 159}, 2.5), call([this] { bIkanFinish(); })));
}

// The eel the other way round: off the right, back across (a little higher)
// and home (13.5 s).
void SceneRead9::playAnimBelut() {
    belutReady = false;
    belut->runAction(sequence(sound("sfx/s09Belut.mp3"), moveTo({1224, 152}, 4.5), flipX(true),
                              sound("sfx/s09Belut.mp3"), moveTo({-200, 159}, 6.5), sound("sfx/s09Belut.mp3"),
                              flipX(false), moveTo({212, 152}, 2.5), call([this] { bBelutFinish(); })));
}

// Three leaves and the flower drift off down the stream, fade out and fade in
// again at home (4 s each).
void SceneRead9::playAnimBunga() {
    bungaReady = false;
    auto drift = [](Vec2 by, double seconds, double pause, Vec2 home) {
        return sequence(moveBy(by, seconds), wait(pause), fadeOut(0.2), place(home), fadeIn(0.3));
    };
    bungaDaun3->runAction(sequence(sound("sfx/s09Teratai.mp3"), drift({60, -180}, 2.5, 1.0, {120, 130})));
    bungaDaun2->runAction(drift({230, -180}, 3.0, 0.5, {86, 99}));
    bungaDaun4->runAction(drift({330, -180}, 3.5, 0.0, {131, 126}));
    bungaKelopak->runAction(sequence(together(moveBy({30, -180}, 2.5), rotateBy(-40, 2.5)), wait(1.0), fadeOut(0.2),
                                     place({101, 121}), rotateTo(0, 0), fadeIn(0.3),
                                     call([this] { bBungaFinish(); })));
}

// The whole flock flies off at once, growing, and fades in again at its
// places (4.1 s); the first bird calls, the last one ends the animation.
void SceneRead9::playAnimAwanBurung() {
    awanBurungReady = false;
    const Bird& first = kFlock[0];
    const Bird& last = kFlock[std::size(kFlock) - 1];
    for (const Bird& b : kFlock) {
        TweenList steps;
        if (&b == &first) steps.push_back(sound("sfx/s09Burung.mp3"));
        steps.push_back(together(moveBy(b.flyBy, 2.5), scaleTo(1.3f, 2.5)));
        steps.push_back(wait(1.0));
        steps.push_back(fadeOut(0.2));
        steps.push_back(place(b.returnTo));
        steps.push_back(scaleTo(1.0f, 0));
        steps.push_back(fadeIn(0.4));
        if (&b == &last) steps.push_back(call([this] { bAwanBurungFinish(); }));
        (this->*b.member)->runAction(sequence(std::move(steps)));
    }
}

// Finishes: ready again, and in automatic mode the chain goes fish, eel,
// lotus, birds, and round again. The end of the rise calls three of them at
// once, so on this page several chains run side by side.

void SceneRead9::bIkanFinish() { finishObject(ikanReady, [this] { playAnimBelut(); }); }
void SceneRead9::bBelutFinish() { finishObject(belutReady, [this] { playAnimBunga(); }); }
void SceneRead9::bBungaFinish() { finishObject(bungaReady, [this] { playAnimAwanBurung(); }); }
void SceneRead9::bAwanBurungFinish() { finishObject(awanBurungReady, [this] { playAnimIkan(); }); }
