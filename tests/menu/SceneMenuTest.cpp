// The main menu on the headless backend: its timeline, the panels and the
// touch routing by state, the page and game choices, the music switch, the
// volume slider and the host's volume callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GlobalVar.h"
#include "app/HostBridge.h"
#include "app/NativeEntry.h"
#include "engine/nodes/ProgressBar.h"
#include "scenes/SceneConventions.h"
#include "scenes/SceneMenu.h"
#include "support/AppFixture.h"

using namespace kite;

namespace {

constexpr const char* kPanel = "gfx/BackgroundNotif.png";

// The nth node under `root` (depth first, in child order) showing `file`.
Node* findFile(const Node* root, const std::string& file, int* nth) {
    for (const auto& child : root->children()) {
        // The count is shared by the whole search through the pointer, and the short circuit
        // lowers it just when the file matches. With a count of 1 the first match brings it to 0
        // and the search goes on, beginning with that match's own children; the second match is
        // returned. The root itself is not compared.
        if (child->textureFile() == file && (*nth)-- == 0) return child.get();
        if (Node* found = findFile(child.get(), file, nth)) return found;
    }
    // Reached when the subtree holds too few matches; the caller one level up then goes on with
    // its next child, and the count keeps what was already used up.
    return nullptr;
}

}  // namespace

// Drives the menu by touches at coordinates and by stepping the clock, then checks the nodes and
// the recorded events. Nodes are looked up by the picture they show, so a changed file name breaks
// the lookup, and a button that swaps its picture must be asked for by its present one.
class MenuTest : public AppFixture {
protected:
    // Starts on the menu and lets its first frame run.
    void startMenu() {
        startOn("SceneMenu");
        frame();
    }
    // A new app on the menu, for the next case of a table.
    void freshMenu() {
        // googletest calls these two once per test, so a loop over cases has to call them itself.
        // The cases rely on a fresh start: they count events from zero and take the first match.
        // Node pointers from the previous case must be looked up again afterwards.
        TearDown();
        SetUp();
        startMenu();
    }
    SceneMenu* menu() { return screen<SceneMenu>(); }

    // The count is taken by value, as findFile uses it up. A miss is recorded as a failure and
    // null is returned, because the ASSERT macros can't be used in a function that returns a
    // value. Helpers such as panelWith use the result at once, so they need a file that is in the
    // tree.
    Node* node(const std::string& file, int nth = 0) {
        Node* found = findFile(menu(), file, &nth);
        EXPECT_NE(found, nullptr) << file;
        return found;
    }
    // The panel that holds a child showing `file`.
    Node* panelWith(const std::string& file) { return node(file)->parent(); }
    // These lookups take the direct parent, so each names a picture that sits right on its panel
    // and on no other. A shared one, such as the close button, would give whichever panel comes
    // first in the tree.
    Node* settingPanel() { return panelWith("gfx/Speaker.png"); }
    Node* storyPanel() { return panelWith("gfx/ButtonOtomatis.png"); }
    Node* gamesPanel() { return panelWith("gfx/TitlePermainan.png"); }
    Node* exitPanel() { return panelWith("gfx/ButtonKeluar.png"); }
    Node* knob() { return node("gfx/SoundCursor.png"); }
    ProgressBar* bar() { return dynamic_cast<ProgressBar*>(node("gfx/BarAudioFull.png")); }

