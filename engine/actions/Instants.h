#pragma once
#include <functional>

#include "engine/actions/Tween.h"
#include "engine/math/Vec2.h"

namespace kite {

// Puts the node at a point.
class Place final : public InstantTween {
public:
    explicit Place(Vec2 at) : at_(at) {}
    void fire() override;

private:
    Vec2 at_;
};

// Mirrors a sprite's picture (or undoes it) on one axis.
class Flip final : public InstantTween {
public:
    Flip(bool horizontal, bool on) : horizontal_(horizontal), on_(on) {}
    void fire() override;

private:
    bool horizontal_;
    bool on_;
};

class SetVisible final : public InstantTween {
public:
    explicit SetVisible(bool on) : on_(on) {}
    void fire() override;

private:
    bool on_;
};

// Calls a function, optionally with the node that runs it.
class Call final : public InstantTween {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    explicit Call(std::function<void(Node*)> fn) : withNode_(std::move(fn)) {}
    void fire() override;

private:
    std::function<void()> fn_;
    std::function<void(Node*)> withNode_;
};

// Removes the node from its parent (which stops this action too).
class RemoveSelf final : public InstantTween {
public:
    void fire() override;
};

}  // namespace kite
