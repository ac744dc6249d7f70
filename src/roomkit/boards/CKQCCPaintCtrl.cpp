#include "roomkit/boards/CKQCCPaintCtrl.h"

#include "cchess/CKQCCBoard.h"
#include "controls/CKQControlsHost.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CKQBoardLayers.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor kFrame(24, 0, 0);
const QColor kOutline(51, 51, 51);
const QColor kNumber(87, 0, 0);

// A line that includes both end points.
void line(QPainter& g, int x0, int y0, int x1, int y1)
{
    g.drawLine(x0, y0, x1, y1);
}

const QString kNumerals[9] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                              QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                              QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};

} // namespace

// ---- painter ------------------------------------------------------------------------

TKQCCPaintCtrl::TKQCCPaintCtrl(QWidget* Owner, const TKQGoResourceMIX* resmix, bool smallboard)
    : board_preSize(smallboard ? 2 : 8)
    , stone_pitch(smallboard ? 1 : 3)
    , Is_SmallBoard(smallboard)
    , ctl_parent(Owner)
    , cc_resmix(resmix)
{
    if (ctl_parent) {
        ctl_view = new TKQCCPaintView(
            QStringLiteral("ctl_marks"), [this](QPainter& p, const QRect& clip) { paint_Layers(p, clip); }, ctl_parent);
        ctl_view->show();
    }
    set_BoardCtrlSize();
    Draw_BakImage();
}

TKQCCPaintCtrl::~TKQCCPaintCtrl()
{
    delete ctl_view.data();
}

int TKQCCPaintCtrl::shadowOffset() const
{
    return cc_resmix ? cc_resmix->CC_NowShaDow : 0;
}

void TKQCCPaintCtrl::set_BoardCtrlSize()
{
    const int pw = ctl_parent ? ctl_parent->width() : 0;
    const int W = pw - (Is_SmallBoard ? 0 : 20);
    const int H = ctl_parent ? ctl_parent->height() : 0;
    const int m = board_preSize;
    ST_UnitSz = qMax(1, qMin(H - 2 * m, W - 2 * m) / 10);
    const int u = ST_UnitSz;
    const int w = 9 * u + 2 * m, h = 10 * u + 2 * m;
    m_rect = QRect((W - w) / 2, (H - h) / 2, w, h);
    // the pictures of the same size are drawn again in their own pixels; those of a new
    // size are drawn whole before they are shown (Draw_BakImage follows)
    if (img_bgbmp.size() != QSize(w, h)) {
        img_bgbmp = QImage(w, h, QImage::Format_RGB32);
        ctl_board = QImage(w, h, QImage::Format_RGB32);
        m_bgKey.clear();
        m_kept.forgetShown();
    }
    m_chrMarks.reset(w, h);
    m_marks.reset(w, h);
    if (ctl_view) {
        ctl_view->setGeometry(m_rect);
        ctl_view->raise();
    }
}

const QImage* TKQCCPaintCtrl::texture() const
{
    if (cc_resmix && cc_resmix->CC_NowBdImgIdx < quint32(cc_resmix->img_bg.size()))
        return &cc_resmix->img_bg[int(cc_resmix->CC_NowBdImgIdx)].image();
    return nullptr;
}

// where bg_Key holds the side at the bottom
constexpr int kSideInKey = 5;

QList<qint64> TKQCCPaintCtrl::bg_Key() const
{
    // the empty board depends only on these; it is drawn again when one changes
    const int bw = img_bgbmp.width(), bh = img_bgbmp.height();
    const QImage* tex = texture();
    return QList<qint64>{bw,
                         bh,
                         ST_UnitSz,
                         board_preSize,
                         Is_SmallBoard,
                         red_IsDown,
                         tex ? tex->cacheKey() : 0,
                         cc_resmix ? cc_resmix->CC_Board3D : 0,
                         cc_resmix ? cc_resmix->CC_ChuHe.cacheKey() : 0,
                         cc_resmix ? cc_resmix->CC_HanJie.cacheKey() : 0};
}

