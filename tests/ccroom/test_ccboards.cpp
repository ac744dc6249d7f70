// The Chinese-chess boards: the painter's geometry, the base manager's moves, marks,
// sounds and pixel-to-point rule, and the play-room manager's clicks, turns, review
// navigation and letter marks, in both orientations.
#include "ccroom/play/CKQCCGMPlayMng.h"
#include "protocol/CKQTrsIds.h"
#include "test_ccboard_support.h"

#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// One message handed to sendTrs, with the id kept as a plain integer so that it can be compared
// and printed.
struct Sent
{
    qint32 trs;
    QStringList texts;
};

// A play manager on a 500 by 600 panel whose outgoing effects land in lists. The panel is declared
// before the manager because the manager is built on it, and members are destroyed in reverse
// order, so the manager goes first. The callbacks hold this, so a fixture must stay where it was
// built.
struct PlayFixture
{
    std::unique_ptr<QWidget> panel = ccPanel(500, 600);
    TKQCCGMPlayMng mng{panel.get(), ccShowRes()};
    QList<QByteArray> waves;
    QList<Sent> sent;
    QList<std::tuple<QPoint, qint32, QPoint>> selfMoves;

    PlayFixture()
    {
        mng.playWave = [this](const QByteArray& w) { waves << w; };
        mng.sendTrs = [this](KQTrs t, const QStringList& x) { sent << Sent{qint32(t), x}; };
        // The first argument is dropped; the source, the result code and the destination are kept
        // in that order.
        mng.onSelfMove = [this](qint32, const QPoint& s, qint32 r, const QPoint& d) {
            selfMoves << std::tuple(s, r, d);
        };
        // This number comes back as the first text, "12", of each message that the study tests
        // inspect.
        mng.Room_ID = 12;
        mng.to_ResizeBdSize();
    }
    // A left click on a display point through the mouse handler.
    void clickDisplay(int col, int row)
    {
        // Clicks the middle of the cell, which is accepted whether or not the shared is_mouseCrt
        // setting asks for precise clicks.
        const QPoint px = ccPixel(mng, col, row);
        mng.ShowCtrl_MouseDown(Qt::LeftButton, px.x(), px.y());
    }
    // Takes a board point and turns it into the display point of the current orientation, so a
    // test can name squares without caring which side is at the bottom.
    void clickBoard(const QPoint& b) { clickDisplay(mng.toBoardPos(b).x(), mng.toBoardPos(b).y()); }
};

// Compares colours without alpha. QRect's right() and bottom() are the last pixels inside the
// rectangle, hence the inclusive loops.
bool squareEqual(const QImage& a, const QImage& b, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

// Leaves out the stone_pitch gap at the cell's edges. With a cell of 40 and a pitch of 2, the
// pixels 3 to 38 are compared.
QRect cellRect(const TKQCCPaintCtrl& p, int col, int row)
{
    const int u = p.ST_UnitSz, s = p.stone_pitch;
    return QRect(p.cellLeft(col) + s + 1, p.cellTop(row) + s + 1, u - 2 * s, u - 2 * s);
}

} // namespace

TEST(CCPaintCtrl, LayoutFollowsParentAndFileNumbers)
{
    struct Case
    {
        int w, h;
        bool small, numbers;
        int u;
        QRect rect;
    };
    // The sizes are nine by ten cells plus a margin on both sides: 9 * 46 + 16 = 430 and 10 * 46 +
    // 16 = 476. File numbers widen the margin to 20, so the cell shrinks to 44: 9 * 44 + 40 = 436.
    // The height is centred, (600 - 476) / 2 = 62, while the full board sits 10 pixels left of the
    // centre.
    const Case cases[] = {
        {500, 600, false, false, 46, QRect(25, 62, 430, 476)},
        {500, 600, false, true, 44, QRect(22, 60, 436, 480)},
        {300, 300, true, false, 29, QRect(17, 3, 265, 294)},
    };
    for (const Case& c : cases) {
        auto panel = ccPanel(c.w, c.h);
        TKQCCPaintCtrl p(panel.get(), ccShowRes(), c.small);
        if (c.numbers)
            p.todraw_boardcod();
        EXPECT_EQ(p.ST_UnitSz, c.u) << c.w << "x" << c.h;
        EXPECT_EQ(p.boardRect(), c.rect) << c.w << "x" << c.h;
        EXPECT_EQ(p.is_drawcod(), c.numbers);
        if (c.numbers) {
            // The call is a switch: a second one turns the numbers off and brings the margin back
            // to 8.
            p.todraw_boardcod();
            EXPECT_EQ(p.board_preSize, 8);
        }
    }
}

