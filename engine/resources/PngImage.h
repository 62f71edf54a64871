#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/ImageDecoder.h"

namespace kite {

// PNG files named by path, through libpng, for the desktop's tools and
// window (the app's pictures go through the asset source and the decoder of
// engine/resources/ImageDecoder.h, with the same limits).

// Reads the size from a PNG file's header; false when the file is missing,
// not a PNG, or larger than the limits of ImageDecoder.h. For a file that exists but is
// refused, `why` (when given) says why; for a missing file it stays empty.
bool readPngSize(const std::string& path, int& width, int& height, std::string* why = nullptr);
// Decodes a whole PNG file to RGBA, rows top to bottom; false (and nothing
// written) when the file is missing, truncated, corrupt or over the limits,
// with `why` as for readPngSize.
bool decodePng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
               std::string* why = nullptr);
// Writes RGBA pixels, rows top to bottom, as a PNG file.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace kite