void TKQCCPaintCtrl::Draw_BakImage()
{
    make_EmptyBoard();
    m_kept.forget();
    m_kept.oweEmpty({}, TOwed{});
    m_chrMarks.clear();
    m_marks.clear();
    update_View();
}

void TKQCCPaintCtrl::make_EmptyBoard()
{
    // Texture: stretched when wider than 400 pixels, else tiled from the corner.
    const QList<qint64> key = bg_Key();
    if (key != m_bgKey) {
        // the side at the bottom changes only the coordinates
        QList<qint64> was = m_bgKey;
        if (was.size() == key.size())
            was[kSideInKey] = key[kSideInKey];
        const QList<QRect> rows = codeRows();
        if (was == key && !is_drawcod()) {
            // nothing on the empty board shows the side
        } else if (was == key && m_bareCodeRows.size() == rows.size()) {
            QPainter g(&img_bgbmp);
            g.setCompositionMode(QPainter::CompositionMode_Source);
            for (int i = 0; i < rows.size(); ++i)
                g.drawImage(rows[i].topLeft(), m_bareCodeRows[i]);
            g.setCompositionMode(QPainter::CompositionMode_SourceOver);
            draw_boardcod(g);
        } else {
            draw_EmptyBoard(texture());
        }
        m_bgKey = key;
    }
}

void TKQCCPaintCtrl::draw_EmptyBoard(const QImage* tex)
{
    // an opaque texture (or the plain colour) covers the whole board
    if (tex && !tex->isNull() && tex->hasAlphaChannel())
        img_bgbmp.fill(Qt::white);
    QPainter g(&img_bgbmp);
    const int bw = img_bgbmp.width(), bh = img_bgbmp.height();
    if (tex && !tex->isNull()) {
        if (tex->width() > 400) {
            KQBoardPaint::drawScaled(g, QRect(0, 0, bw, bh), *tex);
        } else {
            for (int y = 0; y < bh; y += tex->height())
                for (int x = 0; x < bw; x += tex->width())
                    g.drawImage(x, y, *tex);
        }
    } else {
        g.fillRect(0, 0, bw, bh, QColor(222, 178, 110));
    }
    g.setPen(kOutline);
    g.drawRect(0, 0, bw - 1, bh - 1);
    if (!Is_SmallBoard && cc_resmix && cc_resmix->CC_Board3D >= 1)
        draw_Board3D(g);
    draw_BoardLines(g);
    // The river inscriptions, scaled to 3:1 and centred in the river.
    const int u = ST_UnitSz, m = board_preSize;
    if (cc_resmix && !cc_resmix->CC_ChuHe.isNull()) {
        const int hh = qMin(u - 8, cc_resmix->CC_ChuHe.height());
        if (hh > 0) {
            const int top = m + u / 2 + 4 * u + (u - hh) / 2;
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawImage(QRect(m + u, top, 3 * hh, hh), cc_resmix->CC_ChuHe);
            if (!cc_resmix->CC_HanJie.isNull())
                g.drawImage(QRect(m + 8 * u - 3 * hh, top, 3 * hh, hh), cc_resmix->CC_HanJie);
        }
    }
    m_bareCodeRows.clear();
    if (is_drawcod()) {
        for (const QRect& r : codeRows())
            m_bareCodeRows.append(img_bgbmp.copy(r));
        draw_boardcod(g);
    }
}

QList<QRect> TKQCCPaintCtrl::codeRows() const
{
    if (Is_SmallBoard)
        return {};
    const int u = ST_UnitSz;
    QFont f = u >= 60 ? KQCtrlHost().SFT_XBIG() : KQCtrlHost().SFT_BIG();
    f.setBold(true);
    const int h = QFontMetrics(f).height(), bh = img_bgbmp.height(), bw = img_bgbmp.width();
    // as draw_boardcod places them, with room for what a glyph may draw beyond its box
    return {QRect(0, 5 - 2, bw, h + 4) & img_bgbmp.rect(), QRect(0, bh - h - 2 - 2, bw, h + 4) & img_bgbmp.rect()};
}

