// Work split into slices run side by side: every item once, slices no shorter than asked,
// the caller back only when all are done, a slice's exception thrown at the caller.
#include "KQCoreTestEnv.h"

#include "core/CKQSlices.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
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

} // namespace
