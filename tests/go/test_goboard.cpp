// Rules of the logic board: placing, captures, suicide, ko, pass and take-back.
#include "go/CKQGoBoard.h"

#include <gtest/gtest.h>

namespace {

// Lays positions without rules, plays moves on them under the rules and checks the report against
// the state left behind. A move's result list holds the verdict first, then the captured points in
// the order they were taken off. The board's points, ko point, dead counts and move history have
// to agree with that list. The point (-1,-1) serves as refusal, as a missing ko point and as the
// place of a pass, so its meaning depends on where it is read.
const QPoint kRefused(-1, -1);
// This is also a real board point, so the place in the list tells the verdict from a capture: the
// ko capture below returns (1,1) twice, first as accepted and then as the stone taken.
const QPoint kAccepted(1, 1);

// Lays a diagram (one text per row, 'X' black, 'O' white, '.' empty) without rules.
void lay(TKQGoBoard& board, const std::vector<const char*>& rows)
{
    // The row gives y and the character gives x. Rows may be shorter than the board, because the
    // inner loop stops at the zero that ends the text. Laid stones stay out of play_history, so a
    // history count covers moves and passes alone.
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; rows[y][x]; ++x) {
            if (rows[y][x] == 'X')
                board.add_Stone(x, y, 1);
            else if (rows[y][x] == 'O')
                board.add_Stone(x, y, 2);
        }
}

QList<QPoint> play(TKQGoBoard& board, int x, int y, int colour)
{
    QList<QPoint> ret;
    board.set_Stone(x, y, colour, &ret);
    return ret;
}

// The classic ko shape in the upper left corner; black to capture at (2,1).
const std::vector<const char*> kKo = {
    ".XO.",
    "XO.O",
    ".XO.",
};

} // namespace

TEST(GoBoard, CreateGivesEmptyBoardOfThatSize)
{
    TKQGoBoard board(13);
    EXPECT_EQ(board.board_road, 13);
    EXPECT_EQ(board.the_board.size(), 169u);
    EXPECT_EQ(board.rob_point, kRefused);
    EXPECT_TRUE(board.get_NowBoardStones().isEmpty());
    // Off the board the colour is -1, the same answer as for an empty point, so the colour alone
    // does not show whether a point exists.
    EXPECT_EQ(board.get_StoneColor(20, 0), -1);
}

struct RefusalCase
{
    const char* name;
    int x, y;
};

TEST(GoBoard, RefusedPlacementsChangeNothing)
{
    // Points are stored at x * road + y, so the coordinates themselves must be checked: (3,19)
    // would give 3 * 19 + 19 = 76, which is the empty point (4,0), and the stone would land there.
    const RefusalCase cases[] = {
        {"occupied", 1, 0},
        {"left of board", -1, 3},
        {"below board", 3, 19},
        {"ko point", 1, 1},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoBoard board(19);
        lay(board, kKo);
        ASSERT_EQ(play(board, 2, 1, 1).first(), kAccepted);
        ASSERT_EQ(board.rob_point, QPoint(1, 1));
        const auto before = board.the_board;
        const auto moves = board.play_history.stone_id;
        const int deadWhite = board.dead_white;

        const QList<QPoint> ret = play(board, c.x, c.y, 2);
        EXPECT_EQ(ret, QList<QPoint>{kRefused});
        EXPECT_EQ(board.the_board, before);
        EXPECT_EQ(board.play_history.stone_id, moves);
        EXPECT_EQ(board.dead_white, deadWhite);
        EXPECT_EQ(board.rob_point, QPoint(1, 1));
    }
}

TEST(GoBoard, MissingResultListDoesNothing)
{
    TKQGoBoard board(9);
    board.set_Stone(4, 4, 1, nullptr);
    EXPECT_EQ(board.get_StoneColor(4, 4), -1);
    EXPECT_TRUE(board.play_history.stone_id.isEmpty());
}

TEST(GoBoard, SuicideIsRefusedAndLeavesThePointEmpty)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> rows;
        int x, y;
    };
    // In the second case (1,0) is the last liberty of black (0,0) and (0,1). With white on (2,0),
    // (1,1) and (0,2) the joined group of three has none and takes nothing.
    const Case cases[] = {
        {"single stone in the corner", {".O", "O."}, 0, 0},
        {"filling the last liberty of an own group", {"X.O", "XOO", "O.."}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoBoard board(9);
        lay(board, c.rows);
        EXPECT_EQ(play(board, c.x, c.y, 1), QList<QPoint>{kRefused});
        EXPECT_EQ(board.get_StoneColor(c.x, c.y), -1);
        EXPECT_TRUE(board.play_history.stone_id.isEmpty());
    }
}

