/*
 * Bends the time fraction of an interval tween. EasedTween keeps the clock and passes only the
 * eased fraction to the inner tween's update; the inner tween's own step is not used.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace kite {

namespace {

constexpr double kBackOvershoot = 1.70158;

double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

}  // namespace

double easeValue(Ease kind, double t, double rate) {
    switch (kind) {
        case Ease::In: return std::pow(t, rate);
        case Ease::Out: return std::pow(t, 1.0 / rate);
        case Ease::InOut:
            // Each half of the time covers half of the way: at rate 2, t = 0.25 gives 0.125 and t
            // = 0.75 gives 0.875.
            t *= 2;
            return t < 1 ? 0.5 * std::pow(t, rate) : 1.0 - 0.5 * std::pow(2.0 - t, rate);
        case Ease::SineIn: return 1.0 - std::cos(t * std::numbers::pi / 2);
        case Ease::SineOut: return std::sin(t * std::numbers::pi / 2);
        // Dips below 0 first, to about -0.1 near t = 0.42, so the inner update must cope with
        // fractions outside 0..1.
        case Ease::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::BackOut:
            t -= 1;
            return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
        case Ease::BounceOut: return t >= 1.0 ? 1.0 : bounceOut(t);
    }
    return t;
}

// The base is initialised before inner_, so the duration is read while `inner` still holds the
// tween.
EasedTween::EasedTween(std::unique_ptr<IntervalTween> inner, Ease kind, double rate)
    : IntervalTween(inner->duration()), inner_(std::move(inner)), kind_(kind), rate_(rate) {}

void EasedTween::start(Node& target, const RunFlag& flag) {
    IntervalTween::start(target, flag);
    inner_->start(target, flag);
}

// The end is passed on as exactly 1, free of the curve's rounding, so the inner tween lands on its
// final value.
void EasedTween::update(double t) { inner_->update(t >= 1.0 ? 1.0 : easeValue(kind_, t, rate_)); }

}  // namespace kite
