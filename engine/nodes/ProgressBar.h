#pragma once
#include <memory>

#include "engine/nodes/Sprite.h"

namespace kite {

// A bar-shaped progress timer: shows the part of its sprite's picture that
// the percentage uncovers, growing from `midpoint` along `changeRate` (a
// midpoint of (0, 0) and rate (1, 0) fills from the left).
class ProgressBar : public Node {
public:
    static std::unique_ptr<ProgressBar> create(std::unique_ptr<Sprite> sprite);

    // 0 to 100 as shown; values outside are kept and drawn clamped.
    float percentage() const { return percent_; }
    void setPercentage(float p) { percent_ = p; touch(); }
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; touch(); }
    Vec2 changeRate() const { return rate_; }
    void setChangeRate(Vec2 r) { rate_ = r; touch(); }
    Sprite* sprite() const { return sprite_.get(); }
    // The uncovered part of the content rectangle, in content units.
    Rect shownRect() const;

    std::string className() const override { return "ProgressBar"; }
    std::string textureFile() const override { return sprite_ ? sprite_->textureFile() : std::string(); }

private:
    std::unique_ptr<Sprite> sprite_;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace kite
