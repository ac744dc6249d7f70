// KQParallelFor: every piece of work runs exactly once, whatever the number of pieces
// and threads, and the call returns only when all have run.
#include "platform/CKQParallel.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

TEST(KQParallelFor, RunsEveryPieceOnceAndWaitsForAll)
{
    struct Case
    {
        int count, threads;
    };
    // no work, fewer pieces than threads, one thread, the cores' own number, many pieces
    const Case cases[] = {{0, 0}, {1, 4}, {3, 8}, {50, 1}, {50, 0}, {1000, 3}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> runs(size_t(c.count));
        std::mutex m;
        std::set<std::thread::id> workers;
        KQParallelFor(
            c.count,
            [&](int i) {
                ASSERT_GE(i, 0);
                ASSERT_LT(i, c.count);
                std::this_thread::yield();
                ++runs[size_t(i)];
                std::lock_guard lock(m);
                workers.insert(std::this_thread::get_id());
            },
            c.threads);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(runs[size_t(i)].load(), 1) << "piece " << i << " of " << c.count;
        if (c.threads > 0) {
            EXPECT_LE(workers.size(), size_t(c.threads)) << c.count << " pieces";
        }
        if (c.threads == 1 && c.count > 0) {
            EXPECT_EQ(workers, std::set{std::this_thread::get_id()}) << "one thread: the caller's";
        }
    }
}
