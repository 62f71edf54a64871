#pragma once
#include <cstdint>
#include <vector>

namespace kite {

// A PNG file decoded to RGBA (rows top to bottom); `ok` false when it could
// not be read.
struct DecodedImage {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace kite
