/*
 * Brings up SDL video, a window and a GLES 2 context in that order, and takes them down in
 * reverse. open builds on a closed surface and calls makeContext, which recreateContext shares to
 * replace the context under the same window. A failed open ends in close once a window was
 * attempted, so no half-built surface remains.
 */
#include "engine/backend/sdl/GlSurface.h"

#include <SDL.h>
#include <GLES2/gl2.h>

namespace kite {

GlSurface::~GlSurface() { close(); }

bool GlSurface::open(Mode mode, int width, int height, const std::string& title, std::string& error) {
    close();
    mode_ = mode;
    // SDL picks its video driver when video starts, so the hint has to be set before the init
    // below.
    if (mode == Mode::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start SDL video: ") + SDL_GetError();
            return false;
        }
        // Remembers that this surface started video, so that close stops it only then and leaves
        // video started elsewhere running.
        startedVideo_ = true;
    }
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // The page turn curls its page in 3D against the depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == Mode::Window) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        // SDL's message is copied before close, whose own SDL calls could replace it.
        error = std::string("cannot open a window: ") + SDL_GetError();
        close();
        return false;
    }
    if (!makeContext()) {
        error = std::string("cannot make a GLES 2 context: ") + SDL_GetError();
        close();
        return false;
    }
    return true;
}

bool GlSurface::makeContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    SDL_GL_MakeCurrent(window_, context_);
    // A window waits for the display (the player idles); offscreen runs go as
    // fast as the CPU allows.
    SDL_GL_SetSwapInterval(mode_ == Mode::Window ? 1 : 0);
    return true;
}

bool GlSurface::recreateContext() {
    if (!window_) return false;
    if (context_) SDL_GL_DeleteContext(context_);
    // Cleared before the new attempt, so isOpen answers false if that fails; the window stays for
    // another try.
    context_ = nullptr;
    return makeContext();
}

void GlSurface::close() {
    // The context goes before its window, and the window before video. Each field is reset, so a
    // repeated call, such as the destructor's after an explicit close, does nothing.
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    startedVideo_ = false;
}

void GlSurface::drawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlSurface::present() {
    if (!window_) return;
    if (mode_ == Mode::Window) SDL_GL_SwapWindow(window_);
    else glFinish();
}

}  // namespace kite