// Captures count before the stone's own liberties: black on (0,0) has white on both sides, but
// taking (1,0) and (0,1) opens both points again. Judging suicide first would refuse the move.
TEST(GoBoard, StoneWithoutLibertyThatCapturesIsAccepted)
{
    TKQGoBoard board(9);
    lay(board, {".OX", "OX.", "X.."});
    const QList<QPoint> ret = play(board, 0, 0, 1);
    EXPECT_EQ(ret, (QList<QPoint>{kAccepted, QPoint(1, 0), QPoint(0, 1)}));
    EXPECT_EQ(board.get_StoneColor(1, 0), -1);
    EXPECT_EQ(board.get_StoneColor(0, 1), -1);
    EXPECT_EQ(board.dead_white, 2);
    EXPECT_EQ(board.dead_black, 0);
    // Dead stones are grouped by move, not by connection: the two separate stones share the one
    // entry that belongs to this move.
    ASSERT_EQ(board.play_history.dead_groups.size(), 1);
    EXPECT_EQ(board.play_history.dead_groups[0].size(), 2);
    EXPECT_EQ(board.rob_point, kRefused) << "two stones captured: no ko";
}

TEST(GoBoard, KoPointForbidsImmediateRetakeOnly)
{
    struct Case
    {
        const char* name;
        bool whitePlaysElsewhere; // else white passes
        bool blackAnswers;        // black plays elsewhere before the retake
    };
    const Case cases[] = {
        {"after a white move elsewhere", true, false},
        {"after a white pass", false, false},
        {"after moves of both sides", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoBoard board(19);
        lay(board, kKo);
        const QList<QPoint> capture = play(board, 2, 1, 1);
        ASSERT_EQ(capture, (QList<QPoint>{kAccepted, QPoint(1, 1)}));
        EXPECT_EQ(board.rob_point, QPoint(1, 1));
        EXPECT_EQ(play(board, 1, 1, 2), QList<QPoint>{kRefused}) << "immediate retake";
        EXPECT_EQ(play(board, 1, 1, 1).first(), kRefused) << "the ko point is refused for black too";
        if (c.whitePlaysElsewhere)
            ASSERT_EQ(play(board, 15, 15, 2).first(), kAccepted);
        else
            board.pass_One(2);
        EXPECT_EQ(board.rob_point, kRefused);
        // The board does not check whose turn it is. Without black's answer white moves twice
        // running, and the retake is still accepted, since white's own move or pass has already
        // ended the ko.
        if (c.blackAnswers) {
            ASSERT_EQ(play(board, 15, 3, 1).first(), kAccepted);
        }
        const QList<QPoint> retake = play(board, 1, 1, 2);
        EXPECT_EQ(retake, (QList<QPoint>{kAccepted, QPoint(2, 1)}));
        EXPECT_EQ(board.rob_point, QPoint(2, 1)) << "the retake is a ko capture itself";
    }
}

TEST(GoBoard, CapturesThatMakeNoKo)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> rows;
        int x, y, captured;
    };
    // A ko arises when a lone stone takes one stone and is left with one liberty, as in kKo; these
    // rows depart from that shape. In the last, black on (2,1) still has (3,1) open, so white on
    // (1,1) would capture nothing.
    const Case cases[] = {
        // The capturing stone joins a black stone: a retake would take two.
        {"capturing stone connected to its colour", {".XO.", "XO.X", ".XO."}, 2, 1, 1},
        {"capturing two stones", {".XXO.", "XOO.O", ".XXO."}, 3, 1, 2},
        {"capturing stone keeps a second liberty", {".XO..", "XO...", ".XO.."}, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoBoard board(9);
        lay(board, c.rows);
        const QList<QPoint> ret = play(board, c.x, c.y, 1);
        ASSERT_EQ(ret.first(), kAccepted);
        EXPECT_EQ(ret.size() - 1, c.captured);
        EXPECT_EQ(board.rob_point, kRefused);
    }
}

