#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace kite {

// A PNG file decoded to RGBA (rows top to bottom); `ok` false when it could
// not be read, and then `error` says why (empty for a missing file).
struct DecodedImage {
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Known after measure(): some pixel is not fully opaque, and the bounds
    // (from the top left) outside which every pixel is fully transparent.
    bool translucent = true;
    Rect visible;

    // Works out `translucent` and `visible` from the pixels (done where the
    // image was decoded, off the main thread when that is a worker).
    void measure();
};

}  // namespace kite
