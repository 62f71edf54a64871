#pragma once
#include <cstddef>

namespace kite {

// What the renderer did in one frame, for the per-frame statistics.
struct FrameStats {
    // False when nothing changed and the frame was not drawn.
    bool drawn = false;
    // Milliseconds spent building and submitting the frame (and uploading).
    double drawMs = 0;
    int draws = 0;
    // Fragments submitted: the quads' areas in frame pixels, clipped to the
    // frame.
    double pixels = 0;
    // Textures given pixels this frame, and their bytes.
    int uploads = 0;
    std::size_t uploadBytes = 0;
    // Bytes of every texture and target the renderer holds in GL now.
    std::size_t textureBytes = 0;
};

}  // namespace kite
