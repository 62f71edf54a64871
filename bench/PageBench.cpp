// page_bench: replays the reference story page (../shared/bench/workload.json)
// through the engine's stage and the GLES2 renderer, offscreen, one frame per
// step of 1/60 s of the workload's clock, synced (glFinish) every frame, and
// prints per-frame times in the format of the floor program:
//   MAIN_MONO / INIT_MONO / ASSETS_MONO / FIRST_FRAME_MONO stamps, an INFO line,
//   and RESULT {json} with median_ms, p99_ms, draws_per_frame, ...
// Options: --json FILE --assets DIR --frames N --warmup N --dump FILE
//          --label NAME --first-frame-exit --screenshot FILE
// With --splash DIR it instead runs the app's splash screen from the asset
// folder DIR for its 6 s, as the player draws it (frames in which nothing
// changed are skipped), and reports those frames' times.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/NativeEntry.h"
#include "navigator/ScreenTable.h"
#include "engine/Runtime.h"
#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/GlSurface.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"

namespace {

// Seconds on a clock that changes of the system time do not move, so differences between two
// readings are true durations.
double mono() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// CPU seconds used by all threads of the process together. Divided by elapsed time this gives the
// cores busy, which can exceed 1 when several threads work at once.
double cpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// A sine offset added to a sprite's resting value, with hz in cycles per second and phase in
// radians. The default amplitude of 0 makes it 0 at any time, so a missing motion keeps the sprite
// still. With amp 10, hz 0.5 and phase 0, at(0.5) is 10 * sin(pi / 2) = 10.
struct Wave {
    double amp = 0, hz = 0, phase = 0;
    double at(double t) const { return amp * std::sin(2 * std::numbers::pi * hz * t + phase); }
};

// One sprite of the workload: its resting values and the waves added to them each frame. The
// rotation is in radians and y runs down, both converted when applied. The sprite pointer is not
// owned; main sets it after loading, and it serves as long as the scene keeps the sprite.
struct Entry {
    std::string file;
    double x = 0, y = 0, scale = 1, rot = 0, alpha = 1;
    Wave dx, dy, drot, dscale, dalpha;
    kite::Sprite* sprite = nullptr;
};

// A missing key and a value of another type both give the fallback, so a workload may leave out
// fields.
double number(const cJSON* o, const char* key, double fallback) {
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(o, key);
    return cJSON_IsNumber(v) ? v->valuedouble : fallback;
}

// Expects an array of exactly three items: amplitude, frequency, phase. Anything else, a null
// motion included, gives the still wave.
Wave wave(const cJSON* motion, const char* key) {
    Wave w;
    const cJSON* a = motion ? cJSON_GetObjectItemCaseSensitive(motion, key) : nullptr;
    if (cJSON_IsArray(a) && cJSON_GetArraySize(a) == 3) {
        w.amp = cJSON_GetArrayItem(a, 0)->valuedouble;
        w.hz = cJSON_GetArrayItem(a, 1)->valuedouble;
        w.phase = cJSON_GetArrayItem(a, 2)->valuedouble;
    }
    return w;
}

// Fails only when the file cannot be opened or is not valid JSON. A missing sprite list still
// succeeds and adds no entries.
bool load(const std::string& path, std::vector<Entry>& out, double& fpsBase, double& height) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    cJSON* root = cJSON_Parse(text.str().c_str());
    if (!root) return false;
    fpsBase = number(root, "fps_time_base", 60);
    height = number(root, "design_height", 768);
    const cJSON* sprites = cJSON_GetObjectItemCaseSensitive(root, "sprites");
    const cJSON* s = nullptr;
    cJSON_ArrayForEach(s, sprites) {
        Entry e;
        const cJSON* file = cJSON_GetObjectItemCaseSensitive(s, "file");
        if (cJSON_IsString(file)) e.file = file->valuestring;
        e.x = number(s, "x", 0);
        e.y = number(s, "y", 0);
        e.scale = number(s, "scale", 1);
        e.rot = number(s, "rot", 0);
        e.alpha = number(s, "alpha", 1);
        const cJSON* m = cJSON_GetObjectItemCaseSensitive(s, "motion");
        e.dx = wave(m, "dx");
        e.dy = wave(m, "dy");
        e.drot = wave(m, "rot");
        e.dscale = wave(m, "scale");
        e.dalpha = wave(m, "alpha");
        out.push_back(std::move(e));
    }
    // The entries hold copies of the file names, so nothing points into the tree once it is freed.
    cJSON_Delete(root);
    return true;
}

