#include "roomkit/boards/CKQGoShowLayerCtrl.h"

#include "go/CKQGoBoard.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CKQBoardLayers.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <utility>

namespace {

using KQBoardPaint::hLine;
using KQBoardPaint::lineIncl;
using KQBoardPaint::vLine;

} // namespace

// ---- painter ------------------------------------------------------------------------

TKQGoShowLayerCtrl::TKQGoShowLayerCtrl(QWidget* Owner, const TKQGoResourceMIX* resmix, int goroad, bool samallboard)
    : Is_SmallBoard(samallboard)
    , go_road(goroad > 0 ? goroad : 19)
    , ctl_parent(Owner)
    , BOARD_PRESIZE(samallboard ? 3 : 6)
{
    take_ResImages(resmix);
    if (ctl_parent) {
        ctl_parent->setAttribute(Qt::WA_OpaquePaintEvent, false);
        ctl_codlayer = new TKQGoShowLayerView(
            QStringLiteral("ctl_codlayer"), [this](QPainter& p, const QRect& clip) { paint_Layers(p, clip); },
            ctl_parent);
        ctl_codlayer->onMouseLeave = [v = ctl_codlayer.data()] {
            if (v->onMouseMove)
                v->onMouseMove(Qt::NoButton, Qt::NoModifier, -1, -1);
        };
        ctl_codlayer->show();
    }
    layout_Layers();
    Draw_BakImage();
}

TKQGoShowLayerCtrl::~TKQGoShowLayerCtrl()
{
    delete ctl_codlayer.data();
}

void TKQGoShowLayerCtrl::take_ResImages(const TKQGoResourceMIX* resmix)
{
    if (!resmix)
        return;
    now_shadow = resmix->now_shadow;
    now_board3d = resmix->now_board3d;
    img_showbkstone = resmix->get_BKStoneImg();
    img_showwtstone = resmix->get_WTStoneImg();
    img_showbg = resmix->get_BoardImg();
    m_scaledFor = -1;
    m_kept.forgetShown();
}

void TKQGoShowLayerCtrl::reset_GoImg(const TKQGoResourceMIX* resmix)
{
    take_ResImages(resmix);
}

void TKQGoShowLayerCtrl::set_Visible(bool isvis)
{
    if (ctl_codlayer)
        ctl_codlayer->setVisible(isvis);
}

void TKQGoShowLayerCtrl::game_resetRoad(int gamroad)
{
    if (gamroad > 0)
        go_road = gamroad;
    resize_board();
}

void TKQGoShowLayerCtrl::resize_board()
{
    layout_Layers();
    set_StoneNumFontSize();
    Draw_BakImage();
}

void TKQGoShowLayerCtrl::todraw_boardcod()
{
    // Coordinates on: the margin 6 becomes 24; any other margin (24, or 3 on a small
    // board) becomes 6.
    BOARD_PRESIZE = BOARD_PRESIZE == 6 ? 24 : 6;
    layout_Layers();
    set_StoneNumFontSize();
    Draw_BakImage();
}

int TKQGoShowLayerCtrl::cellSize() const
{
    const int W = ctl_stones.width();
    return go_road > 0 ? std::max(1, (W - 2 * BOARD_PRESIZE) / go_road) : 1;
}

QRect TKQGoShowLayerCtrl::cellRect(int posx, int posy) const
{
    const int c = cellSize(), p = BOARD_PRESIZE;
    return QRect(p + posx * c, p + posy * c, c, c);
}

void TKQGoShowLayerCtrl::layout_Layers()
{
    const int w = ctl_parent ? ctl_parent->width() : 400;
    const int h = ctl_parent ? ctl_parent->height() : 400;
    const int p = BOARD_PRESIZE;
    const int a = Is_SmallBoard ? std::min(w, h) : std::min(w - 20, h - 3);
    const int c = std::max(1, (a - 2 * p) / go_road);
    const int S = c * go_road + 2 * p;
    const int left = ((Is_SmallBoard ? w : w - 19) - S) / 2;
    const int top = (h - S) / 2;
    m_layerRect = QRect(left, top, S, S);
    if (ctl_codlayer)
        ctl_codlayer->setGeometry(m_layerRect);
    // each picture drawn whole before it is shown (Draw_BakImage follows)
    for (QImage* img : {&img_bgbmp, &img_boardbmp, &ctl_stones})
        if (img->size() != QSize(S, S))
            *img = QImage(S, S, QImage::Format_RGB32);
    m_marks.reset(S, S);
    m_rectMarks.reset(S, S);
    m_kept.forgetShown();
    m_scaledFor = -1;
}

