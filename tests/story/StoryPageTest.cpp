// The page machinery on a small page of its own: the touch test (order,
// busy objects, edges, flags set by an opening, a second flag), the five-line
// layout, sentences scrolling through the lines, and the automatic turn
// meeting a navigation press.
#include <gtest/gtest.h>

#include "app/GlobalVar.h"
#include "engine/actions/Tweens.h"
#include "scenes/SceneConventions.h"
#include "story/StoryPage.h"
#include "story/StoryTestKit.h"
#include "story/StoryText.h"
#include "support/AppFixture.h"

using namespace storytest;
using namespace kite;

namespace {
}

// Four objects: a and b overlap (a first), c is enabled by an opening 2 s
// after the build, d shares a part with a (needs it ready, keeps it busy). Its voice table reads the
// last page's sentences: 0.5 s line 1, 1.5 s line 4 showing sentences 2 to 5,
// 2.5 s line 4 showing sentences 4 to 7, the end at 3.5 s.
class FixturePage : public story::StoryPage {
public:
    // Settings for build(), which takes no arguments. They are static and outlive a test, so
    // open() writes fiveLines each time before the scene is made.
    static inline bool fiveLines = false;
    static inline int number = 9;

    bool build() override;

    enum Object { A, B, C, D };

    void playAnimA() { animate(a, A, "sfx/a.mp3"); }
    void playAnimB() { animate(b, B, "sfx/b.mp3"); }
    void playAnimC() { animate(c, C, "sfx/c.mp3"); }
    void playAnimD() { animate(d, D, "sfx/d.mp3"); }

private:
    // Plays the sound, then hands the object back with finished(o) after 1 s; until then a touch
    // passes it by. The tests run 1.1 s to be past that.
    void animate(Sprite* s, Object o, const char* sound) {
        s->runAction(sequence(call([this, sound] { playSound(sound); }), wait(1.0), finished(o)));
    }

    static const story::Picture<FixturePage> kPicture[];
    static const story::Touchable<FixturePage> kTouchables[];

    Sprite* a = nullptr;
    Sprite* b = nullptr;
    Sprite* c = nullptr;
    Sprite* d = nullptr;
};

using F = FixturePage;
const story::Picture<F> F::kPicture[] = {
    {&F::a, "gfx/none/A.png", {150, 150}},
    {&F::b, "gfx/none/B.png", {200, 200}},
    {&F::c, "gfx/none/C.png", {425, 425}},
    {&F::d, "gfx/none/D.png", {625, 425}},
};
// Order matters: a touch goes to the first ready object whose rectangle holds it, and a and b
// share the square from 150 to 200. A rectangle is a corner and a size, so a reaches from 100 to
// 200. The false makes c start out not ready; the A at the end of d's row names the object it
// shares a part with.
const story::Touchable<F> F::kTouchables[] = {
    {A, {100, 100, 100, 100}, &F::playAnimA},
    {B, {150, 150, 100, 100}, &F::playAnimB},
    {C, {400, 400, 50, 50}, &F::playAnimC, story::kNoObject, false},
    {D, {600, 400, 50, 50}, &F::playAnimD, story::kNoObject, true, A},
};
constexpr story::VoiceLine kVoices[] = {
    {9, 1, 0.5, 0.5, "voice_id/9_1.mp3", "a"},
    {9, 5, 1.0, 1.5, "voice_id/9_5.mp3", "b", 2},
    {9, 7, 1.0, 2.5, "voice_id/9_6add.mp3", "c", 4},
    {9, 0, 1.0, 3.5},
};
static_assert(story::timesAgree(kVoices));

bool FixturePage::build() {
    const story::NarrationLayout& layout = fiveLines ? story::kFiveLines : story::kFourLines;
    // The sprite pointers are null until the page is built, so a failure has to leave before c is
    // used.
    if (!buildPage<F>(this, {number, layout, "sfx/bsAirNaik", kPicture, kTouchables, story::kNoObject, kVoices}))
        return false;
    c->runAction(sequence(wait(2.0), finished(C)));
    playOpening();
    return true;
}

