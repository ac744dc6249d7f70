// Move rules of the board: a table of positions for every rule, then the operations
// around moves (take-back, set-up, lists).
#include "CCTestUtil.h"

#include <gtest/gtest.h>

namespace {

// Plays moves on a TKQCCBoard and compares the returned code, the cells, the king positions and
// the history. MoveCase rows feed one parameterised test that plays a move, then either finds the
// board untouched or takes the move back and expects the earlier position. The later tests cover
// what moves leave behind, such as piece ids, the check and capture count and take-back outputs,
// and the set-up of a board. Points are (file, rank) from 0, with rank 0 at black's edge and rank
// 9 at red's, so red advances towards smaller ranks.
struct MoveCase
{
    const char* name;
    const char* fen; // empty: the opening
    QPoint src, dst;
    qint32 result;
};

class CCBoardMove : public ::testing::TestWithParam<MoveCase>
{};

// ILLEGAL must leave no trace in cells, king positions or history. Any other result must add one
// entry to both history lists, even when nothing is captured, and be undone fully by go_OneBackSt.
TEST_P(CCBoardMove, Result)
{
    const MoveCase& c = GetParam();
    TKQCCBoard bd;
    if (*c.fen)
        cctest::load_Fen(bd, QString::fromLatin1(c.fen));
    else
        bd.ini_StoneToBoard();
    const auto before = bd.the_borad;
    const QPoint rk = bd.REDJIANG_POS, bk = bd.BKJIANG_POS;
    EXPECT_EQ(bd.go_Stone(c.src, c.dst), c.result);
    if (c.result == KQCC_MV_ILLEGAL) {
        EXPECT_EQ(bd.the_borad, before);
        EXPECT_EQ(bd.REDJIANG_POS, rk);
        EXPECT_EQ(bd.BKJIANG_POS, bk);
        EXPECT_TRUE(bd.play_history.stone_movs.isEmpty());
    } else {
        ASSERT_EQ(bd.play_history.stone_movs.size(), 1);
        ASSERT_EQ(bd.play_history.dead_rec.size(), 1);
        EXPECT_EQ(bd.at(c.dst).c_type, before[KQCC_PtIndex(c.src)].c_type);
        EXPECT_FALSE(bd.at(c.src).is_Occupied());
        // Take-back gives the position before the move.
        EXPECT_TRUE(bd.go_OneBackSt());
        EXPECT_EQ(bd.the_borad, before);
        EXPECT_EQ(bd.REDJIANG_POS, rk);
        EXPECT_EQ(bd.BKJIANG_POS, bk);
        // Matters for KingCaptured, where the move clears a flag that the take-back has to set
        // again.
        EXPECT_TRUE(bd.Have_King_R && bd.Have_King_B);
    }
}

// The letter after the blank is not read by load_Fen. Here the red chariot (4,8) is the only piece
// between the kings on file 4: leaving to (0,8) exposes them to each other and is illegal, while
// (4,5) keeps the screen and gives check.
const char* kFlying = "4k4/9/9/9/9/9/9/9/4R4/4K4 w";
const char* kOffFile = "3k5/9/9/9/9/9/9/9/9/4K4 w";
// The horse (4,7) hides the chariot (4,8) from the king at (4,0); its jump to (2,6) opens the file
// and so gives check.
const char* kDiscovered = "4k4/9/9/9/9/9/9/4N4/4R4/3K5 w";
// After (8,5) to (8,0) that chariot checks along rank 0 and covers (3,0) and (5,0), while the one
// on (0,1) covers (4,1): no escape is left.
const char* kMate = "4k4/R8/9/9/9/8R/9/9/9/3K5 w";
// After (8,2) to (8,1) the black king on (3,0) is not attacked, but (3,1) lies on that chariot's
// rank and (4,0) on the other's file. A side without a move gives the same NOMOVE as mate.
const char* kStalemate = "3k5/9/8R/9/9/4R4/9/9/9/5K3 w";
const char* kKingOpen = "4k4/9/9/9/9/4R4/9/9/9/3K5 w";
// The black chariot (4,8) covers both (4,9) and (3,8), so both steps of the red king are illegal,
// one for the file and one for the rank.
const char* kOwnCheck = "4k4/9/9/9/9/9/9/9/4r4/3K5 w";
// The horse on (3,8) fills the eye between (2,9) and (4,7), while the eye (1,8) towards (0,7) is
// free. The elephant on (2,5) stands on red's last rank before the river, so (4,3) is refused.
const char* kElephant = "4k4/9/9/9/9/2B6/9/9/3N5/2BK5 w";
// Red pawns on both sides of the river: (0,6) has yet to cross, (4,4) has crossed and may step
// sideways but not back.
const char* kPawn = "4k4/9/9/9/4P4/9/P8/9/9/3K5 w";
const char* kPalace = "4k4/9/9/9/9/9/9/9/9/3KA4 w";
const char* kBlackPawn = "4k4/9/9/p8/9/4p4/9/9/9/3K5 b";

// Rows with an empty position start from the opening. There the cannon (1,7) has the black cannon
// (1,2) as its screen: it may take the horse (1,0) behind it, but may neither land on the empty
// (1,1) nor take the screen itself. The first field also becomes the test's name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, CCBoardMove,
    ::testing::Values(MoveCase{"HorseMoves", "", {1, 9}, {2, 7}, KQCC_MV_MOVE},
                      MoveCase{"HorseNotStraight", "", {1, 9}, {1, 7}, KQCC_MV_ILLEGAL},
                      MoveCase{"HorseLegBlocked", "", {1, 9}, {3, 8}, KQCC_MV_ILLEGAL},
                      MoveCase{"CannonCapturesOverScreen", "", {1, 7}, {1, 0}, KQCC_MV_CAPTURE},
                      MoveCase{"CannonCannotJumpToEmpty", "", {1, 7}, {1, 1}, KQCC_MV_ILLEGAL},
                      MoveCase{"CannonSlides", "", {1, 7}, {4, 7}, KQCC_MV_MOVE},
                      MoveCase{"CannonNoCaptureWithoutScreen", "", {1, 7}, {1, 2}, KQCC_MV_ILLEGAL},
                      MoveCase{"ChariotBlocked", "", {0, 9}, {0, 5}, KQCC_MV_ILLEGAL},
                      MoveCase{"ChariotUp", "", {0, 9}, {0, 7}, KQCC_MV_MOVE},
                      MoveCase{"OwnPieceNeverTaken", "", {0, 9}, {1, 9}, KQCC_MV_ILLEGAL},
                      MoveCase{"EmptySource", "", {4, 5}, {4, 4}, KQCC_MV_ILLEGAL},
                      MoveCase{"OffBoard", "", {0, 9}, {0, 10}, KQCC_MV_ILLEGAL},
                      MoveCase{"SamePoint", "", {0, 9}, {0, 9}, KQCC_MV_ILLEGAL},
                      MoveCase{"PawnHomeNoSideways", "", {0, 6}, {1, 6}, KQCC_MV_ILLEGAL},
                      MoveCase{"PawnForward", kPawn, {0, 6}, {0, 5}, KQCC_MV_MOVE},
                      MoveCase{"PawnAcrossSideways", kPawn, {4, 4}, {3, 4}, KQCC_MV_MOVE},
                      MoveCase{"PawnNeverBack", kPawn, {4, 4}, {4, 5}, KQCC_MV_ILLEGAL},
                      MoveCase{"BlackPawnHomeForwardOnly", kBlackPawn, {0, 3}, {1, 3}, KQCC_MV_ILLEGAL},
                      MoveCase{"BlackPawnForward", kBlackPawn, {0, 3}, {0, 4}, KQCC_MV_MOVE},
                      MoveCase{"BlackPawnAcrossSideways", kBlackPawn, {4, 5}, {5, 5}, KQCC_MV_MOVE},
                      MoveCase{"BlackPawnNeverBack", kBlackPawn, {4, 5}, {4, 4}, KQCC_MV_ILLEGAL},
                      MoveCase{"ElephantEyeBlocked", kElephant, {2, 9}, {4, 7}, KQCC_MV_ILLEGAL},
                      MoveCase{"ElephantFreeEye", kElephant, {2, 9}, {0, 7}, KQCC_MV_MOVE},
                      MoveCase{"ElephantNeverCrosses", kElephant, {2, 5}, {4, 3}, KQCC_MV_ILLEGAL},
                      MoveCase{"ElephantBack", kElephant, {2, 5}, {0, 7}, KQCC_MV_MOVE},
                      MoveCase{"KingStaysInPalace", kPalace, {3, 9}, {2, 9}, KQCC_MV_ILLEGAL},
                      MoveCase{"KingOneStep", kPalace, {3, 9}, {3, 8}, KQCC_MV_MOVE},
                      MoveCase{"AdvisorDiagonal", kPalace, {4, 9}, {5, 8}, KQCC_MV_MOVE},
                      MoveCase{"AdvisorNotStraight", kPalace, {4, 9}, {4, 8}, KQCC_MV_ILLEGAL},
                      MoveCase{"AdvisorStaysInPalace", "", {3, 9}, {2, 8}, KQCC_MV_ILLEGAL},
                      MoveCase{"ScreenLeavesKingsFacing", kFlying, {4, 8}, {0, 8}, KQCC_MV_ILLEGAL},
                      MoveCase{"ScreenStaysOnFileAndChecks", kFlying, {4, 8}, {4, 5}, KQCC_MV_CHECK},
                      MoveCase{"KingOntoOpenFile", kOffFile, {4, 9}, {3, 9}, KQCC_MV_ILLEGAL},
                      MoveCase{"KingOwnCheck", kOwnCheck, {3, 9}, {4, 9}, KQCC_MV_ILLEGAL},
                      MoveCase{"KingOwnCheckOnRank", kOwnCheck, {3, 9}, {3, 8}, KQCC_MV_ILLEGAL},
                      MoveCase{"DiscoveredCheck", kDiscovered, {4, 7}, {2, 6}, KQCC_MV_CHECK},
                      MoveCase{"Mate", kMate, {8, 5}, {8, 0}, KQCC_MV_NOMOVE},
                      MoveCase{"Stalemate", kStalemate, {8, 2}, {8, 1}, KQCC_MV_NOMOVE},
                      MoveCase{"KingCaptured", kKingOpen, {4, 5}, {4, 0}, KQCC_MV_KINGTAKEN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CCBoard, OpeningIds)
{
    TKQCCBoard bd;
    bd.ini_StoneToBoard();
    EXPECT_EQ(bd.at(QPoint(4, 9)).c_id, 101);
    EXPECT_EQ(bd.at(QPoint(4, 0)).c_id, 201);
    EXPECT_EQ(bd.at(QPoint(0, 9)).c_id, 108);
    EXPECT_EQ(bd.at(QPoint(8, 0)).c_id, 208);
    EXPECT_EQ(bd.at(QPoint(1, 2)).c_id, 211);
    EXPECT_EQ(bd.at(QPoint(0, 3)).c_id, 216);
    int pieces = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 10; ++y) {
            const CSCCStone& s = bd.at(QPoint(x, y));
            if (!s.is_Occupied())
                continue;
            ++pieces;
            // The counterpart of the other colour, with an id 100 away: 108 on (0,9) pairs with
            // 208 on (8,0).
            const CSCCStone& m = bd.at(get_CCFlipPos(x, y));
            EXPECT_EQ(s.c_type, m.c_type);
            EXPECT_EQ(std::abs(s.c_id - m.c_id), 100);
        }
    EXPECT_EQ(pieces, 32);
    EXPECT_EQ(bd.REDJIANG_POS, QPoint(4, 9));
    EXPECT_EQ(bd.BKJIANG_POS, QPoint(4, 0));
}

TEST(CCBoard, MoveRecordOfCheckAndCapture)
{
    TKQCCBoard bd;
    cctest::load_Fen(bd, QString::fromLatin1(kDiscovered));
    ASSERT_EQ(bd.go_Stone(QPoint(4, 7), QPoint(2, 6)), KQCC_MV_CHECK);
    EXPECT_TRUE(bd.play_history.stone_movs[0].is_chk);
    // Number of the last ply that checked or captured, counted from 1; 0 means none yet.
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);

