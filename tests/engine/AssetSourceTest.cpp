// The asset source and the image decoder behind every picture: files on disk
// by default, and a source installed in their place serves the texture store
// (sizes, pixels, folder prefetch) without a file system.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/Runtime.h"
#include "engine/io/AssetSource.h"
#include "engine/io/FileAssetSource.h"
#include "engine/resources/PngImage.h"

using namespace kite;
namespace fs = std::filesystem;

namespace {

// Assets held in memory, as a platform without files would hand them over.
class MemoryAssets final : public AssetSource {
public:
    // Keyed by the full path, asset root included. The map's order also makes folder listings come
    // out sorted.
    std::map<std::string, std::vector<std::uint8_t>> files;
    bool read(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit) const override {
        // Cleared before the lookup, so a failed read leaves the buffer empty instead of holding
        // old bytes.
        bytes.clear();
        auto it = files.find(path);
        if (it == files.end()) return false;
        bytes.assign(it->second.begin(), it->second.begin() + std::min(limit, it->second.size()));
        return true;
    }
    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> names;
        for (const auto& [path, bytes] : files)
            if (path.rfind(folder + "/", 0) == 0 && path.find('/', folder.size() + 1) == std::string::npos)
                names.push_back(path.substr(folder.size() + 1));
        return names;
    }
};

// Makes a valid PNG by writing it to a scratch file and reading that back. Every sample is 120,
// alpha included, and each call may reuse the same scratch path.
std::vector<std::uint8_t> pngBytes(int w, int h, const fs::path& scratch) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 120);
    EXPECT_TRUE(writePng(scratch.string(), w, h, px));
    std::ifstream in(scratch, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AssetSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a folder named after itself, so tests do not share files. It is emptied
        // first in case an earlier run ended before its cleanup.
        dir = fs::temp_directory_path() /
              ("pb-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "gfx/sub");
    }
    void TearDown() override {
        // The installed source and the runtime outlive a single test, so both are reset here;
        // otherwise the next test would still read from memory.
        installAssetSource(nullptr);
        Runtime::reset();
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST_F(AssetSourceTest, FilesReadWholeOrUpToALimitAndFoldersListSortedFilesOnly) {
    std::ofstream(dir / "gfx/b.txt") << "bravo";
    std::ofstream(dir / "gfx/a.txt") << "alpha";
    FileAssetSource files;
    // The old contents show that a read replaces the buffer and does not append to it.
    std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(files.read((dir / "gfx/b.txt").string(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "bravo");
    EXPECT_TRUE(files.read((dir / "gfx/b.txt").string(), bytes, 2));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "br");
    // A file past the largest a load reads is cut there, not read whole (the
    // file is sparse: it takes no room on the disk).
    const fs::path huge = dir / "gfx/huge.png";
    std::ofstream(huge) << "x";
    // One byte over the limit is the smallest size that has to be cut.
    fs::resize_file(huge, AssetSource::kLargestFile + 1);
    EXPECT_TRUE(files.read(huge.string(), bytes));
    EXPECT_EQ(bytes.size(), AssetSource::kLargestFile);
    // A missing file, a folder, an empty path and a device that never ends: each must be refused,
    // and the byte put in beforehand must be gone. The device has to be turned away outright, not
    // read up to the limit.
    for (const fs::path& bad : {dir / "gfx/none.txt", dir / "gfx", fs::path(), fs::path("/dev/zero")}) {
        bytes = {1};
        EXPECT_FALSE(files.read(bad.string(), bytes)) << bad;
        EXPECT_TRUE(bytes.empty()) << bad;
    }
    // The folder "sub" from the setup is absent because only files are listed.
    EXPECT_EQ(files.list((dir / "gfx").string()), (std::vector<std::string>{"a.txt", "b.txt", "huge.png"}));
    EXPECT_TRUE(files.list((dir / "nowhere").string()).empty());
}

TEST_F(AssetSourceTest, AnInstalledSourceServesTexturesAndFolderPrefetch) {
    auto memory = std::make_unique<MemoryAssets>();
    memory->files["mem/gfx/box.png"] = pngBytes(30, 20, dir / "scratch.png");
    memory->files["mem/gfx/next.png"] = pngBytes(4, 4, dir / "scratch.png");
    memory->files["mem/gfx/notes.txt"] = {'x'};
    // Only the start of a PNG signature: the read succeeds but decoding cannot.
    memory->files["mem/gfx/broken.png"] = {0x89, 'P', 'N', 'G'};
    // Ownership passes to the engine, so the files are filled in before this call.
    installAssetSource(std::move(memory));
    Runtime& rt = Runtime::reset();
    // The root is put before each name, so "gfx/box.png" is looked up as "mem/gfx/box.png".
    rt.setAssetRoot("mem");

    auto box = rt.textures().add("gfx/box.png");
    EXPECT_EQ(box->width(), 30);
    EXPECT_EQ(box->height(), 20);
    EXPECT_EQ(box->pixels().size(), 30u * 20 * 4);
    // A picture that fails to decode and one that does not exist both give a texture object marked
    // invalid, not a null pointer.
    EXPECT_FALSE(rt.textures().add("gfx/broken.png")->valid());
    EXPECT_FALSE(rt.textures().add("gfx/none.png")->valid());

    rt.textures().setBackgroundDecoding(true);
    rt.textures().prefetchFolder("gfx/");
    // This picture was not added by name above, so only the prefetch can have brought it in; the
    // text file in the same folder is left out.
    EXPECT_TRUE(rt.textures().contains("gfx/next.png"));
    EXPECT_FALSE(rt.textures().contains("gfx/notes.txt"));
    // Even with decoding in the background, asking for the pixels must give the whole picture, 4 x
    // 4 x 4 = 64 bytes.
    EXPECT_EQ(rt.textures().find("gfx/next.png")->pixels().size(), 4u * 4 * 4);
}

TEST_F(AssetSourceTest, SettingsKeptOutsideAFileReadTheirTextAndSaveEverySet) {
    KeyValueStore store;
    std::vector<std::string> saved;
    store.openText(KeyValueStore::format({{"MUSIC", false}}), [&](const std::string& text) {
        saved.push_back(text);
        return true;
    });
    // The fallback is the opposite of the stored value, so the answer must come from the text.
    EXPECT_FALSE(store.getBool("MUSIC", true));
    EXPECT_TRUE(store.setBool("MUSIC", true));
    // Opening and reading save nothing; the single set hands over the complete text once.
    ASSERT_EQ(saved.size(), 1u);
    std::map<std::string, bool> back;
    ASSERT_TRUE(KeyValueStore::parse(saved[0], back));
    EXPECT_TRUE(back["MUSIC"]);

    // Unreadable text reads as empty; a place that refuses the text says so.
    store.openText("garbage", [](const std::string&) { return false; });
    EXPECT_TRUE(store.getBool("MUSIC", true));
    EXPECT_FALSE(store.setBool("MUSIC", false));
    EXPECT_FALSE(store.getBool("MUSIC", true));  // still kept for this run
}
