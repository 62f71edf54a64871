#pragma once
#include <string>

struct SDL_Window;

namespace kite {

// A window (visible, or hidden on SDL's offscreen video driver) with a
// GLES 2.0 context current on it. The surface owns both; the context can be
// destroyed and made again, as a phone does when the app comes back from the
// background, to exercise the renderer's rebuild path.
class GlSurface {
public:
    enum class Mode { Window, Offscreen };

    GlSurface() = default;
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    // Opens the window and its context; false (with `error` set to SDL's own
    // text) when either cannot be made. Offscreen selects SDL's offscreen
    // video driver before SDL's video starts.
    bool open(Mode mode, int width, int height, const std::string& title, std::string& error);
    void close();
    bool isOpen() const { return context_ != nullptr; }

    // Destroys the GL context (every GL object in it is gone) and makes a new
    // one; false when the new one cannot be made.
    bool recreateContext();

    // The drawable's size in pixels.
    void drawableSize(int& width, int& height) const;
    // Presents the back buffer (a window); an offscreen surface only waits
    // for the GL to finish, so the picture stays readable.
    void present();
    SDL_Window* window() const { return window_; }
    Mode mode() const { return mode_; }

private:
    bool makeContext();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Mode mode_ = Mode::Window;
    bool startedVideo_ = false;
};

}  // namespace kite
