#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace kite {

// Work handed from any thread to the thread that runs the frames, such as a
// platform's input arriving on its UI thread: post() may be called anywhere
// at any time, runPending() runs on the frame's thread what was posted, in
// the order it was posted. Work posted while runPending() runs waits for the
// next call.
class CrossThreadQueue {
public:
    void post(std::function<void()> work);
    void runPending();
    // Forgets what was posted and not run yet.
    void discard();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace kite
