// The chess and Chinese-chess boards on screen, each beside a plain Qt board drawn from
// the same pictures (the empty board as the painter made it, the pieces scaled once,
// everything painted in paintEvent):
//   redraw         the board drawn again as a room asks for it after a resize or a flip,
//                  every picture made again, and the view repainted;
//   full repaint   the same asked for at an unchanged size: the kept picture repainted;
//   move + repaint one move shown (no slide, no sound) and the view repainted.
// The plain board's figure is its full repaint. It stands where the board stands, on a
// panel of the same size: a board on a wider window is copied to the screen's buffer row
// by row, as every board in a room is, where a window of just the board's size would take
// one copy of the whole picture. The platform is the environment's
// (offscreen unless QT_QPA_PLATFORM says otherwise: run under xvfb-run with
// QT_QPA_PLATFORM=xcb for an exposed window on an X server); counter "display" is 1 there.
#include "resources/CKQGoResourceMIX.h"
#include "support/KQBenchPacks.h"
#include "roomkit/boards/CKQBoardLayers.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/boards/CKQICShowManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

TKQGoResourceMIX* res()
{
    TKQGoResourceMIX* mix = kqbench::res();
    mix->IC_StoneMove = false;
    return mix;
}

bool exposed(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w) && w.windowHandle() && w.windowHandle()->isExposed();
}

double onDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") ? 0 : 1;
}

void shot(QWidget* view, const QString& name)
{
    if (const QByteArray dir = qgetenv("KQ_SHOT_DIR"); !dir.isEmpty() && view)
        view->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
}

