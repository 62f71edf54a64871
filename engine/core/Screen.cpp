/*
 * Gives screens their design-area size, their touch registration and a readable class name.
 * setTouchEnabled(true) goes through the virtual registerTouch(), so a subclass picks its own mode
 * there.
 */
#include "engine/core/Screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Scene.h"
#include "engine/stage/Stage.h"

namespace kite {

Screen::Screen() { setContentSize(Stage::kDefaultDesignSize); setAnchor({0, 0}); }

bool Screen::build() { return true; }

void Screen::setTouchEnabled(bool on) {
    if (on) {
        registerTouch();
    } else {
        setTouchMode(Mode::Off);
    }
}

void Screen::registerTouch() { setTouchMode(Mode::Standard, 0, false); }

std::string Screen::className() const {
    // Screens are named by their own class, so dumps say which screen runs.
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. A name such as game::Menu
    // is then cut after the last "::" to Menu.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : typeid(*this).name();
    auto pos = full.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

}  // namespace kite
