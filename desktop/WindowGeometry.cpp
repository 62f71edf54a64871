/*
 * Fits the book's shape into a space by integer pixels. The viewport and the window size share one
 * fitting step, the first centring its result and the second taking the window's frame off the
 * space beforehand.
 */
#include "desktop/WindowGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest rectangle of the design's shape inside `width` x `height`.
void fitShape(int width, int height, kite::Vec2 design, int& w, int& h) {
    w = width;
    h = height;
    if (width <= 0 || height <= 0 || design.x <= 0 || design.y <= 0) return;
    const double aspect = static_cast<double>(design.x) / design.y;
    // For a 4:3 design in 1920 x 1080, 1080 * 4/3 = 1440 is narrower than 1920, so the height
    // stays and the width becomes 1440.
    if (width > height * aspect) w = static_cast<int>(std::lround(height * aspect));
    else h = static_cast<int>(std::lround(width / aspect));
    // Rounding can reach 0 for a very thin shape; a side keeps at least one pixel.
    w = std::clamp(w, 1, width);
    h = std::clamp(h, 1, height);
}

}  // namespace

PixelRect bookViewport(int width, int height, kite::Vec2 design, bool stretch) {
    if (stretch || width <= 0 || height <= 0) return {0, 0, std::max(width, 0), std::max(height, 0)};
    PixelRect r;
    fitShape(width, height, design, r.width, r.height);
    // An odd spare pixel goes to the right or bottom bar.
    r.x = (width - r.width) / 2;
    r.y = (height - r.height) / 2;
    return r;
}

kite::Vec2 drawableToFrame(const PixelRect& viewport, kite::Vec2 drawable) {
    // Not clamped: a drag over the bars gives points outside the frame, even negative ones.
    return {drawable.x - viewport.x, drawable.y - viewport.y};
}

void fitWindow(const PixelRect& usable, int frameWidth, int frameHeight, int maxWidth, int maxHeight,
               kite::Vec2 design, int& width, int& height) {
    const int roomW = std::min(maxWidth, usable.width - std::max(frameWidth, 0));
    const int roomH = std::min(maxHeight, usable.height - std::max(frameHeight, 0));
    // A desktop smaller than any sensible window: take the largest asked for
    // and let the window manager cope.
    if (roomW < 64 || roomH < 48) {
        width = maxWidth;
        height = maxHeight;
        return;
    }
    fitShape(roomW, roomH, design, width, height);
}