TEST(CCPaintCtrl, DrawingIgnoresPointsOffTheBoard)
{
    auto panel = ccPanel(500, 600);
    TKQCCPaintCtrl p(panel.get(), ccShowRes(), false);
    // A copy of the layer. QImage shares pixels until one side is drawn on, so this one keeps the
    // untouched state.
    const QImage before = p.chrMarkLayer();
    p.Draw_ChrMark(9, 0, QStringLiteral("A"));
    p.Draw_ChrMark(-1, 3, QStringLiteral("A"));
    p.Draw_Mark(0, 10, true);
    EXPECT_EQ(p.chrMarkLayer(), before);
    // A mark on the board must change the layer; without this the equality above would also hold
    // for a painter that draws nothing.
    p.Draw_ChrMark(4, 4, QStringLiteral("A"));
    EXPECT_NE(p.chrMarkLayer(), before);
}

TEST(CCPaintCtrl, MarksArePaintedWholeAndClearedWithoutTraces)
{
    // the view paints and the layer clears only the part it notes as drawn on; a mark
    // drawn outside that part would be missing on screen or stay after it is cleared
    struct Case
    {
        int w, h;
        bool small;
    };
    const Case cases[] = {
        {500, 600, false},   // the thinnest pen, no diagonal
        {700, 760, false},   // the middle pen, corners with a diagonal
        {1000, 1040, false}, // the widest pen
        {300, 300, true},
    };
    // One transparent pixel, scaled below to the size of the layer. The format matters, because
    // QImage treats images of different formats as unequal.
    const QImage clear = [] {
        QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        return img;
    }();
    for (const Case& c : cases) {
        auto panel = ccPanel(c.w, c.h);
        TKQCCPaintCtrl p(panel.get(), ccShowRes(), c.small);
        // corners of the board, neighbours and a cell marked twice
        const QPoint cells[] = {{0, 0}, {8, 9}, {8, 0}, {0, 9}, {4, 4}, {5, 4}, {4, 5}, {4, 4}};
        // The flag is false for the cells on column 4 and true for the others, so both kinds of
        // mark are drawn, side by side and on top of each other.
        for (const QPoint& cell : cells)
            p.Draw_Mark(cell.x(), cell.y(), cell.x() != 4);
        // A new QImage holds undefined pixels, so equality with compose_Image also requires
        // paint_Layers to cover the whole rectangle.
        QImage shown(p.boardRect().size(), QImage::Format_ARGB32_Premultiplied);
        QPainter g(&shown);
        p.paint_Layers(g, shown.rect());
        g.end();
        EXPECT_EQ(shown, p.compose_Image()) << c.w << "x" << c.h;
        p.clrDraw_MarkLayer();
        EXPECT_EQ(p.markLayer(), clear.scaled(p.markLayer().size())) << c.w << "x" << c.h;
    }
}

