// The jigsaw: the drop-down column, the puzzles it builds, picking up and
// dropping pieces, the stars at the end, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GlobalVar.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/FlowerBurst.h"
#include "engine/nodes/Sprite.h"
#include "games/SceneGame03.h"
#include "GameTestKit.h"

using gamekit::near;
using kite::Vec2;

namespace {

constexpr Vec2 kDropDown{954, 708};
constexpr Vec2 kHome{70, 708};
// The column is open and accepts a press 1.5 s after it starts to open.
constexpr double kColumnOpen = 1.5;

Vec2 centre(const kite::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
// Where the count button of a level rests while the column is open.
Vec2 countButton(int level) { return {954, 588.0f - 100.0f * (level - 1)}; }

class Game03Test : public gamekit::GameTest<SceneGame03> {
protected:
    void start() {
        open("SceneGame03");
        runUntil(kColumnOpen + 0.05);
    }
    // Presses a count button of the open column and waits for its puzzle
    // (built 0.5 s after the press) and for the column to leave the right
    // edge, where it would cover pieces.
    void choose(int level) {
        tap(countButton(level).x, countButton(level).y);
        runFor(0.75);
        geometry = SceneGame03::level(level);
    }
    // Opens the column again (after a choice) and chooses.
    void chooseAgain(int level) {
        openColumnAgain();
        choose(level);
    }
    void openColumnAgain() {
        runFor(0.6);  // the column has finished shutting
        tap(kDropDown.x, kDropDown.y);
        runFor(kColumnOpen + 0.05);
    }

    kite::Sprite* piece(int p) {
        return static_cast<kite::Sprite*>(game->childByTag(SceneGame03::kPieceTagBase + 1 + p));
    }
    // The piece lying on the left or the right edge (level 1 has one of each);
    // the open column covers the right one.
    int pieceOnSide(bool left) {
        for (int p = 0; piece(p); ++p)
            if ((piece(p)->position().x < 512) == left) return p;
        return -1;
    }
    int pieceCount() {
        int n = 0;
        while (piece(n)) ++n;
        return n;
    }
    // A button of the game's menu by the art it shows.
    kite::Node* buttonShowing(const std::string& file) {
        for (const auto& c : game->children())
            for (const auto& item : c->children())
                if (auto* b = dynamic_cast<kite::ImageButton*>(item.get()); b && b->normalImage()->textureFile() == file)
                    return b;
        return nullptr;
    }
    kite::Node* countButtonNode(int level) {
        static const char* const files[] = {"gfx/SceneGame03/ButtonPuzzle02.png", "gfx/SceneGame03/ButtonPuzzle04.png",
                                            "gfx/SceneGame03/ButtonPuzzle06.png", "gfx/SceneGame03/ButtonPuzzle09.png",
                                            "gfx/SceneGame03/ButtonPuzzle16.png"};
        return buttonShowing(files[level - 1]);
    }
    kite::Node* dropDownNode() { return buttonShowing("gfx/SceneGame03/ButtonPilihJumlahPuzzle.png"); }

    using GameTest::drag;
    // Picks piece p up where it lies, drags it to `to` and lets go.
    void drag(int p, Vec2 to) { drag(piece(p)->position(), to); }
    // Drops every piece into its own rectangle, one after another.
    void solve() {
        for (int p = 0; p < geometry->pieceCount; ++p) {
            drag(p, centre(geometry->drops[p]));
            runFor(0.25);
        }
    }
    // Drops piece p somewhere wrong and waits for it to lie at the side again.
    void dropWrong(int p) {
        drag(p, {512, 60});
        runFor(0.35);
    }

    const SceneGame03::Level* geometry = nullptr;
};

}  // namespace

TEST_F(Game03Test, OpensTheColumnByItselfWhileTheHintBobs) {
    open("SceneGame03");
    EXPECT_TRUE(first("music", "file", "sfx/theme_play.mp3"));
    auto title = first("effect", "file", "sfx/title_bermain_puzzle.mp3");
    ASSERT_TRUE(title);
    EXPECT_EQ(plays("sfx/touch.mp3"), 1u);  // the drop-down pressed by the game itself

    runUntil(kColumnOpen + 0.05);
    // The count buttons rest in a column under the drop-down, 2 pieces on top.
    for (int level = 1; level <= 5; ++level)
        EXPECT_TRUE(near(countButtonNode(level)->position(), countButton(level))) << level;
    EXPECT_NEAR(dropDownNode()->rotation(), -90, 1e-3);
    EXPECT_EQ(withFile("gfx/SceneGame03/PanelButtonPuzzle.png")->opacity(), 255);
    EXPECT_FALSE(withFile("gfx/SceneGame03/PanelPlay.png")->visible());
    kite::Node* hint = game->childByTag(SceneGame03::kHelpTag);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->visible());
    EXPECT_NEAR(hint->position().y, 300 + 240 * 0.55 / 2, 0.5);  // down 120 in 1 s, then rising 240 in 2 s

