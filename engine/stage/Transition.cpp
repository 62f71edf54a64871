/*
 * Names the transition kinds as text, and keeps both scenes of a change while it measures how far
 * that change has come.
 */
#include "engine/stage/Transition.h"

#include <algorithm>

namespace kite {

const char* transitionName(TransitionKind kind) {
    switch (kind) {
        case TransitionKind::None: return "none";
        case TransitionKind::Fade: return "fade";
        case TransitionKind::TilesTopRight: return "tiles-top-right";
        case TransitionKind::TilesBottomLeft: return "tiles-bottom-left";
        case TransitionKind::StripsUp: return "strips-up";
        case TransitionKind::PageTurnForward: return "page-turn-forward";
        case TransitionKind::PageTurnBackward: return "page-turn-backward";
    }
    return "none";
}

TransitionScene::TransitionScene(std::unique_ptr<Scene> from, std::unique_ptr<Scene> to, TransitionStyle style)
    : from_(std::move(from)), to_(std::move(to)), style_(style) {}

double TransitionScene::progress() const {
    // Guards the division below. With a duration of 0.5, an elapsed 0.25 gives 0.5, and a frame
    // that overshoots the end is clamped to 1.
    if (style_.duration <= 0) return 1.0;
    return std::clamp(elapsed_ / style_.duration, 0.0, 1.0);
}

}  // namespace kite
