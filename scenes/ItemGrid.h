#pragma once
// Equal items (the menu's page previews, its game buttons) laid out in
// reading order, left to right and top to bottom, however many there are:
// centred on a point, at their own spacing, and all of it (items and
// spacing) drawn smaller when that does not fit the room there is.
#include "engine/math/Vec2.h"

namespace scenes {

struct ItemGrid {
    int columns = 0;
    int rows = 0;
    kite::Vec2 centre;  // of the whole grid
    kite::Vec2 pitch;   // from one item's centre to the next
    float scale = 1.0f; // of each item

    // Where item `index` stands (0 first).
    constexpr kite::Vec2 at(int index) const {
        const int column = index % columns;
        const int row = index / columns;
        return {centre.x + (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch.x,
                centre.y + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * pitch.y};
    }
};

// The fewest columns that make a grid at least as wide as it is tall.
constexpr int squareColumns(int count) {
    int columns = 0;
    while (columns * columns < count) ++columns;
    return columns;
}

// `count` items of `item` size, `pitch` apart at full size, in `columns`
// columns about `centre`; their outer edges keep within `room`.
constexpr ItemGrid layOutGrid(int count, int columns, kite::Vec2 centre, kite::Vec2 room, kite::Vec2 item,
                              kite::Vec2 pitch) {
    ItemGrid grid;
    grid.centre = centre;
    if (count <= 0 || columns <= 0) return grid;
    grid.columns = columns;
    grid.rows = (count + columns - 1) / columns;
    const float across = room.x / (static_cast<float>(grid.columns - 1) * pitch.x + item.x);
    const float down = room.y / (static_cast<float>(grid.rows - 1) * pitch.y + item.y);
    grid.scale = across < down ? across : down;
    if (grid.scale > 1.0f) grid.scale = 1.0f;
    grid.pitch = pitch * grid.scale;
    return grid;
}

}  // namespace scenes
