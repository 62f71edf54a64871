#pragma once
#include <cstdio>
#include <string>

namespace kite {

// A numbered file name from a printf pattern with one %d (or %c for a letter):
// numberedName("gfx/PreviewScene%d.png", 3) is "gfx/PreviewScene3.png".
// Keeping the pattern whole in the code lets the asset check see the family.
inline std::string numberedName(const char* pattern, int n) {
    char buffer[256];
    int len = std::snprintf(buffer, sizeof buffer, pattern, n);
    if (len < 0) return {};
    return std::string(buffer, static_cast<std::size_t>(len) < sizeof buffer ? static_cast<std::size_t>(len) : sizeof buffer - 1);
}

}  // namespace kite
