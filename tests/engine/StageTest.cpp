// The stage: scene changes and transitions, frames, stopping the animation,
// and the scene graph's ownership rules.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/actions/Tweens.h"
#include "engine/core/Screen.h"
#include "engine/nodes/FlowerBurst.h"

using namespace kite;

namespace {

// Drives the stage frame by frame and checks what it runs, keeps and releases. Each test resets
// the shared Runtime, hands the stage a scene built by sceneWith and steps it with run, so
// simulated time moves in sixtieths of a second and no real clock is involved. Scenes own their
// nodes. The tests keep raw pointers to nodes for observation and read the counter in the fixture
// to see which Named screens still exist. A requested scene change takes effect inside a later
// tick, which is why the checks follow a run.
constexpr double kDt = 1.0 / 60.0;

// A screen that adds itself to a counter when built and takes itself off when destroyed, so a test
// can see when a scene was released. The counter must outlive the screen; with a null pointer
// nothing is counted.
class Named : public Screen {
public:
    explicit Named(int* alive = nullptr) : alive_(alive) {
        if (alive_) ++*alive_;
    }
    ~Named() override {
        if (alive_) --*alive_;
    }

private:
    int* alive_;
};

// The scene takes ownership of the layer. The pointer written to out merely observes it and
// dangles once the scene is released.
std::unique_ptr<Scene> sceneWith(std::unique_ptr<Node> layer, Node** out = nullptr) {
    auto scene = Scene::create();
    Node* raw = scene->addChild(std::move(layer));
    if (out) *out = raw;
    return scene;
}

class StageTest : public ::testing::Test {
protected:
    // The trace is kept in memory so that a test can read its records back with ofType.
    void SetUp() override {
        Runtime::reset().trace().setKeepInMemory(true);
        stage().setFrameSize({1024, 768});
    }
    void TearDown() override { Runtime::reset(); }
    // Counts the screens that exist; outlives every scene of the test.
    int alive = 0;
    Stage& stage() { return Runtime::get().stage(); }
    // Rounds to the nearest whole frame instead of truncating, because a quotient such as 0.1 /
    // kDt may land just under 6 and lose a frame. Times off the frame grid are rounded too: 0.38 s
    // is 22.8 frames and runs 23.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) stage().tick(kDt);
    }
};

}  // namespace

TEST_F(StageTest, TransitionRunsBothScenesThenReleasesTheOutgoingOne) {
    Node* oldLayer = nullptr;
    Node* newLayer = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(&alive), &oldLayer));
    oldLayer->runAction(moveBy({100, 0}, 10.0));
    stage().replaceScene(sceneWith(std::make_unique<Named>(&alive), &newLayer), {TransitionKind::PageTurnForward, 1.0});
    newLayer->runAction(moveBy({100, 0}, 10.0));
    EXPECT_EQ(alive, 2);
    run(0.5);
    ASSERT_NE(stage().transition(), nullptr);
    // The frame that starts the transition adds nothing to its progress, so 30 frames give 29
    // steps of kDt. For the same reason the run below needs one frame beyond the second half.
    EXPECT_NEAR(stage().transition()->progress(), 0.5 - kDt, 1e-6);
    EXPECT_GT(oldLayer->position().x, 0);
    EXPECT_GT(newLayer->position().x, 0);
    run(0.5 + kDt);
    EXPECT_EQ(stage().transition(), nullptr);
    // The outgoing scene is gone by now, so oldLayer must not be followed from here on.
    EXPECT_EQ(stage().runningScene()->children().front().get(), newLayer);
    EXPECT_EQ(alive, 1);

    auto scenes = Runtime::get().trace().ofType("scene");
    // One record comes from runWithScene and one from replaceScene, in that order.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].text("transition"), "page-turn-forward");
    EXPECT_EQ(scenes[1].number("duration"), 1.0);
}

TEST_F(StageTest, OutgoingScenesPendingCallbacksStopWhenItIsRemoved) {
    Node* oldLayer = nullptr;
    int late = 0;
    stage().runWithScene(sceneWith(std::make_unique<Named>(), &oldLayer));
    // Due at 2 s, well after the one-second fade has released this scene but within the three
    // seconds run below. A scene still being advanced after its removal would raise the count.
    oldLayer->runAction(sequence(wait(2.0), call([&] { ++late; })));
    stage().replaceScene(sceneWith(std::make_unique<Named>()), {TransitionKind::Fade, 1.0});
    run(3.0);
    EXPECT_EQ(late, 0);
}

