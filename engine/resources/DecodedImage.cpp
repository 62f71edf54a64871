/*
 * Scans the alpha bytes once, noting whether one is below 255 and growing a box around the pixels
 * above 0.
 */
#include "engine/resources/DecodedImage.h"

#include <algorithm>

namespace kite {

void DecodedImage::measure() {
    translucent = false;
    // The box starts inside out, so the first visible pixel sets all four edges; with none, x1
    // stays 0 and the bounds are empty.
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    if (rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &rgba[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            if (a != 255) translucent = true;
            if (!a) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y + 1);
        }
    }
    visible = x1 > x0 ? Rect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                             static_cast<float>(y1 - y0)}
                      : Rect{};
}

}  // namespace kite
