// Page 4 on simulated time: the automatic chain and turn, the tree and the
// bird that keep each other busy, line 4's second recording taking over its
// slot, every object under the finger, and where the page leads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/GlobalVar.h"
#include "story/SceneRead4.h"
#include "story/StoryTestKit.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr const char* kBirdSound = "sfx/s04bayiburung.mp3";
constexpr const char* kTreeSound = "sfx/s05Pisang.mp3";
constexpr const char* kSamosirSound = "sfx/s04Samosir.mp3";
const kite::Vec2 kBird{809, 648};
const kite::Vec2 kTree{950, 450};
}  // namespace

class Read4 : public PageTest<SceneRead4> {
protected:
    Read4() : PageTest("SceneRead4") {}
    void open(bool autoPlay, bool playVoice) { openIn(autoPlay, !autoPlay, playVoice); }
};

TEST_F(Read4, AutomaticModeReadsTwoCyclesOfTheChainAndTurnsAt23_1DuringSamosir) {
    open(true, true);
    EXPECT_FALSE(button(page(), Btn::Voice)->visible());
    kite::Sprite* ribbon = spriteOf(page(), "gfx/SceneRead4/SamosirIkatKepala2Scene4.png");
    runUntil(23.1 - kFrame);
    EXPECT_EQ(events("scene").size(), 1u);
    EXPECT_GT(ribbon->runningActionCount(), 0) << "Samosir's second animation runs when the page turns";
    for (int i = 1; i <= 7; ++i) {
        const std::string file = "gfx/SceneRead4/Awan" + std::to_string(i) + "Scene4.png";
        EXPECT_EQ(spriteOf(page(), file)->rotation(), 0) << file << ": clouds are not in the chain";
    }
    runUntil(23.1);

    expectTurnedAt("SceneRead5", 23.1);
    ASSERT_FALSE(HasFatalFailure());

    // Bird, child, tree, Paruk, mother, Samosir: 12.32 s a cycle; the second
    // has reached Samosir (20.54 s) by the turn. The sound of the mother
    // comes 0.3 s into her animation.
    const std::vector<std::pair<const char*, double>> expected = {
        {kBirdSound, 0.0},     {"sfx/s04AnakNangis.mp3", 1.6},  {kTreeSound, 4.0},
        {"sfx/s04Paruk.mp3", 5.02}, {"sfx/s04Ibu.mp3", 7.12},   {kSamosirSound, 8.22},
        {kBirdSound, 12.32},   {"sfx/s04AnakNangis.mp3", 13.92}, {kTreeSound, 16.32},
        {"sfx/s04Paruk.mp3", 17.34}, {"sfx/s04Ibu.mp3", 19.44}, {kSamosirSound, 20.54},
    };
    auto sounds = effects(Played::Sounds);
    ASSERT_EQ(sounds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sounds[i].text("file"), expected[i].first) << i;
        // A sound that opens an animation plays when it first advances, and
        // each link of the chain starts on the frame after the last one ended,
        // so the chain may lag by up to a frame a link.
        EXPECT_GE(sounds[i].t, expected[i].second - 1e-6) << expected[i].first;
        EXPECT_LE(sounds[i].t, expected[i].second + (i + 1) * kFrame + 1e-6) << expected[i].first;
    }

    const std::vector<std::pair<const char*, double>> voices = {
        {"voice_id/4_1.mp3", 0.5},  {"voice_id/4_2.mp3", 6.0},     {"voice_id/4_3.mp3", 11.5},
        {"voice_id/4_4.mp3", 15.5}, {"voice_id/4_4add.mp3", 18.2},
    };
    auto heard = effects(Played::Voices);
    ASSERT_EQ(heard.size(), voices.size());
    for (std::size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ(heard[i].text("file"), voices[i].first);
        EXPECT_NEAR(heard[i].t, voices[i].second, 1e-6) << voices[i].first;
    }
}

TEST_F(Read4, TheBirdAndTheTreeKeepEachOtherBusy) {
    open(false, false);
    tap(kBird.x, kBird.y);
    runFor(0.5);
    tap(kTree.x, kTree.y);  // the bird flaps: the tree does not start
    EXPECT_EQ(playCount(kTreeSound), 0u);

    runFor(1.2);  // the bird is ready again; its nest still rocks
    ASSERT_GT(spriteOf(page(), "gfx/SceneRead4/BurungSarangScene4.png")->runningActionCount(), 0);
    tap(kTree.x, kTree.y);
    EXPECT_EQ(playCount(kTreeSound), 1u);
    runFor(0.5);
    tap(kBird.x, kBird.y);  // the tree shakes: the bird does not start
    EXPECT_EQ(playCount(kBirdSound), 1u);

    runFor(0.6);  // the shake is over: both are ready
    tap(kBird.x, kBird.y);
    EXPECT_EQ(playCount(kBirdSound), 2u);
    runFor(2.0);
    tap(kTree.x, kTree.y);
    EXPECT_EQ(playCount(kTreeSound), 2u);

    // The tree shook the nest while it was still rocking from the bird; the
    // two moves add up and the nest ends at its place.
    runFor(1.1);
    kite::Sprite* nest = spriteOf(page(), "gfx/SceneRead4/BurungSarangScene4.png");
    EXPECT_EQ(nest->runningActionCount(), 0);
    EXPECT_NEAR(nest->position().x, 811, 1e-2);
    EXPECT_NEAR(nest->position().y, 625, 1e-2);
}

