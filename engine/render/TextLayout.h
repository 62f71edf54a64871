#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kite {

class Label;

// A rasteriser's width of `line` in pixels with the label's font at
// `pixelSize`; negative when the font cannot be had at that size.
using LineWidthAt = std::function<int(int pixelSize, const std::string& line)>;

// Splits text into lines at '\n' and, when `wrapWidth` is positive, between
// words so that no line is wider than it; a single word wider than the box
// stays whole. `width` measures a line in the rasteriser's pixels.
std::vector<std::string> wrapText(const std::string& text, int wrapWidth,
                                  const std::function<int(const std::string&)>& width);

// The pixel size to draw `label` at, `pixelsPerUnit` pixels to a design unit,
// in a rectangle `width` pixels wide: the label's size at this scale, or a few
// sizes smaller where that would make a line wider than the rectangle or, in
// a box, wrap onto more lines than at the design size (hinted glyphs do not
// grow in proportion to the size). At most a fifth smaller: a text far too
// long for its box stays legible and is cut, as on the device.
int fittedPixelSize(const Label& label, float pixelsPerUnit, int width, const LineWidthAt& widthAt);

// True when a label's font names a file ("fonts/MarkerFelt.ttf") rather than
// a family ("Arial").
bool namesFontFile(const std::string& font);
// Reads the font file a label names through the asset source: from the asset
// folder, else at the path as given. The path it was found at (its bytes in
// `bytes`, empty when the file is), or "" when there is no such file.
std::string readFontFile(const std::string& font, std::vector<std::uint8_t>& bytes);

// The first code point of the UTF-8 text at `i`, moving `i` past it; a broken
// byte reads as itself.
unsigned nextCodePoint(const std::string& text, std::size_t& i);

}  // namespace kite
