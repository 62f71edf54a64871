#pragma once
#include <string>

#include "engine/render/FrameStats.h"

namespace kite {

class Stage;

// Draws the stage's scene graph. The stage works without one (headless runs);
// the GLES2 renderer is one. The context hooks are called, in this order,
// when the GL context was lost and made again.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawFrame(Stage& stage) = 0;

    virtual void invalidateState() {}
    virtual void reloadShaders() {}
    virtual void resetPrimitives() {}
    virtual void applyDefaults(const Stage&) {}
    // The next frame is drawn in full even if nothing in the scene changed:
    // the window's picture was lost (uncovered, restored, resized).
    virtual void redrawAll() {}

    // Writes the last frame as a PNG; false when there is no picture.
    virtual bool screenshot(const std::string&) { return false; }

    // What the last drawFrame did.
    virtual FrameStats frameStats() const { return {}; }
    // Waits until the GPU has finished every command given so far, as a
    // present would; runs without a present call it after each frame.
    virtual void finishFrame() {}
};

}  // namespace kite