    TKQCCBoard op;
    op.ini_StoneToBoard();
    ASSERT_EQ(op.go_Stone(QPoint(1, 7), QPoint(1, 0)), KQCC_MV_CAPTURE);
    const CSCCMovPs& m = op.play_history.stone_movs[0];
    EXPECT_EQ(m.eat_st, 207);
    EXPECT_FALSE(m.is_chk);
    EXPECT_EQ(op.play_history.dead_rec[0].c_id, 207);
    EXPECT_EQ(op.LastStp_ChkOrEt, 1);
    // From (1,0) the cannon could take the chariot (0,0) over nothing? No: it needs a
    // screen. It attacks the advisor (3,0) over the elephant (2,0).
    EXPECT_EQ(m.atk_st, QList<qint32>{203});
}

TEST(CCBoard, CaptureOfAPieceWithoutIdDoesNotCount)
{
    TKQCCBoard bd;
    // The pawn is given id 0, so the move's eat_st stays 0 and the ply does not raise
    // LastStp_ChkOrEt, although go_Stone reports a capture.
    const TKQCCStoneList st{
        CSCCStone(KQCC_JIANG, {3, 9}, KQCC_COL_RED, 101), CSCCStone(KQCC_JIANG, {5, 0}, KQCC_COL_BLACK, 201),
        CSCCStone(KQCC_CHE, {0, 5}, KQCC_COL_RED, 108), CSCCStone(KQCC_BING, {0, 3}, KQCC_COL_BLACK, 0)};
    bd.ini_BoardByAddStones(&st);
    EXPECT_EQ(bd.go_Stone(QPoint(0, 5), QPoint(0, 3)), KQCC_MV_CAPTURE);
    EXPECT_EQ(bd.play_history.stone_movs[0].eat_st, 0);
    EXPECT_EQ(bd.LastStp_ChkOrEt, 0);
}