class StoryPageTest : public AppFixture {
protected:
    // The settings must be in place before startWith, which brings the app up with the page. A
    // failed ASSERT here returns only from open(), not from the test.
    void open(bool autoPlay = false, bool showNaration = true, bool playVoice = false, bool fiveLines = false) {
        GlobalVar::autoPlay = autoPlay;
        GlobalVar::showNaration = showNaration;
        GlobalVar::playVoice = playVoice;
        FixturePage::fiveLines = fiveLines;
        startWith([](const ScreenContext& c) { return scenes::makeScene<FixturePage>(c); });
        ASSERT_NE(page(), nullptr);
    }
    FixturePage* page() { return screen<FixturePage>(); }
    void press(Btn which) {
        Vec2 at = button(page(), which)->position();
        tap(at.x, at.y);
    }
    // The object sounds heard so far, in order.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : events("effect", "action", "play")) {
            const std::string f = e.text("file");
            // Object sounds are told by their length: "sfx/a.mp3" has nine characters, which
            // leaves out the buttons' click, sfx/touch.mp3. The letter sits at index 4.
            if (f.size() == 9 && f.rfind("sfx/", 0) == 0) out.push_back(f.substr(4, 1));
        }
        return out;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (Label* l : labels(page())) out.push_back(l->text());
        return out;
    }
    static std::vector<std::string> sentences(int first) {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) out.push_back(story::lineText(9, first + i));
        return out;
    }
};

TEST_F(StoryPageTest, OverlapStartsTheFirstReadyObjectInTheOrder) {
    open();
    tap(175, 175);
    tap(175, 175);  // a is busy: the touch reaches b
    tap(175, 175);  // both busy
    EXPECT_EQ(sounds(), (std::vector<std::string>{"a", "b"}));
    runFor(1.1);
    tap(175, 175);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(StoryPageTest, RectangleEdgesCount) {
    struct EdgeCase {
        Vec2 at;
        std::vector<std::string> heard;
    };
    // The lower corner of a (100) and the upper corner of b (250) still hit; half a unit outside
    // misses.
    const EdgeCase cases[] = {
        {{100, 100}, {"a"}}, {{250, 250}, {"b"}}, {{99.5f, 100}, {}}, {{250, 250.5f}, {}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y);
        // A fresh runtime empties the trace, so sounds() holds only this row's tap.
        TearDown();
        SetUp();
        open();
        tap(c.at.x, c.at.y);
        EXPECT_EQ(sounds(), c.heard);
    }
}

TEST_F(StoryPageTest, AnObjectEnabledByTheOpeningIgnoresTouchesUntilThen) {
    open();
    tap(425, 425);
    // Stops one frame early, so the touch is taken in by the tick that reaches 2.0 s and must
    // still find c not ready.
    runUntil(2.0 - kFrame);
    tap(425, 425);
    EXPECT_TRUE(sounds().empty());
    runFor(0.1);
    tap(425, 425);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"c"}));
}

TEST_F(StoryPageTest, AnObjectThatSharesAPartWaitsForItAndKeepsItBusy) {
    open();
    // b starts at y = 150, so this point can only reach a; in the overlap, b would answer while a
    // is busy.
    tap(150, 120);  // a
    tap(625, 425);  // d needs a ready
    EXPECT_EQ(sounds(), (std::vector<std::string>{"a"}));
    runFor(1.1);
    tap(625, 425);
    tap(150, 120);  // a is busy while d runs
    EXPECT_EQ(sounds(), (std::vector<std::string>{"a", "d"}));
    runFor(1.1);
    tap(150, 120);  // and ready again when d ends
    EXPECT_EQ(sounds(), (std::vector<std::string>{"a", "d", "a"}));
}

