#pragma once
#include <memory>

#include "engine/actions/Tween.h"

namespace kite {

// The standard easing curves, each mapping a fraction 0..1 to an eased one
// with f(0) = 0 and f(1) = 1.
enum class Ease { In, Out, InOut, SineIn, SineOut, BackIn, BackOut, BounceOut };

// `rate` is the power of the In, Out and InOut curves; the others ignore it.
double easeValue(Ease kind, double t, double rate = 2.0);

// Runs an interval action with an eased fraction.
class EasedTween final : public IntervalTween {
public:
    EasedTween(std::unique_ptr<IntervalTween> inner, Ease kind, double rate = 2.0);
    void start(Node& target, const RunFlag& flag) override;
    void update(double t) override;
    void finish() override { inner_->finish(); }
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<IntervalTween> inner_;
    Ease kind_;
    double rate_;
};

}  // namespace kite