void TKQCCPaintCtrl::draw_BoardLines(QPainter& g)
{
    const int u = ST_UnitSz, m = board_preSize;
    const int c = m + u / 2;
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(kFrame, 1));
    const QList<int> bands = Is_SmallBoard ? QList<int>{6, 5, 4} : QList<int>{9, 8, 7, 6};
    for (int d : bands)
        g.drawRect(c - d, c - d, 8 * u + 2 * d, 9 * u + 2 * d);
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(c - 1, c - 1, 8 * u + 2, 9 * u + 2);
    for (int i = 0; i < 10; ++i)
        line(g, c, c + i * u, c + 8 * u, c + i * u);
    line(g, c, c + 4 * u + 1, c + 8 * u, c + 4 * u + 1);
    line(g, c, c + 5 * u - 1, c + 8 * u, c + 5 * u - 1);
    line(g, c, c, c, c + 9 * u);
    line(g, c + 8 * u, c, c + 8 * u, c + 9 * u + 1);
    for (int f = 1; f < 8; ++f) {
        line(g, c + f * u, c, c + f * u, c + 4 * u);
        line(g, c + f * u, c + 5 * u, c + f * u, c + 9 * u);
    }
    line(g, c + 3 * u, c, c + 5 * u, c + 2 * u);
    line(g, c + 5 * u, c, c + 3 * u, c + 2 * u);
    line(g, c + 3 * u, c + 7 * u, c + 5 * u, c + 9 * u);
    line(g, c + 5 * u, c + 7 * u, c + 3 * u, c + 9 * u);
    // Point marks of the cannons and pawns.
    g.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    const QPoint full[] = {{1, 2}, {7, 2}, {1, 7}, {7, 7}, {2, 3}, {4, 3}, {6, 3}, {2, 6}, {4, 6}, {6, 6}};
    for (const QPoint& p : full)
        draw_PosMark(g, c + p.x() * u, c + p.y() * u, true, true);
    for (int r : {3, 6}) {
        draw_PosMark(g, c, c + r * u, false, true);
        draw_PosMark(g, c + 8 * u, c + r * u, true, false);
    }
    if (!Is_SmallBoard)
        draw_Bevel(g);
}

void TKQCCPaintCtrl::draw_PosMark(QPainter& g, int cx, int cy, bool left, bool right)
{
    const int e = ST_UnitSz / 6 + 1;
    auto corner = [&](int vx, int vy, int dx, int dy) {
        g.drawLine(vx, vy, vx + dx * e, vy);
        g.drawLine(vx, vy, vx, vy + dy * e);
    };
    if (left) {
        corner(cx - 3, cy - 3, -1, -1);
        corner(cx - 3, cy + 4, -1, 1);
    }
    if (right) {
        corner(cx + 4, cy - 3, 1, -1);
        corner(cx + 4, cy + 4, 1, 1);
    }
}

void TKQCCPaintCtrl::draw_Bevel(QPainter& g)
{
    using KQBoardPaint::lineIncl;
    const int w = img_bgbmp.width(), h = img_bgbmp.height();
    for (int L = 0; L <= 5; ++L) {
        const QColor light(255, 255, 255, 120 - 15 * L), dark(0, 0, 0, 150 - 15 * L);
        lineIncl(g, L, L, w - 1 - L, L, light);
        lineIncl(g, L, L, L, h - 1 - L, light);
        lineIncl(g, L, h - 1 - L, w - 1 - L, h - 1 - L, dark);
        lineIncl(g, w - 1 - L, L, w - 1 - L, h - 1 - L, dark);
    }
    const QColor grey(185, 185, 185);
    lineIncl(g, 0, 0, w - 1, 0, grey);
    lineIncl(g, 0, 0, 0, h - 1, grey);
}

