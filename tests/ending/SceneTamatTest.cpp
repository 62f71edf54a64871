// The ending screen and the goodbye screen.
#include <gtest/gtest.h>

#include "app/GlobalVar.h"
#include "app/HostBridge.h"
#include "scenes/SceneTamat.h"
#include "support/AppFixture.h"

namespace {

class Ending : public AppFixture {
protected:
    // Reading mode and the music switch are global settings, put in place before the screen starts
    // so that it sees them from its first frame.
    void open(bool automatic, bool music = true) {
        GlobalVar::autoPlay = automatic;
        if (!music) GlobalVar::setMusicEnable(false);
        startOn("SceneTamat");
    }
    std::size_t plays(const std::string& file) {
        std::size_t n = 0;
        // Only entries whose action is "play" count, so another music event naming the same file
        // does not raise the number.
        for (const auto& e : events("music", "file", file))
            if (e.text("action") == "play") ++n;
        return n;
    }
};

}  // namespace

TEST_F(Ending, SongPlaysOnceThenTheThemeInManualMode) {
    open(false);
    EXPECT_TRUE(first("host", "arg", "SceneTamat"));
    auto song = first("music", "file", "sfx/tamat.mp3");
    ASSERT_TRUE(song);
    EXPECT_FALSE(song->flag("loop"));
    // The checks at 8.99 and 9.0 s pin the change of music to the ninth second, neither early nor
    // late.
    runUntil(8.99);
    EXPECT_EQ(plays("sfx/theme.mp3"), 0u);
    runUntil(9.0);
    EXPECT_EQ(plays("sfx/theme.mp3"), 1u);
    EXPECT_EQ(runningName(), "SceneTamat");
    // The two characters then speak in turn every 6.5 s.
    runUntil(11.0);
    EXPECT_EQ(events("effect", "file", "sfx/tamat_bye.mp3").size(), 1u);
    runUntil(13.0);
    EXPECT_EQ(events("effect", "file", "sfx/tamat_nenek.mp3").size(), 1u);
    // The narrator's first line came by 11 s, so the next is due at 11 + 6.5 = 17.5 s, with the
    // grandmother's in between.
    runUntil(17.5);
    EXPECT_EQ(events("effect", "file", "sfx/tamat_bye.mp3").size(), 2u);
}

TEST_F(Ending, AutomaticReadingReturnsToTheMenuAfterTheSongWithTheTheme) {
    open(true);
    runUntil(9.0);
    auto menu = first("scene", "to", "SceneMenu");
    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->t, 9.0, 1e-9);
    EXPECT_EQ(menu->text("transition"), "fade");
    EXPECT_EQ(plays("sfx/theme.mp3"), 1u);
    auto stop = first("music", "action", "stop");
    ASSERT_TRUE(stop);
    EXPECT_TRUE(stop->flag("release"));
}

TEST_F(Ending, LeavingDuringTheSongStopsItAndStartsTheTheme) {
    open(false);
    runUntil(2.0);
    back();
    frame();
    EXPECT_TRUE(first("effect", "file", "sfx/touch.mp3"));
    // The press animation on the close button, then half a second, then away.
    const kite::Node* close = nullptr;
    // The button is recognised by its picture. The pointer only borrows the node, which the
    // screen's child list owns.
    for (const auto& c : screen<SceneTamat>()->children())
        if (c->textureFile() == "gfx/ButtonClose.png") close = c.get();
    ASSERT_NE(close, nullptr);
    runFor(0.1);
    EXPECT_GT(close->scale(), 1.0f) << "no press animation on the close button";
    // Back was pressed at 2 s. This reaches about 2.97 s, just short of the full second that
    // leaving takes, and the next step passes it.
    runFor(0.85);
    EXPECT_TRUE(events("scene", "to", "SceneMenu").empty()) << "left before the press animation and the wait";
    runFor(0.1);
    auto menu = first("scene", "to", "SceneMenu");
    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->t, 3.0, 1.0 / 60 + 1e-9);
    EXPECT_EQ(plays("sfx/theme.mp3"), 1u);
}

TEST_F(Ending, MusicOffStillPlaysTheSongButNoTheme) {
    open(false, false);
    EXPECT_EQ(plays("sfx/tamat.mp3"), 1u);
    runUntil(10.0);
    // The close button again; one second is enough for its animation and wait to finish.
    tap(970, 714);
    runFor(1.0);
    ASSERT_TRUE(first("scene", "to", "SceneMenu"));
    EXPECT_EQ(plays("sfx/theme.mp3"), 0u);
}

