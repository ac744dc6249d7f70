// Work split into slices run side by side: every item once, slices no shorter than asked,
// the caller back only when all are done, a slice's exception thrown at the caller; and
// KQParallelFor's pieces each run once, on the caller and the kept helpers.
#include "platform/CKQParallel.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(Slices, EveryItemOnceInSlicesNoShorterThanAsked)
{
    struct TCase
    {
        size_t n, least;
    };
    const TCase cases[] = {{0, 1}, {1, 1}, {5, 100}, {100, 100}, {199, 100}, {4097, 1024}, {20000, 1024}, {7, 1}};
    for (const TCase& c : cases) {
        std::vector<std::atomic<int>> seen(c.n);
        std::mutex lock;
        std::vector<std::pair<size_t, size_t>> slices;
        KQRunInSlices(c.n, c.least, [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
                ++seen[i];
            const std::lock_guard<std::mutex> l(lock);
            slices.emplace_back(from, to);
        });
        // what every slice did is there once the call returns
        for (size_t i = 0; i < c.n; ++i)
            EXPECT_EQ(seen[i].load(), 1) << "n " << c.n << " item " << i;
        for (const auto& [from, to] : slices) {
            if (c.n >= c.least) {
                EXPECT_GE(to - from, c.least) << "n " << c.n << " slice " << from;
            }
        }
    }
}

TEST(Slices, AFailingSliceIsThrownAtTheCallerOnceAllAreDone)
{
    const size_t n = 4096;
    std::vector<std::atomic<int>> seen(n);
    EXPECT_THROW(KQRunInSlices(n, 1,
                               [&](size_t from, size_t to) {
                                   for (size_t i = from; i < to; ++i)
                                       ++seen[i];
                                   if (from > 0 || KQSlicesAtMost() == 1)
                                       throw std::runtime_error("a slice failed");
                               }),
                 std::runtime_error);
    // the others were not cut short by it
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(seen[i].load(), 1) << i;
}

TEST(KQParallelFor, RunsEveryPieceOnceAndWaitsForAll)
{
    // no work, one piece, fewer pieces than threads, many pieces
    for (const int count : {0, 1, 3, 50, 1000}) {
        std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
        std::mutex m;
        std::set<std::thread::id> workers;
        KQParallelFor(count, [&](int i) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, count);
            std::this_thread::yield();
            ++runs[size_t(i)];
            std::lock_guard lock(m);
            workers.insert(std::this_thread::get_id());
        });
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(runs[size_t(i)].load(), 1) << "piece " << i << " of " << count;
        EXPECT_LE(workers.size(), KQSlicesAtMost()) << count << " pieces";
        if (count == 1) {
            EXPECT_EQ(workers, std::set{std::this_thread::get_id()}) << "one piece: the caller's";
        }
    }
}

TEST(KQParallelFor, CallersAtOnceEachGetTheirOwnWorkDone)
{
    // the load's decodes and the files written behind it share the helpers
    std::vector<std::atomic<int>> a(200), b(200);
    std::thread other([&] { KQParallelFor(200, [&](int i) { ++b[size_t(i)]; }); });
    KQParallelFor(200, [&](int i) { ++a[size_t(i)]; });
    other.join();
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].load(), 1) << i;
        EXPECT_EQ(b[i].load(), 1) << i;
    }
}

} // namespace