TEST(CCBoard, KingCaptureStopsTheGameUntilTakenBack)
{
    TKQCCBoard bd;
    cctest::load_Fen(bd, QString::fromLatin1(kKingOpen));
    const CSCCStone king = bd.at(QPoint(4, 0));
    ASSERT_EQ(bd.go_Stone(QPoint(4, 5), QPoint(4, 0)), KQCC_MV_KINGTAKEN);
    EXPECT_FALSE(bd.Have_King_B);
    EXPECT_EQ(bd.play_history.stone_movs[0].eat_st, king.c_id);
    // An ordinary king step, refused because black's king is gone.
    EXPECT_EQ(bd.go_Stone(QPoint(3, 9), QPoint(3, 8)), KQCC_MV_ILLEGAL);
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_TRUE(bd.Have_King_B);
    EXPECT_EQ(bd.at(QPoint(4, 0)), king);
    EXPECT_EQ(bd.BKJIANG_POS, QPoint(4, 0));
}

TEST(CCBoard, TakeBackOutputs)
{
    TKQCCBoard bd;
    bd.ini_StoneToBoard();
    QPoint d, s;
    std::unique_ptr<CSCCStone> dst, src;
    std::unique_ptr<CSCCMovPs> last;
    EXPECT_FALSE(bd.go_OneBackSt(d, s, dst, src, last)); // empty history
    EXPECT_FALSE(dst || src || last);

    ASSERT_EQ(bd.go_Stone(QPoint(1, 9), QPoint(2, 7)), KQCC_MV_MOVE);
    // Put on the first move because that one is the last left in the history once the capture is
    // taken back, and last describes it.
    bd.play_history.stone_movs[0].mv_rule_pmt = QStringLiteral("warn");
    ASSERT_EQ(bd.go_Stone(QPoint(1, 7), QPoint(1, 0)), KQCC_MV_CAPTURE);

    ASSERT_TRUE(bd.go_OneBackSt(d, s, dst, src, last));
    // d and s are the target and source of the move undone, dst the captured piece and src the one
    // that moved.
    EXPECT_EQ(d, QPoint(1, 0));
    EXPECT_EQ(s, QPoint(1, 7));
    ASSERT_TRUE(dst && src && last);
    EXPECT_EQ(dst->c_id, 207);
    EXPECT_EQ(src->c_id, 110);
    EXPECT_EQ(last->src_pos, QPoint(1, 9));
    EXPECT_EQ(last->mv_rule_pmt, QStringLiteral("warn")); // a new object is a full copy

    // Passed objects are filled; the move's rule texts are then not copied.
    auto given = std::make_unique<CSCCMovPs>();
    given->mv_rule_pmt = QStringLiteral("mine");
    ASSERT_EQ(bd.go_Stone(QPoint(1, 7), QPoint(1, 0)), KQCC_MV_CAPTURE);
    CSCCMovPs* keep = given.get();
    ASSERT_TRUE(bd.go_OneBackSt(d, s, dst, src, given));
    EXPECT_EQ(given.get(), keep);
    EXPECT_EQ(given->src_pos, QPoint(1, 9));
    EXPECT_EQ(given->mv_rule_pmt, QStringLiteral("mine"));
}

