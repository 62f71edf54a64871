#pragma once

namespace kite {
class Stage;
}

// The page's input for the stage: the mouse (left button) as touch 0, each
// finger as a touch of its own from 1 up, Escape or Backspace as the back
// key, the page hidden as going to the background and shown again as coming
// back. Positions are taken in the canvas's drawing-buffer pixels, so they
// land where the picture is at any size of the window.
void listenForInput(kite::Stage& stage);
