// The client's and the updater's start as a user's machine runs them: the real program
// (KQGo -NS, KQGoUpGrade) in a program folder of its own, on a display (a virtual X server
// when none is set), from the start to its main window painted on the screen (the
// client's login window, not the splash; the updater's one window; holding more than its
// background colour), and the memory of the process tree (the program and any web-engine
// helpers) two seconds after the start. Paired with a peer Go client when one is installed
// (qGo): runs of the two interleave, the peer's time is its first window's first paint,
// and the ratios are ours over the peer's. Counter "mapped_ms" is the time the window was
// mapped (before its first paint). Offscreen no window can be seen: the benchmarks skip.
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
#include <string>

namespace {

using namespace KQBench;

// What is started: the built program, its name in the program folder and its arguments.
struct TSubject
{
    const char* built;
    const char* name;
    QStringList args;
};
const TSubject kClient{KQ_CLIENT_PROGRAM, "KQGo", {QStringLiteral("-NS")}};
// The updater finds no update server (the built packs name one on this machine) and stays
// with its window and the message that says so.
const TSubject kUpdater{KQ_UPDATER_PROGRAM, "KQGoUpGrade", {}};

// A program folder with a copy of the program (its own folder is where it looks for its
// files) and links to the built packs and libraries; a fresh one for every start, as a
// first start after installing.
QString programFolder(QTemporaryDir& dir, const TSubject& subject)
{
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    for (const QString& f : bin.entryList({"*.rcc", "*.dat", "*.so"}, QDir::Files))
        QFile::link(bin.filePath(f), dir.filePath(f));
    const QString program = dir.filePath(QLatin1String(subject.name));
    QFile::copy(QLatin1String(subject.built), program);
    return program;
}

struct TStart
{
    double windowMs = -1; // painted
    double mappedMs = -1;
    TMemory memory;
};

// One start: the time until the window shown picks (of the program's windows) is mapped
// and until it is painted, the memory 2 s in.
TStart startOnce(const TDisplay& display, const QString& program, const QStringList& args,
                 const std::function<const TWindow*(const QList<TWindow>&)>& shown)
{
    TStart r;
    TX11 x(display.environment().value(QStringLiteral("DISPLAY")).toLocal8Bit());
    QElapsedTimer t;
    t.start();
    QProcessEnvironment env = display.environment();
    const QString home = QDir::tempPath() + QStringLiteral("/kqbench-home");
    QDir().mkpath(home);
    env.insert(QStringLiteral("HOME"), home);
    // A runtime folder of its own: the single-instance lock of a client or updater that
    // something else runs on this machine would keep the program from showing a window.
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    TProgram p(program, args, env, false);
    while (t.elapsed() < 20000 && p.running()) {
        const QList<TWindow> windows = x.windowsOf(p.pid());
        if (const TWindow* w = shown(windows)) {
            const double now = double(t.nsecsElapsed()) / 1e6;
            if (r.mappedMs < 0)
                r.mappedMs = now;
            if (x.painted(*w)) {
                r.windowMs = now;
                break;
            }
        }
        QThread::usleep(500);
    }
    if (r.windowMs >= 0) {
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, 2000 - t.elapsed())));
        r.memory = memory(p.pid());
    }
    return r;
}

// The program's main window: not the client's splash ("WelCome") nor a window without a title.
const TWindow* mainShown(const QList<TWindow>& windows)
{
    const auto it = std::find_if(windows.begin(), windows.end(), [](const TWindow& w) {
        return !w.title.isEmpty() && w.title != QLatin1String("WelCome");
    });
    return it == windows.end() ? nullptr : &*it;
}

const TWindow* anyShown(const QList<TWindow>& windows)
{
    return windows.isEmpty() ? nullptr : &windows.first();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartToMainWindow(benchmark::State& state, const TSubject& subject)
{
    TDisplay display;
    if (!display.real()) {
        state.SkipWithError("no display and no Xvfb: no window can be seen");
        return;
    }
    TMemory mem;
    std::vector<double> mapped;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString program = programFolder(dir, subject);
        const TStart s = startOnce(display, program, subject.args, mainShown);
        if (s.windowMs < 0) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.SetIterationTime(s.windowMs / 1000.0);
        mapped.push_back(s.mappedMs);
        mem = s.memory;
    }
    state.counters["mapped_ms"] = median(mapped);
    state.counters["tree_RSS_MB_2s"] = mem.rssMb;
    state.counters["tree_PSS_MB_2s"] = mem.pssMb;
    state.counters["processes_2s"] = mem.processes;
}

// Ours and the peer's start, interleaved; medians of each and the ratios.
void BM_StartPairedWithPeer(benchmark::State& state, const TSubject& subject)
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
    std::vector<double> ours, theirs, ourMapped, theirMapped, ourRss, theirRss, ourPss, theirPss;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString program = programFolder(dir, subject);
        const TStart a = startOnce(display, program, subject.args, mainShown);
        const TStart b = startOnce(display, peer, {}, anyShown);
        if (a.windowMs < 0 || b.windowMs < 0) {
            state.SkipWithError(a.windowMs < 0 ? "our main window was not shown" : "the peer's window was not shown");
            return;
        }
        ours.push_back(a.windowMs);
        theirs.push_back(b.windowMs);
        ourMapped.push_back(a.mappedMs);
        theirMapped.push_back(b.mappedMs);
        ourRss.push_back(a.memory.rssMb);
        theirRss.push_back(b.memory.rssMb);
        ourPss.push_back(a.memory.pssMb);
        theirPss.push_back(b.memory.pssMb);
        state.SetIterationTime(a.windowMs / 1000.0);
    }
    state.counters["ours_ms"] = median(ours);
    state.counters["peer_ms"] = median(theirs);
    state.counters["time_ratio"] = median(ours) / median(theirs);
    state.counters["ours_mapped_ms"] = median(ourMapped);
    state.counters["peer_mapped_ms"] = median(theirMapped);
    state.counters["ours_RSS_MB"] = median(ourRss);
    state.counters["peer_RSS_MB"] = median(theirRss);
    state.counters["RSS_ratio"] = median(ourRss) / median(theirRss);
    state.counters["ours_PSS_MB"] = median(ourPss);
    state.counters["peer_PSS_MB"] = median(theirPss);
}
// Both measures of both programs: BM_StartToMainWindow/login_window, .../updater_window, and
// the same of BM_StartPairedWithPeer.
const bool kRegistered = [] {
    const struct
    {
        const char* window;
        const TSubject* subject;
    } subjects[] = {{"login_window", &kClient}, {"updater_window", &kUpdater}};
    const struct
    {
        const char* name;
        void (*run)(benchmark::State&, const TSubject&);
        int iterations;
    } measures[] = {{"BM_StartToMainWindow", BM_StartToMainWindow, 5},
                    {"BM_StartPairedWithPeer", BM_StartPairedWithPeer, 7}};
    for (const auto& m : measures)
        for (const auto& s : subjects)
            benchmark::RegisterBenchmark((std::string(m.name) + '/' + s.window).c_str(), m.run, *s.subject)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(m.iterations);
    return true;
}();

} // namespace
