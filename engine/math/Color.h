#pragma once
#include <cstdint>

namespace kite {

// A red, green, blue triple of 0 to 255.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kRed{255, 0, 0};

}  // namespace kite
