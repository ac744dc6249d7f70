// Hostile input: damaged and random record texts through the reader, and moves and
// set-ups from points off the board through the board operations. A fixed seed makes
// every run the same.
#include "CCTestUtil.h"
#include "CKQRecordDamage.h"
#include "cchess/CKQCCQiPu.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TKQCCQiPu full_Record()
{
    TKQCCQiPu qp;
    qp.game_name = QStringLiteral("1");
    qp.game_datetime = QStringLiteral("2024-05-06 07:08:09");
    qp.game_red = QStringLiteral("R&d<1>");
    qp.game_black = QStringLiteral("Bl\"ack");
    qp.game_result = QStringLiteral("RL+");
    qp.qp_note = QStringLiteral("note");
    qp.add_stones = {CSCCStone(KQCC_JIANG, {4, 9}, KQCC_COL_RED), CSCCStone(KQCC_JIANG, {3, 0}, KQCC_COL_BLACK),
                     CSCCStone(KQCC_CHE, {0, 5}, KQCC_COL_RED)};
    qp.add_marks = {KQCC_MARK{{1, 1}, QStringLiteral("A")}};
    CSCCMovPs m1({0, 5}, {0, 0});
    m1.stp_note = QStringLiteral("a & b");
    qp.stone_id = {m1, CSCCMovPs({3, 0}, {3, 1})};
    return qp;
}

// Whatever the reader takes in, it writes out again and reads back the same.
void expect_Stable(const TKQCCQiPu& qp)
{
    const QString once = qp.get_SaveQiPuString();
    TKQCCQiPu again;
    ASSERT_EQ(again.loadFromString(once), TKQCCQiPu::LOAD_OK) << once.toStdString();
    EXPECT_EQ(again.get_SaveQiPuString().toStdString(), once.toStdString());
}

// A piece without cdnt and a step without prev are read as having no point; written
// again they stay without one, and the text stays readable.
TEST(CCHostile, MissingPointsStayMissing)
{
    const QString text =
        QStringLiteral("<qipu type=\"1\"><addst><sstn color=\"1\" type=\"5\"/></addst>"
                       "<steplist><step next=\"04\"/><step prev=\"04\" next=\"05\"/></steplist></qipu>");
    TKQCCQiPu qp;
    ASSERT_EQ(qp.loadFromString(text), TKQCCQiPu::LOAD_OK);
    ASSERT_EQ(qp.add_stones.size(), 1);
    EXPECT_EQ(qp.add_stones[0].c_pos, KQCC_NOPOS());
    EXPECT_EQ(qp.stone_id[0].src_pos, KQCC_NOPOS());
    qp.stone_id.append(CSCCMovPs(QPoint(12, 3), QPoint(4, 5)));
    const QString saved = qp.get_SaveQiPuString();
    EXPECT_TRUE(saved.contains(QStringLiteral("\r  <sstn  color=\"1\"  type=\"5\"  id=\"101\"  />\r")))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("\r  <step  next=\"04\" />\r"))) << saved.toStdString();
    TKQCCQiPu back;
    ASSERT_EQ(back.loadFromString(saved), TKQCCQiPu::LOAD_OK);
    ASSERT_EQ(back.stone_id.size(), 3);
    EXPECT_EQ(back.stone_id[0].src_pos, KQCC_NOPOS());
    EXPECT_EQ(back.stone_id[2].src_pos, KQCC_NOPOS());
    EXPECT_EQ(back.stone_id[2].dst_pos, QPoint(4, 5));
    EXPECT_EQ(back.get_SaveQiPuString(), saved);
}

TEST(CCHostile, EveryTruncatedRecordIsRefusedWhole)
{
    const QString text = full_Record().get_SaveQiPuString();
    const QString before = full_Record().get_SaveQiPuString();
    for (qsizetype n = 0; n < text.size(); ++n) {
        TKQCCQiPu qp = full_Record();
        const int r = qp.loadFromString(text.left(n));
        ASSERT_NE(r, TKQCCQiPu::LOAD_OK) << n;
        EXPECT_EQ(qp.get_SaveQiPuString(), before) << n;
    }
}

TEST(CCHostile, RandomlyDamagedRecords)
{
    kqdamage::read_Damaged<TKQCCQiPu>(full_Record().get_SaveQiPuString(), 20240506, 3000, expect_Stable);
}

