// The layered Go board painter: star points by board size, margins with and without
// coordinates, incremental stones and their removal, numbers and labels, the hover
// stone settings and the small board without bevel and shadows.
#include "roomkit/boards/CKQGoShowLayerCtrl.h"
#include "roomkit/test_goshow_support.h"

#include "go/CKQGoBoard.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <functional>
#include <string>
#include <QWidget>

namespace {

struct Panel
{
    QWidget widget;
    // The painter leaves 20 pixels of width and 3 of height unused, so side is the square that
    // remains for the board: with 520, cells of (520 - 12) / 19 = 26 pixels.
    explicit Panel(int side = 520) { widget.resize(side + 20, side + 3); }
};

bool isBlack(QRgb c)
{
    // Pure black only; a blended pixel at the edge of a line or a dot does not count.
    return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

// The crossing of line (a, b).
QPoint crossing(const TKQGoShowLayerCtrl& ctl, int a, int b)
{
    const int c = ctl.cellSize(), p = ctl.presize();
    return QPoint(p + a * c + c / 2, p + b * c + c / 2);
}

// Whether the mark layer holds any visible pixel inside r.
bool anyInk(const QImage& layer, const QRect& r)
{
    // bottom() and right() of a QRect are its last row and column, so the loops include them. The
    // rectangle must lie inside the layer.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0)
                return true;
    return false;
}

struct StarCase
{
    int road;
    QList<int> lines; // the lines whose crossings carry star points
};

class GoShowStarPoints : public ::testing::TestWithParam<StarCase>
{};

TEST_P(GoShowStarPoints, OnlyTheSizesWithStarPointsGetThem)
{
    const StarCase sc = GetParam();
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), sc.road, false);
    const QImage& bg = ctl.emptyBoard();
    int stars = 0;
    // The outer lines are left out; none of the cases expects star points there.
    for (int a = 1; a < sc.road - 1; ++a)
        for (int b = 1; b < sc.road - 1; ++b) {
            const QPoint at = crossing(ctl, a, b);
            // A star point fills the rows above and below the crossing beside the lines.
            const bool star = isBlack(bg.pixel(at.x() - 2, at.y() - 1)) && isBlack(bg.pixel(at.x() + 1, at.y() + 1));
            const bool expected = sc.lines.contains(a) && sc.lines.contains(b);
            EXPECT_EQ(star, expected) << sc.road << " lines, crossing " << a << "," << b;
            stars += star;
        }
    // Each listed line crosses each other listed line: three lines give 9 star points, two give 4,
    // none gives 0.
    EXPECT_EQ(stars, sc.lines.size() * sc.lines.size());
}

// 11 and 15 lines stand for the sizes without star points.
INSTANTIATE_TEST_SUITE_P(Sizes, GoShowStarPoints,
                         ::testing::Values(StarCase{19, {3, 9, 15}}, StarCase{13, {3, 6, 9}}, StarCase{9, {2, 6}},
                                           StarCase{11, {}}, StarCase{15, {}}));

TEST(GoShowPainter, CoordinatesWidenTheMarginAndShrinkTheCells)
{
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    EXPECT_EQ(ctl.presize(), 6);
    const int before = ctl.cellSize();
    ctl.todraw_boardcod();
    EXPECT_TRUE(ctl.is_drawcod());
    // The wider margin leaves (520 - 48) / 19 = 24 pixels for a cell, down from 26.
    EXPECT_EQ(ctl.presize(), 24);
    EXPECT_LT(ctl.cellSize(), before);
    // The same call switches the coordinates off again, and margin and cells must return to their
    // old values exactly.
    ctl.todraw_boardcod();
    EXPECT_EQ(ctl.presize(), 6);
    EXPECT_EQ(ctl.cellSize(), before);

    // The last argument selects the small board, whose margins are 3 and 6 where the normal one
    // has 6 and 24.
    TKQGoShowLayerCtrl small(&panel.widget, goShowRes(), 19, true);
    EXPECT_EQ(small.presize(), 3);
    small.todraw_boardcod();
    EXPECT_EQ(small.presize(), 6);
}

