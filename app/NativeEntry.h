#pragma once

// The native side's entries, as the host and its engine call them, over the
// process's session (app/BookSession). The JNI exports and the desktop player
// both come through here.
namespace native {

// The renderer's initialisation entry, called each time the drawing surface
// is created: the first call starts the app, later ones rebuild GL state; the
// first after a close starts the book again, as the first launch.
void init(int width, int height);
// The GL context was lost and made again where the front end never starts
// the book twice (the desktop's gl-reset, a browser's restored context): GL
// state rebuilt, even after a close, and nothing started.
void surfaceRemade();
// The host closes the app: audio shut down, the stage ended.
void closeApp();
// The host's volume changed: reaches the main menu only.
void updateVolume(float level);
// The app goes to the background or comes back.
void enterBackground();
void enterForeground();

}  // namespace native

namespace native {
// Forgets the delegate, so a test can start the app again on a fresh runtime.
void resetForTests();
}  // namespace native
