#pragma once
#include "engine/io/AssetSource.h"

namespace kite {

// Assets as plain files, through the C++ file system library: the desktop's
// folder, and equally a browser's in-memory file system.
class FileAssetSource final : public AssetSource {
public:
    bool read(const std::string& path, std::vector<std::uint8_t>& bytes,
              std::size_t limit = kLargestFile) const override;
    std::vector<std::string> list(const std::string& folder) const override;
};

}  // namespace kite
