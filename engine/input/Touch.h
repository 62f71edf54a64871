#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace kite {

// One finger. `view` is in window pixels (origin top left); `location` is the
// same point in design units (origin bottom left).
struct Touch {
    int id = 0;
    Vec2 view;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

using TouchSet = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// How a node takes part in touch dispatch. Targeted handlers see each touch on
// its own, in priority order (lower first); one that claims a touch in
// touchBegan gets its moves and end, and a swallowing one keeps it from every
// later handler. Standard handlers get the touches that are left, as a set.
class TouchHandler {
public:
    enum class Mode { Off, Standard, Targeted };

    virtual ~TouchHandler() = default;

    Mode touchMode() const { return mode_; }
    int touchPriority() const { return priority_; }
    bool swallowsTouches() const { return swallows_; }

    // Targeted delegate: return true to claim the touch.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch& t) { touchEnded(t); }

    // Standard delegate.
    virtual void touchesBegan(const TouchSet&) {}
    virtual void touchesMoved(const TouchSet&) {}
    virtual void touchesEnded(const TouchSet&) {}
    virtual void touchesCancelled(const TouchSet& s) { touchesEnded(s); }

protected:
    void setTouchMode(Mode mode, int priority = 0, bool swallows = false) {
        mode_ = mode;
        priority_ = priority;
        swallows_ = swallows;
    }

private:
    Mode mode_ = Mode::Off;
    int priority_ = 0;
    bool swallows_ = false;
};

}  // namespace kite
