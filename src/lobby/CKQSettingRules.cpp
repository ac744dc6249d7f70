/*
 * Turns stored settings into list items and back, and paints the board previews of the settings
 * dialog. The item functions take out-of-range numbers, so an odd stored value still gives a
 * usable choice. Each preview starts as a plain filled image, stops there when its cells would be
 * too small, and then paints board, lines or squares, and pieces; the order matters because later
 * strokes cover earlier ones. The drawing functions take their cells and piece lists from the
 * small geometry functions, so the offsets in both must change together.
 */
#include "lobby/CKQSettingRules.h"

#include <QLinearGradient>
#include <QPainter>

namespace KQSetting {
// Other numbers, negative ones too, fold to 2, so the result fits a list of three. A stored 7
// shows as item 2 and comes back from autoAppValue() as 2.
int autoAppItem(qint32 value)
{
    return value == 0 || value == 1 ? value : 2;
}
qint32 autoAppValue(int item)
{
    return item == 0 || item == 1 ? item : 2;
}
// The list runs against the stored numbers: 3, 2, 1 stand at items 0, 1, 2. A stored 0 shows as
// item 2 and soundAffectValue() then gives 1.
int soundAffectItem(qint32 value)
{
    return value == 3 ? 0 : value == 2 ? 1 : 2;
}
qint32 soundAffectValue(int item)
{
    return item == 0 ? 3 : item == 1 ? 2 : 1;
}
int mouseMarkItem(qint32 value)
{
    return value == 2 ? 1 : value == 1 ? 2 : 0;
}
// With no item chosen (-1) this gives 3, the same as for item 0.
qint32 mouseMarkValue(int item)
{
    return item == 1 ? 2 : item == 2 ? 1 : 3;
}
// Item 1 gives 7 here and 8 in ccShadowOffset(); goShadowAlpha(7) and ccShadowAlpha(8) are both
// 97, so equal items look equally dark in both previews.
int goShadowOffset(int item)
{
    return item < 1 ? 0 : item + 6;
}
int ccShadowOffset(int item)
{
    return item < 1 ? 0 : item + 7;
}
// An item of -1 counts as 0, for which grid() leaves out the 3D edges. Item 17 gives 255, the
// highest alpha a QColor takes.
int board3DAlpha(int item)
{
    return qMax(0, item) * 15;
}
// Pairs with listValue(): a stored 11 in a list of 8 gives -1, and listValue(-1, 11) returns 11,
// so the value survives until an item is chosen.
int listItem(qint32 stored, int count)
{
    return stored >= 0 && stored < count ? int(stored) : -1;
}
qint32 listValue(int item, qint32 stored)
{
    return item < 0 ? stored : item;
}
// With no boards the result is still 0, so an empty list needs its own check before indexing.
qint32 ccBoardPicture(qint32 setting, qint32 boards)
{
    return setting >= 0 && setting < boards ? setting : 0;
}
} // namespace KQSetting

