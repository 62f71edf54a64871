#include "desktop/WindowInput.h"

#include <algorithm>

#include "app/NativeEntry.h"
#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/GlSurface.h"
#include "engine/stage/Stage.h"

WindowInput::WindowInput(kite::GlSurface& surface, kite::Stage& stage, kite::GlesRenderer& renderer, bool stretch)
    : surface_(surface), stage_(stage), renderer_(renderer), stretch_(stretch) {}

bool WindowInput::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touch screens also report as a mouse: take those as touches only.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        const kite::Vec2 at = windowToDrawable(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        // A press on the bars beside the book is no touch; a drag that began
        // on the book goes on over them.
        if (down && !viewport_.contains(at)) break;
        if (!down && !mouseDown_) break;
        mouseDown_ = down;
        stage_.queueTouch(down ? kite::TouchPhase::Began : kite::TouchPhase::Ended, 0,
                          drawableToFrame(viewport_, at));
        break;
    }
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        stage_.queueTouch(kite::TouchPhase::Moved, 0,
                          drawableToFrame(viewport_, windowToDrawable(static_cast<float>(ev.motion.x),
                                                                      static_cast<float>(ev.motion.y))));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(ev.tfinger, ev.type);
        break;
    case SDL_KEYDOWN:
        key(ev.key);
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

void WindowInput::layout() {
    int w = 0, h = 0;
    surface_.drawableSize(w, h);
    if (w <= 0 || h <= 0) return;
    viewport_ = bookViewport(w, h, stage_.designSize(), stretch_);
    stage_.setFrameSize({static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)});
    // GL counts rows from the bottom.
    renderer_.setFrameOffset(viewport_.x, h - viewport_.y - viewport_.height);
    renderer_.redrawAll();
}

kite::Vec2 WindowInput::windowToDrawable(float x, float y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(surface_.window(), &ww, &wh);
    surface_.drawableSize(dw, dh);
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * dw / ww, y * dh / wh};
}

void WindowInput::finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    int dw = 0, dh = 0;
    surface_.drawableSize(dw, dh);
    const kite::Vec2 at{f.x * dw, f.y * dh};
    // Each finger gets a small touch id of its own, 1 up (0 is the mouse).
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) {
        if (type != SDL_FINGERDOWN || !viewport_.contains(at)) return;
        int id = 1;
        for (const auto& [key, used] : fingers_) id = std::max(id, used + 1);
        it = fingers_.emplace(f.fingerId, id).first;
    }
    const kite::TouchPhase phase = type == SDL_FINGERDOWN   ? kite::TouchPhase::Began
                                   : type == SDL_FINGERUP ? kite::TouchPhase::Ended
                                                          : kite::TouchPhase::Moved;
    stage_.queueTouch(phase, it->second, drawableToFrame(viewport_, at));
    if (type == SDL_FINGERUP) fingers_.erase(it);
}

void WindowInput::key(const SDL_KeyboardEvent& k) {
    if (k.repeat) return;
    const SDL_Keycode sym = k.keysym.sym;
    if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT)))
        toggleFullscreen();
    else if (sym == SDLK_ESCAPE || sym == SDLK_BACKSPACE || sym == SDLK_AC_BACK)
        stage_.queueBackKey();
}

void WindowInput::toggleFullscreen() {
    SDL_Window* w = surface_.window();
    const bool full = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    layout();
}

void WindowInput::window(Uint8 event) {
    switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        toBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        toForeground();
        renderer_.redrawAll();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        layout();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Another window covered this one, or the window manager redrew its
        // frame: without a compositor the picture under it is gone. Losing
        // the focus is not leaving: the book plays on beside other windows.
        renderer_.redrawAll();
        break;
    default:
        break;
    }
}

// The window reports several events for one trip away (hidden, minimised):
// the app hears of it once.
void WindowInput::toBackground() {
    if (away_) return;
    away_ = true;
    native::enterBackground();
}

void WindowInput::toForeground() {
    if (!away_) return;
    away_ = false;
    native::enterForeground();
}
