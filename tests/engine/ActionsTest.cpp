// Timed actions: values at known times, composites carrying left-over time,
// stacking moves, and stopping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Tweens.h"
#include "engine/core/Node.h"
#include "engine/nodes/Sprite.h"

using namespace kite;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Advances a node by whole frames, as the stage does.
void runFrames(Node& n, int frames) {
    for (int i = 0; i < frames; ++i) {
        Node::beginFrame();
        n.advance(kDt);
    }
}

// Rounds to the nearest frame, since a quotient such as 0.4 s over 1/60 s can land just below 24
// and a plain cast would then lose a frame.
void runSeconds(Node& n, double s) { runFrames(n, static_cast<int>(std::lround(s / kDt))); }

}  // namespace

struct TimedCase {
    const char* name;
    double at;
    float expectX;
};

TEST(Actions, MoveByValuesAtTimes) {
    const TimedCase cases[] = {{"start", 0, 0}, {"quarter", 0.25, 25}, {"half", 0.5, 50}, {"end", 1.0, 100}, {"after", 2.0, 100}};
    for (const auto& c : cases) {
        // A new node for each case, so that one case's movement does not add to the next.
        Node n;
        n.runAction(moveBy({100, 0}, 1.0));
        runSeconds(n, c.at);
        EXPECT_NEAR(n.position().x, c.expectX, 1e-3) << c.name;
    }
}

TEST(Actions, TwoMoveBysAtOnceAddUp) {
    // A panel closed while it is still dropping ends where it started.
    Node panel;
    panel.setPosition(512, 1152);
    panel.runAction(bounceOut(moveBy({0, -768}, 1.0)));
    // The drop is under way but not finished when the second move starts. Both are over after one
    // more second, giving 1152 - 768 + 768 = 1152. This holds only if each move adds its own steps
    // to the position instead of setting it from a remembered start.
    runSeconds(panel, 0.4);
    panel.runAction(easeOut(moveBy({0, 768}, 0.8), 0.5));
    runSeconds(panel, 1.0);
    EXPECT_NEAR(panel.position().y, 1152, 1e-2);
}

TEST(Actions, SequenceCarriesLeftOverTime) {
    // 0.01 s parts are shorter than a frame: the sequence still ends on time.
    Node n;
    int calls = 0;
    TweenList parts;
    // If every part waited for a new frame, 17 frames would finish only 17 parts. Passing the
    // unused time on lets one frame run several.
    for (int i = 0; i < 30; ++i) parts.push_back(moveBy({1, 0}, 0.01));
    parts.push_back(call([&] { ++calls; }));
    n.runAction(sequence(std::move(parts)));
    runFrames(n, 17);  // 0.2833 s: 28 parts done and a third of the next
    EXPECT_NEAR(n.position().x, 28.333, 1e-2);
    EXPECT_EQ(calls, 0);
    runFrames(n, 1);  // 0.3 s
    EXPECT_NEAR(n.position().x, 30, 1e-3);
    // The callback takes no time, so it runs in the same frame that completes the last move.
    EXPECT_EQ(calls, 1);
}

TEST(Actions, CallbackFiresInTheFrameItsDelayEnds) {
    Node n;
    int firedAtFrame = -1;
    int frame = 0;
    n.runAction(sequence(wait(3.0), call([&] { firedAtFrame = frame; })));
    // The callback reads the loop's counter by reference, so it records the frame being advanced:
    // 3.0 s x 60 = 180. The limit of 200 ends the loop if the callback never fires, leaving -1.
    for (frame = 1; frame <= 200 && firedAtFrame < 0; ++frame) {
        Node::beginFrame();
        n.advance(kDt);
    }
    EXPECT_EQ(firedAtFrame, 180);
}

TEST(Actions, RepeatAndForever) {
    Node n;
    int count = 0;
    n.runAction(repeat(sequence(wait(0.5), call([&] { ++count; })), 3));
    // Three rounds are over at 1.5 s; the remaining time shows that no fourth begins.
    runSeconds(n, 5);
    EXPECT_EQ(count, 3);

    Node m;
    int beats = 0;
    m.runAction(forever(sequence(wait(1.0), call([&] { ++beats; }))));
    // The tenth beat is due in the very last frame, so time lost between rounds would leave only
    // nine.
    runSeconds(m, 10);
    EXPECT_EQ(beats, 10);
}

TEST(Actions, TogetherEndsWithTheLongestPart) {
    Node n;
    bool done = false;
    n.runAction(sequence(together(moveBy({10, 0}, 0.5), rotateBy(90, 1.0)), call([&] { done = true; })));
    // The move is complete here but the turn is halfway, so the callback must still wait.
    runSeconds(n, 0.5);
    EXPECT_NEAR(n.position().x, 10, 1e-3);
    EXPECT_FALSE(done);
    runSeconds(n, 0.5);
    EXPECT_NEAR(n.rotation(), 90, 1e-3);
    EXPECT_TRUE(done);
}