    // The middle of a sprite's box; on an open panel, its screen position.
    static Vec2 centre(const Node* n) {
        // Works from the box and not from the position, so the result is the middle wherever the
        // sprite is anchored.
        Rect box = n->boundingBox();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void tapOn(const std::string& file, int nth = 0) {
        // Aims at where the node stands now. A sprite on a panel has to be tapped after the panel
        // has come down, since its box does not include the panel's own offset.
        Vec2 c = centre(node(file, nth));
        tap(c.x, c.y);
    }
    // Taps a main-screen button and lets its panel drop in.
    void openWith(const std::string& button) {
        tapOn(button);
        // Gives the drop time to end, so that later taps on the panel's children land on them.
        runFor(1.1);
    }

    int plays(const std::string& file) {
        int n = 0;
        // Stops are recorded as effect events too, so the action is checked besides the file.
        for (const auto& e : events("effect", "file", file))
            if (e.text("action") == "play") ++n;
        return n;
    }
    int musicEvents(const std::string& action) {
        int n = 0;
        // A play counts just for the theme, while a stop counts whichever file it names.
        for (const auto& e : events("music", "action", action))
            if (e.text("file") == "sfx/theme.mp3" || action == "stop") ++n;
        return n;
    }
    // What the menu does as it leaves at time t: the music and effect events
    // up to its stop of all effects, which comes before the next screen is
    // built (whatever that screen then does with the music is its own).
    std::string leavingSteps(double t) {
        std::string out;
        for (const auto& e : rt().trace().events()) {
            // Keeps the events of one instant, with a small tolerance because the times are
            // doubles. The order of the trace is kept, so the result also shows which step came
            // first: leaving for a story page gives "music:stop effect:stop-all".
            if (std::abs(e.t - t) > 1e-9 || (e.type != "music" && e.type != "effect")) continue;
            out += (out.empty() ? "" : " ") + e.type + ":" + e.text("action");
            if (e.type == "effect" && e.text("action") == "stop-all") break;
        }
        return out;
    }
    int hostCalls(const std::string& method) { return static_cast<int>(events("host", "method", method).size()); }
    // An open panel is centred at 384, half the screen height of 768; a closed one waits a full
    // height above, at 384 + 768 = 1152. Half a unit of tolerance absorbs rounding in the
    // movement.
    bool panelDown(Node* panel) { return std::abs(panel->position().y - 384) < 0.5f; }
    bool panelUp(Node* panel) { return std::abs(panel->position().y - 1152) < 0.5f; }
};

// Build and opening ------------------------------------------------------------

TEST_F(MenuTest, OpeningTimeline) {
    startMenu();
    auto log = first("host", "method", "logEvent");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text("arg"), "Menu");
    EXPECT_EQ(hostCalls("getVolume"), 1);
    for (Node* panel : {gamesPanel(), settingPanel(), storyPanel(), exitPanel()}) EXPECT_TRUE(panelUp(panel));

    // runUntil takes a time on the app's clock, while runFor adds to the present time. Stopping at
    // 3.2 lies just past the ad and the theme, both due at 3.0.
    runUntil(3.2);
    auto title = first("effect", "file", "sfx/title.mp3");
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->t, 0.5, 1e-6);
    auto ad = first("host", "method", "showInterstitial");
    ASSERT_TRUE(ad);
    EXPECT_NEAR(ad->t, 3.0, 1e-6);
    auto theme = first("music", "file", "sfx/theme.mp3");
    ASSERT_TRUE(theme);
    EXPECT_NEAR(theme->t, 3.0, 1e-6);
    EXPECT_TRUE(theme->flag("loop"));
}

// The play made by the test is the only one expected: at 3 s the menu finds the theme running and
// leaves it alone, but still asks for the ad. The name is given without its extension and is
// recorded as sfx/theme.mp3.
TEST_F(MenuTest, ThemeAlreadyPlayingIsNotRestarted) {
    startMenu();
    GlobalVar::playBackgroundMusic("sfx/theme", true);
    runUntil(3.2);
    EXPECT_EQ(musicEvents("play"), 1);
    EXPECT_EQ(hostCalls("showInterstitial"), 1);
}

TEST_F(MenuTest, CharactersIdleCycleOfNineSeconds) {
    startMenu();
    // Long enough for two rounds and too short for a third: the first sound falls at 3 and 12 and
    // would come again at 21, the second at 6 and 15 and would come again at 24.
    runUntil(18.5);
    auto a = events("effect", "file", "sfx/s02Paruk.mp3");
    auto c = events("effect", "file", "sfx/s03periketawa.mp3");
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(a[0].t, 3.0, 1e-6);
    EXPECT_NEAR(a[1].t, 12.0, 1e-6);
    EXPECT_NEAR(c[0].t, 6.0, 1e-6);
    EXPECT_NEAR(c[1].t, 15.0, 1e-6);
}

TEST_F(MenuTest, CharaAAndCReturnToRestAfterTheirAnimation) {
    startMenu();
    Node* a = node("gfx/CharaA.png");
    Node* b = node("gfx/CharaB.png");
    Node* c = node("gfx/CharaC.png");
    runUntil(3.5);  // mid-animation of charaA and charaB
    EXPECT_NE(a->position().y, 256.0f);
    EXPECT_LT(b->rotation(), 0.0f);
    // Past the end of charaC's turn, which starts at 6, and well before the next round at 12, so
    // all three have to be at rest.
    runUntil(7.2);
    EXPECT_NEAR(a->position().y, 256, 1e-3);
    EXPECT_NEAR(b->rotation(), 0, 1e-3);
    EXPECT_NEAR(c->position().y, 256, 1e-3);
}

