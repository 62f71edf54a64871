/*
 * Decodes pictures on worker threads fed from one queue, oldest job first. A submitted path
 * becomes a task whose future carries the image, or the exception, back to the caller. One mutex
 * guards the queue and the stop flag; decoding runs outside it.
 */
#include "engine/resources/DecodePool.h"

#include <algorithm>

#include "engine/resources/ImageDecoder.h"

namespace kite {

DecodePool::DecodePool(unsigned threads) {
    if (threads == 0) {
        unsigned cores = std::thread::hardware_concurrency();
        // 8 cores give 4 threads; an unknown count, reported as 0, gives 1.
        threads = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
    }
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

DecodePool::~DecodePool() {
    {
        // Without the lock, a worker could miss the wake between testing the flag and going to
        // sleep, and join would hang.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

std::future<DecodedImage> DecodePool::submit(const std::string& path) {
    std::packaged_task<DecodedImage()> job([path] { return decodeImageFile(path); });
    std::future<DecodedImage> result = job.get_future();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

void DecodePool::dropQueued() {
    // Declared outside the locked block, so the tasks are destroyed after the mutex is released.
    std::deque<std::packaged_task<DecodedImage()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(jobs_);
    }
}

void DecodePool::work() {
    for (;;) {
        std::packaged_task<DecodedImage()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Jobs still queued are done before the pool goes: somebody may
            // be waiting for them.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace kite
