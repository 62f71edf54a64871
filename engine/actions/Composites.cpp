/*
 * Builds larger tweens out of smaller ones: in order, side by side, or over and over. Each
 * composite is itself a Tween, so they nest freely. A step passes dt down to the parts and hands
 * the time they did not use back up. A part may run a callback that clears the shared RunFlag, so
 * the step loops look at alive() after stepping a part and leave at once.
 */
#include "engine/actions/Composites.h"

#include <algorithm>

namespace kite {

Sequence::Sequence(TweenList parts) : parts_(std::move(parts)) {}

void Sequence::start(Node& target, const RunFlag& flag) {
    Tween::start(target, flag);
    index_ = 0;
    if (!parts_.empty()) parts_[0]->start(target, flag);
}

Progress Sequence::step(double dt) {
    while (index_ < parts_.size()) {
        Progress p = parts_[index_]->step(dt);
        if (!alive()) return {true, 0.0};
        if (!p.done) return {false, 0.0};
        // With dt 0.5 and a wait that has 0.2 to go, the next part gets 0.3 in this same step.
        dt = p.left;
        ++index_;
        // A part starts only when its turn comes, so it reads the values that the parts before it
        // left on the node.
        if (index_ < parts_.size()) parts_[index_]->start(*target_, *flag_);
    }
    return {true, dt};
}

void Sequence::stop() {
    // Only the current part is under way; once the sequence has ended, index_ is past the end and
    // nothing is stopped.
    if (index_ < parts_.size()) parts_[index_]->stop();
}

double Sequence::duration() const {
    double total = 0;
    for (const auto& p : parts_) total += p->duration();
    return total;
}

Together::Together(TweenList parts) : parts_(std::move(parts)) {}

void Together::start(Node& target, const RunFlag& flag) {
    Tween::start(target, flag);
    done_.assign(parts_.size(), false);
    for (auto& p : parts_) {
        p->start(target, flag);
        if (!alive()) return;
    }
}

Progress Together::step(double dt) {
    bool all = true;
    double left = dt;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (done_[i]) continue;
        Progress p = parts_[i]->step(dt);
        if (!alive()) return {true, 0.0};
        if (p.done) {
            done_[i] = true;
            // The part that ends last decides what is left: with dt 0.6 and parts needing 0.2 and
            // 0.5, the lefts are 0.4 and 0.1, so 0.1 is passed on.
            left = std::min(left, p.left);
        } else {
            all = false;
        }
    }
    return all ? Progress{true, left} : Progress{false, 0.0};
}

void Together::stop() {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (!done_[i]) parts_[i]->stop();
}

double Together::duration() const {
    double longest = 0;
    for (const auto& p : parts_) longest = std::max(longest, p->duration());
    return longest;
}

Repeat::Repeat(std::unique_ptr<Tween> part, double times) : part_(std::move(part)), times_(times) {}

void Repeat::start(Node& target, const RunFlag& flag) {
    Tween::start(target, flag);
    rounds_ = 0;
    if (times_ > 0) part_->start(target, flag);
}

Progress Repeat::step(double dt) {
    if (times_ <= 0) return {true, dt};
    // A part that takes no time runs once per step when repeated forever, so
    // the loop cannot spin.
    const bool spinGuard = part_->duration() <= 0 && times_ == kForever;
    for (;;) {
        Progress p = part_->step(dt);
        if (!alive()) return {true, 0.0};
        if (!p.done) return {false, 0.0};
        rounds_ += 1;
        if (rounds_ >= times_) return {true, p.left};
        // Starting again makes the part read fresh start values, so a repeated moveBy goes on from
        // where the last round ended.
        part_->start(*target_, *flag_);
        if (!alive()) return {true, 0.0};
        dt = p.left;
        if (spinGuard) return {false, 0.0};
    }
}

void Repeat::stop() { part_->stop(); }

double Repeat::duration() const { return part_->duration() * times_; }

}  // namespace kite
