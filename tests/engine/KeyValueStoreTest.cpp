// The key-value store: values survive a restart, a write is never half done,
// and a file that cannot be read gives the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/KeyValueStore.h"

using namespace kite;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pb-kv-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    fs::path dir;
    std::string path;
};

}  // namespace

TEST_F(KeyValueStoreTest, AbsentKeyAnswersItsDefault) {
    KeyValueStore kv;
    kv.open(path);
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
    KeyValueStore again;
    again.open(path);
    EXPECT_TRUE(again.getBool("A", false));
    EXPECT_FALSE(again.getBool("MUSIC", true));
}

TEST_F(KeyValueStoreTest, CrashBeforeTheRenameKeepsTheOldFile) {
    // A crash during a write leaves at most a stray temporary file beside the
    // intact old one; the store reads the old one.
    {
        KeyValueStore kv;
        kv.open(path);
        kv.setBool("MUSIC", false);
    }
    std::ofstream(path + ".tmp", std::ios::binary) << "# picturebook settings v1\nMUSIC=tr";
    KeyValueStore again;
    again.open(path);
    EXPECT_FALSE(again.getBool("MUSIC", true));
    again.setBool("MUSIC", true);
    KeyValueStore third;
    third.open(path);
    EXPECT_TRUE(third.getBool("MUSIC", false));
}

TEST_F(KeyValueStoreTest, CorruptOrUnreadableFilesReadAsDefaults) {
    const char* bad[] = {"", "garbage", "# picturebook settings v1\nMUSIC=maybe\n", "# picturebook settings v1\nMUSIC\n",
                         "\x89PNG\r\n\x1a\n", "# other header\nMUSIC=false\n"};
    for (const char* text : bad) {
        write(text);
        KeyValueStore kv;
        kv.open(path);
        EXPECT_TRUE(kv.getBool("MUSIC", true)) << "file: " << text;
    }
    fs::remove(path);
    fs::create_directory(path);  // a folder where the file should be
    KeyValueStore kv;
    kv.open(path);
    EXPECT_TRUE(kv.getBool("MUSIC", true));
    EXPECT_FALSE(kv.setBool("MUSIC", false)) << "a write that failed was reported as done";
    EXPECT_FALSE(kv.getBool("MUSIC", true)) << "the value is kept for the run";
}
