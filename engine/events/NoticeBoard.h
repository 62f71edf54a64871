#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kite {

class Trace;

// The notification centre: named notices posted to whoever listens for them.
class NoticeBoard {
public:
    using Listener = std::function<void()>;
    void setTrace(Trace* trace) { trace_ = trace; }

    // `owner` identifies the listener for removal (usually the listening node).
    void listen(const void* owner, const std::string& name, Listener fn);
    void stopListening(const void* owner);
    void post(const std::string& name);
    int postCount(const std::string& name) const;

private:
    struct Entry {
        const void* owner;
        std::string name;
        Listener fn;
    };
    std::vector<Entry> entries_;
    std::vector<std::string> posted_;
    Trace* trace_ = nullptr;
};

}  // namespace kite
