/*
 * Estimates a text's size without a font: half the size for each character of the longest line,
 * 1.15 times the size for each line.
 */
#include "engine/render/FontMetrics.h"

#include <algorithm>

namespace kite {

Vec2 FontMetrics::measure(const std::string& text, const std::string&, float size) const {
    std::size_t longest = 0, current = 0, lines = 1;
    for (unsigned char c : text) {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {  // count UTF-8 characters, not bytes
            ++current;
        }
    }
    longest = std::max(longest, current);
    // "ab\ncde" at size 20 has 3 characters and 2 lines: 30 by 46.
    return {static_cast<float>(longest) * size * 0.5f, static_cast<float>(lines) * size * 1.15f};
}

}  // namespace kite
