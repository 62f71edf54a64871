/*
 * Drives the stage through a scripted run on a simulated clock: each pass of the loop moves time
 * on by 1/fps, feeds in the script lines that have come due, runs one frame and then writes the
 * dumps and screenshots that want its result. Setup has a fixed order: the statistics file, the
 * renderer, the sound recorder, native::init and last the sound files, which need the group names
 * known after init. Sound is rendered from the same frame count, so it keeps step with the
 * pictures. A failed dump or screenshot only marks the exit code, and the run goes on.
 */
#include "desktop/HeadlessRunner.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/NativeEntry.h"
#include "desktop/FrameStatsLog.h"
#include "desktop/SoundtrackRecorder.h"
#include "engine/Runtime.h"
#include "engine/io/OutputFile.h"
#include "engine/render/Renderer.h"
#include "engine/trace/SceneDump.h"
#include "navigator/ScreenTable.h"

namespace {

// Slack for comparing times built from steps of 1/fps, which binary fractions often cannot hold
// exactly: without it a line for 1.0 s could slip a frame when the clock reads a hair less.
constexpr double kTimeEpsilon = 1e-9;

// A touch to be queued once the clock reaches `time`; x and y stay in design coordinates until
// touchAt converts them.
struct PendingInput {
    double time;
    kite::TouchPhase phase;
    float x, y;
    int id;
};

// The class of the running screen, or "" during a transition.
std::string runningScreen(const kite::Stage& stage) {
    // The empty name means "nothing to report": runScripted then keeps the last reported screen,
    // so a transition that ends on the same screen prints no second line.
    const kite::Scene* s = stage.runningScene();
    if (!s || stage.transition() || s->children().empty()) return {};
    return s->screenName();
}

void reportProgress(const std::string& screen, double t) {
    const ScreenRow* row = findScreen(navigator::screens(), screen);
    if (row && row->id.kind == ScreenKind::Page)
        std::fprintf(stderr, "picturebook: %6.1f s  page %d of %d\n", t, row->id.number, navigator::pageCount());
    else
        std::fprintf(stderr, "picturebook: %6.1f s  %s\n", t, screen.c_str());
}

}  // namespace

