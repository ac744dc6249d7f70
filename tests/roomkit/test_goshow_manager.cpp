// The Go board-manager base driven without a window on screen: clicks to points,
// moves with captures and their sounds, the last-move marks, handicap placement and
// the take-back with display.
#include "roomkit/test_goshow_support.h"
#include "support/KQPlainGoBoard.h"

#include <QWidget>

namespace {

// The panel and the host are declared before the manager, which gets pointers to both. Members are
// destroyed in reverse order, so the manager goes first and never outlives what it points to.
struct ManagerFixture : ::testing::Test
{
    QWidget panel;
    TKQFakeShowHost host;
    std::unique_ptr<TKQGoShowManager> mng;

    void SetUp() override { make(19); }
    // Also called by a test that needs another board size: the new manager then replaces the one
    // from SetUp() on the same panel and host.
    void make(int road)
    {
        // The layout takes 20 off the width and 3 off the height, so this panel leaves a square of
        // 520 pixels.
        panel.resize(540, 523);
        mng = std::make_unique<TKQPlainGoBoard>(&panel, goShowRes(), road);
        mng->set_Host(&host);
    }
    // Pixels of the mark layer in the point's cell that are close to colour c.
    int inkOf(int x, int y, QColor c) const
    {
        const int cell = mng->Ctrl_Show->cellSize(), p = mng->Ctrl_Show->presize();
        int n = 0;
        for (int py = p + y * cell; py < p + (y + 1) * cell; ++py)
            for (int px = p + x * cell; px < p + (x + 1) * cell; ++px) {
                const QColor got = QColor::fromRgba(mng->Ctrl_Show->markLayer().pixel(px, py));
                // Nearly opaque and within 40 in each channel: the blended pixels at the edge of a
                // mark are not counted, and a mark of another colour gives 0.
                if (got.alpha() > 200 && std::abs(got.red() - c.red()) < 40 && std::abs(got.green() - c.green()) < 40 &&
                    std::abs(got.blue() - c.blue()) < 40)
                    ++n;
            }
        return n;
    }
    // Counts every pixel that is not fully transparent, whatever its colour. Use it to prove a
    // cell empty, where inkOf() would overlook faint remains.
    int anyInk(int x, int y) const
    {
        const int cell = mng->Ctrl_Show->cellSize(), p = mng->Ctrl_Show->presize();
        int n = 0;
        for (int py = p + y * cell; py < p + (y + 1) * cell; ++py)
            for (int px = p + x * cell; px < p + (x + 1) * cell; ++px)
                n += qAlpha(mng->Ctrl_Show->markLayer().pixel(px, py)) != 0;
        return n;
    }
    QList<QByteArray> sounds() const { return host.waves; }
};

struct ClickCase
{
    bool precise;
    double fx, fy; // position inside the cell, 0..1
    bool hits;
};

class GoShowClicks : public ManagerFixture, public ::testing::WithParamInterface<ClickCase>
{};

TEST_P(GoShowClicks, PixelToPoint)
{
    const ClickCase cc = GetParam();
    mng->Is_MouseCrt = cc.precise;
    const int c = mng->Ctrl_Show->cellSize(), p = mng->Ctrl_Show->presize();
    // The cell of point (4, 7) starts four cells right of and seven cells below the margin; the
    // fractions choose a pixel inside it.
    const int x = p + 4 * c + int(cc.fx * c), y = p + 7 * c + int(cc.fy * c);
    EXPECT_EQ(mng->get_BoardPosByMouse(x, y), cc.hits ? QPoint(4, 7) : QPoint(-1, -1));
}

// Without the precise setting the whole cell counts, even 0.05 from its edge. With it a click must
// be nearer to the crossing in the middle: 0.3 and 0.7 still hit, 0.05 and 0.95 do not.
INSTANTIATE_TEST_SUITE_P(Cells, GoShowClicks,
                         ::testing::Values(ClickCase{false, 0.5, 0.5, true}, ClickCase{true, 0.5, 0.5, true},
                                           ClickCase{false, 0.05, 0.95, true}, ClickCase{true, 0.05, 0.5, false},
                                           ClickCase{true, 0.5, 0.95, false}, ClickCase{true, 0.3, 0.7, true}));

TEST_F(ManagerFixture, PixelsOutsideTheGridAreNoPoint)
{
    // The lenient setting, so that only the border of the grid can refuse a pixel here.
    mng->Is_MouseCrt = false;
    const int W = mng->get_BoardImgWidth(), p = mng->Ctrl_Show->presize();
    // Both limits are outside: a pixel at p is refused just like one at W - p, while W - p - 1
    // still belongs to the last line.
    for (const QPoint& px : {QPoint(p, 50), QPoint(50, p), QPoint(W - p, 50), QPoint(50, W - p), QPoint(-3, -3)})
        EXPECT_EQ(mng->get_BoardPosByMouse(px.x(), px.y()), QPoint(-1, -1)) << px.x() << "," << px.y();
    EXPECT_EQ(mng->get_BoardPosByMouse(W - p - 1, W - p - 1), QPoint(18, 18));
}

TEST_F(ManagerFixture, RefusedMoveDrawsAndSoundsNothing)
{
    ASSERT_EQ(mng->game_StepOne(3, 3, 1), 1);
    // A copy of the pixels from before the refused move, to compare with the layer afterwards.
    const QImage layer = mng->Ctrl_Show->stoneLayer().copy();
    // Forgets the sound of the first move, so that any entry found below comes from the refused
    // one.
    host.clear();
    // The point is occupied: the result is -1, and the layer, the sounds and the move count must
    // all stay as they were.
    EXPECT_EQ(mng->game_StepOne(3, 3, 2), -1);
    EXPECT_EQ(mng->Ctrl_Show->stoneLayer(), layer);
    EXPECT_TRUE(host.waves.isEmpty());
    EXPECT_EQ(mng->get_NowStoneIndex(), 1);
}

TEST_F(ManagerFixture, CaptureSoundsByNumberOfStones)
{
    TKQGoResourceMIX* res = goShowRes();
    // White stone at (1,0) in the corner, then black takes it.
    mng->game_StepOne(0, 0, 2);
    // The corner point has two neighbours, (1,0) and (0,1). This stone takes the first liberty
    // only, so the plain stone sound is played; the stone on (0,1) takes the last one and
    // captures.
    mng->game_StepOne(1, 0, 1);
    EXPECT_EQ(host.waves.last(), res->WAVEHANDLE_GO);
    host.clear();
    mng->game_StepOne(0, 1, 1);
    ASSERT_EQ(host.waves.size(), 1);
    EXPECT_EQ(host.waves.last(), res->WAVEHANDLE_EATONE);
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(0, 0), -1);
    // Two white stones on the edge: (5,0) (6,0), black around them.
    for (const QPoint& p : {QPoint(5, 0), QPoint(6, 0)})
        mng->game_StepOne(p.x(), p.y(), 2);
    // The white pair has four liberties: (4,0), (5,1), (6,1) and (7,0). These three leave only
    // (7,0), so the next stone takes both at once. Several moves of one colour in a row are
    // accepted here.
    for (const QPoint& p : {QPoint(4, 0), QPoint(5, 1), QPoint(6, 1)})
        mng->game_StepOne(p.x(), p.y(), 1);
    host.clear();
    mng->game_StepOne(7, 0, 1);
    ASSERT_EQ(host.waves.size(), 1);
    EXPECT_EQ(host.waves.last(), res->WAVEHANDLE_EATMORE);
    // Turns off the plain stone sound too, not just those for captures.
    mng->Is_SoundPlay = false;
    host.clear();
    mng->game_StepOne(10, 10, 2);
    EXPECT_TRUE(host.waves.isEmpty());
}

