#pragma once
// Independent pieces of work run on a few threads at once (the calling thread among
// them): decoding a pack's pictures or writing its files, where each piece touches only
// its own data.
#include <functional>

// work(0) … work(count - 1), each once, on up to threads threads (0: one per core, at
// most eight); returns when all are done.
void KQParallelFor(int count, const std::function<void(int)>& work, int threads = 0);