TEST(CCShowManager, ClickPixelsToPointsWithAndWithoutPrecision)
{
    // A 436-pixel-wide parent gives cells of 40 pixels (q = 10).
    auto panel = ccPanel(436, 600);
    TKQCCShowManagerInterface m(panel.get(), ccShowRes());
    ASSERT_EQ(m.paint_ctrl->ST_UnitSz, 40);
    const int base = m.paint_ctrl->board_preSize;
    // The resource holder is shared by all tests of the program, so the setting is put back at the
    // end.
    const bool saved = ccShowRes()->is_mouseCrt;
    struct Case
    {
        bool precise;
        int dx, dy;
        QPoint want;
    };
    // Offsets are taken from the corner of cell (3, 2). Precise clicks need an offset from 10 to
    // 30, both ends included: 9 and 31 miss on a cell of 40. Without precision even the corner
    // itself, offset 0, belongs to the cell.
    const Case cases[] = {
        {false, 9, 20, QPoint(3, 2)}, {true, 9, 20, KQCC_NOPOS()},  {true, 10, 20, QPoint(3, 2)},
        {true, 30, 30, QPoint(3, 2)}, {true, 31, 20, KQCC_NOPOS()}, {false, 0, 0, QPoint(3, 2)},
        {true, 20, 9, KQCC_NOPOS()},  {true, 20, 10, QPoint(3, 2)},
    };
    for (const Case& c : cases) {
        ccShowRes()->is_mouseCrt = c.precise;
        EXPECT_EQ(m.transClickPosToLogicPos(base + 3 * 40 + c.dx, base + 2 * 40 + c.dy), c.want)
            << c.precise << " " << c.dx << "," << c.dy;
    }
    ccShowRes()->is_mouseCrt = false;
    // The outer left edge, x = base, already lies off the board, although the left edge of an
    // inner cell counts as inside. The next check does the same for the lower edge, where a row 10
    // would begin.
    EXPECT_EQ(m.transClickPosToLogicPos(base, 50), KQCC_NOPOS());
    EXPECT_EQ(m.transClickPosToLogicPos(50, m.paint_ctrl->boardRect().height() - base), KQCC_NOPOS());
    ccShowRes()->is_mouseCrt = saved;
}

// The file is a letter counted from column 0, and the rank counts up from the bottom as 10 minus
// the row: row 9 gives 1, row 0 gives 10. The blanks are part of the text.
TEST(CCShowManager, HintTextNamesFileAndRank)
{
    EXPECT_EQ(TKQCCShowManagerInterface::codHintText(QPoint(0, 9)), QStringLiteral(" A , 1  "));
    EXPECT_EQ(TKQCCShowManagerInterface::codHintText(QPoint(8, 0)), QStringLiteral(" I , 10  "));
}

TEST(CCShowManager, MoveSoundsByResult)
{
    using R = TKQGoResourceMIX;
    // Captures and checks have sounds of their own; the other listed results, 4 to 7, fall back to
    // the plain move sound.
    const std::pair<qint32, QByteArray R::*> cases[] = {
        {1, &R::WAVEHANDLE_CC_GO}, {2, &R::WAVEHANDLE_CC_EAT}, {3, &R::WAVEHANDLE_CC_CHK}, {4, &R::WAVEHANDLE_CC_GO},
        {5, &R::WAVEHANDLE_CC_GO}, {6, &R::WAVEHANDLE_CC_GO},  {7, &R::WAVEHANDLE_CC_GO},
    };
    for (auto [r, want] : cases)
        EXPECT_EQ(TKQCCShowManagerInterface::moveSound(r), want) << r;
}

TEST(CCShowManager, ShownMovesPaintDisplayPointsAndPlaySounds)
{
    PlayFixture f;
    f.mng.set_IsRedDown(false);
    f.mng.to_iniStones();
    // The red horse from (1, 9) to (2, 7): display points (7, 0) and (6, 2).
    const TKQCCPaintCtrl& p = *f.mng.paint_ctrl;
    // Shows first that a piece is visible on this cell, so that the equality after the move proves
    // it was erased.
    EXPECT_FALSE(squareEqual(p.boardLayer(), p.emptyBoard(), cellRect(p, 7, 0)));
    EXPECT_EQ(f.mng.go_Stone(QPoint(1, 9), QPoint(2, 7)), KQCC_MV_MOVE);
    EXPECT_TRUE(squareEqual(p.boardLayer(), p.emptyBoard(), cellRect(p, 7, 0)));
    EXPECT_FALSE(squareEqual(p.boardLayer(), p.emptyBoard(), cellRect(p, 6, 2)));
    // The last move is kept in board points, although the painting went to the flipped display
    // points.
    EXPECT_EQ(f.mng.last_MovPos.src_pos, QPoint(1, 9));
    EXPECT_EQ(f.mng.last_MovPos.dst_pos, QPoint(2, 7));
    EXPECT_EQ(f.mng.the_board.at(QPoint(2, 7)).c_type, KQCC_MA);
    ASSERT_EQ(f.waves.size(), 1);
    EXPECT_EQ(f.waves[0], ccShowRes()->WAVEHANDLE_CC_GO);
    // The cannon takes the horse on (1, 0): the capture sound.
    EXPECT_EQ(f.mng.go_Stone(QPoint(1, 7), QPoint(1, 0)), KQCC_MV_CAPTURE);
    EXPECT_EQ(f.waves.last(), ccShowRes()->WAVEHANDLE_CC_EAT);
    // Without sounds nothing is heard; an illegal move changes nothing.
    f.mng.set_IsPlaySound(false);
    f.mng.sel_pos = QPoint(0, 0);
    // A rook cannot move diagonally. The refusal still drops the selection, while the count of
    // moves stays at 2.
    EXPECT_EQ(f.mng.go_Stone(QPoint(0, 9), QPoint(1, 8)), KQCC_MV_ILLEGAL);
    EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS());
    EXPECT_EQ(f.mng.get_NowStoneIndex(), 2);
    EXPECT_EQ(f.mng.go_Stone(QPoint(0, 9), QPoint(0, 8)), KQCC_MV_MOVE);
    // The move above was made, yet the list still holds the two sounds heard before sound was
    // switched off.
    EXPECT_EQ(f.waves.size(), 2);
}

