#include "engine/io/AssetSource.h"

#include "engine/io/FileAssetSource.h"

namespace kite {

namespace {
std::unique_ptr<AssetSource>& installed() {
    static std::unique_ptr<AssetSource> source = std::make_unique<FileAssetSource>();
    return source;
}
}  // namespace

const AssetSource& assetSource() { return *installed(); }

void installAssetSource(std::unique_ptr<AssetSource> source) {
    installed() = source ? std::move(source) : std::make_unique<FileAssetSource>();
}

}  // namespace kite
