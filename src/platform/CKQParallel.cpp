#include "platform/CKQParallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void KQParallelFor(int count, const std::function<void(int)>& work, int threads)
{
    if (count <= 0)
        return;
    if (threads <= 0)
        threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    threads = std::min(threads, count);
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(run);
    run();
    for (std::thread& h : helpers)
        h.join();
}
