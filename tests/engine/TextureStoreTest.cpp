// The texture store: real PNG sizes, one texture per name, missing and broken
// files as empty textures, reloading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/nodes/Sprite.h"
#include "engine/stage/Stage.h"
#include "engine/resources/AssetName.h"
#include "engine/resources/PngImage.h"

using namespace kite;
namespace fs = std::filesystem;

namespace {

// Checks the texture store against real PNG files written to a temporary folder. The fixture makes
// one opaque 30 x 20 picture, points a fresh Runtime at the folder, and clears both away
// afterwards. Tests write further pictures, fetch them through the store or through sprites, and
// compare sizes, pixels and which names the store still holds. Headers are read first and pixels
// are decoded later, so several tests ask for pixels() to bring a failure to light or to wait for
// background work. Textures are shared: a sprite or a local pointer keeps one alive after the
// store has dropped its name.
class TextureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each case has its own folder: ctest runs cases side by side.
        dir = fs::temp_directory_path() /
              ("pb-textures-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was broken off may have left files here, and they would change the counts of
        // the prefetch tests.
        fs::remove_all(dir);
        fs::create_directories(dir / "gfx");
        std::vector<std::uint8_t> px(30 * 20 * 4, 200);
        for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // opaque
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without its picture.
        ASSERT_TRUE(writePng((dir / "gfx/box.png").string(), 30, 20, px));
        Runtime::reset().setAssetRoot(dir.string());
    }
    // The runtime goes first, so the store is dropped before the files it reads from are deleted.
    void TearDown() override {
        Runtime::reset();
        fs::remove_all(dir);
    }
    TextureStore& store() { return Runtime::get().textures(); }
    fs::path dir;
};

}  // namespace

TEST_F(TextureStoreTest, SpriteFromFileHasTheImagesSize) {
    auto sprite = Sprite::fromFile("gfx/box.png");
    EXPECT_EQ(sprite->contentSize(), (Vec2{30, 20}));
    EXPECT_EQ(sprite->textureFile(), "gfx/box.png");
    EXPECT_TRUE(store().contains("gfx/box.png"));
    // Compares addresses: asking again for a known name returns the very texture the sprite holds,
    // not a second copy.
    EXPECT_EQ(store().add("gfx/box.png").get(), sprite->texture());
    EXPECT_FALSE(sprite->texture()->hasTranslucency());
}