// Nearest rank, without interpolation: for 360 samples and p 0.99, ceil(356.4) - 1 picks index
// 356. The samples must be sorted and not empty.
double percentile(const std::vector<double>& sorted, double p) {
    int k = static_cast<int>(std::ceil(p * sorted.size())) - 1;
    k = std::clamp(k, 0, static_cast<int>(sorted.size()) - 1);
    return sorted[k];
}

// Needs sorted samples, at least one. An even count averages the middle two: 2, 4, 6, 10 gives 5.
double median(const std::vector<double>& s) {
    const std::size_t n = s.size();
    return n % 2 ? s[n / 2] : 0.5 * (s[n / 2 - 1] + s[n / 2]);
}

// Prints the single RESULT line. The times are in milliseconds and must not be empty, as the mean,
// median and extremes all need a sample. They are sorted in a copy, and the GL context must still
// be current for the renderer's name.
void report(const char* label, const char* prog, const std::vector<double>& times, int draws, std::size_t sprites,
            double cpuMs, double coresBusy, const char* driver) {
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : times) sum += v;
    std::printf("RESULT {\"label\":\"%s\",\"prog\":\"%s\",\"target\":\"screen\",\"mode\":\"kite\",\"sync\":\"finish\","
                "\"driver\":\"%s\",\"frames\":%zu,\"median_ms\":%.3f,\"p99_ms\":%.3f,\"mean_ms\":%.3f,\"min_ms\":%.3f,"
                "\"max_ms\":%.3f,\"draws_per_frame\":%d,\"sprites\":%zu,\"cpu_ms_per_frame\":%.3f,\"cores_busy\":%.2f,"
                "\"renderer\":\"%s\",\"lp\":\"%s\"}\n",
                label, prog, driver, times.size(), median(sorted), percentile(sorted, 0.99), sum / times.size(),
                sorted.front(), sorted.back(), draws, sprites, cpuMs, coresBusy,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "default");
}

// Draws the splash through the normal start-up path and reports it twice, over all frames and over
// the drawn ones. Returns the process's exit code.
int runSplash(const std::string& assets, const std::string& label) {
    kite::GlSurface surface;
    std::string error;
    if (!surface.open(kite::GlSurface::Mode::Offscreen, 1024, 768, "page_bench", error)) {
        std::fprintf(stderr, "page_bench: %s\n", error.c_str());
        return 1;
    }
    kite::Runtime& rt = kite::Runtime::get();
    rt.setAssetRoot(assets);
    // Declared after the surface, so it is destroyed before it, while the surface still exists.
    kite::GlesRenderer renderer;
    // The offscreen surface keeps its pixels, as in the offscreen player.
    renderer.setPreservedScreen(true);
    rt.stage().setRenderer(&renderer);
    navigator::install();  // the book's screens, starting at the splash
    // The screens have to be installed before this call, the same order the Java entry keeps.
    native::init(1024, 768);
    // All frames of the splash's 6 s, and apart from them the frames that drew.
    std::vector<double> all, drawn;
    int maxDraws = 0;
    const double cpu0 = cpuNow(), wall0 = mono();
    // 360 steps of 1/60 s make the 6 s. The scene's clock advances by the fixed step, however long
    // a frame really takes.
    for (int f = 0; f < 360; ++f) {
        const double t0 = mono();
        rt.stage().tick(1.0 / 60.0);
        // The flag describes the tick just run. A skipped frame is not presented, so its time is
        // that of the tick alone.
        if (renderer.drewLastFrame()) surface.present();
        const double ms = (mono() - t0) * 1000.0;
        all.push_back(ms);
        if (renderer.drewLastFrame()) {
            drawn.push_back(ms);
            maxDraws = std::max(maxDraws, renderer.drawCallsLastFrame());
        }
    }
    const double cpu1 = cpuNow(), wall1 = mono();
    std::printf("INFO splash frames drawn %zu of %zu\n", drawn.size(), all.size());
    // The CPU time is averaged over skipped frames too. The sprite count is not known here and is
    // given as 0.
    report(label.c_str(), "page_bench_splash", all, maxDraws, 0, (cpu1 - cpu0) * 1000.0 / all.size(),
           (cpu1 - cpu0) / (wall1 - wall0), SDL_GetCurrentVideoDriver());
    // CPU time is measured over the whole run and not per frame, so this second line carries 0 for
    // both CPU figures. The check keeps an empty list from report.
    if (!drawn.empty())
        report((label + "_drawn").c_str(), "page_bench_splash", drawn, maxDraws, 0, 0, 0, SDL_GetCurrentVideoDriver());
    // The stage belongs to the process-wide runtime and outlives the local renderer, so it must
    // let go of it before the return.
    rt.stage().setRenderer(nullptr);
    return 0;
}

}  // namespace

