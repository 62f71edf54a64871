#pragma once

namespace kite {

// The app's side of the engine's life cycle. One exists per process; the
// front end (desktop player, Java host) calls the three events on it.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* instance();

    // Starts the app: calls onStart() once.
    bool run();

    virtual bool onStart() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

    void enterBackground() { onBackground(); }
    void enterForeground() { onForeground(); }

private:
    bool started_ = false;
};

}  // namespace kite