TEST_F(ManagerFixture, LastMoveMarksByMode)
{
    const QColor red(255, 0, 0), white(255, 255, 255);
    // Mode 1 marks stones with their numbers, mode 0 puts a triangle on the last one.
    mng->Mark_Last = 1;
    mng->game_StepOne(3, 3, 1);
    mng->game_StepOne(5, 5, 1);
    EXPECT_GT(inkOf(5, 5, red), 0) << "the new stone's number is highlighted";
    EXPECT_EQ(inkOf(3, 3, red), 0);
    EXPECT_GT(inkOf(3, 3, white), 0) << "the previous stone keeps its number in the plain colour";

    // The new mode applies from the next move on. The stones below also show that the triangle's
    // colour depends on the stone: red on black, blue on white.
    mng->Mark_Last = 0;
    mng->game_StepOne(7, 7, 1);
    EXPECT_GT(inkOf(7, 7, red), 0) << "triangle on a black stone";
    mng->game_StepOne(9, 9, 2);
    EXPECT_EQ(anyInk(7, 7), 0) << "the previous triangle is cleared";
    EXPECT_GT(inkOf(9, 9, QColor(0, 0, 255)), 0) << "blue triangle on a white stone";
}

TEST_F(ManagerFixture, MarkingModeCycles)
{
    // From 2 the mode goes round to 0, and then on to 1.
    mng->Mark_Last = 2;
    mng->to_paintNum();
    EXPECT_EQ(mng->Mark_Last, 0);
    mng->to_paintNum();
    EXPECT_EQ(mng->Mark_Last, 1);
}