TEST_F(StageTest, ReplaceWithoutTransitionSwapsAfterTheFrame) {
    Node* first = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(&alive), &first));
    // A callback of the running scene replaces it: the scene survives until
    // its frame is over.
    first->runAction(sequence(wait(0.1), call([&] { stage().replaceScene(sceneWith(std::make_unique<Named>(&alive))); }),
                              call([&] { first->setTag(42); })));
    // Six frames: the wait ends in the sixth, and the swap is complete when that same tick
    // returns. An immediate swap would have freed the node whose action was still running, and the
    // setTag call would have written to it.
    run(0.1);
    EXPECT_EQ(alive, 1);
    // The pointer is stale here and is compared, not followed. The new layer was built while the
    // old one existed, so the two addresses cannot be equal.
    EXPECT_NE(stage().runningScene()->children().front().get(), first);
}

TEST_F(StageTest, RequestsDuringATransitionWaitAndTheLastWins) {
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(&alive)));
    stage().replaceScene(sceneWith(std::make_unique<Named>(&alive), &b), {TransitionKind::Fade, 1.0});
    run(0.5);
    // This request is replaced by the next one before it can start, so its scene should be
    // destroyed without ever running.
    stage().replaceScene(sceneWith(std::make_unique<Named>(&alive), &c), {TransitionKind::Fade, 1.0});
    stage().replaceScene(sceneWith(std::make_unique<Named>(&alive), &d), {TransitionKind::Fade, 1.0});
    run(0.1);
    // The three are the outgoing screen, b and d.
    EXPECT_EQ(alive, 3) << "the request that lost was not released";
    // Both wait: the first transition runs on to its end at 1 s.
    run(0.38);
    // 30 + 6 + 23 = 59 frames have run, and the first transition needs 61: one to start and 60 to
    // fill its second.
    ASSERT_NE(stage().transition(), nullptr);
    EXPECT_EQ(stage().transition()->to()->children().front().get(), b) << "a request did not wait";
    run(0.12);
    // The first transition ended, and the last request began at once.
    ASSERT_NE(stage().transition(), nullptr);
    // 66 frames have run, five past the end of the first transition, so the waiting request has
    // had time to begin.
    EXPECT_EQ(stage().transition()->to()->children().front().get(), d);
    run(1.1);
    EXPECT_EQ(stage().runningScene()->children().front().get(), d);
    EXPECT_EQ(alive, 1);
}

// Two clocks are compared: time() halts with the animation, while runTime() goes on counting the
// frames. The 300 frozen frames leave the move at half its way, 30 of 60, and the last 30 frames
// complete it.
TEST_F(StageTest, StoppedAnimationFreezesActionsAndTime) {
    Node* layer = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(), &layer));
    layer->runAction(moveBy({60, 0}, 1.0));
    run(0.5);
    stage().stopAnimation();
    run(5.0);
    EXPECT_NEAR(layer->position().x, 30, 1e-3);
    EXPECT_NEAR(stage().time(), 0.5, 1e-6);
    EXPECT_NEAR(stage().runTime(), 5.5, 1e-6);
    stage().startAnimation();
    run(0.5);
    EXPECT_NEAR(layer->position().x, 60, 1e-3);
}

TEST_F(StageTest, EndTearsTheSceneDown) {
    stage().runWithScene(sceneWith(std::make_unique<Named>(&alive)));
    stage().end();
    // The teardown is checked after a tick, which gives the stage a frame in which to carry out
    // the request.
    stage().tick(kDt);
    EXPECT_TRUE(stage().ended());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(stage().runningScene(), nullptr);
}

TEST_F(StageTest, RemovingANodeCancelsItsActionsSchedulesAndThoseOfItsChildren) {
    Node* layer = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(), &layer));
    Node* parent = layer->add(std::make_unique<Node>());
    Node* child = parent->add(std::make_unique<Node>());
    int calls = 0;
    child->runAction(sequence(wait(0.5), call([&] { ++calls; })));
    parent->schedule("tick", 0.25, [&](double) { ++calls; });
    run(0.2);
    parent->removeFromParent();
    // A removed node is never advanced by the stage again, so step it by hand
    // while it still exists (it is released at the end of the next frame):
    // nothing may be left to run.
    EXPECT_EQ(child->runningActionCount(), 0);
    EXPECT_FALSE(parent->isScheduled("tick"));
    // One second is past both due times, so anything left over would fire here. These calls must
    // come before the next run, which releases both nodes.
    child->advance(1.0);
    parent->advance(1.0);
    EXPECT_EQ(calls, 0);
    run(1.0);
    EXPECT_EQ(calls, 0);
}