TEST_F(MenuTest, TitleRetouchOnlyWhenReady) {
    startMenu();
    Node* title = node("gfx/Title.png");
    auto touchTitle = [&] {
        // Read at every touch, so the tap follows the title wherever its animation has put it.
        Vec2 p = title->position();
        tap(p.x, p.y);
        frame();
    };
    runUntil(1.0);
    touchTitle();  // before 3 s: not ready yet
    // The one play is the opening's own at 0.5 s; the early touch adds none.
    EXPECT_EQ(plays("sfx/title.mp3"), 1);
    runUntil(3.5);
    touchTitle();
    EXPECT_EQ(plays("sfx/title.mp3"), 2);
    touchTitle();  // busy for 3.1 s
    EXPECT_EQ(plays("sfx/title.mp3"), 2);
    // A little over the 3.1 s of the busy time, counted from the touch that was accepted. The
    // ignored touch in between must not extend it.
    runFor(3.2);
    touchTitle();
    EXPECT_EQ(plays("sfx/title.mp3"), 3);
}

TEST_F(MenuTest, CharaADoesNothingWhileBusyOrOnAPanel) {
    startMenu();
    tapOn("gfx/CharaA.png");
    // Unlike the title, charaA answers before the 3 s mark.
    EXPECT_EQ(plays("sfx/s02Paruk.mp3"), 1);
    runFor(0.3);
    tapOn("gfx/CharaA.png");  // still animating
    EXPECT_EQ(plays("sfx/s02Paruk.mp3"), 1);
    runFor(1.0);
    tapOn("gfx/CharaA.png");
    EXPECT_EQ(plays("sfx/s02Paruk.mp3"), 2);
    runFor(1.0);

    // On a panel neither a touch nor the idle cycle animates it.
    openWith("gfx/ButtonMenu.png");
    tap(77, 256);
    // This spans the idle turns due at 3, 6 and 12. The panel was opened before the first of them,
    // so none may sound and the count stays at the two plays from the touches.
    runUntil(13.0);
    EXPECT_EQ(plays("sfx/s02Paruk.mp3"), 2);
    EXPECT_EQ(plays("sfx/s03periketawa.mp3"), 0);
}

// Panels -----------------------------------------------------------------------

struct PanelCase {
    const char* name;
    const char* openButton;
    const char* panelChild;  // a file that only this panel shows
    const char* closeButton;
};

// The exit panel is left out because it opens with the back key and not with a button; its own
// tests follow below.
const PanelCase kPanels[] = {
    {"games", "gfx/ButtonBermain.png", "gfx/TitlePermainan.png", "gfx/ButtonClose.png"},
    {"settings", "gfx/ButtonMenu.png", "gfx/Speaker.png", "gfx/ButtonClose.png"},
    {"story", "gfx/ButtonCerita.png", "gfx/ButtonOtomatis.png", "gfx/ButtonHomeStory.png"},
};

TEST_F(MenuTest, EachPanelOpensAndClosesWithItsButtonAndTheBackKey) {
    for (const auto& c : kPanels) {
        SCOPED_TRACE(c.name);
        freshMenu();
        // Looked up after the restart, since the nodes of the previous case are gone. The pointer
        // then stays good for the whole case, as the panel moves but is not rebuilt.
        Node* panel = panelWith(c.panelChild);
        openWith(c.openButton);
        EXPECT_TRUE(panelDown(panel));
        // The close button of this panel (three panels share its picture).
        Node* close = nullptr;
        // Searches this panel alone, because a lookup from the root would return the first panel's
        // close button for each case.
        for (const auto& child : panel->children())
            if (child->textureFile() == c.closeButton) close = child.get();
        ASSERT_NE(close, nullptr);
        tap(close->position().x, close->position().y);
        // Closing is given less time than opening: 0.9 s against 1.1 s.
        runFor(0.9);
        EXPECT_TRUE(panelUp(panel));

        openWith(c.openButton);
        EXPECT_TRUE(panelDown(panel));
        back();
        runFor(0.9);
        EXPECT_TRUE(panelUp(panel));
        // Back on the main screen: the same button opens it again.
        openWith(c.openButton);
        EXPECT_TRUE(panelDown(panel));
    }
}

