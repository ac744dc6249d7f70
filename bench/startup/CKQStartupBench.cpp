// The client's and the updater's start as a user's machine runs them: the real programs
// in a program folder of their own, on a display (a virtual X server when none is set),
// from the start to the main window they settle on, painted on the screen (the client's
// login window, not the splash; the updater's window with its content, not the message
// beside it), as the X server reports the windows mapped and drawn: a window the program
// replaces by a new one (as when a web page makes its window one of OpenGL) is not where
// it settled, its replacement is, once no window has come or gone for kQuietMs. The
// memory of the process tree (the program and any web-engine helpers) is taken two
// seconds after the start.
//
// The starts:
// - login_window: `KQGo -NS`, the direct start, to its login window;
// - updater_window: `KQGoUpGrade` while its check waits on its update server (one that
//   takes the connection and does not answer), to its window with its content drawn:
//   the welcome page in its pane (the page the updater starts for a window that stays);
// - BM_UserStart: `KQGo` with no switch, as a user starts it: it hands over to the
//   updater, which checks with the local update server (nothing to update) and starts
//   `KQGo -NP`, to that client's login window; beside `KQGo -NS` and the peer in the
//   same run.
// The programs get the build's packs with the local servers' ports replaced by ports of
// the bench's own, where its own local server answers (another local server on the
// machine would answer the build's ports).
//
// Paired with a peer Go client when one is installed (qGo): runs of the two interleave,
// the peer's time is the same of its windows, and the ratios are ours over the peer's.
// Counters: "mapped_ms" the time the settled window was mapped (before its first paint),
// "first_ms" the first main window's first paint, "windows_gone" the main windows that
// went away again (0: made once). Offscreen no window can be seen: the benchmarks skip.
#include "support/KQBenchProcs.h"
#include "support/KQBenchX11.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <csignal>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace KQBench;

// What is started: its name in the program folder and its arguments.
struct TSubject
{
    const char* name;
    QStringList args;
};
const TSubject kClient{"KQGo", {QStringLiteral("-NS")}};
const TSubject kUpdater{"KQGoUpGrade", {}};
const TSubject kUserStart{"KQGo", {}};

// The updater's welcome pane in its window (inside its frame), where its page shows.
constexpr TArea kUpdaterPane{6, 6, 392, 94};

// A loopback port that takes connections (the kernel's backlog) and never answers: an
// update server that keeps the updater's check waiting.
class TSilentPort
{
public:
    TSilentPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 128) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
    }
    ~TSilentPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TSilentPort(const TSilentPort&) = delete;
    TSilentPort& operator=(const TSilentPort&) = delete;
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// Whether something listens on the loopback port.
bool listening(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// The start-up pack (KQGOL.rcc: the ini texts with the servers' and pages' addresses) made
// again from the build's resource list, every local port of the build (7710, 7711, 7720,
// 7730, 7780) replaced as ports says; false when it could not be made.
bool makePack(const QString& out, const QMap<QString, quint16>& ports, QTemporaryDir& work)
{
    QFile list(QStringLiteral(KQ_PACK_WORK "/KQGOL/KQGOL.qrc"));
    if (!list.open(QIODevice::ReadOnly))
        return false;
    QString qrc = QString::fromUtf8(list.readAll());
    static const QRegularExpression fileRe(QStringLiteral("<file([^>]*)>([^<]+)</file>"));
    static const QRegularExpression portRe(QStringLiteral("(?<![0-9])(7710|7711|7720|7730|7780)(?![0-9])"));
    int n = 0;
    for (const QRegularExpressionMatch& m : fileRe.globalMatch(qrc)) {
        const QString path = m.captured(2);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(f.readAll());
        if (!portRe.match(text).hasMatch())
            continue;
        QString replaced;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& p : portRe.globalMatch(text)) {
            replaced += text.mid(from, p.capturedStart() - from) + QString::number(ports.value(p.captured(1)));
            from = p.capturedEnd();
        }
        replaced += text.mid(from);
        const QString copy = work.filePath(QStringLiteral("item%1_%2").arg(n++).arg(QFileInfo(path).fileName()));
        QFile w(copy);
        if (!w.open(QIODevice::WriteOnly) || w.write(replaced.toUtf8()) < 0)
            return false;
        w.close();
        qrc.replace(QLatin1Char('>') + path + QLatin1Char('<'), QLatin1Char('>') + copy + QLatin1Char('<'));
    }
    const QString qrcPath = work.filePath(QFileInfo(out).completeBaseName() + QStringLiteral(".qrc"));
    QFile q(qrcPath);
    if (!q.open(QIODevice::WriteOnly) || q.write(qrc.toUtf8()) < 0)
        return false;
    q.close();
    QProcess rcc;
    rcc.start(QStringLiteral(KQ_RCC), {QStringLiteral("--binary"), qrcPath, QStringLiteral("-o"), out});
    return rcc.waitForFinished(30000) && rcc.exitCode() == 0 && QFileInfo(out).size() > 0;
}

