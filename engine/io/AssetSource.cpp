#include "engine/io/AssetSource.h"

#include "engine/io/FileAssetSource.h"

namespace kite {

namespace {
// Never destroyed: the runtime, which may end at exit after this file's
// statics, reads through it on its decoding threads until it joins them.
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
