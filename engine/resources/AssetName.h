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

// The file of a picture drawn at `scale` times its size: its top folder with
// "@<scale>x" appended ("gfx/SceneRead2/AwanScene2.png" at 2 is
// "gfx@2x/SceneRead2/AwanScene2.png"). Empty for a name without a folder or an
// absolute path, which have no variants.
inline std::string scaleVariantName(const std::string& name, int scale) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos || slash == 0 || scale <= 1) return {};
    return name.substr(0, slash) + "@" + std::to_string(scale) + "x" + name.substr(slash);
}

}  // namespace kite
