/*
 * Supplies the board painters with ways to touch few pixels: mark layers that remember where they
 * were drawn on, copies and fills split into rows or bands, and caches for shadows and scaled
 * pictures. A layer collects marked rectangles cheaply and joins them into a region only when
 * clearing or painting asks for it. That works only if whoever draws on a layer also marks the
 * place; unmarked pixels are neither painted nor cleared.
 */
#include "roomkit/boards/CKQBoardLayers.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstring>

void TKQMarkLayer::reset(int w, int h)
{
    const QSize size(qMax(1, w), qMax(1, h));
    // A new size drops the picture and all marks, and make builds the next picture on demand. With
    // the same size the memory is kept and only the marked part is wiped.
    if (m_size != size) {
        m_size = size;
        m_image = QImage();
        m_used = QRegion();
        m_pending.clear();
        return;
    }
    clear();
}

void TKQMarkLayer::make() const
{
    if (m_image.isNull() && m_size.isValid()) {
        m_image = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    }
}

void KQClearDrawn(QImage& layer, const QRect& used)
{
    // transparent is all zero bits
    const QRect r = used & layer.rect();
    // A null layer has an empty rectangle, so a layer whose picture was never made ends here.
    if (r.isEmpty())
        return;
    // The offsets below are in whole bytes, so the layer's format must use at least 8 bits a
    // pixel.
    const int bpp = layer.depth() / 8;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memset(layer.scanLine(y) + r.left() * bpp, 0, size_t(r.width() * bpp));
}

void KQClearDrawn(QImage& layer, const QRegion& used)
{
    // the layer is clear outside what was drawn on it
    for (const QRect& u : used)
        KQClearDrawn(layer, u);
}

const QRegion& TKQMarkLayer::used() const
{
    if (m_pending.isEmpty())
        return m_used;
    // The region known so far goes in as the first part, so earlier marks survive the join. Five
    // parts become three, then two, then one.
    QList<QRegion> parts;
    parts.reserve(m_pending.size() + 1);
    parts.append(m_used);
    for (const QRect& r : m_pending)
        parts.append(QRegion(r));
    m_pending.clear();
    // pairs joined, then pairs of those: each join costs what the two hold
    while (parts.size() > 1) {
        QList<QRegion> joined;
        joined.reserve(parts.size() / 2 + 1);
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            joined.append(parts[i].united(parts[i + 1]));
        // With an odd number the last part has no partner and moves on to the next round
        // unchanged.
        if (parts.size() % 2)
            joined.append(parts.last());
        parts.swap(joined);
    }
    m_used = parts.first();
    return m_used;
}

QRect TKQMarkLayer::clear()
{
    // used() has to run first: it folds the pending marks into m_used, which the next line clears
    // by.
    const QRect was = used().boundingRect();
    KQClearDrawn(m_image, m_used);
    m_used = QRegion();
    return was;
}

void TKQMarkLayer::paint(QPainter& p, const QRect& clip, const QPoint& origin) const
{
    // The region is moved to view coordinates for clipping, and each rectangle is moved back to
    // find its source pixels. With nothing marked the loop does not run, so a null picture does no
    // harm.
    for (const QRect& r : used().translated(origin) & clip)
        p.drawImage(r.topLeft(), m_image, r.translated(-origin));
}

