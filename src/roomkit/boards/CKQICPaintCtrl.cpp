#include "roomkit/boards/CKQICPaintCtrl.h"

#include "resources/CKQGoResourceMIX.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

QImage blankLayer(int w, int h)
{
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

bool hasPiece(const KQIC_Stone& s)
{
    return s.c_type > 0 && s.c_col > 0;
}

} // namespace

// ---- view ---------------------------------------------------------------------------

TKQICPaintView::TKQICPaintView(TKQICPaintCtrl* ctrl, QWidget* parent) : QWidget(parent), m_ctrl(ctrl)
{
    setObjectName(QStringLiteral("ctl_StMKLayer"));
    setMouseTracking(true);
}

void TKQICPaintView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    m_ctrl->paint_View(p, event->rect());
}

void TKQICPaintView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint() - m_ctrl->squareOrigin();
    const int side = 8 * m_ctrl->ST_UnitSz;
    if (onMouseDown && p.x() >= 0 && p.y() >= 0 && p.x() < side && p.y() < side)
        onMouseDown(event->button(), p.x(), p.y());
}

void TKQICPaintView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint() - m_ctrl->squareOrigin();
    const int side = 8 * m_ctrl->ST_UnitSz;
    if (p.x() >= 0 && p.y() >= 0 && p.x() < side && p.y() < side) {
        if (onMouseMove)
            onMouseMove(Qt::NoButton, p.x(), p.y());
    } else if (onBaseMouseMove) {
        onBaseMouseMove(Qt::NoButton, p.x(), p.y());
    }
}

void TKQICPaintView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (onMouseLeave)
        onMouseLeave();
}

// ---- painter ------------------------------------------------------------------------

TKQICPaintCtrl::AnimPlan TKQICPaintCtrl::plan_Move(int dx, int dy, int u)
{
    AnimPlan a;
    const int s = u / 5, ax = qAbs(dx), ay = qAbs(dy);
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    if ((ax == 2 && ay == 1) || (ax == 1 && ay == 2)) {
        a.ticks = 10;
        a.stepX = sx * (ax == 2 ? s : s / 2);
        a.stepY = sy * (ay == 2 ? s : s / 2);
    } else if (ax > 0 && ay > 0) {
        a.ticks = ax * 5;
        a.stepX = sx * s;
        a.stepY = sy * s;
    } else {
        a.ticks = qMax(ax, ay) * 5;
        a.stepX = sx * s;
        a.stepY = sy * s;
    }
    a.interval = a.ticks <= 10 ? 35 : (a.ticks <= 20 ? 20 : 16);
    return a;
}

TKQICPaintCtrl::TKQICPaintCtrl(QWidget* parent, TKQGoResourceMIX* resmix, bool smallbd)
    : Is_SmallBoard(smallbd)
    , ctl_parent(parent)
    , cc_resmix(resmix)
{
    ctl_tm.setSingleShot(false);
    QObject::connect(&ctl_tm, &QTimer::timeout, [this] { on_Tick(); });
    if (ctl_parent) {
        ctl_view = new TKQICPaintView(this, ctl_parent);
        ctl_view->show();
    }
    ini_DrawBoard(true);
}

TKQICPaintCtrl::~TKQICPaintCtrl()
{
    ctl_tm.stop();
    delete ctl_view.data();
}

QPoint TKQICPaintCtrl::squareOrigin() const
{
    switch (m_style) {
    case Small:
        return QPoint(5, 5);
    case Raised:
        return QPoint(40, ST_UnitSz);
    case Flat:
        break;
    }
    return QPoint(40, 40);
}

QRect TKQICPaintCtrl::squareRect(int c, int r) const
{
    const QPoint o = squareOrigin();
    return QRect(o.x() + c * ST_UnitSz, o.y() + r * ST_UnitSz, ST_UnitSz, ST_UnitSz);
}

