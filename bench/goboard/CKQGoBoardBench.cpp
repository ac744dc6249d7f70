// The Go board on screen, 19 lines on a panel of an 800-pixel board, 150 stones, each row
// beside a plain Qt board doing the same work in the same run. The plain board
// (TPlainBoard) scales its skin's board picture, stones and shadow to its size whenever
// that or the skin changes. After such a change it paints everything in paintEvent with
// QPainter (the board, the lines with their raised edges, the star points, the board's
// edge, the shadows, the stones and the same marks); for a new position or an unchanged
// repaint it keeps its empty board, drawn so when it was fitted, and puts that picture
// down with the shadows, stones and marks (kqplain::TBoard).
//   BM_Redraw19          the board drawn again after a resize (skin:0: the panel a few
//                        pixels smaller and back, every picture made again at each size)
//                        or a skin change (skin:1: the other of two boards and stone sets),
//                        every move's number shown, and the view repainted; peer
//                        BM_PlainRedraw19, the plain board fitted again to its size and
//                        skin and repainted;
//   BM_FullRepaint19     the same asked for with nothing changed (0 the last move's
//                        triangle, 1 every move's number): the kept picture repainted; peer
//                        BM_PlainBoardRepaint with the same marks;
//   BM_NewPosition19     another position of 150 stones shown (as a record opened at
//                        another move), every move's number, and the view repainted; peer
//                        BM_PlainNewPosition19, the plain board repainting the other
//                        position;
//   BM_MoveMessageToRepaint one move from the server's message to the board repainted.
// The plain board's long lines go through Qt's raster engine as any QPainter line does: in
// Qt 6.4 it hands each to its thread pool and waits, which is most of its time on a busy
// machine (pinned to one core with taskset, far less). Offscreen unless QT_QPA_PLATFORM
// says otherwise (xcb under xvfb-run for a window on an X server), with the packs of the
// build; the board is shown and exposed (a repaint of a window that is not exposed draws
// nothing), and the program ends with the application and the packs gone in order before
// the benchmark library's own ending.
#include "go/CKQGoBoard.h"
#include "goroom/play/CKQGoGamePlayManager.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CKQBoardLayers.h"
#include "support/KQBenchPacks.h"
#include "support/KQPlainBoard.h"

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

// The panel of an 800-pixel board (a board of 791 pixels, cells of 41).
constexpr QSize kPanel(820, 803);

// Points that never touch each other (one parity), so every move is legal.
QList<QPoint> sparsePoints();

