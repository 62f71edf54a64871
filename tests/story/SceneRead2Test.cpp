// Page 2 on simulated time: its voice timing, the automatic chain up to the
// turn, the objects under the finger, the fins' drift and where it leads.
#include <gtest/gtest.h>

#include <cmath>

#include "app/GlobalVar.h"
#include "story/SceneRead2.h"
#include "story/StoryTestKit.h"
#include "story/StoryText.h"
#include "support/AppFixture.h"

using namespace storytest;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kFin1 = "gfx/SceneRead2/IkanSirip1Scene2.png";
constexpr const char* kFin2 = "gfx/SceneRead2/IkanSirip2Scene2.png";
constexpr kite::Vec2 kParuk{500, 300};
constexpr kite::Vec2 kVessel{369, 150};
}  // namespace

class Read2 : public AppFixture {
protected:
    void open(bool autoPlay, bool playVoice) {
        GlobalVar::autoPlay = autoPlay;
        GlobalVar::showNaration = !autoPlay;
        GlobalVar::playVoice = playVoice;
        startOn("SceneRead2");
        ASSERT_NE(page(), nullptr);
    }
    SceneRead2* page() { return screen<SceneRead2>(); }
    void tapAt(kite::Vec2 p) { tap(p.x, p.y); }
    void press(Btn which) { tapAt(button(page(), which)->position()); }
    // Effect plays, voices or object sounds, from the trace.
    std::vector<kite::TraceEvent> plays(bool voice) {
        std::vector<kite::TraceEvent> out;
        for (const auto& e : events("effect", "action", "play"))
            if (isVoice(e) == voice && e.text("file") != "sfx/touch.mp3") out.push_back(e);
        return out;
    }
};

TEST_F(Read2, ReadsItsFourLinesAtTheirTimesEachIntoItsOwnSlot) {
    open(false, true);
    auto ls = labels(page());
    ASSERT_EQ(ls.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ls[i]->text(), story::lineText(2, i + 1));

    struct Step {
        double at;
        const char* file;
        int red;
    };
    const Step steps[] = {{0.5, "voice_id/2_1.mp3", 1},
                          {4.4, "voice_id/2_2.mp3", 2},
                          {10.7, "voice_id/2_3.mp3", 3},
                          {16.5, "voice_id/2_4.mp3", 4}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.file);
        runUntil(s.at - kFrame);
        EXPECT_NE(redLine(page()), s.red);
        runUntil(s.at);
        ASSERT_FALSE(plays(true).empty());
        EXPECT_EQ(plays(true).back().text("file"), s.file);
        EXPECT_NEAR(plays(true).back().t, s.at, 1e-6);
        EXPECT_EQ(redLine(page()), s.red);
    }
    // Switching the voice-over off stops all four, so none was overwritten.
    press(Btn::Voice);
    std::vector<double> played, stopped;
    for (const auto& e : plays(true)) played.push_back(e.number("id"));
    for (const auto& e : events("effect", "action", "stop")) stopped.push_back(e.number("id"));
    EXPECT_EQ(stopped, played);

    runUntil(21.5);
    EXPECT_EQ(toggleIndex(page(), Btn::Voice), 1);
    EXPECT_EQ(runningName(), "SceneRead2");
}

TEST_F(Read2, AutomaticModeTurnsToPage3At21_5DuringTheOttersAnimation) {
    open(true, true);
    runUntil(21.5 - kFrame);
    ASSERT_EQ(events("scene").size(), 1u);
    kite::Sprite* otter = spriteOf(page(), "gfx/SceneRead2/BerangBerangScene2.png");
    EXPECT_GT(otter->runningActionCount(), 0);
    EXPECT_NE(otter->position(), kite::Vec2(900, 310));
    runUntil(21.5);

    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneRead3");
    EXPECT_EQ(scenes[1].text("transition"), "page-turn-forward");
    EXPECT_NEAR(scenes[1].t, 21.5, 1e-6);
    EXPECT_TRUE(events("depth-test").back().flag("on"));

    // Vessel from 0, Paruk from 1.6, the goat once from 4.4 (Paruk's four
    // parts end together but start it once), the otter from 14.4. A sound
    // that opens an animation plays in the frame after it started; later ones
    // on the dot.
    struct Heard {
        const char* file;
        double at;
    };
    const Heard expected[] = {
        {"sfx/s02Telik.mp3", 0 + kFrame},       {"sfx/s02Paruk.mp3", 1.6 + kFrame},
        {"sfx/s02Kambing.mp3", 4.4 + kFrame},   {"sfx/s02Kambing.mp3", 7.4},
        {"sfx/s02BerangBerang.mp3", 14.4 + kFrame}, {"sfx/s02BerangBerang.mp3", 19.4},
    };
    auto heard = plays(false);
    ASSERT_EQ(heard.size(), std::size(expected));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].text("file"), expected[i].file) << i;
        EXPECT_NEAR(heard[i].t, expected[i].at, 1e-6) << expected[i].file;
    }
}