namespace KQPreview {
// Width 200 gives a cell of 24 and a first line at 3 + 12 = 15, so the eight lines run from 15 to
// 183. Halving the cell there centres the stones, whose squares start at 3, on the crossings.
int goCell(int width)
{
    return (width - 6) / 8;
}
int goFirstLine(int width)
{
    return 3 + (width - 6) / 16;
}
// Columns and rows count from 0 and must stay below 8. drawGo() follows this order, so the shadow
// of a later stone can fall on an earlier one.
const QList<TKQPreviewPiece>& goStones()
{
    static const QList<TKQPreviewPiece> stones{{1, 1, 1}, {1, 4, 1}, {2, 2, 1}, {2, 3, 1}, {3, 2, 1},
                                               {3, 4, 1}, {5, 3, 1}, {5, 6, 1}, {1, 2, 0}, {1, 3, 0},
                                               {1, 5, 0}, {2, 4, 0}, {2, 5, 0}, {3, 3, 0}, {4, 3, 0}};
    return stones;
}
int goShadowAlpha(int offset)
{
    return 9 * (15 - offset) + 25;
}
// Width 200 gives 33, with lines from 17 + 16 = 33 to 165. A piece starts at 21 and is 27 wide,
// which puts its middle about one pixel from its line.
int ccCell(int width)
{
    return (width - 34) / 5;
}
int ccLine(int cell, int i)
{
    return 17 + cell / 2 + i * cell;
}
int ccCorner(int cell, int i)
{
    return 21 + i * cell;
}
const QList<TKQPreviewPiece>& ccPieces()
{
    static const QList<TKQPreviewPiece> pieces{{4, 3, 0}, {3, 3, 8},  {2, 3, 2}, {1, 3, 10},
                                               {0, 1, 4}, {1, 1, 12}, {2, 1, 6}};
    return pieces;
}
int ccShadowAlpha(int offset)
{
    return 9 * (16 - offset) + 25;
}
int icCell(int width)
{
    return (width - 40) / 5;
}
int icSquarePicture(int col, int row)
{
    return (col + row) % 2 == 0 ? 1 : 2;
}
const QList<TKQPreviewPiece>& icPieces()
{
    static const QList<TKQPreviewPiece> pieces{{4, 3, 0}, {3, 3, 7}, {2, 3, 2}, {2, 1, 9}, {1, 1, 4}, {0, 1, 11}};
    return pieces;
}
int bevelLightAlpha(int i)
{
    return 120 - 15 * i;
}
int bevelDarkAlpha(int i)
{
    return 150 - 15 * i;
}
bool tilesBoard(const QImage& picture)
{
    return picture.width() <= 400;
}

namespace {
// The lower bound of 1 gives a valid image even for a size of 0 or less.
QImage blank(int size)
{
    QImage img(qMax(1, size), qMax(1, size), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xe8, 0xc8, 0x8a));
    return img;
}

void fillBoard(QPainter& p, const QRect& area, const QImage& board)
{
    if (board.isNull())
        return;
    // A null picture has width 0 and would count as tiled, hence the check before. The tiled way
    // uses QPixmap, which needs an existing QGuiApplication.
    if (tilesBoard(board))
        p.drawTiledPixmap(area, QPixmap::fromImage(board));
    else
        p.drawImage(area, board);
}

// Lines at first + i x cell (i from 0 to count - 1), each way, with the 3D edges.
void grid(QPainter& p, int first, int cell, int count, int alpha)
{
    const int last = first + (count - 1) * cell;
    for (int i = 0; i < count; ++i) {
        const int at = first + i * cell;
        if (alpha > 0) {
            p.setPen(QColor(255, 255, 255, alpha));
            p.drawLine(at + 1, first, at + 1, last);
            p.drawLine(first, at + 1, last, at + 1);
            p.setPen(QColor(0, 0, 0, alpha));
            // The first line gets a second dark edge at first - 2, because the black frame that
            // drawGo() adds afterwards covers the one at first - 1.
            for (int d = 1; d <= (i == 0 ? 2 : 1); ++d) {
                p.drawLine(at - d, first, at - d, last);
                p.drawLine(first, at - d, last, at - d);
            }
        }
        p.setPen(Qt::black);
        p.drawLine(at, first, at, last);
        p.drawLine(first, at, last, at);
    }
}

// Runs from alpha at the top left to full black at the bottom right. The clamp matters for large
// offsets: goShadowAlpha(18) is -2. The pen stays off afterwards, so a caller must set one before
// drawing lines.
void shadowEllipse(QPainter& p, const QRectF& r, int alpha)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, qBound(0, alpha, 255)));
    g.setColorAt(1, QColor(0, 0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
}

// Six nested frames fade inwards, light from 120 to 45 and dark from 150 to 75. The grey lines
// come last and cover the outermost light ones.
void bevel(QPainter& p, int w, int h)
{
    for (int i = 0; i < 6; ++i) {
        p.setPen(QColor(255, 255, 255, bevelLightAlpha(i)));
        p.drawLine(i, i, w - 1 - i, i);
        p.drawLine(i, i, i, h - 1 - i);
        p.setPen(QColor(0, 0, 0, bevelDarkAlpha(i)));
        p.drawLine(i, h - 1 - i, w - 1 - i, h - 1 - i);
        p.drawLine(w - 1 - i, i, w - 1 - i, h - 1 - i);
    }
    p.setPen(QColor(185, 185, 185));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
}
} // namespace

