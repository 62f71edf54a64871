#pragma once
#include <array>
#include <memory>

#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

class AppDelegate;

// One run of the book at a time in this process, from its start on a drawing
// surface to its close. A host may keep the process (and the library) after a
// close and start the book again: that run begins as the first launch did, on
// the platform the front end set up once (see kite::Runtime), with the splash
// (or the start screen), the book's shared state and its random numbers as at
// the first start, and the settings read again.
class BookSession {
public:
    // The process's session, which the entries (app/NativeEntry) drive.
    static BookSession& process();

    // The drawing surface is there, `width` x `height` pixels: starts a run
    // when none runs (the first call, or the first after a close), otherwise
    // the surface was lost and made again.
    void surfaceReady(int width, int height);
    // Starts a run on a frame of that size.
    void start(int width, int height);
    // The GL context was lost and made again: GL state and textures rebuilt,
    // the screen, the sound and the book's state kept.
    void surfaceRemade();
    // `dt` seconds of the run (nothing once it has ended); false once ended.
    bool frame(double dt);
    // Input for the next frame, in view pixels (origin top left).
    void touch(kite::TouchPhase phase, int id, kite::Vec2 viewPoint);
    void backKey();
    // The app goes to the background, comes back.
    void pause();
    void resume();
    // The host's volume changed: reaches the main menu only.
    void hostVolume(float level);
    // The host closes the app: audio shut down, the stage ended.
    void close();
    // Started and not closed.
    bool running() const;

    // Forgets the run without ending it, and that there was one, so a test
    // can start the app again on a fresh runtime as the first launch (with
    // the random numbers as it seeded them).
    void forget();

private:
    void rememberFirstStart();

    std::unique_ptr<AppDelegate> delegate_;
    // The random numbers' state at the first start, given again to each
    // later one.
    bool firstStarted_ = false;
    std::array<unsigned short, 3> randomState_{};
};
