#pragma once
// How the settings dialog shows stored values and writes them back, and the geometry
// and drawing of its board previews. No widgets: the dialog wires its controls to it.
#include <QImage>
#include <QList>
#include <QSize>

namespace KQSetting {
// Automatic requests: 0 any level, 1 the same level only, any other value the same
// level or one apart, shown as the third choice (as the hall treats it).
int autoAppItem(qint32 value);
qint32 autoAppValue(int item);
// Room sounds: 3 all rooms, 2 one room, anything else none.
int soundAffectItem(qint32 value);
qint32 soundAffectValue(int item);
// Go mouse marker, items stone, rectangle, none: 3, 2, 1; any other value shows as stone.
int mouseMarkItem(qint32 value);
qint32 mouseMarkValue(int item);
// Effective values of the shadow and 3D lists.
int goShadowOffset(int item); // 0 for 0, else item + 6
int ccShadowOffset(int item); // 0 for 0, else item + 7
int board3DAlpha(int item);   // item x 15
// The item of a stored list index among count items; -1 (no item) when it lies outside.
int listItem(qint32 stored, int count);
// The value an item writes back: the stored one while no item is chosen.
qint32 listValue(int item, qint32 stored);
// The board picture the Chinese-chess boards show for the setting (an index into the Go
// board pictures, which Chinese chess shares): the setting itself while it names one of the
// boards, else the first; the setting dialog's box shows the same item. The setting stays as
// it is stored, so that packs with more boards show the one it names (the factory setting,
// 11, names the twelfth board).
qint32 ccBoardPicture(qint32 setting, qint32 boards);
} // namespace KQSetting

// A piece of a preview: its cell and the picture drawn there (for Go 0 black, 1 white;
// for chess the index in the piece set).
struct TKQPreviewPiece
{
    int col, row, picture;
};

namespace KQPreview {
// ---- Go: 8 lines each way ----
int goCell(int width);      // (width - 6) / 8
int goFirstLine(int width); // 3 + (width - 6) / 16
const QList<TKQPreviewPiece>& goStones();
int goShadowAlpha(int offset); // 9 x (15 - offset) + 25
// ---- Chinese chess: 5 lines each way ----
int ccCell(int width); // (width - 34) / 5
int ccLine(int cell, int i);
int ccCorner(int cell, int i); // top-left corner of a piece: 21 + i x cell
const QList<TKQPreviewPiece>& ccPieces();
int ccShadowAlpha(int offset); // 9 x (16 - offset) + 25
// ---- International chess: 5 x 5 squares from a margin of 20 ----
int icCell(int width); // (width - 40) / 5
// Board picture of a square: 1 where column + row is even, else 2.
int icSquarePicture(int col, int row);
const QList<TKQPreviewPiece>& icPieces();
// Alpha of bevel line i (0 at the edge) of the chess previews.
int bevelLightAlpha(int i); // 120 - 15 i
int bevelDarkAlpha(int i);  // 150 - 15 i
// Board pictures up to 400 pixels wide are tiled, wider ones stretched.
bool tilesBoard(const QImage& picture);

// The previews, size x size pixels. Missing pictures leave their part undrawn.
QImage drawGo(int size, const QImage& board, const QImage& black, const QImage& white, int shadow, int alpha);
QImage drawCChess(int size, const QImage& board, const QList<QImage>& pieces, int shadow, int alpha);
// pieces3D: the pieces stand over shadow3D, full square width, height by their aspect.
QImage drawIChess(int size, const QList<QImage>& board, const QList<QImage>& pieces, bool pieces3D,
                  const QImage& shadow3D);
} // namespace KQPreview