void TKQICPaintCtrl::set_BoardCtrlSize()
{
    m_style = Is_SmallBoard ? Small : (cc_resmix && cc_resmix->IC_IsStone3D ? Raised : Flat);
    const int W = ctl_parent ? ctl_parent->width() : 0;
    const int H = ctl_parent ? ctl_parent->height() : 0;
    int w = 0, h = 0, left = 0, top = 0;
    switch (m_style) {
    case Small:
        ST_UnitSz = qMax(1, qMin(H - 10, W - 10) / 8);
        w = h = 8 * ST_UnitSz + 10;
        left = (W - w) / 2;
        top = (H - h) / 2;
        break;
    case Flat:
        ST_UnitSz = qMax(1, qMin(H - 90, W - 100) / 8);
        w = h = 8 * ST_UnitSz + 80;
        left = (W - 20 - w) / 2;
        top = (H - h) / 2;
        break;
    case Raised:
        ST_UnitSz = qMax(1, qMin(H - 45, W - 100) / 9);
        w = 8 * ST_UnitSz + 80;
        h = 9 * ST_UnitSz + 40;
        left = (W - 20 - w) / 2;
        top = (H - 5 - h) / 2;
        break;
    }
    m_rect = QRect(left, top, w, h);
    // the pictures of the same size are drawn again in their own pixels; those of a new
    // size are drawn whole before they are shown (Draw_BakImage follows)
    if (img_bgbmp.size() != QSize(w, h)) {
        img_bgbmp = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        ctl_board = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        m_opaqueFrom = 1 << 30;
        m_bgKey.clear();
        m_kept.forget();
    }
    m_chrMarks.reset(8 * ST_UnitSz, 8 * ST_UnitSz);
    m_stsMarks.reset(8 * ST_UnitSz, 8 * ST_UnitSz);
    const QSize moveSize(qMax(1, ST_UnitSz), qMax(1, m_style == Raised ? 2 * ST_UnitSz : ST_UnitSz));
    if (ctl_stMoveImg.size() != moveSize)
        ctl_stMoveImg = blankLayer(moveSize.width(), moveSize.height());
    else
        ctl_stMoveImg.fill(Qt::transparent);
    update_View();
    if (ctl_view) {
        ctl_view->setGeometry(m_rect);
        ctl_view->raise();
    }
}

void TKQICPaintCtrl::clrDraw_BoardLayer()
{
    // What the board does not cover (the band over a raised board's top rank) shows the
    // room behind it, not a strip of its own colour.
    img_bgbmp.fill(Qt::transparent);
    ctl_board.fill(Qt::transparent);
    m_bgKey.clear();
    m_kept.forget();
    m_opaque = false;
    m_opaqueFrom = 1 << 30;
    if (ctl_view)
        ctl_view->setAttribute(Qt::WA_OpaquePaintEvent, false);
    update_View();
}

