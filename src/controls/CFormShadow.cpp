/*
 * Draws a soft shadow in a see-through window of its own that follows another window, the form. An
 * event filter on the form reports moves, resizes and state changes to place(), which decides
 * whether the shadow shows, renews its image when needed and puts it behind the form. The image is
 * kept in FBlendBmp, so a mere move costs no new blur; FNeedRebuildBlend marks it as stale.
 */
#include "controls/CFormShadow.h"

#include "controls/CKQCtrlPaint.h"
#include "platform/CKQXcb.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

TFormShadow::TFormShadow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                         Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Asked once, at construction; a compositor started or ended later does not change the answer
    // for this shadow.
    m_canShow = compositorPresent();
}

TFormShadow::~TFormShadow()
{
    set_ParentForm(nullptr);
}

bool TFormShadow::compositorPresent()
{
    // Wayland always composes its windows, so only X11 needs the query below.
    const QString pf = QGuiApplication::platformName();
    if (pf.startsWith(QLatin1String("wayland")))
        return true;
    xcb_connection_t* c = KQXcbConnection();
    if (!c)
        return false;
    const TKQXcb& x = KQXcb();
    // By X11 convention a running compositing manager owns this selection; the trailing 0 is the
    // screen number. The atom is created if it does not exist, so the owner, not the atom, gives
    // the answer.
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S0");
    xcb_intern_atom_reply_t* ar =
        x.intern_atom_reply(c, x.intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr);
    if (!ar)
        return false;
    xcb_get_selection_owner_reply_t* orep = x.get_selection_owner_reply(c, x.get_selection_owner(c, ar->atom), nullptr);
    const bool present = orep && orep->owner != XCB_NONE;
    // XCB replies are allocated for the caller, who frees them; a null orep is allowed by free().
    free(orep);
    free(ar);
    return present;
}

void TFormShadow::set_ParentForm(QWidget* form)
{
    if (form == FForm)
        return;
    // The old form's filter goes first, otherwise its events would still reach this object after
    // the change.
    if (FForm)
        FForm->removeEventFilter(this);
    FForm = form;
    FNeedRebuildBlend = true;
    if (FForm) {
        FForm->installEventFilter(this);
        place();
    } else {
        hide();
    }
}

void TFormShadow::set_Active(bool v)
{
    if (v == FActive)
        return;
    FActive = v;
    place();
}

void TFormShadow::set_ShadowOffset(int v)
{
    if (v == FShadowOffset)
        return;
    FShadowOffset = v;
    FNeedRebuildBlend = true;
    place();
}

void TFormShadow::set_ShadowColor(const QColor& c)
{
    if (c == FShadowColor)
        return;
    FShadowColor = c;
    // Colour changes neither size nor place, so the image is rebuilt directly. Before the first
    // image exists nothing is done, as place() will use the new colour.
    if (!FBlendBmp.isNull() && FForm)
        FBlendBmp = buildShadow(FForm->width(), FForm->height(), FShadowOffset, FShadowColor);
    update();
}

void TFormShadow::ResetShadow()
{
    FNeedRebuildBlend = true;
    place();
}

// Paints the form's outline white on black, blurs it, and takes the resulting grey as the alpha of
// the shadow colour. The area under the form is cut out at the end. The result is larger than the
// form by kMargin on every side, room for the blur to run out.
QImage TFormShadow::buildShadow(int W, int H, int offset, const QColor& color)
{
    const int m = kMargin;
    const int IW = W + 2 * m, IH = H + 2 * m;
    QImage img(IW, IH, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        p.translate(m, m);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(KQPaint::outline8(W + 1, H + 1));
    }
    // three passes averaging four diagonal neighbours, in place
    for (int d = 1; d <= 3; ++d) {
        // Working in place, the row above already holds this pass's values and the row below still
        // the last one's; a separate buffer would give a different shadow.
        for (int y = 0; y < IH; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            const QRgb* up = reinterpret_cast<const QRgb*>(img.constScanLine(qMax(0, y - d)));
            const QRgb* dn = reinterpret_cast<const QRgb*>(img.constScanLine(qMin(IH - 1, y + d)));
            for (int x = 0; x < IW; ++x) {
                // Neighbours beyond the border are replaced by the border pixel. The image is
                // grey, so one channel is enough: one white neighbour in four gives 255 >> 2 = 63.
                const int xl = qMax(0, x - d), xr = qMin(IW - 1, x + d);
                const int b = (qBlue(up[xl]) + qBlue(up[xr]) + qBlue(dn[xl]) + qBlue(dn[xr])) >> 2;
                row[x] = qRgb(b, b, b);
            }
        }
    }
    QImage out(IW, IH, QImage::Format_ARGB32_Premultiplied);
    // The form's corner inside the image, matching the shift in place(): with a margin of 8 and an
    // offset of 3 the shadow starts 5 before the form, so the form lies at 5.
    const int o = m - offset;
    for (int y = 0; y < IH; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < IW; ++x) {
            int a = qBlue(src[x]);
            int x0 = o, x1 = o + W - 1;
            // The cut-out follows the form's clipped corners: the outer rows are shortened by 2
            // pixels at each end, the next ones by 1. For W = 100 they run from o + 2 to o + 97
            // and from o + 1 to o + 98.
            if (y == o || y == o + H - 1) {
                x0 = o + 2;
                x1 = o + W - 3;
            } else if (y == o + 1 || y == o + H - 2) {
                x0 = o + 1;
                x1 = o + W - 2;
            }
            if (y >= o && y <= o + H - 1 && x >= x0 && x <= x1)
                a = 0;
            // The format wants colours already multiplied by alpha: red 200 at alpha 128 is stored
            // as 100.
            dst[x] = qRgba(color.red() * a / 255, color.green() * a / 255, color.blue() * a / 255, a);
        }
    }
    return out;
}

void TFormShadow::place()
{
    if (!FForm || !FActive || !m_canShow || !FForm->isVisible() || FForm->isMaximized() || FForm->isMinimized() ||
        FForm->isFullScreen()) {
        hide();
        return;
    }
    const QSize want(FForm->width() + 2 * kMargin, FForm->height() + 2 * kMargin);
    // The size comparison catches a resized form even when nobody set the flag.
    if (FNeedRebuildBlend || FBlendBmp.size() != want) {
        FBlendBmp = buildShadow(FForm->width(), FForm->height(), FShadowOffset, FShadowColor);
        FNeedRebuildBlend = false;
    }
    const QPoint tl = FForm->frameGeometry().topLeft();
    setGeometry(tl.x() + FShadowOffset - kMargin, tl.y() + FShadowOffset - kMargin, want.width(), want.height());
    show();
    // Showing the shadow may bring it to the front, so the form is raised above it again.
    FForm->raise();
}

bool TFormShadow::eventFilter(QObject* o, QEvent* e)
{
    if (o == FForm) {
        // The filter only watches; the form still receives each of these events.
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
            place();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TFormShadow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Source mode writes the image's alpha as it is instead of blending it over what the window
    // held before.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, FBlendBmp);
}