// A program folder: the built programs (their own folder is where they look for their
// files), links to the built packs, data files and libraries, and the start-up pack given;
// not the files a client run from the build leaves for its user.
void programFolder(const QString& folder, const QString& pack)
{
    static const QStringList users = {QStringLiteral("VAVa.dat"), QStringLiteral("atuswd.dat"),
                                      QStringLiteral("zerinusrs.dat"), QStringLiteral("KQGOL.rcc")};
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    const QDir dir(folder);
    for (const QString& f : bin.entryList({"*.rcc", "*.dat", "*.so"}, QDir::Files))
        if (!users.contains(f, Qt::CaseInsensitive))
            QFile::link(bin.filePath(f), dir.filePath(f));
    QFile::link(pack, dir.filePath(QStringLiteral("KQGOL.rcc")));
    // Hard links where the folders share a file system: a copy made just before the start
    // (hundreds of megabytes with its debugging sections) would still be written out to the
    // disk while the program starts, as no installed program is.
    for (const char* program : {KQ_CLIENT_PROGRAM, KQ_UPDATER_PROGRAM}) {
        const QString to = dir.filePath(QFileInfo(QLatin1String(program)).fileName());
        if (::link(program, QFile::encodeName(to).constData()) != 0)
            QFile::copy(QLatin1String(program), to);
    }
}

// The bench's local servers: the local server (game, pages and update service, the update
// service listing a folder like the program folders, so nothing is to update) and a
// silent update port, each on a port of its own, and the packs naming them.
class TLocalServers
{
public:
    TLocalServers()
    {
        const QString chainPack = m_work.filePath(QStringLiteral("KQGOL-update.rcc"));
        const QString waitPack = m_work.filePath(QStringLiteral("KQGOL-wait.rcc"));
        QMap<QString, quint16> ports = {
            {"7710", m_game}, {"7711", m_udp}, {"7720", m_update}, {"7730", m_web}, {"7780", m_none}};
        QTemporaryDir work;
        if (!makePack(chainPack, ports, work))
            return;
        ports["7720"] = m_silent.port();
        if (!makePack(waitPack, ports, work))
            return;
        m_chainPack = chainPack;
        m_waitPack = waitPack;
        programFolder(m_release.path(), m_chainPack);
        m_server = std::make_unique<TProgram>(QStringLiteral(KQ_SERVER_PROGRAM),
                                              QStringList{QStringLiteral("--port"), QString::number(m_game),
                                                          QStringLiteral("--udp-port"), QString::number(m_udp),
                                                          QStringLiteral("--update-port"), QString::number(m_update),
                                                          QStringLiteral("--web-port"), QString::number(m_web),
                                                          QStringLiteral("--program-dir"), m_release.path()},
                                              QProcessEnvironment::systemEnvironment(), false);
        QElapsedTimer t;
        t.start();
        while (!(listening(m_update) && listening(m_web)) && m_server->running() && t.elapsed() < 20000)
            QThread::msleep(20);
        m_ok = listening(m_update) && listening(m_web);
    }
    bool ok() const { return m_ok; }
    // The pack of a start: the updater's check answered by the local server, or kept waiting.
    QString pack(bool checkWaits) const { return checkWaits ? m_waitPack : m_chainPack; }

private:
    quint16 m_game = freePort(), m_udp = freePort(), m_update = freePort(), m_web = freePort(), m_none = freePort();
    TSilentPort m_silent;
    QTemporaryDir m_work, m_release;
    QString m_chainPack, m_waitPack;
    std::unique_ptr<TProgram> m_server;
    bool m_ok = false;
};