void TKQGoShowLayerCtrl::clear_paintbox()
{
    // copied from the empty board when they are next drawn on or shown, unless a full
    // redraw comes first
    m_kept.forget();
    m_kept.oweEmpty({}, TOwed{});
    ini_MarkLayer();
    ini_MarkRecLayer();
    invalidate(QRect(0, 0, ctl_stones.width(), ctl_stones.height()));
}

void TKQGoShowLayerCtrl::settle_Stones() const
{
    auto* self = const_cast<TKQGoShowLayerCtrl*>(this);
    m_kept.settle([self](const TOwed& owed) {
        KQBoardPaint::copyWhole(self->img_bgbmp, self->img_boardbmp);
        if (owed.shadows) {
            QPainter g(&self->img_boardbmp);
            self->paint_OwedShadows(g, owed);
        }
        KQBoardPaint::copyWhole(self->img_boardbmp, self->ctl_stones);
        if (!owed.stones.isEmpty()) {
            QPainter g(&self->ctl_stones);
            self->paint_OwedStones(g, owed);
        }
    });
}

void TKQGoShowLayerCtrl::drawOn_Stones()
{
    settle_Stones();
    m_kept.forgetShown();
}

void TKQGoShowLayerCtrl::paint_OwedShadows(QPainter& g, const TOwed& owed) const
{
    auto* self = const_cast<TKQGoShowLayerCtrl*>(this);
    for (const auto& [at, col] : owed.stones)
        self->paint_StoneShadow(g, at.x(), at.y());
}

void TKQGoShowLayerCtrl::paint_OwedStones(QPainter& g, const TOwed& owed) const
{
    auto* self = const_cast<TKQGoShowLayerCtrl*>(this);
    for (const auto& [at, col] : owed.stones)
        self->paint_StoneImage(g, at.x(), at.y(), col);
}

void TKQGoShowLayerCtrl::paint_Owed(QPainter& g, const TOwed& owed) const
{
    if (owed.shadows)
        paint_OwedShadows(g, owed);
    paint_OwedStones(g, owed);
}

void TKQGoShowLayerCtrl::Draw_BakImage()
{
    const int W = img_bgbmp.width(), H = img_bgbmp.height();
    {
        QPainter g(&img_bgbmp);
        if (img_showbg.isNull()) {
            g.fillRect(0, 0, W, H, QColor(222, 180, 100));
        } else if (img_showbg.width() < 401) {
            const int bw = img_showbg.width(), bh = std::max(1, img_showbg.height());
            const int cols = W / bw + (W % bw ? 1 : 0), rows = H / bh + (H % bh ? 1 : 0);
            for (int i = 0; i < cols; ++i)
                for (int j = 0; j < rows; ++j)
                    g.drawImage(i * bw, j * bh, img_showbg);
        } else {
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            KQBoardPaint::drawScaled(g, QRect(0, 0, W, H), img_showbg);
        }
        draw_BoardGrid(g);
        if (is_drawcod())
            draw_boardcod(g);
    }
    clear_paintbox();
}

