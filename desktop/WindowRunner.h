#pragma once
#include <functional>

#include "desktop/Options.h"

// Plays the book in a resizable window on the wall clock, with sound (input
// as WindowInput takes it), closing the window as the host closing the app.
// The window opens at the largest 4:3 size up to --size that fits the
// desktop (exactly --size when that was given). With --until the window
// closes after that many seconds. Without a display (SDL fell back to a video
// driver that shows nothing) it refuses to run. `untouched` runs after each
// frame in which no finger or mouse button is down, and once at the end.
// Returns the process exit code.
int runWindow(const Options& options, const std::function<void()>& untouched);