void TKQICPaintCtrl::Draw_BakImage(bool wtdown)
{
    white_IsDown = wtdown;
    m_chrMarks.clear();
    m_stsMarks.clear();
    const int u = ST_UnitSz, bw = img_bgbmp.width(), bh = img_bgbmp.height();
    const int band = m_style == Raised ? u - 40 : 0;
    const QList<QImage>* skin = nullptr;
    if (cc_resmix && cc_resmix->IC_NowBdImgIdx < quint32(cc_resmix->IC_BoardList.size()))
        skin = &cc_resmix->IC_BoardList[int(cc_resmix->IC_NowBdImgIdx)];
    // the empty board depends only on its size, style and the skin's pictures
    QList<qint64> key{bw, bh, u, int(m_style)};
    if (skin)
        for (const QImage& img : *skin)
            key << img.cacheKey();
    if (key == m_bgKey) {
        show_EmptyBoard();
        return;
    }
    const QImage tile = skin && !skin->isEmpty() ? skin->at(0) : QImage();
    const bool tiled = !tile.isNull() && tile.width() < 401;
    // opaque tiles cover what they are drawn on: only the band above them is cleared
    if (tiled && !tile.hasAlphaChannel())
        KQClearDrawn(img_bgbmp, QRect(0, 0, bw, band));
    else
        img_bgbmp.fill(Qt::transparent);
    QPainter g(&img_bgbmp);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!tile.isNull() && tile.width() > 0 && tile.height() > 0) {
        if (tiled) {
            g.save();
            g.setClipRect(0, band, bw, bh - band);
            for (int y = band; y < bh; y += tile.height())
                for (int x = 0; x < bw; x += tile.width())
                    g.drawImage(x, y, tile);
            g.restore();
        } else {
            KQBoardPaint::drawScaled(g, QRect(0, band, bw, bh - band), tile);
        }
    }
    const QImage light = skin && skin->size() > 1 ? skin->at(1) : QImage();
    const QImage dark = skin && skin->size() > 2 ? skin->at(2) : QImage();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const QImage& sq = (c + r) % 2 == 0 ? light : dark;
            const QRect at = squareRect(c, r);
            if (!sq.isNull())
                g.drawImage(at.topLeft(), m_drawn.get(sq, at.width(), at.height()));
            else
                g.fillRect(at, (c + r) % 2 == 0 ? QColor(240, 217, 181) : QColor(181, 136, 99));
        }
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(QColor::fromRgb(kFrameColor), 1));
    g.setBrush(Qt::NoBrush);
    const QPoint o = squareOrigin();
    const int frames = m_style == Small ? 2 : 3;
    for (int i = 1; i <= frames; ++i)
        g.drawRect(o.x() - i, o.y() - i, 8 * u + 2 * i - 1, 8 * u + 2 * i - 1);
    if (m_style != Small) {
        using KQBoardPaint::lineIncl;
        for (int b = 0; b < 6; ++b) {
            const QColor light(255, 255, 255, 120 - 15 * b), shade(0, 0, 0, 150 - 15 * b);
            lineIncl(g, 0, band + b, bw - 1, band + b, light);
            lineIncl(g, b, band, b, bh - 1, light);
            lineIncl(g, 0, bh - 1 - b, bw - 1, bh - 1 - b, shade);
            lineIncl(g, bw - 1 - b, band, bw - 1 - b, bh - 1, shade);
        }
        const QColor grey(185, 185, 185);
        lineIncl(g, 0, band, bw - 1, band, grey);
        lineIncl(g, 0, band, 0, bh - 1, grey);
    }
    g.end();
    m_bgKey = key;
    m_kept.forget();
    m_opaqueFrom = KQBoardPaint::opaqueFrom(img_bgbmp);
    m_opaque = m_opaqueFrom == 0;
    if (ctl_view)
        ctl_view->setAttribute(Qt::WA_OpaquePaintEvent, m_opaque);
    show_EmptyBoard();
}

int TKQICPaintCtrl::codes() const
{
    return is_DrawBoardCod && m_style != Small ? 1 + int(white_IsDown) : 0;
}

void TKQICPaintCtrl::show_EmptyBoard()
{
    m_kept.oweEmpty(bareKey(codes()), TOwed{codes(), {}});
    update_View();
}

void TKQICPaintCtrl::draw_Bare(int codes)
{
    KQBoardPaint::copyWhole(img_bgbmp, ctl_board);
    if (codes) {
        QPainter g(&ctl_board);
        draw_Codes(g);
    }
}

void TKQICPaintCtrl::settle_Board() const
{
    auto* self = const_cast<TKQICPaintCtrl*>(this);
    m_kept.settle([self](const TOwed& owed) {
        self->draw_Bare(owed.codes);
        if (!owed.pieces.isEmpty()) {
            QPainter g(&self->ctl_board);
            self->paint_Owed(g, owed);
        }
    });
}

void TKQICPaintCtrl::ini_DrawBoard(bool wtdown)
{
    set_BoardCtrlSize();
    Draw_BakImage(wtdown);
}

void TKQICPaintCtrl::draw_Codes(QPainter& g)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    f.setBold(true);
    g.setFont(f);
    const QFontMetrics fm(f);
    const int u = ST_UnitSz, aw = fm.horizontalAdvance(QLatin1Char('A')), th = fm.height();
    const int rowTop0 = m_style == Raised ? u : 40;
    g.setPen(QColor::fromRgba(0xFF880000));
    for (int i = 1; i <= 8; ++i) {
        const QString t = QString::number(white_IsDown ? 9 - i : i);
        const int y = rowTop0 + (i - 1) * u + (u - th) / 2;
        g.drawText(QRect(40 - aw, y, aw + 2, th), Qt::AlignLeft | Qt::AlignTop, t);
    }
    g.setPen(Qt::black);
    for (int i = 0; i < 8; ++i) {
        const QChar t = QChar(white_IsDown ? 'A' + i : 'H' - i);
        const int x = 40 + (u - aw) / 2 + i * u;
        g.drawText(QRect(x, ctl_board.height() - 40 + 3, aw + 4, th), Qt::AlignLeft | Qt::AlignTop, QString(t));
    }
}

