/*
 * A button that paints itself from pictures, veils and frame lines. Setters change fields and end
 * in to_rePaint, which also recomputes the positions of icon and caption, or in to_drawBaseImg,
 * which just redetermines the state. Both reach compose, which stores the state in now_img and
 * asks for an update; paintEvent then builds the picture in crt_DwDrctBmp. The states are 1
 * normal, 2 hot, 3 pressed or down, and 4 disabled, and they index the picture and colour arrays.
 * Mouse and space key go through Click, which flips the down state where allowed and emits the
 * signals.
 */
#include "controls/CKQImgGdiBitBtn.h"

#include "controls/CKQCtrlPaint.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

using KQPaint::argb;

namespace {
// Alpha comes first in argb, so these are translucent and tint what lies below them.
const QColor kAmber = argb(145, 253, 190, 38);
const QColor kRaisedLight = argb(85, 255, 255, 255);
const QColor kRaisedDark = argb(85, 0, 0, 0);
QColor grey(int a, int v)
{
    return argb(a, v, v, v);
}
void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c)
{
    p.setPen(QPen(c, 1));
    p.drawLine(x1, y1, x2, y2);
}
} // namespace

TKQImgGdiBitBtn::TKQImgGdiBitBtn(QWidget* parent) : QAbstractButton(parent)
{
    btfont = font();
    kq_colOk = kq_colHot = kq_colPrs = QColor(Qt::black);
    setAttribute(Qt::WA_Hover, true);
    setMouseTracking(true);
    // Lets the button take focus by tab and by click; the space key handlers depend on it.
    setFocusPolicy(Qt::StrongFocus);
    resize(120, 28);
}

TKQImgGdiBitBtn::~TKQImgGdiBitBtn() = default;

// ---- setters ----------------------------------------------------------------------

void TKQImgGdiBitBtn::set_Caption(const QString& v)
{
    if (v == kq_capstr)
        return;
    kq_capstr = v;
    // Keeps the base class text in step, which Qt uses for accessibility and shortcuts; painting
    // uses kq_capstr.
    setText(v);
    to_rePaint();
}

void TKQImgGdiBitBtn::set_S_Enabled(bool v)
{
    if (v == m_enabled)
        return;
    // Stored before setEnabled, because that call runs changeEvent at once, which compares
    // m_enabled with isEnabled() and would otherwise do the same work.
    m_enabled = v;
    setEnabled(v);
    m_down = false;
    to_drawBaseImg();
}

// Replaces the normal text colour along with the font, so a colour set earlier is lost.
void TKQImgGdiBitBtn::set_S_Font(const QFont& f, const QColor& color)
{
    btfont = f;
    kq_colOk = color;
    to_rePaint();
}

// Pressed text follows the hot colour; a different pressed colour has to be set afterwards.
// Nothing is repainted here.
void TKQImgGdiBitBtn::set_S_HotFontColor(const QColor& c)
{
    kq_colHot = c;
    kq_colPrs = c;
}

void TKQImgGdiBitBtn::set_S_ShowPic(const QImage& v)
{
    pic_sok = v;
    // Icon display follows the picture: a null one switches it off, a real one switches it on.
    m_showIcon = !v.isNull();
    to_rePaint();
}

void TKQImgGdiBitBtn::set_S_DisableShowPic(const QImage& v)
{
    pic_sno = v;
    // Repaints just when this picture is the one on screen. Layout measures pic_sok alone, so both
    // icons should have the same size.
    if (!v.isNull() && m_showIcon && !isEnabled())
        to_rePaint();
}

