// The key-value store: values survive a restart, a write is never half done,
// and a file that cannot be read gives the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/storage/KeyValueStore.h"

using namespace kite;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder named after it, so tests do not share files. The folder is also
// cleared at the start, because a run that was cut short never reaches TearDown. The settings file
// itself does not exist until a test or a store writes it.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pb-kv-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a store opens the file.
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    fs::path dir;
    std::string path;
};

}  // namespace

TEST_F(KeyValueStoreTest, AbsentKeyAnswersItsDefault) {
    KeyValueStore kv;
    kv.open(path);
    // Both defaults are asked for, so a fixed answer cannot pass.
    EXPECT_TRUE(kv.getBool("MUSIC", true));
    EXPECT_FALSE(kv.getBool("MUSIC", false));
}

TEST_F(KeyValueStoreTest, ValueSurvivesARestart) {
    {
        KeyValueStore kv;
        kv.open(path);
        EXPECT_TRUE(kv.setBool("MUSIC", false));
    }
    KeyValueStore again;
    again.open(path);
    EXPECT_FALSE(again.getBool("MUSIC", true));
}

TEST_F(KeyValueStoreTest, WriteLeavesNoTemporaryFileAndKeepsOtherKeys) {
    KeyValueStore kv;
    kv.open(path);
    kv.setBool("A", true);
    kv.setBool("MUSIC", false);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // The first store is still alive here, so both values must have reached the file by the time
    // setBool returned, not when the store is destroyed. The second write must also carry the
    // first key along.
    KeyValueStore again;
    again.open(path);
    EXPECT_TRUE(again.getBool("A", false));
    EXPECT_FALSE(again.getBool("MUSIC", true));
}

TEST_F(KeyValueStoreTest, AWriteReplacesTheFileAndNeverTouchesTheOldOneInPlace) {
    // A crash during a write leaves at most a stray temporary file beside the
    // intact old one: the old file is never opened for writing. A reader that
    // holds the old file open still sees the old text after the write.
    {
        KeyValueStore kv;
        kv.open(path);
        kv.setBool("MUSIC", false);
    }
    const std::string oldText = "# picturebook settings v1\nMUSIC=false\n";
    // The stream is opened before the replacement but not read until after it. On a POSIX system a
    // file replaced by renaming stays readable through a handle already open, while truncating it
    // in place would change what this stream sees.
    std::ifstream held(path, std::ios::binary);
    ASSERT_TRUE(held);
    // The text stops in the middle of the value, as an interrupted write would. If it were read,
    // MUSIC would not come out as the false that the real file holds.
    std::ofstream(path + ".tmp", std::ios::binary) << "# picturebook settings v1\nMUSIC=tr";
    KeyValueStore again;
    again.open(path);
    EXPECT_FALSE(again.getBool("MUSIC", true)) << "the stray temporary file was read";
    again.setBool("MUSIC", true);
    std::string seen((std::istreambuf_iterator<char>(held)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, oldText) << "the old file was rewritten in place";
    KeyValueStore third;
    third.open(path);
    EXPECT_TRUE(third.getBool("MUSIC", false));
}

TEST_F(KeyValueStoreTest, OnlyARegularFileOrANewPathIsWritten) {
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "plain") << "x";
    std::ofstream(dir / "real.txt") << "# picturebook settings v1\n";
    fs::create_symlink(dir / "real.txt", dir / "link.txt");
    fs::create_symlink("/dev/null", dir / "devlink");
    // The first four paths must be refused and the last two written, with missing parent folders
    // created on the way and the link kept as a link.
    struct Case {
        const char* name;
        std::string path;
        bool written;
        const char* said;  // part of the one warning, for a refused write
    } cases[] = {
        {"a device", "/dev/null", false, "it is a device"},
        {"a folder in the file's place", (dir / "folder").string(), false, "it is a folder"},
        {"a link to a device", (dir / "devlink").string(), false, "link"},
        {"a path under a regular file", (dir / "plain" / "settings.txt").string(), false, "plain"},
        {"a folder that does not exist yet", (dir / "new" / "deeper" / "settings.txt").string(), true, ""},
        {"a link to a regular file, written through", (dir / "link.txt").string(), true, ""},
    };
    for (const Case& c : cases) {
        // A fresh log for each case starts the warning count at zero. It is declared before the
        // store that points to it, so it is destroyed after the store.
        Log log;
        KeyValueStore kv;
        kv.setLog(&log);
        kv.open(c.path);
        EXPECT_EQ(kv.setBool("MUSIC", false), c.written) << c.name;
        // The second call changes the value, so it needs a write of its own. On a refused path
        // both calls return false, yet the log may hold only one warning.
        EXPECT_EQ(kv.setBool("MUSIC", true), c.written) << c.name;
        EXPECT_TRUE(kv.getBool("MUSIC", false)) << c.name << ": the value is kept for the run";
        if (c.written) {
            EXPECT_TRUE(log.warnings().empty()) << c.name;
            KeyValueStore again;
            again.open(c.path);
            EXPECT_TRUE(again.getBool("MUSIC", false)) << c.name;
            // This check follows links, so it holds for the linked case too; that the link itself
            // survived is checked after the loop.
            EXPECT_TRUE(fs::is_regular_file(c.path)) << c.name;
        } else {
            ASSERT_EQ(log.warnings().size(), 1u) << c.name << ": a failed write is said once";
            EXPECT_NE(log.warnings()[0].find(c.said), std::string::npos) << c.name << ": " << log.warnings()[0];
            EXPECT_NE(log.warnings()[0].find(c.path), std::string::npos) << c.name;
        }
    }
    // Replacing a file by renaming would put a regular file where the device, folder or link was,
    // so the kind of each is checked once all cases have run.
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "the device was replaced";
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt")) << "the link was replaced by a file";
    EXPECT_TRUE(fs::is_symlink(dir / "devlink"));
    EXPECT_FALSE(fs::exists(dir / "link.txt.tmp"));
}

