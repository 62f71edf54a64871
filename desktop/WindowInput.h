#pragma once
#include <SDL.h>

#include <map>

#include "desktop/WindowGeometry.h"

namespace kite {
class GlSurface;
class GlesRenderer;
class Stage;
}  // namespace kite

// Turns a window's events into the app's input: the mouse and touch screen as
// touches (mapped through the book's viewport), Escape and Backspace as the
// back key, minimising or hiding as going to the background, F11 and
// Alt+Enter as fullscreen on and off. It keeps the book's viewport in the
// window and has the renderer draw everything again whenever the window's
// picture may have been lost. It only points at the surface, stage and
// renderer, which must outlive it.
class WindowInput {
public:
    WindowInput(kite::GlSurface& surface, kite::Stage& stage, kite::GlesRenderer& renderer, bool stretch);

    // Handles one event; false when the window was closed.
    bool handle(const SDL_Event& ev);
    // Sizes the book to the window's drawable as it is now.
    void layout();
    const PixelRect& viewport() const { return viewport_; }
    // A finger or the mouse button is down on the book.
    bool touching() const { return mouseDown_ || !fingers_.empty(); }

private:
    kite::Vec2 windowToDrawable(float x, float y) const;
    void finger(const SDL_TouchFingerEvent& f, Uint32 type);
    void key(const SDL_KeyboardEvent& k);
    void window(Uint8 event);
    void toggleFullscreen();
    void toBackground();
    void toForeground();

    kite::GlSurface& surface_;
    kite::Stage& stage_;
    kite::GlesRenderer& renderer_;
    bool stretch_ = false;
    PixelRect viewport_;
    bool mouseDown_ = false;
    bool away_ = false;
    std::map<SDL_FingerID, int> fingers_;
};