void TKQCCPaintCtrl::draw_Board3D(QPainter& g)
{
    using KQBoardPaint::lineIncl;
    const int u = ST_UnitSz, m = board_preSize;
    const int c = m + u / 2;
    const int a = qBound(0, cc_resmix->CC_Board3D, 255);
    const QColor dark(0, 0, 0, a), light(255, 255, 255, a);
    for (int i = 0; i < 10; ++i) {
        lineIncl(g, c + 1, c + i * u - 1, c + 8 * u, c + i * u - 1, dark);
        lineIncl(g, c + 1, c + i * u + 1, c + 8 * u, c + i * u + 1, light);
    }
    lineIncl(g, c + 1, c + 4 * u + 2, c + 8 * u, c + 4 * u + 2, light);
    for (int f = 0; f < 8; ++f) {
        const int x = c + f * u;
        for (auto [y0, y1] : {std::pair{c, c + 4 * u}, std::pair{c + 5 * u, c + 9 * u}}) {
            lineIncl(g, x - 1, y0, x - 1, y1, dark);
            lineIncl(g, x + 1, y0, x + 1, y1, light);
        }
    }
    // the palaces' diagonals
    for (int top : {c, c + 7 * u}) {
        KQBoardPaint::inBands(g, QRect(c + 3 * u, top - 1, 2 * u + 1, 2 * u + 3), [&] {
            g.setPen(QPen(dark, 1));
            g.drawLine(c + 3 * u, top - 1, c + 5 * u, top + 2 * u - 1);
            g.drawLine(c + 5 * u, top - 1, c + 3 * u, top + 2 * u - 1);
            g.setPen(QPen(light, 1));
            g.drawLine(c + 3 * u, top + 1, c + 5 * u, top + 2 * u + 1);
            g.drawLine(c + 5 * u, top + 1, c + 3 * u, top + 2 * u + 1);
        });
    }
}

void TKQCCPaintCtrl::draw_boardcod(QPainter& g)
{
    if (Is_SmallBoard)
        return;
    const int u = ST_UnitSz, m = board_preSize;
    QFont f = u >= 60 ? KQCtrlHost().SFT_XBIG() : KQCtrlHost().SFT_BIG();
    f.setBold(true);
    g.setFont(f);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setPen(kNumber);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(kNumerals[0]);
    const int h = fm.height();
    const int bottom = img_bgbmp.height() - h - 2, top = 5;
    for (int i = 0; i < 9; ++i) {
        const int x = m + i * u + (u - w) / 2;
        const QString numeral = red_IsDown ? kNumerals[8 - i] : kNumerals[i];
        const QString digit = QString::number(red_IsDown ? i + 1 : 9 - i);
        const int ny = red_IsDown ? bottom : top, dy = red_IsDown ? top : bottom;
        for (int k = 0; k < 2; ++k) {
            g.drawText(QRect(x, ny, w + 4, h), Qt::AlignLeft | Qt::AlignTop, numeral);
            g.drawText(QRect(x + 2, dy, w + 4, h), Qt::AlignLeft | Qt::AlignTop, digit);
        }
    }
}

void TKQCCPaintCtrl::to_ResizeBdSize()
{
    set_BoardCtrlSize();
    Draw_BakImage();
}