void TKQImgGdiBitBtn::set_S_ShowPicLayout(TButtonLayout v)
{
    change(m_layout, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_S_Spacing(int v)
{
    change(m_spacing, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_S_bkTransparent(bool v)
{
    // Affects the background and not the positions, so no new layout is needed.
    change(m_bkTransparent, v, &TKQImgGdiBitBtn::to_drawBaseImg);
}

void TKQImgGdiBitBtn::set_S_IsShowIcon(bool v)
{
    change(m_showIcon, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_s_AlowDown(bool v)
{
    if (v == m_allowDown)
        return;
    m_allowDown = v;
    // A button that was down must now show another state; allowing it changes nothing on screen by
    // itself.
    if (!v)
        to_drawBaseImg();
}

void TKQImgGdiBitBtn::set_S_TextAlignment(TAlignment v)
{
    change(m_textAlign, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_S_TextMargin(int v)
{
    // Margins are cut to the present width, so the button should have its size before they are
    // set: a margin of 10 on a width of 4 becomes 4.
    change(m_textMargin, qBound(0, v, width()), &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_S_IconAlignment(TAlignment v)
{
    change(m_iconAlign, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_S_IconMargin(int v)
{
    change(m_iconMargin, qBound(0, v, width()), &TKQImgGdiBitBtn::to_rePaint);
}

// Sets the down state without emitting a signal. Staying down must have been allowed before, and a
// disabled button ignores the call.
void TKQImgGdiBitBtn::set_Down(bool v)
{
    if (!m_allowDown) {
        m_down = false;
        return;
    }
    if (isEnabled() && v != m_down) {
        m_down = v;
        to_drawBaseImg();
    }
}

void TKQImgGdiBitBtn::set_S_IsDrawBoard3D(bool v)
{
    change(Is_InLine3D, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_DrawBoard(bool v)
{
    change(is_dwboard, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_DrawRndRectBoard(bool v)
{
    change(is_bdRndRec, v, &TKQImgGdiBitBtn::to_rePaint);
}

void TKQImgGdiBitBtn::set_S_BKTimageCtrl(QWidget* ctrl)
{
    // Null is ignored, so a background control once set stays in use.
    if (!ctrl)
        return;
    m_bkctrl = ctrl;
    reSet_BakImg();
}

// ---- operations -------------------------------------------------------------------

void TKQImgGdiBitBtn::Click()
{
    if (isEnabled() && m_allowDown) {
        m_down = !m_down;
        // A button that comes up is shown hot, as the click normally leaves the pointer over it.
        const int st = m_down ? 3 : 2;
        if (st != now_img)
            compose(st);
    }
    // Signals go out after the state has changed, so a slot sees the new value. The base class
    // signal is emitted by hand because the event handlers below bypass the base class's click
    // handling.
    Q_EMIT OnClick();
    Q_EMIT clicked(m_down);
}

void TKQImgGdiBitBtn::capt_ImgCtrlBk()
{
    // Without a control or a real size the previous capture stays.
    if (!m_bkctrl || width() <= 0 || height() <= 0)
        return;
    img_trsptbk = KQPaint::captureUnder(m_bkctrl, this);
}

void TKQImgGdiBitBtn::reSet_BakImg()
{
    capt_ImgCtrlBk();
    to_rePaint();
}

void TKQImgGdiBitBtn::reDraw_BkChanged()
{
    if (m_bkctrl) {
        capt_ImgCtrlBk();
        // Keeps the state now shown, so a fresh background does not disturb a hot or pressed look.
        compose(now_img);
    } else {
        reSet_BakImg();
    }
}

// Takes the picture without repainting; null keeps the old one.
void TKQImgGdiBitBtn::setBmpPic_Norm(const QImage& bmp)
{
    if (!bmp.isNull())
        pic_bknom = bmp;
}

void TKQImgGdiBitBtn::to_rePaint()
{
    // The width may have shrunk since the margins were set, so they are cut again before the
    // positions are computed from them.
    m_textMargin = qBound(0, m_textMargin, width());
    m_iconMargin = qBound(0, m_iconMargin, width());
    set_LabelPos();
    to_drawBaseImg();
}

// The order sets the priority: disabled wins over down, and down over hot. The real cursor
// position is checked too, since underMouse rests on enter and leave events.
int TKQImgGdiBitBtn::stateNow() const
{
    if (!isEnabled())
        return 4;
    if (m_allowDown && m_down)
        return 3;
    if (underMouse() && rect().contains(mapFromGlobal(QCursor::pos())))
        return 2;
    return 1;
}

void TKQImgGdiBitBtn::to_drawBaseImg()
{
    compose(stateNow());
}

// Draws nothing itself. Qt merges pending updates, so a row of setter calls normally ends in one
// paint with the final values.
void TKQImgGdiBitBtn::compose(int state)
{
    now_img = state;
    update();
}

// Computes the top left corners of icon and caption from alignment, margins and layout. Results
// are kept from going negative where the content is larger than the button.
void TKQImgGdiBitBtn::set_LabelPos()
{
    const int W = width(), H = height();
    const QFontMetrics fm(btfont);
    // Cutting the text width to the button keeps W - tw at zero or more in the branches below.
    const int tw = qBound(0, fm.horizontalAdvance(kq_capstr), W);
    const int th = fm.height();
    const int pw = pic_sok.width(), ph = pic_sok.height();
    const int sp = m_spacing, tm = m_textMargin, im = m_iconMargin;
    auto atLeast0 = [](int v) { return v < 0 ? 0 : v; };
    cap_left = cap_top = icon_left = icon_top = 0;

    if (kq_capstr.isEmpty()) {
        if (!pic_sok.isNull() && m_showIcon) {
            icon_left = atLeast0((W - pw) / 2);
            icon_top = atLeast0((H - ph) / 2);
            if (m_iconAlign == taLeftJustify)
                icon_left = im;
            else if (m_iconAlign == taRightJustify)
                icon_left = atLeast0(W - pw - im);
        }
        return;
    }
    if (!m_showIcon) {
        cap_left = atLeast0((W - tw) / 2);
        cap_top = atLeast0((H - th) / 2);
        // The left margin counts only while it is smaller than the centred position: with width
        // 120, text 100 and margin 20, the caption stays at 10.
        if (m_textAlign == taLeftJustify && tm < cap_left)
            cap_left = tm;
        else if (m_textAlign == taRightJustify)
            cap_left = atLeast0(W - tw - tm);
        return;
    }
    switch (m_layout) {
    case blGlyphLeft:
        cap_top = atLeast0((H - th) / 2);
        icon_top = atLeast0((H - ph) / 2);
        if (m_iconAlign == taLeftJustify) {
            icon_left = (im >= 0 && im < W) ? im : 0;
            if (m_textAlign == taRightJustify) {
                cap_left = atLeast0(W - tw - tm);
            } else {
                // First place for text after the icon: 10 + 16 + 6 = 32 for icon margin 10, a 16
                // pixel icon and text margin 6.
                const int s = icon_left + pw + tm;
                if (W <= s)
                    cap_left = W - 1;
                else if (m_textAlign == taLeftJustify)
                    cap_left = s;
                else {
                    // Centres the caption in the space right of the icon. At width 120 with s =
                    // 32, text 40 and margin 6, r is 54 and half 27, giving 32 - 6 + 27 = 53. If
                    // there is too little room the caption starts at s.
                    const int r = W - s - tw + tm;
                    if (r < 1)
                        cap_left = s;
                    else {
                        const int half = r / 2;
                        cap_left = tm < half ? s - tm + half : s;
                    }
                }
            }
        } else {
            // Icon, spacing and caption are centred as one group. Without free space the icon goes
            // to the left edge and the caption ends at the right edge, even if they overlap.
            const int f = W - pw - tw - sp;
            if (f > 0) {
                icon_left = f / 2;
                cap_left = W - tw - f / 2;
            } else {
                icon_left = 0;
                cap_left = W - tw;
            }
        }
        break;
    case blGlyphRight:
        cap_top = atLeast0((H - th) / 2);
        icon_top = atLeast0((H - ph) / 2);
        if (m_iconAlign == taRightJustify) {
            icon_left = atLeast0(W - pw - im);
            if (m_textAlign == taLeftJustify) {
                cap_left = W >= tm ? tm : 0;
            } else {
                // r is the place where the caption ends one text margin before the icon. Centred
                // text takes the middle between that and the left margin: r = 48 and margin 6 give
                // 27.
                const int r = atLeast0(icon_left - tm - tw);
                cap_left = m_textAlign == taRightJustify ? r : (r + tm) / 2;
            }
        } else {
            const int f = W - pw - tw - sp;
            if (f > 0) {
                cap_left = f / 2;
                icon_left = W - f / 2 - pw;
            } else {
                cap_left = 0;
                icon_left = W - pw;
            }
            // An icon wider than the button would otherwise start left of it.
            icon_left = atLeast0(icon_left);
        }
        break;
    case blGlyphTop:
    case blGlyphBottom: {
        if (m_textAlign == taLeftJustify)
            cap_left = tm;
        else if (m_textAlign == taRightJustify)
            cap_left = atLeast0(W - tw - tm);
        else {
            cap_left = (W - tw) / 2;
            if (cap_left < 0)
                cap_left = m_layout == blGlyphTop ? 1 : 0;
        }
        if (m_iconAlign == taLeftJustify)
            icon_left = im;
        else if (m_iconAlign == taRightJustify)
            icon_left = atLeast0(W - pw - im);
        else
            icon_left = atLeast0((W - pw) / 2);
        // Free height after icon, caption and spacing, split above and below. Height 60, icon 32,
        // text 14 and spacing 3 leave 11: the icon goes to 5 and the caption to 60 - 14 - 5 = 41.
        // The odd pixel falls into the gap between them.
        const int g = H - ph - th - sp;
        if (m_layout == blGlyphTop) {
            if (g > 0) {
                icon_top = g / 2;
                cap_top = H - th - g / 2;
            } else {
                icon_top = 0;
                cap_top = atLeast0(H - th);
            }
        } else if (g > 0) {
            cap_top = g / 2;
            icon_top = H - ph - g / 2;
        } else {
            cap_top = 0;
            icon_top = atLeast0(H - ph);
        }
        break;
    }
    }
}

// ---- composing ----------------------------------------------------------------------

QImage TKQImgGdiBitBtn::crt_DwDrctBmp(int state) const
{
    // The polygons used for drawing must match the current size before any frame is painted.
    ensureGeometry();
    const int W = qMax(1, width()), H = qMax(1, height());
    QImage out(W, H, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Guards the array accesses with state - 1 below.
    if (state < 1 || state > 4)
        return out;
    const QImage* pics[4] = {&pic_bknom, &pic_bkhot, &pic_bkpress, &pic_bkfalse};
    const QImage& img = *pics[state - 1];
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_bkctrl && !img_trsptbk.isNull())
        p.drawImage(0, 0, img_trsptbk);
    // A transparent button leaves out picture and frame when normal or disabled; hot and pressed
    // still draw them.
    if (!(m_bkTransparent && (state == 1 || state == 4)))
        draw_BtnBkImgWithBoard(p, img, state);

    // Pressing moves icon and caption by one pixel. A button that stays down in the raised style
    // is left in place.
    const bool shift = state == 3 && !(is_DownRaise && m_allowDown && m_down);
    if (m_showIcon) {
        if (state == 4)
            p.drawImage(icon_left, icon_top, pic_sno);
        else if (shift)
            p.drawImage(icon_left + 1, icon_top + 1, pic_sok);
        else
            p.drawImage(icon_left, icon_top, pic_sok);
    }
    const QColor cols[4] = {kq_colOk, kq_colHot, kq_colPrs, kq_colNo};
    if (!kq_capstr.isEmpty()) {
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(btfont);
        p.setPen(cols[state - 1]);
        const int d = shift ? 1 : 0;
        // The extra width keeps long text from being cut by the rectangle; it runs on to the
        // button's edge.
        const QRect r(cap_left + d, cap_top + d, W + 100, QFontMetrics(btfont).height());
        // Painting twice on the same spot strengthens the smoothed edges of the letters.
        for (int i = 0; i < 2; ++i)
            p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, kq_capstr);
    }
    return out;
}

void TKQImgGdiBitBtn::drawPicture(QPainter& p, const QImage& img) const
{
    if (!img.isNull())
        p.drawImage(QRect(0, 0, width(), height()), img);
}

// Draws the translucent white look in place of a picture. The rounded method paints veil and frame
// together; the square style needs two calls, and without a frame just the veil remains.
void TKQImgGdiBitBtn::drawVeilCase(QPainter& p, int state) const
{
    if (is_dwboard || only_hotboard) {
        if (is_bdRndRec)
            draw_BtnRndRectBoard_HotTransParent(p, state);
        else {
            draw_OnlyImg_HotTransParent(p);
            draw_OnlyBoard_HotTransParent(p, state);
        }
    } else {
        draw_OnlyImg_HotTransParent(p);
    }
}

// Chooses picture, veil and frame for one state. The order of the tests matters: a raised toggle
// that is pressed comes first, then the veil, then the frame shown in these states alone, then the
// permanent frame.
void TKQImgGdiBitBtn::draw_BtnBkImgWithBoard(QPainter& p, const QImage& img, int state) const
{
    // In some rounded cases a missing picture means that the frame is left out as well.
    const bool hasImg = !img.isNull();
    if (state == 2 || state == 3) {
        if (state == 3 && !transparent_prs && raisedToggle()) {
            if (!is_dwboard && !only_hotboard)
                drawPicture(p, img);
            else if (!is_bdRndRec) {
                drawPicture(p, img);
                draw_BtnBoardLine(p, state);
            } else if (hasImg)
                draw_BtnRndRectBoard(p, img, state);
            return;
        }
        if (transparent_hot) {
            drawVeilCase(p, state);
            return;
        }
        if (only_hotboard) {
            if (!is_bdRndRec) {
                drawPicture(p, img);
                draw_BtnBoardLine(p, state);
            } else if (hasImg)
                draw_BtnRndRectBoard(p, img, state);
            return;
        }
        if (!(is_dwboard && is_bdRndRec)) {
            drawPicture(p, img);
            if (is_dwboard)
                draw_BtnBoardLine(p, state);
            return;
        }
        // the rounded style is painted once here and once below, deepening its edges
        draw_BtnRndRectBoard(p, img, state);
    }
    if (state == 1 && m_bkTransparent)
        return;
    if (state == 1 && m_nmTransparent) {
        drawVeilCase(p, state);
        return;
    }
    // Reached by the normal and disabled states, and by the rounded hot or pressed case from
    // above.
    if (is_dwboard && is_bdRndRec)
        draw_BtnRndRectBoard(p, img, state);
    else {
        drawPicture(p, img);
        if (is_dwboard)
            draw_BtnBoardLine(p, state);
    }
}

// Lines on the left and top in one tone, right and bottom in the other; raised = false swaps them,
// so the button looks sunken. The ends stop short of the corners, which the rounded outline cuts
// off.
void TKQImgGdiBitBtn::edges3D(QPainter& p, bool raised, const QColor& light, const QColor& dark) const
{
    const int W = width(), H = height();
    const QColor& l = raised ? light : dark;
    const QColor& d = raised ? dark : light;
    line(p, 1, 2, 1, H - 2, l);
    line(p, 2, 1, W - 3, 1, l);
    line(p, W - 2, 2, W - 2, H - 3, d);
    line(p, W - 3, H - 2, 2, H - 2, d);
}

// A half transparent two-pixel diagonal in each corner softens the step of the cut-off outline.
void TKQImgGdiBitBtn::cornerPixels(QPainter& p, int g) const
{
    const int W = width(), H = height();
    const QColor c = grey(128, g);
    line(p, 1, 0, 0, 1, c);
    line(p, W - 2, 0, W - 1, 1, c);
    line(p, W - 1, H - 2, W - 2, H - 1, c);
    line(p, 1, H - 1, 0, H - 2, c);
}

void TKQImgGdiBitBtn::draw_BtnBoardLine(QPainter& p, int state) const
{
    const int W = width(), H = height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // The outer line is darker, 66 instead of 86, while the button is hot or pressed.
    p.setPen(QPen(grey(255, (state == 1 || state == 4) ? 86 : 66), 1));
    // A one pixel pen makes drawRect cover one pixel more than its width, hence W - 1: at width
    // 120 it touches columns 0 to 119.
    p.drawRect(0, 0, W - 1, H - 1);
    if (!Is_InLine3D) {
        if (state != 4) {
            p.setPen(QPen(state == 1 ? grey(185, 242) : state == 2 ? kAmber : grey(145, 188), 1));
            p.drawRect(1, 1, W - 3, H - 3);
        }
    } else if (state != 4) {
        const bool raised = state != 3;
        const QColor& l = raised ? kRaisedLight : kRaisedDark;
        const QColor& d = raised ? kRaisedDark : kRaisedLight;
        line(p, 1, 1, 1, H - 2, l);
        line(p, 1, 1, W - 3, 1, l);
        line(p, W - 2, 1, W - 2, H - 2, d);
        line(p, W - 2, H - 2, 2, H - 2, d);
    }
    p.restore();
}

void TKQImgGdiBitBtn::draw_GduChgBkImg(QPainter& p, int state) const
{
    // The gradient is meant to lie over a captured background, so without a control for it nothing
    // is drawn.
    if (!m_bkctrl)
        return;
    const int W = width(), H = height();
    p.save();
    p.setPen(Qt::NoPen);
    if (state == 1 || state == 2) {
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0, grey(88, 240));
        g.setColorAt(1, grey(168, 240));
        p.setBrush(g);
        if (is_bdRndRec)
            p.drawPolygon(rndtpt_out);
        else
            p.drawRect(0, 0, W, H);
    } else {
        // Pressed and disabled fade from alpha 168 to 255 in the upper half and are solid below,
        // so no step shows where the halves meet. QRect::bottom() is the last row inside, hence
        // the + 1: for height 28 the fade ends at 14.
        QLinearGradient g(0, grct_gdchg_1.top(), 0, grct_gdchg_1.bottom() + 1);
        g.setColorAt(0, grey(168, 240));
        g.setColorAt(1, grey(255, 240));
        p.setBrush(g);
        if (is_bdRndRec)
            p.drawPolygon(rndtpt_out_grp);
        else
            p.drawRect(grct_gdchg_1);
        p.setBrush(grey(255, 240));
        p.drawRect(grct_gdchg_2);
    }
    p.restore();
}

void TKQImgGdiBitBtn::draw_BtnRndRectBoard(QPainter& p, const QImage& img, int state) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // With is_GduChgDraw the picture just decides whether a background is drawn; the gradient is
    // painted in its place.
    if (!img.isNull()) {
        if (is_GduChgDraw)
            draw_GduChgBkImg(p, state);
        else {
            // A texture brush repeats its image, so the picture is scaled to the button first; the
            // polygon then trims the corners.
            QBrush b(img.scaled(qMax(1, width()), qMax(1, height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            p.setPen(Qt::NoPen);
            p.setBrush(b);
            p.drawPolygon(rndtpt_out);
        }
    }
    int g = 66;
    if (state == 1 || state == 4) {
        if (state == 1) {
            if (Is_InLine3D)
                edges3D(p, true, kRaisedLight, kRaisedDark);
            else
                KQPaint::strokePolygon(p, rndtpt_in, grey(185, 242));
        }
        g = 86;
    } else if (state == 2 || raisedToggle()) {
        if (Is_InLine3D)
            edges3D(p, true, kRaisedLight, kRaisedDark);
        else
            KQPaint::strokePolygon(p, rndtpt_in, state == 3 ? kRaisedLight : kAmber);
    } else {
        // Pressed without the raised style: a transparent button that stays down gets a grey inner
        // line, otherwise the edges look sunken or the line is amber.
        if (m_bkTransparent && m_allowDown && m_down)
            KQPaint::strokePolygon(p, rndtpt_in, grey(145, 188));
        else if (Is_InLine3D)
            edges3D(p, false, kRaisedLight, kRaisedDark);
        else
            KQPaint::strokePolygon(p, rndtpt_in, kAmber);
    }
    KQPaint::strokePolygon(p, rndtpt_out, grey(255, g));
    cornerPixels(p, g);
    p.restore();
}

void TKQImgGdiBitBtn::draw_BtnRndRectBoard_HotTransParent(QPainter& p, int state) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (is_GduChgDraw)
        draw_GduChgBkImg(p, state);
    else {
        p.setPen(Qt::NoPen);
        // The veil is thinner in the normal state, alpha 88 against 128, so the hot state stands
        // out.
        p.setBrush(argb(state == 1 ? 88 : 128, 255, 255, 255));
        p.drawPolygon(rndtpt_out);
    }
    if (Is_InLine3D) {
        if (state == 2 || (state == 3 && raisedToggle())) {
            edges3D(p, true, argb(185, 255, 255, 255), kRaisedDark);
            KQPaint::strokePolygon(p, rndtpt_out, grey(255, 86));
        } else if (state == 3) {
            edges3D(p, false, kRaisedLight, kRaisedDark);
            KQPaint::strokePolygon(p, rndtpt_out, grey(255, 66));
        }
    } else {
        KQPaint::strokePolygon(p, rndtpt_out, grey(255, 66));
        KQPaint::strokePolygon(p, rndtpt_in, (m_nmTransparent && state == 1) ? argb(145, 255, 255, 255) : kAmber);
    }
    cornerPixels(p, 86);
    p.restore();
}

void TKQImgGdiBitBtn::draw_OnlyImg_HotTransParent(QPainter& p) const
{
    p.fillRect(0, 0, width(), height(), argb(128, 255, 255, 255));
}

void TKQImgGdiBitBtn::draw_OnlyBoard_HotTransParent(QPainter& p, int state) const
{
    const int W = width(), H = height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(255, 66), 1));
    p.drawRect(0, 0, W - 1, H - 1);
    if (Is_InLine3D) {
        if (state == 2 || state == 3) {
            const bool raised = state == 2;
            const QColor& l = raised ? kRaisedLight : kRaisedDark;
            const QColor& d = raised ? kRaisedDark : kRaisedLight;
            line(p, 1, 1, 1, H - 2, l);
            line(p, 1, 1, W - 3, 1, l);
            line(p, W - 2, 1, W - 2, H - 2, d);
            line(p, W - 2, H - 2, 2, H - 2, d);
        }
    } else {
        p.setPen(QPen((m_bkTransparent && m_allowDown && m_down) ? grey(145, 188) : kAmber, 1));
        p.drawRect(1, 1, W - 3, H - 3);
    }
    p.restore();
}

// Rebuilds the cached outlines when the size has changed. Both resizeEvent and crt_DwDrctBmp call
// it, so painting does not depend on the resize having been handled.
void TKQImgGdiBitBtn::ensureGeometry() const
{
    if (m_geomSize == size())
        return;
    m_geomSize = size();
    const int W = width(), H = height();
    rndtpt_out = KQPaint::outline8(W, H);
    rndtpt_out_grp = KQPaint::outline8Upper(W, H);
    rndtpt_in = KQPaint::inline12(W, H);
    grct_gdchg_1 = QRect(0, 0, W, H / 2);
    // Takes the remainder of the division, so both parts fill an odd height: 29 splits into 14 and
    // 15.
    grct_gdchg_2 = QRect(0, H / 2, W, H - H / 2);
}

// ---- events -----------------------------------------------------------------------

void TKQImgGdiBitBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, crt_DwDrctBmp(now_img));
    if (hasFocus() && isEnabled()) {
        p.setPen(QPen(QColor(0, 0, 0, 90), 1, Qt::DotLine));
        // Leaves three pixels free on each side: at width 120 the line runs from column 3 to 116.
        p.drawRect(3, 3, width() - 7, height() - 7);
    }
}

void TKQImgGdiBitBtn::enterEvent(QEnterEvent* e)
{
    QAbstractButton::enterEvent(e);
    if (!isEnabled())
        return;
    // A button that is down keeps its pressed look while the pointer passes over it.
    const int st = (m_allowDown && m_down) ? 3 : 2;
    if (st != now_img)
        compose(st);
}

void TKQImgGdiBitBtn::leaveEvent(QEvent* e)
{
    QAbstractButton::leaveEvent(e);
    if (!isEnabled())
        return;
    const int st = (m_allowDown && m_down) ? 3 : 1;
    if (st != now_img)
        compose(st);
}

void TKQImgGdiBitBtn::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        // Ignoring the event lets the parent have it.
        e->ignore();
        return;
    }
    // Marks that the press began here; a release without it is not taken as a click.
    m_pressedByMouse = true;
    compose(3);
    e->accept();
}

void TKQImgGdiBitBtn::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_pressedByMouse) {
        e->ignore();
        return;
    }
    // Cleared before the enabled test, so a button disabled during the press does not keep the
    // mark.
    m_pressedByMouse = false;
    if (!isEnabled())
        return;
    const bool inside = rect().contains(e->position().toPoint());
    // Released outside, the button falls back to normal and does not click, which lets the user
    // cancel by dragging away.
    const int st = (m_allowDown && m_down) ? 3 : (inside ? 2 : 1);
    if (st != now_img)
        compose(st);
    if (inside)
        Click();
    e->accept();
}

void TKQImgGdiBitBtn::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A left double click tells the owner; the other buttons do nothing.
    if (e->button() == Qt::LeftButton && isEnabled()) {
        // The press mark is not set here, so the release that follows is ignored: a double click
        // yields one click and this signal.
        Q_EMIT OnDBClick();
        e->accept();
        return;
    }
    e->ignore();
}

void TKQImgGdiBitBtn::keyPressEvent(QKeyEvent* e)
{
    // The key shows the pressed look here and acts on release. Auto-repeat is filtered out, or a
    // held key would click repeatedly.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        if (isEnabled())
            compose(3);
        e->accept();
        return;
    }
    // Goes to QWidget, passing over QAbstractButton, whose own key handling could click a second
    // time.
    QWidget::keyPressEvent(e);
}

void TKQImgGdiBitBtn::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        if (isEnabled()) {
            // Restores the look that fits the pointer position before Click, which changes it
            // further just for buttons that can stay down.
            to_drawBaseImg();
            Click();
        }
        e->accept();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void TKQImgGdiBitBtn::resizeEvent(QResizeEvent* e)
{
    QAbstractButton::resizeEvent(e);
    ensureGeometry();
    // The background part under the button depends on its size, so it is captured again before the
    // repaint.
    capt_ImgCtrlBk();
    to_rePaint();
}

void TKQImgGdiBitBtn::changeEvent(QEvent* e)
{
    QAbstractButton::changeEvent(e);
    // Catches enabling and disabling done through Qt directly, for instance on a parent, and drops
    // the down state as set_S_Enabled does.
    if (e->type() == QEvent::EnabledChange && isEnabled() != m_enabled) {
        m_enabled = isEnabled();
        m_down = false;
        to_drawBaseImg();
    }
}
