// The desktop host of a window run: the volume kept from one run to the next
// beside the settings file, and the rate, mail and more links opened on the
// desktop or, without an opener, named.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <vector>
#include <thread>

#include "app/DesktopLinks.h"
#include "app/DesktopVolume.h"
#include "app/HostBridge.h"
#include "support/AppFixture.h"

namespace fs = std::filesystem;

namespace {

// The lines of a file, sorted.
std::vector<std::string> linesOf(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

class DesktopHostTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        dir = fs::temp_directory_path() / ("pb-desktop-host-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
        AppFixture::TearDown();
    }
    fs::path dir;
    std::string oldPath;
};

TEST_F(DesktopHostTest, TheVolumeIsKeptBesideTheSettingsFileInAFolderMadeOnFirstWrite) {
    const std::string settings = (dir / "new" / "folder" / "picturebook-settings.txt").string();
    const std::string kept = desktop_volume::pathBeside(settings);
    EXPECT_EQ(kept, (dir / "new" / "folder" / "picturebook-settings-volume.txt").string());
    EXPECT_EQ(desktop_volume::read(kept), std::nullopt);

    DesktopHost host(1.0f);
    host.keepVolumeIn(kept);
    host.setVolume(0.35f);
    host.setVolume(0.3f);
    // Nothing is written while the slider moves; once let go, the next run
    // reads what the last set.
    EXPECT_EQ(desktop_volume::read(kept), std::nullopt);
    host.keepVolume();
    EXPECT_EQ(desktop_volume::read(kept), 0.3f);
    // With nothing new set there is nothing to write.
    fs::remove(kept);
    host.keepVolume();
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_EQ(host.getVolume(), 0.3f);
    EXPECT_FALSE(fs::exists(kept + ".tmp"));
}

TEST_F(DesktopHostTest, AFailedWriteIsSaidOnceAndTheVolumeHoldsForTheRun) {
    std::ofstream(dir / "a-file") << "in the way";
    DesktopHost host(1.0f);
    host.keepVolumeIn((dir / "a-file" / "picturebook-settings-volume.txt").string());
    testing::internal::CaptureStderr();
    host.setVolume(0.4f);
    host.keepVolume();
    host.setVolume(0.5f);
    host.keepVolume();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot keep the volume"), std::string::npos) << err;
    EXPECT_EQ(err.find("cannot keep the volume"), err.rfind("cannot keep the volume")) << err;
    EXPECT_EQ(host.getVolume(), 0.5f);
}

TEST_F(DesktopHostTest, AVolumeFileThatIsNotOneReadsAsNone) {
    const fs::path file = dir / "v.txt";
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"# picturebook volume v1\n0.25\n", 0.25f},
        {"# picturebook volume v1\n1\n", 1.0f},
        {"# picturebook volume v1\n1.5\n", std::nullopt},
        {"# picturebook volume v1\n-0.1\n", std::nullopt},
        {"# picturebook volume v1\nloud\n", std::nullopt},
        {"# picturebook volume v1\n0.5 and more\n", std::nullopt},
        {"0.25\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_EQ(desktop_volume::read(file.string()), expected) << text;
    }
}

TEST_F(DesktopHostTest, LinksOpenWithTheDesktopsOpenerOrAreNamed) {
    // An opener that notes what it was asked to open.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path log = dir / "opened.txt";
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" >> '" << log.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);

    DesktopHost host(1.0f);
    host.showMail();  // not asked to open links: nothing
    host.setOpensLinks(true);
    testing::internal::CaptureStderr();
    host.showRate();
    host.showMail();
    host.showMore();
    const std::string said = testing::internal::GetCapturedStderr();
    // The openers run on their own: wait for all three.
    for (int i = 0; i < 500 && linesOf(log).size() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> expected = {desktop_links::kRatePage, desktop_links::kMail, desktop_links::kMorePage};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(linesOf(log), expected);
    EXPECT_NE(said.find(std::string("opening ") + desktop_links::kMail), std::string::npos) << said;

    setenv("PATH", (dir / "nothing-here").c_str(), 1);
    testing::internal::CaptureStderr();
    host.showRate();
    EXPECT_NE(testing::internal::GetCapturedStderr().find(std::string("would open ") + desktop_links::kRatePage),
              std::string::npos);
}