QImage scaledOnce(const QImage& img, int w, int h)
{
    return img.isNull() ? QImage()
                        : img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---- chess ---------------------------------------------------------------------------

// Flat (range 0) or raised pieces (range 1), an 800-pixel board.
struct TICBoard
{
    TKQGoResourceMIX* mix = res();
    QWidget panel;
    std::unique_ptr<TKQICShowManagerInterface> mng;
    explicit TICBoard(bool raised)
    {
        mix->IC_IsStone3D = raised;
        panel.resize(820, raised ? 847 : 810);
        mng = std::make_unique<TKQICShowManagerInterface>(&panel, mix);
        mng->set_StoneSoundAffect(false);
        mng->is_SoundAffect = false;
        mng->ini_Board();
    }
    QWidget* view() const { return mng->paint_ctrl->view(); }
};

// The plain chess board: the empty board and the pieces, scaled once.
class TPlainICBoard : public QWidget
{
public:
    TPlainICBoard(const TICBoard& b, QWidget* panel) : QWidget(panel)
    {
        const TKQICPaintCtrl& pc = *b.mng->paint_ctrl;
        setGeometry(pc.boardRect());
        m_board = pc.background();
        // a board with a clear band (raised pieces stand into it) shows what is behind it
        // there, so only a board without one may leave its background unpainted
        setAttribute(Qt::WA_OpaquePaintEvent, KQBoardPaint::isOpaque(m_board));
        m_u = pc.ST_UnitSz;
        m_origin = pc.squareOrigin();
        m_raised = pc.style() == TKQICPaintCtrl::Raised;
        const TKQGoResourceMIX* mix = b.mix;
        const QList<QImage>& set = m_raised ? mix->IC_3DStoneList.value(int(mix->IC_NowStImg3DIdx))
                                            : mix->IC_PtStoneList.value(int(mix->IC_NowStImg2DIdx));
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r) {
                const KQIC_Stone& st = b.mng->the_board.the_borad[c * 8 + r];
                if (st.c_type < 1 || st.c_col < 1)
                    continue;
                const QImage& img = set.value(st.c_col == KQIC_WHITE ? st.c_type - 1 : st.c_type + 5);
                if (img.isNull())
                    continue;
                const int h = m_raised ? img.height() * m_u / qMax(1, img.width()) : m_u;
                const QString key = QString::number(st.c_col * 10 + st.c_type);
                if (!m_scaled.contains(key))
                    m_scaled.insert(key, scaledOnce(img, m_u, h));
                m_pieces.append({QPoint(c, r), key});
            }
        if (m_raised && !mix->IC_3DSHADOW.isNull())
            m_shadow =
                scaledOnce(mix->IC_3DSHADOW, m_u, mix->IC_3DSHADOW.height() * m_u / qMax(1, mix->IC_3DSHADOW.width()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_board);
        for (const auto& [sq, key] : m_pieces) {
            const QImage& img = m_scaled[key];
            const int x = m_origin.x() + sq.x() * m_u, top = m_origin.y() + sq.y() * m_u;
            if (m_raised) {
                const int bottom = top + m_u - m_u / 10;
                if (!m_shadow.isNull())
                    p.drawImage(x, bottom - m_shadow.height(), m_shadow);
                p.drawImage(x, bottom - img.height(), img);
            } else {
                p.drawImage(x, top, img);
            }
        }
    }

private:
    QImage m_board, m_shadow;
    QHash<QString, QImage> m_scaled;
    QList<std::pair<QPoint, QString>> m_pieces;
    QPoint m_origin;
    int m_u = 1;
    bool m_raised = false;
};

void BM_ICPlainRepaint(benchmark::State& state)
{
    TICBoard b(state.range(0) != 0);
    QWidget panel;
    panel.resize(b.panel.size());
    TPlainICBoard plain(b, &panel);
    if (!exposed(panel)) {
        state.SkipWithError("the plain board's window is not exposed");
        return;
    }
    for (auto _ : state)
        plain.repaint();
    state.counters["side"] = plain.width();
    state.counters["display"] = onDisplay();
}
BENCHMARK(BM_ICPlainRepaint)->ArgName("raised")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ICFullRepaint(benchmark::State& state)
{
    TICBoard b(state.range(0) != 0);
    if (!exposed(b.panel)) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    for (auto _ : state) {
        b.mng->set_Resize();
        b.view()->repaint();
    }
    state.counters["side"] = b.mng->get_BoardImgWidth();
    state.counters["display"] = onDisplay();
    shot(b.view(), QStringLiteral("icboard_raised%1.png").arg(state.range(0)));
}
BENCHMARK(BM_ICFullRepaint)->ArgName("raised")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The board drawn again, as a room asks for it: after its size changes (the panel a few
// pixels smaller and back, so every picture is made again at each size) or after a flip
// (the other side at the bottom and back); held against the plain board's full repaint.
// flip(bottom) turns the board, redraw() is the room's redraw.
template <class Board, class Flip, class Redraw>
void redraws(benchmark::State& state, Board& b, QSize smaller, Flip flip, Redraw redraw)
{
    if (!exposed(b.panel)) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    const QSize size = b.panel.size();
    bool other = false;
    for (auto _ : state) {
        other = !other;
        if (state.range(0) == 0)
            b.panel.resize(other ? smaller : size);
        else
            flip(!other);
        redraw();
        b.view()->repaint();
    }
    state.counters["side"] = b.mng->get_BoardImgWidth();
    state.counters["display"] = onDisplay();
}

// Flat pieces.
void BM_ICRedraw(benchmark::State& state)
{
    TICBoard b(false);
    redraws(
        state, b, QSize(810, 800), [&](bool white) { b.mng->set_IsWhiteDown(white); }, [&] { b.mng->set_Resize(); });
}
BENCHMARK(BM_ICRedraw)->ArgName("flip")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ICMoveRepaint(benchmark::State& state)
{
    TICBoard b(state.range(0) != 0);
    if (!exposed(b.panel)) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    // both knights out and back: g1-f3, g8-f6, f3-g1, f6-g8
    const std::pair<QPoint, QPoint> steps[] = {{QPoint(6, 7), QPoint(5, 5)},
                                               {QPoint(6, 0), QPoint(5, 2)},
                                               {QPoint(5, 5), QPoint(6, 7)},
                                               {QPoint(5, 2), QPoint(6, 0)}};
    KQIC_MOVPOS moves[4];
    for (int k = 0; k < 4; ++k) {
        moves[k].src_pos = steps[k].first;
        moves[k].dst_pos = steps[k].second;
    }
    int i = 0;
    for (auto _ : state) {
        if (b.mng->dotrs_GoStoneOther(moves[i], 0) < 0) {
            state.SkipWithError("a move was refused");
            return;
        }
        b.view()->repaint();
        i = (i + 1) % 4;
    }
    state.counters["display"] = onDisplay();
    state.counters["opaque"] = b.view()->testAttribute(Qt::WA_OpaquePaintEvent);
}
BENCHMARK(BM_ICMoveRepaint)->ArgName("raised")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---- Chinese chess ---------------------------------------------------------------------

struct TCCBoard
{
    TKQGoResourceMIX* mix = res();
    QWidget panel;
    std::unique_ptr<TKQCCShowManagerInterface> mng;
    TCCBoard()
    {
        panel.resize(816, 796); // a board of 718 x 796 pixels
        mng = std::make_unique<TKQCCShowManagerInterface>(&panel, mix);
        mng->set_IsPlaySound(false);
        mng->to_iniStones();
    }
    QWidget* view() const { return mng->paint_ctrl->view(); }
};

// The plain Chinese-chess board: the empty board, the pieces' shadows and the pieces,
// all pictures made once.
class TPlainCCBoard : public QWidget
{
public:
    TPlainCCBoard(const TCCBoard& b, QWidget* panel) : QWidget(panel)
    {
        const TKQCCPaintCtrl& pc = *b.mng->paint_ctrl;
        setGeometry(pc.boardRect());
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_board = pc.emptyBoard();
        const int u = pc.ST_UnitSz, p = pc.stone_pitch, s = pc.shadowOffset();
        const QList<QImage>& set = b.mix->CC_StoneList.value(int(b.mix->CC_NowStImgIdx));
        const int side = u - 2 * p - TKQCCPaintCtrl::SHADOW_BASE;
        if (s > 0 && side > 0) {
            m_shadow = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            m_shadow.fill(Qt::transparent);
            QLinearGradient grad(QPointF(0, 0), QPointF(side, side));
            grad.setColorAt(0, QColor(0, 0, 0, 255));
            grad.setColorAt(1, QColor(0, 0, 0, ((9 + TKQCCPaintCtrl::SHADOW_BASE - s) * 9 + 25) % 256));
            QPainter g(&m_shadow);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(Qt::NoPen);
            g.setBrush(grad);
            g.drawEllipse(QRect(0, 0, side, side));
        }
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 10; ++y) {
                const CSCCStone& st = b.mng->the_board.at(QPoint(x, y));
                if (!st.is_Occupied())
                    continue;
                const int idx = st.c_col == 1 ? st.c_type - 1 : st.c_type + 6;
                if (!m_scaled.contains(idx))
                    m_scaled.insert(idx, scaledOnce(set.value(idx), u - 2 * p, u - 2 * p));
                m_pieces.append({QPoint(pc.cellLeft(x) + p, pc.cellTop(y) + p), idx});
            }
        m_shadowAt = s;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_board);
        if (!m_shadow.isNull())
            for (const auto& [at, idx] : m_pieces)
                p.drawImage(at + QPoint(m_shadowAt, m_shadowAt), m_shadow);
        for (const auto& [at, idx] : m_pieces)
            p.drawImage(at + QPoint(1, 1), m_scaled[idx]);
    }

private:
    QImage m_board, m_shadow;
    QHash<int, QImage> m_scaled;
    QList<std::pair<QPoint, int>> m_pieces;
    int m_shadowAt = 0;
};

