/*
 * Shows a number of seconds in a centred label over a box the widget paints itself. The setters
 * store the new state first, then refresh the label and the fill derived from it, and update()
 * brings the repaint.
 */
#include "controls/CKQTimeShow.h"

#include <QLabel>
#include <QPainter>

TKQTimeShow::TKQTimeShow(QWidget* parent) : QWidget(parent)
{
    resize(86, 26);
    Show_Label = new QLabel(this);
    Show_Label->setObjectName(QStringLiteral("Show_Label"));
    Show_Label->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = Show_Label->font();
    f.setBold(true);
    Show_Label->setFont(f);
    setTextColor(Qt::white);
    Show_Label->setText(QStringLiteral("00:00:00"));
    place();
    set_S_Time(0);
}

QString TKQTimeShow::text() const
{
    return Show_Label->text();
}

QFont TKQTimeShow::S_Font() const
{
    return Show_Label->font();
}

void TKQTimeShow::set_S_Font(const QFont& f)
{
    Show_Label->setFont(f);
    setTextColor(show_enb ? FntCol_Actv : FntCol_DisEnb);
    place();
}

void TKQTimeShow::setTextColor(const QColor& c)
{
    QPalette pal = Show_Label->palette();
    pal.setColor(QPalette::WindowText, c);
    Show_Label->setPalette(pal);
}

QString TKQTimeShow::timeText(int v, int size)
{
    // From 3725 seconds come 1, 2 and 5: size 3 gives "01:02:05", size 2 "02:05" and size 1 "5".
    // Zero and negative values give "0" at any size.
    if (v <= 0)
        return QStringLiteral("0");
    const int h = v / 3600, m = (v / 60) % 60, s = v % 60;
    auto two = [](int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); };
    switch (size) {
    case 3:
        return two(h) + QLatin1Char(':') + two(m) + QLatin1Char(':') + two(s);
    case 2:
        return two(m) + QLatin1Char(':') + two(s);
    default:
        return QString::number(s);
    }
}

void TKQTimeShow::set_S_Time(int v)
{
    // All values from zero down count as the same state, so going from 0 to -5 leaves the stored
    // time at 0.
    if (v == show_tm || (v <= 0 && show_tm <= 0))
        return;
    show_tm = v;
    Show_Label->setText(timeText(v, TmShow_Size));
    // Follows setText, because centring needs the size of the new text.
    place();
    setInnerFill();
}

void TKQTimeShow::set_S_Enabled(bool v)
{
    if (v == show_enb)
        return;
    show_enb = v;
    setTextColor(v ? FntCol_Actv : FntCol_DisEnb);
    setInnerFill();
}

void TKQTimeShow::set_S_TimeSize(int v)
{
    if (v < 1 || v > 3 || v == TmShow_Size)
        return;
    TmShow_Size = v;
    to_Repaint();
}

void TKQTimeShow::to_Repaint()
{
    place();
    setInnerFill();
}

void TKQTimeShow::place()
{
    Show_Label->adjustSize();
    // In a box 86 wide a label of 60 starts at 13; one wider than the box starts at 0, so its
    // beginning stays visible.
    Show_Label->move(qMax(0, (width() - Show_Label->width()) / 2), qMax(0, (height() - Show_Label->height()) / 2));
}

void TKQTimeShow::setInnerFill()
{
    // Being disabled outranks the time. The three colours are public fields read only here, so
    // after changing one, call to_Repaint to make it show.
    m_inner = !show_enb ? SColor_SFalse : show_tm <= 0 ? SColor_TmZero : SColor_TmSup;
    update();
}

void TKQTimeShow::resizeEvent(QResizeEvent*)
{
    place();
}

void TKQTimeShow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel pen on whole pixels; without it antialiasing
    // would smear the line over two.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(49, 49, 49), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer, 6, 6);
    const QRectF inner = QRectF(1, 1, width() - 2, height() - 2).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(0, 1, 0, height() - 1);
    g.setColorAt(0, m_inner.lighter(135));
    g.setColorAt(0.5, m_inner);
    g.setColorAt(1, m_inner.darker(125));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(g);
    p.drawRoundedRect(inner, 5, 5);
}
