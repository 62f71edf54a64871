// Page 9 on simulated time: the rising water that keeps the objects
// untouchable until each has come in, the sentences scrolling through the
// four lines, the water's height afterwards, the objects ending as built
// (one bird a little to the right), the automatic run and the way to the
// ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/GlobalVar.h"
#include "story/SceneRead9.h"
#include "story/StoryTestKit.h"
#include "story/StoryText.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
// Falls exactly on frame 828 (13.8 * 60). A run to this time stops on the last frame before the
// automatic chains start, and one more frame starts them.
constexpr double kRiseEnds = 13.8;
constexpr const char* kWater = "gfx/SceneRead9/AirScene9.png";
constexpr const char* kBird17 = "gfx/SceneRead9/Burung17Scene9.png";
constexpr const char* kFishSound = "sfx/s09Ikan.mp3";
constexpr const char* kEelSound = "sfx/s09Belut.mp3";
constexpr const char* kLotusSound = "sfx/s09Teratai.mp3";
constexpr const char* kBirdSound = "sfx/s09Burung.mp3";

struct Spot {
    const char* name;
    kite::Vec2 touch;
    const char* sound;
};
const Spot kFish{"fish", {680, 160}, kFishSound};
const Spot kEel{"eel", {250, 150}, kEelSound};
const Spot kLotus{"lotus", {90, 110}, kLotusSound};
const Spot kSky{"sky", {500, 450}, kBirdSound};
}  // namespace

class Read9 : public PageTest<SceneRead9> {
protected:
    Read9() : PageTest("SceneRead9") {}
    // Narration is shown exactly when the page is read by hand, so autoPlay decides both settings.
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, !autoPlay, playVoice); }
    // True when a tap on the spot starts its object now.
    bool answers(const Spot& s) {
        // Compares counts, because an earlier start may already have left the sound in the trace.
        // The tap runs two frames, so each call also moves the time on by 1/30 s.
        const std::size_t before = playCount(s.sound);
        tap(s.touch.x, s.touch.y);
        return playCount(s.sound) > before;
    }
    // The sentences the four labels show, by number (0 for none of them).
    std::vector<int> shown() {
        std::vector<int> out;
        for (kite::Label* l : labels(page())) {
            int found = 0;
            for (int n = 1; n <= 7; ++n)
                if (l->text() == story::lineText(9, n)) found = n;
            out.push_back(found);
        }
        return out;
    }
};

TEST_F(Read9, EachObjectAnswersOnlyOnceTheOpeningHasBroughtItIn) {
    struct Case {
        Spot spot;
        double from;
    };
    const Case cases[] = {{kSky, kRiseEnds}, {kLotus, kRiseEnds}, {kFish, 16.8}, {kEel, 17.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot.name);
        restart();
        open(false, false);
        EXPECT_FALSE(answers(c.spot)) << "at the start";
        // The tap uses two of the three frames left. For the fish the run stops at frame 1005, the
        // tap ends on 1007, and the object comes in at 1008 (16.8 * 60).
        runUntil(c.from - 3 * kFrame);
        EXPECT_FALSE(answers(c.spot)) << "just before " << c.from;
        runUntil(c.from + kFrame);
        EXPECT_TRUE(answers(c.spot)) << "just after " << c.from;
    }
}

TEST_F(Read9, SevenSentencesScrollThroughTheFourLinesWhileTheVoiceReads) {
    open(false, true);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    const VoiceStep steps[] = {
        {0.5, "voice_id/9_1.mp3", 1},     {6.0, "voice_id/9_2.mp3", 2},  {8.6, "voice_id/9_2add.mp3", 2},
        {12.4, "voice_id/9_3.mp3", 3},    {18.0, "voice_id/9_4.mp3", 4}, {23.2, "voice_id/9_5.mp3", 4},
        {27.7, "voice_id/9_6.mp3", 4},    {30.8, "voice_id/9_6add.mp3", 4},
    };
    // The sentences on the four lines once each step has started.
    const std::vector<int> windows[] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4},
                                        {1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}, {4, 5, 6, 7}};
    // The callback below indexes windows by the step's number, so a row missing from either table
    // must fail to compile.
    static_assert(std::size(windows) == std::size(steps));
    expectVoiceSteps(steps, [&](std::size_t i) { EXPECT_EQ(shown(), windows[i]); });
    // A fatal failure in the helper returns only from the helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    // The end puts the first four back, all black; manual reading stays.
    runUntil(36.2);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(redLine(page()), 0);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead9");
}

TEST_F(Read9, WithTheVoicesOffTheFirstFourSentencesStay) {
    open(false, false);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    // Each time lies just after a moment when a voiced reading changes the lines: 23.2, 27.7, 30.8
    // and 36.2 s.
    for (double t : {23.5, 28.0, 31.0, 37.0}) {
        runUntil(t);
        EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4})) << "at " << t;
    }
    EXPECT_TRUE(events("effect", "file", "voice_id/9_1.mp3").empty());
}

