// The packs' load as the client's start does it: the resource holder made over the packs
// of the build (every pack opened, checked and read). Counters: the time each group of
// pictures takes (a picture that waits to be decoded until first drawn costs only its
// check here).
#include "resources/CKQGoResourceMIX.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A program folder with links to the built packs and libraries.
void linkPacks(const QTemporaryDir& dir)
{
    const QDir bin(QStringLiteral(KQ_BIN_DIR));
    for (const QString& f : bin.entryList({QStringLiteral("*.rcc"), QStringLiteral("*.so"), QStringLiteral("*.dat")}))
        QFile::link(bin.filePath(f), dir.filePath(f));
}

void BM_PacksLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    linkPacks(dir);
    for (auto _ : state) {
        TKQGoResourceMIX mix(dir.path() + QLatin1Char('/'), [](const QString&) {});
        benchmark::DoNotOptimize(mix.res_OK);
        if (!mix.res_OK)
            state.SkipWithError("the packs did not load");
    }
}
BENCHMARK(BM_PacksLoad)->Unit(benchmark::kMillisecond);

// The background skins as the start reads them after the packs: every skin's file
// written, the chosen one decoded for the main window, the dialog backgrounds checked.
void BM_SkinsLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    linkPacks(dir);
    TKQGoResourceMIX mix(dir.path() + QLatin1Char('/'), [](const QString&) {});
    if (!mix.res_OK) {
        state.SkipWithError("the packs did not load");
        return;
    }
    for (auto _ : state) {
        mix.load_bkimgs(0, nullptr);
        if (!mix.res_OK)
            state.SkipWithError("the skins did not load");
    }
}
BENCHMARK(BM_SkinsLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