TEST(CCShowManager, LogicMovesKeepSelectionAndTakeBacksClearTheMark)
{
    PlayFixture f;
    f.mng.to_iniStones();
    f.mng.sel_pos = QPoint(0, 0);
    // The logic move changes the board but leaves the selection alone and plays nothing, unlike
    // go_Stone.
    EXPECT_EQ(f.mng.go_LogicStone(QPoint(1, 7), QPoint(4, 7)), KQCC_MV_MOVE);
    EXPECT_EQ(f.mng.sel_pos, QPoint(0, 0));
    EXPECT_TRUE(f.waves.isEmpty());
    EXPECT_TRUE(f.mng.goBack_OneStepBase());
    // No earlier move remains to be marked, so both points go back to the off-board value. Further
    // steps back from the opening position return false, for the shown and the logic call alike.
    EXPECT_EQ(f.mng.last_MovPos.src_pos, KQCC_NOPOS());
    EXPECT_EQ(f.mng.last_MovPos.dst_pos, KQCC_NOPOS());
    EXPECT_EQ(f.mng.the_board.at(QPoint(1, 7)).c_type, KQCC_PAO);
    EXPECT_FALSE(f.mng.goBack_OneStepBase());
    EXPECT_FALSE(f.mng.go_LogicBackOneStep());
}

TEST(CCPlayMng, ClicksMakeMovesInBothOrientations)
{
    struct Case
    {
        qint32 colour;
        QPoint opponentFrom, opponentTo; // the opponent's move first, when black
        QPoint from, to;
        QPoint displayFrom, displayTo;
    };
    // For red the display and the board agree. For black a point (x, y) is shown at (8 - x, 9 -
    // y), so the cannon on (1, 2) is clicked at (7, 7) and its goal (4, 2) at (4, 7).
    const Case cases[] = {
        {KQCC_COL_RED, KQCC_NOPOS(), KQCC_NOPOS(), QPoint(1, 7), QPoint(4, 7), QPoint(1, 7), QPoint(4, 7)},
        {KQCC_COL_BLACK, QPoint(1, 7), QPoint(4, 7), QPoint(1, 2), QPoint(4, 2), QPoint(7, 7), QPoint(4, 7)},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        f.mng.game_Start(c.colour);
        EXPECT_EQ(f.mng.get_IsRedDown(), c.colour == KQCC_COL_RED);
        // Runs for black alone: red opens, so black starts out of turn and gets the turn from a
        // received move that the board accepts.
        if (c.opponentFrom != KQCC_NOPOS()) {
            EXPECT_FALSE(f.mng.Game_Turn);
            EXPECT_EQ(f.mng.rec_GoStone(QPoint(0, 9), QPoint(5, 5)), KQCC_MV_ILLEGAL);
            EXPECT_FALSE(f.mng.Game_Turn) << "a refused move gives no turn";
            f.clickBoard(QPoint(1, 2));
            EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS()) << "out of turn";
            EXPECT_EQ(f.mng.rec_GoStone(c.opponentFrom, c.opponentTo), KQCC_MV_MOVE);
            EXPECT_TRUE(f.mng.Game_Turn);
        }
        // Drops the sound of the opponent's move, so the count below covers the selecting click
        // alone.
        f.waves.clear();
        f.clickDisplay(c.displayFrom.x(), c.displayFrom.y());
        EXPECT_EQ(f.mng.sel_pos, c.from);
        ASSERT_EQ(f.waves.size(), 1);
        EXPECT_EQ(f.waves[0], ccShowRes()->WAVEHANDLE_CC_SEL);
        // The second click makes the move. It is reported through onSelfMove and ends the turn;
        // sendTrs stays unused, since a game move is left for the owner of the callback to pass
        // on.
        f.clickDisplay(c.displayTo.x(), c.displayTo.y());
        ASSERT_EQ(f.selfMoves.size(), 1);
        EXPECT_EQ(std::get<0>(f.selfMoves[0]), c.from);
        EXPECT_EQ(std::get<1>(f.selfMoves[0]), KQCC_MV_MOVE);
        EXPECT_EQ(std::get<2>(f.selfMoves[0]), c.to);
        EXPECT_FALSE(f.mng.Game_Turn);
        EXPECT_TRUE(f.sent.isEmpty());
    }
}