TEST(CCHostile, TextsThatAreNoRecord)
{
    const QString pgn = QStringLiteral("[Event \"x\"]\r\n[Result \"1-0\"]\r\n1. e4 e5 2. Nf3  1-0");
    const QString deep = QStringLiteral("<qipu type=\"1\">") + QStringLiteral("<a>").repeated(200000) +
                         QStringLiteral("</a>").repeated(200000) + QStringLiteral("</qipu>");
    for (const QString& t :
         {pgn, QString(), QString(QChar(0)), QStringLiteral("<qipu type=\"1\">"),
          QStringLiteral("<?xml version=\"1.0\"?><qipu type=\"1\"><steplist><step prev=\"0\"/>"), deep}) {
        TKQCCQiPu qp = full_Record();
        EXPECT_EQ(qp.loadFromString(t), TKQCCQiPu::LOAD_FAILED);
        EXPECT_EQ(qp.game_red, QStringLiteral("R&d<1>"));
    }
}

// A set-up may hold a king of a colour that is no side: moving it leaves the kings'
// points alone.
TEST(CCHostile, KingOfNoSide)
{
    TKQCCBoard bd;
    const TKQCCStoneList st{CSCCStone(KQCC_JIANG, {4, 9}, KQCC_COL_RED, 101),
                            CSCCStone(KQCC_JIANG, {3, 0}, KQCC_COL_BLACK, 201), CSCCStone(KQCC_JIANG, {4, 8}, 3, 0)};
    bd.ini_BoardByAddStones(&st);
    EXPECT_FALSE(bd.get_StoneMvPts(QPoint(4, 8)).isEmpty());
    EXPECT_EQ(bd.go_Stone(QPoint(4, 8), QPoint(4, 7)), KQCC_MV_MOVE);
    EXPECT_EQ(bd.REDJIANG_POS, QPoint(4, 9));
    EXPECT_EQ(bd.BKJIANG_POS, QPoint(3, 0));
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_EQ(bd.REDJIANG_POS, QPoint(4, 9));
    EXPECT_EQ(bd.at(QPoint(4, 8)).c_col, 3);
}

// Random set-up pieces of any type, colour and point, then random moves between points
// on and off the board, with take-backs between them: nothing breaks, a refused move
// changes nothing and the history lists stay in step.
TEST(CCHostile, BoardOperationsOnAnyPoints)
{
    std::mt19937 rng(907);
    auto any = [&](int lo, int hi) { return lo + int(rng() % quint32(hi - lo + 1)); };
    auto anyPt = [&] { return QPoint(any(-2, 10), any(-2, 11)); };
    for (int game = 0; game < 200; ++game) {
        TKQCCBoard bd;
        if (game % 2 == 0) {
            bd.ini_StoneToBoard();
        } else {
            TKQCCStoneList st{CSCCStone(KQCC_JIANG, {4, 9}, KQCC_COL_RED, 101),
                              CSCCStone(KQCC_JIANG, {4, 0}, KQCC_COL_BLACK, 201)};
            for (int i = 0; i < 20; ++i)
                st.append(CSCCStone(any(-1, 9), anyPt(), any(-1, 3), any(-1, 300)));
            bd.ini_BoardByAddStones(&st);
        }
        for (int step = 0; step < 120; ++step) {
            const QPoint s = step % 3 ? anyPt() : QPoint(any(0, 8), any(0, 9));
            const QPoint d = anyPt();
            const auto cells = bd.the_borad;
            const auto len = bd.play_history.stone_movs.size();
            const qint32 r = bd.go_Stone(s, d);
            ASSERT_GE(r, -1);
            ASSERT_LE(r, 7);
            if (r == KQCC_MV_ILLEGAL) {
                ASSERT_EQ(bd.the_borad, cells);
                ASSERT_EQ(bd.play_history.stone_movs.size(), len);
            }
            ASSERT_EQ(bd.play_history.stone_movs.size(), bd.play_history.dead_rec.size());
            bd.get_StoneMvPts(anyPt());
            bd.is_WillLose(any(-1, 3));
            bd.is_MianJiang();
            if (rng() % 5 == 0)
                bd.go_OneBackSt();
        }
        while (bd.go_OneBackSt()) {
        }
        EXPECT_TRUE(bd.play_history.dead_rec.isEmpty());
        EXPECT_GE(bd.LastStp_ChkOrEt, 0);

        // Set-up placement from any point and piece.
        bd.clear_Board();
        for (int i = 0; i < 60; ++i) {
            const CSCCStone st(any(-1, 9), anyPt(), any(-1, 3), any(0, 216));
            bd.add_OneStoneInBD(&st, anyPt());
            if (rng() % 4 == 0)
                bd.del_LastAddOneStone();
        }
        bd.is_ValidAddStones();
        for (const CSCCStone& st : bd.add_stones)
            EXPECT_TRUE(KQCC_OnBoard(st.c_pos));
    }
}

} // namespace
