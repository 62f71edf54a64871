#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kite {

// Where every loader gets its bytes: pictures, sounds, fonts. Paths are as the
// stores resolve them (the asset root joined with the app's name,
// "assets/gfx/ButtonHome.png"); a platform without a file system maps them
// onto its own packaging. A missing or unreadable file reads as nothing.
class AssetSource {
public:
    // The most of one file a load reads unless it asks for less (64 MiB, many
    // times the largest picture, sound or font of the book): a larger file
    // is cut there and reads as a damaged one.
    static constexpr std::size_t kLargestFile = std::size_t(64) << 20;

    virtual ~AssetSource() = default;
    // Reads at most `limit` bytes of the file at `path` into `bytes`; false
    // (and `bytes` left empty) when there is no such file.
    virtual bool read(const std::string& path, std::vector<std::uint8_t>& bytes,
                      std::size_t limit = kLargestFile) const = 0;
    // The names of the files directly in `folder` ("ButtonHome.png"), sorted;
    // empty when there is no such folder.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
};

// The process's asset source: files on disk unless a front end installed
// another. Install before anything loads: decoding threads read it without a
// lock. Installing nothing (a null pointer) goes back to the files on disk.
const AssetSource& assetSource();
void installAssetSource(std::unique_ptr<AssetSource> source);

}  // namespace kite
