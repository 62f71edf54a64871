// The result screen: stars one by one with their sounds, the final step with
// the rating picture or the score, buttons that are live only at full size,
// and where each way out leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GlobalVar.h"
#include "engine/nodes/Label.h"
#include "scenes/SceneResult.h"
#include "support/AppFixture.h"

namespace {

// Where the tests tap, in design units: both buttons sit at one height, so only x picks the
// button.
constexpr float kReplayX = 65, kMenuX = 960, kButtonY = 80;

class ResultTest : public AppFixture {
protected:
    // The four globals are all the screen is given, so they are set before it starts. A second
    // call needs the app torn down and set up again first if its events are to be counted from
    // zero.
    void start(int game, int stars, int score, int type) {
        GlobalVar::resultsGame = game;
        GlobalVar::resultsStar = stars;
        GlobalVar::resultsScore = score;
        GlobalVar::resultsType = type;
        startOn("SceneResult");
        result = screen<SceneResult>();
        ASSERT_NE(result, nullptr);
    }
    // Looks at the screen's direct children only and keeps their order, which the star test relies
    // on to number the stars from the left of the list.
    std::vector<const kite::Node*> nodes(const std::string& file) {
        std::vector<const kite::Node*> out;
        for (const auto& c : result->children())
            if (c->textureFile() == file) out.push_back(c.get());
        return out;
    }
    const kite::Node* node(const std::string& file) {
        auto all = nodes(file);
        return all.empty() ? nullptr : all.front();
    }
    // Takes the first label among the children as the score.
    const kite::Label* scoreLabel() {
        for (const auto& c : result->children())
            if (auto* l = dynamic_cast<const kite::Label*>(c.get())) return l;
        return nullptr;
    }
    // Filters on the action as well as the file, so an effect event that is not a play is not
    // counted. Times are in seconds on the clock runUntil() uses.
    std::vector<double> playTimes(const std::string& file) {
        std::vector<double> out;
        for (const auto& e : events("effect", "file", file))
            if (e.text("action") == "play") out.push_back(e.t);
        return out;
    }
    // Scene changes after the start on this screen.
    std::vector<kite::TraceEvent> moves() {
        // The first scene event is the one start() caused and is skipped, so start() must have run
        // before this.
        auto all = events("scene");
        return {all.begin() + 1, all.end()};
    }

    // Null until start() runs; the node lookups read its children.
    SceneResult* result = nullptr;
};

// The sizes are compared first, as a fatal check, so the loop never reads past the end of a
// shorter list. An empty `want` asserts that the sound never played.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << what << " #" << i;
}

struct StarCase {
    const char* name;
    int stars;
    int type;
    std::vector<double> starSounds;  // "sfx/star"
    std::vector<double> starAll;     // "sfx/starall"
    // Half a second after the last star: three stars sound at 1, 1.5 and 2, so 2.5. With no star
    // to fill it is 0.
    double finalAt;                  // the final sound and the buttons' growth start
};

class ResultStars : public ResultTest, public ::testing::WithParamInterface<StarCase> {};

}  // namespace

TEST_P(ResultStars, FillOneByOneThenShowTheFinal) {
    const StarCase& c = GetParam();
    start(2, c.stars, 346, c.type);
    // Past the latest case: five stars reach their final at 3.5 and the buttons are grown by 4.
    runUntil(5);

    expectTimes(playTimes("sfx/star.mp3"), c.starSounds, "star");
    expectTimes(playTimes("sfx/starall.mp3"), c.starAll, "starall");
    for (int n = 1; n <= 5; ++n) {
        std::vector<double> want;
        // Star counts of 0 and 9 match no n, so those cases expect no result sound at all.
        if (n == c.stars) want.push_back(c.finalAt);
        expectTimes(playTimes("sfx/result" + std::to_string(n) + ".mp3"), want, "result" + std::to_string(n));
    }
    auto gold = nodes("gfx/ResultsBintangGold.png");
    ASSERT_EQ(gold.size(), 5u);
    // Each filled star makes one sound, and the fifth makes "starall" instead of "star": 4 + 1 = 5
    // for five stars, 0 for the out-of-range 9.
    const int filled = static_cast<int>(c.starSounds.size() + c.starAll.size());
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(gold[k]->scale(), k < filled ? 1 : 0) << "star " << k + 1;

    // Type 0 shows the rating picture of the stars; any other type the score.
    for (int n = 1; n <= 5; ++n) {
        const float want = (c.type == 0 && n == c.stars) ? 0.7f : 0;
        EXPECT_NEAR(node("gfx/ResultsHasil" + std::to_string(n) + ".png")->scale(), want, 1e-6) << "rating " << n;
    }
    ASSERT_NE(scoreLabel(), nullptr);
    EXPECT_EQ(scoreLabel()->visible(), c.type != 0);
    EXPECT_EQ(scoreLabel()->text(), "346");
}