void TKQCCPaintCtrl::redraw_All(const TKQCCBoard* thebd, bool isredDown)
{
    set_BoardCtrlSize();
    // what the board will show: the empty board, the pieces' shadows and the pieces from
    // their pictures, seen from one side
    const QList<qint64> bg = bg_Key();
    QByteArray wanted;
    const auto add = [&wanted](qint64 k) { KQShownKey(wanted, k); };
    for (const qint64 k : bg)
        add(k);
    add(shadowOffset());
    add(isredDown);
    if (cc_resmix && cc_resmix->CC_NowStImgIdx < quint32(cc_resmix->CC_StoneList.size()))
        for (const QImage& img : cc_resmix->CC_StoneList[int(cc_resmix->CC_NowStImgIdx)])
            add(img.cacheKey());
    if (thebd)
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 10; ++y) {
                const CSCCStone& st = thebd->at(QPoint(x, y));
                wanted.append(char(st.c_type)).append(char(st.c_col));
            }
    if (bg == m_bgKey && m_kept.shows(wanted)) {
        m_chrMarks.clear();
        m_marks.clear();
        update_View();
        return;
    }
    // the board layer is owed the empty board and these pieces: the first paint puts them
    // straight on the screen, the layer is drawn when it is next drawn on or shown again
    make_EmptyBoard();
    m_chrMarks.clear();
    m_marks.clear();
    TOwed owed;
    if (thebd)
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 10; ++y) {
                const CSCCStone& st = thebd->at(QPoint(x, y));
                owed.pieces.append({isredDown ? QPoint(x, y) : get_CCFlipPos(x, y), st});
            }
    m_kept.owe(std::move(wanted), std::move(owed));
    update_View();
}

void TKQCCPaintCtrl::paint_Owed(QPainter& g, const TOwed& owed) const
{
    if (can_ShaDow(0, 0))
        for (const auto& [at, st] : owed.pieces)
            if (st.is_Occupied())
                paint_Shadow(g, at.x(), at.y());
    for (const auto& [at, st] : owed.pieces)
        paint_Piece(g, at.x(), at.y(), st);
}

void TKQCCPaintCtrl::settle_Board() const
{
    auto* self = const_cast<TKQCCPaintCtrl*>(this);
    m_kept.settle([self](const TOwed& owed) {
        KQBoardPaint::copyWhole(self->img_bgbmp, self->ctl_board);
        if (!owed.pieces.isEmpty()) {
            QPainter g(&self->ctl_board);
            self->paint_Owed(g, owed);
        }
    });
}

QImage& TKQCCPaintCtrl::drawnBoard()
{
    settle_Board();
    m_kept.forgetShown();
    return ctl_board;
}

void TKQCCPaintCtrl::todraw_boardcod()
{
    if (Is_SmallBoard)
        return;
    board_preSize = board_preSize == 8 ? 20 : 8;
    set_BoardCtrlSize();
    Draw_BakImage();
}

void TKQCCPaintCtrl::set_Visible(bool isvis)
{
    if (ctl_view)
        ctl_view->setVisible(isvis);
}

bool TKQCCPaintCtrl::can_ShaDow(int x, int y, const CSCCStone& cst) const
{
    if (!can_ShaDow(x, y) || cst.c_type <= 0)
        return false;
    return cst.c_col > 0;
}

bool TKQCCPaintCtrl::can_ShaDow(int x, int y) const
{
    return !Is_SmallBoard && shadowOffset() > 0 && onBoard(x, y);
}

void TKQCCPaintCtrl::draw_StoneShaDow(int x, int y)
{
    if (ST_UnitSz - 2 * stone_pitch - SHADOW_BASE <= 0)
        return;
    QPainter g(&drawnBoard());
    paint_Shadow(g, x, y);
}

void TKQCCPaintCtrl::paint_Shadow(QPainter& g, int x, int y) const
{
    // one shadow picture per size and offset, put down at whole pixels; it fades towards
    // the disc's last pixel
    const int u = ST_UnitSz, p = stone_pitch, s = shadowOffset();
    const int side = u - 2 * p - SHADOW_BASE;
    if (side <= 0)
        return;
    g.drawImage(cellLeft(x) + p + s, cellTop(y) + p + s,
                m_shadow.get(side, side - 1, ((9 + SHADOW_BASE - s) * 9 + 25) % 256));
}