TEST(GoShowPainter, TheLayerIsASquareOfWholeCellsCentredInThePanel)
{
    Panel panel(600);
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    const int w = panel.widget.width(), h = panel.widget.height();
    // With this panel of 620 by 603 the square is 600, less two margins of 6: 588 / 19 gives cells
    // of 30, and the layer is 30 * 19 + 12 = 582 wide. It then lies at (620 - 19 - 582) / 2 = 9
    // from the left and (603 - 582) / 2 = 10 from the top.
    const int c = (std::min(w - 20, h - 3) - 12) / 19, S = c * 19 + 12;
    EXPECT_EQ(ctl.cellSize(), c);
    EXPECT_EQ(ctl.layerWidth(), S);
    EXPECT_EQ(ctl.layerLeft(), (w - 19 - S) / 2);
    EXPECT_EQ(ctl.layerTop(), (h - S) / 2);
    ASSERT_TRUE(ctl.view());
    EXPECT_EQ(ctl.view()->geometry(), QRect(ctl.layerLeft(), ctl.layerTop(), S, S));
}

TEST(GoShowPainter, RemovingAStoneRestoresTheEmptyBoardWithoutShadowLeft)
{
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    // A shadow is switched on so that the test also covers what a stone draws besides itself.
    ctl.now_shadow = 4;
    const QImage empty = ctl.stoneLayer().copy();
    ctl.Draw_Stone(5, 5, 1);
    ctl.Draw_PloyMark(5, 5, 1);
    EXPECT_NE(ctl.stoneLayer(), empty);
    EXPECT_TRUE(anyInk(ctl.markLayer(), QRect(0, 0, ctl.layerWidth(), ctl.layerWidth())));
    // This one call has to take away the stone, its shadow and the mark; a single pixel left
    // behind makes the comparison with the empty board fail.
    ctl.Draw_ClearStone(5, 5, true);
    EXPECT_EQ(ctl.stoneLayer(), empty);
    EXPECT_FALSE(anyInk(ctl.markLayer(), QRect(0, 0, ctl.layerWidth(), ctl.layerWidth())));
}

TEST(GoShowPainter, FullRedrawEqualsTheIncrementalDrawing)
{
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 9, false);
    ctl.now_shadow = 0;
    TKQGoBoard board(9);
    // The four stones do not touch, so none is captured and the incremental drawing never has to
    // remove one.
    const QList<TKQGoStone> moves = {{2, 2, 1}, {6, 6, 2}, {2, 6, 1}, {6, 2, 2}};
    for (const TKQGoStone& m : moves) {
        QList<QPoint> r;
        board.set_Stone(m.pos_x, m.pos_y, m.st_color, &r);
        ctl.Draw_Stone(m.pos_x, m.pos_y, m.st_color);
    }
    const QImage incremental = ctl.stoneLayer().copy();
    // Starts again from an empty picture, so that the stones compared below come from the board's
    // contents alone.
    ctl.clear_paintbox();
    ctl.draw_AllStones(board, 0);
    EXPECT_EQ(ctl.stoneLayer(), incremental);
}

// A full redraw of a numbered board reaches the screen as one paint of the whole board.
TEST(GoShowPainter, FullRedrawIsShownInOnePaint)
{
    struct TPaints : QObject
    {
        QList<QRect> rects;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                rects << static_cast<QPaintEvent*>(e)->rect();
            // Only watches: false passes the event on, and the view still paints itself.
            return false;
        }
    } paints;
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    panel.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.widget));
    // Handles the paints caused by showing the window. The filter is installed only after this, so
    // it counts just those of the redraw.
    QCoreApplication::processEvents();
    TKQGoBoard board(19);
    for (int i = 0; i < 40; ++i) {
        QList<QPoint> r;
        // Rows 0, 2 and 4 are used and the rows between stay empty, so every stone keeps a liberty
        // and all 40 are there to be drawn.
        board.set_Stone(i % 19, (i / 19) * 2, i % 2 ? 2 : 1, &r);
    }
    ctl.view()->installEventFilter(&paints);
    ctl.draw_AllStones(board, 1);
    // Delivers the paint requested by the redraw. Requests through update() are merged into one
    // event, while a repaint for each stone would show up as many.
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.rects.size(), 1);
    EXPECT_EQ(paints.rects.front(), ctl.view()->rect());
}