void TKQGoShowLayerCtrl::draw_BoardGrid(QPainter& g)
{
    const int W = img_bgbmp.width(), H = img_bgbmp.height();
    const int p = BOARD_PRESIZE, c = cellSize();
    const int q = p + c / 2, L = q + c * (go_road - 1);
    const QColor black(0, 0, 0);
    // Border, two pixels thick.
    hLine(g, q - 1, q - 1, L + 1, black);
    hLine(g, q, q - 1, L + 1, black);
    vLine(g, q - 1, q - 1, L + 1, black);
    vLine(g, q, q - 1, L + 1, black);
    vLine(g, L, q - 1, L + 1, black);
    vLine(g, L + 1, q - 1, L + 1, black);
    hLine(g, L, q - 1, L + 1, black);
    hLine(g, L + 1, q - 1, L + 2, black);
    draw_Board3DLines(g, q, L, c);
    for (int i = 1; i <= go_road - 2; ++i) {
        const int at = q + c * i;
        hLine(g, at, q + 1, L, black);
        vLine(g, at, q, L, black);
    }
    QList<int> stars;
    if (go_road == 19)
        stars = {3, 9, 15};
    else if (go_road == 13)
        stars = {3, 6, 9};
    else if (go_road == 9)
        stars = {2, 6};
    for (int a : stars)
        for (int b : stars)
            draw_StarPoint(g, q + c * a, q + c * b);
    if (!Is_SmallBoard) {
        for (int i = 0; i <= 5; ++i) {
            const QColor light(255, 255, 255, 120 - 15 * i), dark(0, 0, 0, 150 - 15 * i);
            lineIncl(g, i, i, W - i - 1, i, light);
            lineIncl(g, i, H - i - 1, i, i, light);
            lineIncl(g, i, H - i - 1, W - i - 1, H - i - 1, dark);
            lineIncl(g, W - i - 1, H - i - 1, W - i - 1, i, dark);
        }
        const QColor grey(185, 185, 185);
        lineIncl(g, 0, 0, W - 1, 0, grey);
        lineIncl(g, 0, 0, 0, H - 1, grey);
    }
}

void TKQGoShowLayerCtrl::draw_Board3DLines(QPainter& g, int q, int L, int c)
{
    if (now_board3d <= 0 || Is_SmallBoard)
        return;
    const int alpha = std::min(255, now_board3d);
    const QColor light(255, 255, 255, alpha), dark(0, 0, 0, alpha);
    lineIncl(g, q + 1, q + 1, L, q + 1, light);
    lineIncl(g, q + 1, q + 1, q + 1, L - 1, light);
    lineIncl(g, q - 1, q - 2, L, q - 2, dark);
    lineIncl(g, q - 2, q - 1, q - 2, L - 1, dark);
    for (int i = 1; i <= go_road - 2; ++i) {
        const int at = q + c * i;
        lineIncl(g, q + 1, at + 1, L, at + 1, light);
        lineIncl(g, q + 1, at - 1, L, at - 1, dark);
        lineIncl(g, at + 1, q + 1, at + 1, L, light);
        lineIncl(g, at - 1, q + 1, at - 1, L, dark);
    }
}

void TKQGoShowLayerCtrl::draw_StarPoint(QPainter& g, int a, int b)
{
    const QColor black(0, 0, 0);
    hLine(g, b - 1, a - 2, a + 2, black);
    hLine(g, b + 1, a - 2, a + 2, black);
    hLine(g, b - 2, a - 1, a + 1, black);
    hLine(g, b + 2, a - 1, a + 1, black);
    // On large cells the five-pixel point would be lost: a round point grows with the cell.
    const int c = cellSize();
    if (c >= 24) {
        g.save();
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(black);
        const double r = c * 0.11;
        g.drawEllipse(QPointF(a + 0.5, b + 0.5), r, r);
        g.restore();
    }
}

void TKQGoShowLayerCtrl::draw_boardcod(QPainter& g)
{
    const int W = img_bgbmp.width(), p = BOARD_PRESIZE, c = cellSize();
    QFont f(FONT_NAME_NUM);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    int size = 5;
    f.setPointSize(size);
    int width = QFontMetrics(f).horizontalAdvance(QStringLiteral("A"));
    while (width < std::min(c, 16)) {
        f.setPointSize(++size);
        width = QFontMetrics(f).horizontalAdvance(QStringLiteral("19"));
    }
    g.setFont(f);
    g.setPen(Qt::black);
    g.setRenderHint(QPainter::TextAntialiasing);
    const auto text = [&g](int x, int y, const QString& s) {
        g.drawText(QRect(x, y, 200, 100), Qt::AlignLeft | Qt::AlignTop, s);
    };
    for (int i = 0; i < go_road; ++i) {
        const int t = c * i + p + c / 2 - width / 2 + 2;
        const QString num = QString::number(i + 1);
        text(i > 8 ? 6 : width / 2 + 6, t, num);
        text(W - p + 1, t, num);
        const QString letter(QChar(65 + i));
        text(t, W - 24, letter);
        text(t, 6, letter);
    }
}

