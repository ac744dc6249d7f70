// The client's and the updater's start as a user's machine runs them: the real program
// (KQGo -NS, KQGoUpGrade) in a program folder of its own, on a display (a virtual X server
// when none is set), from the start to the main window it settles on painted on the
// screen (the client's login window, not the splash; the updater's window, not the
// message beside it; holding more than its background colour), as the X server reports
// the windows mapped and drawn: a window the program replaces by a new one (as when a web
// page makes its window one of OpenGL) is not where it settled, its replacement is, once
// no window has come or gone for kQuietMs. The memory of the process tree (the program
// and any web-engine helpers) is taken two seconds after the start. Paired with a peer Go
// client when one is installed (qGo): runs of the two interleave, the peer's time is the
// same of its windows, and the ratios are ours over the peer's. Counters: "mapped_ms" the
// time the settled window was mapped (before its first paint), "first_ms" the first main
// window's paint, "windows_gone" the main windows that went away again (0: made once).
// Offscreen no window can be seen: the benchmarks skip.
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
#include <unistd.h>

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
    // A hard link where the folders share a file system: a copy made just before the start
    // (hundreds of megabytes with its debugging sections) would still be written out to the
    // disk while the program starts, as no installed program is.
    if (::link(subject.built, QFile::encodeName(program).constData()) != 0)
        QFile::copy(QLatin1String(subject.built), program);
    return program;
}

struct TStart
{
    double windowMs = -1; // the window settled on painted
    double mappedMs = -1; // ... and mapped
    double firstMs = -1;  // the first window painted (the same one unless it was replaced)
    int gone = 0;         // windows that went away again (replaced)
    TMemory memory;
};

// How long no window of the program may come or go before it counts as settled; a window
// made anew for a web page comes within a second of the first.
constexpr double kQuietMs = 1500;

// One start: the time until the window the program settles on (of the windows counted)
// is mapped and painted, as the X server reports them, and the memory 2 s in.
TStart startOnce(const TDisplay& display, const QString& program, const QStringList& args,
                 const std::function<bool(const TWindow&)>& counted)
{
    TStart r;
    TX11 x(display.environment().value(QStringLiteral("DISPLAY")).toLocal8Bit());
    TWindowWatch watch(x, counted);
    if (!watch.ok())
        return r;
    QElapsedTimer t;
    t.start();
    const auto now = [&t] { return double(t.nsecsElapsed()) / 1e6; };
    QProcessEnvironment env = display.environment();
    const QString home = QDir::tempPath() + QStringLiteral("/kqbench-home");
    QDir().mkpath(home);
    env.insert(QStringLiteral("HOME"), home);
    // A runtime folder of its own: the single-instance lock of a client or updater that
    // something else runs on this machine would keep the program from showing a window.
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    TProgram p(program, args, env, false);
    watch.setPid(p.pid());
    bool measured = false;
    while (t.elapsed() < 20000 && p.running()) {
        watch.take(5, now);
        if (!measured && t.elapsed() >= 2000) {
            r.memory = memory(p.pid());
            measured = true;
        }
        const TWindowWatch::TSeen* s = watch.settled();
        if (measured && s && s->paintedMs >= 0 && now() - watch.lastChangeMs() >= kQuietMs)
            break;
    }
    if (const TWindowWatch::TSeen* s = watch.settled(); s && s->paintedMs >= 0 && measured) {
        r.windowMs = s->paintedMs;
        r.mappedMs = s->mappedMs;
        r.firstMs = watch.seen().front().paintedMs;
        r.gone = watch.gone();
    }
    return r;
}

// The program's main window: not the client's splash ("WelCome") nor a window without a title.
bool isMain(const TWindow& w)
{
    return !w.title.isEmpty() && w.title != QLatin1String("WelCome");
}

bool isAny(const TWindow&)
{
    return true;
}

// Whether windows on the display can be watched; the benchmark skips when not.
bool watchable(benchmark::State& state, const TDisplay& display)
{
    if (!display.real()) {
        state.SkipWithError("no display and no Xvfb: no window can be seen");
        return false;
    }
    TX11 x(display.environment().value(QStringLiteral("DISPLAY")).toLocal8Bit());
    if (!TWindowWatch(x, isAny).ok()) {
        state.SkipWithError("the X server does not report drawing (no DAMAGE extension)");
        return false;
    }
    return true;
}

void BM_StartToMainWindow(benchmark::State& state, const TSubject& subject)
{
    TDisplay display;
    if (!watchable(state, display))
        return;
    TMemory mem;
    std::vector<double> mapped, first, gone;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString program = programFolder(dir, subject);
        const TStart s = startOnce(display, program, subject.args, isMain);
        if (s.windowMs < 0) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.SetIterationTime(s.windowMs / 1000.0);
        mapped.push_back(s.mappedMs);
        first.push_back(s.firstMs);
        gone.push_back(s.gone);
        mem = s.memory;
    }
    state.counters["mapped_ms"] = median(mapped);
    state.counters["first_ms"] = median(first);
    state.counters["windows_gone"] = *std::max_element(gone.begin(), gone.end());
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
    if (!watchable(state, display))
        return;
    std::vector<double> ours, theirs, ourMapped, theirMapped, ourFirst, ourGone, ourRss, theirRss, ourPss, theirPss,
        ourProcs;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString program = programFolder(dir, subject);
        const TStart a = startOnce(display, program, subject.args, isMain);
        const TStart b = startOnce(display, peer, {}, isAny);
        if (a.windowMs < 0 || b.windowMs < 0) {
            state.SkipWithError(a.windowMs < 0 ? "our main window was not shown" : "the peer's window was not shown");
            return;
        }
        ours.push_back(a.windowMs);
        theirs.push_back(b.windowMs);
        ourMapped.push_back(a.mappedMs);
        theirMapped.push_back(b.mappedMs);
        ourFirst.push_back(a.firstMs);
        ourGone.push_back(a.gone);
        ourProcs.push_back(a.memory.processes);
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
    state.counters["ours_first_ms"] = median(ourFirst);
    state.counters["ours_windows_gone"] = *std::max_element(ourGone.begin(), ourGone.end());
    state.counters["ours_processes"] = median(ourProcs);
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
