#pragma once
// The layered Go board painter: one board on a panel as four stacked layers, the board
// with its stones (opaque), the marks (numbers, last-move triangles, letters), the
// square marks (territory estimate and counting) and a top layer for the stone under
// the mouse. The layers are images composited by one view widget in its paintEvent.
//
// Drawing is incremental: placing or removing a stone repaints one cell from cached
// images (img_boardbmp, the board with shadows, and img_bgbmp, the empty board).
// Geometry is integer arithmetic: W the layer width, p = BOARD_PRESIZE, c the cell size
// (W - 2p) / go_road; point (x, y) owns the cell at (p + x*c, p + y*c) and its crossing
// lies at the cell's centre.
#include "roomkit/boards/CKQBoardLayers.h"
#include "roomkit/boards/CKQBoardView.h"
#include "roomkit/boards/CKQOwedPicture.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <utility>

class TKQGoBoard;
class TKQGoResourceMIX;

// The view of the four layers: a child of the host panel covering the stone layer; the
// mouse leaving it is a move to (-1, -1).
using TKQGoShowLayerView = TKQBoardView;

class TKQGoShowLayerCtrl
{
public:
    static constexpr int FONTSIZE_DEFAULT = 1;
    // Transparent colour of the two mark layers (red, green and blue 127 each).
    static constexpr QRgb mark_trsColor = 0x7F7F7F;

    TKQGoShowLayerCtrl(QWidget* Owner, const TKQGoResourceMIX* resmix, int goroad, bool samallboard);
    ~TKQGoShowLayerCtrl();
    TKQGoShowLayerCtrl(const TKQGoShowLayerCtrl&) = delete;
    TKQGoShowLayerCtrl& operator=(const TKQGoShowLayerCtrl&) = delete;

    // Takes the shadow, 3D-line depth and the three pictures; nothing is redrawn.
    void reset_GoImg(const TKQGoResourceMIX* resmix);
    void set_Visible(bool isvis);
    void game_resetRoad(int gamroad);
    void resize_board();
    void todraw_boardcod();
    bool is_drawcod() const { return BOARD_PRESIZE == 24; }
    void clear_paintbox();
    void Draw_BakImage();

    void Draw_Stone(int posx, int posy, int stcol);
    void Paint_Stone(int posx, int posy, int stcol, bool isrepaint);
    void Draw_ShaDow(int posx, int posy);
    void Draw_ClearStone(int posx, int posy, bool clrshadow);
    void Draw_ClearMark(int posx, int posy);
    void Draw_ClearRectMark(int posx, int posy);
    void ini_MarkLayer();
    void ini_MarkRecLayer();
    void Draw_PloyMark(int posx, int posy, int stcol);
    void Draw_StoneNum(int posx, int posy, int stcol, int num, bool isinvalidcolor);
    void Draw_AddNum(int posx, int posy, int addnum);
    void Draw_AddChrt(int posx, int posy, QChar addchar);
    void Draw_RectMark(int posx, int posy, int stcol);
    void Draw_RoundMark(int posx, int posy);
    // The hover stone, painted on the top layer by its paint handler.
    void Draw_MousePostion(QPainter& top, int posx, int posy, bool isblack);
    void set_StoneNumFontSize();
    void draw_AllStones(const TKQGoBoard& logic_board, int marklast);
    void draw_AllNums(const TKQGoBoard& logic_board, int marklast);

    // Geometry read by the board manager.
    int presize() const { return BOARD_PRESIZE; }
    int cellSize() const;
    int layerLeft() const { return m_layerRect.left(); }
    int layerTop() const { return m_layerRect.top(); }
    int layerWidth() const { return m_layerRect.width(); }
    int now_shadow = 0;  // shadow offset in pixels, 0 none
    int now_board3d = 0; // alpha of the 3D grid lines, 0 none
    bool Is_SmallBoard = false;
    int go_road = 19;
    // The user's hover-stone setting: 1 none, 2 a square, 3 a translucent stone.
    int mouse_DtImg = 3;

    // The coordinate (top) layer: its paint handler and whether it is shown.
    std::function<void(QPainter&)> codlayer_Paint;
    void set_CodLayerVisible(bool vis);
    bool codLayerVisible() const { return m_codVisible; }
    void repaint_CodLayer();
    TKQGoShowLayerView* view() const { return ctl_codlayer; }

    // The four layers composited as shown (hover stone included when withHover).
    QImage compose_Image(bool withHover = true) const;
    void paint_Layers(QPainter& p, const QRect& clip) const;

