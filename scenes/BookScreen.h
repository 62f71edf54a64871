#pragma once
// The base of the book's screens: a kite::Screen that is handed the screen
// context before its build step and reaches everything through it.
#include "app/ScreenContext.h"
#include "engine/core/Screen.h"

class BookScreen : public kite::Screen {
public:
    // Called once, before build(); the context outlives the screen.
    void attach(const ScreenContext& context) { context_ = &context; }
    const ScreenContext& ctx() const { return *context_; }

private:
    const ScreenContext* context_ = nullptr;
};