TEST_F(TextureStoreTest, MissingAndBrokenFilesGiveEmptyTexturesWithoutCrashing) {
    // The signature is right but no header follows, so not even a size can be read.
    std::ofstream(dir / "gfx/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    std::vector<std::uint8_t> px(64 * 64 * 4, 9);
    ASSERT_TRUE(writePng((dir / "gfx/cut.png").string(), 64, 64, px));
    // Half the file still contains the header, which sits at the front, but not the whole of the
    // pixel data.
    fs::resize_file(dir / "gfx/cut.png", fs::file_size(dir / "gfx/cut.png") / 2);
    for (const char* name : {"gfx/none.png", "gfx/broken.png"}) {
        auto sprite = Sprite::fromFile(name);
        EXPECT_EQ(sprite->contentSize(), (Vec2{0, 0})) << name;
        EXPECT_TRUE(sprite->texture()->pixels().empty()) << name;
    }
    // A file whose header is fine but whose data is cut off is found out when
    // its pixels are decoded: then it draws nothing.
    auto cut = store().add("gfx/cut.png");
    EXPECT_TRUE(cut->pixels().empty());
    // Asked after pixels() on purpose, because the damage is discovered by the decoding that
    // pixels() sets off.
    EXPECT_FALSE(cut->valid());
}

namespace {

// The checksum PNG puts behind its chunks, worked out bit by bit without a table. The subtraction
// turns the low bit into a mask: 1 gives all ones and applies the polynomial, 0 gives zero and
// leaves the shifted value alone.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A real 4 x 4 PNG whose header then claims w x h (with a valid checksum).
void writeClaimingPng(const fs::path& path, std::uint32_t w, std::uint32_t h) {
    // A failed assertion here returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(writePng(path.string(), 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), 5 more, then the CRC.
    for (int i = 0; i < 4; ++i) {
        // PNG stores numbers with the highest byte first: a width of 8193 becomes 00 00 20 01.
        bytes[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        bytes[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, which is why it is stored at offset 29. Without a matching one, a reader could
    // reject the file for its checksum and the size limit would go untested.
    const std::uint32_t crc = crc32(&bytes[12], 17);
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

// The limits are tried from both sides. 8193 is one past the longest side. 4097 x 4096 pixels of
// four bytes are 16384 bytes over 64 MiB, while 4096 x 4096 come to exactly 64 MiB and pass.
TEST_F(TextureStoreTest, APictureThatClaimsToBeHugeIsRefusedBeforeDecodingWithAWarning) {
    struct Case {
        const char* name;
        std::uint32_t w, h;
        bool refused;
    } cases[] = {
        {"gfx/huge.png", 60000, 60000, true},
        {"gfx/wide.png", 8193, 2, true},
        {"gfx/big.png", 4097, 4096, true},  // within the sides, over 64 MiB
        {"gfx/largest.png", 4096, 4096, false},
    };
    for (const Case& c : cases) {
        writeClaimingPng(dir / c.name, c.w, c.h);
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
        std::string why;
        EXPECT_EQ(readPngSize((dir / c.name).string(), w, h, &why), !c.refused) << c.name;
        // The accepted file still holds the data of a 4 x 4 picture, so decoding it would fail for
        // another reason; its size check is enough.
        if (!c.refused) continue;
        EXPECT_FALSE(decodePng((dir / c.name).string(), w, h, rgba, &why)) << c.name;
        EXPECT_TRUE(rgba.empty());
        // The reason given must name the claimed size, such as "60000 x 60000", so that the
        // warning tells which picture to shrink.
        EXPECT_NE(why.find(std::to_string(c.w) + " x " + std::to_string(c.h)), std::string::npos) << why;
        auto sprite = Sprite::fromFile(c.name);
        EXPECT_EQ(sprite->contentSize(), (Vec2{0, 0})) << c.name;
        EXPECT_TRUE(sprite->texture()->pixels().empty()) << c.name;
    }
    const auto& said = Runtime::get().log().warnings();
    // One warning for each refused file, from loading it as a sprite. The direct calls to
    // readPngSize and decodePng above hand their reason back through why and add no entry.
    ASSERT_EQ(said.size(), 3u);
    EXPECT_NE(said[0].find("gfx/huge.png"), std::string::npos) << said[0];
}

TEST_F(TextureStoreTest, APictureThatCannotBeReadIsSaidOnceAndAMissingOneIsNot) {
    std::ofstream(dir / "gfx/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    std::vector<std::uint8_t> px(64 * 64 * 4, 9);
    ASSERT_TRUE(writePng((dir / "gfx/cut.png").string(), 64, 64, px));
    fs::resize_file(dir / "gfx/cut.png", fs::file_size(dir / "gfx/cut.png") / 2);
    // The second round reads the same files after a reload, and the reload at its end reads them
    // once more, yet each unreadable file may be reported a single time.
    for (int i = 0; i < 2; ++i) {
        // pixels() is needed for cut.png, whose header reads well; the fault shows up in decoding.
        for (const char* name : {"gfx/none.png", "gfx/broken.png", "gfx/cut.png"}) store().add(name)->pixels();
        store().reloadAll();
    }
    const auto& said = Runtime::get().log().warnings();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("gfx/broken.png"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("gfx/cut.png"), std::string::npos) << said[1];
}

TEST_F(TextureStoreTest, RemoveLeavesTheSpritesPictureAndReloadReadsTheFileAgain) {
    auto sprite = Sprite::fromFile("gfx/box.png");
    store().remove("gfx/box.png");
    EXPECT_FALSE(store().contains("gfx/box.png"));
    // The sprite shares ownership of the texture, so removal takes the name from the store and
    // leaves the picture.
    EXPECT_EQ(sprite->texture()->width(), 30);

    // The name was removed, so this makes a new texture, separate from the one the sprite still
    // holds.
    auto again = store().add("gfx/box.png");
    auto generation = again->generation();
    std::vector<std::uint8_t> px(50 * 10 * 4, 255);
    ASSERT_TRUE(writePng((dir / "gfx/box.png").string(), 50, 10, px));
    store().reloadAll();
    // The reload works in place: the same object now has the new size, and its higher generation
    // lets a holder notice that the contents changed.
    EXPECT_GT(again->generation(), generation);
    EXPECT_EQ(again->width(), 50);
}

TEST_F(TextureStoreTest, BackgroundDecodingGivesTheSamePixelsAndPrefetchesAFolder) {
    std::vector<std::uint8_t> px(16 * 8 * 4);
    // The values wrap at 256 and differ between neighbouring bytes and rows, so mixed-up channels
    // or rows would show in the comparison. The alpha bytes vary as well.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(writePng((dir / "gfx/pattern.png").string(), 16, 8, px));
    std::ofstream(dir / "gfx/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";

    // Off: prefetching does nothing, and pixels decode on the spot.
    store().prefetchFolder("gfx");
    EXPECT_EQ(store().size(), 0u);
    EXPECT_EQ(store().add("gfx/pattern.png")->pixels(), px);
    // Empties the store so that the counts below come from prefetching alone.
    store().removeAll();

    store().setBackgroundDecoding(true);
    store().prefetchFolder("gfx");
    // The broken file counts too: prefetching enters a name before it is known whether the picture
    // decodes.
    EXPECT_EQ(store().size(), 3u);  // box, broken, pattern
    store().prefetchFolder("gfx/");
    EXPECT_EQ(store().size(), 3u) << "a folder written with its slash gave other names";
    auto pattern = store().add("gfx/pattern.png");
    // pixels() must give the finished result even if the background decode has not ended; after
    // it, pixelsReady() has to be true.
    EXPECT_EQ(pattern->pixels(), px);
    EXPECT_TRUE(pattern->pixelsReady());
    EXPECT_TRUE(store().add("gfx/broken.png")->pixels().empty());
    store().prefetchFolder("gfx/none");  // a missing folder is no error
    // Reloading while decodes may still run, then switching off, is safe.
    store().reloadAll();
    store().setBackgroundDecoding(false);
    // The reload dropped the earlier pixels, so this shows that switching off loses no texture
    // whose decode was under way.
    EXPECT_EQ(pattern->pixels(), px);
}

TEST_F(TextureStoreTest, AScreenThatHasLeftTakesItsTexturesButLeavesTheNewScreensAndTheNextPrefetch) {
    std::vector<std::uint8_t> px(8 * 8 * 4, 255);
    fs::create_directories(dir / "gfx/next");
    for (const char* name : {"gfx/old.png", "gfx/new.png", "gfx/shared.png", "gfx/next/a.png", "gfx/next/b.png"})
        ASSERT_TRUE(writePng((dir / name).string(), 8, 8, px));
    store().setBackgroundDecoding(true);
    Stage& stage = Runtime::get().stage();
    // Builds a scene whose sprites are what keeps its textures in use. The store entries are made
    // here, while the scene before it is still running.
    auto screen = [](std::initializer_list<const char*> files) {
        auto scene = Scene::create();
        for (const char* f : files) scene->add(Sprite::fromFile(f));
        return scene;
    };
    stage.runWithScene(screen({"gfx/old.png", "gfx/shared.png"}));
    stage.tick(1.0 / 60);
    auto next = screen({"gfx/new.png", "gfx/shared.png"});
    store().prefetchFolderLater("gfx/next");  // as the new screen asks while it is built
    stage.replaceScene(std::move(next), {TransitionKind::Fade, 0.5});
    stage.tick(1.0 / 60);
    // Both scenes are drawn during a transition, so the outgoing one's textures have to stay until
    // it ends.
    EXPECT_TRUE(store().contains("gfx/old.png")) << "released while the transition runs";
    EXPECT_FALSE(store().contains("gfx/next/a.png")) << "the page after next started during the transition";
    // The fade takes 30 frames and one to start, so 40 ticks end it and leave time for the release
    // and the delayed prefetch.
    for (int i = 0; i < 40; ++i) stage.tick(1.0 / 60);
    ASSERT_FALSE(stage.transition());
    EXPECT_FALSE(store().contains("gfx/old.png"));
    // shared.png was used by both scenes and stays because the new one shows it. The two pictures
    // in next/ are here because the delayed prefetch has now started.
    for (const char* kept : {"gfx/new.png", "gfx/shared.png", "gfx/next/a.png", "gfx/next/b.png"})
        EXPECT_TRUE(store().contains(kept)) << kept;

    // The prefetch was for the screen that comes next: it keeps all of it
    // (pictures it shows later), the one after drops what is left. A
    // texture that something else still holds stays.
    auto held = store().add("gfx/old.png");
    stage.replaceScene(screen({"gfx/next/a.png"}));
    stage.tick(1.0 / 60);
    // No sprite shows b.png. It stays because it was prefetched for this screen, whereas
    // shared.png, used by neither the screen nor a prefetch, goes.
    EXPECT_TRUE(store().contains("gfx/next/b.png"));
    EXPECT_FALSE(store().contains("gfx/shared.png"));
    stage.replaceScene(screen({"gfx/new.png"}));
    stage.tick(1.0 / 60);
    // The grace for prefetched textures lasts for one screen: a.png was shown by the screen that
    // left and b.png was not shown at all, and both go now.
    EXPECT_FALSE(store().contains("gfx/next/a.png"));
    EXPECT_FALSE(store().contains("gfx/next/b.png"));
    // Survives this change and the one before through the pointer held above, though no scene
    // shows it.
    EXPECT_TRUE(store().contains("gfx/old.png"));
    EXPECT_TRUE(store().contains("gfx/new.png"));
}

TEST_F(TextureStoreTest, ReleasedPixelsKeepTheirTranslucencyAndDecodeAgainWhenAskedFor) {
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    // One pixel with alpha 10 is enough to make the whole picture translucent.
    px[3] = 10;
    ASSERT_TRUE(writePng((dir / "gfx/clear.png").string(), 4, 4, px));
    store().setBackgroundDecoding(true);
    auto clear = store().add("gfx/clear.png");
    EXPECT_EQ(clear->pixels(), px);
    // 4 x 4 x 4 = 64 bytes, counted from the moment the pixels are decoded.
    EXPECT_EQ(store().heldPixelBytes(), px.size());
    clear->releasePixels();
    EXPECT_EQ(store().heldPixelBytes(), 0u);
    // The answer was worked out while the pixels were present and is remembered, so it does not
    // depend on them.
    EXPECT_TRUE(clear->hasTranslucency());
    EXPECT_EQ(store().heldPixelBytes(), 0u) << "asking for translucency decoded the file again";
    EXPECT_EQ(clear->pixels(), px);
    // Pixels made in memory cannot be read again: they stay.
    auto made = Texture::fromPixels("made", 4, 4, px);
    // Without a file to read from, releasing would lose the picture for good, so the call leaves
    // it as it is.
    made->releasePixels();
    EXPECT_EQ(made->pixels(), px);
}

TEST_F(TextureStoreTest, TheTwiceSizeVariantIsReadFromOneAndAHalfTheDesignSizeStaysAndAnOddOneIsPassedOver) {
    // gfx@2x/box.png is the box at twice its size, opaque only in its middle;
    // odd.png's variant is not twice its size; lone.png has none.
    fs::create_directories(dir / "gfx@2x");
    // Zero alpha throughout, so at first nothing is visible. The loop then makes columns 20 to 39
    // and rows 10 to 29 opaque.
    std::vector<std::uint8_t> big(60 * 40 * 4, 0);
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x) big[(static_cast<std::size_t>(y) * 60 + x) * 4 + 3] = 255;
    ASSERT_TRUE(writePng((dir / "gfx@2x/box.png").string(), 60, 40, big));
    std::vector<std::uint8_t> px(30 * 20 * 4, 255);
    ASSERT_TRUE(writePng((dir / "gfx/odd.png").string(), 30, 20, px));
    // Twice 30 x 20 would be 60 x 40. The height fits and the width does not, so the variant must
    // be refused.
    ASSERT_TRUE(writePng((dir / "gfx@2x/odd.png").string(), 50, 40, std::vector<std::uint8_t>(50 * 40 * 4, 255)));
    ASSERT_TRUE(writePng((dir / "gfx/lone.png").string(), 30, 20, px));

    struct Case {
        float frameScale;
        // 1.49 and 1.5 mark the two sides of the switch. At 3.0 the scale stays 2, the one variant
        // on disk.
        int boxScale;
    } cases[] = {{1.0f, 1}, {1.49f, 1}, {1.5f, 2}, {2.0f, 2}, {3.0f, 2}, {0.5f, 1}};
    for (const Case& c : cases) {
        // Each case starts from an empty store, so the texture is loaded at the new scale and not
        // switched over from the last one.
        store().removeAll();
        store().setFrameScale(c.frameScale);
        auto box = Sprite::fromFile("gfx/box.png");
        const Texture& t = *box->texture();
        // The size in design units must not depend on the variant, or layouts would shift between
        // displays; pixelWidth() alone doubles.
        EXPECT_EQ(box->contentSize(), (Vec2{30, 20})) << c.frameScale;
        EXPECT_EQ(box->textureFile(), "gfx/box.png");
        EXPECT_EQ(t.pixelScale(), c.boxScale) << c.frameScale;
        EXPECT_EQ(t.pixelWidth(), 30 * c.boxScale);
        EXPECT_EQ(t.path().find("gfx@2x/") != std::string::npos, c.boxScale == 2) << t.path();
        for (const char* name : {"gfx/odd.png", "gfx/lone.png"}) {
            auto other = Sprite::fromFile(name);
            EXPECT_EQ(other->contentSize(), (Vec2{30, 20})) << name;
            EXPECT_EQ(other->texture()->pixelScale(), 1) << name << " at " << c.frameScale;
        }
    }
    EXPECT_TRUE(Runtime::get().log().warnings().empty()) << "a variant passed over is said nowhere";

    // Decoded, the variant's visible part is measured in design units.
    store().setFrameScale(2);
    auto box = store().add("gfx/box.png");
    EXPECT_EQ(box->pixels().size(), big.size());
    // Pixel columns 20 to 39 and rows 10 to 29, halved: (10, 5) with a size of 10 x 10.
    EXPECT_EQ(box->visibleRect(), (Rect{10, 5, 10, 10}));

    // A change of density switches the textures held, in place, and back.
    const auto generation = box->generation();
    store().setFrameScale(1);
    // The pointer fetched before the change is used throughout, so holders need not ask the store
    // again; the generation tells them to refresh.
    EXPECT_GT(box->generation(), generation);
    EXPECT_EQ(box->pixelScale(), 1);
    EXPECT_EQ(box->width(), 30);
    EXPECT_EQ(box->pixels().size(), 30u * 20 * 4);
    // The plain picture is opaque throughout, so its visible part is the whole area. A rectangle
    // kept from the variant would still be 10 x 10.
    EXPECT_EQ(box->visibleRect(), (Rect{0, 0, 30, 20}));
    store().setFrameScale(2.5f);
    EXPECT_EQ(box->pixelScale(), 2);
    EXPECT_EQ(box->height(), 20);
}

// The scale goes on the first folder of a relative path, however deep the file lies. A bare file
// name, an absolute path and scale 1 have no variant.
TEST(ScaleVariantName, TheTopFolderCarriesTheScale) {
    EXPECT_EQ(scaleVariantName("gfx/SceneRead2/Sky.png", 2), "gfx@2x/SceneRead2/Sky.png");
    EXPECT_EQ(scaleVariantName("gfx/Title.png", 3), "gfx@3x/Title.png");
    EXPECT_EQ(scaleVariantName("Title.png", 2), "");
    EXPECT_EQ(scaleVariantName("/abs/Title.png", 2), "");
    EXPECT_EQ(scaleVariantName("gfx/Title.png", 1), "");
}
