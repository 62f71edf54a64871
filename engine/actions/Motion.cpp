/*
 * Timed changes of a node's position, rotation, scale, opacity, visibility, bar percentage or
 * picture. begin reads the start values when the action starts, not when it is built, and update
 * then computes the value for a fraction from them. Moves and jumps go through RelativePath, which
 * lets several of them share a node.
 */
#include "engine/actions/Motion.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"

namespace kite {

void RelativePath::reset(Node& node) {
    start_ = node.position();
    offset_ = {};
    last_ = start_;
}

void RelativePath::follow(Node& node, Vec2 offset) {
    if (node.position() == last_) {
        node.setPosition(start_ + offset);
    } else {
        // Another move shifted the node: add this move's change and carry on
        // from where the two together put it.
        node.translate(offset - offset_);
        // Say this move started at 0 and last put the node at 4, and another move pushed it to 9.
        // For offset 10 the node moves by 6 to 15, and start_ becomes 5, so that start_ + offset
        // matches again.
        start_ = node.position() - offset;
    }
    offset_ = offset;
    last_ = node.position();
}

void MoveBy::update(double t) { path_.follow(*target_, delta_ * static_cast<float>(t)); }

void MoveTo::begin() {
    MoveBy::begin();
    // Measured at each start, so a second round of a repeated moveTo has no distance left unless
    // something moved the node in between.
    delta_ = to_ - target_->position();
}

void JumpBy::update(double t) {
    double frac = std::fmod(t * jumps_, 1.0);
    if (t >= 1.0) frac = 0.0;
    // A parabola that is 0 at both ends of a hop and `height_` at its middle: with 2 jumps, t =
    // 0.25 gives frac 0.5, the top of the first hop.
    float hop = static_cast<float>(height_ * 4.0 * frac * (1.0 - frac));
    path_.follow(*target_, {delta_.x * static_cast<float>(t), delta_.y * static_cast<float>(t) + hop});
}

void JumpTo::begin() {
    JumpBy::begin();
    delta_ = to_ - target_->position();
}

void RotateBy::begin() { from_ = target_->rotation(); }

void RotateBy::update(double t) { target_->setRotation(from_ + by_ * static_cast<float>(t)); }

void RotateTo::begin() {
    from_ = std::fmod(target_->rotation(), 360.0f);
    diff_ = to_ - from_;
    diff_ = std::fmod(diff_, 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20, so the node ends on 370 rather
    // than turning back almost a full round.
    if (diff_ > 180.0f) diff_ -= 360.0f;
    if (diff_ < -180.0f) diff_ += 360.0f;
}

void RotateTo::update(double t) { target_->setRotation(from_ + diff_ * static_cast<float>(t)); }

void ScaleTo::begin() {
    fromX_ = target_->scaleX();
    fromY_ = target_->scaleY();
}

void ScaleTo::update(double t) {
    float f = static_cast<float>(t);
    target_->setScale(fromX_ + (toX_ - fromX_) * f, fromY_ + (toY_ - fromY_) * f);
}

void Fade::update(double t) {
    double v = in_ ? t : 1.0 - t;
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(255.0 * v)));
}

void Blink::begin() { wasVisible_ = target_->visible(); }

void Blink::update(double t) {
    const double slice = 1.0 / times_;
    const double m = std::fmod(t, slice);
    // Each blink is hidden for its first half and visible for its second: with 2 blinks, hidden up
    // to t = 0.25, then shown until 0.5.
    target_->setVisible(m > slice / 2.0);
}

void Blink::restore() {
    // A composite may stop a part that it never started, and target_ is still null then.
    if (target_) target_->setVisible(wasVisible_);
}

void ProgressTo::begin() {
    bar_ = dynamic_cast<ProgressBar*>(target_);
    from_ = bar_ ? bar_->percentage() : 0.0f;
}

void ProgressTo::update(double t) {
    if (bar_) bar_->setPercentage(from_ + (to_ - from_) * static_cast<float>(t));
}

// The length comes from the frame count, read before the frames are moved: 3 frames of 0.1 s in 2
// loops take 0.6 s.
FrameAnimation::FrameAnimation(std::vector<SpriteFrame> frames, double delay, int loops)
    : IntervalTween(static_cast<double>(frames.size()) * (delay < 0 ? 0 : delay) * (loops < 1 ? 1 : loops)),
      frames_(std::move(frames)),
      loops_(loops < 1 ? 1 : loops) {}

void FrameAnimation::begin() {
    shown_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target_);
}

void FrameAnimation::update(double t) {
    Sprite* sprite = sprite_;
    if (!sprite || frames_.empty()) return;
    const int n = static_cast<int>(frames_.size());
    int index;
    if (t >= 1.0) {
        index = n - 1;
    } else {
        double round = std::fmod(t * loops_, 1.0);
        // With 4 frames in 2 loops, t = 0.625 is a quarter into the second loop, so index 1. The
        // small addend keeps a product rounded just under a whole number from showing the previous
        // frame for longer.
        index = static_cast<int>(std::floor(round * n + 1e-9));
        if (index >= n) index = n - 1;
    }
    if (index != shown_) {
        shown_ = index;
        sprite->setFrame(frames_[static_cast<std::size_t>(index)]);
    }
}

}  // namespace kite