TEST(CCPlayMng, ClicksThatDoNothing)
{
    PlayFixture f;
    f.mng.game_Start(KQCC_COL_RED);
    // The opponent's piece is not selected in a game.
    f.clickBoard(QPoint(0, 0));
    EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS());
    // An empty point is not selected; a disconnected opponent blocks the board.
    f.clickBoard(QPoint(4, 4));
    EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS());
    // The same click on (0, 9) selects the rook further down once the flag is cleared, so it is
    // this flag that blocks it here.
    f.mng.Is_InDiscont = true;
    f.clickBoard(QPoint(0, 9));
    EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS());
    f.mng.Is_InDiscont = false;
    // An illegal destination deselects without a move.
    f.clickBoard(QPoint(0, 9));
    EXPECT_EQ(f.mng.sel_pos, QPoint(0, 9));
    f.clickBoard(QPoint(1, 8));
    EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS());
    EXPECT_TRUE(f.selfMoves.isEmpty());
    // Paused, negotiating and over: nothing.
    for (qint32 mode : {TKQCCGMPlayMng::ModePause, TKQCCGMPlayMng::ModeConsult, TKQCCGMPlayMng::ModeOver}) {
        // The mode is set directly, without the calls that normally lead to it, so the click
        // handler's own test of the mode is what is being checked.
        f.mng.Mng_Mode = mode;
        f.clickBoard(QPoint(0, 9));
        EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS()) << mode;
    }
    // The right button shows the hint and selects nothing.
    f.mng.Mng_Mode = TKQCCGMPlayMng::ModePlay;
    const QPoint px = ccPixel(f.mng, 0, 9);
    f.mng.ShowCtrl_MouseDown(Qt::RightButton, px.x(), px.y());
    EXPECT_EQ(f.mng.sel_pos, KQCC_NOPOS());
    // The label is asserted before use because the next line reads through the pointer.
    ASSERT_TRUE(f.mng.Label_Hint);
    EXPECT_EQ(f.mng.Label_Hint->text(), QStringLiteral(" A , 1  "));
}

TEST(CCPlayMng, ContinuedGameTurnByMovesAndColour)
{
    struct Case
    {
        int moves;
        qint32 colour;
        bool turn;
    };
    // Red moves first, so after an even number of moves it is red's turn and after an odd number
    // black's. Seven moves give black the turn, six give it to red, and with none played red
    // begins.
    const Case cases[] = {{7, KQCC_COL_BLACK, true}, {6, KQCC_COL_RED, true},    {6, KQCC_COL_BLACK, false},
                          {3, KQCC_COL_BLACK, true}, {4, KQCC_COL_BLACK, false}, {0, KQCC_COL_RED, true}};
    // Seven legal opening moves, red first.
    const TKQCCMovPsList all = {{QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)},
                                {QPoint(1, 9), QPoint(2, 7)}, {QPoint(0, 0), QPoint(1, 0)},
                                {QPoint(0, 9), QPoint(1, 9)}, {QPoint(7, 0), QPoint(6, 2)},
                                {QPoint(7, 9), QPoint(6, 7)}};
    for (const Case& c : cases) {
        PlayFixture f;
        // A prefix of a legal game is legal as well; a count of 0 gives an empty list, which
        // stands for a game resumed before its first move.
        const TKQCCMovPsList moves = all.mid(0, c.moves);
        TKQCChsGameRuleInfo rule;
        f.mng.ini_QPAllInfoByCtnGm(&rule, QStringLiteral("2026-12-27 10:00:00"), QStringLiteral("here"),
                                   QStringLiteral("r"), QStringLiteral("1"), QStringLiteral("b"), QStringLiteral("2"),
                                   QString(), &moves, c.colour);
        EXPECT_EQ(f.mng.Game_Turn, c.turn) << c.moves << " " << c.colour;
        EXPECT_EQ(f.mng.get_IsRedDown(), c.colour == KQCC_COL_RED);
        EXPECT_EQ(f.mng.Mng_Mode, TKQCCGMPlayMng::ModePlay);
        EXPECT_EQ(f.mng.get_NowStoneIndex(), c.moves);
        EXPECT_EQ(f.mng.Manul_Chs.stone_id.size(), c.moves);
        // The recorded moves are replayed in silence, although each one is on the board and in the
        // record.
        EXPECT_TRUE(f.waves.isEmpty());
    }
}

