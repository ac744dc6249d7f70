// The chess and Chinese-chess boards on screen, each row beside a plain Qt board doing
// the same work in the same run. The plain board (TPlainICBoard, TPlainCCBoard) scales its
// skin's pictures (tiles, squares or texture, river inscriptions, pieces, shadow) to its
// size whenever that changes. For a resize it paints everything in paintEvent with
// QPainter (pictures, grid and frame lines, the board's edge, the pieces); for a flip or
// an unchanged repaint it keeps its empty board, drawn so when it was fitted, and puts
// that picture down with the pieces (kqplain::TBoard).
//   BM_ICRedraw, BM_CCRedraw   the board drawn again as a room asks for it after a resize
//                              (flip:0: the panel a few pixels smaller and back, every
//                              picture made again at each size) or a flip (flip:1: the
//                              other side at the bottom and back), and the view repainted;
//                              peers BM_ICPlainRedraw, BM_CCPlainRedraw: the plain board
//                              fitted to the new size (its pictures scaled again) or its
//                              pieces put on the other side of its kept empty board, and
//                              repainted;
//   *FullRepaint               the same asked for with nothing changed: the kept picture
//                              repainted; peer *PlainRepaint, the plain board (its empty
//                              board kept) repainted;
//   *MoveRepaint               one move shown (no slide, no sound) and the view
//                              repainted; peer *PlainRepaint.
// Each board stands on a panel of the room's size: a board on a wider window is copied to
// the screen's buffer row by row, as every board in a room is, where a window of just the
// board's size would take one copy of the whole picture. The plain boards' long lines go
// through Qt's raster engine as any QPainter line does: in Qt 6.4 it hands each to its
// thread pool and waits, which is most of their time on a busy machine (pinned to one core
// with taskset, far less). The platform is the environment's (offscreen unless
// QT_QPA_PLATFORM says otherwise: run under xvfb-run with QT_QPA_PLATFORM=xcb for an exposed
// window on an X server); counter "display" is 1 there.
#include "resources/CKQGoResourceMIX.h"
#include "support/KQBenchPacks.h"
#include "support/KQPlainBoard.h"
#include "roomkit/boards/CKQBoardLayers.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/boards/CKQICShowManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

// The plain chess board: the skin's tile and squares and the pieces scaled to the board's
// size whenever it changes (fit); the tiles, the 64 squares, the frame and the edge as
// QPainter lines (the empty board), then the pieces.
class TPlainICBoard : public kqplain::TBoard
{
public:
    TPlainICBoard(const TICBoard& b, QWidget* panel, bool keepsBoard)
        : TBoard(panel, keepsBoard)
        , m_mix(b.mix)
        , m_raised(b.mix->IC_IsStone3D)
    {
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r) {
                const KQIC_Stone& st = b.mng->the_board.the_borad[c * 8 + r];
                if (st.c_type >= 1 && st.c_col >= 1)
                    m_pieces.append({QPoint(c, r), st.c_col == KQIC_WHITE ? st.c_type - 1 : st.c_type + 5});
            }
        fit();
    }
    // Laid out on the panel as the board lays itself out, the pictures scaled to that size.
    void fit()
    {
        const int W = parentWidget()->width(), H = parentWidget()->height();
        const int u = m_u = m_raised ? qMax(1, qMin(H - 45, W - 100) / 9) : qMax(1, qMin(H - 90, W - 100) / 8);
        const int w = 8 * u + 80, h = m_raised ? 9 * u + 40 : w;
        setGeometry((W - 20 - w) / 2, m_raised ? (H - 5 - h) / 2 : (H - h) / 2, w, h);
        // a board with a clear band (raised pieces stand into it) shows what is behind it
        setAttribute(Qt::WA_OpaquePaintEvent, !m_raised);
        const QList<QImage> skin = m_mix->IC_BoardList.value(int(m_mix->IC_NowBdImgIdx));
        const QImage tile = skin.value(0);
        m_tile = tile.width() > 400 ? kqplain::smooth(tile, w, h - band()) : tile;
        m_light = kqplain::smooth(skin.value(1), u, u);
        m_dark = kqplain::smooth(skin.value(2), u, u);
        const QList<QImage> set =
            TKQLazyImage::images(m_raised ? m_mix->IC_3DStoneList.value(int(m_mix->IC_NowStImg3DIdx))
                                          : m_mix->IC_PtStoneList.value(int(m_mix->IC_NowStImg2DIdx)));
        m_scaled.clear();
        for (const auto& [sq, item] : m_pieces)
            if (const QImage& img = set.value(item); !m_scaled.contains(item) && !img.isNull())
                m_scaled.insert(item, kqplain::smooth(img, u, m_raised ? img.height() * u / img.width() : u));
        const QImage& sh = m_mix->IC_3DSHADOW;
        m_shadow = m_raised && !sh.isNull() ? kqplain::smooth(sh, u, sh.height() * u / sh.width()) : QImage();
        keep();
    }
    // The other side at the bottom.
    void flip(bool other) { m_flipped = other; }

