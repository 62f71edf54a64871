#include "desktop/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/NativeEntry.h"
#include "desktop/FrameStatsLog.h"
#include "desktop/PictureMemory.h"
#include "desktop/WindowGeometry.h"
#include "desktop/WindowInput.h"
#include "engine/Runtime.h"
#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/GlSurface.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/backend/sdl/TtfFonts.h"
#include "engine/resources/ImageDecoder.h"

namespace {

// Longest step of the clock: after a stall the book slows down rather than
// jumping ahead.
constexpr double kMaxStep = 0.1;
constexpr const char* kTitle = "The Legend of Lake Paruk";
constexpr const char* kIcon = "gfx/LogoLulo.png";
constexpr const char* kNoDisplay = "without a display, run with --offscreen or --headless";

// SDL's video for the run, started before the window so that the driver it
// chose can be checked; stopped at the end of the run.
struct VideoSession {
    bool started = false;
    ~VideoSession() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

// SDL's offscreen and dummy drivers show nothing: SDL falls back to them when
// there is no display. A window run on them is refused unless SDL_VIDEODRIVER
// asked for that driver by name.
bool unseenDriver(std::string& driver) {
    const char* current = SDL_GetCurrentVideoDriver();
    driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !(asked && driver == asked);
}

// The window's size: what --size asked for, else the largest of the book's
// shape, up to 1024 x 768, that fits the desktop with the window's frame.
void windowSize(const Options& options, SDL_Window* window, int& width, int& height) {
    width = options.width;
    height = options.height;
    if (options.sizeGiven) return;
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    fitWindow({usable.x, usable.y, usable.w, usable.h}, left + right, top + bottom, options.width, options.height,
              kite::Stage::kDefaultDesignSize, width, height);
}

// The window manager may only tell the frame's size once the window is up:
// when it does, the window shrinks so that it and its frame fit.
void fitToDesktop(const Options& options, SDL_Window* window) {
    if (options.sizeGiven) return;
    // Without a window manager there is no frame: the wait ends unanswered.
    int top = 0, left = 0, bottom = 0, right = 0;
    for (int i = 0; i < 30; ++i) {
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom > 0) break;
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    int w = 0, h = 0, nowW = 0, nowH = 0;
    windowSize(options, window, w, h);
    SDL_GetWindowSize(window, &nowW, &nowH);
    if (w < nowW || h < nowH) {
        SDL_SetWindowSize(window, w, h);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

// The book's logo as the window's icon, on a square of its own; nothing when
// the picture is missing.
void setIcon(SDL_Window* window) {
    const kite::DecodedImage image = kite::decodeImageFile(kite::Runtime::get().assetRoot() + "/" + kIcon);
    if (!image.ok) return;
    const int w = image.width, h = image.height;
    const std::vector<std::uint8_t>& rgba = image.rgba;
    const int side = std::max(w, h);
    std::vector<std::uint8_t> square(static_cast<std::size_t>(side) * side * 4, 0);
    const int x0 = (side - w) / 2, y0 = (side - h) / 2;
    for (int y = 0; y < h; ++y)
        std::memcpy(&square[(static_cast<std::size_t>(y + y0) * side + x0) * 4], &rgba[static_cast<std::size_t>(y) * w * 4],
                    static_cast<std::size_t>(w) * 4);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(square.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

int runWindow(const Options& options, const std::function<void()>& untouched) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    VideoSession video;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "picturebook: cannot start SDL video: %s (%s)\n", SDL_GetError(), kNoDisplay);
            return 1;
        }
        video.started = true;
    }
    std::string driver;
    if (unseenDriver(driver)) {
        std::fprintf(stderr,
                     "picturebook: no display to open a window on (SDL fell back to its '%s' video driver); %s, "
                     "or set SDL_VIDEODRIVER=%s to play unseen\n",
                     driver.c_str(), kNoDisplay, driver.c_str());
        return 1;
    }

    kite::GlSurface surface;
    std::string error;
    int width = 0, height = 0;
    windowSize(options, nullptr, width, height);
    if (!surface.open(kite::GlSurface::Mode::Window, width, height, kTitle, error)) {
        std::fprintf(stderr, "picturebook: %s (%s)\n", error.c_str(), kNoDisplay);
        return 1;
    }
    fitToDesktop(options, surface.window());
    setIcon(surface.window());

    FrameStatsLog stats;
    if (!options.frameStats.empty() && !stats.open(options.frameStats, error)) {
        std::fprintf(stderr, "picturebook: %s\n", error.c_str());
        return 2;
    }
    kite::Runtime& rt = kite::Runtime::get();
    kite::Stage& stage = rt.stage();
    rt.setFontMetrics(std::make_unique<kite::TtfFonts>());
    rt.textures().setBackgroundDecoding(true);
    returnPictureMemoryWhenFreed();
    rt.audio().setDevice(std::make_unique<kite::MixerAudioDevice>());
    rt.audio().setMasterVolume(options.hostVolume.value_or(1.0f));
    kite::GlesRenderer renderer;
    renderer.setTracking(!options.fullRedraw);
    renderer.setShowDamage(options.showDamage);
    stage.setRenderer(&renderer);
    // The app starts on the frame the book gets in the window; from then on
    // the input keeps the frame in step with the window.
    int drawableW = 0, drawableH = 0;
    surface.drawableSize(drawableW, drawableH);
    const PixelRect book = bookViewport(drawableW, drawableH, stage.designSize(), options.stretch);
    native::init(book.width, book.height);
    WindowInput input(surface, stage, renderer, options.stretch);
    input.layout();

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    while (!stage.ended()) {
        SDL_Event ev;
        // Away from the screen the book is frozen: sleep until something happens.
        if (!stage.animating() && SDL_WaitEventTimeout(&ev, 250) && !input.handle(ev)) native::closeApp();
        while (SDL_PollEvent(&ev))
            if (!input.handle(ev)) native::closeApp();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(kMaxStep, static_cast<double>(now - last) / frequency);
        last = now;
        if (options.until && static_cast<double>(now - start) / frequency >= *options.until) native::closeApp();
        const Uint64 tickStart = SDL_GetPerformanceCounter();
        stage.tick(dt);
        const double frameMs = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - tickStart) / frequency;
        double gpuMs = 0;
        if (stats.isOpen() && renderer.drewLastFrame()) {
            // Measured only when asked for: the present would wait as long.
            const Uint64 finishStart = SDL_GetPerformanceCounter();
            renderer.finishFrame();
            gpuMs = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - finishStart) / frequency;
        }
        stats.write(stage, renderer, rt.textures(), frameMs, gpuMs);
        if (!input.touching() && untouched) untouched();
        if (renderer.drewLastFrame()) {
            surface.present();
        } else {
            // Nothing changed on screen: idle until the next frame is due.
            SDL_Delay(static_cast<Uint32>(stage.animationInterval() * 1000));
        }
    }
    stage.tick(0);
    if (untouched) untouched();
    stage.setRenderer(nullptr);
    rt.audio().shutdown();
    if (std::string why; !stats.close(&why)) {
        std::fprintf(stderr, "picturebook: cannot finish frame statistics '%s': %s\n", options.frameStats.c_str(),
                     why.c_str());
        return 1;
    }
    return 0;
}