namespace KQBoardPaint {

void copyWhole(const QImage& from, QImage& to)
{
    // A single memcpy needs the same row length on both sides, and pixels that no other QImage
    // shares, or bits() would first copy them. Otherwise copy() gives the target pixels of its
    // own.
    if (to.size() == from.size() && to.format() == from.format() && to.isDetached() &&
        to.bytesPerLine() == from.bytesPerLine()) {
        std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
        to.setDevicePixelRatio(from.devicePixelRatio());
    } else {
        to = from.copy();
    }
}

void copyRect(const QImage& from, QImage& to, const QRect& r)
{
    const QRect c = r & to.rect() & from.rect();
    if (c.isEmpty())
        return;
    // Bytes can be copied only between equal formats with whole-byte pixels. Otherwise the painter
    // converts, and Source mode makes it replace the target's alpha and not blend.
    if (from.format() != to.format() || from.depth() % 8 != 0) {
        QPainter g(&to);
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(c.topLeft(), from, c);
        return;
    }
    const int bpp = from.depth() / 8;
    for (int y = c.top(); y <= c.bottom(); ++y)
        std::memcpy(to.scanLine(y) + c.left() * bpp, from.constScanLine(y) + c.left() * bpp, size_t(c.width() * bpp));
}

int opaqueFrom(const QImage& img)
{
    if (!img.hasAlphaChannel())
        return 0;
    const QImage a = img.format() == QImage::Format_ARGB32_Premultiplied || img.format() == QImage::Format_ARGB32
                         ? img
                         : img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = a.width();
    for (int y = a.height() - 1; y >= 0; --y) {
        // the alpha bytes of a row together: opaque when all are 255
        const QRgb* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        // ANDing keeps the top byte at 255 only if every pixel in the row has alpha 255; the
        // colour bits play no part.
        QRgb all = 0xFF000000;
        for (int x = 0; x < w; ++x)
            all &= line[x];
        // The scan runs upwards and stops at the first row that is not opaque: if that is row 6 of
        // 10, the result is 7.
        if (qAlpha(all) != 255)
            return y + 1;
    }
    return 0;
}

void drawPart(QPainter& p, const QImage& img, const QRect& part, int opaqueRow)
{
    const QRect r = part & img.rect();
    if (r.isEmpty())
        return;
    // For part rows 10 to 19 and an opaqueRow of 14, rows 10 to 13 are blended and 14 to 19
    // copied. The bounds allow either half to be empty. Other formats are drawn wholly by the
    // first branch.
    const int split = img.format() == QImage::Format_ARGB32_Premultiplied ? qBound(r.top(), opaqueRow, r.bottom() + 1)
                                                                          : r.bottom() + 1;
    if (split > r.top()) {
        const QRect over(r.left(), r.top(), r.width(), split - r.top());
        p.drawImage(over.topLeft(), img, over);
    }
    if (split <= r.bottom()) {
        // the same bytes read as opaque pixels: a straight copy where blending would
        // look at every pixel's alpha
        const QImage rows(img.constScanLine(split), img.width(), r.bottom() + 1 - split, img.bytesPerLine(),
                          QImage::Format_RGB32);
        p.drawImage(QPoint(r.left(), split), rows, QRect(r.left(), 0, r.width(), rows.height()));
    }
}

void inBands(QPainter& p, const QRect& area, const std::function<void()>& draw)
{
    if (area.height() <= kBandRows) {
        draw();
        return;
    }
    // An area 150 rows high gives bands of 64, 64 and 22. The callback runs once for each band, so
    // it must draw the same thing every time; save and restore keep one band's clip from narrowing
    // the next.
    for (int y = area.top(); y <= area.bottom(); y += kBandRows) {
        p.save();
        p.setClipRect(QRect(area.left(), y, area.width(), std::min(kBandRows, area.bottom() + 1 - y)),
                      p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        draw();
        p.restore();
    }
}

void fill(QPainter& p, const QRect& r, const QColor& col)
{
    // A rectangle with negative width or height is turned round first, so it is filled and not
    // taken as empty.
    const QRect n = r.normalized();
    if (n.isEmpty())
        return;
    // one span a row: a band of rows is one fill the painting thread keeps
    for (int y = n.top(); y <= n.bottom(); y += kBandRows)
        p.fillRect(QRect(n.left(), y, n.width(), std::min(kBandRows, n.bottom() + 1 - y)), col);
}

void hLine(QPainter& p, int y, int x0, int x1, const QColor& col)
{
    if (x1 > x0)
        p.fillRect(x0, y, x1 - x0, 1, col);
}

void vLine(QPainter& p, int x, int y0, int y1, const QColor& col)
{
    if (y1 > y0)
        fill(p, QRect(x, y0, 1, y1 - y0), col);
}

void lineIncl(QPainter& p, int x0, int y0, int x1, int y1, const QColor& col)
{
    // A QRect made from two corner points includes both: (5, 2) to (5, 9) is 1 wide and 8 high.
    // The min and max let the ends come in either order.
    fill(p, QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), col);
}

void drawScaled(QPainter& p, const QRect& target, const QImage& img)
{
    if (img.isNull() || target.isEmpty())
        return;
    // At equal size no scaling is needed, so the picture is put down directly, without bands.
    if (img.size() == target.size()) {
        p.drawImage(target.topLeft(), img);
        return;
    }
    inBands(p, target, [&] { p.drawImage(target, img); });
}

} // namespace KQBoardPaint

const QImage& TKQPieceShadow::get(int side, qreal fadeTo, int endAlpha)
{
    // The initial values of -1 match no ordinary request, so the first call draws.
    if (side == m_side && fadeTo == m_fadeTo && endAlpha == m_alpha)
        return m_image;
    m_image = QImage(std::max(1, side + 1), std::max(1, side + 1), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    QLinearGradient grad(QPointF(0, 0), QPointF(fadeTo, fadeTo));
    grad.setColorAt(0, QColor(0, 0, 0, 255));
    grad.setColorAt(1, QColor(0, 0, 0, endAlpha));
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(grad);
    p.drawEllipse(QRectF(0, 0, side, side));
    m_side = side;
    m_fadeTo = fadeTo;
    m_alpha = endAlpha;
    return m_image;
}

const QImage& TKQDrawnPictures::get(const QImage& src, int w, int h, QImage (*prepare)(const QImage&))
{
    // The cache key of a QImage changes when its pixels do, so an altered source is drawn afresh.
    // Width and height share one number: 40 x 30 gives 40 * 65536 + 30 = 2621470. The prepare
    // function is not part of the key, so a source should always come with the same one.
    const std::pair<qint64, quint32> key(src.cacheKey(), (quint32(quint16(w)) << 16) | quint16(h));
    if (auto it = m_cache.constFind(key); it != m_cache.constEnd())
        return *it;
    // The whole cache is emptied, not just its oldest entries, so references from earlier calls
    // end here.
    if (m_cache.size() > 96) // pictures of sizes and skins left behind
        m_cache.clear();
    QImage out(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // A null source or an empty size still gives a valid, transparent picture of at least 1 x 1,
    // which is cached as well.
    if (!src.isNull() && w > 0 && h > 0) {
        QPainter g(&out);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        KQBoardPaint::drawScaled(g, QRect(0, 0, w, h), prepare ? prepare(src) : src);
    }
    return *m_cache.insert(key, out);
}
