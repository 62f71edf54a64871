/*
 * Delivers named notices to listeners synchronously, in the order they registered, and records
 * every post for postCount(), whether or not anyone listens.
 */
#include "engine/events/NoticeBoard.h"

#include <algorithm>

#include "engine/trace/Trace.h"

namespace kite {

// Entries are not merged: the same owner listening twice to one name is called twice per post.
void NoticeBoard::listen(const void* owner, const std::string& name, Listener fn) {
    entries_.push_back({owner, name, std::move(fn)});
}

void NoticeBoard::stopListening(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void NoticeBoard::post(const std::string& name) {
    posted_.push_back(name);
    if (trace_) trace_->emit("notification", {{"name", name}});
    // Listeners may stop listening while they run: call a copy.
    auto copy = entries_;
    for (auto& e : copy)
        if (e.name == name && e.fn) e.fn();
}

int NoticeBoard::postCount(const std::string& name) const {
    return static_cast<int>(std::count(posted_.begin(), posted_.end(), name));
}

}  // namespace kite
