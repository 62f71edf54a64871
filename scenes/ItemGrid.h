#pragma once
// Equal items (the menu's page previews, its game buttons) laid out over an
// area in reading order, left to right and top to bottom, however many there
// are: the area is cut into columns x rows cells, each item at its cell's
// centre, drawn smaller when a cell is smaller than the item's own cell.
#include "engine/math/Vec2.h"

namespace scenes {

struct ItemGrid {
    int columns = 0;
    int rows = 0;
    kite::Vec2 centre;  // of the area
    kite::Vec2 pitch;   // from one cell's centre to the next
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

// `count` items in `columns` columns over an area of `size` about `centre`;
// an item is drawn at full size in a cell of `itemCell` or more.
constexpr ItemGrid layOutGrid(int count, int columns, kite::Vec2 centre, kite::Vec2 size, kite::Vec2 itemCell) {
    ItemGrid grid;
    grid.centre = centre;
    if (count <= 0 || columns <= 0) return grid;
    grid.columns = columns;
    grid.rows = (count + columns - 1) / columns;
    grid.pitch = {size.x / static_cast<float>(grid.columns), size.y / static_cast<float>(grid.rows)};
    const float across = grid.pitch.x / itemCell.x;
    const float down = grid.pitch.y / itemCell.y;
    grid.scale = across < down ? across : down;
    if (grid.scale > 1.0f) grid.scale = 1.0f;
    return grid;
}

}  // namespace scenes
