#pragma once
#include <limits>
#include <memory>

namespace kite {

class Node;

// Shared by every part of one running action: cleared when the action is
// stopped, so that a composite stops at once when one of its callbacks stops
// the action it runs in (or removes its node).
struct RunFlag {
    bool alive = true;
};

// What a step did: `done` when the action has reached its end, with `left` the
// part of dt it did not need (carried into the next part of a composite).
struct Progress {
    bool done = false;
    double left = 0.0;
};

// A timed change of a node. An action is started on a target, then advanced
// by dt until it reports that it is done. The node that runs it owns it.
class Tween {
public:
    virtual ~Tween() = default;

    // Binds the action to `target` and resets it to its beginning. Called
    // again by a repeat before each round.
    virtual void start(Node& target, const RunFlag& flag) {
        target_ = &target;
        flag_ = &flag;
    }
    // Advances by dt (seconds, >= 0).
    virtual Progress step(double dt) = 0;
    // Called when the action is stopped before it ended.
    virtual void stop() {}
    // Seconds from start to end; infinity for actions that never end.
    virtual double duration() const = 0;

    static constexpr double kForever = std::numeric_limits<double>::infinity();

protected:
    bool alive() const { return flag_ == nullptr || flag_->alive; }
    Node* target_ = nullptr;
    const RunFlag* flag_ = nullptr;
};

// An action that maps its elapsed fraction t (0 to 1) to a property.
class IntervalTween : public Tween {
public:
    explicit IntervalTween(double seconds) : duration_(seconds < 0 ? 0 : seconds) {}

    void start(Node& target, const RunFlag& flag) override {
        Tween::start(target, flag);
        elapsed_ = 0;
        begin();
    }
    Progress step(double dt) override;
    double duration() const override { return duration_; }

    // Sets the property for fraction t; easings call it with an eased t.
    virtual void update(double t) = 0;
    // Reads the start values from the target.
    virtual void begin() {}
    // Called once after update(1).
    virtual void finish() {}

protected:
    double duration_;
    double elapsed_ = 0;
};

// An action that happens at once when it is reached.
class InstantTween : public Tween {
public:
    Progress step(double dt) override {
        fire();
        return {true, dt};
    }
    double duration() const override { return 0; }
    virtual void fire() = 0;
};

}  // namespace kite