TEST(GoBoard, TwoGroupsCapturedInNeighbourOrder)
{
    TKQGoBoard board(9);
    // (2,2) captures the white pair to its left and the single white stone below it.
    lay(board, {"XX...", "OOX..", "OO.X.", "XXOX.", "..X.."});
    const QList<QPoint> ret = play(board, 2, 2, 1);
    ASSERT_FALSE(ret.isEmpty());
    EXPECT_EQ(ret.first(), kAccepted);
    // Left neighbour (1,2) first: its group walked from (1,2); then the lower neighbour (2,3).
    const QList<QPoint> expected = {kAccepted, QPoint(1, 2), QPoint(0, 2), QPoint(0, 1), QPoint(1, 1), QPoint(2, 3)};
    // From (1,2) the walk goes left to (0,2), up to (0,1), then right to (1,1). The right and
    // upper neighbours of (2,2) are black and add nothing, which makes 4 + 1 = 5 dead stones.
    EXPECT_EQ(ret, expected);
    EXPECT_EQ(board.dead_white, 5);
    ASSERT_EQ(board.play_history.dead_groups.size(), 1);
    EXPECT_EQ(board.play_history.dead_groups[0].size(), 5);
    // The two numberings differ by one: the history entry carries its place counted from 0, while
    // the point on the board carries the move number counted from 1.
    EXPECT_EQ(board.play_history.stone_id[0], TKQGoStone(2, 2, 1, 0));
    EXPECT_EQ(board.the_board[2 * 9 + 2].st_num, 1);
}

