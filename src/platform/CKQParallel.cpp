#include "platform/CKQParallel.h"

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
// global pool, which these slices do not hold up), made when first asked for and kept.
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

namespace {
// f over slices of [0, n) cut evenly, slices > 1.
void runSlices(size_t n, size_t slices, const std::function<void(size_t from, size_t to)>& f)
{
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
} // namespace

void KQRunInSlices(size_t n, size_t least, const std::function<void(size_t from, size_t to)>& f)
{
    if (n == 0)
        return;
    const size_t slices = std::clamp<size_t>(n / std::max<size_t>(least, 1), 1, KQSlicesAtMost() * kSlicesPerThread);
    if (slices == 1)
        f(0, n);
    else
        runSlices(n, slices, f);
}

void KQParallelFor(int count, const std::function<void(int)>& work)
{
    if (count <= 0)
        return;
    const auto one = [&work](size_t from, size_t) { work(int(from)); };
    // one item a slice: the items (pictures, files) differ in cost, and a thread that is
    // done takes the next
    if (count == 1)
        work(0);
    else
        runSlices(size_t(count), size_t(count), one);
}
