#pragma once
// The program's packs from the build's bin folder, loaded once for a benchmark, and a main
// that runs the benchmarks inside a widgets application (offscreen unless QT_QPA_PLATFORM
// names a platform). The packs go before the application, both before the benchmark
// library's own ending.
#include "resources/CKQGoResourceMIX.h"
#include "support/KQBuildPacks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace kqbench {

struct TPacks
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TKQGoResourceMIX> mix;
};

inline TPacks& packs()
{
    static TPacks p;
    return p;
}

// The packs, loaded at the first call (the application must exist).
inline TKQGoResourceMIX* res()
{
    TPacks& p = packs();
    if (!p.mix) {
        p.dir = std::make_unique<QTemporaryDir>();
        kqLinkBuildPacks(QDir(p.dir->path()));
        p.mix = std::make_unique<TKQGoResourceMIX>(p.dir->path() + QLatin1Char('/'), [](const QString&) {});
    }
    return p.mix.get();
}

inline int widgetsMain(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    auto app = std::make_unique<QApplication>(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    packs() = {};
    app.reset();
    return 0;
}

} // namespace kqbench
