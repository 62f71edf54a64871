#include "engine/events/CrossThreadQueue.h"

#include <utility>

namespace kite {

void CrossThreadQueue::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(work));
}

void CrossThreadQueue::runPending() {
    // Taken out under the lock and run outside it, so that the work may post
    // again and other threads never wait for it.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& work : batch) work();
}

void CrossThreadQueue::discard() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(pending_);
}

}  // namespace kite