TEST(CCBoard, TakeBackRestoresTheSixtyPlyCount)
{
    TKQCCBoard bd;
    bd.ini_StoneToBoard();
    ASSERT_EQ(bd.go_Stone(QPoint(1, 7), QPoint(1, 0)), KQCC_MV_CAPTURE);
    ASSERT_EQ(bd.go_Stone(QPoint(0, 0), QPoint(1, 0)), KQCC_MV_CAPTURE);
    EXPECT_EQ(bd.LastStp_ChkOrEt, 2);
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_EQ(bd.LastStp_ChkOrEt, 0);

    // A history changed from outside: the count is recomputed from the moves left.
    ASSERT_EQ(bd.go_Stone(QPoint(1, 7), QPoint(1, 0)), KQCC_MV_CAPTURE);
    ASSERT_EQ(bd.go_Stone(QPoint(0, 0), QPoint(1, 0)), KQCC_MV_CAPTURE);
    ASSERT_EQ(bd.go_Stone(QPoint(0, 9), QPoint(0, 8)), KQCC_MV_MOVE);
    // Added by hand with its dead_rec entry, since the two lists run in step, one entry per move.
    // Two take-backs then remove this and the quiet move, leaving the captures of plies 1 and 2,
    // hence a count of 2.
    bd.play_history.stone_movs.append(CSCCMovPs(QPoint(0, 8), QPoint(0, 9)));
    bd.play_history.dead_rec.append(CSCCStone(KQCC_NONE, QPoint(0, 9), 0, 0));
    ASSERT_TRUE(bd.go_OneBackSt());
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_EQ(bd.LastStp_ChkOrEt, 2);
}

