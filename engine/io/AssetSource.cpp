#include "engine/io/AssetSource.h"

#include "engine/io/FileAssetSource.h"

namespace kite {

namespace {
// Never destroyed: decoding threads still finishing their queue while the
// runtime ends at exit read through it, whatever the order statics end in.
std::unique_ptr<AssetSource>& installed() {
    static auto* source = new std::unique_ptr<AssetSource>(std::make_unique<FileAssetSource>());
    return *source;
}
}  // namespace

const AssetSource& assetSource() { return *installed(); }

void installAssetSource(std::unique_ptr<AssetSource> source) {
    installed() = source ? std::move(source) : std::make_unique<FileAssetSource>();
}

}  // namespace kite