void TKQICPaintCtrl::Draw_BoardCod()
{
    if (m_style == Small)
        return;
    QPainter g(&drawnBoard());
    draw_Codes(g);
    g.end();
    update_View();
}

void TKQICPaintCtrl::clnDraw_BoardCod()
{
    const int w = ctl_board.width(), h = ctl_board.height();
    copyBack(QRect(0, 0, 40, h - 1));
    copyBack(QRect(0, h - 40, w - 40, 40));
    update_View();
}

QImage& TKQICPaintCtrl::drawnBoard()
{
    settle_Board();
    m_kept.forgetShown();
    return ctl_board;
}

void TKQICPaintCtrl::copyBack(const QRect& r)
{
    if (r.contains(ctl_board.rect())) {
        KQBoardPaint::copyWhole(img_bgbmp, ctl_board);
        m_kept.forget();
        return;
    }
    KQBoardPaint::copyRect(img_bgbmp, drawnBoard(), r);
}

const QImage* TKQICPaintCtrl::pieceImage(const KQIC_Stone& st) const
{
    if (!cc_resmix || st.c_type < 1 || st.c_type > 6 || (st.c_col != KQIC_WHITE && st.c_col != KQIC_BLACK))
        return nullptr;
    const QList<QList<TKQLazyImage>>& sets = m_style == Raised ? cc_resmix->IC_3DStoneList : cc_resmix->IC_PtStoneList;
    const int idx = m_style == Small    ? 0
                    : m_style == Raised ? int(cc_resmix->IC_NowStImg3DIdx)
                                        : int(cc_resmix->IC_NowStImg2DIdx);
    if (idx < 0 || idx >= sets.size())
        return nullptr;
    const int item = st.c_col == KQIC_WHITE ? st.c_type - 1 : st.c_type + 5;
    if (item >= sets[idx].size() || sets[idx][item].isNull())
        return nullptr;
    return &sets[idx][item].image();
}

void TKQICPaintCtrl::draw_Piece(QPainter& g, int c, int r, const KQIC_Stone& st, const QRect& clip)
{
    const QImage* img = pieceImage(st);
    if (!img)
        return;
    const QRect sq = squareRect(c, r);
    // a painter's state is saved only for a clip of the piece's own
    const bool clipped = !clip.isNull();
    if (clipped) {
        g.save();
        g.setClipRect(clip);
    }
    if (m_style == Raised) {
        const int u = ST_UnitSz;
        const int p = img->height() * u / qMax(1, img->width());
        const int bottom = sq.bottom() + 1 - u / 10;
        if (cc_resmix && !cc_resmix->IC_3DSHADOW.isNull()) {
            const QImage& sh = cc_resmix->IC_3DSHADOW;
            const int ps = sh.height() * u / qMax(1, sh.width());
            g.drawImage(sq.left(), bottom - ps, m_drawn.get(sh, u, ps));
        }
        g.drawImage(sq.left(), bottom - p, m_drawn.get(*img, u, p));
    } else {
        g.drawImage(sq.topLeft(), m_drawn.get(*img, sq.width(), sq.height()));
    }
    if (clipped)
        g.restore();
}

KQIC_Stone TKQICPaintCtrl::at(const TKQICBoard* board, int c, int r, bool wtdown) const
{
    if (!board || !onBoard(c, r))
        return {};
    const QPoint b = toDisp(c, r, wtdown); // the flip is its own inverse
    return board->the_borad[b.x() * 8 + b.y()];
}

void TKQICPaintCtrl::redraw_Square(int c, int r, bool wtdown, const TKQICBoard* board, bool withPiece)
{
    const QRect sq = squareRect(c, r);
    if (m_style != Raised) {
        copyBack(sq);
        if (withPiece) {
            QPainter g(&drawnBoard());
            draw_Piece(g, c, r, at(board, c, r, wtdown));
        }
        update_View();
        return;
    }
    // Raised: the square and the one above are restored; the upper neighbour is drawn
    // again within its square, then the square's own piece whole, then what the lower
    // neighbour's piece puts into this square.
    copyBack(sq);
    if (r > 0)
        copyBack(squareRect(c, r - 1));
    else
        copyBack(QRect(sq.left(), 0, sq.width(), sq.top()));
    QPainter g(&drawnBoard());
    if (r > 0)
        draw_Piece(g, c, r - 1, at(board, c, r - 1, wtdown), squareRect(c, r - 1));
    if (withPiece)
        draw_Piece(g, c, r, at(board, c, r, wtdown));
    if (r < 7) {
        const KQIC_Stone below = at(board, c, r + 1, wtdown);
        if (const QImage* img = pieceImage(below)) {
            const int u = ST_UnitSz;
            if (img->height() * u / qMax(1, img->width()) >= u - u / 10)
                draw_Piece(g, c, r + 1, below, sq);
        }
    }
    g.end();
    update_View();
}