void TKQCCPaintCtrl::draw_StoneImage(int x, int y, const CSCCStone& cst)
{
    QPainter g(&drawnBoard());
    paint_Piece(g, x, y, cst);
}

void TKQCCPaintCtrl::paint_Piece(QPainter& g, int x, int y, const CSCCStone& cst) const
{
    if (!cc_resmix || cst.c_type < 1 || cst.c_type > 7 || (cst.c_col != 1 && cst.c_col != 2))
        return;
    if (cc_resmix->CC_NowStImgIdx >= quint32(cc_resmix->CC_StoneList.size()))
        return;
    const QList<TKQLazyImage>& set = cc_resmix->CC_StoneList[int(cc_resmix->CC_NowStImgIdx)];
    const int idx = cst.c_col == 1 ? cst.c_type - 1 : cst.c_type + 6;
    if (idx >= set.size() || set[idx].isNull())
        return;
    const int u = ST_UnitSz, p = stone_pitch;
    g.drawImage(cellLeft(x) + p + 1, cellTop(y) + p + 1,
                m_drawn.get(set[idx], u - 2 * p, u - 2 * p, &TKQGoResourceMIX::trsTPicToGdipGrpcs));
}

void TKQCCPaintCtrl::Draw_Stone(int x, int y, const CSCCStone& cst)
{
    if (!onBoard(x, y))
        return;
    if (can_ShaDow(x, y, cst))
        draw_StoneShaDow(x, y);
    draw_StoneImage(x, y, cst);
    update_View();
}

void TKQCCPaintCtrl::copyBack(const QRect& r)
{
    KQBoardPaint::copyRect(img_bgbmp, drawnBoard(), r);
}

void TKQCCPaintCtrl::Dw_ClnShaDow(int x, int y)
{
    if (!can_ShaDow(x, y))
        return;
    const int u = ST_UnitSz, p = stone_pitch, s = shadowOffset();
    const int side = u + 1 - 2 * p - SHADOW_BASE;
    if (side > 0)
        copyBack(QRect(cellLeft(x) + p + s, cellTop(y) + p + s, side, side));
    update_View();
}

void TKQCCPaintCtrl::Dw_ClnStone(int x, int y)
{
    if (!onBoard(x, y))
        return;
    Dw_ClnShaDow(x, y);
    const int u = ST_UnitSz, p = stone_pitch;
    copyBack(QRect(cellLeft(x) + p, cellTop(y) + p, u + 1 - 2 * p, u + 1 - 2 * p));
    update_View();
}

void TKQCCPaintCtrl::to_RepaintAllShaDow(const TKQCCBoard* thebd, bool isredDown)
{
    if (!thebd || Is_SmallBoard || shadowOffset() <= 0)
        return;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 10; ++y) {
            const CSCCStone& st = thebd->at(QPoint(x, y));
            if (!st.is_Occupied())
                continue;
            const QPoint d = isredDown ? QPoint(x, y) : get_CCFlipPos(x, y);
            draw_StoneShaDow(d.x(), d.y());
        }
    update_View();
}

void TKQCCPaintCtrl::to_RepaintAllStone(const TKQCCBoard* thebd, bool isredDown)
{
    if (!thebd)
        return;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 10; ++y) {
            const CSCCStone& st = thebd->at(QPoint(x, y));
            const QPoint d = isredDown ? QPoint(x, y) : get_CCFlipPos(x, y);
            draw_StoneImage(d.x(), d.y(), st);
        }
    update_View();
}

void TKQCCPaintCtrl::Dw_ClnMark(int x, int y)
{
    if (!onBoard(x, y))
        return;
    const int u = ST_UnitSz, p = stone_pitch;
    KQClearDrawn(m_marks.image(), QRect(cellLeft(x) + p / 2, cellTop(y) + p / 2, u - p + 1, u - p + 1));
    update_View();
}