// 150 of them, in the order played: the first 150 (position 0) or 150 from the 32nd on
// (position 1, another position of as many stones).
QList<QPoint> position(int which)
{
    return sparsePoints().mid(which ? 31 : 0, 150);
}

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
    void placeStones(int which = 0)
    {
        const QList<QPoint> pts = position(which);
        for (qsizetype i = 0; i < pts.size(); ++i)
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

// The board a plain Qt program draws, for comparison: on the panel where the board
// stands, its board picture, stones and their shadow scaled to the board's size whenever
// that or the skin changes (fit); the board, the lines (with their raised edges), the star
// points and the board's edge as QPainter lines (the empty board), then the shadows, the
// stones and the marks (the move numbers, or the last move's triangle).
class TPlainBoard : public kqplain::TBoard
{
public:
    TPlainBoard(const TKQGoResourceMIX* mix, QWidget* panel, int marks, bool keepsBoard)
        : TBoard(panel, keepsBoard)
        , m_mix(mix)
        , m_marks(marks)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_stones = position(0);
        fit();
    }
    // Another position of as many stones.
    void showPosition(int which) { m_stones = position(which); }
    // Laid out on the panel as the board lays itself out, the pictures scaled to that size
    // from the skin's.
    void fit()
    {
        const int w = parentWidget()->width(), h = parentWidget()->height();
        const int c = m_cell = std::max(1, (std::min(w - 20, h - 3) - 12) / 19), S = 19 * c + 12;
        setGeometry((w - 19 - S) / 2, (h - S) / 2, S, S);
        m_board = m_mix->get_BoardImg().scaled(S, S, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_bk = kqplain::smooth(m_mix->get_BKStoneImg(), c, c);
        m_wt = kqplain::smooth(m_mix->get_WTStoneImg(), c, c);
        m_shadow = m_mix->now_shadow > 0 ? m_shadowDisc.get(c - 6, c - 6, ((15 - m_mix->now_shadow) * 9 + 5) & 0xFF)
                                         : QImage();
        m_font = QFont(QStringLiteral("Tahoma"));
        m_font.setPixelSize(std::max(1, c * 9 / 20));
        keep();
    }

protected:
    void drawBoard(QPainter& p) override
    {
        p.drawImage(0, 0, m_board);
        const int c = m_cell, q = 6 + c / 2, L = q + 18 * c;
        if (const int a = std::min(255, m_mix->now_board3d); a > 0)
            for (int i = 0; i < 19; ++i) {
                const int at = q + i * c;
                p.setPen(QColor(255, 255, 255, a));
                p.drawLine(q + 1, at + 1, L, at + 1);
                p.drawLine(at + 1, q + 1, at + 1, L);
                p.setPen(QColor(0, 0, 0, a));
                p.drawLine(q + 1, at - 1, L, at - 1);
                p.drawLine(at - 1, q + 1, at - 1, L);
            }
        p.setPen(Qt::black);
        for (int i = 0; i < 19; ++i) {
            p.drawLine(q, q + i * c, L, q + i * c);
            p.drawLine(q + i * c, q, q + i * c, L);
        }
        p.drawRect(q - 1, q - 1, L - q + 2, L - q + 2);
        kqplain::bevel(p, width(), height());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int a : {3, 9, 15})
            for (int b : {3, 9, 15})
                p.drawEllipse(QPointF(q + a * c + 0.5, q + b * c + 0.5), c * 0.11, c * 0.11);
    }
    void drawPieces(QPainter& p) override
    {
        const int c = m_cell, s = m_mix->now_shadow;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (const QPoint& at : m_stones)
            p.drawImage(6 + at.x() * c + s, 6 + at.y() * c + s, m_shadow);
        for (qsizetype i = 0; i < m_stones.size(); ++i)
            p.drawImage(6 + m_stones[i].x() * c + 1, 6 + m_stones[i].y() * c + 1, i % 2 ? m_wt : m_bk);
        const qsizetype last = m_stones.size() - 1;
        const QRect lastCell(6 + m_stones[last].x() * c, 6 + m_stones[last].y() * c, c, c);
        if (m_marks == 0) {
            const QPointF mid = lastCell.center();
            const QPointF tri[3] = {mid, mid + QPointF(c * 0.4, 0), mid + QPointF(0, c * 0.4)};
            p.setBrush(last % 2 ? QColor(0, 0, 255, 225) : QColor(255, 0, 0, 225));
            p.drawPolygon(tri, 3);
            return;
        }
        p.setFont(m_font);
        for (qsizetype i = 0; i <= last; ++i) {
            p.setPen(i == last ? QColor(255, 0, 0) : i % 2 ? QColor(0, 0, 0) : QColor(255, 255, 255));
            p.drawText(QRect(6 + m_stones[i].x() * c, 6 + m_stones[i].y() * c, c, c), Qt::AlignCenter,
                       QString::number(i + 1));
        }
    }

private:
    const TKQGoResourceMIX* m_mix;
    int m_marks;            // as the board's Mark_Last: 1 every move's number, 0 the last move's triangle
    QList<QPoint> m_stones; // in the order played, black first
    QImage m_board, m_bk, m_wt, m_shadow;
    TKQPieceShadow m_shadowDisc;
    QFont m_font;
    int m_cell = 1;
};

// The plain board on a panel of the board's, shown and exposed; keepsBoard as TBoard's.
struct TPlainPanel
{
    QWidget panel;
    TPlainBoard board;
    TPlainPanel(int marks, bool keepsBoard) : board(res(), &panel, marks, keepsBoard)
    {
        panel.resize(kPanel);
        board.fit();
        panel.show();
    }
    // Whether the window is exposed; the benchmark is skipped when it is not.
    bool exposed(benchmark::State& state)
    {
        if (QTest::qWaitForWindowExposed(&panel))
            return true;
        state.SkipWithError("the plain board's window is not exposed");
        return false;
    }
};