QImage drawGo(int size, const QImage& board, const QImage& black, const QImage& white, int shadow, int alpha)
{
    QImage img = blank(size);
    const int cell = goCell(size);
    if (cell < 8)
        return img;
    QPainter p(&img);
    fillBoard(p, img.rect(), board);
    p.setPen(QColor(0x66, 0x66, 0x66));
    p.drawRect(0, 0, size - 1, size - 1);
    const int first = goFirstLine(size);
    grid(p, first, cell, 8, alpha);
    const int last = first + 7 * cell;
    p.setPen(Qt::black);
    p.drawRect(first - 1, first - 1, last - first + 2, last - first + 2);
    // Switched on after the lines, which antialiasing would smear over neighbouring pixels.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TKQPreviewPiece& s : goStones()) {
        const QRect at(3 + s.col * cell, 3 + s.row * cell, cell, cell);
        if (shadow > 0)
            shadowEllipse(p, QRectF(at.x() + 3 + shadow, at.y() + 3 + shadow, cell - 6, cell - 6),
                          goShadowAlpha(shadow));
        const QImage& stone = s.picture == 0 ? black : white;
        if (!stone.isNull())
            p.drawImage(at, stone);
    }
    return img;
}

QImage drawCChess(int size, const QImage& board, const QList<QImage>& pieces, int shadow, int alpha)
{
    QImage img = blank(size);
    const int u = ccCell(size);
    // Sizes below 104 stop here: the shadow's side of u - 13 would otherwise shrink to nothing.
    if (u < 14)
        return img;
    QPainter p(&img);
    fillBoard(p, img.rect(), board);
    const int first = ccLine(u, 0);
    const int span = 4 * u;
    p.setPen(QColor(0x33, 0x33, 0x33));
    // Four nested frames, 8 to 5 pixels outside the grid, form one band.
    for (int d = 8; d > 4; --d)
        p.drawRect(first - d, first - d, span + 2 * d, span + 2 * d);
    p.setPen(Qt::black);
    p.drawRect(first - 1, first - 1, span + 2, span + 2);
    grid(p, first, u, 5, alpha);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TKQPreviewPiece& s : ccPieces()) {
        if (shadow > 0)
            shadowEllipse(p, QRectF(s.col * u + 20 + shadow, s.row * u + 20 + shadow, u - 13, u - 13),
                          ccShadowAlpha(shadow));
        if (s.picture < pieces.size() && !pieces.at(s.picture).isNull())
            p.drawImage(QRect(ccCorner(u, s.col), ccCorner(u, s.row), u - 6, u - 6), pieces.at(s.picture));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    bevel(p, img.width(), img.height());
    return img;
}

QImage drawIChess(int size, const QList<QImage>& board, const QList<QImage>& pieces, bool pieces3D,
                  const QImage& shadow3D)
{
    QImage img = blank(size);
    const int u = icCell(size);
    if (u < 4)
        return img;
    QPainter p(&img);
    if (!board.isEmpty())
        fillBoard(p, img.rect(), board.at(0));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const int pic = icSquarePicture(col, row);
            if (pic < board.size() && !board.at(pic).isNull())
                p.drawImage(QRect(20 + col * u, 20 + row * u, u, u), board.at(pic));
        }
    p.setPen(QColor(0x1a, 0x7b, 0xb0));
    // The squares end at pixel 19 + 5 * u; the -1 puts the innermost frame at 20 + 5 * u, directly
    // outside them.
    for (int d = 1; d <= 3; ++d)
        p.drawRect(20 - d, 20 - d, 5 * u + 2 * d - 1, 5 * u + 2 * d - 1);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TKQPreviewPiece& s : icPieces()) {
        if (s.picture >= pieces.size() || pieces.at(s.picture).isNull())
            continue;
        const QImage& piece = pieces.at(s.picture);
        const QRect square(20 + s.col * u, 20 + s.row * u, u, u);
        if (!pieces3D) {
            p.drawImage(square, piece);
            continue;
        }
        if (!shadow3D.isNull())
            p.drawImage(square, shadow3D);
        // Multiplying first keeps the fraction: a 40 x 60 picture on a square of 32 becomes 48
        // high. Raised by 32 / 10 = 3, it reaches 19 pixels above its square.
        const int h = piece.width() > 0 ? u * piece.height() / piece.width() : u;
        p.drawImage(QRect(square.x(), square.bottom() + 1 - u / 10 - h, u, h), piece);
    }
    bevel(p, img.width(), img.height());
    return img;
}
} // namespace KQPreview
