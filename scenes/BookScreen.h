#pragma once
// The base of the book's screens: a kite::Screen that is handed the screen
// context before its build step and reaches everything through it.
#include <string>

#include "app/ScreenContext.h"
#include "engine/core/Screen.h"

class BookScreen : public kite::Screen {
public:
    // Called once, before build(); the context outlives the screen.
    void attach(const ScreenContext& context) { context_ = &context; }
    const ScreenContext& ctx() const { return *context_; }

protected:
    // Every screen takes touches and the back key once it is built; what
    // each does with them (possibly nothing) is its own.
    void enableInput() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    // Plays a sound effect by its bare name.
    void playEffect(const std::string& name) const { ctx().sounds.playEffect(name); }

private:
    const ScreenContext* context_ = nullptr;
};
