#pragma once
#include "engine/math/Vec2.h"

// Where the book goes in a window: pure arithmetic, so it is tested without
// one. Rectangles are in pixels, origin at the top left, as the window's.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(kite::Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

// The book's frame in a drawable of `width` x `height` pixels: the whole of it
// when stretched (as the device does), else the largest rectangle of the
// design's shape, centred, with black bars on the two other sides.
PixelRect bookViewport(int width, int height, kite::Vec2 design, bool stretch);

// A point of the drawable as a point of the frame (both in pixels, origin top
// left): what the stage takes as a touch.
kite::Vec2 drawableToFrame(const PixelRect& viewport, kite::Vec2 drawable);

// The largest window of the design's shape, at most `maxWidth` x `maxHeight`,
// whose outer size (plus `frameWidth` x `frameHeight` of decorations: title
// bar, borders) fits in `usable` (the desktop without its panels).
void fitWindow(const PixelRect& usable, int frameWidth, int frameHeight, int maxWidth, int maxHeight,
               kite::Vec2 design, int& width, int& height);