    // Layer contents for tests and the composite.
    const QImage& stoneLayer() const
    {
        settle_Stones();
        return ctl_stones;
    }
    const QImage& markLayer() const { return m_marks.image(); }
    const QImage& rectMarkLayer() const { return m_rectMarks.image(); }
    const QImage& emptyBoard() const { return img_bgbmp; }
    int df_numfontsize_one = FONTSIZE_DEFAULT, df_numfontsize_two = FONTSIZE_DEFAULT,
        df_numfontsize_three = FONTSIZE_DEFAULT, df_addchrtfontsize = FONTSIZE_DEFAULT;

private:
    void take_ResImages(const TKQGoResourceMIX* resmix);
    void layout_Layers();
    void draw_BoardGrid(QPainter& g);
    void draw_Board3DLines(QPainter& g, int q, int L, int c);
    void draw_StarPoint(QPainter& g, int a, int b);
    void draw_boardcod(QPainter& g);
    void paint_StoneImage(QPainter& g, int posx, int posy, int stcol);
    void paint_StoneShadow(QPainter& g, int posx, int posy);
    void clear_StoneShadow(int posx, int posy);
    void paint_LastMark(int posx, int posy, int stcol);
    void paint_StoneNum(int posx, int posy, int stcol, int num, bool highlight);
    void paint_StoneNum(QPainter& g, int posx, int posy, int stcol, int num, bool highlight);
    void paint_Label(int posx, int posy, const QString& text, bool bold);
    QRect cellRect(int posx, int posy) const;
    bool onBoard(int posx, int posy) const { return posx >= 0 && posy >= 0 && posx < go_road && posy < go_road; }
    void copyRect(const QImage& from, QImage& to, const QRect& r);
    // What img_boardbmp (the empty board and the shadows) and ctl_stones (and the stones)
    // are owed over the empty board after a full redraw or a cleared board; what they show
    // is told by the settings they are drawn with and the colour of every point.
    struct TOwed
    {
        QList<std::pair<QPoint, int>> stones; // points and colours
        bool shadows = false;
    };
    // Both pictures made what they are owed.
    void settle_Stones() const;
    // For drawing on: both pictures no longer show a full redraw.
    void drawOn_Stones();
    // The owed shadows, the owed stones, or both (shadows first), onto g.
    void paint_OwedShadows(QPainter& g, const TOwed& owed) const;
    void paint_OwedStones(QPainter& g, const TOwed& owed) const;
    void paint_Owed(QPainter& g, const TOwed& owed) const;
    void invalidate(const QRect& r);
    // While one lives, what is drawn is shown by one update of all of it when the last
    // goes (a full redraw draws hundreds of small parts).
    class THeldUpdates
    {
    public:
        explicit THeldUpdates(TKQGoShowLayerCtrl& ctrl);
        ~THeldUpdates();
        THeldUpdates(const THeldUpdates&) = delete;
        THeldUpdates& operator=(const THeldUpdates&) = delete;

    private:
        TKQGoShowLayerCtrl& m_ctrl;
    };
    QFont numFont(int pixelSize, bool bold = false) const;
    // A move number's picture: its text drawn in ink into the box it is drawn in (the
    // text's advance w and height h, 4 and 2 pixels more), over transparency.
    struct TNumGlyph
    {
        QImage image;
        int w = 0, h = 0;
    };
    const TNumGlyph& numGlyph(int size, int num, QRgb ink);
    const QImage& scaledStone(int stcol);

    QWidget* ctl_parent;
    QImage img_showbg, img_showbkstone, img_showwtstone; // pictures of the resource object
    QImage img_bgbmp, img_boardbmp;
    QImage ctl_stones;
    // The mark layers (numbers, triangles and letters; the square marks), clear where
    // nothing was drawn on them.
    TKQMarkLayer m_marks, m_rectMarks;
    mutable TKQOwedPicture<TOwed> m_kept;
    QPointer<TKQGoShowLayerView> ctl_codlayer;
    QRect m_layerRect;
    bool m_codVisible = true;
    int BOARD_PRESIZE = 6;
    QColor addboardcht_color{255, 0, 0};
    QString FONT_NAME_NUM = QStringLiteral("Tahoma");
    // Stone pictures scaled to the cell, remade when the cell size changes.
    QImage m_scaledBk, m_scaledWt;
    int m_scaledFor = -1;
    TKQPieceShadow m_shadow; // the shadow of one stone
    QHash<quint64, TNumGlyph> m_numGlyphs;
    int m_updatesHeld = 0;
    QRect m_heldDirty; // what held updates will show
};