struct TStart
{
    double windowMs = -1; // the window settled on painted (its content drawn)
    double mappedMs = -1; // ... and mapped
    double firstMs = -1;  // the first window's first paint (the same one unless it was replaced)
    int gone = 0;         // windows that went away again (replaced, or the updater's)
    // of a start through the updater: its window's times (-1 when it showed none)
    double updaterMappedMs = -1, updaterFirstMs = -1, updaterGoneMs = -1;
    TMemory memory;
};

// How long no window of the program may come or go before it counts as settled; a window
// made anew for a web page comes within a second of the first.
constexpr double kQuietMs = 1500;

QString procLink(int pid, const char* what)
{
    return QFileInfo(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(what))).symLinkTarget();
}

QByteArray cmdline(int pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The running processes whose program is in folder.
std::vector<int> processesIn(const QString& folder)
{
    std::vector<int> out;
    for (const QString& e : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = e.toInt(&ok);
        if (ok && procLink(pid, "exe").startsWith(folder + QLatin1Char('/')))
            out.push_back(pid);
    }
    return out;
}

// The processes in folder and every process below them.
std::vector<int> treesIn(const QString& folder)
{
    std::vector<int> out;
    for (int pid : processesIn(folder))
        for (int p : tree(pid))
            if (std::find(out.begin(), out.end(), p) == out.end())
                out.push_back(p);
    return out;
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

bool isUpdaterPid(int pid)
{
    return procLink(pid, "exe").endsWith(QLatin1String("/KQGoUpGrade"));
}

// One start of program in folder (empty for a program outside one, the peer): the time
// until the window it settles on (of the windows counted) is mapped and its content
// painted, as the X server reports them, and the memory 2 s in. A start that hands over
// (through the updater) is followed through every process of its folder; its settled
// window must be the -NP client's.
TStart startOnce(const TDisplay& display, const QString& folder, const QString& program, const QStringList& args,
                 const std::function<bool(const TWindow&)>& counted, bool handsOver = false)
{
    TStart r;
    TX11 x(display.environment().value(QStringLiteral("DISPLAY")).toLocal8Bit());
    TWindowWatch watch(x, counted);
    if (!watch.ok())
        return r;
    // the updater's window is drawn when its pane holds its page
    watch.setContent([](const TWindow& w) { return isUpdaterPid(w.pid) ? kUpdaterPane : TArea{}; });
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
    if (handsOver)
        watch.setOwners([folder](int pid) { return procLink(pid, "exe").startsWith(folder + QLatin1Char('/')); });
    else
        watch.setPid(p.pid());
    const auto memoryNow = [&] { return handsOver ? memoryOf(treesIn(folder)) : memory(p.pid()); };
    bool measured = false;
    while (t.elapsed() < 20000 && (handsOver || p.running())) {
        watch.take(5, now);
        if (!measured && t.elapsed() >= 2000) {
            r.memory = memoryNow();
            measured = true;
        }
        const TWindowWatch::TSeen* s = watch.settled();
        if (measured && s && s->paintedMs >= 0 && now() - watch.lastChangeMs() >= kQuietMs)
            break;
    }
    const TWindowWatch::TSeen* s = watch.settled();
    const bool client = s && (!handsOver || cmdline(s->window.pid).contains(QByteArray("\0-NP\0", 5)));
    if (s && client && s->paintedMs >= 0 && measured) {
        r.windowMs = s->paintedMs;
        r.mappedMs = s->mappedMs;
        r.firstMs = watch.seen().front().firstPaintMs;
        r.gone = watch.gone();
    }
    for (const TWindowWatch::TSeen& w : watch.seen())
        if (handsOver && w.window.pid != (s ? s->window.pid : 0)) {
            r.updaterMappedMs = w.mappedMs;
            r.updaterFirstMs = w.firstPaintMs;
            r.updaterGoneMs = w.goneMs;
            break;
        }
    if (handsOver) // the client the updater started is no child of ours
        for (int pid : treesIn(folder))
            ::kill(pid, SIGKILL);
    return r;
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

bool serving(benchmark::State& state, const TLocalServers& servers)
{
    if (!servers.ok())
        state.SkipWithError("the bench's local server or its packs could not be made");
    return servers.ok();
}

QString peerProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("qgo"),
                                          {QStringLiteral("/usr/games"), QStringLiteral("/usr/bin")});
}

// One start of subject from a fresh program folder, as a first start after installing.
TStart startSubject(const TDisplay& display, const TLocalServers& servers, const TSubject& subject)
{
    QTemporaryDir dir;
    const bool updater = QLatin1String(subject.name) == QLatin1String(kUpdater.name);
    programFolder(dir.path(), servers.pack(updater));
    const bool handsOver = subject.args.isEmpty() && !updater;
    return startOnce(display, dir.path(), dir.filePath(QLatin1String(subject.name)), subject.args, isMain, handsOver);
}

// The starts of one kind over the rounds of a benchmark, and their medians as counters
// named after the kind (ours_ms, ours_mapped_ms, ...).
struct TSeries
{
    std::vector<double> ms, mapped, first, gone, processes, rss, pss, updaterMapped, updaterFirst, updaterGone;

    void add(const TStart& s)
    {
        ms.push_back(s.windowMs);
        mapped.push_back(s.mappedMs);
        first.push_back(s.firstMs);
        gone.push_back(s.gone);
        processes.push_back(s.memory.processes);
        rss.push_back(s.memory.rssMb);
        pss.push_back(s.memory.pssMb);
        updaterMapped.push_back(s.updaterMappedMs);
        updaterFirst.push_back(s.updaterFirstMs);
        updaterGone.push_back(s.updaterGoneMs);
    }
    void report(benchmark::State& state, const std::string& kind) const
    {
        const std::pair<const char*, const std::vector<double>*> medians[] = {
            {"ms", &ms},      {"mapped_ms", &mapped}, {"first_ms", &first}, {"processes", &processes},
            {"RSS_MB", &rss}, {"PSS_MB", &pss}};
        for (const auto& [name, values] : medians)
            state.counters[kind + name] = median(*values);
        state.counters[kind + "windows_gone"] = *std::max_element(gone.begin(), gone.end());
        if (median(updaterMapped) >= 0) { // a start through the updater: its window within it
            state.counters[kind + "updater_mapped_ms"] = median(updaterMapped);
            state.counters[kind + "updater_first_ms"] = median(updaterFirst);
            state.counters[kind + "updater_gone_ms"] = median(updaterGone);
        }
    }
};

// What a benchmark needs: a display to watch, the bench's local servers and (beside the
// peer) the peer; false, the benchmark skipped, when one is missing.
struct TBeside
{
    QString peer = peerProgram();
    TDisplay display;
    std::unique_ptr<TLocalServers> servers;

    bool ready(benchmark::State& state, bool withPeer = true)
    {
        if (withPeer && peer.isEmpty()) {
            state.SkipWithError("no peer client installed (qgo)");
            return false;
        }
        if (!watchable(state, display))
            return false;
        servers = std::make_unique<TLocalServers>();
        return serving(state, *servers);
    }
    TStart start(const TSubject& subject) const { return startSubject(display, *servers, subject); }
    TStart startPeer() const { return startOnce(display, QString(), peer, {}, isAny); }
};

// The starts of one program, one after the other; medians (the process tree's memory 2 s in).
void BM_StartToMainWindow(benchmark::State& state, const TSubject& subject)
{
    TBeside alone;
    if (!alone.ready(state, false))
        return;
    TSeries starts;
    for (auto _ : state) {
        const TStart s = alone.start(subject);
        if (s.windowMs < 0) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.SetIterationTime(s.windowMs / 1000.0);
        starts.add(s);
    }
    starts.report(state, "");
}

// Ours and the peer's start, interleaved; medians of each and the ratios.
void BM_StartPairedWithPeer(benchmark::State& state, const TSubject& subject)
{
    TBeside beside;
    if (!beside.ready(state))
        return;
    TSeries ours, theirs;
    for (auto _ : state) {
        const TStart a = beside.start(subject);
        const TStart b = beside.startPeer();
        if (a.windowMs < 0 || b.windowMs < 0) {
            state.SkipWithError(a.windowMs < 0 ? "our main window was not shown" : "the peer's window was not shown");
            return;
        }
        ours.add(a);
        theirs.add(b);
        state.SetIterationTime(a.windowMs / 1000.0);
    }
    ours.report(state, "ours_");
    theirs.report(state, "peer_");
    state.counters["time_ratio"] = median(ours.ms) / median(theirs.ms);
    state.counters["RSS_ratio"] = median(ours.rss) / median(theirs.rss);
}

// The start a user makes (`KQGo`, the updater, `KQGo -NP`) beside the direct start
// (`KQGo -NS`) and the peer, the three interleaved (each round in another order);
// medians of each, the chain over the direct start and over the peer, and where the
// chain's time goes: the updater's window mapped, first painted and gone.
void BM_UserStart(benchmark::State& state)
{
    TBeside beside;
    if (!beside.ready(state))
        return;
    TSeries chain, direct, theirs;
    int round = 0;
    for (auto _ : state) {
        TStart c, d, b;
        const std::function<void()> starts[] = {[&] { c = beside.start(kUserStart); },
                                                [&] { d = beside.start(kClient); }, [&] { b = beside.startPeer(); }};
        for (int i = 0; i < 3; ++i)
            starts[(round + i) % 3]();
        ++round;
        if (c.windowMs < 0 || d.windowMs < 0 || b.windowMs < 0) {
            state.SkipWithError(c.windowMs < 0   ? "the updater's client showed no login window"
                                : d.windowMs < 0 ? "the direct start showed no login window"
                                                 : "the peer's window was not shown");
            return;
        }
        chain.add(c);
        direct.add(d);
        theirs.add(b);
        state.SetIterationTime(c.windowMs / 1000.0);
    }
    chain.report(state, "chain_");
    direct.report(state, "direct_");
    theirs.report(state, "peer_");
    state.counters["chain_to_direct"] = median(chain.ms) / median(direct.ms);
    state.counters["chain_to_peer"] = median(chain.ms) / median(theirs.ms);
    state.counters["direct_to_peer"] = median(direct.ms) / median(theirs.ms);
    state.counters["direct_RSS_ratio"] = median(direct.rss) / median(theirs.rss);
}

// Both measures of both programs: BM_StartToMainWindow/login_window, .../updater_window, and
// the same of BM_StartPairedWithPeer; and the user's start beside both.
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
    benchmark::RegisterBenchmark("BM_UserStart", BM_UserStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(7);
    return true;
}();

} // namespace
