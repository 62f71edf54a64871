#include "desktop/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "app/NativeEntry.h"
#include "desktop/FrameStatsLog.h"
#include "desktop/PictureMemory.h"
#include "engine/Runtime.h"
#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/GlSurface.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/backend/sdl/TtfFonts.h"

namespace {

// Longest step of the clock: after a stall the book slows down rather than
// jumping ahead.
constexpr double kMaxStep = 0.1;

class WindowInput {
public:
    WindowInput(kite::GlSurface& surface, kite::Stage& stage) : surface_(surface), stage_(stage) {}

    // Handles one event; false when the window was closed.
    bool handle(const SDL_Event& ev) {
        switch (ev.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also report as a mouse: take those as touches only.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = ev.type == SDL_MOUSEBUTTONDOWN;
            stage_.queueTouch(mouseDown_ ? kite::TouchPhase::Began : kite::TouchPhase::Ended, 0,
                              windowToPixels(ev.button.x, ev.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            stage_.queueTouch(kite::TouchPhase::Moved, 0, windowToPixels(ev.motion.x, ev.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(ev.tfinger, ev.type);
            break;
        case SDL_KEYDOWN:
            if (ev.key.repeat) break;
            if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE ||
                ev.key.keysym.sym == SDLK_AC_BACK)
                stage_.queueBackKey();
            break;
        case SDL_WINDOWEVENT:
            window(ev.window.event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            toBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            toForeground();
            break;
        default:
            break;
        }
        return true;
    }

private:
    kite::Vec2 windowToPixels(float x, float y) const {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(surface_.window(), &ww, &wh);
        surface_.drawableSize(dw, dh);
        if (ww <= 0 || wh <= 0) return {x, y};
        return {x * dw / ww, y * dh / wh};
    }

    void finger(const SDL_TouchFingerEvent& f, Uint32 type) {
        // Each finger gets a small touch id of its own, 1 up (0 is the mouse).
        auto it = fingers_.find(f.fingerId);
        if (it == fingers_.end()) {
            if (type != SDL_FINGERDOWN) return;
            int id = 1;
            for (const auto& [key, used] : fingers_) id = std::max(id, used + 1);
            it = fingers_.emplace(f.fingerId, id).first;
        }
        int dw = 0, dh = 0;
        surface_.drawableSize(dw, dh);
        const kite::Vec2 at{f.x * dw, f.y * dh};
        const kite::TouchPhase phase = type == SDL_FINGERDOWN   ? kite::TouchPhase::Began
                                       : type == SDL_FINGERUP ? kite::TouchPhase::Ended
                                                              : kite::TouchPhase::Moved;
        stage_.queueTouch(phase, it->second, at);
        if (type == SDL_FINGERUP) fingers_.erase(it);
    }

    void window(Uint8 event) {
        switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
            toBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN:
            toForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: {
            int w = 0, h = 0;
            surface_.drawableSize(w, h);
            if (w > 0 && h > 0) stage_.setFrameSize({static_cast<float>(w), static_cast<float>(h)});
            break;
        }
        default:
            break;
        }
    }

    // The window reports several events for one trip away (hidden, focus
    // lost, minimised): the app hears of it once.
    void toBackground() {
        if (away_) return;
        away_ = true;
        native::enterBackground();
    }
    void toForeground() {
        if (!away_) return;
        away_ = false;
        native::enterForeground();
    }

    kite::GlSurface& surface_;
    kite::Stage& stage_;
    bool mouseDown_ = false;
    bool away_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace

int runWindow(const Options& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    kite::GlSurface surface;
    std::string error;
    if (!surface.open(kite::GlSurface::Mode::Window, options.width, options.height, "Picture book", error)) {
        std::fprintf(stderr, "picturebook: %s (without a display, run with --offscreen or --headless)\n",
                     error.c_str());
        return 1;
    }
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
    int w = 0, h = 0;
    surface.drawableSize(w, h);
    native::init(w, h);

    WindowInput input(surface, stage);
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
        if (renderer.drewLastFrame()) {
            surface.present();
        } else {
            // Nothing changed on screen: idle until the next frame is due.
            SDL_Delay(static_cast<Uint32>(stage.animationInterval() * 1000));
        }
    }
    stage.tick(0);
    stage.setRenderer(nullptr);
    rt.audio().shutdown();
    if (!stats.close()) {
        std::fprintf(stderr, "picturebook: cannot finish frame statistics '%s'\n", options.frameStats.c_str());
        return 1;
    }
    return 0;
}
