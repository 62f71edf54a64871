/*
 * Keeps one volume as two lines of text, a fixed header and a number. Reading accepts only what
 * passes every check and otherwise yields nothing, so a damaged file counts as a missing one.
 */
#include "app/DesktopVolume.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/FileAssetSource.h"

namespace desktop_volume {

namespace {
constexpr const char* kHeader = "# picturebook volume v1";
// More than a volume file ever holds: anything longer is not one.
constexpr std::size_t kLargestFile = 256;
}  // namespace

std::string pathBeside(const std::string& settingsPath) {
    // Only the last extension is dropped: "a.b.txt" gives "a.b-volume.txt".
    std::filesystem::path p(settingsPath);
    return (p.parent_path() / (p.stem().string() + "-volume.txt")).string();
}

std::optional<float> read(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // One byte beyond the limit is asked for, so that a longer file shows itself by its size.
    if (!kite::FileAssetSource().read(path, bytes, kLargestFile + 1) || bytes.size() > kLargestFile)
        return std::nullopt;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string header, value;
    if (!std::getline(in, header) || header != kHeader || !std::getline(in, value)) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(value.c_str(), &end);
    // Rejects a line with no number, one with anything after it ("0.5x"), and values outside 0 to
    // 1. NaN needs the isfinite test, as it passes both comparisons.
    if (end == value.c_str() || *end != '\0' || !std::isfinite(v) || v < 0 || v > 1) return std::nullopt;
    return v;
}

bool write(const std::string& path, float volume, std::string& error) {
    char text[32];
    // Four significant digits: 0.123456 is kept as 0.1235.
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(volume));
    std::string why;
    if (kite::writeFileAtomically(path, std::string(kHeader) + "\n" + text + "\n", why)) return true;
    error = "cannot write '" + path + "': " + why;
    return false;
}

}  // namespace desktop_volume