TEST_F(MenuTest, PanelOpensOnTheTouchEndOnly) {
    startMenu();
    Vec2 p = centre(node("gfx/ButtonBermain.png"));
    down(p.x, p.y);
    frame();
    // The press animation and both sounds belong to the touch begin. The panel must stay up for as
    // long as the finger is held, here a full second.
    EXPECT_GT(node("gfx/ButtonBermain.png")->runningActionCount(), 0) << "press animation";
    runFor(1.0);
    EXPECT_TRUE(panelUp(gamesPanel()));
    EXPECT_EQ(plays("sfx/touch.mp3"), 1);
    EXPECT_EQ(plays("sfx/general_pilih_permainan.mp3"), 1);
    up(p.x, p.y);
    runFor(1.1);
    EXPECT_TRUE(panelDown(gamesPanel()));
}

TEST_F(MenuTest, BackKeyTwiceOpensAndClosesTheExitPanel) {
    startMenu();
    back();
    runFor(1.1);
    EXPECT_TRUE(panelDown(exitPanel()));
    back();
    runFor(0.9);
    EXPECT_TRUE(panelUp(exitPanel()));
    // One sound for opening and one for closing.
    EXPECT_EQ(plays("sfx/touch.mp3"), 2);
}

TEST_F(MenuTest, PanelClosedWhileDroppingEndsWhereItStarted) {
    startMenu();
    back();
    // Interrupts the drop part of the way. A closing that moved up by a fixed 768 from there would
    // end above 1152, so this checks that it goes to the resting place itself.
    runFor(0.4);
    back();
    runFor(1.0);
    EXPECT_TRUE(panelUp(exitPanel()));
}

TEST_F(MenuTest, ExitPanelReviewAndExit) {
    startMenu();
    back();
    runFor(1.1);
    tapOn("gfx/ButtonReview.png");
    EXPECT_EQ(hostCalls("showRate"), 1);
    // Asking for a review leaves the menu running with the exit panel open, which is why the exit
    // button can be tapped next.
    EXPECT_TRUE(events("scene", "to", "SceneBye").empty());
    tapOn("gfx/ButtonKeluar.png");
    // Looked up with no runFor in between: leaving for the exit screen has neither the half second
    // of delay nor the fade that games and pages have.
    auto bye = first("scene", "to", "SceneBye");
    ASSERT_TRUE(bye);
    EXPECT_EQ(bye->text("transition"), "none");
}

TEST_F(MenuTest, SettingsLinksCallTheHost) {
    const std::pair<const char*, const char*> cases[] = {
        {"gfx/ButtonRate.png", "showRate"}, {"gfx/ButtonMail.png", "showMail"}, {"gfx/ButtonMore.png", "showMore"}};
    startMenu();
    openWith("gfx/ButtonMenu.png");
    for (const auto& [button, method] : cases) {
        tapOn(button);
        EXPECT_EQ(hostCalls(method), 1) << method;
    }
    EXPECT_EQ(plays("sfx/touch.mp3"), 4);  // the menu button and the three links
}

// Touch routing ------------------------------------------------------------------

TEST_F(MenuTest, ArmedTouchCarriesToALaterTouchEnd) {
    // A touch that begins on a button arms the menu, and lifting the finger off every button does
    // not disarm it. The next touch end then acts on the button beneath it, wherever that touch
    // began. Page 5 is chosen first to show which of the two halves resets the selection.
    startMenu();
    // Select page 5 and go back to the main screen.
    openWith("gfx/ButtonCerita.png");
    tapOn("gfx/PreviewScene5.png");
    tapOn("gfx/ButtonHomeStory.png");
    runFor(1.0);

    // Begins on the games button, ends off every button: nothing opens.
    Vec2 games = centre(node("gfx/ButtonBermain.png"));
    down(games.x, games.y);
    frame();
    up(512, 100);
    runFor(1.1);
    EXPECT_TRUE(panelUp(gamesPanel()));

    // Begins on empty space, ends on the story button: the story panel opens,
    // with no press animation and page 5 still selected.
    Node* story = node("gfx/ButtonCerita.png");
    // Compared as a difference, since the earlier taps have already played this sound.
    int touchesBefore = plays("sfx/touch.mp3");
    down(512, 100);
    frame();
    up(centre(story).x, centre(story).y);
    frame();
    EXPECT_EQ(story->runningActionCount(), 0);
    EXPECT_EQ(plays("sfx/touch.mp3"), touchesBefore);
    runFor(1.1);
    EXPECT_TRUE(panelDown(storyPanel()));
    // The selected preview is the one that pulses. Resetting to page one belongs to the touch
    // begin on the story button, which this gesture skipped, so page 5 is kept.
    EXPECT_GT(node("gfx/PreviewScene5.png")->runningActionCount(), 0);
    EXPECT_EQ(node("gfx/PreviewScene1.png")->runningActionCount(), 0);
}