TEST_F(Ending, NarratorTouchedTwiceWithinItsTurnSpeaksOnce) {
    open(false);
    runFor(0.1);
    // Touches fall at about 0.1, 0.6 and 1.6 s. The second is swallowed because the first line
    // still holds its turn, and the third is heard. All come well before the spoken turn at 11 s,
    // so the counts come from touches alone.
    tap(130, 200);
    runFor(0.5);
    tap(130, 200);
    EXPECT_EQ(events("effect", "file", "sfx/tamat_bye.mp3").size(), 1u);
    runFor(1.0);
    tap(130, 200);
    EXPECT_EQ(events("effect", "file", "sfx/tamat_bye.mp3").size(), 2u);
}

TEST_F(Ending, CloseAndBackTogetherLeaveOnce) {
    open(false);
    // By 10 s the song is over, so this covers leaving while the theme plays. Both requests arrive
    // before another frame runs, and the scene change and the host's record must each appear once.
    runUntil(10.0);
    tap(970, 714);
    back();
    runFor(2.0);
    EXPECT_EQ(events("scene", "to", "SceneMenu").size(), 1u);
    EXPECT_EQ(events("host", "arg", "Menu").size(), 1u);
}

TEST_F(Ending, CharactersSayNothingOverTheMenuOnceTheScreenLeaves) {
    open(false);
    runUntil(12.4);  // the narrator spoke at 11 s; the grandmother is due at 13 s
    // Leaving takes about a second, so the screen goes near 13.4 s. Her line at 13 s falls inside
    // that wait and must be dropped, not merely cut off by the scene change.
    tap(970, 714);
    runFor(2.0);
    ASSERT_TRUE(first("scene", "to", "SceneMenu"));
    EXPECT_TRUE(events("effect", "file", "sfx/tamat_nenek.mp3").empty());
}

TEST_F(Ending, MoralHangsBelowItsTitle) {
    open(false);
    auto* tamat = screen<SceneTamat>();
    ASSERT_NE(tamat, nullptr);
    bool found = false;
    for (const auto& c : tamat->children()) {
        auto* label = dynamic_cast<const kite::Label*>(c.get());
        // Finding the text at position 0 means the label starts with it, whatever follows. The
        // flag makes the test fail if no label matches, since the position check would then never
        // run.
        if (label && label->text().rfind("Promises are meant to be kept.", 0) == 0) {
            found = true;
            EXPECT_EQ(label->position(), (kite::Vec2{498, 300}));
        }
    }
    EXPECT_TRUE(found);
}

using Goodbye = AppFixture;

TEST_F(Goodbye, AsksTheHostToCloseTwoSecondsInAndIgnoresInput) {
    // Something has to be playing for the screen to have music to stop.
    GlobalVar::playBackgroundMusic("sfx/theme", true);
    // A host that never closes the app: the screen simply stays.
    struct Silent final : HostBridge {
        int closes = 0;
        void showInterstitial() override {}
        void showRate() override {}
        void showMail() override {}
        void showMore() override {}
        void logEvent(const std::string&) override {}
        void showCloseAds() override { ++closes; }
        void setVolume(float) override {}
        std::optional<float> getVolume() override { return 1.0f; }
    };
    auto host = std::make_unique<Silent>();
    // The bridge takes ownership of the host, so a plain pointer is kept to read its counter; it
    // is valid only while this host stays installed.
    Silent* silent = host.get();
    HostBridge::install(std::move(host));
    startOn("SceneBye");
    EXPECT_TRUE(first("effect", "file", "sfx/tamat_bye.mp3"));
    auto stop = first("music", "action", "stop");
    ASSERT_TRUE(stop);
    EXPECT_FALSE(stop->flag("release"));
    // Both inputs come before the two seconds are up, so the close request must neither come early
    // nor be lost. Five more seconds then show that the screen stays put.
    tap(512, 384);
    back();
    runUntil(1.99);
    EXPECT_EQ(silent->closes, 0);
    runUntil(2.0);
    EXPECT_EQ(silent->closes, 1);
    runFor(5.0);
    EXPECT_EQ(runningName(), "SceneBye");
    EXPECT_FALSE(stage().ended());
}

TEST_F(Goodbye, DesktopHostClosesTheApp) {
    // No silent host is installed here, so the request takes effect: the stage ends and the audio
    // shuts down.
    startOn("SceneBye");
    runUntil(2.0);
    EXPECT_TRUE(first("host", "method", "showCloseAds"));
    EXPECT_TRUE(stage().ended());
    EXPECT_TRUE(rt().audio().isShutDown());
}
