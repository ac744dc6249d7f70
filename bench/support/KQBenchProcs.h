// What the client benchmarks measure of whole programs: a process and its descendants
// (the web engine's helpers among them) from /proc, a display to run them on (a
// virtual X server when none is set and Xvfb is installed, else offscreen), and the
// line-by-line output of a started program.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <memory>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace KQBench {

// The fields of /proc/<pid>/stat after the program's name (the state first); empty when
// the process has gone.
inline QList<QByteArray> statFields(int pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray s = f.readAll();
    return s.mid(s.lastIndexOf(')') + 2).split(' ');
}

// The pids of root and of every process below it.
inline std::vector<int> tree(int root)
{
    std::vector<std::pair<int, int>> parents; // pid, parent
    for (const QString& e : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = e.toInt(&ok);
        if (!ok)
            continue;
        const QList<QByteArray> fields = statFields(pid);
        if (fields.isEmpty())
            continue;
        parents.emplace_back(pid, fields.value(1).toInt());
    }
    std::vector<int> out{root};
    for (size_t i = 0; i < out.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == out[i])
                out.push_back(pid);
    return out;
}

// CPU time (user and system) used so far by the tree, in seconds.
inline double cpuSeconds(int root)
{
    long long ticks = 0;
    for (int pid : tree(root)) {
        const QList<QByteArray> fields = statFields(pid);
        ticks += fields.value(11).toLongLong() + fields.value(12).toLongLong(); // utime, stime
    }
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

// CPU time used so far by the threads the tree has now, in seconds, to the nanosecond
// (the scheduler's own count; threads gone are not counted, so for steady states).
inline double threadCpuSeconds(int root)
{
    long long ns = 0;
    for (int pid : tree(root))
        for (const QString& t :
             QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile f(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(t));
            if (f.open(QIODevice::ReadOnly))
                ns += f.readAll().split(' ').value(0).toLongLong();
        }
    return double(ns) / 1e9;
}

// Waits until the tree is at rest: until its CPU (the scheduler's count) over each of
// `calmWindows` running windows of `windowS` seconds has stayed under `cores`, or until
// `capS` seconds have passed. Returns the seconds waited.
inline double settle(int root, double cores = 0.01, int calmWindows = 3, double windowS = 2.0, double capS = 40.0)
{
    QElapsedTimer t;
    t.start();
    int calm = 0;
    while (calm < calmWindows && double(t.elapsed()) / 1000.0 < capS) {
        const double before = threadCpuSeconds(root);
        QThread::msleep(static_cast<unsigned long>(windowS * 1000));
        calm = (threadCpuSeconds(root) - before) / windowS < cores ? calm + 1 : 0;
    }
    return double(t.elapsed()) / 1000.0;
}

// The cores the tree keeps busy over the next seconds.
inline double coresOver(int root, double seconds)
{
    const double before = cpuSeconds(root);
    QElapsedTimer t;
    t.start();
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
    return (cpuSeconds(root) - before) / (double(t.nsecsElapsed()) / 1e9);
}

struct TMemory
{
    double rssMb = 0;  // resident, counted once per process
    double pssMb = 0;  // proportional: shared pages divided among their users
    double anonMb = 0; // anonymous: what the processes allocated themselves (heaps, stacks, script
                       // heaps), which other programs mapping the same libraries do not move
    int processes = 0;
};

inline TMemory memoryOf(const std::vector<int>& pids)
{
    TMemory m;
    for (int pid : pids) {
        QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++m.processes;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() < 2)
                continue;
            if (parts[0] == "Rss:")
                m.rssMb += parts[1].toDouble() / 1024.0;
            else if (parts[0] == "Pss:")
                m.pssMb += parts[1].toDouble() / 1024.0;
            else if (parts[0] == "Anonymous:")
                m.anonMb += parts[1].toDouble() / 1024.0;
        }
    }
    return m;
}

inline TMemory memory(int root)
{
    return memoryOf(tree(root));
}

// The web engine's page processes below root: the ones its zygote forked (they keep the
// zygote's command line), or, where the engine runs without a zygote (no sandbox), the
// ones launched as renderers.
inline std::vector<int> pageProcesses(int root)
{
    const auto isOfType = [](int pid, const char* type) {
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return f.open(QIODevice::ReadOnly) && f.readAll().contains(type);
    };
    std::vector<int> pages;
    for (int pid : tree(root))
        if (isOfType(statFields(pid).value(1).toInt(), "--type=zygote") || isOfType(pid, "--type=renderer"))
            pages.push_back(pid);
    return pages;
}