TEST(CCPlayMng, ReviewNavigationAndStudy)
{
    PlayFixture f;
    const TKQCCMovPsList moves = {{QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)},
                                  {QPoint(1, 9), QPoint(2, 7)}, {QPoint(0, 0), QPoint(1, 0)},
                                  {QPoint(0, 9), QPoint(1, 9)}, {QPoint(7, 0), QPoint(6, 2)},
                                  {QPoint(7, 9), QPoint(6, 7)}};
    TKQCChsGameRuleInfo rule;
    f.mng.ini_QPAllInfo(&rule, QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("ST"),
                        &moves);
    // A review opens at the end of the record, so the steps forward right after it have nowhere to
    // go and return false.
    f.mng.fupan_Begin();
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCGMPlayMng::ModeReview);
    EXPECT_EQ(f.mng.Index_QPStep, 7);
    EXPECT_FALSE(f.mng.doqp_goNext());
    EXPECT_FALSE(f.mng.doqp_goEnd());
    EXPECT_TRUE(f.mng.doqp_goPres5());
    EXPECT_EQ(f.mng.Index_QPStep, 2);
    // A target past the end is cut to the last move and still counts as a successful jump.
    EXPECT_TRUE(f.mng.doqp_goJump(100));
    EXPECT_EQ(f.mng.Index_QPStep, 7);
    EXPECT_TRUE(f.mng.doqp_goJump(3));
    EXPECT_EQ(f.mng.Index_QPStep, 3);
    EXPECT_EQ(f.mng.get_NowStoneIndex(), 3);
    EXPECT_TRUE(f.mng.doqp_goStart());
    EXPECT_EQ(f.mng.Index_QPStep, 0);
    EXPECT_FALSE(f.mng.doqp_goPres());
    EXPECT_TRUE(f.mng.doqp_goNext5());
    EXPECT_EQ(f.mng.Index_QPStep, 5);

    // A study of three moves on top of the record position, then back.
    f.mng.Is_ChgDiscuss = true;
    EXPECT_TRUE(f.mng.do_BeginStudy());
    // While a study runs the record cannot be navigated, so the position to return to, step 5,
    // stays fixed.
    EXPECT_FALSE(f.mng.doqp_goJump(2));
    EXPECT_EQ(f.mng.Index_QPStep, 5);
    // In a study any piece may be selected: two black moves in a row.
    f.clickBoard(QPoint(2, 2));
    f.clickBoard(QPoint(4, 1));
    f.clickBoard(QPoint(8, 0));
    f.clickBoard(QPoint(8, 1));
    f.clickBoard(QPoint(4, 7));
    f.clickBoard(QPoint(4, 3));
    // Study moves have a counter of their own; Index_QPStep is left alone.
    EXPECT_EQ(f.mng.Index_StdStep, 3);
    ASSERT_EQ(f.sent.size(), 3);
    EXPECT_EQ(f.sent[0].trs, qint32(KQTrs::TSAct_CCHSFPMvStone));
    // The room, then the source and the destination, each as x and y in board points.
    EXPECT_EQ(f.sent[0].texts, (QStringList{"12", "2", "2", "4", "1"}));
    EXPECT_TRUE(f.selfMoves.isEmpty());
    // Ending the study takes back its three moves, which puts the cannon on (4, 7) again, where
    // the record's first move had left it. Navigation then works from step 5, and a second call
    // has no study to end.
    EXPECT_TRUE(f.mng.do_EndStudy());
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCGMPlayMng::ModeReview);
    EXPECT_EQ(f.mng.get_NowStoneIndex(), 5);
    EXPECT_EQ(f.mng.the_board.at(QPoint(4, 7)).c_type, KQCC_PAO);
    EXPECT_TRUE(f.mng.doqp_goPres());
    EXPECT_EQ(f.mng.Index_QPStep, 4);
    EXPECT_FALSE(f.mng.do_EndStudy());
}

