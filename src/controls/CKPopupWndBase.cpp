#include "controls/CKPopupWndBase.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TKPopupWndBase::TKPopupWndBase(QWidget* parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint) {}

QRect TKPopupWndBase::placeAt(const QPoint& cur, const QRect& ctrl, const QRect& wa, const QSize& current, int defwidth,
                              int defheight)
{
    int w = defwidth != 0 ? defwidth : qMax(ctrl.width(), 60);
    int h = defheight != 0 ? defheight : w * 10 / 16;
    w = qMin(w, wa.width());
    h = qMin(h, wa.height());
    const int left = (wa.width() - cur.x() < current.width()) ? cur.x() - current.width() - 2 : cur.x() + 2;
    const int top = (wa.height() - cur.y() < current.height()) ? cur.y() - current.height() - 2 : cur.y() + 2;
    QRect r(left, top, w, h);
    if (r.bottom() > wa.bottom()) {
        if (ctrl.top() - h >= wa.top())
            r.moveBottom(ctrl.top() - 1);
        else
            r.moveBottom(wa.bottom());
    }
    if (r.left() < wa.left())
        r.moveLeft(wa.left());
    else if (r.right() > wa.right())
        r.moveRight(wa.right());
    return r;
}

int TKPopupWndBase::ShowModalAt(QWidget* ctrl, int defwidth, int defheight)
{
    if (!ctrl) {
        qWarning("invalid control");
        return 2;
    }
    FWinCtrlAttached = ctrl;
    return ShowModalAt(QRect(ctrl->mapToGlobal(QPoint(0, 0)), ctrl->size()), defwidth, defheight);
}

int TKPopupWndBase::ShowModalAt(const QRect& ctrlRect, int defwidth, int defheight)
{
    QScreen* s = QGuiApplication::screenAt(ctrlRect.center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    const QRect wa = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(placeAt(QCursor::pos(), ctrlRect, wa, size(), defwidth, defheight));
    return ShowModal();
}

int TKPopupWndBase::ShowModal()
{
    FEnableAutoClose = true;
    setResult(0);
    const int r = exec();
    return r == 0 ? 2 : r;
}

void TKPopupWndBase::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        done(2);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TKPopupWndBase::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && FEnableAutoClose && isVisible() && !isActiveWindow() &&
        QGuiApplication::focusWindow() != nullptr)
        done(2);
}