// Exits with 2 for an unknown option, 1 when the workload or the surface cannot be opened, and 0
// otherwise.
int main(int argc, char** argv) {
    const double start = mono();
    std::printf("MAIN_MONO %.6f\n", start);
    std::string json = "workload.json", assets, dump, label = "kite", shot, splash;
    int frames = 600, warmup = 60;
    bool firstExit = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves the loop past it. At the end of the line it gives
        // an empty string, which atoi turns into 0 for the counts.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--json") json = next();
        else if (a == "--assets") assets = next();
        else if (a == "--frames") frames = std::atoi(next().c_str());
        else if (a == "--warmup") warmup = std::atoi(next().c_str());
        else if (a == "--dump") dump = next();
        else if (a == "--label") label = next();
        else if (a == "--screenshot") shot = next();
        else if (a == "--splash") splash = next();
        else if (a == "--first-frame-exit") firstExit = true;
        else {
            std::fprintf(stderr, "page_bench: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (assets.empty()) {
        // Without --assets the folder is sought beside the workload: "a/workload.json" gives
        // "a/assets", and a bare file name gives "assets".
        const auto slash = json.rfind('/');
        assets = (slash == std::string::npos ? std::string() : json.substr(0, slash + 1)) + "assets";
    }
    // Leaves before the workload is read, so --splash needs no JSON file.
    if (!splash.empty()) return runSplash(splash, label);
    std::vector<Entry> entries;
    double fpsBase = 60, height = 768;
    if (!load(json, entries, fpsBase, height)) {
        std::fprintf(stderr, "page_bench: cannot read %s\n", json.c_str());
        return 1;
    }

    kite::GlSurface surface;
    std::string error;
    if (!surface.open(kite::GlSurface::Mode::Offscreen, 1024, 768, "page_bench", error)) {
        std::fprintf(stderr, "page_bench: %s\n", error.c_str());
        return 1;
    }
    std::printf("INIT_MONO %.6f\n", mono());
    std::printf("INFO sdl_driver=%s GL_RENDERER=\"%s\" GL_VERSION=\"%s\" LP_NUM_THREADS=%s\n",
                SDL_GetCurrentVideoDriver(), glGetString(GL_RENDERER), glGetString(GL_VERSION),
                std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "default");

    kite::Runtime& rt = kite::Runtime::get();
    rt.setAssetRoot(assets);
    kite::Stage& stage = rt.stage();
    stage.setFrameSize({1024, 768});
    auto scene = kite::Scene::create();
    for (Entry& e : entries) e.sprite = scene->add(kite::Sprite::fromFile(e.file));
    stage.runWithScene(std::move(scene));
    kite::GlesRenderer renderer;
    // Every frame of the workload moves every sprite; drawing all of them
    // keeps the comparison fair even if a frame happened to repeat.
    renderer.setSkipUnchanged(false);
    renderer.setPreservedScreen(true);
    stage.setRenderer(&renderer);
    // Decode and upload every picture before the clock starts, as the floor does.
    for (const auto& [name, tex] : rt.textures().all()) tex->pixels();
    std::printf("ASSETS_MONO %.6f\n", mono());

    const int total = warmup + frames;
    std::vector<double> times;
    times.reserve(frames);
    double prev = mono(), cpu0 = cpuNow(), wall0 = prev;
    for (int f = 0; f < total; ++f) {
        // Empties the event queue, whose contents do not matter here, so that it cannot grow over
        // the run.
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
        }
        // Time comes from the frame's number, not the clock, so a slow and a fast machine draw the
        // same pictures. At a base of 60, frame 120 is at 2 s.
        const double t = f / fpsBase;
        for (Entry& e : entries) {
            // The workload's y runs down the screen; design units run up.
            e.sprite->setPosition(static_cast<float>(e.x + e.dx.at(t)), static_cast<float>(height - (e.y + e.dy.at(t))));
            // Turns the workload's radians into degrees: pi / 2 becomes 90.
            e.sprite->setRotation(static_cast<float>((e.rot + e.drot.at(t)) * 180.0 / std::numbers::pi));
            e.sprite->setScale(static_cast<float>(e.scale + e.dscale.at(t)));
            // A wave can carry the opacity past either end, and the cast to a byte needs a value
            // in range. Adding 0.5 rounds to the nearest step: 0.5 gives 127.5, then 128.
            const double a = std::clamp(e.alpha + e.dalpha.at(t), 0.0, 1.0);
            e.sprite->setOpacity(static_cast<std::uint8_t>(a * 255.0 + 0.5));
        }
        stage.tick(1.0 / fpsBase);
        surface.present();
        const double now = mono();
        // Stamped after the first present, and flushed so that a program reading the output
        // through a pipe gets it at once.
        if (f == 0) {
            std::printf("FIRST_FRAME_MONO %.6f\n", now);
            std::fflush(stdout);
            if (firstExit) return 0;
        }
        // The number counts warm-up frames, so a run of 100 frames or fewer in total writes no
        // picture. The time spent here falls into the next frame's sample, as prev takes the stamp
        // from before it.
        if (!shot.empty() && f == 100) renderer.screenshot(shot);
        // A sample runs from the end of one present to the end of the next, so moving the sprites
        // counts as well as drawing them.
        if (f >= warmup) times.push_back((now - prev) * 1000.0);
        prev = now;
        // Restarts the CPU and wall clocks after the last warm-up frame, so both cover the
        // measured frames only. With no warm-up the values set before the loop stand.
        if (f == warmup - 1) {
            cpu0 = cpuNow();
            wall0 = now;
        }
    }
    const double cpu1 = cpuNow(), wall1 = mono();
    // With --frames 0 there are no samples, and report must not be given an empty list.
    if (times.empty()) return 0;
    // Written in frame order, one time in milliseconds per line, so a spike can be traced to its
    // frame. A file that cannot be opened is passed over and the result still printed.
    if (!dump.empty()) {
        std::FILE* d = std::fopen(dump.c_str(), "w");
        if (d) {
            for (double v : times) std::fprintf(d, "%.4f\n", v);
            std::fclose(d);
        }
    }
    // The draw count is that of the last frame alone, where the splash run reports its largest.
    report(label.c_str(), "page_bench", times, renderer.drawCallsLastFrame(), entries.size(),
           (cpu1 - cpu0) * 1000.0 / frames, (cpu1 - cpu0) / (wall1 - wall0), SDL_GetCurrentVideoDriver());
    stage.setRenderer(nullptr);
    return 0;
}