// The counterpart of the test above: the same gesture, from empty space to the story button, with
// no earlier touch on a button to arm it.
TEST_F(MenuTest, UnarmedTouchEndDoesNothing) {
    startMenu();
    Vec2 story = centre(node("gfx/ButtonCerita.png"));
    down(512, 100);
    frame();
    up(story.x, story.y);
    runFor(1.1);
    EXPECT_TRUE(panelUp(storyPanel()));
}

// Story choice ----------------------------------------------------------------------

TEST_F(MenuTest, StoryButtonSelectsPageOneAndAPreviewOnlySelects) {
    startMenu();
    Node* glow = node("gfx/GlowPreviewScene.png");
    openWith("gfx/ButtonCerita.png");
    tapOn("gfx/PreviewScene9.png");
    runFor(1.0);
    // The glow stands on the selected preview, so its position tells the page: the ninth is the
    // lower right of the grid.
    EXPECT_EQ(glow->position(), (Vec2{634, 230}));
    EXPECT_EQ(events("scene").size(), 1u) << "only the start";
    EXPECT_TRUE(panelDown(storyPanel()));

    tapOn("gfx/ButtonHomeStory.png");
    runFor(1.0);
    openWith("gfx/ButtonCerita.png");
    EXPECT_EQ(glow->position(), (Vec2{116, 650}));
    // Losing the selection must also end the pulse and restore the full size, or the preview would
    // stay at whatever scale it had reached.
    EXPECT_EQ(node("gfx/PreviewScene9.png")->scale(), 1.0f);
}

// The previews follow the number of pages: nine stand where they always
// have; any number keeps within the story panel left of its buttons, in
// reading order, apart, touched and pulsing at the size they are drawn.
TEST_F(MenuTest, PreviewGridFollowsThePageCount) {
    const Vec2 nine[] = {{116, 650}, {375, 650}, {634, 650}, {116, 440}, {375, 440},
                         {634, 440}, {116, 230}, {375, 230}, {634, 230}};
    constexpr Vec2 kPreview{230, 174};
    // Covers a single preview, rows that are not full, the full grid of nine, and the counts
    // beyond it that need smaller previews.
    for (int pages : {1, 2, 4, 5, 9, 10, 16}) {
        SCOPED_TRACE(std::to_string(pages) + " pages");
        TearDown();
        SetUp();
        // Builds the menu through a factory so that the page count can be changed before the
        // constructor lays out the grid; startOn would leave no room for that.
        startWith([pages](const ScreenContext& context) {
            context.book.numScene = pages;
            return scenes::sceneOf<SceneMenu, scenes::kLayerTag>(context);
        });
        frame();
        openWith("gfx/ButtonCerita.png");
        Node* glow = node("gfx/GlowPreviewScene.png");
        // The glow is drawn at the same scale as the previews, so it gives their size. A pulsing
        // preview's own scale would change from frame to frame.
        const float size = glow->scale();
        EXPECT_EQ(size == 1.0f, pages <= 9);
        std::vector<Rect> boxes;
        for (int i = 0; i < pages; ++i) {
            const Vec2 at = node("gfx/PreviewScene" + std::to_string(i + 1) + ".png")->position();
            if (pages == 9) {
                EXPECT_EQ(at, nine[i]) << i;
            }
            // Positions are centres, so half the drawn size is taken off. At full size page 1
            // spans x from 116 - 115 = 1 to 231 and y from 650 - 87 = 563 to 737.
            boxes.push_back({at.x - kPreview.x * size / 2, at.y - kPreview.y * size / 2, kPreview.x * size,
                             kPreview.y * size});
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect& b = boxes[i];
            EXPECT_TRUE(b.x >= 0 && b.x + b.width <= 802 && b.y >= 0 && b.y + b.height <= 768) << i;
            if (i == 0) continue;
            const Rect& a = boxes[i - 1];
            // Neighbours in a row share the same y and must not overlap: page 2 starts at 375 -
            // 115 = 260, past 231. A new row lies lower, and y grows upwards, so its top has to be
            // at or below the previous bottom: 440 + 87 = 527, under 563.
            const bool nextInRow = b.y == a.y && b.x >= a.x + a.width;
            const bool nextRow = b.y + b.height <= a.y;
            EXPECT_TRUE(nextInRow || nextRow) << i;
        }
        // The last preview with a picture: selected by a tap on it, not by
        // one just off its drawn edge.
        const int last = std::min(pages, 9);
        const std::string file = "gfx/PreviewScene" + std::to_string(last) + ".png";
        const Vec2 at = node(file)->position();
        tap(at.x + kPreview.x * size / 2 + 2, at.y);
        // Tells something just for shrunken previews. At a scale of 0.75, for example, the drawn
        // half width is 86.25, so the tap at 88.25 would still fall within a touch area left at
        // the full 115.
        if (size < 1.0f) {
            EXPECT_EQ(glow->position(), node("gfx/PreviewScene1.png")->position()) << "a tap off its drawn edge";
        }
        tapOn(file);
        EXPECT_EQ(glow->position(), at);
        float largest = 0;
        // Steps frame by frame and keeps the largest scale. The pulse has to reach the drawn size
        // without going over it, so one that swung back to 1.0 on a small preview would fail.
        for (int f = 0; f < 60; ++f, frame()) largest = std::max(largest, node(file)->scale());
        EXPECT_FLOAT_EQ(largest, size);
    }
}