TEST(GoShowPainter, NumberZeroOnlyClearsTheMark)
{
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    const QRect all(0, 0, ctl.layerWidth(), ctl.layerWidth());
    ctl.Draw_StoneNum(4, 4, 1, 7, false);
    EXPECT_TRUE(anyInk(ctl.markLayer(), all));
    // The number 0 draws nothing and removes the 7, so a caller can use it to clear the mark of a
    // single stone.
    ctl.Draw_StoneNum(4, 4, 1, 0, false);
    EXPECT_FALSE(anyInk(ctl.markLayer(), all));
    EXPECT_GT(ctl.df_numfontsize_one, TKQGoShowLayerCtrl::FONTSIZE_DEFAULT);
    // A number of three digits needs more width in the same cell, so its font may not be larger
    // than that for one digit.
    EXPECT_GE(ctl.df_numfontsize_one, ctl.df_numfontsize_three);
}

// Clearing the mark layers clears only what was drawn on them: every kind of mark, at
// the board's corners too (where its edges reach past the layer), is gone after it.
struct MarkCase
{
    const char* name;
    // Draws one mark of this kind at the given column and row.
    std::function<void(TKQGoShowLayerCtrl&, int, int)> draw;
};

class GoShowMarkClearing : public ::testing::TestWithParam<MarkCase>
{};

TEST_P(GoShowMarkClearing, LeavesNoInkOnEitherLayer)
{
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    const QRect all(0, 0, ctl.layerWidth(), ctl.layerWidth());
    for (const QPoint& pt : {QPoint(0, 0), QPoint(18, 18), QPoint(9, 4)})
        GetParam().draw(ctl, pt.x(), pt.y());
    // Makes sure that something was drawn, or the checks after clearing would pass without proving
    // anything. Either layer will do, since the kinds do not all draw on the same one.
    ASSERT_TRUE(anyInk(ctl.markLayer(), all) || anyInk(ctl.rectMarkLayer(), all));
    ctl.ini_MarkLayer();
    ctl.ini_MarkRecLayer();
    EXPECT_FALSE(anyInk(ctl.markLayer(), all));
    EXPECT_FALSE(anyInk(ctl.rectMarkLayer(), all));
    // and what is drawn next is all there is
    ctl.Draw_StoneNum(3, 3, 1, 7, false);
    const int c = ctl.cellSize(), p = ctl.presize();
    EXPECT_TRUE(anyInk(ctl.markLayer(), QRect(p + 3 * c, p + 3 * c, c, c)));
    // Covers the margin and the first two cells each way, where the mark of the corner (0,0) was.
    // The new number in cell (3,3) lies outside it.
    EXPECT_FALSE(anyInk(ctl.markLayer(), QRect(0, 0, p + 2 * c, p + 2 * c)));
}

// The function at the end names each case after its kind. GoogleTest needs these names to be
// unique and made of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GoShowMarkClearing,
    ::testing::Values(
        MarkCase{"LastMove", [](TKQGoShowLayerCtrl& c, int x, int y) { c.Draw_PloyMark(x, y, 1); }},
        MarkCase{"Number", [](TKQGoShowLayerCtrl& c, int x, int y) { c.Draw_StoneNum(x, y, 2, 188, true); }},
        MarkCase{"Letter", [](TKQGoShowLayerCtrl& c, int x, int y) { c.Draw_AddChrt(x, y, QLatin1Char('W')); }},
        MarkCase{"Label", [](TKQGoShowLayerCtrl& c, int x, int y) { c.Draw_AddNum(x, y, 37); }},
        MarkCase{"Square", [](TKQGoShowLayerCtrl& c, int x, int y) { c.Draw_RectMark(x, y, 1); }},
        MarkCase{"Circle", [](TKQGoShowLayerCtrl& c, int x, int y) { c.Draw_RoundMark(x, y); }}),
    [](const ::testing::TestParamInfo<MarkCase>& i) { return std::string(i.param.name); });