protected:
    QPoint origin() const { return QPoint(40, m_raised ? m_u : 40); }
    void drawBoard(QPainter& p) override
    {
        const int u = m_u, w = width(), h = height(), top = band();
        const QPoint o = origin();
        if (m_tile.width() == w) {
            p.drawImage(0, top, m_tile);
        } else if (!m_tile.isNull()) {
            p.save();
            p.setClipRect(0, top, w, h - top);
            for (int y = top; y < h; y += m_tile.height())
                for (int x = 0; x < w; x += m_tile.width())
                    p.drawImage(x, y, m_tile);
            p.restore();
        }
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                p.drawImage(o.x() + c * u, o.y() + r * u, (c + r) % 2 == 0 ? m_light : m_dark);
        p.setPen(QColor::fromRgb(TKQICPaintCtrl::kFrameColor));
        for (int i = 1; i <= 3; ++i)
            p.drawRect(o.x() - i, o.y() - i, 8 * u + 2 * i - 1, 8 * u + 2 * i - 1);
        kqplain::bevel(p, w, h, top);
    }
    void drawPieces(QPainter& p) override
    {
        const int u = m_u;
        const QPoint o = origin();
        for (const auto& [at, item] : m_pieces) {
            const QPoint sq = m_flipped ? QPoint(7 - at.x(), 7 - at.y()) : at;
            const QImage& img = m_scaled[item];
            const int x = o.x() + sq.x() * u, y = o.y() + sq.y() * u;
            if (m_raised) {
                const int bottom = y + u - u / 10;
                if (!m_shadow.isNull())
                    p.drawImage(x, bottom - m_shadow.height(), m_shadow);
                p.drawImage(x, bottom - img.height(), img);
            } else {
                p.drawImage(x, y, img);
            }
        }
    }

private:
    int band() const { return m_raised ? m_u - 40 : 0; }
    const TKQGoResourceMIX* m_mix;
    QImage m_tile, m_light, m_dark, m_shadow;
    QHash<int, QImage> m_scaled; // by item of the piece set
    QList<std::pair<QPoint, int>> m_pieces;
    int m_u = 1;
    bool m_raised = false, m_flipped = false;
};