void TKQCCPaintCtrl::Draw_Mark(int x, int y, bool islaststp)
{
    if (!onBoard(x, y))
        return;
    Dw_ClnMark(x, y);
    const int u = ST_UnitSz, p = stone_pitch;
    const int width = u < 56 ? 3 : (u < 76 ? 4 : 5);
    const int l = cellLeft(x) + p + 2, t = cellTop(y) + p + 2;
    const int r = cellLeft(x) + u - p, b = cellTop(y) + u - p;
    const int arm = u / 5;
    QLine lines[12];
    int n = 0;
    auto corner = [&](int vx, int vy, int dx, int dy) {
        lines[n++] = QLine(vx, vy, vx + dx * arm, vy);
        lines[n++] = QLine(vx, vy, vx, vy + dy * arm);
        if (u > 56)
            lines[n++] = QLine(vx + dx * 6, vy, vx, vy + dy * 6);
        // only the corners hold the mark: the layer is painted and cleared there alone
        m_marks.markUsed(QRect(QPoint(vx, vy), QPoint(vx + dx * arm, vy + dy * arm))
                             .normalized()
                             .adjusted(-width, -width, width, width));
    };
    corner(l, t, 1, 1);
    corner(r, t, -1, 1);
    corner(l, b, 1, -1);
    corner(r, b, -1, -1);
    QPainter g(&m_marks.image());
    g.setPen(QPen(islaststp ? QColor(0, 0, 255) : QColor(86, 0, 0), width, Qt::SolidLine, Qt::SquareCap));
    g.drawLines(lines, n);
    g.end();
    update_View();
}

void TKQCCPaintCtrl::clrDraw_MarkLayer()
{
    m_marks.clear();
    update_View();
}

void TKQCCPaintCtrl::Draw_ChrMark(int x, int y, const QString& addchr)
{
    if (!onBoard(x, y))
        return;
    const int u = ST_UnitSz, p = stone_pitch;
    const int size = u < 50 ? 20 : (u < 75 ? 28 : 32);
    const int e = cellLeft(x) + p, a = cellTop(y) + p;
    m_chrMarks.markUsed(QRect(e, a, u, u).adjusted(-u, -u, u, u)); // the letters' box reaches out
    KQClearDrawn(m_chrMarks.image(), QRect(QPoint(e + 3, a + 3), QPoint(e + u - 6, a + u - 6)));
    QPainter g(&m_chrMarks.image());
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(size);
    g.setFont(f);
    g.setPen(Qt::blue);
    g.setRenderHint(QPainter::TextAntialiasing);
    const int left = e + u / 2 - size / 2, top = a + u / 2 - (3 * size) / 4;
    g.drawText(QRect(left, top, size * 2, size * 2), Qt::AlignLeft | Qt::AlignTop, addchr);
    update_View();
}

void TKQCCPaintCtrl::clrDraw_ChrNumMarks()
{
    m_chrMarks.clear();
    update_View();
}

QImage TKQCCPaintCtrl::compose_Image() const
{
    QImage out = boardLayer().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.drawImage(0, 0, m_chrMarks.image());
    p.drawImage(0, 0, m_marks.image());
    return out;
}

void TKQCCPaintCtrl::paint_Layers(QPainter& p, const QRect& clip) const
{
    // the first paint of a full redraw puts the empty board and the pieces straight on the
    // screen (the paint event's region clips the pieces)
    if (const TOwed* owed = m_kept.putStraight()) {
        p.drawImage(clip.topLeft(), img_bgbmp, clip);
        paint_Owed(p, *owed);
    } else {
        p.drawImage(clip.topLeft(), boardLayer(), clip);
    }
    // the mark layers are clear (and so add nothing) outside what was drawn on them
    m_chrMarks.paint(p, clip);
    m_marks.paint(p, clip);
}

void TKQCCPaintCtrl::update_View()
{
    if (ctl_view)
        ctl_view->update();
}