TEST_F(Read2, ParukThreeTimesLeavesBothFinsTurnedBySixDegrees) {
    open(false, false);
    kite::Sprite* fins[] = {spriteOf(page(), kFin1), spriteOf(page(), kFin2)};
    const kite::Vec2 homes[] = {fins[0]->position(), fins[1]->position()};
    for (int round = 1; round <= 3; ++round) {
        tapAt(kParuk);
        runFor(2.8);
        EXPECT_EQ(plays(false).size(), static_cast<std::size_t>(round));
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(fins[i]->rotation(), -6, 1e-3);
        EXPECT_NEAR(fins[i]->position().x, homes[i].x, 1e-2);
        EXPECT_NEAR(fins[i]->position().y, homes[i].y, 1e-2);
    }
}

TEST_F(Read2, TouchesOnABusyObjectOrOffTheObjectsStartNothing) {
    open(false, false);
    tap(1000, 690);  // the clouds at the top right
    runFor(0.5);
    EXPECT_TRUE(plays(false).empty());
    for (kite::Sprite* s : sprites(page())) EXPECT_EQ(s->runningActionCount(), 0) << s->textureFile();

    tapAt(kVessel);
    runFor(1.0);
    tapAt(kVessel);  // the lid still rattles
    EXPECT_EQ(plays(false).size(), 1u);
    runFor(0.6);
    tapAt(kVessel);
    EXPECT_EQ(plays(false).size(), 2u);
}

namespace {
struct Pose {
    kite::Vec2 at;
    float rotation;
    int opacity;
    bool flipX, flipY;
    kite::Rect frame;
};
Pose poseOf(const kite::Sprite* s) {
    return {s->position(), std::fmod(s->rotation() + 720.0f, 360.0f), s->opacity(), s->flipX(), s->flipY(),
            s->frame().rect};
}
}  // namespace

TEST_F(Read2, GoatOtterBeetleAndVesselPlayTheirSoundsAndEndAsBuilt) {
    struct ObjectCase {
        const char* name;
        kite::Vec2 touch;
        double seconds;
        std::vector<std::string> sounds;
    };
    const ObjectCase objects[] = {
        {"goat", {896, 434}, 10.0, {"sfx/s02Kambing.mp3", "sfx/s02Kambing.mp3"}},
        {"otter", {900, 305}, 9.5, {"sfx/s02BerangBerang.mp3", "sfx/s02BerangBerang.mp3"}},
        {"beetle", {104, 567}, 5.6, {"sfx/s02Kumbang.mp3", "sfx/s02Kumbang.mp3"}},
        {"vessel", kVessel, 1.6, {"sfx/s02Telik.mp3"}},
    };
    open(false, false);
    std::vector<kite::Sprite*> picture = sprites(page());
    std::vector<Pose> built;
    for (auto* s : picture) built.push_back(poseOf(s));

    for (const ObjectCase& o : objects) {
        SCOPED_TRACE(o.name);
        const std::size_t before = plays(false).size();
        tapAt(o.touch);
        runFor(o.seconds + kFrame);
        std::vector<std::string> heard;
        for (std::size_t i = before; i < plays(false).size(); ++i) heard.push_back(plays(false)[i].text("file"));
        EXPECT_EQ(heard, o.sounds);
        for (std::size_t i = 0; i < picture.size(); ++i) {
            SCOPED_TRACE(picture[i]->textureFile());
            const Pose now = poseOf(picture[i]);
            EXPECT_NEAR(now.at.x, built[i].at.x, 1e-2);
            EXPECT_NEAR(now.at.y, built[i].at.y, 1e-2);
            EXPECT_NEAR(now.rotation, built[i].rotation, 1e-2);
            EXPECT_EQ(now.opacity, built[i].opacity);
            EXPECT_EQ(now.flipX, built[i].flipX);
            EXPECT_EQ(now.flipY, built[i].flipY);
            EXPECT_EQ(now.frame, built[i].frame);
            EXPECT_EQ(picture[i]->runningActionCount(), 0);
        }
    }
}

TEST_F(Read2, EachWayOutLeadsWhereItShould) {
    struct LeaveCase {
        const char* name;
        Btn button;
        bool backKey;
        const char* to;
        const char* transition;
        bool depthTest;
    };
    const LeaveCase cases[] = {
        {"home", Btn::Home, false, "SceneMenu", "fade", false},
        {"back key", Btn::Home, true, "SceneMenu", "fade", false},
        {"previous", Btn::Prev, false, "SceneRead1", "page-turn-backward", true},
        {"next", Btn::Next, false, "SceneRead3", "page-turn-forward", true},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        open(false, true);
        runFor(1.0);
        if (c.backKey) {
            back();
            frame();
        } else {
            press(c.button);
        }
        runFor(0.5);
        auto scenes = events("scene");
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[1].text("to"), c.to);
        EXPECT_EQ(scenes[1].text("transition"), c.transition);
        EXPECT_DOUBLE_EQ(scenes[1].number("duration"), 1.0);
        EXPECT_EQ(events("depth-test").back().flag("on"), c.depthTest);
    }
}
