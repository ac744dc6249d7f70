// The Go board on screen: one move from the server's message to the board repainted,
// and a full repaint of a 19-line board of 800 pixels. Offscreen, with the packs of
// the build.
#include "goroom/CKQGoGamePlayManager.h"
#include "resources/CKQGoResourceMIX.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

TKQGoResourceMIX* res()
{
    static int argc = 1;
    static char name[] = "bench_goboard";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app;
    static QTemporaryDir dir;
    static std::unique_ptr<TKQGoResourceMIX> mix;
    if (!mix) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        const QDir bin(QStringLiteral(KQ_BIN_DIR));
        for (const QString& f :
             bin.entryList({QStringLiteral("*.rcc"), QStringLiteral("*.so"), QStringLiteral("*.dat")}))
            QFile::link(bin.filePath(f), dir.filePath(f));
        mix = std::make_unique<TKQGoResourceMIX>(dir.path() + QLatin1Char('/'), [](const QString&) {});
    }
    return mix.get();
}

// Points that never touch each other (one parity), so every move is legal.
QList<QPoint> sparsePoints()
{
    QList<QPoint> pts;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x)
            if ((x + y) % 2 == 0)
                pts << QPoint(x, y);
    return pts;
}

struct Board
{
    TKQGoResourceMIX* mix = res(); // the application first
    QWidget panel;
    std::unique_ptr<TKQGoGamePlayManager> mng;
    explicit Board(int side)
    {
        panel.resize(side + 20, side + 3);
        mng = std::make_unique<TKQGoGamePlayManager>(&panel, mix, 19);
        mng->Is_SoundPlay = false;
        panel.show();
    }
};

void BM_MoveMessageToRepaint(benchmark::State& state)
{
    Board b(int(state.range(0)));
    const QList<QPoint> pts = sparsePoints();
    qsizetype i = 0;
    for (auto _ : state) {
        if (i == pts.size()) {
            state.PauseTiming();
            b.mng->game_resetRoad(19);
            i = 0;
            state.ResumeTiming();
        }
        const QPoint p = pts.at(i);
        b.mng->game_GoStone(p.x(), p.y(), i % 2 ? 2 : 1);
        b.mng->Ctrl_Show->view()->repaint();
        ++i;
    }
}
BENCHMARK(BM_MoveMessageToRepaint)->Arg(520)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint19(benchmark::State& state)
{
    Board b(800);
    const QList<QPoint> pts = sparsePoints();
    for (qsizetype i = 0; i < 150; ++i)
        b.mng->game_GoStone(pts[i].x(), pts[i].y(), i % 2 ? 2 : 1);
    b.mng->Mark_Last = int(state.range(0));
    for (auto _ : state) {
        b.mng->to_Repaint();
        b.mng->Ctrl_Show->view()->repaint();
    }
    state.counters["side"] = b.mng->get_BoardImgWidth();
}
BENCHMARK(BM_FullRepaint19)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
