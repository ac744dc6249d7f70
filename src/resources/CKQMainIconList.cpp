/*
 * Builds one flat icon list from three sources in a fixed order, since callers address icons by
 * index. Strip cells have their key colour made transparent, while the other pictures keep their
 * own alpha and are scaled.
 */
#include "resources/CKQMainIconList.h"

#include "resources/CKQGoResourceMIX.h"
#include "resources/CKQImageKey.h"

#include <QPainter>

namespace {
// A copy at the icon size, its transparent parts kept.
QImage fitted(const QImage& src)
{
    if (src.isNull())
        return QImage();
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    if (img.size() != QSize(TKQMainIconList::Side, TKQMainIconList::Side))
        img = img.scaled(TKQMainIconList::Side, TKQMainIconList::Side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}
} // namespace

QImage TKQMainIconList::filePicture(const QImage& icon)
{
    QImage out(22, 22, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!icon.isNull())
        p.drawImage(QRect(2, 2, 18, 18), icon);
    return out;
}

void TKQMainIconList::build(const TKQGoResourceMIX& res)
{
    m_icons.clear();
    const int side = Side;
    for (int n = 0; n < StripIcons; ++n) {
        // Icon 25 is column 5, row 1, so its cell starts at (90, 18).
        const QRect cell(side * (n % 20), side * (n / 20), side, side);
        // A cell outside the strip still adds a null image; leaving it out would shift the index
        // of every later icon.
        m_icons << (res.listbmp_rmic.rect().contains(cell) ? KQKeyTransparent(res.listbmp_rmic.copy(cell)) : QImage());
    }
    for (const QImage& c : res.ListBmp_UsCountry)
        m_icons << fitted(c);
    m_firstLogo = int(m_icons.size());
    for (const QImage& g : res.ListBmp_UsGrpLogo)
        m_icons << fitted(g);
}
