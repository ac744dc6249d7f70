#include "core/CKQSlices.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace {
// The helpers: a few threads of their own (the window's painting hands its fills to the
// global pool, which these slices do not hold up).
constexpr int kHelpersMost = 3;
// Slices for each thread that may take them: a helper the processor lets wait leaves
// its slices to the others.
constexpr size_t kSlicesPerThread = 4;

QThreadPool& helpers()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kHelpersMost));
        p->setObjectName(QStringLiteral("KQSlices"));
        return p;
    }();
    return *pool;
}

// What the threads of one call share; a helper that starts late (once every slice is
// taken) finds it still there.
struct TSlicing
{
    size_t n = 0, slices = 0;
    const std::function<void(size_t, size_t)>* f = nullptr; // alive while a slice runs
    std::atomic<size_t> next{0};
    QSemaphore finished;
    std::mutex failedLock;
    std::exception_ptr failed;

    // Takes slices until none is left.
    void takeSlices()
    {
        for (size_t i; (i = next.fetch_add(1)) < slices;) {
            try {
                (*f)(n * i / slices, n * (i + 1) / slices);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failedLock);
                if (!failed)
                    failed = std::current_exception();
            }
            finished.release();
        }
    }
};
} // namespace

size_t KQSlicesAtMost()
{
    return size_t(helpers().maxThreadCount()) + 1;
}

void KQRunInSlices(size_t n, size_t least, const std::function<void(size_t from, size_t to)>& f)
{
    if (n == 0)
        return;
    const size_t slices = std::clamp<size_t>(n / std::max<size_t>(least, 1), 1, KQSlicesAtMost() * kSlicesPerThread);
    if (slices == 1) {
        f(0, n);
        return;
    }
    auto s = std::make_shared<TSlicing>();
    s->n = n;
    s->slices = slices;
    s->f = &f;
    for (size_t i = 1; i < std::min(slices, KQSlicesAtMost()); ++i)
        helpers().start([s] { s->takeSlices(); });
    // the calling thread takes slices too, and waits only for those a helper runs
    s->takeSlices();
    s->finished.acquire(int(slices));
    if (s->failed)
        std::rethrow_exception(s->failed);
}