// The horizontal centre of the ink in the mark layer inside cell (x, y), in pixels
// from the cell's left edge.
double inkCentreX(const TKQGoShowLayerCtrl& ctl, int x, int y)
{
    const int c = ctl.cellSize(), p = ctl.presize();
    double sum = 0, n = 0;
    for (int py = p + y * c; py < p + y * c + c; ++py)
        for (int px = p + x * c; px < p + x * c + c; ++px)
            if (qAlpha(ctl.markLayer().pixel(px, py)) > 128) {
                sum += px - (p + x * c);
                ++n;
            }
    // -1 stands for a cell without ink. The caller checks for it first, so that a missing mark is
    // not reported as one out of place.
    return n ? sum / n : -1;
}

TEST(GoShowPainter, NumbersAndLabelsSitInTheMiddleOfTheirCell)
{
    // The larger panel gives cells of (760 - 12) / 19 = 39 pixels, with the middle at 19.5.
    Panel panel(760);
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    const double mid = ctl.cellSize() / 2.0;
    ctl.Draw_StoneNum(3, 3, 1, 7, true);
    ctl.Draw_StoneNum(5, 5, 2, 100, true);
    ctl.Draw_AddChrt(7, 7, QLatin1Char('H'));
    ctl.Draw_AddNum(9, 9, 12);
    for (const QPoint& pt : {QPoint(3, 3), QPoint(5, 5), QPoint(7, 7), QPoint(9, 9)}) {
        const double cx = inkCentreX(ctl, pt.x(), pt.y());
        ASSERT_GE(cx, 0) << pt.x();
        // Glyphs are not symmetrical, so their ink may lie up to 2.5 pixels off: from 17 to 22 in
        // a cell of 39.
        EXPECT_NEAR(cx, mid, 2.5) << "cell " << pt.x();
    }
}

TEST(GoShowPainter, HoverSettingsAndPoints)
{
    Panel panel;
    TKQGoShowLayerCtrl ctl(&panel.widget, goShowRes(), 19, false);
    const int S = ctl.layerWidth();
    // Draws the hover stone on a fresh transparent image each time, so any ink found comes from
    // this call. The painter is ended before the pixels are read.
    const auto hover = [&](int setting, int x, int y) {
        ctl.mouse_DtImg = setting;
        QImage top(S, S, QImage::Format_ARGB32_Premultiplied);
        top.fill(Qt::transparent);
        QPainter p(&top);
        ctl.Draw_MousePostion(p, x, y, true);
        p.end();
        return anyInk(top, QRect(0, 0, S, S));
    };
    EXPECT_TRUE(hover(3, 4, 4));
    EXPECT_TRUE(hover(2, 4, 4));
    EXPECT_FALSE(hover(1, 4, 4));
    EXPECT_FALSE(hover(3, -1, 4));
    // Valid lines run from 0 to 18; -1 and 19 are the first values outside on either side, and
    // nothing may be drawn for them.
    EXPECT_FALSE(hover(3, 19, 4));
}

TEST(GoShowPainter, SmallBoardHasNoBevelAndNoShadow)
{
    Panel panel;
    TKQGoShowLayerCtrl normal(&panel.widget, goShowRes(), 19, false);
    TKQGoShowLayerCtrl small(&panel.widget, goShowRes(), 19, true);
    // The corner pixel tells the two apart: the normal board has its grey bevel there, the small
    // one does not.
    EXPECT_EQ(normal.emptyBoard().pixel(0, 0), qRgb(185, 185, 185));
    EXPECT_NE(small.emptyBoard().pixel(0, 0), qRgb(185, 185, 185));
    // Even with a shadow set, the small board must ignore the direct call to draw one.
    small.now_shadow = 6;
    const QImage before = small.stoneLayer().copy();
    small.Draw_ShaDow(4, 4);
    EXPECT_EQ(small.stoneLayer(), before);
}

} // namespace
