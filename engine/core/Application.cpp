/*
 * Publishes the most recently constructed application through instance() and guards run() so that
 * an object's onStart() is entered only once.
 */
#include "engine/core/Application.h"

namespace kite {

namespace {
Application* gApp = nullptr;
}

Application::Application() { gApp = this; }

Application::~Application() {
    if (gApp == this) gApp = nullptr;
}

Application* Application::instance() { return gApp; }

bool Application::run() {
    if (started_) return true;
    started_ = true;
    return onStart();
}

}  // namespace kite
