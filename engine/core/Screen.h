#pragma once
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"

namespace kite {

// A full-screen node that builds its content once and can take touches and
// the back key: the base of every screen class.
class Screen : public Node, public TouchHandler {
public:
    Screen();

    // The build step. A subclass calls Screen::build() first and stops when
    // it returns false.
    virtual bool build();

    // Turning touch on calls registerTouch(), which by default asks for the
    // standard delegate at priority 0.
    void setTouchEnabled(bool on);
    virtual void registerTouch();
    // Registers as a targeted delegate (call from registerTouch()).
    void useTargetedTouch(int priority, bool swallows) { setTouchMode(Mode::Targeted, priority, swallows); }

    void setBackKeyEnabled(bool on) { backKey_ = on; }
    bool backKeyEnabled() const { return backKey_; }
    // The device's back key, while enabled and this screen is running.
    virtual void backPressed() {}

    std::string className() const override;

private:
    bool backKey_ = false;
};

}  // namespace kite
