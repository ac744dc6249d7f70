#pragma once
// What the board painters share to draw only what changed: a mark layer that knows the
// part drawn on (clear elsewhere, so painting and clearing it costs only that part), a
// whole picture copied into another one's pixels, and pictures drawn to a size once and
// then put down as they are.
#include <QHash>
#include <QImage>
#include <QList>
#include <QRegion>
#include <functional>
#include <utility>

class QColor;
class QPainter;

// Makes the parts of a transparent layer that were drawn on (used) transparent again.
void KQClearDrawn(QImage& layer, const QRegion& used);
void KQClearDrawn(QImage& layer, const QRect& used);

// A transparent layer and the part of it drawn on since it was last cleared. Its picture
// is made when it is first asked for: a board that shows no marks of a kind never fills a
// picture of its size for them.
class TKQMarkLayer
{
public:
    // A clear layer of this size (nothing is drawn on it).
    void reset(int w, int h);
    QImage& image()
    {
        make();
        return m_image;
    }
    const QImage& image() const
    {
        make();
        return m_image;
    }
    // r (and the two pixels smoothing may add around it) may now hold marks.
    void markUsed(const QRect& r) { m_pending.append(r.adjusted(-2, -2, 2, 2)); }
    // The part drawn on, in layer coordinates.
    const QRegion& used() const;
    // Whether anything was drawn on it since it was last cleared.
    bool drawnOn() const { return !m_pending.isEmpty() || !m_used.isEmpty(); }
    // Clears what was drawn and returns where that was.
    QRect clear();
    // The drawn part within clip (view coordinates) onto p, the layer placed at origin.
    void paint(QPainter& p, const QRect& clip, const QPoint& origin = QPoint()) const;

private:
    void make() const;
    mutable QImage m_image; // null until first asked for
    QSize m_size;
    // The part drawn on, and the parts marked since it was last asked for (a board marks
    // hundreds of points at a time: they are joined in pairs, not one by one).
    mutable QRegion m_used;
    mutable QList<QRect> m_pending;
};

// Board painter helpers.
namespace KQBoardPaint {
// from into to; into to's own pixels when they fit (a fresh picture of this size is
// new memory, which costs more to touch than the copy).
void copyWhole(const QImage& from, QImage& to);
// The part r of from into the same place of to, as it is (no blending); row by row when
// both have one format (a painter hands every sizeable picture to worker threads).
void copyRect(const QImage& from, QImage& to, const QRect& r);
// The first row of img from which every pixel down to the bottom is opaque (its height
// when the last row is not).
int opaqueFrom(const QImage& img);
// Whether every pixel of img is opaque.
inline bool isOpaque(const QImage& img)
{
    return opaqueFrom(img) == 0;
}
// The part of img (premultiplied) onto p at the same place: the rows above opaqueRow
// blended, those from it on put down as opaque pixels, which is the same picture for a
// fraction of the cost.
void drawPart(QPainter& p, const QImage& img, const QRect& part, int opaqueRow);

// Qt's raster engine hands a blended fill of more than about a hundred spans (a line of a
// colour with alpha, a scaled picture, a shape) to worker threads and waits for them; on
// a busy machine that wait is most of a board's redraw. These draw the same pixels in
// bands it keeps on the painting thread.
constexpr int kBandRows = 64;
// draw() once for each band of at most kBandRows rows of area, clipped to it (within the
// painter's own clip).
void inBands(QPainter& p, const QRect& area, const std::function<void()>& draw);
// r filled with col.
void fill(QPainter& p, const QRect& r, const QColor& col);
// A horizontal line from x0 up to x1 (not included) at row y; a vertical one from y0 up
// to y1 at column x.
void hLine(QPainter& p, int y, int x0, int x1, const QColor& col);
void vLine(QPainter& p, int x, int y0, int y1, const QColor& col);
// A horizontal or vertical line with both end points.
void lineIncl(QPainter& p, int x0, int y0, int x1, int y1, const QColor& col);
// img drawn into target (scaled as the painter's hints say).
void drawScaled(QPainter& p, const QRect& target, const QImage& img);
} // namespace KQBoardPaint

// A piece's shadow: a smooth disc side pixels across in a clear picture one pixel larger,
// shading from opaque black at its top left corner to black of alpha endAlpha at
// (fadeTo, fadeTo); made again only when one of them changes.
class TKQPieceShadow
{
public:
    const QImage& get(int side, qreal fadeTo, int endAlpha);

private:
    QImage m_image;
    int m_side = -1;
    qreal m_fadeTo = -1;
    int m_alpha = -1;
};

// Pictures drawn smoothly into a box of a size, kept until the source picture or the
// size changes: putting one down is a copy, where drawing it scaled on every paint is
// a filter over every pixel.
class TKQDrawnPictures
{
public:
    // src (made ready by prepare first when one is given) drawn smoothly (anti-aliased,
    // smooth transform) into a transparent w x h; the reference holds until the next get.
    const QImage& get(const QImage& src, int w, int h, QImage (*prepare)(const QImage&) = nullptr);
    void clear() { m_cache.clear(); }

private:
    QHash<std::pair<qint64, quint32>, QImage> m_cache; // by source picture and size
};
