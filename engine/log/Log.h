#pragma once
#include <set>
#include <string>
#include <vector>

namespace kite {

class Trace;

// The engine's error channel: a platform call that failed (a shader that does
// not compile, a framebuffer that is not complete, no audio device, a font or
// a picture that cannot be read) is said here once, naming the file or the GL
// object. A warning goes to stderr on the desktop and to the platform log on
// Android, and as a `warning` line to the trace. What the app shows does not
// change: the failed thing simply draws or plays nothing. Main thread only.
class Log {
public:
    void setTrace(Trace* trace) { trace_ = trace; }

    // Says `message`, unless the same message was said before in this run.
    // True when it was said now.
    bool warning(const std::string& message);
    // Every warning said so far, in order.
    const std::vector<std::string>& warnings() const { return said_; }

private:
    Trace* trace_ = nullptr;
    std::set<std::string> seen_;
    std::vector<std::string> said_;
};

// Runtime::get().log().warning(message): for the backends and resources,
// which have no log of their own.
void warn(const std::string& message);

}  // namespace kite
