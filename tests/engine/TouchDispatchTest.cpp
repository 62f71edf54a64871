// Touch routing: targeted handlers before standard ones, by priority, with
// swallowing; menus taking the touches that begin on their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/nodes/ButtonGroup.h"

using namespace kite;

namespace {

// Checks which handlers receive a touch and in what order. Recorder screens append each call to
// the vector this pointer names, so a test compares the whole log with the expected one. The
// fixture sets the pointer, runs an empty scene as root and offers touch() to queue input and
// frame() to deliver it. Queued input reaches handlers during a tick, so a test calls frame()
// between the phases of a touch; stopping the animation cancels touches at once. The pointer must
// stay set for as long as recorders can still be called.
std::vector<std::string>* gLog = nullptr;

// Writes its name and the event to the log. Targeted handlers get one entry per touch, standard
// ones an entry per set with the number of touches in it. Moves of a standard set are not
// recorded, so their absence from a log proves nothing.
class Recorder : public Screen {
public:
    // Off registers for no touches. In Standard mode priority, swallows and claims have no effect,
    // since they concern targeted handlers.
    Recorder(std::string name, TouchHandler::Mode mode, int priority, bool swallows, bool claims)
        : name_(std::move(name)), claims_(claims) {
        if (mode == Mode::Targeted) useTargetedTouch(priority, swallows);
        else if (mode == Mode::Standard) setTouchEnabled(true);
    }
    // The answer decides whether this handler gets the rest of the touch.
    bool touchBegan(const Touch&) override {
        gLog->push_back(name_ + ":began");
        return claims_;
    }
    void touchMoved(const Touch&) override { gLog->push_back(name_ + ":moved"); }
    void touchEnded(const Touch&) override { gLog->push_back(name_ + ":ended"); }
    void touchCancelled(const Touch&) override { gLog->push_back(name_ + ":cancelled"); }
    void touchesBegan(const TouchSet& s) override { gLog->push_back(name_ + ":set-began:" + std::to_string(s.size())); }
    void touchesEnded(const TouchSet& s) override { gLog->push_back(name_ + ":set-ended:" + std::to_string(s.size())); }
    void touchesCancelled(const TouchSet& s) override {
        gLog->push_back(name_ + ":set-cancelled:" + std::to_string(s.size()));
    }
    void backPressed() override { gLog->push_back(name_ + ":back"); }

private:
    std::string name_;
    bool claims_;
};

class TouchDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::reset();
        gLog = &log;
        auto scene = Scene::create();
        // Taken before ownership moves to the stage. It dangles once that scene is replaced, so
        // later nodes go into the new scene.
        root = scene.get();
        stage().setFrameSize({1024, 768});
        stage().runWithScene(std::move(scene));
    }
    void TearDown() override {
        // Cleared after the reset, so a recorder called while its scene is torn down still finds
        // the log.
        Runtime::reset();
        gLog = nullptr;
    }
    Stage& stage() { return Runtime::get().stage(); }
    // Takes design coordinates and converts them, because the stage expects view coordinates.
    // Touches with different ids are different fingers.
    void touch(TouchPhase phase, float x, float y, int id = 0) {
        stage().queueTouch(phase, id, stage().designToView({x, y}));
    }
    void frame() { stage().tick(1.0 / 60.0); }
    // A menu holding one 90 x 90 button at `at`.
    void addMenuButton(Vec2 at, Button::Callback onPress) {
        auto button = std::make_unique<ImageButton>();
        // Centred on its position, the button reaches 45 units each way: at (100, 100) it covers
        // 55 to 145.
        button->setContentSize({90, 90});
        button->setPosition(at);
        button->setCallback(std::move(onPress));
        std::vector<std::unique_ptr<Button>> items;
        items.push_back(std::move(button));
        root->add(ButtonGroup::create(std::move(items)), 1);
    }

    std::vector<std::string> log;
    Scene* root = nullptr;
};

}  // namespace