TEST_F(KeyValueStoreTest, CorruptOrUnreadableFilesReadAsDefaults) {
    // The default asked for is true. The last text holds a well-formed MUSIC=false under a wrong
    // header, so it passes only if the header decides whether the lines below it count.
    const char* bad[] = {"", "garbage", "# picturebook settings v1\nMUSIC=maybe\n", "# picturebook settings v1\nMUSIC\n",
                         "\x89PNG\r\n\x1a\n", "# other header\nMUSIC=false\n"};
    for (const char* text : bad) {
        write(text);
        KeyValueStore kv;
        kv.open(path);
        EXPECT_TRUE(kv.getBool("MUSIC", true)) << "file: " << text;
    }
    // Devices read as empty, even one that never ends; so does a huge file.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        KeyValueStore kv;
        kv.open(device);
        EXPECT_TRUE(kv.getBool("MUSIC", true)) << device;
    }
    // A valid MUSIC=false comes first and 102400 newlines follow. Getting the default true shows
    // that an oversized file is dropped as a whole, not read up to a limit.
    write("# picturebook settings v1\nMUSIC=false\n" + std::string(100 * 1024, '\n'));
    KeyValueStore huge;
    huge.open(path);
    EXPECT_TRUE(huge.getBool("MUSIC", true));
    // The file has to go first, since a directory cannot be created over it.
    fs::remove(path);
    fs::create_directory(path);  // a folder where the file should be
    KeyValueStore kv;
    kv.open(path);
    EXPECT_TRUE(kv.getBool("MUSIC", true));
    // The return value speaks for the disk and getBool for memory: the write fails, but the false
    // just set still wins over the default true.
    EXPECT_FALSE(kv.setBool("MUSIC", false)) << "a write that failed was reported as done";
    EXPECT_FALSE(kv.getBool("MUSIC", true)) << "the value is kept for the run";
}