TEST(Actions, TogetherCarriesLeftOverTime) {
    // Rounds shorter than a frame: each frame runs several, as in a sequence.
    Node n;
    // A round lasts as long as its longest part, 0.01 s; the shorter wait does not shorten it.
    n.runAction(repeat(together(moveBy({1, 0}, 0.01), wait(0.004)), 30));
    runFrames(n, 17);  // 0.2833 s: 28 rounds and a third of the next
    EXPECT_NEAR(n.position().x, 28.333, 1e-2);
    // What the longest part did not need goes on to the next step.
    Node m;
    m.runAction(sequence(together(wait(0.25), moveBy({0, 10}, 0.5)), moveBy({100, 0}, 1.0)));
    Node::beginFrame();
    // One large step of 0.75 s: the pair uses 0.5 s, and the 0.25 s left moves the next step a
    // quarter of its 100 units. The shorter wait's own surplus must not be passed on, or x would
    // go further.
    m.advance(0.75);
    EXPECT_NEAR(m.position().y, 10, 1e-3);
    EXPECT_NEAR(m.position().x, 25, 1e-3);
}

TEST(Actions, RotateAndScaleSetFromTheirStartValue) {
    Node n;
    n.setRotation(30);
    // The turn is relative to the angle the node has: 30 - 30 = 0 halfway and 30 - 60 = -30 at the
    // end.
    n.runAction(rotateBy(-60, 1.0));
    runSeconds(n, 0.5);
    EXPECT_NEAR(n.rotation(), 0, 1e-3);
    runSeconds(n, 0.5);
    EXPECT_NEAR(n.rotation(), -30, 1e-3);

    Node s;
    s.setScale(0);
    s.runAction(scaleTo(1.0f, 1.0));
    runSeconds(s, 0.5);
    EXPECT_NEAR(s.scale(), 0.5, 1e-3);
}

TEST(Actions, RotateToEndsOnTheAngleTheShortWay) {
    // From 170 to -170 the short way is 20 degrees forward, ending at 190.
    struct Case { float from, to, expect; } cases[] = {{-25, 0, 0}, {360, 0, 0}, {170, -170, 190}, {90, 0, 0}};
    for (const auto& c : cases) {
        Node n;
        n.setRotation(c.from);
        n.runAction(rotateTo(c.to, 0));
        runFrames(n, 1);
        // The remainder drops whole turns, so angles such as 360 and 0 count as equal.
        EXPECT_NEAR(std::fmod(n.rotation() - c.expect, 360.0f), 0, 1e-3) << c.from << " -> " << c.to;
    }
}

TEST(Actions, FadesRunFromFullOrZeroWhateverTheOpacity) {
    Node n;
    n.setOpacity(40);
    n.runAction(fadeIn(1.0));
    runSeconds(n, 0.5);
    // Half of 255 is about 128. A fade that began at the current 40 would stand near 148 instead.
    EXPECT_NEAR(n.opacity(), 128, 1);
    Node m;
    m.setOpacity(0);
    m.runAction(fadeOut(1.0));
    runFrames(m, 1);
    // One frame into the fade about 59/60 of 255 remains, although the node began at 0.
    EXPECT_GT(m.opacity(), 240);
}

TEST(Actions, OpacityDoesNotCascade) {
    Node parent;
    Node* child = parent.add(std::make_unique<Node>());
    parent.runAction(fadeOut(0.5));
    runSeconds(parent, 0.5);
    EXPECT_EQ(parent.opacity(), 0);
    EXPECT_EQ(child->opacity(), 255);
}

TEST(Actions, BlinkRestoresVisibilityWhenStoppedOrDone) {
    Node n;
    n.runAction(blink(10, 2.0));
    bool sawHidden = false;
    // Ten blinks in 2 s take 0.2 s each, so these 0.5 s cover two and a half of them, and the stop
    // comes in the middle of one.
    for (int i = 0; i < 30; ++i) {
        runFrames(n, 1);
        sawHidden |= !n.visible();
    }
    EXPECT_TRUE(sawHidden);
    n.stopAllActions();
    EXPECT_TRUE(n.visible());

    Node m;
    m.runAction(blink(3, 0.5));
    runSeconds(m, 1.0);
    EXPECT_TRUE(m.visible());
}

TEST(Actions, JumpByHopsAndLands) {
    Node n;
    n.runAction(jumpBy({-86, 0}, 2, 4, 2.0));
    // Four hops in 2 s last 0.5 s each, so the first peaks at 0.25 s. By then an eighth of the way
    // is done: -86 / 8 = -10.75.
    runSeconds(n, 0.25);  // the top of the first hop
    EXPECT_NEAR(n.position().y, 2, 1e-2);
    EXPECT_NEAR(n.position().x, -10.75, 1e-2);
    runSeconds(n, 1.75);
    EXPECT_NEAR(n.position().x, -86, 1e-3);
    EXPECT_NEAR(n.position().y, 0, 1e-3);
}

