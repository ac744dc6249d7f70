// Piece, move and mark records, the history and the rule record.
#include "cchess/CKQCCHistory.h"

#include <gtest/gtest.h>

namespace {

TEST(CCRecords, EmptyRecords)
{
    // The empty point is (-1, -1) because a plain QPoint() is (0, 0), which is a real corner of
    // the board.
    const CSCCStone st;
    EXPECT_EQ(st.c_type, 0);
    EXPECT_EQ(st.c_pos, QPoint(-1, -1));
    EXPECT_EQ(st.c_col, 0);
    EXPECT_EQ(st.c_id, 0);
    EXPECT_EQ(CSCCStone(nullptr), st);
    const CSCCMovPs mv;
    EXPECT_EQ(mv.src_pos, QPoint(-1, -1));
    EXPECT_FALSE(mv.is_chk);
    EXPECT_EQ(mv.mv_rule_sysjdg, 0);
    EXPECT_EQ(CSCCMovPs(nullptr), mv);
}

TEST(CCRecords, PieceData)
{
    CSCCStone st(KQCC_MA, QPoint(1, 9), KQCC_COL_RED, 106);
    EXPECT_TRUE(st.is_RealStone());
    // Differs from st in the id alone, so the id decides: 106 makes a real stone, 0 does not.
    CSCCStone noId(KQCC_MA, QPoint(1, 9), KQCC_COL_RED, 0);
    EXPECT_FALSE(noId.is_RealStone()); // set-up pieces of a record file
    // A null source leaves a piece as it is, while set_MvData(nullptr) in the move test empties
    // the attack list.
    st.set_StData(nullptr);
    EXPECT_EQ(st.c_id, 106);
    st.ini_StData();
    EXPECT_EQ(st, CSCCStone(0, QPoint(1, 9), 0, 0)); // the position stays
}

TEST(CCRecords, MoveCopies)
{
    CSCCMovPs src(QPoint(1, 9), QPoint(2, 7));
    src.is_chk = true;
    src.eat_st = 207;
    src.atk_st = {203, 205};
    src.stp_note = QStringLiteral("n");
    src.mv_rule_pmt = QStringLiteral("p");
    src.mv_rule_rst = QStringLiteral("r");
    src.mv_rule_sysjdg = 1001;

    const CSCCMovPs copy(&src);
    EXPECT_EQ(copy, src); // the copying constructor takes the rule fields too

    // Own rule values go in first, so a copy that overwrote them would show. set_MvData takes the
    // points, the note and the piece ids but leaves mv_rule_pmt and mv_rule_sysjdg alone, unlike
    // the copying constructor above.
    CSCCMovPs dst;
    dst.mv_rule_pmt = QStringLiteral("mine");
    dst.mv_rule_sysjdg = 2002;
    dst.set_MvData(&src);
    EXPECT_EQ(dst.atk_st, src.atk_st);
    EXPECT_EQ(dst.stp_note, src.stp_note);
    EXPECT_EQ(dst.eat_st, 207);
    EXPECT_EQ(dst.mv_rule_pmt, QStringLiteral("mine"));
    EXPECT_EQ(dst.mv_rule_sysjdg, 2002);

    dst.set_MvData(nullptr);
    EXPECT_TRUE(dst.atk_st.isEmpty());
    EXPECT_EQ(dst.src_pos, QPoint(1, 9));

    dst.set_AttkStIds(nullptr);
    EXPECT_TRUE(dst.atk_st.isEmpty());
    const QList<qint32> ids{1, 2};
    dst.set_AttkStIds(&ids);
    EXPECT_EQ(dst.atk_st, ids);
}

TEST(CCRecords, FreeRoutines)
{
    // The flip turns the board half round: (x, y) becomes (8 - x, 9 - y), so (4, 0) gives (4, 9),
    // and flipping twice gives the starting point back.
    EXPECT_EQ(get_CCFlipPos(QPoint(4, 0)), QPoint(4, 9));
    EXPECT_EQ(get_CCFlipPos(0, 0), QPoint(8, 9));
    EXPECT_EQ(get_CCFlipPos(get_CCFlipPos(QPoint(2, 7))), QPoint(2, 7));
    EXPECT_FALSE(is_CCStoneId(100));
    EXPECT_TRUE(is_CCStoneId(101));
    EXPECT_TRUE(is_CCStoneId(150)); // a plain range test
    EXPECT_TRUE(is_CCStoneId(216));
    EXPECT_FALSE(is_CCStoneId(217));
    EXPECT_FALSE(is_CCStoneId(0));
    TKQCCStoneList l{CSCCStone(), CSCCStone()};
    free_CCStoneList(&l);
    EXPECT_TRUE(l.isEmpty());
    free_CCStoneList(nullptr);
    free_CCMovPsList(nullptr);
}

TEST(CCHistory, ClearAndRefill)
{
    TKQCCHistory h;
    h.clear_allcont();
    EXPECT_TRUE(h.stone_movs.isEmpty() && h.dead_rec.isEmpty());
    h.stone_movs.append(CSCCMovPs(QPoint(0, 0), QPoint(0, 1)));
    h.dead_rec.append(CSCCStone());
    h.clear_allcont();
    EXPECT_TRUE(h.stone_movs.isEmpty() && h.dead_rec.isEmpty());
    // A cleared history must take new moves again.
    h.stone_movs.append(CSCCMovPs());
    EXPECT_EQ(h.stone_movs.size(), 1);
}

TEST(CCGameRule, CopyAndContestDefault)
{
    const TKQCChsGameRuleInfo zero;
    EXPECT_EQ(zero, TKQCChsGameRuleInfo{});
    // The comparison above would also hold if both records began with the same non-zero values;
    // the sum ties the fields to zero.
    EXPECT_EQ(zero.time_base + zero.time_step + zero.time_sec + zero.stone_col + zero.game_type + zero.regt_count, 0);

    TKQCChsGameRuleInfo src;
    src.time_base = 20;
    src.time_step = 60;
    src.time_sec = 30;
    src.stone_col = 2;
    src.game_type = 1;
    src.regt_count = 3;
    TKQCChsGameRuleInfo dst;
    dst.set_Rule(nullptr);
    EXPECT_EQ(dst, zero);
    dst.set_Rule(&src);
    EXPECT_EQ(dst, src); // the colour included

    TKQCChsGameRuleInfo::set_Default_GMRule(nullptr);
    TKQCChsGameRuleInfo::set_Default_GMRule(&dst);
    // The game type goes from 1 to 10 and regt_count from 3 to 0, while time_base and stone_col
    // keep the values copied from src.
    EXPECT_EQ(dst.game_type, 10);
    EXPECT_EQ(dst.regt_count, 0);
    EXPECT_EQ(dst.time_base, 20);
    EXPECT_EQ(dst.stone_col, 2);
}

} // namespace
