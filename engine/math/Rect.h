#pragma once
#include <algorithm>

#include "engine/math/Vec2.h"

namespace kite {

// An axis-aligned rectangle: (x, y) is the lower left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float ax, float ay, float w, float h) : x(ax), y(ay), width(w), height(h) {}

    float minX() const { return x; }
    float minY() const { return y; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }

    // Edges included: x <= p.x <= x + width and y <= p.y <= y + height.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool intersects(const Rect& o) const {
        return !(o.minX() > maxX() || o.maxX() < minX() || o.minY() > maxY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace kite