TEST(CCBoard, SetUpPlacementRules)
{
    TKQCCBoard bd;
    auto add = [&](qint32 type, qint32 col, QPoint p) {
        const CSCCStone st(type, KQCC_NOPOS(), col);
        return bd.add_OneStoneInBD(&st, p);
    };
    EXPECT_FALSE(bd.add_OneStoneInBD(nullptr, QPoint(4, 9)));
    EXPECT_TRUE(add(KQCC_JIANG, KQCC_COL_RED, {4, 9}));
    EXPECT_FALSE(add(KQCC_JIANG, KQCC_COL_RED, {3, 9})); // a second red king
    // Codes seen here: -2 while a king is missing, -1 when the kings face each other, 1 once the
    // advisor on (4,8) stands between them.
    EXPECT_EQ(bd.is_ValidAddStones(), -2);
    EXPECT_FALSE(add(KQCC_JIANG, KQCC_COL_BLACK, {4, 3})); // outside the palace
    EXPECT_TRUE(add(KQCC_JIANG, KQCC_COL_BLACK, {4, 0}));
    EXPECT_EQ(bd.is_ValidAddStones(), -1); // facing on an open file
    EXPECT_FALSE(add(KQCC_SHI, KQCC_COL_RED, {4, 7}));
    EXPECT_TRUE(add(KQCC_SHI, KQCC_COL_RED, {4, 8}));
    EXPECT_EQ(bd.is_ValidAddStones(), 1);
    EXPECT_FALSE(add(KQCC_SHI, KQCC_COL_BLACK, {4, 8}));   // occupied
    EXPECT_FALSE(add(KQCC_XIANG, KQCC_COL_BLACK, {2, 5})); // across the river
    EXPECT_TRUE(add(KQCC_XIANG, KQCC_COL_RED, {2, 5}));
    EXPECT_FALSE(add(KQCC_XIANG, KQCC_COL_RED, {3, 7})); // odd file
    // Before the river a black pawn is refused on the odd file 1 and on rank 2, behind its home
    // rank 3; across it, (1,7) is accepted.
    EXPECT_FALSE(add(KQCC_BING, KQCC_COL_BLACK, {1, 3}));
    EXPECT_FALSE(add(KQCC_BING, KQCC_COL_BLACK, {0, 2}));
    EXPECT_TRUE(add(KQCC_BING, KQCC_COL_BLACK, {0, 3}));
    EXPECT_FALSE(add(KQCC_BING, KQCC_COL_BLACK, {0, 4})); // stacked on the file
    EXPECT_TRUE(add(KQCC_BING, KQCC_COL_BLACK, {1, 7}));
    EXPECT_FALSE(add(KQCC_BING, KQCC_COL_RED, {8, 8}));
    EXPECT_TRUE(add(KQCC_BING, KQCC_COL_RED, {8, 6}));
    EXPECT_FALSE(add(KQCC_BING, KQCC_COL_RED, {8, 5}));
    EXPECT_TRUE(add(KQCC_MA, KQCC_COL_RED, {8, 0}));
    EXPECT_FALSE(add(KQCC_MA, KQCC_COL_NONE, {7, 0}));
    EXPECT_FALSE(add(9, KQCC_COL_RED, {7, 0}));
    // Refused pieces leave no entry: the list holds two kings, an advisor, an elephant, three
    // pawns and a horse.
    EXPECT_EQ(bd.add_stones.size(), 8);

    // Pieces come off in reverse order of placing, so the red king, added first, is the last to
    // go.
    CSCCStone last = bd.del_LastAddOneStone();
    EXPECT_EQ(last.c_type, KQCC_MA);
    EXPECT_EQ(last.c_pos, QPoint(8, 0));
    EXPECT_FALSE(bd.at(QPoint(8, 0)).is_Occupied());
    while (bd.add_stones.size() > 1)
        bd.del_LastAddOneStone();
    last = bd.del_LastAddOneStone(); // the red king
    EXPECT_EQ(last.c_type, KQCC_JIANG);
    EXPECT_FALSE(bd.Have_King_R);
    EXPECT_EQ(bd.REDJIANG_POS, KQCC_NOPOS());
    last = bd.del_LastAddOneStone();
    EXPECT_EQ(last.c_type, -1);
    EXPECT_EQ(last.c_col, -1);
    EXPECT_EQ(last.c_pos, KQCC_NOPOS());
}