const QImage& TKQGoShowLayerCtrl::scaledStone(int stcol)
{
    const int c = cellSize();
    if (m_scaledFor != c) {
        const auto scale = [c](const QImage& img) {
            return img.isNull() ? QImage()
                                : img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                      .scaled(c, c, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        m_scaledBk = scale(img_showbkstone);
        m_scaledWt = scale(img_showwtstone);
        m_scaledFor = c;
    }
    return stcol == 1 ? m_scaledBk : m_scaledWt;
}

void TKQGoShowLayerCtrl::paint_StoneImage(QPainter& g, int posx, int posy, int stcol)
{
    if (stcol != 1 && stcol != 2)
        return;
    const int c = cellSize(), p = BOARD_PRESIZE;
    const QImage& st = scaledStone(stcol);
    if (!st.isNull()) {
        g.drawImage(p + posx * c + 1, p + posy * c + 1, st);
        return;
    }
    // Without a stone picture: a plain round stone.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(0, 0, 0, 160));
    g.setBrush(stcol == 1 ? QColor(20, 20, 20) : QColor(245, 245, 240));
    g.drawEllipse(QRectF(p + posx * c + 1.5, p + posy * c + 1.5, c - 1, c - 1));
    g.restore();
}

void TKQGoShowLayerCtrl::copyRect(const QImage& from, QImage& to, const QRect& r)
{
    KQBoardPaint::copyRect(from, to, r);
}

void TKQGoShowLayerCtrl::invalidate(const QRect& r)
{
    if (m_updatesHeld > 0)
        m_heldDirty |= r;
    else if (ctl_codlayer)
        ctl_codlayer->update(r);
}

TKQGoShowLayerCtrl::THeldUpdates::THeldUpdates(TKQGoShowLayerCtrl& ctrl) : m_ctrl(ctrl)
{
    ++m_ctrl.m_updatesHeld;
}

TKQGoShowLayerCtrl::THeldUpdates::~THeldUpdates()
{
    if (--m_ctrl.m_updatesHeld == 0 && !m_ctrl.m_heldDirty.isEmpty())
        m_ctrl.invalidate(std::exchange(m_ctrl.m_heldDirty, QRect()));
}

void TKQGoShowLayerCtrl::Draw_Stone(int posx, int posy, int stcol)
{
    Draw_ShaDow(posx, posy);
    Paint_Stone(posx, posy, stcol, false);
}

void TKQGoShowLayerCtrl::Paint_Stone(int posx, int posy, int stcol, bool isrepaint)
{
    const int c = cellSize(), p = BOARD_PRESIZE;
    const QRect r(p + posx * c + 1, p + posy * c + 1, c, c);
    drawOn_Stones();
    if (isrepaint)
        copyRect(img_boardbmp, ctl_stones, r);
    QPainter g(&ctl_stones);
    paint_StoneImage(g, posx, posy, stcol);
    g.end();
    invalidate(r);
}

void TKQGoShowLayerCtrl::paint_StoneShadow(QPainter& g, int posx, int posy)
{
    const int c = cellSize(), p = BOARD_PRESIZE, s = now_shadow;
    // one shadow picture per cell size and offset, painted at whole pixels
    g.drawImage(p + posx * c + s, p + posy * c + s, m_shadow.get(c - 6, c - 6, ((15 - s) * 9 + 5) & 0xFF));
}

void TKQGoShowLayerCtrl::Draw_ShaDow(int posx, int posy)
{
    if (now_shadow <= 0 || Is_SmallBoard)
        return;
    const int c = cellSize(), p = BOARD_PRESIZE, s = now_shadow;
    drawOn_Stones();
    {
        QPainter g(&img_boardbmp);
        paint_StoneShadow(g, posx, posy);
    }
    const QRect r(p + posx * c + s, p + posy * c + s, c - 5, c - 5);
    copyRect(img_boardbmp, ctl_stones, r);
    invalidate(r);
}

void TKQGoShowLayerCtrl::clear_StoneShadow(int posx, int posy)
{
    if (now_shadow <= 0 || Is_SmallBoard)
        return;
    const int c = cellSize(), p = BOARD_PRESIZE, s = now_shadow;
    const QRect r(p + posx * c + s, p + posy * c + s, c - 5, c - 5);
    drawOn_Stones();
    copyRect(img_bgbmp, img_boardbmp, r);
    copyRect(img_boardbmp, ctl_stones, r);
    invalidate(r);
}

void TKQGoShowLayerCtrl::Draw_ClearStone(int posx, int posy, bool /*clrshadow*/)
{
    clear_StoneShadow(posx, posy);
    const int c = cellSize(), p = BOARD_PRESIZE;
    const QRect r(p + posx * c + 1, p + posy * c + 1, c, c);
    drawOn_Stones();
    copyRect(img_boardbmp, ctl_stones, r);
    invalidate(r);
    Draw_ClearMark(posx, posy);
}

void TKQGoShowLayerCtrl::Draw_ClearMark(int posx, int posy)
{
    const QRect r = cellRect(posx, posy);
    if (m_marks.drawnOn()) // else the layer is clear
        KQClearDrawn(m_marks.image(), r);
    invalidate(r);
}

void TKQGoShowLayerCtrl::Draw_ClearRectMark(int posx, int posy)
{
    const QRect r = cellRect(posx, posy);
    if (m_rectMarks.drawnOn()) // else the layer is clear
        KQClearDrawn(m_rectMarks.image(), r);
    invalidate(r);
}

void TKQGoShowLayerCtrl::ini_MarkLayer()
{
    invalidate(m_marks.clear());
}

void TKQGoShowLayerCtrl::ini_MarkRecLayer()
{
    invalidate(m_rectMarks.clear());
}

void TKQGoShowLayerCtrl::paint_LastMark(int posx, int posy, int stcol)
{
    const QRect cell = cellRect(posx, posy);
    const int c = cellSize();
    const int a = cell.left() + c / 2, b = cell.top() + c / 2, d = c * 4 / 10;
    QPainter g(&m_marks.image());
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(stcol == 1 ? QColor(255, 0, 0, 225) : QColor(0, 0, 255, 225));
    const QPointF pts[3] = {QPointF(a, b), QPointF(a + d, b), QPointF(a, b + d)};
    g.drawPolygon(pts, 3);
    m_marks.markUsed(cell);
    invalidate(cell);
}

void TKQGoShowLayerCtrl::Draw_PloyMark(int posx, int posy, int stcol)
{
    Draw_ClearMark(posx, posy);
    paint_LastMark(posx, posy, stcol);
}

QFont TKQGoShowLayerCtrl::numFont(int pixelSize, bool bold) const
{
    QFont f(FONT_NAME_NUM);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

const TKQGoShowLayerCtrl::TNumGlyph& TKQGoShowLayerCtrl::numGlyph(int size, int num, QRgb ink)
{
    // A game shows a few hundred numbers in three inks: the pictures of those in use are
    // kept, and the whole set goes when it grows past what a board can show.
    const quint64 key = (quint64(quint32(size)) << 56) ^ (quint64(ink & 0xFFFFFF) << 32) ^ quint32(num);
    if (const auto it = m_numGlyphs.constFind(key); it != m_numGlyphs.cend())
        return *it;
    if (m_numGlyphs.size() >= 4096)
        m_numGlyphs.clear();
    const QFont f = numFont(size);
    const QString text = QString::number(num);
    const QFontMetricsF fm(f);
    TNumGlyph g;
    g.w = int(fm.horizontalAdvance(text));
    g.h = int(fm.height());
    // the text as it is drawn into its box on the mark layer, the box alone
    g.image = QImage(g.w + 4, g.h + 2, QImage::Format_ARGB32_Premultiplied);
    g.image.fill(Qt::transparent);
    QPainter p(&g.image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(QColor(ink));
    p.drawText(QRect(0, 0, g.w + 4, g.h + 2), Qt::AlignLeft | Qt::AlignTop, text);
    p.end();
    return *m_numGlyphs.insert(key, g);
}

void TKQGoShowLayerCtrl::paint_StoneNum(int posx, int posy, int stcol, int num, bool highlight)
{
    QPainter g(&m_marks.image());
    paint_StoneNum(g, posx, posy, stcol, num, highlight);
}

void TKQGoShowLayerCtrl::paint_StoneNum(QPainter& g, int posx, int posy, int stcol, int num, bool highlight)
{
    const int size = num >= 1 && num <= 9 ? df_numfontsize_one : num >= 100 ? df_numfontsize_three : df_numfontsize_two;
    const QRgb ink = highlight ? qRgb(255, 0, 0) : (stcol == 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const TNumGlyph& glyph = numGlyph(size, num, ink);
    const QRect cell = cellRect(posx, posy);
    const int c = cellSize();
    int x = cell.left() + (c - glyph.w) / 2, y = cell.top() + (c - glyph.h) / 2;
    if (num < 100)
        ++y;
    if (num < 10)
        ++x;
    g.drawImage(x, y, glyph.image);
    m_marks.markUsed(QRect(QPoint(x, y), glyph.image.size()));
    invalidate(cell);
}

void TKQGoShowLayerCtrl::Draw_StoneNum(int posx, int posy, int stcol, int num, bool isinvalidcolor)
{
    Draw_ClearMark(posx, posy);
    if (df_numfontsize_one == FONTSIZE_DEFAULT)
        set_StoneNumFontSize();
    if (num <= 0)
        return;
    paint_StoneNum(posx, posy, stcol, num, !isinvalidcolor);
}

void TKQGoShowLayerCtrl::paint_Label(int posx, int posy, const QString& text, bool bold)
{
    Draw_ClearMark(posx, posy);
    if (df_addchrtfontsize == FONTSIZE_DEFAULT)
        set_StoneNumFontSize();
    const QFont f = numFont(df_addchrtfontsize, bold);
    const QFontMetricsF fm(f);
    const int w = qRound(fm.horizontalAdvance(text)), h = qRound(fm.height());
    const QRect cell = cellRect(posx, posy);
    const int c = cellSize();
    QPainter g(&m_marks.image());
    // On an empty point the lines would run through the label: the board shows through
    // a round patch of its own colour instead.
    const QPoint mid(cell.left() + c / 2 + 1, cell.top() + c / 2 + 1);
    settle_Stones();
    if (ctl_stones.rect().contains(mid) && ctl_stones.pixel(mid) == img_boardbmp.pixel(mid)) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(img_bgbmp.pixel(cell.left() + 2, cell.top() + 2)));
        g.drawEllipse(QPointF(cell.left() + c / 2 + 0.5, cell.top() + c / 2 + 0.5), c * 0.4, c * 0.4);
    }
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setFont(f);
    g.setPen(addboardcht_color);
    const QRect box(cell.left() + (c - w) / 2, cell.top() + (c - h) / 2 + 1, w + 4, h + 2);
    g.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    m_marks.markUsed(cell | box);
    invalidate(cell);
}

void TKQGoShowLayerCtrl::Draw_AddNum(int posx, int posy, int addnum)
{
    paint_Label(posx, posy, QString::number(addnum), false);
}

void TKQGoShowLayerCtrl::Draw_AddChrt(int posx, int posy, QChar addchar)
{
    paint_Label(posx, posy, QString(addchar), true);
}

void TKQGoShowLayerCtrl::Draw_RectMark(int posx, int posy, int stcol)
{
    Draw_ClearRectMark(posx, posy);
    const int c = cellSize(), p = BOARD_PRESIZE;
    QPainter g(&m_rectMarks.image());
    g.setPen(QColor(160, 160, 160));
    g.setBrush(stcol == 2 ? Qt::white : Qt::black);
    // Outline and fill cover c div 3 + 1 pixels.
    g.drawRect(p + posx * c + c / 3, p + posy * c + c / 3, c / 3, c / 3);
    m_rectMarks.markUsed(cellRect(posx, posy));
    invalidate(cellRect(posx, posy));
}

void TKQGoShowLayerCtrl::Draw_RoundMark(int posx, int posy)
{
    Draw_ClearRectMark(posx, posy);
    const int c = cellSize(), p = BOARD_PRESIZE;
    QPainter g(&m_rectMarks.image());
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(255, 128, 0));
    g.setBrush(QColor(255, 128, 0));
    g.drawEllipse(QRectF(p + posx * c + c / 4 + 0.5, p + posy * c + c / 4 + 0.5, c / 2 - 1, c / 2 - 1));
    m_rectMarks.markUsed(cellRect(posx, posy));
    invalidate(cellRect(posx, posy));
}

void TKQGoShowLayerCtrl::Draw_MousePostion(QPainter& top, int posx, int posy, bool isblack)
{
    if (posx < 0 || posy < 0 || !onBoard(posx, posy) || mouse_DtImg == 1)
        return;
    const int c = cellSize(), p = BOARD_PRESIZE;
    if (mouse_DtImg == 3) {
        const QImage& st = scaledStone(isblack ? 1 : 2);
        top.save();
        top.setOpacity(std::clamp(0.65, 0.0, 1.0));
        top.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!st.isNull()) {
            top.drawImage(QRect(p + posx * c, p + posy * c, c + 1, c + 1), st);
        } else {
            top.setRenderHint(QPainter::Antialiasing);
            top.setPen(Qt::NoPen);
            top.setBrush(isblack ? QColor(20, 20, 20) : QColor(245, 245, 240));
            top.drawEllipse(QRectF(p + posx * c + 1, p + posy * c + 1, c - 1, c - 1));
        }
        top.restore();
    } else if (mouse_DtImg == 2) {
        const int side = 2 * (c / 5) + (c % 5 ? 1 : 0);
        const int inset = (c - 2 * (c / 5)) / 2;
        top.fillRect(p + posx * c + inset, p + posy * c + inset, side, side,
                     isblack ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 160));
    }
}

