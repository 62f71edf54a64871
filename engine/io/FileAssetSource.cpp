/*
 * Reads assets from disk and lists folders, reporting file system errors as false or an empty list
 * through error codes instead of exceptions.
 */
#include "engine/io/FileAssetSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kite {

bool FileAssetSource::read(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit) const {
    bytes.clear();
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return false;
    // A 250-byte file with a limit of 100 yields its first 100 bytes and still returns true; an
    // empty file returns true with no bytes.
    bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank while it was read keeps what was there.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

std::vector<std::string> FileAssetSource::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, so the loop body never runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kite
