/*
 * Paints a coloured button with a one-pixel bevel and reports clicks. The mouse handlers put the
 * normal, hover or pressed colour into m_color and the sunken state into m_lowered, and paintEvent
 * works from these. A click is a left press followed by a release inside the button.
 */
#include "controls/CSBevelButton.h"

#include <QMouseEvent>
#include <QPainter>

TSBevelButton::TSBevelButton(QWidget* parent) : QWidget(parent)
{
    resize(90, 28);
    m_color = palette().color(QPalette::Button);
    F_BBtnColor = F_EnterColor = F_DownColor = m_color;
    setAttribute(Qt::WA_Hover);
}

void TSBevelButton::set_KQ_BBtnColor(const QColor& c)
{
    F_BBtnColor = c;
    m_color = c;
    update();
}

void TSBevelButton::set_Caption(const QString& s)
{
    m_caption = s;
    update();
}

void TSBevelButton::set_KQ_Font(const QFont& f, const QColor& color)
{
    setFont(f);
    m_fontColor = s_bkfontcol = color;
    update();
}

void TSBevelButton::set_Enabled(bool v)
{
    // A second disabling would otherwise save the grey as the font colour to restore.
    if (v == m_enabled)
        return;
    m_enabled = v;
    if (v) {
        m_fontColor = s_bkfontcol;
        m_color = F_BBtnColor;
    } else {
        s_bkfontcol = m_fontColor;
        m_fontColor = QColor(192, 192, 192);
        m_color = palette().color(QPalette::Button);
    }
    setEnabled(v);
    update();
}

void TSBevelButton::enterEvent(QEnterEvent*)
{
    if (!m_enabled)
        return;
    m_color = F_EnterColor;
    s_isin = true;
    update();
}

void TSBevelButton::leaveEvent(QEvent*)
{
    if (!m_enabled)
        return;
    m_color = F_BBtnColor;
    s_isin = false;
    update();
}

void TSBevelButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_enabled)
        return;
    m_pressed = true;
    m_color = F_DownColor;
    m_lowered = true;
    update();
}

void TSBevelButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    m_lowered = false;
    // Qt keeps sending the mouse to the pressed widget, so a release outside arrives here too and
    // cancels the click.
    const bool inside = rect().contains(e->position().toPoint());
    s_isin = inside;
    m_color = inside ? F_EnterColor : F_BBtnColor;
    update();
    // Comes last, so that whatever a handler changes, such as disabling the button, is not
    // overwritten.
    if (inside)
        Q_EMIT OnClick();
}

void TSBevelButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_color);
    // A grey of 170 gives 255 for the lit edges and 100 for the shaded ones; swapping them makes
    // the button look pressed in.
    const QColor light = m_color.lighter(150), dark = m_color.darker(170);
    p.setPen(m_lowered ? dark : light);
    p.drawLine(0, 0, r.width() - 1, 0);
    p.drawLine(0, 0, 0, r.height() - 1);
    p.setPen(m_lowered ? light : dark);
    p.drawLine(r.width() - 1, 0, r.width() - 1, r.height() - 1);
    p.drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
    p.setPen(m_fontColor);
    p.drawText(r.translated(m_lowered ? 1 : 0, m_lowered ? 1 : 0), Qt::AlignCenter, m_caption);
}