TEST_F(MenuTest, ReadingModesStartTheSelectedPage) {
    struct Case {
        const char* button;
        int preview;
        bool autoPlay;
        bool showNaration;
    };
    // The two buttons set opposite flags: one turns on autoPlay, the other the narration text, and
    // the voice is on for both. Page 1 is also the default, so pages 7 and 9 show that the tapped
    // preview is the one used.
    const Case cases[] = {{"gfx/ButtonOtomatis.png", 1, true, false},
                          {"gfx/ButtonBacaSendiri.png", 1, false, true},
                          {"gfx/ButtonOtomatis.png", 7, true, false},
                          {"gfx/ButtonBacaSendiri.png", 9, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " page " + std::to_string(c.preview));
        freshMenu();
        runUntil(3.5);  // the theme plays
        openWith("gfx/ButtonCerita.png");
        tapOn("gfx/PreviewScene" + std::to_string(c.preview) + ".png");
        tapOn(c.button);
        // The half second before leaving is counted from the end of the tap.
        double ended = now();
        EXPECT_EQ(GlobalVar::autoPlay, c.autoPlay);
        EXPECT_EQ(GlobalVar::showNaration, c.showNaration);
        EXPECT_TRUE(GlobalVar::playVoice);
        runFor(0.6);
        auto move = first("scene", "to", "SceneRead" + std::to_string(c.preview));
        ASSERT_TRUE(move);
        EXPECT_NEAR(move->t, ended + 0.5, 1e-6);
        EXPECT_EQ(move->text("transition"), "fade");
        EXPECT_EQ(move->number("duration"), 1.0);
        // The theme was playing, so it has to be stopped here, and before the effects are.
        EXPECT_EQ(leavingSteps(move->t), "music:stop effect:stop-all");
    }
}

// Games --------------------------------------------------------------------------------

TEST_F(MenuTest, GameButtonsLeaveFromTheTouchBegin) {
    for (int game = 1; game <= 4; ++game) {
        SCOPED_TRACE(game);
        freshMenu();
        runUntil(3.5);
        openWith("gfx/ButtonBermain.png");
        Vec2 p = centre(node("gfx/ButtonPermainan" + std::to_string(game) + ".png"));
        // The games leave on the touch begin, unlike the reading buttons; with no touch end sent,
        // nothing else could start the move.
        down(p.x, p.y);  // never lifted
        frame();
        double began = now();
        runFor(0.6);
        auto move = first("scene", "to", "SceneGame0" + std::to_string(game));
        ASSERT_TRUE(move);
        EXPECT_NEAR(move->t, began + 0.5, 1e-6);
        EXPECT_EQ(move->text("transition"), "fade");
        EXPECT_EQ(move->number("duration"), 1.0);
        EXPECT_EQ(leavingSteps(move->t), "effect:stop-all") << "the music keeps playing";
    }
}

