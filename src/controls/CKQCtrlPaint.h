#pragma once
// Painting pieces shared by the controls and the skinned bases: the cut-corner
// outlines of buttons and windows, colour conversion and picture tiling.

#include "core/CKQColor.h"

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QSize>
#include <functional>

class QPainter;
class QWidget;

namespace KQPaint {
// The 8-point outline with cut corners of a W x H box: (2,0), (W-3,0), (W-1,2) ...
QPolygon outline8(int W, int H);
// Its upper half (6 points), down to H div 2.
QPolygon outline8Upper(int W, int H);
// The 12-point inner outline one pixel inside outline8.
QPolygon inline12(int W, int H);
// Colour with alpha (a, r, g, b as the drawing code writes them).
inline QColor argb(int a, int r, int g, int b)
{
    return QColor(r, g, b, a);
}
// Opaque colour of a colour value 0x00BBGGRR (system colours are not resolved).
QColor fromKQColor(TKQColor col, int alpha = 255);
// Draws the polygon's outline with a 1-pixel pen (closed).
void strokePolygon(QPainter& p, const QPolygon& poly, const QColor& col);
// Tiles tile over a W x H target from (0, 0), column by column; tiles at the right
// and bottom edges are cut. Returns the number of tiles drawn.
int tile(QPainter& p, const QImage& tile, int W, int H);
// What the background widget bk shows under widget w (bk's own painting, without its
// children), as a picture of w's size. Re-entrant calls during the capture give a
// null picture.
QImage captureUnder(QWidget* bk, const QWidget* w);
} // namespace KQPaint

// A drawing that depends on nothing but its size, kept as a picture between paints and
// put down with one blend; drawn again when the size or the pixel ratio changes. A tall
// translucent shape drawn straight costs milliseconds at every paint (the raster engine
// hands each band of its rows to Qt's thread pool and waits for it), its kept picture a
// few microseconds.
class TKQKeptDrawing
{
public:
    // Puts the drawing of a box of size down on p with its top left at at (in p's
    // coordinates); draw paints the box from (0, 0) and is called only when the picture
    // has to be made (ratio: the pixel ratio of p's device).
    void put(QPainter& p, QPoint at, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);
    // Drops the picture, for a drawing whose look changed at the same size.
    void forget() { m_pic = QImage(); }

private:
    QImage m_pic;
    QSize m_size;
};