TEST_F(Read4, StoppingTheVoicesStopsWhatLine4LastStarted) {
    struct StopCase {
        double at;
        const char* line4;     // the recording of line 4 that is stopped
        const char* untracked;  // the one that is not
    };
    const StopCase cases[] = {
        {16.0, "voice_id/4_4.mp3", "voice_id/4_4add.mp3"},
        {19.0, "voice_id/4_4add.mp3", "voice_id/4_4.mp3"},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.at);
        restart();
        open(false, true);
        runUntil(c.at);
        ASSERT_EQ(redLine(page()), 4);
        double line4 = -1, untracked = -1;
        for (const auto& e : effects(Played::Voices)) {
            if (e.text("file") == c.line4) line4 = e.number("id");
            if (e.text("file") == c.untracked) untracked = e.number("id");
        }
        ASSERT_GE(line4, 0);

        press(Btn::Voice);
        const std::vector<double> stopped = stoppedIds();
        ASSERT_EQ(stopped.size(), 4u) << "one id a line";
        EXPECT_EQ(stopped.back(), line4);
        for (double id : stopped) EXPECT_NE(id, untracked);
        EXPECT_EQ(redLine(page()), 0);
    }
}

TEST_F(Read4, EveryObjectMovesItsPartsPlaysItsSoundAndEndsAsItWasBuilt) {
    struct ObjectCase {
        const char* name;
        kite::Vec2 touch;
        double seconds;  // until its last part is still
        const char* sound;
        const char* moves;  // a part that moves
    };
    const ObjectCase objects[] = {
        {"bird", kBird, 2.0, kBirdSound, "BurungSayap1Scene4.png"},
        {"child", {884, 181}, 2.4, "sfx/s04AnakNangis.mp3", "AnakMewekBenjolScene4.png"},
        {"cloud 1", {819, 444}, 1.4, nullptr, "Awan1Scene4.png"},
        {"cloud 3", {315, 489}, 1.4, nullptr, "Awan3Scene4.png"},
        {"cloud 4", {215, 426}, 1.4, nullptr, "Awan4Scene4.png"},
        {"cloud 5", {212, 685}, 1.4, nullptr, "Awan5Scene4.png"},
        {"cloud 6", {509, 587}, 1.4, nullptr, "Awan6Scene4.png"},
        {"cloud 7", {131, 584}, 1.4, nullptr, "Awan7Scene4.png"},
        {"tree", kTree, 1.02, kTreeSound, "PohonDaunScene4.png"},
        {"paruk", {274, 214}, 1.8, "sfx/s04Paruk.mp3", "ParukTanganScene4.png"},
        {"mother", {153, 194}, 1.4, "sfx/s04Ibu.mp3", "IbuTanganKiriScene4.png"},
        {"samosir", {625, 334}, 4.2, kSamosirSound, "SamosirIkatKepala1Scene4.png"},
    };
    open(false, false);
    const Picture picture = pictureOf(sprites(page()));
    kite::Sprite* cloud2 = spriteOf(page(), "gfx/SceneRead4/Awan2Scene4.png");

    for (const ObjectCase& o : objects) {
        SCOPED_TRACE(o.name);
        const std::size_t before = rt().trace().events().size();
        tap(o.touch.x, o.touch.y);
        EXPECT_GT(spriteOf(page(), std::string("gfx/SceneRead4/") + o.moves)->runningActionCount(), 0);
        EXPECT_EQ(cloud2->runningActionCount(), 0);
        runFor(o.seconds + kFrame);

        EXPECT_EQ(effectFiles(Played::Sounds, before), o.sound ? std::vector<std::string>{o.sound} : std::vector<std::string>{});
        expectAsBuilt(picture);
    }
}

TEST_F(Read4, PreviousNextAndHomeLeadToPage3Page5AndTheMenu) {
    const WayOut cases[] = {
        {"previous", Btn::Prev, false, "SceneRead3", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneRead5", "page-turn-forward", true},
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
    };
    expectWaysOut(cases, [&] { open(false, true); });
}