// The handlers are added in the reverse of the expected order, so it is the mode and the priority
// that decide, with lower numbers first. Both targeted ones claim the touch without swallowing it,
// so the standard one still sees it.
TEST_F(TouchDispatch, TargetedFirstInPriorityOrderThenStandard) {
    root->add(std::make_unique<Recorder>("std", TouchHandler::Mode::Standard, 0, false, false));
    root->add(std::make_unique<Recorder>("low", TouchHandler::Mode::Targeted, 5, false, true));
    root->add(std::make_unique<Recorder>("high", TouchHandler::Mode::Targeted, -5, false, true));
    touch(TouchPhase::Began, 10, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "low:began", "std:set-began:1"}));
}

// The eater has priority 2 and comes before the 9, claims the touch and swallows it. The other two
// stay silent for the moves and the end as well, not just for the beginning.
TEST_F(TouchDispatch, SwallowingHandlerKeepsTheTouchFromLaterOnesThroughItsEnd) {
    root->add(std::make_unique<Recorder>("std", TouchHandler::Mode::Standard, 0, false, false));
    root->add(std::make_unique<Recorder>("later", TouchHandler::Mode::Targeted, 9, false, true));
    root->add(std::make_unique<Recorder>("eater", TouchHandler::Mode::Targeted, 2, true, true));
    touch(TouchPhase::Began, 10, 10);
    frame();
    touch(TouchPhase::Moved, 12, 10);
    frame();
    touch(TouchPhase::Ended, 12, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"eater:began", "eater:moved", "eater:ended"}));
}

// Swallowing does not replace claiming: touchBegan returned false, so the end of the touch is not
// delivered to this handler.
TEST_F(TouchDispatch, UnclaimedTouchGetsNoMovesOrEnd) {
    root->add(std::make_unique<Recorder>("shy", TouchHandler::Mode::Targeted, 0, true, false));
    touch(TouchPhase::Began, 10, 10);
    frame();
    touch(TouchPhase::Ended, 10, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"shy:began"}));
}

TEST_F(TouchDispatch, StandardHandlerGetsTheTouchesOfAFrameAsOneSet) {
    root->add(std::make_unique<Recorder>("std", TouchHandler::Mode::Standard, 0, false, false));
    touch(TouchPhase::Began, 10, 10, 1);
    // Queued before the same frame under another id, so both touches arrive in one call. A frame
    // between them would give two sets of one.
    touch(TouchPhase::Began, 20, 20, 2);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"std:set-began:2"}));
}

TEST_F(TouchDispatch, MenuTakesATouchThatBeginsOnItsButtonAndPressesItOnTheEnd) {
    root->add(std::make_unique<Recorder>("std", TouchHandler::Mode::Standard, 0, false, false));
    int pressed = 0;
    addMenuButton({100, 100}, [&](Button*) { ++pressed; });

    touch(TouchPhase::Began, 100, 100);
    frame();
    // 20 units from the centre in each direction is still on the button, so small movement of the
    // finger does not spoil the press.
    touch(TouchPhase::Ended, 120, 120);
    frame();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(log.empty()) << "the screen saw a touch the menu took";

    // A touch that begins elsewhere goes past the menu.
    touch(TouchPhase::Began, 500, 500);
    frame();
    // Ends on the button but began off it. The menu decides at the beginning, so the screen keeps
    // this touch to its end.
    touch(TouchPhase::Ended, 100, 100);
    frame();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"std:set-began:1", "std:set-ended:1"}));
}

TEST_F(TouchDispatch, MenuButtonIsNotPressedWhenTheTouchEndsOffIt) {
    int pressed = 0;
    addMenuButton({100, 100}, [&](Button*) { ++pressed; });
    touch(TouchPhase::Began, 100, 100);
    frame();
    // The menu did take this touch; leaving the button before lifting is how a press is called
    // off.
    touch(TouchPhase::Ended, 400, 400);
    frame();
    EXPECT_EQ(pressed, 0);
}

