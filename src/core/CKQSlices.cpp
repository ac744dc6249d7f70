#include "core/CKQSlices.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

namespace {
// The helpers: a few threads of their own (the window's painting hands its fills to the
// global pool, which these slices do not hold up).
constexpr int kHelpersMost = 3;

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
} // namespace

size_t KQSlicesAtMost()
{
    return size_t(helpers().maxThreadCount()) + 1;
}

void KQRunInSlices(size_t n, size_t least, const std::function<void(size_t from, size_t to)>& f)
{
    if (n == 0)
        return;
    const size_t slices = std::clamp<size_t>(n / std::max<size_t>(least, 1), 1, KQSlicesAtMost());
    if (slices == 1) {
        f(0, n);
        return;
    }
    const auto bound = [n, slices](size_t i) { return n * i / slices; };
    QSemaphore done;
    std::mutex failedLock;
    std::exception_ptr failed;
    const auto run = [&](size_t i) {
        try {
            f(bound(i), bound(i + 1));
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failedLock);
            if (!failed)
                failed = std::current_exception();
        }
    };
    for (size_t i = 1; i < slices; ++i)
        helpers().start([&run, &done, i] {
            run(i);
            done.release();
        });
    run(0);
    done.acquire(int(slices - 1));
    if (failed)
        std::rethrow_exception(failed);
}