void BM_CCPlainRepaint(benchmark::State& state)
{
    TCCBoard b;
    QWidget panel;
    panel.resize(b.panel.size());
    TPlainCCBoard plain(b, &panel);
    if (!exposed(panel)) {
        state.SkipWithError("the plain board's window is not exposed");
        return;
    }
    for (auto _ : state)
        plain.repaint();
    state.counters["display"] = onDisplay();
}
BENCHMARK(BM_CCPlainRepaint)->Unit(benchmark::kMillisecond);

void BM_CCFullRepaint(benchmark::State& state)
{
    TCCBoard b;
    if (!exposed(b.panel)) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    for (auto _ : state) {
        b.mng->to_ResizeBdSize();
        b.view()->repaint();
    }
    state.counters["side"] = b.mng->get_BoardImgWidth();
    state.counters["display"] = onDisplay();
    shot(b.view(), QStringLiteral("ccboard.png"));
}
BENCHMARK(BM_CCFullRepaint)->Unit(benchmark::kMillisecond);

void BM_CCRedraw(benchmark::State& state)
{
    TCCBoard b;
    redraws(
        state, b, QSize(806, 786), [&](bool red) { b.mng->set_IsRedDown(red); }, [&] { b.mng->to_ResizeBdSize(); });
}
BENCHMARK(BM_CCRedraw)->ArgName("flip")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CCMoveRepaint(benchmark::State& state)
{
    TCCBoard b;
    if (!exposed(b.panel)) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    // both horses out and back (board coordinates, red at the bottom)
    const std::pair<QPoint, QPoint> moves[] = {{QPoint(1, 9), QPoint(2, 7)},
                                               {QPoint(1, 0), QPoint(2, 2)},
                                               {QPoint(2, 7), QPoint(1, 9)},
                                               {QPoint(2, 2), QPoint(1, 0)}};
    int i = 0;
    for (auto _ : state) {
        if (b.mng->go_Stone(moves[i].first, moves[i].second) < 0) {
            state.SkipWithError("a move was refused");
            return;
        }
        b.view()->repaint();
        i = (i + 1) % 4;
    }
    state.counters["display"] = onDisplay();
}
BENCHMARK(BM_CCMoveRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return kqbench::widgetsMain(argc, argv);
}