TEST_P(ResultStars, ButtonsGrowInAtTheFinalAndOnlyThenTakeTouches) {
    const StarCase& c = GetParam();
    start(2, c.stars, 0, c.type);
    // Halfway through the half-second growth: 2.75 for three stars.
    runUntil(c.finalAt + 0.25);
    const kite::Node* replay = node("gfx/ResultsButtonMainLagi.png");
    EXPECT_GT(replay->scale(), 0);
    EXPECT_LT(replay->scale(), 1);
    tap(kReplayX, kButtonY);
    tap(kMenuX, kButtonY);
    runUntil(c.finalAt + 0.5);
    EXPECT_EQ(replay->scale(), 1.0f);
    EXPECT_TRUE(playTimes("sfx/touch.mp3").empty());
    // A press that was taken changes the scene about 0.5 s later, so a whole second is allowed
    // before finding no move.
    runFor(1);
    EXPECT_TRUE(moves().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stars, ResultStars,
    ::testing::Values(StarCase{"None", 0, 1, {}, {}, 0},
                      StarCase{"ThreeWithScore", 3, 1, {1, 1.5, 2}, {}, 2.5},
                      StarCase{"ThreeWithRating", 3, 0, {1, 1.5, 2}, {}, 2.5},
                      StarCase{"FiveWithRating", 5, 0, {1, 1.5, 2, 2.5}, {3}, 3.5},
                      StarCase{"OutOfRange", 9, 0, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultTest, OnlyTheIconOfTheFinishedGameShows) {
    start(3, 0, 0, 0);
    for (int g = 1; g <= 4; ++g)
        EXPECT_EQ(node("gfx/ButtonPermainan" + std::to_string(g) + ".png")->visible(), g == 3) << g;
}

TEST_F(ResultTest, ButtonsLeadBackToTheGameOrToTheMenu) {
    struct Case {
        int game;
        float x;
        const char* to;
    } cases[] = {{1, kReplayX, "SceneGame01"}, {2, kReplayX, "SceneGame02"}, {3, kReplayX, "SceneGame03"},
                 {4, kReplayX, "SceneGame04"}, {0, kReplayX, "SceneMenu"},   {2, kMenuX, "SceneMenu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("game ") + std::to_string(c.game) + " to " + c.to);
        // A fresh app for each case, so the touch and scene counts start from none. The pair keeps
        // the framework's own SetUp and TearDown balanced.
        TearDown();
        SetUp();
        start(c.game, 2, 0, 1);
        // Two stars sound at 1 and 1.5, the final comes at 2 and the growth takes 0.5.
        runUntil(2.5);  // the buttons are full size
        tap(c.x, kButtonY);
        const double pressed = now();
        EXPECT_EQ(playTimes("sfx/touch.mp3").size(), 1u);
        runFor(0.6);
        auto m = moves();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].text("to"), c.to);
        EXPECT_EQ(m[0].text("transition"), "fade");
        EXPECT_EQ(m[0].number("duration"), 1.0);
        EXPECT_NEAR(m[0].t - pressed, 0.5, 0.05);
        // Leaving the screen must also unload its sounds.
        for (const char* sound : {"sfx/star.mp3", "sfx/starall.mp3", "sfx/result1.mp3", "sfx/result5.mp3"})
            EXPECT_FALSE(rt().audio().isEffectLoaded(sound)) << sound;
    }
}

TEST_F(ResultTest, AReplayOfAnUnknownGameStaysPut) {
    start(7, 0, 0, 1);
    // With no stars the buttons grow from 0 to 0.5, so they are live by now.
    runUntil(0.6);
    tap(kReplayX, kButtonY);
    runFor(1);
    EXPECT_TRUE(moves().empty());
    // The menu button still works.
    tap(kMenuX, kButtonY);
    runFor(0.6);
    ASSERT_EQ(moves().size(), 1u);
    EXPECT_EQ(moves()[0].text("to"), "SceneMenu");
}

TEST_F(ResultTest, BackKeyLeavesAtOnceEvenWhileStarsFill) {
    start(2, 5, 500, 1);
    // Shows the sound was loaded, so that finding it unloaded at the end means something.
    EXPECT_TRUE(rt().audio().isEffectLoaded("sfx/starall.mp3"));
    // Between the first star at 1 and the second at 1.5.
    runUntil(1.2);
    back();
    frame();
    EXPECT_EQ(playTimes("sfx/touch.mp3").size(), 1u);
    auto m = moves();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text("to"), "SceneMenu");
    // Unlike a button, the back key has no half-second wait: the change comes in the next frame.
    EXPECT_NEAR(m[0].t, 1.2, 0.02);
    EXPECT_FALSE(rt().audio().isEffectLoaded("sfx/starall.mp3"));
}

TEST_F(ResultTest, BackKeyDuringAPressLeavesOnce) {
    start(1, 0, 0, 1);
    runUntil(0.6);
    tap(kReplayX, kButtonY);
    // Falls inside the replay button's half-second wait, before its scene change.
    back();
    frame();
    // Long enough for the replay's wait to run out, so a second move to SceneGame01 would be
    // counted.
    runFor(1.5);
    auto m = moves();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text("to"), "SceneMenu");
}