void BM_ICPlainRepaint(benchmark::State& state)
{
    TICBoard b(state.range(0) != 0);
    QWidget panel;
    panel.resize(b.panel.size());
    TPlainICBoard plain(b, &panel, true);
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

// A board drawn again after a change, as a user waits for it: the panel a few pixels
// smaller and back (flip:0, so every picture is made again at each size) or the other
// side at the bottom and back (flip:1). after(other) is the board's response (other: the
// smaller size or the other side), then the view is repainted.
// With shotName and KQ_SHOT_DIR set, the board is also kept as the first paint after the
// change back shows it (shotName_first.png) and as a later paint shows it (_kept.png).
template <class After>
void redraws(benchmark::State& state, QWidget& panel, QWidget* view, QSize smaller, After after,
             const QString& shotName = QString())
{
    if (!exposed(panel)) {
        state.SkipWithError("the board's window is not exposed");
        return;
    }
    const QSize size = panel.size();
    // the smaller panel or the other side (other), or back, and the board's response
    const auto change = [&](bool other) {
        if (state.range(0) == 0)
            panel.resize(other ? smaller : size);
        after(other);
    };
    bool other = false;
    for (auto _ : state) {
        other = !other;
        change(other);
        view->repaint();
    }
    state.counters["side"] = view->width();
    state.counters["display"] = onDisplay();
    if (shotName.isEmpty() || qEnvironmentVariableIsEmpty("KQ_SHOT_DIR"))
        return;
    // the change and back, whichever way the loop ended
    change(true);
    view->repaint();
    change(false);
    shot(view, shotName + QStringLiteral("_first.png"));
    shot(view, shotName + QStringLiteral("_kept.png"));
}

constexpr QSize kICSmaller(810, 800);

// Flat pieces: the room's redraw after the change.
void BM_ICRedraw(benchmark::State& state)
{
    TICBoard b(false);
    const bool flip = state.range(0) != 0;
    redraws(
        state, b.panel, b.view(), kICSmaller,
        [&](bool other) {
            if (flip)
                b.mng->set_IsWhiteDown(!other);
            b.mng->set_Resize();
        },
        QStringLiteral("icredraw_flip%1").arg(state.range(0)));
}
BENCHMARK(BM_ICRedraw)->ArgName("flip")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plain board after the same change: fitted to the new size (its pictures scaled
// again, everything painted in paintEvent) or its pieces put on the other side of the
// empty board it keeps, then repainted.
template <class Plain, class Board>
void plainRedraws(benchmark::State& state, const Board& b, QSize smaller)
{
    QWidget panel;
    panel.resize(b.panel.size());
    const bool flip = state.range(0) != 0;
    Plain plain(b, &panel, flip);
    redraws(state, panel, &plain, smaller, [&](bool other) {
        if (flip)
            plain.flip(other);
        else
            plain.fit();
    });
}

void BM_ICPlainRedraw(benchmark::State& state)
{
    plainRedraws<TPlainICBoard>(state, TICBoard(false), kICSmaller);
}
BENCHMARK(BM_ICPlainRedraw)->ArgName("flip")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// The plain Chinese-chess board: the texture, the river's inscriptions, the pieces (made
// ready for painting once, as they are loaded) and their shadow scaled to the board's size
// whenever it changes (fit); the texture, the grid, palaces and point marks, the edge as
// QPainter lines (the empty board), then the shadows and the pieces.
class TPlainCCBoard : public kqplain::TBoard
{
public:
    TPlainCCBoard(const TCCBoard& b, QWidget* panel, bool keepsBoard) : TBoard(panel, keepsBoard), m_mix(b.mix)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        const QList<QImage> set = TKQLazyImage::images(m_mix->CC_StoneList.value(int(m_mix->CC_NowStImgIdx)));
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 10; ++y) {
                const CSCCStone& st = b.mng->the_board.at(QPoint(x, y));
                if (!st.is_Occupied())
                    continue;
                const int idx = st.c_col == 1 ? st.c_type - 1 : st.c_type + 6;
                if (!m_sources.contains(idx))
                    m_sources.insert(idx, TKQGoResourceMIX::trsTPicToGdipGrpcs(set.value(idx)));
                m_pieces.append({QPoint(x, y), idx});
            }
        fit();
    }
    // Laid out on the panel as the board lays itself out, the pictures scaled to that size.
    void fit()
    {
        const int W = parentWidget()->width() - 20, H = parentWidget()->height();
        const int u = m_u = qMax(1, qMin(H - 2 * kM, W - 2 * kM) / 10);
        const int w = 9 * u + 2 * kM, h = 10 * u + 2 * kM;
        setGeometry((W - w) / 2, (H - h) / 2, w, h);
        const QImage tex = m_mix->img_bg.value(int(m_mix->CC_NowBdImgIdx)).image();
        m_tex = tex.width() > 400 ? kqplain::smooth(tex, w, h) : tex;
        const int hh = qMin(u - 8, m_mix->CC_ChuHe.height());
        m_chuHe = kqplain::smooth(m_mix->CC_ChuHe, 3 * hh, hh);
        m_hanJie = kqplain::smooth(m_mix->CC_HanJie, 3 * hh, hh);
        m_scaled.clear();
        for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it)
            m_scaled.insert(it.key(), kqplain::smooth(it.value(), u - 2 * kP, u - 2 * kP));
        const int s = m_mix->CC_NowShaDow;
        const int side = u - 2 * kP - TKQCCPaintCtrl::SHADOW_BASE;
        m_shadow = s > 0 && side > 0
                       ? m_shadowDisc.get(side, side - 1, ((9 + TKQCCPaintCtrl::SHADOW_BASE - s) * 9 + 25) % 256)
                       : QImage();
        keep();
    }
    // The other side at the bottom.
    void flip(bool other) { m_flipped = other; }

