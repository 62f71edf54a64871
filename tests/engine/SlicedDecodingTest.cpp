// Decoding ahead without worker threads: the store queues the pictures it is
// given and decodes them a slice at a time when asked, passing over the ones
// that no longer need it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/resources/PngImage.h"
#include "engine/resources/Texture.h"

using namespace kite;
namespace fs = std::filesystem;
using std::chrono::microseconds;

namespace {

class SlicedDecodingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("pb-sliced-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "gfx/next");
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 5);
        for (const char* name : {"gfx/next/a.png", "gfx/next/b.png", "gfx/next/c.png", "gfx/other.png"})
            EXPECT_TRUE(writePng((dir / name).string(), 6, 4, px));
        std::ofstream(dir / "gfx/next/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
        Runtime::reset().setAssetRoot(dir.string());
        store().setSlicedDecoding(true);
    }
    void TearDown() override {
        Runtime::reset();
        fs::remove_all(dir);
    }
    TextureStore& store() { return Runtime::get().textures(); }
    fs::path dir;
    std::vector<std::uint8_t> px = std::vector<std::uint8_t>(6 * 4 * 4);
};

TEST_F(SlicedDecodingTest, APrefetchedFolderIsDecodedOnlyWhenSlicesAskAtLeastOneASlice) {
    EXPECT_TRUE(store().decodesAhead());
    EXPECT_FALSE(store().backgroundDecoding());
    store().prefetchFolder("gfx/next");
    ASSERT_EQ(store().size(), 4u);
    EXPECT_EQ(store().queuedDecodes(), 3u) << "an unreadable file has nothing to decode";
    EXPECT_EQ(store().heldPixelBytes(), 0u) << "decoded before any slice";

    // A slice with no time left still decodes one picture, and only one.
    EXPECT_EQ(store().decodeSlice(microseconds(0)), 1);
    EXPECT_TRUE(store().find("gfx/next/a.png")->pixelsReady());
    EXPECT_FALSE(store().find("gfx/next/b.png")->pixelsReady());

    // A picture needed before its slice came is decoded there and then (and
    // counted as such); its slice passes it over.
    const std::uint64_t waited = Texture::decodesOnFirstUse();
    EXPECT_EQ(store().find("gfx/next/b.png")->pixels(), px);
    EXPECT_EQ(Texture::decodesOnFirstUse(), waited + 1);
    EXPECT_EQ(store().decodeSlice(std::chrono::seconds(10)), 1);
    EXPECT_EQ(store().queuedDecodes(), 0u);
    EXPECT_EQ(Texture::decodesOnFirstUse(), waited + 1) << "a slice's decode counted as one on first use";
    for (const char* name : {"gfx/next/a.png", "gfx/next/c.png"})
        EXPECT_EQ(store().find(name)->pixels(), px) << name;
    EXPECT_EQ(Texture::decodesOnFirstUse(), waited + 1);
    EXPECT_EQ(store().decodeSlice(), 0) << "nothing queued";
}

TEST_F(SlicedDecodingTest, DroppedCopiedAndReloadedPicturesAreQueuedOnlyWhileTheyNeedIt) {
    auto other = store().add("gfx/other.png");
    store().add("gfx/next/a.png");
    store().remove("gfx/next/a.png");  // nothing else held it: it expires in the queue
    other->deviceHandle = 7;            // a renderer has its own copy
    EXPECT_EQ(store().decodeSlice(std::chrono::seconds(10)), 0);
    EXPECT_EQ(store().heldPixelBytes(), 0u);

    // A lost context makes every picture need its pixels again.
    store().reloadAll();
    EXPECT_EQ(store().queuedDecodes(), 1u);
    EXPECT_EQ(store().decodeSlice(microseconds(0)), 1);
    EXPECT_EQ(other->pixels(), px);
}

TEST_F(SlicedDecodingTest, WorkerThreadsAndSlicesAreOneOrTheOther) {
    store().add("gfx/other.png");
    ASSERT_EQ(store().queuedDecodes(), 1u);
    store().setBackgroundDecoding(true);
    EXPECT_FALSE(store().slicedDecoding());
    EXPECT_EQ(store().queuedDecodes(), 0u);
    EXPECT_EQ(store().decodeSlice(), 0) << "slices decode nothing while workers do";
    EXPECT_EQ(store().add("gfx/next/a.png")->pixels(), px);

    store().setSlicedDecoding(true);
    EXPECT_FALSE(store().backgroundDecoding());
    EXPECT_TRUE(store().decodesAhead());
    store().setSlicedDecoding(false);
    EXPECT_FALSE(store().decodesAhead());
    store().add("gfx/next/b.png");
    EXPECT_EQ(store().queuedDecodes(), 0u) << "queued with decoding ahead off";
    store().prefetchFolder("gfx/next");
    EXPECT_FALSE(store().contains("gfx/next/c.png")) << "prefetched with decoding ahead off";
}

}  // namespace