TEST_F(TouchDispatch, ToggleSwitchesItsIndexBeforeItsCallback) {
    std::vector<std::unique_ptr<Button>> states;
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_unique<ImageButton>();
        b->setContentSize({90, 90});
        states.push_back(std::move(b));
    }
    // A value no index can have, so a callback that was not called would be noticed.
    int seen = -1;
    // The callback is handed the toggle itself, not the inner button for the state, which is what
    // makes the cast valid. It reads 1 because the switch from 0 comes before the call.
    auto toggle = ToggleButton::create(std::move(states), [&](Button* b) { seen = static_cast<ToggleButton*>(b)->selectedIndex(); });
    toggle->setPosition(300, 300);
    std::vector<std::unique_ptr<Button>> items;
    items.push_back(std::move(toggle));
    root->add(ButtonGroup::create(std::move(items)), 1);
    touch(TouchPhase::Began, 300, 300);
    frame();
    touch(TouchPhase::Ended, 300, 300);
    frame();
    EXPECT_EQ(seen, 1);
}

TEST_F(TouchDispatch, BackKeyGoesToTheRunningScreen) {
    // With touches off, this screen shows that the back key depends on its own switch and not on
    // touch input.
    auto* screen = root->add(std::make_unique<Recorder>("screen", TouchHandler::Mode::Off, 0, false, false));
    stage().queueBackKey();
    frame();
    EXPECT_TRUE(log.empty()) << "back key reached a screen that did not enable it";
    screen->setBackKeyEnabled(true);
    stage().queueBackKey();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"screen:back"}));
}

TEST_F(TouchDispatch, NoInputDuringATransition) {
    auto next = Scene::create();
    auto* nextScreen = next->add(std::make_unique<Recorder>("next", TouchHandler::Mode::Standard, 0, false, false));
    nextScreen->setBackKeyEnabled(true);
    stage().replaceScene(std::move(next), {TransitionKind::Fade, 1.0});
    // The request takes effect in this frame; until then there is no transition for the input to
    // fall into.
    frame();
    ASSERT_NE(stage().transition(), nullptr);
    touch(TouchPhase::Began, 10, 10);
    stage().queueBackKey();
    frame();
    // Input during a transition is dropped, not saved up: the final log holds just the touch made
    // afterwards.
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 61; ++i) frame();
    ASSERT_EQ(stage().transition(), nullptr);
    touch(TouchPhase::Began, 10, 10);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"next:set-began:1"}));
}

// Each axis is scaled by itself: 400 x 1024 / 800 = 512 and 300 x 768 / 600 = 384. View y runs
// downward and design y upward, so the bottom left corner of the view, (0, 1080), is the design
// origin.
TEST_F(TouchDispatch, ExactFitMapsTouchesBackToDesignUnits) {
    // A frame of another shape stretches the design area in both directions.
    stage().setFrameSize({800, 600});
    EXPECT_EQ(stage().viewToDesign({400, 300}), (Vec2{512, 384}));
    stage().setFrameSize({1920, 1080});
    Vec2 d = stage().viewToDesign({0, 1080});
    EXPECT_NEAR(d.x, 0, 1e-3);
    EXPECT_NEAR(d.y, 0, 1e-3);
    d = stage().viewToDesign({1920, 0});
    EXPECT_NEAR(d.x, 1024, 1e-3);
    EXPECT_NEAR(d.y, 768, 1e-3);
}

TEST_F(TouchDispatch, ATouchKnowsWhereItBeganAndWhereItWasLastSeen) {
    struct Tracker : Screen {
        Touch seen;
        Tracker() { useTargetedTouch(0, true); }
        bool touchBegan(const Touch&) override { return true; }
        void touchMoved(const Touch& t) override { seen = t; }
    };
    auto* tracker = root->add(std::make_unique<Tracker>());
    touch(TouchPhase::Began, 100, 100);
    frame();
    touch(TouchPhase::Moved, 150, 120);
    frame();
    // A second move is needed to tell the two apart, because at the first one the previous place
    // and the starting place are the same.
    touch(TouchPhase::Moved, 180, 130);
    frame();
    EXPECT_EQ(tracker->seen.startLocation, (Vec2{100, 100}));
    EXPECT_EQ(tracker->seen.previousLocation, (Vec2{150, 120}));
    EXPECT_EQ(tracker->seen.location, (Vec2{180, 130}));
}