void TKQICPaintCtrl::Draw_RepaintAll(const TKQICBoard* board, bool wtdown)
{
    // the empty board with its coordinates, then the pieces as seen from the bottom side
    QByteArray wanted = bareKey(codes());
    if (board) {
        // the pictures they are drawn from
        const auto add = [&wanted](qint64 k) { KQShownKey(wanted, k); };
        if (cc_resmix) {
            const QList<QList<TKQLazyImage>>& sets =
                m_style == Raised ? cc_resmix->IC_3DStoneList : cc_resmix->IC_PtStoneList;
            const int idx = m_style == Small    ? 0
                            : m_style == Raised ? int(cc_resmix->IC_NowStImg3DIdx)
                                                : int(cc_resmix->IC_NowStImg2DIdx);
            add(idx);
            for (const QImage& img : sets.value(idx))
                add(img.cacheKey());
            add(cc_resmix->IC_3DSHADOW.cacheKey());
        }
        wanted.append(char(wtdown));
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const KQIC_Stone st = at(board, c, r, wtdown);
                wanted.append(char(st.c_type)).append(char(st.c_col));
            }
    }
    if (m_kept.shows(wanted)) {
        update_View();
        return;
    }
    // the board layer is owed the empty board with its coordinates and these pieces: the
    // first paint puts them straight on the screen, the layer is drawn when it is next
    // drawn on or shown again
    TOwed owed{codes(), {}};
    if (board)
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (const KQIC_Stone st = at(board, c, r, wtdown); pieceImage(st))
                    owed.pieces.append({QPoint(c, r), st});
    m_kept.owe(std::move(wanted), std::move(owed));
    update_View();
}

void TKQICPaintCtrl::paint_Owed(QPainter& g, const TOwed& owed)
{
    // the pieces' pictures are drawn to the square's size: put down as they are (a smooth
    // transform hint would take the slower path of transformed pictures)
    for (const auto& [sq, st] : owed.pieces)
        draw_Piece(g, sq.x(), sq.y(), st);
}

void TKQICPaintCtrl::Draw_Stone(int x, int y, bool wtdown, const TKQICBoard* board)
{
    if (!board || !onBoard(x, y))
        return;
    const QPoint d = toDisp(x, y, wtdown);
    redraw_Square(d.x(), d.y(), wtdown, board, true);
}

void TKQICPaintCtrl::clrDraw_Stone(int x, int y, bool wtdown, const TKQICBoard* board)
{
    if (!onBoard(x, y))
        return;
    const QPoint d = toDisp(x, y, wtdown);
    redraw_Square(d.x(), d.y(), wtdown, board, false);
}

void TKQICPaintCtrl::Draw_MoveMarks(const QList<QPoint>* list, const TKQICBoard* board, bool wtdown)
{
    if (m_style == Small || !list || list->isEmpty() || !cc_resmix || cc_resmix->IC_MOVMARK.isNull() ||
        cc_resmix->IC_MOVMARKSRC.isNull())
        return;
    QPainter g(&drawnBoard());
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < list->size(); ++i) {
        const QPoint b = list->at(i);
        if (!onBoard(b.x(), b.y()))
            continue;
        const QPoint d = toDisp(b.x(), b.y(), wtdown);
        const QRect sq = squareRect(d.x(), d.y());
        g.drawImage(sq, i == 0 ? cc_resmix->IC_MOVMARKSRC : cc_resmix->IC_MOVMARK);
        draw_Piece(g, d.x(), d.y(), at(board, d.x(), d.y(), wtdown), m_style == Raised ? sq : QRect());
        if (m_style == Raised && d.y() < 7)
            draw_Piece(g, d.x(), d.y() + 1, at(board, d.x(), d.y() + 1, wtdown), sq);
    }
    g.end();
    update_View();
}