void TKQGoShowLayerCtrl::set_StoneNumFontSize()
{
    const int c = cellSize();
    const QRectF box(0, 0, 300, 300);
    int size = 4;
    const auto measure = [&](const QString& text, bool rounded, int& w, int& h) {
        const QFontMetricsF fm(numFont(size));
        const QRectF r = fm.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, text);
        w = rounded ? qRound(r.width()) : int(r.width());
        h = rounded ? qRound(r.height()) : int(r.height());
    };
    int w = 0, h = 0;
    measure(QStringLiteral("106"), false, w, h);
    while (w < c - 3 && h < c - 3 && size < 400) {
        ++size;
        measure(QStringLiteral("106"), false, w, h);
    }
    df_numfontsize_three = size;
    measure(QStringLiteral("26"), true, w, h);
    while (w < c * 3 / 4 && h < c * 3 / 4 && size < 400) {
        ++size;
        measure(QStringLiteral("26"), true, w, h);
    }
    df_numfontsize_one = df_numfontsize_two = size;
    while (w < c * 9 / 10 && h < c * 9 / 10 && size < 400) {
        ++size;
        measure(QStringLiteral("2"), true, w, h);
    }
    df_addchrtfontsize = size;
}

void TKQGoShowLayerCtrl::draw_AllStones(const TKQGoBoard& logic_board, int marklast)
{
    const THeldUpdates held(*this);
    // what the stone layer will show; drawn again only when it does not show that yet
    QByteArray shown;
    shown.reserve(go_road * go_road + 40);
    for (const qint64 k : {qint64(now_shadow), qint64(Is_SmallBoard), qint64(go_road), qint64(cellSize()),
                           img_showbkstone.cacheKey(), img_showwtstone.cacheKey()})
        KQShownKey(shown, k);
    for (int x = 0; x < go_road; ++x)
        for (int y = 0; y < go_road; ++y)
            shown.append(char(logic_board.get_StoneColor(x, y)));
    if (!m_kept.shows(shown)) {
        // both pictures are owed the empty board, the shadows and the stones: the first
        // paint puts them straight on the screen, the pictures are drawn when they are
        // next drawn on or shown again
        TOwed owed;
        owed.shadows = now_shadow >= 1 && !Is_SmallBoard;
        for (int x = 0; x < go_road; ++x)
            for (int y = 0; y < go_road; ++y)
                if (const int col = logic_board.get_StoneColor(x, y); col == 1 || col == 2)
                    owed.stones.append({QPoint(x, y), col});
        m_kept.owe(std::move(shown), std::move(owed));
    }
    invalidate(ctl_stones.rect());
    draw_AllNums(logic_board, marklast);
}

