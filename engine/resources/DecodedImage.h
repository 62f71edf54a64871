#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kite {

// A PNG file decoded to RGBA (rows top to bottom); `ok` false when it could
// not be read, and then `error` says why (empty for a missing file).
struct DecodedImage {
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace kite
