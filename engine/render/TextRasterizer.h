#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/FontMetrics.h"

namespace kite {

class Label;

// White text on a transparent ground, rows top to bottom; the label's colour
// is applied when drawing.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // The font's size in pixels that the text was drawn at.
    int pixelSize = 0;
};

// Measures and draws label text into pixels for a renderer. The desktop's is
// SDL_ttf; another platform brings its own (its system text drawing, or a
// TrueType rasteriser of its own).
class TextRasterizer : public FontMetrics {
public:
    // Draws `label`'s text laid out in its content rectangle (its box,
    // aligned, words wrapped at the box's width), `pixelsPerUnit` pixels to a
    // design unit. False (and `out` empty) when there is nothing to draw.
    virtual bool rasterize(const Label& label, float pixelsPerUnit, TextImage& out) const = 0;
};

}  // namespace kite