TEST(GoBoard, CapturedGroupIsTakenOffInDepthFirstOrder)
{
    // The walk from the neighbour goes left, right, up, down and finishes each branch
    // before it returns to the stone it came from.
    struct Case
    {
        const char* name;
        std::vector<const char*> rows;
        int x, y;
        QList<QPoint> taken;
    };
    // The corner case needs neighbours checked by coordinate. Stepping up from (1,0) by index
    // gives 1 * 9 - 1 = 8, the empty point (0,8) at the far end of the column before, which would
    // pass for a liberty and keep the group on the board.
    const Case cases[] = {
        {"the walk returns to (2,1) for its right branch",
         {".XXX.", "XOOOX", ".XOX.", ".XOX.", "....."},
         2,
         4,
         {QPoint(2, 3), QPoint(2, 2), QPoint(2, 1), QPoint(1, 1), QPoint(3, 1)}},
        {"a group in the corner, with no neighbour beyond the edges",
         {"OOX", "OX.", "..."},
         0,
         2,
         {QPoint(0, 1), QPoint(0, 0), QPoint(1, 0)}},
        {"one group reached from three neighbours is taken once",
         {"OOOX", "O.OX", "X.X."},
         1,
         1,
         {QPoint(0, 1), QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(2, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoBoard board(9);
        lay(board, c.rows);
        const QList<QPoint> ret = play(board, c.x, c.y, 1);
        EXPECT_EQ(ret, QList<QPoint>{kAccepted} + c.taken);
        ASSERT_EQ(board.play_history.dead_groups.size(), 1);
        QList<QPoint> recorded;
        for (const TKQGoStone& s : board.play_history.dead_groups[0]) {
            EXPECT_EQ(s.st_color, 2);
            recorded.append(QPoint(s.pos_x, s.pos_y));
        }
        EXPECT_EQ(recorded, c.taken);
        EXPECT_EQ(board.dead_white, c.taken.size());
        for (const QPoint& p : c.taken)
            EXPECT_EQ(board.get_StoneColor(p.x(), p.y()), -1);
    }
}

TEST(GoBoard, PassAddsRecordAndClearsKo)
{
    TKQGoBoard board(19);
    lay(board, kKo);
    play(board, 2, 1, 1);
    board.pass_One(2);
    ASSERT_EQ(board.play_history.stone_id.size(), 2);
    EXPECT_EQ(board.play_history.stone_id[1], TKQGoStone(-1, -1, 2, 1));
    // A pass gets an empty entry too, which keeps dead_groups in step with stone_id so that one
    // index serves both.
    EXPECT_TRUE(board.play_history.dead_groups[1].isEmpty());
    EXPECT_EQ(board.rob_point, kRefused);
}

TEST(GoBoard, TakeBackRestoresCapturedStonesWithTheirNumbers)
{
    TKQGoBoard board(9);
    ASSERT_EQ(play(board, 1, 0, 2).first(), kAccepted); // move 1: the stone to be captured
    ASSERT_EQ(play(board, 0, 0, 1).first(), kAccepted);
    ASSERT_EQ(play(board, 5, 5, 2).first(), kAccepted);
    ASSERT_EQ(play(board, 2, 0, 1).first(), kAccepted);
    ASSERT_EQ(play(board, 6, 6, 2).first(), kAccepted);
    const QList<QPoint> capture = play(board, 1, 1, 1);
    ASSERT_EQ(capture, (QList<QPoint>{kAccepted, QPoint(1, 0)}));
    EXPECT_EQ(board.dead_white, 1);

    const QList<QPoint> repaint = board.play_Reback();
    EXPECT_EQ(repaint, (QList<QPoint>{QPoint(1, 1), QPoint(1, 0)}));
    EXPECT_EQ(board.get_StoneColor(1, 1), -1);
    EXPECT_EQ(board.get_StoneColor(1, 0), 2);
    // The index is x * road + y, so this is (1,0). The stone returns with its first number, 1, not
    // as a new move.
    EXPECT_EQ(board.the_board[1 * 9 + 0].st_num, 1);
    EXPECT_EQ(board.dead_white, 0);
    EXPECT_EQ(board.play_history.stone_id.size(), 5);
    EXPECT_EQ(board.play_history.dead_groups.size(), 5);
}

TEST(GoBoard, TakeBackOfPassAndOnEmptyHistory)
{
    TKQGoBoard board(9);
    EXPECT_TRUE(board.play_Reback().isEmpty());
    board.pass_One(1);
    // A pass taken back gives one entry that is no board point, while an empty history gives an
    // empty list. A caller has to tell these apart before repainting.
    EXPECT_EQ(board.play_Reback(), QList<QPoint>{kRefused});
    EXPECT_TRUE(board.play_history.stone_id.isEmpty());
}

// After any take-back the ko point is the one the move now last on the board created.
TEST(GoBoard, TakeBackLeavesTheKoPointThePositionRequires)
{
    struct Move
    {
        int x, y, colour;
    };
    struct Case
    {
        const char* name;
        std::vector<Move> moves; // played after the ko shape is laid
        QPoint expectedKo;
    };
    const Move koCapture{2, 1, 1};
    const Move whiteFar{15, 15, 2}, blackFar{15, 3, 1}, whitePass{-1, -1, 2};
    // Undoing the capture puts white back on (1,1), so no ko is left. Undoing the move or pass
    // after it makes the capture the last move again, and (1,1) has to be closed again; simply
    // clearing the ko point would let white retake at once.
    const Case cases[] = {
        {"ko capture taken back as the only move", {koCapture}, kRefused},
        {"ko capture taken back after one move", {whiteFar, koCapture}, kRefused},
        {"move after the ko capture taken back", {koCapture, whiteFar}, QPoint(1, 1)},
        {"pass after the ko capture taken back", {koCapture, whitePass}, QPoint(1, 1)},
        {"long game: move after the ko capture",
         {blackFar, whiteFar, {3, 15, 1}, {15, 16, 2}, {16, 3, 1}, {14, 15, 2}, koCapture, {16, 15, 2}},
         QPoint(1, 1)},
        {"long game: ko capture taken back",
         {blackFar, whiteFar, {3, 15, 1}, {15, 16, 2}, {16, 3, 1}, {14, 15, 2}, koCapture},
         kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKQGoBoard board(19);
        lay(board, kKo);
        for (const Move& m : c.moves) {
            if (m.x < 0)
                board.pass_One(m.colour);
            else
                ASSERT_EQ(play(board, m.x, m.y, m.colour).first(), kAccepted);
        }
        const qsizetype count = board.play_history.stone_id.size();
        ASSERT_FALSE(board.play_Reback().isEmpty());
        EXPECT_EQ(board.play_history.stone_id.size(), count - 1);
        EXPECT_EQ(board.rob_point, c.expectedKo);
        // A ko in force refuses the retake; without one the point is open or occupied.
        if (c.expectedKo != kRefused) {
            EXPECT_EQ(play(board, 1, 1, 2), QList<QPoint>{kRefused});
        }
    }
}

TEST(GoBoard, NowBoardStonesInLinearOrder)
{
    TKQGoBoard board(9);
    board.add_Stone(3, 1, 2);
    board.add_Stone(0, 5, 1);
    board.add_Stone(9, 0, 1); // off the board: ignored
    const QList<TKQGoStone> stones = board.get_NowBoardStones();
    ASSERT_EQ(stones.size(), 2);
    // The order follows the index x * road + y, not the order of adding: (0,5) is at 5 and (3,1)
    // at 28.
    EXPECT_EQ(stones[0], TKQGoStone(0, 5, 1));
    EXPECT_EQ(stones[1], TKQGoStone(3, 1, 2));
    board.clear_Stone(3, 1);
    EXPECT_EQ(board.get_NowBoardStones().size(), 1);
}

TEST(GoBoard, SetBoardRoadDiscardsTheGame)
{
    TKQGoBoard board(19);
    lay(board, kKo);
    play(board, 2, 1, 1);
    board.set_BoardRoad(9);
    EXPECT_EQ(board.the_board.size(), 81u);
    EXPECT_TRUE(board.play_history.stone_id.isEmpty());
    EXPECT_EQ(board.dead_white, 0);
    EXPECT_EQ(board.rob_point, kRefused);
    EXPECT_TRUE(board.get_NowBoardStones().isEmpty());
    // A road above the limit is cut to MAX_ROAD, not refused; 100000 squared would already exceed
    // a 32-bit int.
    board.set_BoardRoad(100000);
    EXPECT_EQ(board.board_road, TKQGoBoard::MAX_ROAD);
}

TEST(GoBoard, ClearedBoardHasNoPoints)
{
    TKQGoBoard board(9);
    board.add_Stone(4, 4, 1);
    // Clearing leaves a board without points, not an empty one of size 9: placing, counting and
    // taking back find nothing until set_BoardRoad gives it points again.
    board.clear_Board();
    EXPECT_EQ(play(board, 4, 4, 1), QList<QPoint>{kRefused});
    EXPECT_EQ(board.get_StoneColor(4, 4), -1);
    EXPECT_TRUE(board.get_NowBoardStones().isEmpty());
    EXPECT_TRUE(board.play_Reback().isEmpty());
    board.calc_Start();
    EXPECT_EQ(board.alive_double, 0);
    EXPECT_EQ(board.mark_DBAlive(4, 4), -1);
    board.set_BoardRoad(9);
    EXPECT_EQ(play(board, 4, 4, 1).first(), kAccepted);
}

// The steps of placing and counting are public: a point off the board finds no group,
// no capture and no region, whatever state the board is in.
TEST(GoBoard, PublicStepsOffTheBoardFindNothing)
{
    // For (0,9) the formula x * road + y gives 9, the index of (1,0), where a white stone is laid,
    // so a check of the index alone would find that stone. (9,0) gives 81, one past the last
    // point.
    const QPoint offBoard[] = {{-1, 0}, {9, 0}, {0, -1}, {0, 9}, {-1, -1}, {100000, 3}};
    for (const bool cleared : {false, true}) {
        for (const QPoint& p : offBoard) {
            SCOPED_TRACE(testing::Message() << p.x() << "," << p.y() << (cleared ? " cleared" : ""));
            TKQGoBoard board(9);
            lay(board, {"XO", "O."});
            if (cleared)
                board.clear_Board();
            board.clear_DeadGroup();
            EXPECT_FALSE(board.is_HaveRoad(p.x(), p.y()));
            EXPECT_FALSE(board.is_KillOther(p.x(), p.y(), 1));
            EXPECT_FALSE(board.is_KillSelf(p.x(), p.y(), 1));
            // True comes back although nothing is removed, so the result does not show that stones
            // were taken; dead_group does.
            EXPECT_TRUE(board.remove_Dead(p.x(), p.y(), 1));
            EXPECT_TRUE(board.dead_group.isEmpty());
            EXPECT_FALSE(board.calc_Group(p.x(), p.y()));
            EXPECT_TRUE(board.area_temp.isEmpty());
        }
    }
}

// Before the first count no stone is marked dead: a flood started by hand sees live stones.
TEST(GoBoard, FloodBeforeAnyCountSeesLiveStones)
{
    TKQGoBoard board(9);
    lay(board, {".X", "X."});
    board.clear_DeadGroup();
    // The flood is started by hand, so the colour is reset first; the black stones on (1,0) and
    // (0,1) turn it into 1. Had they passed as dead, the area would have run on beyond (0,0).
    board.group_color = -1;
    EXPECT_FALSE(board.calc_Group(0, 0));
    EXPECT_EQ(board.group_color, 1);
    EXPECT_EQ(board.area_temp, QList<QPoint>{QPoint(0, 0)});
}
