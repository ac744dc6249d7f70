// The client's start: from starting the program to its login frame shown (wall
// time, the process start included), and the resident memory one second after the
// start. The probe program runs the client's start in a copy of the program folder.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// A program folder linking the built packs and libraries.
QString programFolder(QTemporaryDir& dir)
{
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    for (const QString& f : bin.entryList({"*.rcc", "*.dat", "*.so"}, QDir::Files))
        QFile::link(bin.filePath(f), dir.path() + QLatin1Char('/') + f);
    return dir.path() + QLatin1Char('/');
}

void BM_StartToLoginFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = programFolder(dir);
    double rssMb = 0;
    for (auto _ : state) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(KQ_STARTUP_PROBE), {folder});
        QByteArray out;
        while (!out.contains("shown\n") && p.waitForReadyRead(10000))
            out += p.readAllStandardOutput();
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        if (!out.contains("shown\n")) {
            state.SkipWithError("the login frame was not shown");
            break;
        }
        state.SetIterationTime(seconds);
        p.waitForFinished(10000);
        out += p.readAllStandardOutput();
        const int at = out.indexOf("rss ");
        if (at >= 0)
            rssMb = out.mid(at + 4).trimmed().toDouble() / 1024.0;
    }
    state.counters["rss_MB"] = rssMb;
}
BENCHMARK(BM_StartToLoginFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