TEST_F(TouchDispatch, StoppingTheAnimationCancelsEveryTouchInProgressOnce) {
    root->add(std::make_unique<Recorder>("std", TouchHandler::Mode::Standard, 0, false, false));
    root->add(std::make_unique<Recorder>("tgt", TouchHandler::Mode::Targeted, 0, false, true));
    touch(TouchPhase::Began, 10, 10, 1);
    touch(TouchPhase::Began, 20, 20, 2);
    frame();
    log.clear();
    stage().stopAnimation();
    // No frame lies between, so the cancelling happens inside stopAnimation. The targeted handler
    // hears of its two touches one by one, the standard one gets both as a set.
    EXPECT_EQ(log, (std::vector<std::string>{"tgt:cancelled", "tgt:cancelled", "std:set-cancelled:2"}));
    log.clear();
    // The lift while frozen is lost; what the fingers do after belongs to no touch.
    touch(TouchPhase::Ended, 10, 10, 1);
    frame();
    stage().startAnimation();
    // Finger 2 was cancelled, so its later move and lift must neither be reported nor start a new
    // touch. The second stop proves that nothing was left in progress.
    touch(TouchPhase::Moved, 25, 25, 2);
    touch(TouchPhase::Ended, 25, 25, 2);
    frame();
    stage().stopAnimation();
    // The message is evaluated on failure alone, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    stage().startAnimation();
    // A new touch with a cancelled finger's id is a touch again.
    touch(TouchPhase::Began, 30, 30, 2);
    frame();
    touch(TouchPhase::Ended, 30, 30, 2);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"tgt:began", "std:set-began:1", "tgt:ended", "std:set-ended:1"}));
}

// The lift during the stop is lost, so the cancellation has to clear the menu's hold on the
// button. Otherwise the button would stay half pressed and the next press would go unanswered.
TEST_F(TouchDispatch, MenuButtonAnswersAgainAfterATripToTheBackgroundMidPress) {
    int pressed = 0;
    addMenuButton({100, 100}, [&](Button*) { ++pressed; });
    touch(TouchPhase::Began, 100, 100);
    frame();
    stage().stopAnimation();
    touch(TouchPhase::Ended, 100, 100);
    frame();
    stage().startAnimation();
    frame();
    EXPECT_EQ(pressed, 0) << "a cancelled press pressed the button";
    touch(TouchPhase::Began, 100, 100);
    frame();
    touch(TouchPhase::Ended, 100, 100);
    frame();
    EXPECT_EQ(pressed, 1);
}

TEST_F(TouchDispatch, ANewSceneTakingOverCancelsTheOutgoingScenesTouches) {
    // Both ways of changing scenes are tried: with a fade the old scene lives on for a while,
    // without one it is swapped out in a single frame.
    for (TransitionKind kind : {TransitionKind::Fade, TransitionKind::None}) {
        // Called by hand to get a fresh scene for each pass, since replacing the scene leaves root
        // dangling.
        SetUp();
        root->add(std::make_unique<Recorder>("old", TouchHandler::Mode::Standard, 0, false, false));
        root->add(std::make_unique<Recorder>("oldtgt", TouchHandler::Mode::Targeted, 0, true, true));
        touch(TouchPhase::Began, 10, 10);
        frame();
        auto next = Scene::create();
        next->add(std::make_unique<Recorder>("new", TouchHandler::Mode::Standard, 0, false, false));
        stage().replaceScene(std::move(next), {kind, 0.5});
        frame();
        // The old standard screen is missing from the log because the targeted one swallowed the
        // touch, so there was nothing to cancel for it.
        EXPECT_EQ(log, (std::vector<std::string>{"oldtgt:began", "oldtgt:cancelled"}));
        for (int i = 0; i < 40; ++i) frame();
        ASSERT_EQ(stage().transition(), nullptr);
        log.clear();
        // The finger is lifted when the new scene is already running. Its standard screen would
        // log a set-ended here if the touch had been carried over.
        touch(TouchPhase::Ended, 10, 10);
        frame();
        EXPECT_TRUE(log.empty()) << "the new scene got the end of a touch it never saw begin";
        TearDown();
    }
}
