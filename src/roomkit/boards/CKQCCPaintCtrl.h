#pragma once
// The Chinese-chess board painter: the textured board with its grid, river, palaces,
// point marks and optional file numbers, the pieces with soft shadows, the move,
// selection and hover marks, and the letter marks of studies. It works in display
// coordinates only (column 0..8, row 0..9 as drawn) and keeps no game state.
//
// Three stacked layers are composited by one view widget on the parent: the board with
// its pieces (erased by copying squares back from the empty board img_bgbmp), the
// letter-mark layer and the mark layer on top, which receives the mouse. Geometry is
// integer arithmetic with m = board_preSize (margin), p = stone_pitch (piece inset)
// and u = ST_UnitSz (cell size): cell (col, row) starts at (m + col*u, m + row*u).
#include "cchess/CKQCCDefine.h"
#include "roomkit/boards/CKQBoardLayers.h"
#include "roomkit/boards/CKQBoardView.h"
#include "roomkit/boards/CKQOwedPicture.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <utility>

class TKQCCBoard;
class TKQGoResourceMIX;

// The view of the three layers, covering the board image on the parent.
using TKQCCPaintView = TKQBoardView;

class TKQCCPaintCtrl
{
public:
    // The key colour of both mark layers in the skin's terms; the layers here are
    // transparent where nothing is drawn.
    static constexpr QRgb mark_trsColor = 0xFFE1A54A; // RGB (225, 165, 74)
    // The offset added to a skin's shadow index and the alpha step of its 3D index, as
    // the resource holder applies them.
    static constexpr int SHADOW_BASE = 7;
    static constexpr int BOARD3D_STEP = 15;

    TKQCCPaintCtrl(QWidget* Owner, const TKQGoResourceMIX* resmix, bool smallboard);
    ~TKQCCPaintCtrl();
    TKQCCPaintCtrl(const TKQCCPaintCtrl&) = delete;
    TKQCCPaintCtrl& operator=(const TKQCCPaintCtrl&) = delete;

    // Lays the layers out for the parent's current size.
    void set_BoardCtrlSize();
    // Redraws the empty board and copies it onto the board layer; both mark layers
    // are emptied.
    void Draw_BakImage();
    // set_BoardCtrlSize, then Draw_BakImage; callers draw pieces and marks again.
    void to_ResizeBdSize();
    // to_ResizeBdSize with the shadows and pieces of a board drawn again (nothing is drawn
    // when the board shows just that already); both mark layers are emptied.
    void redraw_All(const TKQCCBoard* thebd, bool isredDown);
    // File numbers on or off (normal board only), then the background again.
    void todraw_boardcod();
    bool is_drawcod() const { return !Is_SmallBoard && board_preSize == 20; }

    void set_IsRedDown(bool isdown) { red_IsDown = isdown; }
    bool Is_RedDown() const { return red_IsDown; }
    void set_Visible(bool isvis);
    // A different resource holder (skin change); nothing is redrawn.
    void set_Resources(const TKQGoResourceMIX* resmix) { cc_resmix = resmix; }

    bool can_ShaDow(int x, int y, const CSCCStone& cst) const;
    bool can_ShaDow(int x, int y) const;
    void Draw_Stone(int x, int y, const CSCCStone& cst);
    void Dw_ClnShaDow(int x, int y);
    void Dw_ClnStone(int x, int y);
    void to_RepaintAllShaDow(const TKQCCBoard* thebd, bool isredDown);
    void to_RepaintAllStone(const TKQCCBoard* thebd, bool isredDown);
    // The bracket mark: blue for the last move's two points, dark red otherwise.
    void Draw_Mark(int x, int y, bool islaststp);
    void Dw_ClnMark(int x, int y);
    void clrDraw_MarkLayer();
    void Draw_ChrMark(int x, int y, const QString& addchr);
    void clrDraw_ChrNumMarks();

    // Geometry.
    int board_preSize = 8;
    int stone_pitch = 3;
    int ST_UnitSz = 0;
    bool Is_SmallBoard = false;
    QRect boardRect() const { return m_rect; }
    int cellLeft(int col) const { return board_preSize + col * ST_UnitSz; }
    int cellTop(int row) const { return board_preSize + row * ST_UnitSz; }
    int shadowOffset() const;

    // The layers as drawn, for tests and the composite.
    const QImage& boardLayer() const
    {
        settle_Board();
        return ctl_board;
    }
    const QImage& chrMarkLayer() const { return m_chrMarks.image(); }
    const QImage& markLayer() const { return m_marks.image(); }
    const QImage& emptyBoard() const { return img_bgbmp; }
    QImage compose_Image() const;
    void paint_Layers(QPainter& p, const QRect& clip) const;
    TKQCCPaintView* view() const { return ctl_view; }

private:
    static bool onBoard(int x, int y) { return x >= 0 && x < 9 && y >= 0 && y < 10; }
    // The empty board drawn into img_bgbmp, the texture tex under it.
    void draw_EmptyBoard(const QImage* tex);
    const QImage* texture() const;
    QList<qint64> bg_Key() const;
    void draw_BoardLines(QPainter& g);
    void draw_PosMark(QPainter& g, int cx, int cy, bool left, bool right);
    void draw_Board3D(QPainter& g);
    void draw_Bevel(QPainter& g);
    void draw_boardcod(QPainter& g);
    // The rows the coordinates take, across the board.
    QList<QRect> codeRows() const;
    void draw_StoneShaDow(int x, int y);
    void draw_StoneImage(int x, int y, const CSCCStone& cst);
    // A piece's shadow, the piece, at display point (x, y) onto g.
    void paint_Shadow(QPainter& g, int x, int y) const;
    void paint_Piece(QPainter& g, int x, int y, const CSCCStone& cst) const;
    // The empty board made for the current size and settings (only what changed).
    void make_EmptyBoard();
    // What ctl_board is owed over the empty board after redraw_All: the pieces (display
    // points); it shows the empty board, the pieces' shadows and the pieces from their
    // pictures, seen from one side.
    struct TOwed
    {
        QList<std::pair<QPoint, CSCCStone>> pieces;
    };
    // The owed pieces' shadows and pieces onto g.
    void paint_Owed(QPainter& g, const TOwed& owed) const;
    // The board layer made what it is owed.
    void settle_Board() const;
    // The board layer for drawing on (it no longer shows a full redraw).
    QImage& drawnBoard();
    void copyBack(const QRect& r);
    void update_View();

    QWidget* ctl_parent = nullptr;
    const TKQGoResourceMIX* cc_resmix = nullptr;
    bool red_IsDown = true;
    QImage img_bgbmp, ctl_board;
    TKQMarkLayer m_chrMarks, m_marks;
    mutable TKQDrawnPictures m_drawn;
    // What the empty board was drawn from; drawn again only when it changes.
    QList<qint64> m_bgKey;
    // The coordinates' rows of the empty board without them: the board seen from the
    // other side draws only them again.
    QList<QImage> m_bareCodeRows;
    mutable TKQOwedPicture<TOwed> m_kept;
    mutable TKQPieceShadow m_shadow; // one piece's shadow
    QRect m_rect;
    QPointer<TKQCCPaintView> ctl_view;
};
