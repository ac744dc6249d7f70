// The Go board on screen: one move from the server's message to the board repainted,
// and a full repaint of a 19-line board of 800 pixels. Offscreen unless QT_QPA_PLATFORM
// says otherwise (xcb under xvfb-run for a window on an X server), with the packs of
// the build; the board is shown and exposed (a repaint of a window that is not exposed
// draws nothing), and the program ends with the application and the packs gone in
// order before the benchmark library's own ending.
#include "goroom/play/CKQGoGamePlayManager.h"
#include "resources/CKQGoResourceMIX.h"
#include "support/KQBenchPacks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using kqbench::res;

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
        if (!QTest::qWaitForWindowExposed(&panel))
            std::fprintf(stderr, "the board's window was not exposed\n");
        view()->repaint(); // the first paint builds the board's pictures
    }
    QWidget* view() const { return mng->Ctrl_Show->view(); }
    // 150 stones of both colours, none touching another.
    void placeStones()
    {
        const QList<QPoint> pts = sparsePoints();
        for (qsizetype i = 0; i < 150; ++i)
            mng->game_GoStone(pts[i].x(), pts[i].y(), i % 2 ? 2 : 1);
    }
    // What a repaint put on the screen: the view's part of the window's backing store.
    bool drawn() const { return panel.windowHandle() && panel.windowHandle()->isExposed(); }
};

void BM_MoveMessageToRepaint(benchmark::State& state)
{
    Board b(int(state.range(0)));
    if (!b.drawn()) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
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
        b.view()->repaint();
        ++i;
    }
}
BENCHMARK(BM_MoveMessageToRepaint)->Arg(520)->Arg(800)->Unit(benchmark::kMicrosecond);

// The board a plain Qt program draws, for comparison: the board picture, the lines and
// the star points, and the stones as pictures scaled once, all painted in paintEvent.
class TPlainBoard : public QWidget
{
public:
    TPlainBoard(const TKQGoResourceMIX* mix, int side, const QList<QPoint>& black, const QList<QPoint>& white)
        : m_black(black)
        , m_white(white)
    {
        resize(side, side);
        setAttribute(Qt::WA_OpaquePaintEvent);
        const int c = (side - 12) / 19;
        m_board = mix->get_BoardImg().scaled(side, side);
        m_bk = mix->get_BKStoneImg().scaled(c, c, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_wt = mix->get_WTStoneImg().scaled(c, c, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_cell = c;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_board);
        const int c = m_cell, o = 6 + c / 2, end = o + 18 * c;
        p.setPen(Qt::black);
        for (int i = 0; i < 19; ++i) {
            p.drawLine(o, o + i * c, end, o + i * c);
            p.drawLine(o + i * c, o, o + i * c, end);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        for (int a : {3, 9, 15})
            for (int b : {3, 9, 15})
                p.drawEllipse(QPointF(o + a * c, o + b * c), 3, 3);
        for (const QPoint& q : m_black)
            p.drawImage(6 + q.x() * c, 6 + q.y() * c, m_bk);
        for (const QPoint& q : m_white)
            p.drawImage(6 + q.x() * c, 6 + q.y() * c, m_wt);
    }

private:
    QList<QPoint> m_black, m_white;
    QImage m_board, m_bk, m_wt;
    int m_cell = 1;
};

// The plain board's full repaint of 800 pixels with the same 150 stones: the time the
// board's own repaint (with and without move numbers) is held against.
void BM_PlainBoardRepaint(benchmark::State& state)
{
    const QList<QPoint> pts = sparsePoints();
    QList<QPoint> black, white;
    for (qsizetype i = 0; i < 150; ++i)
        (i % 2 ? white : black) << pts[i];
    TPlainBoard board(res(), 800, black, white);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) {
        state.SkipWithError("the plain board's window is not exposed");
        return;
    }
    for (auto _ : state)
        board.repaint();
}
BENCHMARK(BM_PlainBoardRepaint)->Unit(benchmark::kMillisecond);

void BM_FullRepaint19(benchmark::State& state)
{
    Board b(800);
    if (!b.drawn()) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    b.placeStones();
    b.mng->Mark_Last = int(state.range(0));
    for (auto _ : state) {
        b.mng->to_Repaint();
        b.view()->repaint();
    }
    state.counters["side"] = b.mng->get_BoardImgWidth();
    // the board as drawn, to hold against another build's
    if (const QByteArray dir = qgetenv("KQ_SHOT_DIR"); !dir.isEmpty())
        b.view()->grab().save(
            QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("board_marks%1.png").arg(state.range(0))));
}
BENCHMARK(BM_FullRepaint19)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The board drawn again from its pictures, as after the room's size changes (the panel
// a few pixels smaller and back, so every picture is made again at each size) or the
// skin is chosen again (the board and the stones from the packs' pictures): the work a
// player waits for, held against the plain board's full repaint. The last move marked.
void BM_Redraw19(benchmark::State& state)
{
    Board b(800);
    if (!b.drawn()) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    b.placeStones();
    b.mng->Mark_Last = 1;
    const bool resize = state.range(0) == 0;
    bool small = false;
    for (auto _ : state) {
        if (resize) {
            small = !small;
            b.panel.resize(small ? QSize(810, 813) : QSize(820, 803));
            b.mng->set_Resize();
        } else {
            b.mng->reset_GoImg(b.mix);
        }
        b.view()->repaint();
    }
    state.counters["side"] = b.mng->get_BoardImgWidth();
}
BENCHMARK(BM_Redraw19)->ArgName("skin")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return kqbench::widgetsMain(argc, argv);
}