protected:
    void drawBoard(QPainter& p) override
    {
        const int u = m_u, w = width(), h = height(), c = kM + u / 2;
        if (m_tex.width() == w) {
            p.drawImage(0, 0, m_tex);
        } else {
            for (int y = 0; y < h; y += m_tex.height())
                for (int x = 0; x < w; x += m_tex.width())
                    p.drawImage(x, y, m_tex);
        }
        p.setPen(QColor(51, 51, 51));
        p.drawRect(0, 0, w - 1, h - 1);
        if (const int a = qBound(0, m_mix->CC_Board3D, 255); a > 0) {
            const QColor dark(0, 0, 0, a), light(255, 255, 255, a);
            for (int i = 0; i < 10; ++i) {
                p.setPen(dark);
                p.drawLine(c + 1, c + i * u - 1, c + 8 * u, c + i * u - 1);
                p.setPen(light);
                p.drawLine(c + 1, c + i * u + 1, c + 8 * u, c + i * u + 1);
            }
            for (int f = 0; f < 8; ++f)
                for (const auto& [y0, y1] : {std::pair{c, c + 4 * u}, std::pair{c + 5 * u, c + 9 * u}}) {
                    p.setPen(dark);
                    p.drawLine(c + f * u - 1, y0, c + f * u - 1, y1);
                    p.setPen(light);
                    p.drawLine(c + f * u + 1, y0, c + f * u + 1, y1);
                }
        }
        p.setPen(QColor(24, 0, 0));
        for (int d : {9, 8, 7, 6})
            p.drawRect(c - d, c - d, 8 * u + 2 * d, 9 * u + 2 * d);
        p.setPen(Qt::black);
        p.drawRect(c - 1, c - 1, 8 * u + 2, 9 * u + 2);
        for (int i = 0; i < 10; ++i)
            p.drawLine(c, c + i * u, c + 8 * u, c + i * u);
        p.drawLine(c, c, c, c + 9 * u);
        p.drawLine(c + 8 * u, c, c + 8 * u, c + 9 * u);
        for (int f = 1; f < 8; ++f) {
            p.drawLine(c + f * u, c, c + f * u, c + 4 * u);
            p.drawLine(c + f * u, c + 5 * u, c + f * u, c + 9 * u);
        }
        for (int top : {c, c + 7 * u}) {
            p.drawLine(c + 3 * u, top, c + 5 * u, top + 2 * u);
            p.drawLine(c + 5 * u, top, c + 3 * u, top + 2 * u);
        }
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
        const int e = u / 6 + 1;
        for (const QPoint& at :
             {QPoint(1, 2), QPoint(7, 2), QPoint(1, 7), QPoint(7, 7), QPoint(0, 3), QPoint(2, 3), QPoint(4, 3),
              QPoint(6, 3), QPoint(8, 3), QPoint(0, 6), QPoint(2, 6), QPoint(4, 6), QPoint(6, 6), QPoint(8, 6)})
            for (int dx : {-1, 1})
                for (int dy : {-1, 1}) {
                    if ((at.x() == 0 && dx < 0) || (at.x() == 8 && dx > 0))
                        continue;
                    const int vx = c + at.x() * u + (dx < 0 ? -3 : 4), vy = c + at.y() * u + (dy < 0 ? -3 : 4);
                    p.drawLine(vx, vy, vx + dx * e, vy);
                    p.drawLine(vx, vy, vx, vy + dy * e);
                }
        kqplain::bevel(p, w, h);
        const int top = kM + u / 2 + 4 * u + (u - m_chuHe.height()) / 2;
        p.drawImage(kM + u, top, m_chuHe);
        p.drawImage(kM + 8 * u - m_hanJie.width(), top, m_hanJie);
    }
    void drawPieces(QPainter& p) override
    {
        const int u = m_u;
        const int s = m_mix->CC_NowShaDow;
        const auto cell = [&](QPoint at) {
            const QPoint sq = m_flipped ? QPoint(8 - at.x(), 9 - at.y()) : at;
            return QPoint(kM + sq.x() * u + kP, kM + sq.y() * u + kP);
        };
        if (!m_shadow.isNull())
            for (const auto& [at, idx] : m_pieces)
                p.drawImage(cell(at) + QPoint(s, s), m_shadow);
        for (const auto& [at, idx] : m_pieces)
            p.drawImage(cell(at) + QPoint(1, 1), m_scaled[idx]);
    }

private:
    static constexpr int kM = 8, kP = 3; // the margin and the pieces' inset
    const TKQGoResourceMIX* m_mix;
    QImage m_tex, m_chuHe, m_hanJie, m_shadow;
    TKQPieceShadow m_shadowDisc;
    QHash<int, QImage> m_sources, m_scaled; // by item of the piece set
    QList<std::pair<QPoint, int>> m_pieces;
    int m_u = 1;
    bool m_flipped = false;
};

void BM_CCPlainRepaint(benchmark::State& state)
{
    TCCBoard b;
    QWidget panel;
    panel.resize(b.panel.size());
    TPlainCCBoard plain(b, &panel, true);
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

constexpr QSize kCCSmaller(806, 786);

void BM_CCRedraw(benchmark::State& state)
{
    TCCBoard b;
    const bool flip = state.range(0) != 0;
    redraws(
        state, b.panel, b.view(), kCCSmaller,
        [&](bool other) {
            if (flip)
                b.mng->set_IsRedDown(!other);
            b.mng->to_ResizeBdSize();
        },
        QStringLiteral("ccredraw_flip%1").arg(state.range(0)));
}
BENCHMARK(BM_CCRedraw)->ArgName("flip")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CCPlainRedraw(benchmark::State& state)
{
    plainRedraws<TPlainCCBoard>(state, TCCBoard(), kCCSmaller);
}
BENCHMARK(BM_CCPlainRedraw)->ArgName("flip")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