// The least-squares slope of ys over xs (MB per line, say); xs and ys of one length, at
// least two different xs.
inline double slope(const std::vector<double>& xs, const std::vector<double>& ys)
{
    const double n = double(xs.size());
    const double mx = std::accumulate(xs.begin(), xs.end(), 0.0) / n;
    const double my = std::accumulate(ys.begin(), ys.end(), 0.0) / n;
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        sxy += (xs[i] - mx) * (ys[i] - my);
        sxx += (xs[i] - mx) * (xs[i] - mx);
    }
    return sxy / sxx;
}

// The middle value (of an even count, the upper of the two middle ones); 0 of none.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A free TCP port on the loopback address.
inline quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The display the programs run on: the one set, a virtual X server of its own, or
// none (offscreen).
class TDisplay
{
public:
    TDisplay()
    {
        m_env = QProcessEnvironment::systemEnvironment();
        // the web engine's sandbox cannot run as root (users are never root)
        if (geteuid() == 0 &&
            !m_env.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")).contains(QLatin1String("--no-sandbox")))
            m_env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                         (m_env.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")) + QStringLiteral(" --no-sandbox"))
                             .trimmed());
        if (!m_env.value(QStringLiteral("DISPLAY")).isEmpty()) {
            m_real = true;
            return;
        }
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            return;
        }
        for (int n = 90 + int(getpid() % 400); !m_real && n < 1000; n += 7) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            m_server = std::make_unique<QProcess>();
            m_server->start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                   QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                   // kept as it is between programs: a server that resets once its
                                   // last client has gone refuses the next one for a moment
                                   QStringLiteral("-noreset")});
            for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
                QThread::msleep(20);
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                m_env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(n));
                m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
                m_real = true;
            } else {
                m_server->kill();
                m_server->waitForFinished(1000);
                m_server.reset();
            }
        }
        if (!m_real)
            m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    ~TDisplay()
    {
        if (m_server) {
            m_server->terminate();
            if (!m_server->waitForFinished(2000))
                m_server->kill();
            m_server->waitForFinished(1000);
        }
    }
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    // An X display (1) or offscreen (0).
    bool real() const { return m_real; }
    QProcessEnvironment environment() const { return m_env; }

private:
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_server;
    bool m_real = false;
};

// A started program whose output lines are read as they come.
class TProgram
{
public:
    // Without readOutput the program's standard output goes nowhere (nothing waits
    // on a full pipe).
    TProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env, bool readOutput = true)
    {
        m_proc.setProcessEnvironment(env);
        m_proc.setProcessChannelMode(QProcess::SeparateChannels);
        m_proc.setStandardErrorFile(QProcess::nullDevice());
        m_talks = readOutput;
        if (!readOutput) {
            m_proc.setStandardOutputFile(QProcess::nullDevice());
            m_proc.setStandardInputFile(QProcess::nullDevice());
        }
        m_proc.start(program, args);
        m_proc.waitForStarted(10000);
    }
    ~TProgram() { stop(); }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    int pid() const { return int(m_proc.processId()); }
    bool running() const { return m_proc.state() == QProcess::Running; }
    void send(const QByteArray& line) { m_proc.write(line + '\n'); }
    // The next line beginning with prefix, within ms; empty when none came.
    QString waitFor(const QString& prefix, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (true) {
            qsizetype nl;
            while ((nl = m_buf.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(m_buf.left(nl));
                m_buf.remove(0, nl + 1);
                if (line.startsWith(prefix))
                    return line;
            }
            const qint64 left = ms - t.elapsed();
            if (left <= 0 || m_proc.state() != QProcess::Running)
                return QString();
            if (m_proc.waitForReadyRead(int(std::min<qint64>(left, 200))))
                m_buf += m_proc.readAllStandardOutput();
        }
    }
    // Ends the program and every helper it started.
    void stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        const std::vector<int> pids = tree(pid());
        // a program that takes commands ends on its own (its temporary program folder
        // removed as it ends); the others, and one that does not end, are stopped
        if (m_talks) {
            m_proc.write("quit\n");
            m_proc.waitForFinished(10000);
        }
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(3000))
                m_proc.kill();
            m_proc.waitForFinished(2000);
        }
        for (int p : pids)
            if (p != pids.front())
                ::kill(p, SIGKILL); // helpers whose parent has gone
    }

private:
    QProcess m_proc;
    QByteArray m_buf;
    bool m_talks = true; // its standard input and output are ours
};

} // namespace KQBench
