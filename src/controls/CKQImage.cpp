/*
 * Holds one picture and paints it at the top left or scaled to the control; with auto size on, a
 * picture that is not null resizes the control, and a null picture paints nothing.
 */
#include "controls/CKQImage.h"

#include <QMouseEvent>
#include <QPainter>

void TKQImage::set_Picture(const QImage& pic)
{
    m_pic = pic;
    if (m_auto && !pic.isNull())
        resize(pic.size());
    update();
}

void TKQImage::set_Stretch(bool v)
{
    m_stretch = v;
    update();
}

void TKQImage::set_AutoSize(bool v)
{
    m_auto = v;
    if (v && !m_pic.isNull())
        resize(m_pic.size());
}

void TKQImage::paintEvent(QPaintEvent*)
{
    if (m_pic.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_stretch)
        p.drawImage(rect(), m_pic);
    else
        p.drawImage(0, 0, m_pic);
}
