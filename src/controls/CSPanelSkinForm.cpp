/*
 * Draws and runs a frameless dialog that supplies its own title bar, background, resizing and
 * maximising. Size changes end in to_ReAlign, which rebuilds the outline, has draw_SkinBakImg
 * paint the skin into Image_Bak, lays out the panels and copies the strip under the title bar into
 * Image_TitlBak. Mouse input on the title bar and content panel arrives through eventFilter, while
 * resizing from the borders goes through WMNCHitTest and the form's own mouse handlers. The flag
 * is_max is the form's own maximised state, separate from Qt's window state; layout, outline, hit
 * test and shadow read it, so it has to change before the geometry does.
 */
#include "controls/CSPanelSkinForm.h"
#include "controls/CKQPlainText.h"

#include "controls/CFormShadow.h"
#include "controls/CKQCtrlPaint.h"
#include "controls/CKQImage.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <algorithm>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

namespace {
// The values double as the tens digit of a picture id and as the index into the widths table in
// titleButtonPicture, so order and numbers must stay in step with both.
enum BtnKind { Min = 0, Max = 1, Restore = 2, Close = 3 };
constexpr int kPicNormal = 0, kPicHover = 1, kPicDisabled = 2;

QScreen* screenOf(const QWidget* w)
{
    QScreen* s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

QRect workArea(const QWidget* w)
{
    // When Qt reports no screen, a fixed 1024 x 768 area at the origin stands in, so callers
    // always get a usable rectangle.
    QScreen* s = screenOf(w);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

QImage TSPanelSkinForm::titleButtonPicture(int id)
{
    if (id == 6050) {
        // title icon: a black and a white stone on a small board corner
        QImage img(22, 22, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 80, 30), 1));
        p.setBrush(QColor(226, 182, 104));
        p.drawRoundedRect(QRectF(1.5, 1.5, 19, 19), 3, 3);
        p.setPen(QPen(QColor(90, 60, 20, 160), 1));
        // k takes the values 6, 11 and 16, giving three grid lines each way; the added 0.5 centres
        // the thin pen on a pixel row or column.
        for (int k = 6; k <= 16; k += 5) {
            p.drawLine(QPointF(3, k + 0.5), QPointF(19, k + 0.5));
            p.drawLine(QPointF(k + 0.5, 3), QPointF(k + 0.5, 19));
        }
        QRadialGradient gb(QPointF(7, 7), 6);
        gb.setColorAt(0, QColor(90, 90, 90));
        gb.setColorAt(1, QColor(10, 10, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(gb);
        p.drawEllipse(QPointF(8.5, 8.5), 5, 5);
        QRadialGradient gw(QPointF(13, 13), 6);
        gw.setColorAt(0, Qt::white);
        gw.setColorAt(1, QColor(200, 200, 200));
        p.setBrush(gw);
        p.setPen(QPen(QColor(120, 120, 120), 0.8));
        p.drawEllipse(QPointF(14.5, 14.5), 5, 5);
        return img;
    }
    // The id encodes kind and state: 6031 gives kind 3 (Close) and state 1 (hover), while 6043
    // gives kind 4 and so a null image. The icon id 6050 would decode to kind 5, which is why it
    // is handled before this point.
    const int kind = (id - 6000) / 10, state = (id - 6000) % 10;
    if (kind < 0 || kind > 3 || state > 2)
        return {};
    const int widths[4] = {32, 26, 26, 49};
    const int W = widths[kind], H = 22;
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the button face: hanging from the top edge, rounded at the bottom
    QPainterPath face;
    // The rectangle starts at y = -4 with a corner radius of 4, so its upper rounding falls
    // outside the image and only the lower corners look round. Its bottom edge lies at -4 + 25.5 =
    // 21.5, inside the 22 pixel height.
    face.addRoundedRect(QRectF(0.5, -4, W - 1, H + 3.5), 4, 4);
    QLinearGradient g(0, 0, 0, H);
    if (state == kPicHover && kind == Close) {
        g.setColorAt(0, QColor(232, 96, 80));
        g.setColorAt(1, QColor(178, 30, 20));
    } else if (state == kPicHover) {
        g.setColorAt(0, QColor(255, 255, 255, 150));
        g.setColorAt(1, QColor(255, 255, 255, 70));
    } else if (kind == Close) {
        g.setColorAt(0, QColor(200, 80, 64, state == kPicDisabled ? 70 : 190));
        g.setColorAt(1, QColor(150, 40, 30, state == kPicDisabled ? 70 : 190));
    } else {
        g.setColorAt(0, QColor(255, 255, 255, 60));
        g.setColorAt(1, QColor(255, 255, 255, 20));
    }
    p.setPen(QPen(QColor(0, 0, 0, 80), 1));
    p.setBrush(g);
    p.drawPath(face);
    const QColor glyph = state == kPicDisabled ? QColor(255, 255, 255, 110) : QColor(255, 255, 255);
    QPen pen(glyph, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const qreal cx = W / 2.0, cy = H / 2.0;
    // Sets no pen of its own, so the same shape can be drawn twice: first in translucent black
    // shifted by 0.7 as a shadow, then in the glyph colour on top.
    auto drawGlyph = [&](QPainter& q) {
        switch (kind) {
        case Min:
            q.drawLine(QPointF(cx - 5, cy + 4), QPointF(cx + 5, cy + 4));
            break;
        case Max:
            q.drawRect(QRectF(cx - 5, cy - 5, 10, 9));
            q.drawLine(QPointF(cx - 5, cy - 4), QPointF(cx + 5, cy - 4));
            break;
        case Restore:
            q.drawRect(QRectF(cx - 6, cy - 2, 8, 7));
            q.drawPolyline(QPolygonF({QPointF(cx - 3, cy - 4), QPointF(cx - 3, cy - 6), QPointF(cx + 6, cy - 6),
                                      QPointF(cx + 6, cy + 1), QPointF(cx + 4, cy + 1)}));
            break;
        case Close:
            q.drawLine(QPointF(cx - 4.5, cy - 4.5), QPointF(cx + 4.5, cy + 4.5));
            q.drawLine(QPointF(cx + 4.5, cy - 4.5), QPointF(cx - 4.5, cy + 4.5));
            break;
        }
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(0.7, 0.7);
    drawGlyph(p);
    p.translate(-0.7, -0.7);
    p.setPen(pen);
    drawGlyph(p);
    return img;
}

TSPanelSkinForm::TSPanelSkinForm(QWidget* parent, Qt::WindowFlags extra)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | extra)
{
    // The steps below depend on each other: the buttons get their sizes in load_TitleBtnPics and
    // the caption its x in reset_TitleCapPos before to_ReAlign packs the buttons and fits the
    // caption between them. The resize here causes no layout yet, because Qt holds back the resize
    // event of a hidden widget until it is shown.
    setObjectName(QStringLiteral("SPanelSkinForm"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMouseTracking(true);
    resize(480, 320);

    Image_Bak = new TKQImage(this);
    Image_Bak->setObjectName(QStringLiteral("Image_Bak"));
    Image_Bak->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel_SPF_TitlBase = new QWidget(this);
    Panel_SPF_TitlBase->setObjectName(QStringLiteral("Panel_SPF_TitlBase"));
    Panel_SPF_ContBase = new QWidget(this);
    Panel_SPF_ContBase->setObjectName(QStringLiteral("Panel_SPF_ContBase"));
    Image_TitlBak = new TKQImage(Panel_SPF_TitlBase);
    Image_TitlBak->setObjectName(QStringLiteral("Image_TitlBak"));
    Img_Icon = new TKQImage(Panel_SPF_TitlBase);
    Img_Icon->setObjectName(QStringLiteral("Img_Icon"));
    Lab_Caption = new QLabel(Panel_SPF_TitlBase);
    Lab_Caption->setObjectName(QStringLiteral("Lab_Caption"));
    Lab_Caption->setTextFormat(Qt::PlainText); // titles can name rooms and players
    Lab_Caption->setAttribute(Qt::WA_TranslucentBackground);
    QFont cf = Lab_Caption->font();
    cf.setBold(true);
    Lab_Caption->setFont(cf);
    // the skins are dark under the title bar: a white caption unless a window says otherwise
    QPalette cp = Lab_Caption->palette();
    cp.setColor(QPalette::WindowText, Qt::white);
    Lab_Caption->setPalette(cp);
    Img_Min = new TKQImage(Panel_SPF_TitlBase);
    Img_Min->setObjectName(QStringLiteral("Img_Min"));
    Img_Norm = new TKQImage(Panel_SPF_TitlBase);
    Img_Norm->setObjectName(QStringLiteral("Img_Norm"));
    Img_Close = new TKQImage(Panel_SPF_TitlBase);
    Img_Close->setObjectName(QStringLiteral("Img_Close"));
    // These widgets report to eventFilter, which tells them apart by pointer. Mouse tracking is
    // needed so that moves without a pressed button are delivered too.
    for (QWidget* w :
         {static_cast<QWidget*>(Panel_SPF_TitlBase), static_cast<QWidget*>(Panel_SPF_ContBase),
          static_cast<QWidget*>(Image_TitlBak), static_cast<QWidget*>(Lab_Caption), static_cast<QWidget*>(Img_Min),
          static_cast<QWidget*>(Img_Norm), static_cast<QWidget*>(Img_Close)}) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
    Image_Bak->lower();

    load_TitleBtnPics();
    set_S_Title(QStringLiteral("SPanelSkinForm1"));
    reset_TitleCapPos();
    to_ReAlign();
}

// Defined here rather than in the header because the unique_ptr member needs the complete
// TFormShadow type to delete it.
TSPanelSkinForm::~TSPanelSkinForm() = default;

void TSPanelSkinForm::load_TitleBtnPics()
{
    // Both arrays are matched by index. The nm pictures take the 601x ids, which carry the
    // maximise glyph, and the max pictures the 602x ids with the restore glyph: the names tell the
    // state the window is in, not what the button will do.
    QImage* pics[13] = {&pic_min_nm,   &pic_min_ps,    &pic_min_dsb, &pic_nm_nm,   &pic_nm_ps,
                        &pic_nm_dsb,   &pic_max_nm,    &pic_max_ps,  &pic_max_dsb, &pic_close_nm,
                        &pic_close_ps, &pic_close_dsb, &pic_titicon};
    const int ids[13] = {6000, 6001, 6002, 6010, 6011, 6012, 6020, 6021, 6022, 6030, 6031, 6032, 6050};
    for (int i = 0; i < 13; ++i)
        *pics[i] = titleButtonPicture(ids[i]);
    Img_Min->resize(pic_min_nm.size());
    Img_Norm->resize(pic_nm_nm.size());
    Img_Close->resize(pic_close_nm.size());
    Img_Icon->resize(pic_titicon.size());
    Img_Min->set_Picture(pic_min_nm);
    Img_Norm->set_Picture(pic_nm_nm);
    Img_Close->set_Picture(pic_close_nm);
    Img_Icon->set_Picture(pic_titicon);
}

// ---- properties ---------------------------------------------------------------------

void TSPanelSkinForm::set_S_Title(const QString& v)
{
    if (v == FS_SSTitle)
        return;
    FS_SSTitle = v;
    KQSetPlainTitle(this, v);
    KQSetPlainText(Lab_Caption, v);
    Lab_Caption->adjustSize();
    // The 36 is the caption's x of 30 (5 + a 22 pixel icon + 3) plus a gap of 6. At a form width
    // of 480, Img_Min sits at 371 and the limit is 335. During construction Img_Min is still at x
    // = 0, so the limit is negative and no cut is made.
    const int limit = Img_Min->x() - 36;
    if (Lab_Caption->width() > limit && limit > 0)
        Lab_Caption->resize(limit, Lab_Caption->height());
}

void TSPanelSkinForm::set_S_SBkImgDwStyle(TSPnlSkFmImgDwStyle v)
{
    if (v == FS_SBkImgDwStyle)
        return;
    FS_SBkImgDwStyle = v;
    draw_SkinBakImg();
}

// Shares the caller's picture instead of copying it. The pointer is also part of what
// draw_SkinBakImg compares, so passing the same pointer again at the same size, style and state
// does not redraw the background.
void TSPanelSkinForm::set_S_SkinBakImg(const TKQSkinPicture& v)
{
    if (!v)
        return;
    pic_SkinBakImage = v;
    draw_SkinBakImg();
    update();
}

void TSPanelSkinForm::set_MFormSkinPic(const QImage& pic)
{
    pic_SkinBakImage.reset();
    // The new shared pointer makes draw_SkinBakImg see a changed picture, while the QImage copy
    // keeps its cacheKey, so backgrounds offered for the caller's picture still match. With a null
    // picture the draw returns at once and Image_Bak keeps what was painted last.
    if (!pic.isNull())
        pic_SkinBakImage = std::make_shared<const QImage>(pic);
    draw_SkinBakImg();
    update();
}

void TSPanelSkinForm::showBtnPicture(TKQImage* img, int state)
{
    if (img == Img_Min)
        img->set_Picture(state == kPicHover ? pic_min_ps : pic_min_nm);
    else if (img == Img_Close)
        img->set_Picture(state == kPicHover ? pic_close_ps : pic_close_nm);
    else if (img == Img_Norm) {
        if (is_max)
            img->set_Picture(state == kPicHover ? pic_max_ps : pic_max_nm);
        else
            img->set_Picture(state == kPicHover ? pic_nm_ps : pic_nm_nm);
    }
}

// Changes the flag through the reference, then hides or shows the button and repacks the row, so
// the remaining buttons close the gap and the caption gets the freed width.
void TSPanelSkinForm::setTitleButton(TKQImage* img, bool& flag, bool v)
{
    if (v == flag)
        return;
    flag = v;
    img->setEnabled(v);
    img->setVisible(v);
    if (v)
        showBtnPicture(img, kPicNormal);
    set_ToolIconPos();
}

void TSPanelSkinForm::set_S_WinIconMinEnable(bool v)
{
    setTitleButton(Img_Min, FS_BTENB_MIN, v);
}
void TSPanelSkinForm::set_S_WinIconMaxEnable(bool v)
{
    setTitleButton(Img_Norm, FS_BTENB_MAX, v);
}
void TSPanelSkinForm::set_S_WinIconCloseEnable(bool v)
{
    setTitleButton(Img_Close, FS_BTENB_CLOSE, v);
}

// ---- layout -------------------------------------------------------------------------

void TSPanelSkinForm::reset_TitleCapPos()
{
    Img_Icon->move(5, (kTitleHeight - Img_Icon->height()) / 2);
    Lab_Caption->adjustSize();
    Lab_Caption->move(Img_Icon->x() + Img_Icon->width() + 3, qMax(0, (kTitleHeight - Lab_Caption->height()) / 2));
}

void TSPanelSkinForm::reset_CapTitlePos()
{
    // Centres the caption on the icon, then limits its width by the leftmost button that is not
    // hidden, checked in the order Min, Norm, Close, which is left to right on the bar. With a
    // button edge at 371 and the caption at 30, the width ends up between 335 and 337.
    const int top = qMax(0, Img_Icon->y() + (Img_Icon->height() - Lab_Caption->sizeHint().height()) / 2);
    int X = Panel_SPF_TitlBase->width();
    if (!Img_Min->isHidden())
        X = Img_Min->x();
    else if (!Img_Norm->isHidden())
        X = Img_Norm->x();
    else if (!Img_Close->isHidden())
        X = Img_Close->x();
    const int minW = X - Lab_Caption->x() - 6, maxW = X - Lab_Caption->x() - 4;
    Lab_Caption->setMinimumWidth(qMax(0, minW));
    Lab_Caption->setMaximumWidth(qMax(0, maxW));
    Lab_Caption->adjustSize();
    Lab_Caption->move(Lab_Caption->x(), top);
    Lab_Caption->update();
}

void TSPanelSkinForm::set_ToolIconPos()
{
    // Packs the buttons from the right edge leftwards. For a 478 pixel title panel: Close at 429,
    // Norm at 403, Min at 371. A hidden button takes no width but is still moved to the running x,
    // so Img_Min->x() stays a valid limit for set_S_Title.
    int x = Panel_SPF_TitlBase->width();
    for (TKQImage* b : {Img_Close, Img_Norm, Img_Min}) {
        // isHidden is used and not isVisible because children of a form that has not been shown
        // yet are not visible, although they will appear with it.
        if (!b->isHidden())
            x -= b->width();
        b->move(x, 0);
        b->raise();
    }
    reset_CapTitlePos();
}

void TSPanelSkinForm::to_ReAlign()
{
    const int W = width(), H = height();
    // Cuts 2 pixels off the upper corners and up to 3 off the lower ones. It must be rebuilt
    // before windowRegion is called below, since that reads fm_bdrnd.
    fm_bdrnd = QPolygon({QPoint(2, 0), QPoint(W - 2, 0), QPoint(W, 2), QPoint(W, H - 3), QPoint(W - 3, H), QPoint(2, H),
                         QPoint(0, H - 3), QPoint(0, 2)});
    // (a headless platform has no window shapes)
    static const bool shapes = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    if (shapes)
        setMask(windowRegion());
    // Updates are switched off only if they were on, so a caller that has already disabled them
    // does not find them enabled again afterwards.
    const bool lock = Resize_NeedHide && updatesEnabled();
    if (lock)
        setUpdatesEnabled(false);
    draw_SkinBakImg();
    Panel_SPF_TitlBase->setGeometry(1, 1, W - 2, kTitleHeight);
    Image_TitlBak->setGeometry(0, 0, W - 2, kTitleHeight);
    Image_TitlBak->lower();
    // The title panel fills y 1 to 30, and the content panel starts right below it, leaving 5
    // pixels free at the left, right and bottom for the resize borders.
    Panel_SPF_ContBase->setGeometry(5, 31, W - 10, H - 36);
    set_ToolIconPos();
    // draw_SkinBakImg ran before the panels were placed, so the title strip has to be copied again
    // at its final position and size.
    to_ReDraw_TitleBak();
    if (lock)
        setUpdatesEnabled(true);
}

QRegion TSPanelSkinForm::windowRegion() const
{
    if (is_max)
        return QRegion(0, 0, width(), height());
    return QRegion(fm_bdrnd, Qt::OddEvenFill);
}

const QImage& TSPanelSkinForm::bakImage() const
{
    return Image_Bak->Picture();
}

QImage TSPanelSkinForm::drawnBackground(const QImage& pic, QSize size, TSPnlSkFmImgDwStyle style, bool maximised,
                                        int outerGrey, int innerGrey)
{
    // The tiling styles divide by the picture's width and height, so pic must not be null here;
    // draw_SkinBakImg checks this before calling.
    const int W = size.width(), H = size.height();
    // Every drawing style covers the whole window: an opaque picture gives an opaque
    // background, drawn without clearing first and put on the screen without blending.
    const bool opaque = !pic.hasAlphaChannel();
    QImage out(W, H, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!opaque)
        out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int pw = pic.width(), ph = pic.height();
    switch (style) {
    case spfdws_stretch:
        p.drawImage(QRect(0, 0, W, H), pic);
        break;
    case spfdws_title:
        // The inclusive bound covers the remainder: a width of 480 with a 200 pixel picture gives
        // columns 0 to 2, reaching 600. When the width is an exact multiple, the extra column
        // falls outside the image and is clipped.
        for (int c = 0; c <= W / pw; ++c)
            for (int r = 0; r <= H / ph; ++r)
                p.drawImage(c * pw, r * ph, pic);
        break;
    case spfdws_hortitle:
        for (int c = 0; c <= W / pw; ++c)
            p.drawImage(QRect(c * pw, 0, pw, H), pic);
        break;
    case spfdws_vertitle:
        for (int r = 0; r <= H / ph; ++r)
            p.drawImage(QRect(0, r * ph, W, ph), pic);
        break;
    }
    const QColor outer(outerGrey, outerGrey, outerGrey, 188), inner(innerGrey, innerGrey, innerGrey, 98);
    if (maximised) {
        p.setPen(outer);
        // Qt draws a rectangle outline one pixel beyond the given width and height, so W - 1 and H
        // - 1 put the line on the last column and row.
        p.drawRect(0, 0, W - 1, H - 1);
        p.setPen(inner);
        p.drawRect(1, 1, W - 3, H - 3);
    } else {
        KQPaint::strokePolygon(p, KQPaint::outline8(W, H), outer);
        KQPaint::strokePolygon(p, KQPaint::inline12(W, H), inner);
    }
    return out;
}

void TSPanelSkinForm::offer_DrawnBackground(const QImage& pic, QSize size, TSPnlSkFmImgDwStyle style, bool maximised,
                                            QImage drawn)
{
    // The arguments must be the ones the image was drawn with, as they are the key it is later
    // found by. The list has no lock, so this belongs on the window's own thread even if the
    // drawing was done on another.
    if (!drawn.isNull())
        m_bakOffered.push_back({pic.cacheKey(), size, style, maximised, std::move(drawn)});
}

void TSPanelSkinForm::draw_SkinBakImg()
{
    if (!pic_SkinBakImage || pic_SkinBakImage->isNull())
        return;
    const QImage& pic = *pic_SkinBakImage;
    const int W = width(), H = height();
    Image_Bak->setGeometry(0, 0, W, H);
    const TBakDrawn drawn{pic_SkinBakImage, size(), FS_SBkImgDwStyle, is_max};
    // Layout, show and property changes can ask for the same background repeatedly; this
    // comparison of picture pointer, size, style and state spares the repaint. BkImg_IsLoad keeps
    // the first request from being skipped.
    if (BkImg_IsLoad && drawn == m_bakDrawn) {
        to_ReDraw_TitleBak(); // the title bar may have moved over the same background
        return;
    }
    m_bakDrawn = drawn;
    QImage out;
    // An offer is matched by the picture's cacheKey and must agree in size, style and state too.
    // It is moved out and erased, so each offer serves once.
    const auto offered = std::find_if(m_bakOffered.begin(), m_bakOffered.end(), [&](const TBakOffered& o) {
        return o.picture == pic.cacheKey() && o.size == size() && o.style == FS_SBkImgDwStyle && o.maximized == is_max;
    });
    if (offered != m_bakOffered.end()) {
        out = std::move(offered->drawn);
        m_bakOffered.erase(offered);
    } else {
        out = drawnBackground(pic, size(), FS_SBkImgDwStyle, is_max, outcol_bd, incol_bd);
    }
    // what was drawn for another picture is not asked for any more
    std::erase_if(m_bakOffered, [&](const TBakOffered& o) { return o.picture != pic.cacheKey(); });
    // Read from the result and not from pic, since the image may have come from an offer. The
    // attribute is set both ways because Image_Bak is reused when a picture with transparency
    // replaces an opaque one.
    const bool opaque = !out.hasAlphaChannel();
    Image_Bak->set_Picture(out);
    // Nothing of the window shows through an opaque background: what lies under it is
    // not painted first.
    Image_Bak->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    BkImg_IsLoad = true;
    to_ReDraw_TitleBak();
}

void TSPanelSkinForm::to_ReDraw_TitleBak()
{
    const QImage& bak = Image_Bak->Picture();
    if (bak.isNull())
        return;
    // Mapping to the form turns the strip's position into background coordinates, (1, 1) in the
    // usual layout, so the copy lines up seamlessly with the skin around it.
    const QPoint off = Image_TitlBak->mapTo(this, QPoint(0, 0));
    Image_TitlBak->set_Picture(bak.copy(QRect(off, Image_TitlBak->size())));
}

// ---- maximise and restore ---------------------------------------------------------------

void TSPanelSkinForm::to_TrsMaxNormWindow()
{
    // The button click and the double-click both come through here, so a window that is not
    // sizeable or has its button switched off cannot be toggled by either.
    if (!FS_SBoardSizeable || !Img_Norm->isEnabled() || Img_Norm->isHidden())
        return;
    if (is_max)
        to_normWindow();
    else
        to_maxWindow();
}

void TSPanelSkinForm::to_maxWindow()
{
    // Set first, because setGeometry can deliver a resize event at once and the layout it triggers
    // already reads is_max. The current geometry goes into tpos before it is replaced, so this
    // expects a window in its normal state.
    is_max = true;
    tpos = geometry();
    shadowActive(false);
    // the work area's origin counts: panels may sit at the left or top
    setGeometry(maximisedGeometry());
    if (FS_BTENB_MAX)
        showBtnPicture(Img_Norm, kPicNormal);
    // Needed besides the resize event: a hidden window gets none yet, and a window that already
    // has this size gets none at all. When the event did run, the background comparison keeps the
    // second pass cheap.
    to_ReAlign();
}

QRect TSPanelSkinForm::maximisedGeometry() const
{
    return workArea(this);
}

void TSPanelSkinForm::prepare_MaximisedStore()
{
    // Asking for the id forces Qt to create the native window, without which there may be no
    // backing store to size.
    winId();
    QBackingStore* store = backingStore();
    if (!store)
        return;
    const QRect all(QPoint(), maximisedGeometry().size());
    store->resize(all.size());
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter p(device);
        // Writing every pixel is what makes the system really provide the memory, which a mere
        // resize may leave until first use.
        p.fillRect(all, Qt::black);
    }
    store->endPaint();
}

void TSPanelSkinForm::to_normWindow()
{
    // Cleared before the geometry changes and before the last shadowActive call, which would
    // otherwise keep the shadow off. An invalid tpos means the form was never maximised, and its
    // geometry is then left alone.
    is_max = false;
    shadowActive(false);
    if (tpos.isValid())
        setGeometry(tpos);
    if (FS_BTENB_MAX)
        showBtnPicture(Img_Norm, kPicNormal);
    to_ReAlign();
    shadowActive(true);
}

void TSPanelSkinForm::shadowActive(bool on)
{
    // The shadow exists only from the first showEvent on, so earlier calls do nothing. A maximised
    // window never gets one, whatever the caller asks for.
    if (shadow_windlg)
        shadow_windlg->set_Active(on && !is_max);
}

// ---- hit test and mouse -----------------------------------------------------------------

int TSPanelSkinForm::WMNCHitTest(const QPoint& g) const
{
    if (is_max)
        return HTTRANSPARENT;
    if (!FS_SBoardSizeable)
        return HTNOWHERE;
    const QRect r = frameGeometry();
    const int L = r.x(), T = r.y(), W = r.width(), H = r.height(), R = RndRec_SZ;
    const int X = g.x(), Y = g.y();
    // Later tests overwrite earlier ones, so the corners come last. With the window at (100, 50),
    // the point (103, 52) is first HTLEFT, then HTTOP, and finally HTTOPLEFT. The corner zones
    // reach 11 + 8 = 19 pixels inwards, so (115, 65) is still HTTOPLEFT. At the upper right the
    // answer is HTRIGHT.
    int code = HTNOWHERE;
    if (X <= L + 5)
        code = HTLEFT;
    if (Y <= T + 5)
        code = HTTOP;
    if (X >= L + W - 6)
        code = HTRIGHT;
    if (Y >= T + H - 6)
        code = HTBOTTOM;
    if (X >= L + W - R - 8 && Y >= T + H - R - 8)
        code = HTBOTTOMRIGHT;
    if (X <= L + R + 8 && Y >= T + H - R - 8)
        code = HTBOTTOMLEFT;
    if (X <= L + R + 8 && Y <= T + R + 8)
        code = HTTOPLEFT;
    return code;
}

namespace {
Qt::Edges edgesOf(int code)
{
    switch (code) {
    case TSPanelSkinForm::HTLEFT:
        return Qt::LeftEdge;
    case TSPanelSkinForm::HTRIGHT:
        return Qt::RightEdge;
    case TSPanelSkinForm::HTTOP:
        return Qt::TopEdge;
    case TSPanelSkinForm::HTBOTTOM:
        return Qt::BottomEdge;
    case TSPanelSkinForm::HTTOPLEFT:
        return Qt::TopEdge | Qt::LeftEdge;
    case TSPanelSkinForm::HTBOTTOMLEFT:
        return Qt::BottomEdge | Qt::LeftEdge;
    case TSPanelSkinForm::HTBOTTOMRIGHT:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

Qt::CursorShape cursorOf(Qt::Edges e)
{
    // The corners are compared as whole values before the single edges are tested, because a
    // corner contains a side edge and would otherwise get the horizontal cursor.
    if (e == (Qt::TopEdge | Qt::LeftEdge) || e == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (e == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (e & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    if (e & (Qt::TopEdge | Qt::BottomEdge))
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}
} // namespace

void TSPanelSkinForm::mousePressEvent(QMouseEvent* e)
{
    // only the margins outside the two panels reach the form itself
    const Qt::Edges edges = edgesOf(WMNCHitTest(e->globalPosition().toPoint()));
    // Codes without an edge, including the one for a maximised window, give an empty set and fall
    // through to QDialog. Otherwise the window system takes over the resizing, which needs the
    // native window to exist. Qt passes a press that a child ignores on to its parent, so the
    // screen position decides here, not the widget that was hit.
    if (e->button() == Qt::LeftButton && edges && windowHandle()) {
        windowHandle()->startSystemResize(edges);
        e->accept();
        return;
    }
    QDialog::mousePressEvent(e);
}

void TSPanelSkinForm::mouseMoveEvent(QMouseEvent* e)
{
    setCursor(cursorOf(edgesOf(WMNCHitTest(e->globalPosition().toPoint()))));
    QDialog::mouseMoveEvent(e);
}

bool TSPanelSkinForm::isDragSurface(QObject* o) const
{
    // The content panel counts as well, so the window can be dragged by its empty content area as
    // well as by the title bar.
    return o == Panel_SPF_TitlBase || o == Image_TitlBak || o == Lab_Caption || o == Panel_SPF_ContBase;
}

bool TSPanelSkinForm::eventFilter(QObject* o, QEvent* e)
{
    auto* img = qobject_cast<TKQImage*>(o);
    const bool isBtn = img && (img == Img_Min || img == Img_Norm || img == Img_Close);
    switch (e->type()) {
    case QEvent::Enter:
        // The hover picture appears only where a click could have an effect: a window that is not
        // sizeable keeps its maximise button in the normal look.
        if (isBtn && img->isEnabled() && (img != Img_Min || FS_BTENB_MIN) && (img != Img_Norm || FS_SBoardSizeable))
            showBtnPicture(img, kPicHover);
        break;
    case QEvent::Leave:
        if (isBtn && img->isEnabled())
            showBtnPicture(img, kPicNormal);
        break;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton)
            break;
        // The buttons act on the press, not on the release. Returning true ends the event here, so
        // it does not travel on to the form's own mousePressEvent.
        if (o == Img_Min && FS_BTENB_MIN && Img_Min->isEnabled() && Img_Min->isVisible()) {
            shadowActive(false);
            showMinimized();
            return true;
        }
        if (o == Img_Norm) {
            to_TrsMaxNormWindow();
            return true;
        }
        if (o == Img_Close && Img_Close->isEnabled()) {
            close();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (isDragSurface(o) && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            to_TrsMaxNormWindow();
            return true;
        }
        break;
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        // Dragging begins with the first move while the left button is down, not with the press,
        // which leaves the double-click free to maximise. A maximised window stays where it is.
        if (isDragSurface(o) && (me->buttons() & Qt::LeftButton) && !is_max && windowHandle()) {
            windowHandle()->startSystemMove();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

// ---- life cycle -----------------------------------------------------------------------

void TSPanelSkinForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (fst_show) {
        fst_show = false;
        draw_SkinBakImg();
    }
    // Created on the first show and kept for later ones; closing only deactivates it.
    if (!shadow_windlg) {
        shadow_windlg = std::make_unique<TFormShadow>();
        shadow_windlg->set_ParentForm(this);
    }
    shadowActive(true);
}

void TSPanelSkinForm::closeEvent(QCloseEvent* e)
{
    shadowActive(false);
    QDialog::closeEvent(e);
}

void TSPanelSkinForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The layout is left untouched while minimised. After a restore, changeEvent has set
    // is_mintorst and the next resize event is used up without a new layout, since the one from
    // before minimising is still in place.
    if (isMinimized())
        return;
    if (is_mintorst) {
        is_mintorst = false;
        return;
    }
    to_ReSizeWindowDo();
}

void TSPanelSkinForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        auto* se = static_cast<QWindowStateChangeEvent*>(e);
        if ((se->oldState() & Qt::WindowMinimized) && !isMinimized())
            is_mintorst = true;
    } else if (e->type() == QEvent::ActivationChange) {
        self_isactive = isActiveWindow();
        // The shadow follows activation: it goes when another window becomes active and returns
        // with the focus, unless the form is maximised.
        shadowActive(self_isactive);
    }
}

void TSPanelSkinForm::keyPressEvent(QKeyEvent* e)
{
    // Esc does not close a skinned window unless a descendant says so
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TSPanelSkinForm::set_DlgInScreenCenter(QWidget* dlg)
{
    if (!dlg)
        return;
    // Uses the size the window has at this moment, so it should be resized before it is centred.
    dlg->move(centredIn(workArea(dlg), dlg->size()));
}

QPoint TSPanelSkinForm::centredIn(const QRect& wa, const QSize& size)
{
    // the work area's origin counts: panels may sit at the left or top
    return QPoint(wa.x() + (wa.width() - size.width()) / 2, wa.y() + (wa.height() - size.height()) / 2);
}
