#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kite {

// Reads the size from a PNG file's header; false when the file is missing or
// not a PNG.
bool readPngSize(const std::string& path, int& width, int& height);
// Decodes a whole PNG file to RGBA, rows top to bottom; false (and nothing
// written) when the file is missing, truncated or corrupt.
bool decodePng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);
// Writes RGBA pixels, rows top to bottom, as a PNG file.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace kite
