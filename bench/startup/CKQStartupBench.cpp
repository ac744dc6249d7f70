// The client's start as a user's machine runs it: the real program (KQGo -NS) in a
// program folder of its own, on a display (a virtual X server when none is set), from
// the start to its login window on the screen, and the memory of the process tree (the
// client and any web-engine helpers) two seconds after the start. Paired with a peer Go
// client when one is installed (qGo): runs of the two interleave, and the ratios are
// ours over the peer's. Offscreen no window can be seen: the benchmarks skip.
#include "support/KQBenchProcs.h"
#include "support/KQBenchX11.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

using namespace KQBench;

// A program folder with a copy of the client (its own folder is where it looks for
// its files) and links to the built packs and libraries; a fresh one for every start,
// as a first start after installing.
QString clientFolder(QTemporaryDir& dir)
{
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    for (const QString& f : bin.entryList({"*.rcc", "*.dat", "*.so"}, QDir::Files))
        QFile::link(bin.filePath(f), dir.filePath(f));
    QFile::copy(QStringLiteral(KQ_CLIENT_PROGRAM), dir.filePath(QStringLiteral("KQGo")));
    return dir.filePath(QStringLiteral("KQGo"));
}

struct TStart
{
    double windowMs = -1;
    TMemory memory;
};

// One start: the time until shown(windows of the process) holds, the memory 2 s in.
TStart startOnce(const TDisplay& display, const QString& program, const QStringList& args,
                 const std::function<bool(const QList<TWindow>&)>& shown)
{
    TStart r;
    TX11 x(display.environment().value(QStringLiteral("DISPLAY")).toLocal8Bit());
    QElapsedTimer t;
    t.start();
    QProcessEnvironment env = display.environment();
    const QString home = QDir::tempPath() + QStringLiteral("/kqbench-home");
    QDir().mkpath(home);
    env.insert(QStringLiteral("HOME"), home);
    TProgram p(program, args, env, false);
    while (t.elapsed() < 20000 && p.running()) {
        const QList<TWindow> windows = x.windowsOf(p.pid());
        if (shown(windows)) {
            r.windowMs = double(t.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    if (r.windowMs >= 0) {
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, 2000 - t.elapsed())));
        r.memory = memory(p.pid());
    }
    return r;
}

// The login window: the main window, not the splash (a window without a title).
bool loginShown(const QList<TWindow>& windows)
{
    return std::any_of(windows.begin(), windows.end(), [](const TWindow& w) { return !w.title.isEmpty(); });
}

bool anyShown(const QList<TWindow>& windows)
{
    return !windows.isEmpty();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartToLoginWindow(benchmark::State& state)
{
    TDisplay display;
    if (!display.real()) {
        state.SkipWithError("no display and no Xvfb: no window can be seen");
        return;
    }
    TMemory mem;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString program = clientFolder(dir);
        const TStart s = startOnce(display, program, {QStringLiteral("-NS")}, loginShown);
        if (s.windowMs < 0) {
            state.SkipWithError("the login window was not shown");
            return;
        }
        state.SetIterationTime(s.windowMs / 1000.0);
        mem = s.memory;
    }
    state.counters["tree_RSS_MB_2s"] = mem.rssMb;
    state.counters["tree_PSS_MB_2s"] = mem.pssMb;
    state.counters["processes_2s"] = mem.processes;
}
BENCHMARK(BM_StartToLoginWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Ours and the peer's start, interleaved; medians of each and the ratios.
void BM_StartPairedWithPeer(benchmark::State& state)
{
    const QString peer = QStandardPaths::findExecutable(QStringLiteral("qgo"),
                                                        {QStringLiteral("/usr/games"), QStringLiteral("/usr/bin")});
    if (peer.isEmpty()) {
        state.SkipWithError("no peer client installed (qgo)");
        return;
    }
    TDisplay display;
    if (!display.real()) {
        state.SkipWithError("no display and no Xvfb: no window can be seen");
        return;
    }
    std::vector<double> ours, theirs, ourRss, theirRss, ourPss, theirPss;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString program = clientFolder(dir);
        const TStart a = startOnce(display, program, {QStringLiteral("-NS")}, loginShown);
        const TStart b = startOnce(display, peer, {}, anyShown);
        if (a.windowMs < 0 || b.windowMs < 0) {
            state.SkipWithError(a.windowMs < 0 ? "our login window was not shown" : "the peer's window was not shown");
            return;
        }
        ours.push_back(a.windowMs);
        theirs.push_back(b.windowMs);
        ourRss.push_back(a.memory.rssMb);
        theirRss.push_back(b.memory.rssMb);
        ourPss.push_back(a.memory.pssMb);
        theirPss.push_back(b.memory.pssMb);
        state.SetIterationTime(a.windowMs / 1000.0);
    }
    state.counters["ours_ms"] = median(ours);
    state.counters["peer_ms"] = median(theirs);
    state.counters["time_ratio"] = median(ours) / median(theirs);
    state.counters["ours_RSS_MB"] = median(ourRss);
    state.counters["peer_RSS_MB"] = median(theirRss);
    state.counters["RSS_ratio"] = median(ourRss) / median(theirRss);
    state.counters["ours_PSS_MB"] = median(ourPss);
    state.counters["peer_PSS_MB"] = median(theirPss);
}
BENCHMARK(BM_StartPairedWithPeer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace
