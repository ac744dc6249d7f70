#pragma once
// The international-chess board painter: the board picture (tiles, 64 squares, frame,
// bevel, coordinates), the pieces, the move marks, the captured pieces in the margins, a
// letter-mark layer, a status layer (last move and mouse, which receives the mouse) and a
// small picture that slides a moving piece from square to square.
//
// Three styles: small (miniature board, flat pieces, no coordinates, captured pieces,
// move marks, animation or sounds), flat (flat pieces, 40-pixel margins) and raised (tall
// pieces with shadows reaching into the square above, a band of u - 40 pixels above the
// board). Flat or raised follows the resource holder's IC_IsStone3D at each layout.
//
// Square arguments are board coordinates with the orientation wtdown (white at the bottom:
// display square = board square; otherwise (7 - x, 7 - y)); status and letter marks take
// display squares. One view widget on the parent composites the picture, both layers and
// the moving picture.
#include "chess/CKQICBoard.h"
#include "roomkit/boards/CKQBoardLayers.h"
#include "roomkit/boards/CKQOwedPicture.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

class TKQGoResourceMIX;
class TKQICPaintCtrl;

// The view of the board picture. Mouse events over the status layer go to the layer
// handlers in layer coordinates; elsewhere on the picture to onBaseMouseMove. The mouse
// leaving the view goes to onMouseLeave.
class TKQICPaintView : public QWidget
{
    Q_OBJECT
public:
    using MouseHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
    TKQICPaintView(TKQICPaintCtrl* ctrl, QWidget* parent);

    MouseHandler onMouseDown, onMouseMove, onBaseMouseMove;
    std::function<void()> onMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TKQICPaintCtrl* m_ctrl;
};

class TKQICPaintCtrl
{
public:
    enum Style { Small, Flat, Raised };
    // The frame colour and the animation plan of one move.
    static constexpr QRgb kFrameColor = 0xFFB07B1A; // RGB (176, 123, 26)
    struct AnimPlan
    {
        int ticks = 0, stepX = 0, stepY = 0, interval = 0;
    };
    // dx, dy: signed display distances of the move; u the square size.
    static AnimPlan plan_Move(int dx, int dy, int u);

    TKQICPaintCtrl(QWidget* parent, TKQGoResourceMIX* resmix, bool smallbd);
    ~TKQICPaintCtrl();
    TKQICPaintCtrl(const TKQICPaintCtrl&) = delete;
    TKQICPaintCtrl& operator=(const TKQICPaintCtrl&) = delete;

    void set_BoardCtrlSize();
    void Draw_BakImage(bool wtdown);
    void ini_DrawBoard(bool wtdown);
    void Draw_RepaintAll(const TKQICBoard* board, bool wtdown);
    void Draw_Stone(int x, int y, bool wtdown, const TKQICBoard* board);
    void clrDraw_Stone(int x, int y, bool wtdown, const TKQICBoard* board);
    void Draw_MoveMarks(const QList<QPoint>* list, const TKQICBoard* board, bool wtdown);
    void clrDraw_MoveMarks(const QList<QPoint>* list, const TKQICBoard* board, bool wtdown);
    // Display square; kind 3 mouse, 1 last-move from, any other last-move to.
    void Draw_MouseMark(int col, int row, int kind);
    void clrDraw_StsMarkLayer();
    void clrDraw_ChrNumMarks();
    void clrDraw_MoveStoneImg();
    void clrDraw_BoardLayer();
    void Draw_ChrMark(int col, int row, const QString& text);
    void Draw_NMDeadInBoard(const QList<KQIC_Stone>* list, bool wtdown);
    void Draw_NMDeadInBoard(const KQIC_Stone& piece, int index, bool wtdown);
    void Draw_NMDeadInBoard(const QList<KQIC_Stone>* list1, const QList<KQIC_Stone>* list2, bool wtdown);
    void Draw_ClrNMDeadInBoard(int colour, int index, bool wtdown);
    void Draw_BoardCod();
    void clnDraw_BoardCod();
    void Draw_StoneMove(const KQIC_MOVPOS& move, const KQIC_Stone& moved, const KQIC_Stone& captured,
                        const QList<QPoint>* marks, bool wtdown, const TKQICBoard* board, int sound);
    void to_StopMoveStone();
    bool is_Moving() const { return ctl_tm.isActive(); }
    void set_Visible(bool b);

    void set_IsWhiteDown(bool b) { white_IsDown = b; }
    bool Is_WhiteDown() const { return white_IsDown; }
    void set_IsDrawBoardCod(bool b) { is_DrawBoardCod = b; }
    bool get_IsDrawBoardCod() const { return is_DrawBoardCod; }
    void set_StoneSoundAffect(bool b) { is_SdPlay = b; }

    // Sounds (1 move, 2 capture, 3 check) go here.
    std::function<void(const QByteArray& wave)> playWave;

    // Geometry and layers, for the managers, tests and the composite.
    int ST_UnitSz = 0;
    bool Is_SmallBoard = false;
    Style style() const { return m_style; }
    QRect boardRect() const { return m_rect; }
    // Origin of the top-left square in the board picture.
    QPoint squareOrigin() const;
    // A captured piece's margin slot in the board picture.
    QRect deadSlot(int colour, int index, bool wtdown) const;
    const QImage& boardLayer() const
    {
        settle_Board();
        return ctl_board;
    }
    const QImage& statusLayer() const { return m_stsMarks.image(); }
    const QImage& chrMarkLayer() const { return m_chrMarks.image(); }
    const QImage& background() const { return img_bgbmp; }
    bool moveImgVisible() const { return m_moveVisible; }
    QPoint moveImgPos() const { return m_movePos; }
    const AnimPlan& anim() const { return m_anim; }
    QImage compose_Image() const;
    void paint_View(QPainter& p, const QRect& clip) const;
    TKQICPaintView* view() const { return ctl_view; }
    void tick() { on_Tick(); }

private:
    static bool onBoard(int c, int r) { return c >= 0 && c < 8 && r >= 0 && r < 8; }
    QPoint toDisp(int x, int y, bool wtdown) const { return wtdown ? QPoint(x, y) : QPoint(7 - x, 7 - y); }
    QRect squareRect(int c, int r) const;
    const QImage* pieceImage(const KQIC_Stone& st) const;
    // Draws a piece at a display square, clipped to clip when it is not null.
    void draw_Piece(QPainter& g, int c, int r, const KQIC_Stone& st, const QRect& clip = QRect());
    KQIC_Stone at(const TKQICBoard* board, int c, int r, bool wtdown) const;
    void copyBack(const QRect& r);
    // The board layer for drawing on (it no longer shows a full redraw).
    QImage& drawnBoard();
    // The board layer owed the empty board with its coordinates (a full redraw that
    // follows may find its pieces there already).
    void show_EmptyBoard();
    // The coordinates drawn on the board: 0 none, else 1 + white at the bottom.
    int codes() const;
    // What the board layer shows as the empty board with coordinates codes.
    static QByteArray bareKey(int codes) { return QByteArray(1, char(codes)); }
    // The empty board and the coordinates codes into ctl_board.
    void draw_Bare(int codes);
    // The board layer made what it is owed.
    void settle_Board() const;
    void redraw_Square(int c, int r, bool wtdown, const TKQICBoard* board, bool withPiece);
    void draw_Codes(QPainter& g);
    void play_Kind(int kind);
    void on_Tick();
    void update_View();

    QWidget* ctl_parent = nullptr;
    TKQGoResourceMIX* cc_resmix = nullptr;
    Style m_style = Flat;
    // The empty board (img_bgbmp), and the board with its pieces, captured pieces, move
    // marks and coordinates (ctl_board).
    QImage img_bgbmp, ctl_board, ctl_stMoveImg;
    TKQMarkLayer m_chrMarks, m_stsMarks;
    QImage m_markPics[3]; // the status marks: mouse, last move from, last move to
    int m_markPicsFor = -1;
    TKQDrawnPictures m_drawn;
    // What the empty board was drawn from; drawn again only when it changes.
    QList<qint64> m_bgKey;
    bool m_opaque = false;      // the board covers its view
    int m_opaqueFrom = 1 << 30; // the board's rows from this one down are opaque
    // What ctl_board is owed after a full redraw: the coordinates the empty board had then
    // (codes(); coordinates switched on or off later draw their own change over the settled
    // board) and the pieces over it (display squares). What it shows is told by the
    // coordinates and the pieces of a full redraw (their pictures, the side at the bottom,
    // the 64 squares).
    struct TOwed
    {
        int codes = 0;
        QList<std::pair<QPoint, KQIC_Stone>> pieces;
    };
    // The owed pieces onto g.
    void paint_Owed(QPainter& g, const TOwed& owed);
    mutable TKQOwedPicture<TOwed> m_kept;
    QRect m_rect;
    QTimer ctl_tm;
    AnimPlan m_anim;
    int mvstep_ct = 0;
    KQIC_MOVPOS mv_movs; // display squares
    KQIC_Stone mv_icst, mv_deadstoen;
    int mv_sound = -1;
    TKQICBoard mv_srcbd;
    bool mv_iswtdown = true;
    bool m_moveVisible = false;
    QPoint m_movePos;
    bool is_DrawBoardCod = false;
    bool white_IsDown = true;
    bool is_SdPlay = true;
    bool sdmvav_temp = false;
    bool m_hidden = false;
    QPointer<TKQICPaintView> ctl_view;
};
