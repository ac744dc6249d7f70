/*
 * Gives the money dialogs their common window: it sets the background, makes the controls in one
 * style and ties the window to its owner. Derived constructors pass a background index and a fixed
 * size, then place controls with the make methods, which make each one a child of the form, so Qt
 * deletes it with the window. Amount edits regroup themselves while the user types, and showEvent
 * names the owner again at each showing of a form without a parent.
 */
#include "roomkit/money/CKQMoneyForm.h"

#include "controls/CKQControlsHost.h"
#include "controls/CKQGoDrawUtil.h"
#include "controls/CKQImage.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CSShapeLabel.h"
#include "core/CKQGoUtils.h"
#include "platform/CKQXcb.h"
#include "roomkit/money/CKQBetRules.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "resources/CKQGoResourceMIX.h"

#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

TKQMoneyForm::TKQMoneyForm(IKQMoneyDlgHost* host, int bgIndex, QSize size, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
{
    // Set before any control is made, because makeLabel and makeShape read font().
    setFont(KQCtrlHost().SFT_XBIG());
    setFixedSize(size);
    // Made first, so the controls created later lie above it.
    Img_AllBg = new TKQImage(this);
    Img_AllBg->setObjectName(QStringLiteral("Img_AllBg"));
    Img_AllBg->setGeometry(rect());
    Img_AllBg->set_Stretch(true);
    const TKQGoResourceMIX* res = KQCtrlHost().RES_MIX();
    if (res && bgIndex < res->bak_bmpList.size())
        Img_AllBg->set_Picture(readable(res->bak_bmpList[bgIndex]));
    else
        Img_AllBg->setStyleSheet(QStringLiteral("background: #2a4a6a"));
}

QImage TKQMoneyForm::readable(const QImage& pic)
{
    // The captions are yellow and pale: a light picture is dimmed under them.
    const QColor mean = pic.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    // mean is the picture shrunk to one pixel, which stands for its average colour.
    if (pic.isNull() || mean.lightness() < 110)
        return pic;
    QImage dim = pic.convertToFormat(QImage::Format_RGB32);
    QPainter p(&dim);
    // The cover grows denser with the picture's lightness: 110 gives an alpha of 60, 180 gives
    // 165, and from 204 on it stays at 200.
    p.fillRect(dim.rect(), QColor(0, 0, 0, std::min(200, (mean.lightness() - 70) * 3 / 2)));
    return dim;
}

QLabel* TKQMoneyForm::makeLabel(const char* name, const QString& text, const QColor& color, bool bold, QRect geo)
{
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText); // nicknames and amounts
    l->setText(text);
    QFont f = font();
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setGeometry(geo);
    return l;
}

TSShapeLabel* TKQMoneyForm::makeShape(const char* name, QRect geo)
{
    auto* s = new TSShapeLabel(this);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(geo);
    s->set_Font(font());
    return s;
}

QLineEdit* TKQMoneyForm::makeAmountEdit(const char* name, QRect geo)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(geo);
    // textEdited comes from the user's editing only, so the setText in regroup does not call it
    // again.
    connect(e, &QLineEdit::textEdited, this, [e] { regroup(e); });
    return e;
}

TKQImgGdiBitBtn* TKQMoneyForm::makeButton(const char* name, const QString& caption, QRect geo)
{
    auto* b = new TKQImgGdiBitBtn(this);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geo);
    TKQGoDrawUtil::set_GdiBtnSkin_LightB(b, KQCtrlHost().SFT_XBIG(), false);
    b->set_Caption(caption);
    return b;
}

void TKQMoneyForm::regroup(QLineEdit* edit)
{
    // Old commas go first: a digit typed behind 1,234 makes 1,2345, which is grouped anew from
    // 12345.
    const QString grouped = TKQGoUtils::to_splitMoneyStr(TKQBetRules::plainAmount(edit->text()));
    if (grouped != edit->text())
        edit->setText(grouped);
    edit->setCursorPosition(int(grouped.size()));
}

QString TKQMoneyForm::money(qint64 v)
{
    return TKQGoUtils::to_splitMoneyStr(v);
}

QString TKQMoneyForm::money(const QString& v)
{
    return TKQGoUtils::to_splitMoneyStr(v);
}

void TKQMoneyForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Once the window is mapped (mapping a window of its kind clears whose it is): the
    // window manager keeps it above the owner, whatever raises the owner.
    if (!m_host || parentWidget())
        return;
    // Held in a QPointer, since the owner may be destroyed before the queued call runs.
    const QPointer<QWidget> owner = m_host->ownerWindow();
    if (!owner)
        return;
    // Queued so that it runs from the event loop after this showing; with this as its context it
    // is dropped when the form is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, owner] {
            // The form may have been hidden again in the meantime.
            if (owner && isVisible())
                KQXcbSetTransientFor(quint32(winId()), quint32(owner->window()->winId()));
        },
        Qt::QueuedConnection);
}