void TKQICPaintCtrl::clrDraw_MoveMarks(const QList<QPoint>* list, const TKQICBoard* board, bool wtdown)
{
    if (m_style == Small || !list || list->isEmpty())
        return;
    for (const QPoint& b : *list) {
        if (!onBoard(b.x(), b.y()))
            continue;
        const QPoint d = toDisp(b.x(), b.y(), wtdown);
        const QRect sq = squareRect(d.x(), d.y());
        copyBack(sq);
        QPainter g(&drawnBoard());
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        draw_Piece(g, d.x(), d.y(), at(board, d.x(), d.y(), wtdown), m_style == Raised ? sq : QRect());
        if (m_style == Raised && d.y() < 7)
            draw_Piece(g, d.x(), d.y() + 1, at(board, d.x(), d.y() + 1, wtdown), sq);
    }
    update_View();
}

void TKQICPaintCtrl::Draw_MouseMark(int col, int row, int kind)
{
    if (!onBoard(col, row))
        return;
    // Status marks are drawn frames: the last move's two squares and the square under the
    // mouse, each inside its square; one picture of each per square size.
    const int u = ST_UnitSz, pic = kind == 3 ? 0 : (kind == 1 ? 1 : 2);
    if (m_markPicsFor != u) {
        for (int k = 0; k < 3; ++k) {
            QImage& img = m_markPics[k];
            img = blankLayer(u, u);
            QPainter g(&img);
            g.setRenderHint(QPainter::Antialiasing);
            if (k == 0) {
                g.setPen(QPen(QColor(30, 90, 200, 220), 3));
                g.setBrush(QColor(30, 90, 200, 40));
            } else if (k == 1) {
                g.setPen(QPen(QColor(40, 160, 40, 200), 2));
                g.setBrush(Qt::NoBrush);
            } else {
                g.setPen(QPen(QColor(220, 40, 30, 230), 3));
                g.setBrush(Qt::NoBrush);
            }
            g.drawRect(QRectF(1.5, 1.5, u - 3, u - 3));
        }
        m_markPicsFor = u;
    }
    QPainter g(&m_stsMarks.image());
    g.drawImage(col * u, row * u, m_markPics[pic]);
    g.end();
    m_stsMarks.markUsed(QRect(col * u, row * u, u, u));
    update_View();
}

void TKQICPaintCtrl::clrDraw_StsMarkLayer()
{
    m_stsMarks.clear();
    update_View();
}

void TKQICPaintCtrl::clrDraw_ChrNumMarks()
{
    m_chrMarks.clear();
    update_View();
}

void TKQICPaintCtrl::clrDraw_MoveStoneImg()
{
    ctl_stMoveImg.fill(Qt::transparent);
    update_View();
}

void TKQICPaintCtrl::Draw_ChrMark(int col, int row, const QString& text)
{
    if (!onBoard(col, row))
        return;
    const int u = ST_UnitSz;
    const int size = u <= 49 ? 18 : (u <= 74 ? 28 : 32);
    QPainter g(&m_chrMarks.image());
    m_chrMarks.markUsed(QRect(col * u - u / 2, row * u - u / 2, 2 * u, 2 * u)); // a wide letter too
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(size);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(220, 0, 0));
    // The letter sits on its own square, centred.
    g.drawText(QRect(col * u, row * u, u, u), Qt::AlignCenter, text);
    g.end();
    update_View();
}

QRect TKQICPaintCtrl::deadSlot(int colour, int index, bool wtdown) const
{
    const bool left = (colour == KQIC_WHITE && wtdown) || (colour == KQIC_BLACK && !wtdown);
    if (left)
        return QRect(1, (m_style == Raised ? ST_UnitSz - 40 : 0) + 1 + 28 * index, 28, 28);
    return QRect(ctl_board.width() - 29, ctl_board.height() - 28 * (index + 1) - 1, 28, 28);
}

