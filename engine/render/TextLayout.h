#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kite {

// Splits text into lines at '\n' and, when `wrapWidth` is positive, between
// words so that no line is wider than it; a single word wider than the box
// stays whole. `width` measures a line in the rasteriser's pixels.
std::vector<std::string> wrapText(const std::string& text, int wrapWidth,
                                  const std::function<int(const std::string&)>& width);

// The first code point of the UTF-8 text at `i`, moving `i` past it; a broken
// byte reads as itself.
unsigned nextCodePoint(const std::string& text, std::size_t& i);

}  // namespace kite