// The plain board's full repaint with the same 150 stones and marks (range 0 the last
// move's triangle, 1 every move's number), on a panel of the board's: the time the
// board's own repaint of an unchanged position and its moves are held against.
void BM_PlainBoardRepaint(benchmark::State& state)
{
    TPlainPanel plain(int(state.range(0)), true);
    if (!plain.exposed(state))
        return;
    TPlainBoard& board = plain.board;
    for (auto _ : state)
        board.repaint();
    state.counters["side"] = board.width();
}
BENCHMARK(BM_PlainBoardRepaint)->ArgName("numbers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// A board drawn again after a change, as a user waits for it: the panel a few pixels
// smaller and back (skin:0, so every picture is made again at each size) or the other of
// two skins chosen (skin:1, the board and the stones from the packs' pictures). after()
// is the board's response, then the view is repainted; the skin chosen first is chosen
// again at the end.
// With shotName and KQ_SHOT_DIR set, the board is also kept as the first paint after the
// change back shows it (shotName_first.png) and as a later paint shows it (_kept.png).
template <class After>
void redraws(benchmark::State& state, TKQGoResourceMIX* mix, QWidget& panel, QWidget* view, After after,
             const QString& shotName = QString())
{
    const bool resize = state.range(0) == 0;
    // the smaller panel or the other skin (other), or back, and the board's response
    const auto change = [&](bool other) {
        if (resize) {
            panel.resize(other ? QSize(810, 813) : kPanel);
        } else {
            mix->set_BoardImg(other ? 1 : 0);
            mix->set_StoneImg(other ? 1 : 0);
        }
        after();
    };
    bool other = false;
    for (auto _ : state) {
        other = !other;
        change(other);
        view->repaint();
    }
    state.counters["side"] = view->width();
    if (!shotName.isEmpty() && !qEnvironmentVariableIsEmpty("KQ_SHOT_DIR")) {
        // the change and back, whichever way the loop ended
        change(true);
        view->repaint();
        change(false);
        const QDir dir(QString::fromLocal8Bit(qgetenv("KQ_SHOT_DIR")));
        view->grab().save(dir.filePath(shotName + QStringLiteral("_first.png")));
        view->grab().save(dir.filePath(shotName + QStringLiteral("_kept.png")));
    }
    mix->set_BoardImg(0);
    mix->set_StoneImg(0);
}

// Every move's number shown.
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
    redraws(
        state, b.mix, b.panel, b.view(),
        [&] {
            if (resize)
                b.mng->set_Resize();
            else
                b.mng->reset_GoImg(b.mix);
        },
        QStringLiteral("redraw_skin%1").arg(state.range(0)));
}
BENCHMARK(BM_Redraw19)->ArgName("skin")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plain board after the same change: fitted again to its size and skin.
void BM_PlainRedraw19(benchmark::State& state)
{
    TPlainPanel plain(1, false);
    if (!plain.exposed(state))
        return;
    TPlainBoard& board = plain.board;
    redraws(state, res(), plain.panel, &board, [&] { board.fit(); });
}
BENCHMARK(BM_PlainRedraw19)->ArgName("skin")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A new position shown (as when a record is opened at another move): the other of two
// positions of 150 stones, every move's number shown, drawn and the view repainted; the
// plain board repaints the other position (BM_PlainNewPosition19).
void BM_NewPosition19(benchmark::State& state)
{
    Board b(800);
    if (!b.drawn()) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    b.mng->Mark_Last = 1;
    TKQGoBoard positions[2] = {*b.mng->Logic_Board, *b.mng->Logic_Board};
    for (int which : {1, 0}) {
        b.mng->game_resetRoad(19);
        b.placeStones(which);
        positions[which] = *b.mng->Logic_Board;
    }
    int which = 0;
    for (auto _ : state) {
        which = 1 - which;
        *b.mng->Logic_Board = positions[which];
        b.mng->to_Repaint();
        b.view()->repaint();
    }
}
BENCHMARK(BM_NewPosition19)->Unit(benchmark::kMillisecond);

void BM_PlainNewPosition19(benchmark::State& state)
{
    TPlainPanel plain(1, true);
    if (!plain.exposed(state))
        return;
    TPlainBoard& board = plain.board;
    int which = 0;
    for (auto _ : state) {
        which = 1 - which;
        board.showPosition(which);
        board.repaint();
    }
}
BENCHMARK(BM_PlainNewPosition19)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return kqbench::widgetsMain(argc, argv);
}