TEST(CCPlayMng, LetterMarksFlippedStoredAndLimited)
{
    PlayFixture f;
    TKQCChsGameRuleInfo rule;
    const TKQCCMovPsList moves = {{QPoint(1, 7), QPoint(4, 7)}};
    f.mng.ini_QPAllInfo(&rule, QString(), QString(), QString(), QString(), QString(), QString(), QString(), &moves);
    f.mng.fupan_Begin();
    f.mng.Is_ChgDiscuss = true;
    ASSERT_TRUE(f.mng.do_BeginStudy());
    f.mng.dofp_setAddCharMode(true);
    EXPECT_EQ(f.mng.add_mode, 2);
    // With black at the bottom, the screen's (0, 0) is the board's (8, 9).
    f.mng.set_IsRedDown(false);
    f.clickDisplay(0, 0);
    ASSERT_EQ(f.mng.Add_Marks.size(), 1);
    EXPECT_EQ(f.mng.Add_Marks[0].mk_pos, QPoint(8, 9));
    EXPECT_EQ(f.mng.Add_Marks[0].mk_val, QStringLiteral("A"));
    ASSERT_EQ(f.sent.size(), 1);
    EXPECT_EQ(f.sent[0].trs, qint32(KQTrs::TSAct_CCHSFPAddMark));
    // The message carries the board point (8, 9) and not the clicked (0, 0), so a receiver with
    // the other orientation can place the mark correctly.
    EXPECT_EQ(f.sent[0].texts, (QStringList{"12", "A", "8", "9"}));
    // Adds the letters B to Z on 25 different points, from (1, 0) to (7, 2), none of them the (8,
    // 9) marked above.
    for (int i = 1; i < 26; ++i)
        f.mng.AddMark_ToBoard(i % 9, i / 9);
    EXPECT_EQ(f.mng.Add_Marks.last().mk_val, QStringLiteral("Z"));
    f.sent.clear();
    // The letters end at Z, so a 27th mark is dropped and no message is sent for it.
    f.mng.AddMark_ToBoard(4, 4);
    EXPECT_EQ(f.mng.Add_Marks.size(), 26);
    EXPECT_TRUE(f.sent.isEmpty());
    f.mng.clear_AddMark();
    EXPECT_TRUE(f.mng.Add_Marks.isEmpty());
    // Without the board, the user's mark mode is off.
    f.mng.Is_ChgDiscuss = false;
    // Asking for the mode is not enough: without Is_ChgDiscuss the request ends in -1 instead of
    // the 2 seen above.
    f.mng.dofp_setAddCharMode(true);
    EXPECT_EQ(f.mng.add_mode, -1);
}

TEST(CCPlayMng, PauseRestoresTheModeAndOverClearsFlags)
{
    PlayFixture f;
    f.mng.game_Start(KQCC_COL_RED);
    f.mng.set_GmPause();
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCGMPlayMng::ModePause);
    f.mng.set_GmContinue();
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCGMPlayMng::ModePlay);
    // Both flags are raised first, so the checks after game_Over show that it clears them and does
    // not merely find them false.
    f.mng.Is_InDiscont = f.mng.Is_ChgDiscuss = true;
    f.mng.game_Over();
    EXPECT_EQ(f.mng.Mng_Mode, TKQCCGMPlayMng::ModeOver);
    EXPECT_FALSE(f.mng.Is_InDiscont);
    EXPECT_FALSE(f.mng.Is_ChgDiscuss);
}