void TKQICPaintCtrl::Draw_NMDeadInBoard(const KQIC_Stone& piece, int index, bool wtdown)
{
    if (m_style == Small || !cc_resmix || piece.c_type < 1 || piece.c_type > 6 ||
        (piece.c_col != KQIC_WHITE && piece.c_col != KQIC_BLACK))
        return;
    const int item = piece.c_col == KQIC_WHITE ? piece.c_type - 1 : piece.c_type + 5;
    if (item >= cc_resmix->IC_NMStoneList.size())
        return;
    QPainter g(&drawnBoard());
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(deadSlot(piece.c_col, index, wtdown), cc_resmix->IC_NMStoneList[item]);
    g.end();
    update_View();
}

void TKQICPaintCtrl::Draw_NMDeadInBoard(const QList<KQIC_Stone>* list, bool wtdown)
{
    if (!list)
        return;
    for (int i = 0; i < list->size(); ++i)
        Draw_NMDeadInBoard(list->at(i), i, wtdown);
}

void TKQICPaintCtrl::Draw_NMDeadInBoard(const QList<KQIC_Stone>* list1, const QList<KQIC_Stone>* list2, bool wtdown)
{
    Draw_NMDeadInBoard(list1, wtdown);
    Draw_NMDeadInBoard(list2, wtdown);
}

void TKQICPaintCtrl::Draw_ClrNMDeadInBoard(int colour, int index, bool wtdown)
{
    if (m_style == Small)
        return;
    copyBack(deadSlot(colour, index, wtdown));
    update_View();
}

void TKQICPaintCtrl::play_Kind(int kind)
{
    if (!is_SdPlay || m_style == Small || !cc_resmix || !playWave)
        return;
    const QByteArray* w = kind == 1   ? &cc_resmix->WAVEHANDLE_IC_GO
                          : kind == 2 ? &cc_resmix->WAVEHANDLE_IC_EAT
                          : kind == 3 ? &cc_resmix->WAVEHANDLE_IC_CHK
                                      : nullptr;
    if (w)
        playWave(*w);
}

void TKQICPaintCtrl::Draw_StoneMove(const KQIC_MOVPOS& move, const KQIC_Stone& moved, const KQIC_Stone& captured,
                                    const QList<QPoint>* marks, bool wtdown, const TKQICBoard* board, int sound)
{
    to_StopMoveStone();
    clrDraw_StsMarkLayer();
    const QPoint s = move.src_pos, t = move.dst_pos;
    if (!board || !onBoard(s.x(), s.y()) || !onBoard(t.x(), t.y()))
        return;
    clrDraw_Stone(s.x(), s.y(), wtdown, board);
    const QPoint ds = toDisp(s.x(), s.y(), wtdown), dt = toDisp(t.x(), t.y(), wtdown);
    const bool aside = hasPiece(captured) && captured.c_pos != t && is_ICPosValid(captured.c_pos);
    const bool animate = cc_resmix && cc_resmix->IC_StoneMove && m_style != Small;
    if (!animate) {
        clrDraw_MoveMarks(marks, board, wtdown);
        if (aside)
            clrDraw_Stone(captured.c_pos.x(), captured.c_pos.y(), wtdown, board);
        Draw_Stone(t.x(), t.y(), wtdown, board);
        play_Kind(sound);
        Draw_MouseMark(ds.x(), ds.y(), 1);
        Draw_MouseMark(dt.x(), dt.y(), 2);
        return;
    }
    // The moving picture: the piece alone, placed over the from-square.
    const int u = ST_UnitSz;
    ctl_stMoveImg.fill(Qt::transparent);
    if (const QImage* img = pieceImage(moved)) {
        QPainter g(&ctl_stMoveImg);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_style == Raised) {
            const int p = img->height() * u / qMax(1, img->width());
            g.drawImage(QRect(0, 2 * u - u / 10 - p, u, p), *img);
        } else {
            g.drawImage(QRect(0, 0, u, u), *img);
        }
    }
    m_movePos = QPoint(40 + u * ds.x(), m_style == Raised ? u * ds.y() : 40 + u * ds.y());
    m_anim = plan_Move(dt.x() - ds.x(), dt.y() - ds.y(), u);
    mvstep_ct = m_anim.ticks;
    mv_movs.src_pos = ds;
    mv_movs.dst_pos = dt;
    mv_icst = moved;
    mv_sound = sound;
    mv_deadstoen = captured;
    mv_iswtdown = wtdown;
    // The copy shows the position before the slide ends: the captured piece still stands.
    mv_srcbd.copy_OneBoard(*board);
    mv_srcbd.the_borad[t.x() * 8 + t.y()] = KQIC_Stone{};
    if (hasPiece(captured) && is_ICPosValid(captured.c_pos))
        mv_srcbd.the_borad[captured.c_pos.x() * 8 + captured.c_pos.y()] = captured;
    clrDraw_MoveMarks(marks, &mv_srcbd, wtdown);
    mv_srcbd.the_borad[t.x() * 8 + t.y()] = board->the_borad[t.x() * 8 + t.y()];
    if (aside)
        mv_srcbd.the_borad[captured.c_pos.x() * 8 + captured.c_pos.y()] = KQIC_Stone{};
    m_moveVisible = true;
    ctl_tm.setInterval(m_anim.interval);
    ctl_tm.start();
    update_View();
}

