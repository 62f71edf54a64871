// The parts that other threads use: work posted from host threads while the
// frame thread runs it, and a decoding pool stopped with work still queued.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/events/CrossThreadQueue.h"
#include "engine/resources/DecodePool.h"

using namespace kite;

// Exercises two parts that share work between threads. Two threads post numbered jobs while the
// test's own thread runs them, so the vectors need no lock, and each thread's numbers must arrive
// complete and in order. The pool test queues more pictures than its workers can start at once,
// drops the rest, and then examines the futures.
TEST(CrossThreadQueue, WorkFromTwoThreadsRunsOnceEachInEachThreadsOrderAndDiscardedWorkNever) {
    CrossThreadQueue queue;
    constexpr int kEach = 2000;
    std::vector<int> seen[2];  // only the running thread touches these
    auto poster = [&](int which) {
        for (int i = 0; i < kEach; ++i) queue.post([&seen, which, i] { seen[which].push_back(i); });
    };
    std::thread a(poster, 0), b(poster, 1);
    while (seen[0].size() + seen[1].size() < 2u * kEach) queue.runPending();
    a.join();
    b.join();
    queue.runPending();
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(s[i], i);
    }
    bool ran = false;
    queue.post([&] { ran = true; });
    queue.discard();
    queue.runPending();
    EXPECT_FALSE(ran);
}

TEST(DecodePool, DroppedJobsReportABrokenPromiseAndTheRestFinishBeforeThePoolGoes) {
    const std::string picture = std::string(PB_SOURCE_DIR) + "/assets/gfx/SplashBackground.png";
    std::vector<std::future<DecodedImage>> results;
    {
        DecodePool pool(2);
        // 40 jobs for two workers, so that some are still waiting when dropQueued is called.
        for (int i = 0; i < 40; ++i) results.push_back(pool.submit(picture));
        pool.dropQueued();
    }
    int decoded = 0, dropped = 0;
    for (auto& r : results) {
        // Waits for no time at all: the pool was destroyed at the end of the block above, so each
        // future must already hold a picture or an exception.
        ASSERT_EQ(r.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "a job outlived the pool";
        try {
            const DecodedImage image = r.get();
            EXPECT_TRUE(image.ok) << image.error;
            ++decoded;
        } catch (const std::future_error& e) {
            EXPECT_EQ(e.code(), std::future_errc::broken_promise);
            ++dropped;
        }
    }
    EXPECT_EQ(decoded + dropped, 40);
    EXPECT_GT(dropped, 0) << "nothing was still queued";
}