TEST(CCBoard, ListsOfPieces)
{
    TKQCCBoard bd;
    cctest::load_Fen(bd, QString::fromLatin1(kDiscovered));
    const QList<CSCCStone*> all = bd.get_NowBoardStones();
    ASSERT_EQ(all.size(), 4);
    // The list points into the board's own cells, file by file: (3,9) comes before the pieces of
    // file 4.
    EXPECT_EQ(all[0], &bd.at(QPoint(3, 9)));
    EXPECT_EQ(all[0]->c_pos, QPoint(3, 9));
    // Starts with a stray point to show that the call clears the list before filling it.
    QList<QPoint> red{QPoint(0, 0)};
    bd.get_OneColAllStone(KQCC_COL_RED, &red);
    EXPECT_EQ(red, (QList<QPoint>{{3, 9}, {4, 7}, {4, 8}}));
    bd.get_OneColAllStone(0, &red);
    EXPECT_TRUE(red.isEmpty());
    bd.get_OneColAllStone(KQCC_COL_RED, nullptr);
    EXPECT_TRUE(bd.get_StoneMvPts(QPoint(0, 0)).isEmpty());
    EXPECT_TRUE(bd.get_StoneMvPts(QPoint(-1, 3)).isEmpty());
    // A set-up board without kings: nothing moves.
    const TKQCCStoneList st{CSCCStone(KQCC_CHE, {0, 9}, KQCC_COL_RED)};
    bd.ini_BoardByAddStones(&st);
    EXPECT_EQ(bd.go_Stone(QPoint(0, 9), QPoint(0, 8)), KQCC_MV_ILLEGAL);
    bd.ini_BoardByAddStones(nullptr);
    EXPECT_TRUE(bd.get_NowBoardStones().isEmpty());
}

} // namespace