void TKQICPaintCtrl::on_Tick()
{
    if (mvstep_ct <= 0) {
        to_StopMoveStone();
        return;
    }
    m_movePos += QPoint(m_anim.stepX, m_anim.stepY);
    --mvstep_ct;
    update_View();
}

void TKQICPaintCtrl::to_StopMoveStone()
{
    if (!ctl_tm.isActive())
        return;
    ctl_tm.stop();
    m_moveVisible = false;
    // mv_movs holds display squares; the copy is read through the kept orientation.
    const QPoint bt = toDisp(mv_movs.dst_pos.x(), mv_movs.dst_pos.y(), mv_iswtdown);
    if (hasPiece(mv_deadstoen) && mv_deadstoen.c_pos != bt && is_ICPosValid(mv_deadstoen.c_pos))
        clrDraw_Stone(mv_deadstoen.c_pos.x(), mv_deadstoen.c_pos.y(), mv_iswtdown, &mv_srcbd);
    Draw_Stone(bt.x(), bt.y(), mv_iswtdown, &mv_srcbd);
    play_Kind(mv_sound);
    clrDraw_StsMarkLayer();
    Draw_MouseMark(mv_movs.src_pos.x(), mv_movs.src_pos.y(), 1);
    Draw_MouseMark(mv_movs.dst_pos.x(), mv_movs.dst_pos.y(), 2);
}

void TKQICPaintCtrl::set_Visible(bool b)
{
    if (!b && !m_hidden) {
        m_hidden = true;
        if (cc_resmix) {
            sdmvav_temp = cc_resmix->IC_StoneMove;
            cc_resmix->IC_StoneMove = false;
        }
    } else if (b && m_hidden) {
        m_hidden = false;
        if (cc_resmix)
            cc_resmix->IC_StoneMove = sdmvav_temp;
    }
    m_moveVisible = false;
    if (ctl_view)
        ctl_view->setVisible(b);
}

QImage TKQICPaintCtrl::compose_Image() const
{
    settle_Board();
    QImage out = ctl_board.copy();
    QPainter p(&out);
    p.drawImage(squareOrigin(), m_chrMarks.image());
    p.drawImage(squareOrigin(), m_stsMarks.image());
    if (m_moveVisible)
        p.drawImage(m_movePos, ctl_stMoveImg);
    return out;
}

void TKQICPaintCtrl::paint_View(QPainter& p, const QRect& clip) const
{
    // the first paint of a full redraw of an opaque board without coordinates puts the
    // empty board and the pieces straight on the screen (the paint event's region clips
    // the pieces)
    if (const TOwed* owed = m_kept.putStraight([this](const TOwed& o) { return m_opaque && o.codes == 0; })) {
        KQBoardPaint::drawPart(p, img_bgbmp, clip, m_opaqueFrom);
        const_cast<TKQICPaintCtrl*>(this)->paint_Owed(p, *owed);
    } else {
        settle_Board();
        KQBoardPaint::drawPart(p, ctl_board, clip, m_opaqueFrom);
    }
    // the layers above the board add only where they hold marks
    m_chrMarks.paint(p, clip, squareOrigin());
    m_stsMarks.paint(p, clip, squareOrigin());
    if (m_moveVisible) {
        p.setClipRect(clip);
        p.drawImage(m_movePos, ctl_stMoveImg);
    }
}

void TKQICPaintCtrl::update_View()
{
    if (ctl_view)
        ctl_view->update();
}
