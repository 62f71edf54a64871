#include "engine/actions/Tween.h"

namespace kite {

namespace {
// Times are sums of frame steps; allow for their rounding when an end is reached.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Progress IntervalTween::step(double dt) {
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        update(1.0);
        finish();
        double left = elapsed_ - duration_;
        return {true, left > 0 ? left : 0.0};
    }
    update(duration_ > 0 ? elapsed_ / duration_ : 1.0);
    return {false, 0.0};
}

}  // namespace kite