    // No puzzle yet: a touch on the board or the sides reaches nothing.
    const size_t sounds = events("effect").size();
    drag({100, 420}, {398, 441});
    drag({512, 441}, {662, 441});
    EXPECT_EQ(events("effect").size(), sounds);
    EXPECT_EQ(pieceCount(), 0);
}

TEST_F(Game03Test, ButtonsDoNothingWhileTheColumnSlides) {
    open("SceneGame03");
    runUntil(0.9);  // the 2-piece button is at rest, the 16-piece one still moving
    tap(countButton(1).x, countButton(1).y);
    tap(kDropDown.x, kDropDown.y);
    runFor(0.6);
    EXPECT_EQ(plays("sfx/touch.mp3"), 1u);
    EXPECT_EQ(pieceCount(), 0);
    EXPECT_TRUE(game->childByTag(SceneGame03::kHelpTag)->visible());

    // Once the column has settled the same press is taken.
    tap(countButton(1).x, countButton(1).y);
    runFor(0.55);
    EXPECT_EQ(pieceCount(), 2);

    // The column still shuts after the choice: the drop-down waits until its
    // arrow has turned back, and then the column opens whole.
    tap(kDropDown.x, kDropDown.y);
    EXPECT_EQ(plays("sfx/touch.mp3"), 2u);
    runFor(0.55);
    tap(kDropDown.x, kDropDown.y);
    EXPECT_EQ(plays("sfx/touch.mp3"), 3u);
    runFor(kColumnOpen + 0.05);
    for (int level = 1; level <= 5; ++level)
        EXPECT_TRUE(near(countButtonNode(level)->position(), countButton(level))) << level;
    EXPECT_NEAR(dropDownNode()->rotation(), -90, 1e-3);
}

TEST_F(Game03Test, TheDropDownShutsTheColumnAndOpensItAgain) {
    start();
    ASSERT_NE(countButtonNode(4), nullptr);
    tap(kDropDown.x, kDropDown.y);
    runFor(0.55);
    EXPECT_EQ(countButtonNode(4)->position().y, 288);  // the 9-piece button waits 0.6 s on the way up
    EXPECT_GT(countButtonNode(1)->position().y, 588);
    runFor(1.0);
    for (int level = 1; level <= 5; ++level) EXPECT_NEAR(countButtonNode(level)->position().y, 838, 1e-3) << level;
    EXPECT_EQ(withFile("gfx/SceneGame03/PanelButtonPuzzle.png")->opacity(), 0);
    EXPECT_NEAR(dropDownNode()->rotation(), 0, 1e-3);

    tap(kDropDown.x, kDropDown.y);
    runFor(kColumnOpen + 0.05);
    EXPECT_NEAR(countButtonNode(1)->position().y, 588, 1e-3);
    EXPECT_NEAR(dropDownNode()->rotation(), -90, 1e-3);
    EXPECT_EQ(plays("sfx/touch.mp3"), 3u);
}

