#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/resources/DecodedImage.h"

namespace kite {

// A few worker threads that decode PNG files ahead of their first use, so a
// screen whose pictures are all needed in its first frame does not decode
// them one after another on the main thread. The pool owns its threads and
// finishes the jobs it has before it is destroyed (the ones not begun yet
// only if they were not dropped).
class DecodePool {
public:
    // `threads` 0 picks one less than the machine's cores, 1 to 4.
    explicit DecodePool(unsigned threads = 0);
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    std::future<DecodedImage> submit(const std::string& path);
    // Forgets the jobs not started yet: their futures report a broken promise.
    void dropQueued();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<DecodedImage()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace kite