TEST_F(MenuTest, SecondChoiceBeforeLeavingBuildsNoSecondScreen) {
    // A double tap on a game, and a second reading button after the first.
    struct Case {
        const char* name;
        const char* panelButton;
        const char* first;
        const char* second;
        const char* to;
    };
    const Case cases[] = {
        {"games", "gfx/ButtonBermain.png", "gfx/ButtonPermainan2.png", "gfx/ButtonPermainan2.png", "SceneGame02"},
        // The choice is read when the menu leaves, so the later game is the one.
        {"games, another game", "gfx/ButtonBermain.png", "gfx/ButtonPermainan2.png", "gfx/ButtonPermainan3.png",
         "SceneGame03"},
        {"story", "gfx/ButtonCerita.png", "gfx/ButtonOtomatis.png", "gfx/ButtonBacaSendiri.png", "SceneRead1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshMenu();
        openWith(c.panelButton);
        tapOn(c.first);
        // Falls within the half second between the first choice and the leaving, so the second tap
        // reaches a menu that is still running.
        runFor(0.2);
        tapOn(c.second);
        // Long enough for the delay and the one second fade, and for a second move to show up if
        // the later tap had scheduled one.
        runFor(3.0);
        auto moves = events("scene");
        // The start of the menu is the first scene event and the single move away the second.
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(moves[1].text("to"), c.to);
        EXPECT_EQ(runningName(), c.to);
    }
}

// Music switch ------------------------------------------------------------------------------

TEST_F(MenuTest, MusicSwitchPersistsAndStartsOrStopsTheTheme) {
    startMenu();
    // The theme starts at 3 s, so there is music for the switch to stop.
    runUntil(3.5);
    openWith("gfx/ButtonMenu.png");
    tapOn("gfx/ButtonMusikOn.png");
    EXPECT_FALSE(GlobalVar::isMusicEnable());
    EXPECT_FALSE(rt().audio().isMusicPlaying());
    auto write = first("setting", "key", "MUSIC");
    ASSERT_TRUE(write);
    EXPECT_EQ(write->text("value"), "false");
    // The switch keeps the touch armed; the switch itself still works.
    tapOn("gfx/ButtonMusikOff.png");
    EXPECT_TRUE(GlobalVar::isMusicEnable());
    EXPECT_TRUE(rt().audio().isMusicPlaying());
    // One play from the opening and one from switching back on.
    EXPECT_EQ(musicEvents("play"), 2);
    tapOn("gfx/ButtonMusikOn.png");
    EXPECT_FALSE(rt().audio().isMusicPlaying());
}

TEST_F(MenuTest, MusicOffKeepsTheThemeOffOnReturn) {
    // Set before the menu is built, since the build chooses the switch's picture by it.
    GlobalVar::setMusicEnable(false);
    startMenu();
    // The lookup is itself the check: it fails unless the switch shows its off picture.
    node("gfx/ButtonMusikOff.png");
    runUntil(4.0);
    EXPECT_EQ(hostCalls("showInterstitial"), 1);
    EXPECT_EQ(musicEvents("play"), 0);
}

// Volume ----------------------------------------------------------------------------------------

TEST_F(MenuTest, BuildDrawsTheHostVolume) {
    startMenu();  // the fixture's host answers 1.0
    // The knob's track starts at 202 and is 620 long, so a volume of 1.0 puts it at 822.
    EXPECT_EQ(knob()->position(), (Vec2{822, 242}));
    EXPECT_FLOAT_EQ(bar()->percentage(), 100);
}

TEST_F(MenuTest, DragsMoveTheKnobByTheFingerPinnedAtBothEnds) {
    struct Step {
        // The finger positions are absolute, and the knob follows the difference from one to the
        // next. From 512, a finger at 700 moves it to 700; 900 and 1000 leave it pinned at 822;
        // going back to 990 takes off 10 at once and gives 812, though the finger is still far
        // past the end.
        float fingerX;
        float knobX;
    };
    struct Case {
        const char* name;
        float startVolume;
        std::vector<Step> steps;
    };
    // The knob starts at 202 + 620 x volume; the finger starts on it.
    const Case cases[] = {
        {"left then right", 0.5f, {{412, 412}, {513, 513}}},
        {"past the right end, then back at once", 0.5f, {{700, 700}, {900, 822}, {1000, 822}, {990, 812}}},
        {"past the left end, then back at once", 0.5f, {{100, 202}, {0, 202}, {10, 212}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Must stand between the two calls, because SetUp gives the host its volume and the menu
        // reads it while being built.
        hostVolume = c.startVolume;
        SetUp();
        startMenu();
        openWith("gfx/ButtonMenu.png");
        int setsBefore = hostCalls("setVolume");
        Vec2 start = knob()->position();
        down(start.x, start.y);
        frame();
        for (const auto& s : c.steps) {
            move(s.fingerX, start.y + 30);  // only the horizontal movement counts
            frame();
            EXPECT_FLOAT_EQ(knob()->position().x, s.knobX) << s.fingerX;
            EXPECT_FLOAT_EQ(knob()->position().y, 242);
            // The same track in reverse: a knob at 412 means (412 - 202) / 620, about 0.339, and
            // the bar shows it in percent, hence the 6.2.
            EXPECT_NEAR(GlobalVar::volume, (s.knobX - 202) / 620, 1e-6);
            EXPECT_NEAR(bar()->percentage(), (s.knobX - 202) / 6.2f, 1e-3);
        }
        // Lifting the finger far away must not move the knob or send another volume.
        up(0, 0);
        frame();
        auto sets = events("host", "method", "setVolume");
        // One call to the host for each movement, also for those where the knob is pinned and the
        // volume stays the same.
        ASSERT_EQ(static_cast<int>(sets.size()) - setsBefore, static_cast<int>(c.steps.size()));
        EXPECT_NEAR(sets.back().number("arg"), GlobalVar::volume, 1e-6);
    }
}

TEST_F(MenuTest, DragNotBeginningOnTheKnobChangesNothing) {
    startMenu();
    openWith("gfx/ButtonMenu.png");
    // The knob is at 822. The touch begin alone decides whether a drag starts, so the movement
    // that follows is ignored.
    down(500, 242);  // on the bar, not the knob
    frame();
    move(300, 242);
    frame();
    up(300, 242);
    frame();
    EXPECT_EQ(knob()->position(), (Vec2{822, 242}));
    EXPECT_EQ(GlobalVar::volume, 1.0f);
    EXPECT_EQ(hostCalls("setVolume"), 0);
}

TEST_F(MenuTest, HostWithoutGetVolumeLeavesTheSliderEmpty) {
    // Replaces the fixture's host before the menu is built, as the build is when the volume is
    // asked for. A host with no answer counts as 0, the left end of the track.
    HostBridge::install(std::make_unique<DesktopHost>(std::nullopt));
    startMenu();
    EXPECT_EQ(GlobalVar::volume, 0.0f);
    EXPECT_EQ(knob()->position(), (Vec2{202, 242}));
    EXPECT_FLOAT_EQ(bar()->percentage(), 0);
}

TEST_F(MenuTest, OutOfRangeHostVolumeIsDrawnUnclampedUntilTheNextDrag) {
    HostBridge::install(std::make_unique<DesktopHost>(1.5f));
    startMenu();
    // 620 x 1.5 = 930, well beyond the right end at 620.
    EXPECT_FLOAT_EQ(knob()->position().x, 202 + 930);
    EXPECT_FLOAT_EQ(bar()->percentage(), 150);

    native::updateVolume(-0.5f);
    EXPECT_FLOAT_EQ(knob()->position().x, 202 - 310);
    EXPECT_FLOAT_EQ(bar()->percentage(), -50);

    native::updateVolume(1.05f);  // a knob still on the screen, past the right end
    openWith("gfx/ButtonMenu.png");
    Vec2 k = knob()->position();
    EXPECT_FLOAT_EQ(k.x, 202 + 651);
    down(k.x, k.y);
    frame();
    move(k.x - 10, k.y);  // offset 651 - 10, clamped to 620
    frame();
    EXPECT_FLOAT_EQ(knob()->position().x, 822);
    // A drag stores the volume of the clamped offset, 620 / 620, so the first movement brings the
    // value back into range.
    EXPECT_EQ(GlobalVar::volume, 1.0f);
    EXPECT_FLOAT_EQ(bar()->percentage(), 100);
}

TEST_F(MenuTest, HostVolumeCallbackReachesOnlyARunningMenu) {
    startMenu();
    native::updateVolume(0.25f);  // settings closed: redrawn anyway
    EXPECT_EQ(GlobalVar::volume, 0.25f);
    EXPECT_FLOAT_EQ(knob()->position().x, 202 + 155);
    EXPECT_FLOAT_EQ(bar()->percentage(), 25);

    openWith("gfx/ButtonBermain.png");
    tapOn("gfx/ButtonPermainan1.png");
    // Past the half second of delay and into the fade, when the running scene is the transition
    // and no longer the menu.
    runFor(0.6);
    ASSERT_EQ(runningName(), "transition");
    native::updateVolume(0.75f);
    // A callback that finds no running menu is dropped altogether: it does not even store the
    // value, so 0.25 stays.
    EXPECT_EQ(GlobalVar::volume, 0.25f);
    // 1.8 s after the tap in all, beyond the 0.5 s delay and the 1 s fade, so the game itself is
    // now running.
    runFor(1.2);
    ASSERT_EQ(runningName(), "SceneGame01");
    native::updateVolume(0.75f);
    EXPECT_EQ(GlobalVar::volume, 0.25f);
}
