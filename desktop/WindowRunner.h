#pragma once
#include "desktop/Options.h"

// Plays the book in a resizable window on the wall clock, with sound: mouse
// and touch screen as touches, Escape and Backspace as the back key,
// minimising or losing focus as going to the background, closing the window
// as the host closing the app. With --until the window closes after that many
// seconds. Returns the process exit code.
int runWindow(const Options& options);