struct YieldCase
{
    int count;
    QList<QPoint> points;
};

class GoShowHandicap : public ManagerFixture, public ::testing::WithParamInterface<YieldCase>
{};

TEST_P(GoShowHandicap, PointsInOrder)
{
    const YieldCase yc = GetParam();
    mng->game_setYieldStone(yc.count);
    const auto& h = mng->Logic_Board->play_history;
    // The points are kept in the order of placing, and add_stones holds the same points in the
    // same order with the colour 1. The lists are compared in order, so a changed sequence fails
    // even if the board looks the same.
    EXPECT_EQ(h.yield_stones, yc.points);
    ASSERT_EQ(h.add_stones.size(), yc.points.size());
    for (qsizetype i = 0; i < yc.points.size(); ++i) {
        EXPECT_EQ(h.add_stones[i], TKQGoStone(yc.points[i].x(), yc.points[i].y(), 1));
        EXPECT_EQ(mng->Logic_Board->get_StoneColor(yc.points[i].x(), yc.points[i].y()), 1);
    }
    EXPECT_EQ(mng->get_NowStoneIndex(), 0) << "handicap stones are no moves";
}

const QPoint A(15, 3), B(3, 15), C(3, 3), D(15, 15), E(9, 9), F(3, 9), G(15, 9), H(9, 3), I(9, 15);
// 1 and 10 place nothing. The centre (9,9) is used only for 5, 7 and 9: it comes last for 5 and 7,
// but before (9,15) for 9.
INSTANTIATE_TEST_SUITE_P(Counts, GoShowHandicap,
                         ::testing::Values(YieldCase{1, {}}, YieldCase{2, {A, B}}, YieldCase{3, {A, B, C}},
                                           YieldCase{4, {A, B, C, D}}, YieldCase{5, {A, B, C, D, E}},
                                           YieldCase{6, {A, B, C, D, F, G}}, YieldCase{7, {A, B, C, D, F, G, E}},
                                           YieldCase{8, {A, B, C, D, F, G, H, I}},
                                           YieldCase{9, {A, B, C, D, F, G, H, E, I}}, YieldCase{10, {}}));