TEST_F(Game03Test, EachChoiceBuildsItsShuffledPuzzleOnItsOutline) {
    struct Case {
        int level, pieces;
        float scale;
        const char* panel;
        int sampleP;
        Vec2 sampleTarget;
        kite::Rect sampleDrop;
        Vec2 sampleSide;
    } cases[] = {
        {1, 2, 0.4f, "gfx/SceneGame03/Panel2.png", 1, {662, 441}, {612, 341, 100, 200}, {924, 420}},
        {2, 4, 0.4f, "gfx/SceneGame03/Panel4.png", 3, {626, 291}, {612, 241, 100, 100}, {924, 300}},
        {3, 6, 0.5f, "gfx/SceneGame03/Panel6.png", 2, {712, 555}, {672, 541, 80, 100}, {100, 160}},
        {4, 9, 0.5f, "gfx/SceneGame03/Panel9.png", 4, {512, 441}, {462, 401, 80, 80}, {100, 100}},
        {5, 16, 0.4f, "gfx/SceneGame03/Panel16.png", 3, {737, 648}, {707, 636, 60, 80}, {140, 540}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        restart();
        start();
        choose(c.level);
        ASSERT_EQ(pieceCount(), c.pieces);
        ASSERT_EQ(geometry->pieceCount, c.pieces);
        EXPECT_EQ(geometry->targets[c.sampleP], c.sampleTarget);
        EXPECT_EQ(geometry->drops[c.sampleP], c.sampleDrop);
        EXPECT_NE(std::find(geometry->sides.begin(), geometry->sides.begin() + c.pieces, c.sampleSide),
                  geometry->sides.begin() + c.pieces);

        // Each piece lies shrunk on a side position of its own.
        std::vector<bool> taken(c.pieces, false);
        for (int p = 0; p < c.pieces; ++p) {
            EXPECT_EQ(piece(p)->textureFile(),
                      "gfx/SceneGame03/Puzzle" + std::to_string(c.level) + "/" + std::to_string(p + 1) + ".png");
            EXPECT_FLOAT_EQ(piece(p)->scale(), c.scale);
            auto at = std::find(geometry->sides.begin(), geometry->sides.begin() + c.pieces, piece(p)->position());
            ASSERT_NE(at, geometry->sides.begin() + c.pieces) << "piece " << p;
            EXPECT_FALSE(taken[at - geometry->sides.begin()]);
            taken[at - geometry->sides.begin()] = true;
        }
        EXPECT_FALSE(game->childByTag(SceneGame03::kHelpTag)->visible());
        EXPECT_TRUE(withFile("gfx/SceneGame03/PanelPlay.png")->visible());
        int panelsShown = 0;
        for (const auto& ch : game->children())
            if (ch->textureFile().rfind("gfx/SceneGame03/Panel", 0) == 0 && ch->textureFile() != "gfx/SceneGame03/PanelPlay.png" &&
                ch->textureFile() != "gfx/SceneGame03/PanelButtonPuzzle.png" && ch->visible()) {
                ++panelsShown;
                EXPECT_EQ(ch->textureFile(), c.panel);
            }
        EXPECT_EQ(panelsShown, 1);

        // The column has shut: every count button waits above the screen again.
        runFor(0.6);
        for (int level = 1; level <= 5; ++level) {
            EXPECT_EQ(countButtonNode(level)->position(), Vec2(954, 838));
            EXPECT_EQ(countButtonNode(level)->opacity(), 255);
        }
        EXPECT_NEAR(dropDownNode()->rotation(), 0, 1e-3);
        EXPECT_EQ(withFile("gfx/SceneGame03/PanelButtonPuzzle.png")->opacity(), 0);
    }
}

TEST_F(Game03Test, ACorrectDropSnapsThePieceInForGood) {
    start();
    choose(2);
    const kite::Rect drop = geometry->drops[0];
    drag(0, {drop.x, drop.y});  // the rectangle's corner counts
    EXPECT_EQ(plays("sfx/star.mp3"), 1u);
    EXPECT_EQ(piece(0)->z(), 1);
    runFor(0.3);
    EXPECT_EQ(piece(0)->position(), geometry->targets[0]);
    EXPECT_FLOAT_EQ(piece(0)->scale(), 1.0f);

    // A piece on its target is not picked up, so it is neither heard nor moved.
    const size_t touches = plays("sfx/touch.mp3");
    drag(0, {512, 60});
    runFor(0.4);
    EXPECT_EQ(plays("sfx/touch.mp3"), touches);
    EXPECT_EQ(piece(0)->position(), geometry->targets[0]);
}

TEST_F(Game03Test, AnyOtherDropSendsThePieceBackShrunk) {
    start();
    choose(2);
    const kite::Rect own = geometry->drops[0];
    const Vec2 drops[] = {
        centre(geometry->drops[1]),    // another piece's place
        geometry->targets[3],          // and another's
        {own.x - 0.5f, own.y + 10},    // just left of its own rectangle
        {own.x + 10, own.maxY() + 0.5f},  // just above it
        {512, 60},                     // below the board
    };
    for (Vec2 at : drops) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        const Vec2 side = piece(0)->position();
        const size_t wrongs = plays("sfx/wrong.mp3");
        drag(0, at);
        EXPECT_EQ(plays("sfx/wrong.mp3"), wrongs + 1);
        runFor(0.35);
        EXPECT_TRUE(near(piece(0)->position(), side));
        EXPECT_FLOAT_EQ(piece(0)->scale(), 0.4f);
    }
    EXPECT_EQ(plays("sfx/star.mp3"), 0u);
}

