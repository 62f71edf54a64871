#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kite {

// The largest picture decoded: a side of at most kMaxPictureSide pixels and
// at most kMaxPictureBytes of RGBA. A header that claims more is refused
// before anything is allocated.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr std::uint64_t kMaxPictureBytes = 64ull << 20;

// Reads the size from a PNG file's header; false when the file is missing,
// not a PNG, or larger than the limits above. For a file that exists but is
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