// removeSelf takes the node away while its own sequence is being stepped. The sequence must stop
// there: the call behind it does not run.
TEST_F(StageTest, ACallbackMayRemoveItsOwnNode) {
    Node* layer = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(), &layer));
    Node* apple = layer->add(std::make_unique<Node>());
    int after = 0;
    apple->runAction(sequence(wait(0.1), removeSelf(), call([&] { ++after; })));
    run(0.5);
    EXPECT_TRUE(layer->children().empty());
    EXPECT_EQ(after, 0);
}

// The first call comes after a full interval, not at once: 180 frames give calls at 1, 2 and 3 s.
TEST_F(StageTest, ScheduledCallbackFirstFiresOneIntervalLater) {
    Node* layer = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(), &layer));
    std::vector<double> at;
    layer->schedule("clock", 1.0, [&](double) { at.push_back(stage().runTime()); });
    run(3.0);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 1.0, 1e-6);
    EXPECT_NEAR(at[2], 3.0, 1e-6);
    layer->unschedule("clock");
    run(2.0);
    EXPECT_EQ(at.size(), 3u);
}

// Equal z keeps the order of adding: b and d share z 0 and come first, then a and c with z 1.
TEST_F(StageTest, ChildrenAreKeptInZThenAddOrder) {
    Node root;
    Node* a = root.add(std::make_unique<Node>(), 1);
    Node* b = root.add(std::make_unique<Node>(), 0);
    Node* c = root.add(std::make_unique<Node>(), 1);
    Node* d = root.add(std::make_unique<Node>(), 0);
    std::vector<Node*> order;
    for (const auto& n : root.children()) order.push_back(n.get());
    EXPECT_EQ(order, (std::vector<Node*>{b, d, a, c}));
}

TEST_F(StageTest, BoundingBoxCountsAnchorScaleAndRotation) {
    Node n;
    n.setContentSize({100, 50});
    n.setPosition(200, 100);
    Rect r = n.boundingBox();
    // The default anchor is the centre: 200 - 100 / 2 = 150 and 100 - 50 / 2 = 75.
    EXPECT_EQ(r, (Rect{150, 75, 100, 50}));
    n.setAnchor({0, 0});
    n.setScale(2);
    r = n.boundingBox();
    EXPECT_EQ(r, (Rect{200, 100, 200, 100}));
    n.setScale(1);
    n.setRotation(90);  // clockwise: the box's width goes downward
    r = n.boundingBox();
    // The node turns about its anchor, now its lower left corner at (200, 100). The width of 100
    // reaches down to y 0 and the height of 50 reaches right to x 250.
    EXPECT_NEAR(r.x, 200, 1e-3);
    EXPECT_NEAR(r.y, 0, 1e-3);
    EXPECT_NEAR(r.width, 50, 1e-3);
    EXPECT_NEAR(r.height, 100, 1e-3);
}

TEST_F(StageTest, FlowerBurstEndsAfterItsDurationAndItsPetalsAndCanRemoveItself) {
    Node* layer = nullptr;
    stage().runWithScene(sceneWith(std::make_unique<Named>(), &layer));
    // 64 bytes are 4 x 4 pixels of four channels, all opaque white.
    auto texture = Texture::fromPixels("petal", 4, 4, std::vector<std::uint8_t>(64, 255));
    auto* kept = layer->add(FlowerBurst::create(0.5, 150.5f, texture));
    auto burst = FlowerBurst::create(0.5, 150.5f, texture);
    burst->setPetalLife(1.0f);
    burst->setRemoveWhenDone(true);
    auto* removed = layer->add(std::move(burst));
    run(0.25);
    EXPECT_TRUE(removed->emitting());
    EXPECT_FALSE(removed->petals().empty());
    run(0.3);
    EXPECT_FALSE(removed->emitting());
    // 111 frames, 1.85 s, have passed by its end. The last petal leaves by 0.5 s and lives at most
    // 1.25 s, so the short-lived burst is done by 1.75 s and has removed itself. Its pointer must
    // not be used after this.
    run(1.3);  // every petal of life 1.0 +- 25 % has faded
    ASSERT_EQ(layer->children().size(), 1u);
    EXPECT_EQ(layer->children().front().get(), kept);
    EXPECT_FALSE(kept->finished()) << "petals of the default life are still out";
    run(1.0);
    EXPECT_TRUE(kept->finished());
}
