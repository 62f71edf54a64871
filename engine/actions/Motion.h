#pragma once
#include <memory>
#include <vector>

#include "engine/actions/Tween.h"
#include "engine/math/Vec2.h"
#include "engine/nodes/SpriteFrame.h"

namespace kite {

class ProgressBar;
class Sprite;

// Does nothing for a while.
class Delay final : public IntervalTween {
public:
    using IntervalTween::IntervalTween;
    void update(double) override {}
};

// Keeps a relative move on its path: while nothing else moved the node since
// the last step, the node is put at start + offset, so a move ends exactly
// where it should; when something else moved it too, only this move's own
// change is added, so several moves on one node add up.
class RelativePath {
public:
    void reset(Node& node);
    void follow(Node& node, Vec2 offset);

private:
    Vec2 start_;
    Vec2 offset_;
    Vec2 last_;
};

// Moves by a displacement; stacks with other moves of the node.
class MoveBy : public IntervalTween {
public:
    MoveBy(double seconds, Vec2 delta) : IntervalTween(seconds), delta_(delta) {}
    void begin() override { path_.reset(*target_); }
    void update(double t) override;

protected:
    Vec2 delta_;
    RelativePath path_;
};

// A move by the distance from where the node stands at the start to `to`.
class MoveTo final : public MoveBy {
public:
    MoveTo(double seconds, Vec2 to) : MoveBy(seconds, {}), to_(to) {}
    void begin() override;

private:
    Vec2 to_;
};

// Travels by `delta` while making `jumps` hops of `height`; stacks like MoveBy.
class JumpBy : public IntervalTween {
public:
    JumpBy(double seconds, Vec2 delta, float height, int jumps)
        : IntervalTween(seconds), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    void begin() override { path_.reset(*target_); }
    void update(double t) override;

protected:
    Vec2 delta_;
    float height_;
    int jumps_;
    RelativePath path_;
};

class JumpTo final : public JumpBy {
public:
    JumpTo(double seconds, Vec2 to, float height, int jumps) : JumpBy(seconds, {}, height, jumps), to_(to) {}
    void begin() override;

private:
    Vec2 to_;
};

// Turns from the rotation at the start by `degrees` (positive clockwise).
class RotateBy final : public IntervalTween {
public:
    RotateBy(double seconds, float degrees) : IntervalTween(seconds), by_(degrees) {}
    void begin() override;
    void update(double t) override;

private:
    float by_;
    float from_ = 0;
};

// Turns the short way round to `degrees` (ends on the angle modulo 360).
class RotateTo final : public IntervalTween {
public:
    RotateTo(double seconds, float degrees) : IntervalTween(seconds), to_(degrees) {}
    void begin() override;
    void update(double t) override;

private:
    float to_;
    float from_ = 0;
    float diff_ = 0;
};

// Scales from the scale at the start to (sx, sy).
class ScaleTo final : public IntervalTween {
public:
    ScaleTo(double seconds, float sx, float sy) : IntervalTween(seconds), toX_(sx), toY_(sy) {}
    void begin() override;
    void update(double t) override;

private:
    float toX_, toY_;
    float fromX_ = 1, fromY_ = 1;
};

// Opacity from 0 up to 255 (fade in) or from 255 down to 0 (fade out),
// whatever the opacity was before.
class Fade final : public IntervalTween {
public:
    Fade(double seconds, bool in) : IntervalTween(seconds), in_(in) {}
    void update(double t) override;

private:
    bool in_;
};

// Toggles visibility `times` times; restores the visibility that the node had
// at the start when it ends or is stopped.
class Blink final : public IntervalTween {
public:
    Blink(double seconds, int times) : IntervalTween(seconds), times_(times < 1 ? 1 : times) {}
    void begin() override;
    void update(double t) override;
    void finish() override { restore(); }
    void stop() override { restore(); }

private:
    void restore();
    int times_;
    bool wasVisible_ = true;
};

// Fills a progress bar from its percentage at the start to `percent`.
class ProgressTo final : public IntervalTween {
public:
    ProgressTo(double seconds, float percent) : IntervalTween(seconds), to_(percent) {}
    void begin() override;
    void update(double t) override;

private:
    float to_;
    float from_ = 0;
    ProgressBar* bar_ = nullptr;
};

// Shows frames one after another, `delay` seconds each, the whole `loops`
// times; the sprite keeps the last frame shown. Needs a Sprite target.
class FrameAnimation final : public IntervalTween {
public:
    FrameAnimation(std::vector<SpriteFrame> frames, double delay, int loops);
    void begin() override;
    void update(double t) override;

private:
    Sprite* sprite_ = nullptr;
    std::vector<SpriteFrame> frames_;
    int loops_;
    int shown_ = -1;
};

}  // namespace kite