TEST_F(Read9, SwitchingTheVoicesOffOnTheLastSentencesBringsBackTheFirstFour) {
    open(false, true);
    runUntil(31.0);
    ASSERT_EQ(shown(), (std::vector<int>{4, 5, 6, 7}));
    const double lastId = events("effect", "file", "voice_id/9_6add.mp3").at(0).number("id");
    press(Btn::Voice);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(redLine(page()), 0);
    const std::vector<double> stopped = stoppedIds();
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), lastId), stopped.end());

    press(Btn::Voice);
    // The voice times count again from the switch, not from the page's start, so sentence 5 comes
    // 23.2 s after this moment.
    const double restarted = now();
    runUntil(restarted + 0.5);
    EXPECT_EQ(playCount("voice_id/9_1.mp3"), 2u);
    EXPECT_EQ(redLine(page()), 1);
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4}));
    runUntil(restarted + 23.2);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(Read9, TheWaterRisesBy340AndThenRocksBetween176And194) {
    open(false, false);
    kite::Sprite* water = spriteOf(page(), kWater);
    // 340 above this is 194, the top of the range the water later rocks in.
    EXPECT_EQ(water->position(), kite::Vec2(512, -146));
    runUntil(kRiseEnds);
    float low = 1000, high = -1000;
    while (now() < 60) {
        frame();
        low = std::min(low, water->position().y);
        high = std::max(high, water->position().y);
        EXPECT_NEAR(water->position().x, 512, 1e-3);
    }
    // The first pair keeps the water inside the range; the second proves it nears both ends, since
    // water standing still at 185 would pass the first pair alone. The half unit allows for a turn
    // that falls between two frames.
    EXPECT_GE(low, 176 - 1e-2);
    EXPECT_LE(high, 194 + 1e-2);
    EXPECT_LT(low, 176.5);
    EXPECT_GT(high, 193.5);
}

TEST_F(Read9, EveryObjectEndsAsItWasBuiltButOneBirdRestsFurtherRight) {
    struct ObjectCase {
        Spot spot;
        double seconds;
        std::size_t sounds;
    };
    const ObjectCase objects[] = {{kFish, 13.5, 3}, {kEel, 13.5, 3}, {kLotus, 4.0, 1}, {kSky, 4.1, 1}};
    open(false, false);
    runUntil(18.0);  // every object has come in
    std::vector<kite::Sprite*> still;  // the water rocks on
    for (auto* s : sprites(page()))
        if (s->textureFile() != kWater) still.push_back(s);
    // Taken once the entries are over, so the poses to return to are the resting ones and not
    // those at the page's start.
    Picture picture = pictureOf(still);
    EXPECT_EQ(spriteOf(page(), "gfx/SceneRead9/IkanScene9.png")->position(), kite::Vec2(707, 159));
    EXPECT_EQ(spriteOf(page(), "gfx/SceneRead9/BelutScene9.png")->position(), kite::Vec2(212, 152));

    for (const ObjectCase& o : objects) {
        SCOPED_TRACE(o.spot.name);
        // The opening may have played the same sound, so only the difference counts, with the one
        // started by the tap included.
        const std::size_t heard = playCount(o.spot.sound);
        ASSERT_TRUE(answers(o.spot));
        runFor(o.seconds);
        EXPECT_EQ(playCount(o.spot.sound) - heard, o.sounds);
        Picture expected = picture;
        // Compares pointers, not letters: the row holds a copy of kSky, whose name points to the
        // same literal.
        if (o.spot.name == kSky.name)
            for (std::size_t i = 0; i < expected.sprites.size(); ++i)
                if (expected.sprites[i]->textureFile() == kBird17) expected.built[i].at.x += 20.0f;
        expectAsBuilt(expected);
        // The next object is measured against what this one left, so a shift is expected once and
        // not again in a later row.
        picture = pictureOf(still);
    }
}

TEST_F(Read9, AutomaticModeStartsItsChainsFromTheWaterAndEndsOnTheEndingAt36_2) {
    open(true, true);
    EXPECT_FALSE(button(page(), Btn::Voice)->visible());
    runUntil(kRiseEnds);
    EXPECT_EQ(playCount(kFishSound), 0u);
    EXPECT_EQ(playCount(kBirdSound), 0u);
    // The end of the rise: the fish's entry and two starts of its round,
    // and the birds once.
    runFor(kFrame);
    EXPECT_EQ(playCount(kFishSound), 3u);
    EXPECT_EQ(playCount(kBirdSound), 1u);

    // One frame early there is still just the event of the page's own start, so the turn comes on
    // the frame of 36.2 s and not before.
    runUntil(36.2 - kFrame);
    EXPECT_EQ(events("scene").size(), 1u);
    runUntil(36.2);
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneTamat");
    EXPECT_EQ(scenes[1].text("transition"), "fade");
    EXPECT_DOUBLE_EQ(scenes[1].number("duration"), 1.0);
    EXPECT_FALSE(events("depth-test").back().flag("on"));
}

TEST_F(Read9, EachWayOutLeadsWhereItShould) {
    // In this table the page turn wants the depth test on, and both fades want it off.
    const WayOut cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneRead8", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneTamat", "fade", false},
    };
    expectWaysOut(cases, [&] { open(false, true); });
}

TEST_F(Read9, TheLinesShowAndTheAmbienceLoops) {
    open(false, false);
    expectLinesAndAmbience(9, 4, "sfx/bsAirNaik.mp3");
}