void TKQGoShowLayerCtrl::draw_AllNums(const TKQGoBoard& logic_board, int marklast)
{
    const THeldUpdates held(*this);
    ini_MarkLayer();
    if (df_numfontsize_one == FONTSIZE_DEFAULT)
        set_StoneNumFontSize();
    const auto& moves = logic_board.play_history.stone_id;
    const bool lastOnBoard = !moves.isEmpty() && logic_board.is_OnBoard(moves.last().pos_x, moves.last().pos_y);
    if (marklast == 1) {
        {
            QPainter g(&m_marks.image());
            for (int x = 0; x < go_road; ++x)
                for (int y = 0; y < go_road; ++y) {
                    const int col = logic_board.get_StoneColor(x, y);
                    if (col != 1 && col != 2)
                        continue;
                    const int num = logic_board.the_board[x * logic_board.board_road + y].st_num;
                    if (num > 0)
                        paint_StoneNum(g, x, y, col, num, false);
                }
        }
        if (lastOnBoard) {
            const TKQGoStone& last = moves.last();
            Draw_ClearMark(last.pos_x, last.pos_y);
            paint_StoneNum(last.pos_x, last.pos_y, last.st_color, int(moves.size()), true);
        }
    } else if (marklast == 0) {
        if (lastOnBoard)
            paint_LastMark(moves.last().pos_x, moves.last().pos_y, moves.last().st_color);
    } else if (marklast == 2) {
        if (lastOnBoard)
            paint_StoneNum(moves.last().pos_x, moves.last().pos_y, moves.last().st_color, int(moves.size()), false);
    }
}