TEST(Actions, StoppingFromInsideACallbackEndsTheSequence) {
    Node n;
    int after = 0;
    // The node's actions are cleared while this sequence is itself being advanced. Neither
    // callback takes time, so without the stop the second would run in the same frame.
    n.runAction(sequence(call([&] { n.stopAllActions(); }), call([&] { ++after; })));
    runFrames(n, 2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n.runningActionCount(), 0);
}

TEST(Actions, StopByTagLeavesOthers) {
    Node n;
    n.runAction(moveBy({100, 0}, 1.0), 7);
    n.runAction(rotateBy(90, 1.0));
    n.stopActionsByTag(7);
    runSeconds(n, 1.0);
    EXPECT_NEAR(n.position().x, 0, 1e-3);
    EXPECT_NEAR(n.rotation(), 90, 1e-3);
}

TEST(Actions, ActionStartedInAFrameFirstAdvancesInTheNext) {
    Node n;
    // The move starts inside the callback at 0.5 s. It gets no share of that frame, and the next
    // one moves it 60 / 60 = 1 unit.
    n.runAction(sequence(wait(0.5), call([&] { n.runAction(moveBy({60, 0}, 1.0)); })));
    runSeconds(n, 0.5);
    EXPECT_NEAR(n.position().x, 0, 1e-3);
    runFrames(n, 1);
    EXPECT_NEAR(n.position().x, 1, 1e-3);
}

TEST(Easing, KnownPoints) {
    struct Case { Ease kind; double t; double expect; } cases[] = {
        {Ease::In, 0.5, 0.25},          {Ease::Out, 0.25, 0.5},        {Ease::SineIn, 1.0, 1.0},
        {Ease::SineOut, 0.5, std::sin(M_PI / 4)}, {Ease::BackOut, 0.0, 0.0}, {Ease::BackOut, 1.0, 1.0},
        {Ease::BackIn, 1.0, 1.0},       {Ease::BounceOut, 1.0, 1.0},   {Ease::BounceOut, 0.0, 0.0},
        {Ease::BounceOut, 1 / 2.75, 1.0},
    };
    // The last argument is the exponent for In and Out: 0.5 squared is 0.25, and the square root
    // of 0.25 is 0.5. At 1 / 2.75 the bounce touches its end value for the first time.
    for (const auto& c : cases) EXPECT_NEAR(easeValue(c.kind, c.t, 2.0), c.expect, 1e-6);
    // Back-out overshoots before it settles; back-in dips below zero first.
    EXPECT_GT(easeValue(Ease::BackOut, 0.7), 1.0);
    EXPECT_LT(easeValue(Ease::BackIn, 0.3), 0.0);
}

TEST(Actions, FrameAnimationKeepsTheLastFrame) {
    auto tex = Texture::fromPixels("strip", 120, 54, std::vector<std::uint8_t>(120 * 54 * 4, 255));
    auto sprite = Sprite::fromFrame({tex, {0, 0, 60, 54}});
    // The right half of the strip comes first, so the change from the sprite's starting picture is
    // visible. At 0.14 s a frame, a round takes 0.28 s and five rounds 1.4 s.
    std::vector<SpriteFrame> frames{{tex, {60, 0, 60, 54}}, {tex, {0, 0, 60, 54}}};
    sprite->runAction(animateFrames(frames, 0.14, 5));
    runFrames(*sprite, 5);  // 0.083 s: the first frame of the first round
    EXPECT_EQ(sprite->frame().rect.x, 60);
    runFrames(*sprite, 10);  // 0.25 s: second frame
    EXPECT_EQ(sprite->frame().rect.x, 0);
    runSeconds(*sprite, 2.0);
    EXPECT_EQ(sprite->frame().rect.x, 0);
}

TEST(Actions, MoveToEndsExactlyOnItsTarget) {
    // Many small steps must not leave a piece a hair away from its place.
    Node n;
    n.setPosition(123.4567f, 401.1f);
    // 0.37 s is 22.2 frames, so the move ends partway through a frame. The comparison is exact,
    // with no tolerance.
    n.runAction(moveTo({398, 250}, 0.37));
    runSeconds(n, 1.0);
    EXPECT_EQ(n.position(), (Vec2{398, 250}));
    Node m;
    // 0.1 and 0.3 have no exact float form, so rounding errors from the single steps must not
    // remain in the sum.
    m.runAction(sequence(moveBy({0.1f, 0.3f}, 0.5), moveBy({-0.1f, -0.3f}, 0.5)));
    runSeconds(m, 1.0);
    EXPECT_EQ(m.position(), (Vec2{0, 0}));
}