TEST_F(Game03Test, ADragCutShortByATripToTheBackgroundIsNoDrop) {
    start();
    choose(1);
    const Vec2 side = piece(0)->position();
    hold(side, centre(geometry->drops[0]));  // held right over its own rectangle
    cancelByBackground(centre(geometry->drops[0]));
    runFor(0.35);
    EXPECT_TRUE(near(piece(0)->position(), side));
    EXPECT_FLOAT_EQ(piece(0)->scale(), 0.4f);
    EXPECT_EQ(plays("sfx/star.mp3") + plays("sfx/wrong.mp3"), 0u) << "the cancelled drag was judged";
    // And the next drag works as ever.
    drag(0, centre(geometry->drops[0]));
    EXPECT_EQ(plays("sfx/star.mp3"), 1u);
}

TEST_F(Game03Test, AFinishedPuzzleBurstsThenOpensTheResultWithStarsForItsPickUps) {
    struct Case {
        const char* name;
        int level, wrongDrops, stars;
    } cases[] = {
        {"2 pieces, no wrong drop", 1, 0, 5},
        {"2 pieces, 3 pick-ups", 1, 1, 3},
        {"16 pieces, 20 pick-ups", 5, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        start();
        choose(c.level);
        for (int w = 0; w < c.wrongDrops; ++w) dropWrong(w);
        EXPECT_EQ(plays("sfx/touch.mp3"), 2u + c.wrongDrops);  // the two presses, then the pick-ups

        // The last piece reaches its target 0.2 s after its drop.
        for (int p = 0; p + 1 < geometry->pieceCount; ++p) {
            drag(p, centre(geometry->drops[p]));
            runFor(0.25);
        }
        drag(geometry->pieceCount - 1, centre(geometry->drops[geometry->pieceCount - 1]));
        const double arrived = now() + 0.2;
        EXPECT_EQ(plays("sfx/touch.mp3"), 2u + c.wrongDrops + geometry->pieceCount);
        runUntil(arrived + 0.5);
        auto ring = first("effect", "file", "sfx/starall.mp3");
        ASSERT_TRUE(ring);
        EXPECT_NEAR(ring->t, arrived + 0.5, 0.02);
        const auto bursts = gamekit::childrenOfType<const kite::FlowerBurst>(*game);
        for (const auto* b : bursts) {
            EXPECT_EQ(b->textureFile(), "gfx/ResultsBintangGold.png");
            EXPECT_EQ(b->z(), 1);
            EXPECT_EQ(b->position(), Vec2(512, 384));
            EXPECT_DOUBLE_EQ(b->duration(), 1.0);
            EXPECT_FLOAT_EQ(b->speed(), 150.0f);
            EXPECT_FLOAT_EQ(b->petalLife(), 1.0f);
        }
        EXPECT_FALSE(bursts.empty());

        runUntil(arrived + 2.05);
        auto scene = first("scene", "to", "SceneResult");
        ASSERT_TRUE(scene);
        EXPECT_NEAR(scene->t, arrived + 2.0, 0.02);
        gamekit::expectTransition(*scene, "tiles-bottom-left", 0.5);
        EXPECT_TRUE(first("effect", "action", "stop-all"));
        EXPECT_TRUE(first("music", "action", "stop"));
        EXPECT_EQ(GlobalVar::resultsGame, 3);
        EXPECT_EQ(GlobalVar::resultsStar, c.stars);
        EXPECT_EQ(GlobalVar::resultsScore, 0);
        EXPECT_EQ(GlobalVar::resultsType, 0);
    }
}

TEST_F(Game03Test, ChoosingAgainBuildsAFreshPuzzleAndStartsTheCountAgain) {
    start();
    choose(1);
    dropWrong(0);
    drag(1, centre(geometry->drops[1]));
    runFor(0.3);

    // The same level again: both pieces back at the side, and a clean solve
    // from here is worth five stars.
    chooseAgain(1);
    ASSERT_EQ(pieceCount(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_FLOAT_EQ(piece(p)->scale(), 0.4f);
        EXPECT_EQ(piece(p)->position().y, 420);
    }
    solve();
    runFor(2.1);
    EXPECT_TRUE(first("scene", "to", "SceneResult"));
    EXPECT_EQ(GlobalVar::resultsStar, 5);
}

TEST_F(Game03Test, ThePiecesStayDraggableWhileTheColumnIsOpenAgain) {
    start();
    choose(1);
    const int right = pieceOnSide(false), left = pieceOnSide(true);
    drag(right, centre(geometry->drops[right]));
    openColumnAgain();
    drag(left, centre(geometry->drops[left]));
    runFor(0.3);
    EXPECT_EQ(piece(left)->position(), geometry->targets[left]);
    EXPECT_EQ(pieceCount(), 2);
}

TEST_F(Game03Test, APieceCaughtOnItsWayBackStillLandsExactlyAndFinishesThePuzzle) {
    start();
    choose(1);
    drag(0, {512, 60});
    frame();  // just set off home: the way back would outlast the glide in
    drag(0, centre(geometry->drops[0]));
    runFor(0.5);
    EXPECT_EQ(piece(0)->position(), geometry->targets[0]);
    EXPECT_FLOAT_EQ(piece(0)->scale(), 1.0f);

    // A piece gliding onto its place cannot be caught on the way.
    drag(1, centre(geometry->drops[1]));
    const size_t touches = plays("sfx/touch.mp3");
    const Vec2 gliding = piece(1)->position();
    drag(gliding, {512, 60});
    EXPECT_EQ(plays("sfx/touch.mp3"), touches);
    runFor(0.3);
    EXPECT_EQ(piece(1)->position(), geometry->targets[1]);
    runFor(2.0);
    EXPECT_TRUE(first("scene", "to", "SceneResult"));
    EXPECT_EQ(GlobalVar::resultsStar, 3);  // 2 right out of 3 pick-ups
}

TEST_F(Game03Test, ANewChoiceJustAfterTheFinishKeepsTheFinishedPuzzlesStars) {
    start();
    choose(1);
    const int right = pieceOnSide(false), left = pieceOnSide(true);
    dropWrong(right);
    drag(right, centre(geometry->drops[right]));
    openColumnAgain();
    drag(left, centre(geometry->drops[left]));  // finished: 2 right of 3, three stars
    runFor(0.25);
    tap(countButton(2).x, countButton(2).y);    // a new puzzle half a second later
    runFor(0.6);
    EXPECT_EQ(pieceCount(), 4);
    runFor(1.5);
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneResult");
    EXPECT_EQ(GlobalVar::resultsStar, 3);
}

TEST_F(Game03Test, HomeButtonAndBackKeyLeaveForTheMenuWithoutAResult) {
    for (bool useBackKey : {false, true}) {
        SCOPED_TRACE(useBackKey ? "back key" : "home button");
        restart();
        GlobalVar::resultsStar = 4;
        start();
        choose(1);
        const double pressed = now();
        pressHomeOrBack(useBackKey, kHome);
        runFor(0.6);
        auto scene = first("scene", "to", "SceneMenu");
        ASSERT_TRUE(scene);
        gamekit::expectFadeAfterPress(*scene, pressed);
        EXPECT_EQ(scene->number("duration"), 0.5);
        EXPECT_EQ(GlobalVar::resultsStar, 4);
        EXPECT_EQ(GlobalVar::resultsGame, 0);
    }
}

TEST_F(Game03Test, HomeAfterTheFinishLeavesOnceForTheResult) {
    start();
    choose(1);
    solve();
    const double pressed = now();
    tap(kHome.x, kHome.y);
    tap(kHome.x, kHome.y);
    runFor(3.0);
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneResult");
    EXPECT_NEAR(scenes[1].t - pressed, 0.5, 0.05);  // the press, not the 2 s wait
    EXPECT_EQ(scenes[1].text("transition"), "tiles-bottom-left");
    EXPECT_EQ(GlobalVar::resultsStar, 5);
}

TEST(Game03Stars, WholeFifthsOfRightDropsPerPickUp) {
    struct Case {
        int correct, picks, stars;
    } cases[] = {{2, 2, 5}, {16, 16, 5}, {16, 20, 4}, {2, 3, 3}, {9, 10, 4}, {6, 10, 3},
                 {3, 5, 3},  {2, 5, 2},  {4, 20, 1}, {1, 6, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SceneGame03::starsFor(c.correct, c.picks), c.stars) << c.correct << " of " << c.picks;
}