TEST_F(ManagerFixture, HandicapOnASmallerBoardKeepsOffBoardPointsOutOfTheBoard)
{
    make(9);
    // The handicap points are those of 19 lines: (15,3), (3,15), (3,3) and (15,15). All four are
    // recorded, but only one fits on 9 lines, so the size of yield_stones does not tell how many
    // stones are on the board.
    mng->game_setYieldStone(4);
    EXPECT_EQ(mng->Logic_Board->play_history.yield_stones.size(), 4);
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(3, 3), 1);
    EXPECT_EQ(mng->Logic_Board->get_NowBoardStones().size(), 1) << "only (3,3) lies on 9 lines";
}

TEST_F(ManagerFixture, TakeBackWithoutCaptureMarksTheNewLastMove)
{
    mng->game_StepOne(3, 3, 1);
    mng->game_StepOne(5, 5, 2);
    EXPECT_EQ(anyInk(3, 3), 0);
    // Takes back the move and its drawing together: the stone and its mark go, and the mark
    // returns to the move before.
    ASSERT_TRUE(mng->game_RegretShow());
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(5, 5), -1);
    EXPECT_EQ(anyInk(5, 5), 0);
    EXPECT_GT(inkOf(3, 3, QColor(255, 0, 0)), 0) << "the triangle is back on the last move";
}

TEST_F(ManagerFixture, TakeBackOfACaptureRedrawsTheCapturedStone)
{
    // Shadows are switched off because the two pictures of the stone layer are compared pixel for
    // pixel.
    mng->Ctrl_Show->now_shadow = 0;
    mng->game_StepOne(0, 0, 2);
    mng->game_StepOne(1, 0, 1);
    const QImage before = mng->Ctrl_Show->stoneLayer().copy();
    // Captures the corner stone. Taking this move back must remove the black stone and also draw
    // the white one again, or the layer differs from the picture taken before.
    mng->game_StepOne(0, 1, 1);
    mng->game_RegretShow();
    EXPECT_EQ(mng->Logic_Board->get_StoneColor(0, 0), 2);
    EXPECT_EQ(mng->Ctrl_Show->stoneLayer(), before);
    // A manager without a panel and without moves: the take-back reports false.
    EXPECT_FALSE(TKQPlainGoBoard(nullptr, goShowRes(), 19).game_RegretShow()) << "nothing to take back";
}

TEST_F(ManagerFixture, EstimateOfAnEmptyBoardScoresOnlyPrisoners)
{
    const QList<int> r = mng->orbit_calc();
    ASSERT_EQ(r.size(), 6);
    EXPECT_TRUE(mng->IsOrbit_Judge);
    // One entry for each point: 19 * 19 = 361.
    EXPECT_EQ(mng->BK_Oribt.size(), 361);
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[4], 0);
    EXPECT_EQ(r[5], 0);
    // The estimate stays switched on after orbit_calc() until it is cancelled here.
    mng->orbit_cancel();
    EXPECT_FALSE(mng->IsOrbit_Judge);
}

} // namespace

namespace {

TEST_F(ManagerFixture, TheViewShowsTheComposedLayers)
{
    panel.show();
    mng->game_StepOne(3, 3, 1);
    mng->game_StepOne(4, 3, 2);
    mng->Ctrl_Show->Draw_AddChrt(10, 10, QLatin1Char('K'));
    mng->mouse_X = 12;
    mng->mouse_Y = 12;
    // Comparing two QImages also compares their formats, so both are converted to the same one
    // first; otherwise equal pictures could count as different.
    const QImage shown = mng->Ctrl_Show->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage composed = mng->Ctrl_Show->compose_Image(true).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, composed);
}

TEST(GoShowSound, PlaysOrStaysSilentWithoutFailing)
{
    TKQGoShowSound::play(goShowRes()->WAVEHANDLE_GO);
    // No sound data at all. The test passes when both calls return; it does not check that
    // anything is heard.
    TKQGoShowSound::play(QByteArray());
    SUCCEED();
}

} // namespace