void TKQGoShowLayerCtrl::set_CodLayerVisible(bool vis)
{
    m_codVisible = vis;
    repaint_CodLayer();
}

void TKQGoShowLayerCtrl::repaint_CodLayer()
{
    if (ctl_codlayer)
        ctl_codlayer->update();
}

void TKQGoShowLayerCtrl::paint_Layers(QPainter& p, const QRect& clip) const
{
    // the first paint after a full redraw puts the empty board, the shadows and the stones
    // straight on the screen: one copy where drawing both pictures and then showing one
    // takes three (the paint event's region clips the stones)
    if (const TOwed* owed = m_kept.putStraight()) {
        p.drawImage(clip.topLeft(), img_bgbmp, clip);
        paint_Owed(p, *owed);
    } else {
        p.drawImage(clip.topLeft(), stoneLayer(), clip);
    }
    // the mark layers are clear (and so add nothing) outside what was drawn on them
    m_marks.paint(p, clip);
    m_rectMarks.paint(p, clip);
    if (m_codVisible && codlayer_Paint) {
        p.save();
        p.setClipRect(clip);
        codlayer_Paint(p);
        p.restore();
    }
}

QImage TKQGoShowLayerCtrl::compose_Image(bool withHover) const
{
    QImage out(ctl_stones.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.drawImage(0, 0, stoneLayer());
    p.drawImage(0, 0, m_marks.image());
    p.drawImage(0, 0, m_rectMarks.image());
    if (withHover && m_codVisible && codlayer_Paint)
        codlayer_Paint(p);
    return out;
}