int runScripted(const Options& options, const std::vector<ScriptLine>& script, kite::Renderer* renderer,
                const std::function<void()>& loseContext) {
    // Opened before the stage is touched, so a failure here returns 2 with nothing to undo.
    FrameStatsLog stats;
    if (renderer && !options.frameStats.empty()) {
        std::string error;
        if (!stats.open(options.frameStats, error)) {
            std::fprintf(stderr, "picturebook: %s\n", error.c_str());
            return 2;
        }
    }
    kite::Runtime& rt = kite::Runtime::get();
    kite::Stage& stage = rt.stage();
    stage.setRenderer(renderer);
    SoundtrackRecorder soundtrack;
    const bool recording = SoundtrackRecorder::wanted(options);
    // Attached before native::init, so the mixer is already the audio device when the app starts
    // up.
    if (recording) soundtrack.attach(rt.audio(), options.hostVolume.value_or(1.0f));
    native::init(options.width, options.height);
    // The app has named its groups of sounds now: one stem each.
    if (recording) {
        std::string error;
        if (!soundtrack.open(options, rt.audio().groups().names, error)) {
            std::fprintf(stderr, "picturebook: %s\n", error.c_str());
            // The renderer is the caller's and may be gone soon after the return, while the stage
            // belongs to the runtime, so the stage must let go of it on this path as well as at
            // the normal end.
            stage.setRenderer(nullptr);
            return 2;
        }
    }

    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    const double dt = 1.0 / options.fps;
    // An explicit --until wins; otherwise a script ends one second after its last line, and a run
    // without a script lasts 30 s. Taking back() as the latest time relies on parseScript having
    // sorted the lines.
    double until = 30.0;
    if (options.until) until = *options.until;
    else if (!script.empty()) until = script.back().time + 1.0;

    std::string shown;  // the screen --progress reported last
    std::vector<PendingInput> ups;  // the up half of taps, one frame later
    std::size_t next = 0;
    int status = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    auto touchAt = [&](kite::TouchPhase phase, float x, float y, int id) {
        stage.queueTouch(phase, id, stage.designToView({x, y}));
    };

    long long frame = 0;
    // A frame runs only if it also ends by `until`. From time 0 at 4 fps, until 1.0 gives four
    // frames, at 0.25, 0.5, 0.75 and 1.0; until 0.9 gives three.
    while (stage.runTime() + dt <= until + kTimeEpsilon && !stage.ended()) {
        // The sound of the frames before this one, as a device would have
        // played it while they were shown.
        soundtrack.renderUntil(frame++, options.fps);
        stage.advanceClock(dt);
        const double now = stage.runTime();
        // Due lifts are queued before this frame's script lines: taps share touch ID 0, so the
        // finger of one tap must go up before the next can come down.
        for (auto it = ups.begin(); it != ups.end();) {
            if (it->time <= now + kTimeEpsilon) {
                touchAt(it->phase, it->x, it->y, it->id);
                it = ups.erase(it);
            } else {
                ++it;
            }
        }
        std::vector<const ScriptLine*> after;  // dumps and screenshots show this frame
        // `next` only moves forward, which needs the script in time order. Lines that fall between
        // two frames all go into the later one, so a line at 0 s acts in the first frame.
        while (next < script.size() && script[next].time <= now + kTimeEpsilon) {
            const ScriptLine& l = script[next++];
            const std::string& c = l.command;
            if (c == "tap") {
                touchAt(kite::TouchPhase::Began, l.x, l.y, 0);
                // The press and the lift go to separate frames: at 60 fps a tap at 1.0 s goes down
                // in that frame and up in the one at about 1.017 s.
                ups.push_back({now + dt, kite::TouchPhase::Ended, l.x, l.y, 0});
            } else if (c == "down") {
                touchAt(kite::TouchPhase::Began, l.x, l.y, l.id);
            } else if (c == "move") {
                touchAt(kite::TouchPhase::Moved, l.x, l.y, l.id);
            } else if (c == "up") {
                touchAt(kite::TouchPhase::Ended, l.x, l.y, l.id);
            } else if (c == "back") {
                stage.queueBackKey();
            } else if (c == "background") {
                native::enterBackground();
            } else if (c == "foreground") {
                native::enterForeground();
            } else if (c == "gl-reset") {
                if (loseContext) loseContext();
                native::surfaceRemade();
            } else if (c == "host-volume") {
                // The host's volume is the device's: the soundtrack follows it.
                rt.audio().setMasterVolume(l.value);
                native::updateVolume(l.value);
            } else if (c == "host-close") {
                native::closeApp();
            } else {
                // parseScript lets through only dump and screenshot besides the commands above.
                // The pointers stay good because the script is not changed during the run.
                after.push_back(&l);
            }
        }
        const auto frameStart = Clock::now();
        stage.runFrame();
        if (renderer) {
            const double frameMs = msSince(frameStart);
            // Every frame ends as a present would end it: frames never pile
            // up inside the GL, and the wait is the GPU's share of the frame.
            const auto gpuStart = Clock::now();
            renderer->finishFrame();
            stats.write(stage, *renderer, kite::Runtime::get().textures(), frameMs, msSince(gpuStart));
        }
        if (options.progress) {
            const std::string screen = runningScreen(stage);
            if (!screen.empty() && screen != shown) reportProgress(screen, now);
            if (!screen.empty()) shown = screen;
        }
        for (const ScriptLine* l : after) {
            if (l->command == "dump") {
                // Checked to the close: a full disk may fail only the last write.
                kite::OutputFile out;
                std::string why;
                if (out.open(l->file, why)) out.write(kite::dumpStage(stage));
                // When the open failed, `why` already holds its reason and the || skips the close,
                // which could otherwise replace it.
                if (!out.isOpen() || !out.close(&why)) {
                    std::fprintf(stderr, "picturebook: script line %d: cannot write dump '%s': %s\n", l->lineNumber,
                                 l->file.c_str(), why.c_str());
                    status = 1;
                }
            } else if (l->command == "screenshot") {
                if (!renderer) {
                    // Headless runs draw nothing, so there is no picture to keep.
                    continue;
                }
                if (!renderer->screenshot(l->file)) {
                    std::fprintf(stderr, "picturebook: script line %d: cannot write screenshot '%s'\n",
                                 l->lineNumber, l->file.c_str());
                    status = 1;
                }
            }
        }
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::fprintf(stderr, "picturebook: %.2f s simulated in %.3f s (%.0f x real time)%s\n", stage.runTime(), wall,
                 wall > 0 ? stage.runTime() / wall : 0.0, stage.ended() ? ", app closed" : "");
    // Inside the loop, sound trails the pictures by one frame: the first call asks for frame 0 and
    // renders nothing. `frame` now equals the number of frames run, so this adds the sound of the
    // last one.
    soundtrack.renderUntil(frame, options.fps);
    stage.setRenderer(nullptr);
    std::string soundError;
    if (!soundtrack.close(soundError)) {
        std::fprintf(stderr, "picturebook: %s\n", soundError.c_str());
        status = 1;
    }
    if (std::string why; !stats.close(&why)) {
        std::fprintf(stderr, "picturebook: cannot finish frame statistics '%s': %s\n", options.frameStats.c_str(),
                     why.c_str());
        status = 1;
    }
    return status;
}