TEST_F(StoryPageTest, FiveLineLayoutBuildsAndMovesToItsOwnPlaces) {
    open(false, true, false, true);
    auto ls = labels(page());
    ASSERT_EQ(ls.size(), 5u);
    Sprite* panel = spriteOf(page(), "gfx/PanelStory.png");
    EXPECT_FLOAT_EQ(panel->scaleY(), 1.17f);
    EXPECT_FLOAT_EQ(panel->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(panel->position().y, 694);
    EXPECT_FLOAT_EQ(ls[4]->position().y, 643);
    // The button is built at 571 but comes back from a move at 568, so the places at build and
    // after a move are checked apart.
    EXPECT_FLOAT_EQ(button(page(), Btn::Voice)->position().y, 571);

    // Hiding lifts the panel and the lines by 149 (694 to 843, 643 to 792). The second that
    // follows lets the move end.
    press(Btn::Naration);
    runFor(1.0);
    EXPECT_NEAR(ls[0]->position().y, 896, 1e-2);
    EXPECT_NEAR(ls[4]->position().y, 792, 1e-2);
    EXPECT_NEAR(panel->position().y, 843, 1e-2);
    EXPECT_NEAR(button(page(), Btn::Naration)->position().y, 710, 1e-2);

    press(Btn::Naration);
    runFor(1.0);
    EXPECT_NEAR(ls[4]->position().y, 643, 1e-2);
    EXPECT_NEAR(button(page(), Btn::Voice)->position().y, 568, 1e-2);
    EXPECT_NEAR(button(page(), Btn::Naration)->position().y, 568, 1e-2);
}

TEST_F(StoryPageTest, FiveLineLayoutHiddenAtBuild) {
    open(false, false, false, true);
    auto ls = labels(page());
    ASSERT_EQ(ls.size(), 5u);
    // Built hidden, the lines stand 2 lower than after a press that hides them: 894 against 896,
    // and 790 against 792.
    EXPECT_FLOAT_EQ(ls[0]->position().y, 894);
    EXPECT_FLOAT_EQ(ls[4]->position().y, 790);
    EXPECT_FLOAT_EQ(spriteOf(page(), "gfx/PanelStory.png")->position().y, 843);
    EXPECT_FLOAT_EQ(button(page(), Btn::Voice)->position().y, 713);
    EXPECT_EQ(toggleIndex(page(), Btn::Naration), 0);
}

TEST_F(StoryPageTest, SentencesScrollWhileTheVoicePlaysAndComeBackAtTheEnd) {
    open(false, true, true);
    EXPECT_EQ(texts(), sentences(1));
    runUntil(1.5);
    EXPECT_EQ(texts(), sentences(2));
    EXPECT_EQ(redLine(page()), 4);
    runUntil(2.5);
    EXPECT_EQ(texts(), sentences(4));
    runUntil(3.5);
    EXPECT_EQ(texts(), sentences(1));
    EXPECT_EQ(redLine(page()), 0);
}

TEST_F(StoryPageTest, SwitchingTheVoicesOffBringsBackTheFirstSentencesInBlack) {
    open(false, true, true);
    runUntil(2.6);
    ASSERT_EQ(texts(), sentences(4));
    press(Btn::Voice);
    EXPECT_EQ(texts(), sentences(1));
    EXPECT_EQ(redLine(page()), 0);
    // Switched on again, the voices start from line 1 and scroll again.
    press(Btn::Voice);
    // The voice times count from the switch, not from the page's start.
    const double on = now();
    runUntil(on + 0.5);
    EXPECT_EQ(redLine(page()), 1);
    runUntil(on + 1.5);
    EXPECT_EQ(texts(), sentences(2));
}

TEST_F(StoryPageTest, WithTheVoicesOffTheFirstSentencesStay) {
    open(false, true, false);
    // Each time is half a second after a row of kVoices.
    for (double t : {1.0, 2.0, 3.0, 4.0}) {
        runUntil(t);
        EXPECT_EQ(texts(), sentences(1)) << t;
    }
}

TEST_F(StoryPageTest, AnAutomaticTurnDuringAPressLeavesOnceWhereThePressPointed) {
    open(true, false, true);
    runUntil(3.3);
    press(Btn::Home);  // the automatic turn comes at 3.5 s, during the press animation
    runFor(2.0);
    auto scenes = events("scene");
    // One event for the start and one for the departure; leaving twice would make three.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneMenu");
    EXPECT_EQ(scenes[1].text("transition"), "fade");
    // The press takes two frames and the scene leaves 0.5 s later, at about 3.83 s, so the turn
    // due at 3.5 s neither cut the press short nor set its own target.
    EXPECT_NEAR(scenes[1].t, 3.3 + 2 * kFrame + 0.5, 1e-6);
}

TEST_F(StoryPageTest, NextFromTheLastPageFadesToTheEnding) {
    open();
    press(Btn::Next);
    runFor(0.5);
    auto scenes = events("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("to"), "SceneTamat");
    EXPECT_EQ(scenes[1].text("transition"), "fade");
    EXPECT_FALSE(events("depth-test").back().flag("on"));
}
