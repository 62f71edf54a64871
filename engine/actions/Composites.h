#pragma once
#include <memory>
#include <vector>

#include "engine/actions/Tween.h"

namespace kite {

using TweenList = std::vector<std::unique_ptr<Tween>>;

// Runs its parts one after another; the time a part did not need goes on to
// the next, and instant parts run in the same step as the part before them.
class Sequence final : public Tween {
public:
    explicit Sequence(TweenList parts);
    void start(Node& target, const RunFlag& flag) override;
    Progress step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    TweenList parts_;
    std::size_t index_ = 0;
};

// Runs its parts side by side; it ends when the longest part ends.
class Together final : public Tween {
public:
    explicit Together(TweenList parts);
    void start(Node& target, const RunFlag& flag) override;
    Progress step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    TweenList parts_;
    std::vector<bool> done_;
};

// Runs its part `times` times (Tween::kForever times for "forever").
class Repeat final : public Tween {
public:
    Repeat(std::unique_ptr<Tween> part, double times);
    void start(Node& target, const RunFlag& flag) override;
    Progress step(double dt) override;
    void stop() override;
    double duration() const override;

private:
    std::unique_ptr<Tween> part_;
    double times_;
    double rounds_ = 0;
};

}  // namespace kite
