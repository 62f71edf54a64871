#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace kite {

// How one scene gives way to the next.
enum class TransitionKind {
    None,
    Fade,              // through black
    TilesTopRight,     // tiles of the old scene vanish toward the top-right corner
    TilesBottomLeft,   // ... toward the bottom-left corner
    StripsUp,          // horizontal strips, running upward
    PageTurnForward,   // a page that curls away (needs the depth test)
    PageTurnBackward,  // the page curls back in
};

// The name used in traces ("fade", "page-turn-forward", ...).
const char* transitionName(TransitionKind kind);

struct TransitionStyle {
    TransitionKind kind = TransitionKind::None;
    double duration = 0.0;
};

// The scene that runs while one scene gives way to another: both run their
// actions, neither gets input. It owns both until it ends; then the stage
// keeps the incoming scene and releases the outgoing one.
class TransitionScene final : public Scene {
public:
    TransitionScene(std::unique_ptr<Scene> from, std::unique_ptr<Scene> to, TransitionStyle style);

    TransitionKind kind() const { return style_.kind; }
    double duration() const { return style_.duration; }
    // 0 at the start, 1 at the end.
    double progress() const;
    bool finished() const { return elapsed_ + 1e-9 >= style_.duration; }
    void advanceTime(double dt) { elapsed_ += dt; touch(); }

    Scene* from() const { return from_.get(); }
    Scene* to() const { return to_.get(); }
    std::unique_ptr<Scene> takeFrom() { return std::move(from_); }
    std::unique_ptr<Scene> takeTo() { return std::move(to_); }

    std::string className() const override { return "Transition"; }

private:
    std::unique_ptr<Scene> from_;
    std::unique_ptr<Scene> to_;
    TransitionStyle style_;
    double elapsed_ = 0.0;
};

}  // namespace kite
