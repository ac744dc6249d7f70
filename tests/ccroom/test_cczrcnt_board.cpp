// The Chinese-chess contest board on a real board: the cases both chess games' boards
// pass alike (support/KQChessCntBoardCases.h), and own moves by clicks.
#include "ccroom/contest/CKQCCZRCntGmMng.h"
#include "support/KQChessCntBoardCases.h"
#include "test_ccboard_support.h"
#include "test_cczrcnt_support.h"

#include <gtest/gtest.h>

namespace {

struct KQCCCntBoardGame
{
    using Mng = TKQCCZRCntGmMng;
    static std::unique_ptr<QWidget> panel() { return ccPanel(460, 500); }
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    static const QList<CSCCMovPs>& quietGame() { return ccQuietGame(); }
    static QList<CSCCMovPs> quietMoves(int n) { return ccQuietMoves(n); }
    static qint32 receive(Mng& m, const CSCCMovPs& mv) { return m.game_GoStone(mv.src_pos, mv.dst_pos); }
    // A red chariot jumping over its own soldier.
    static CSCCMovPs refusedFirst() { return CSCCMovPs(QPoint(0, 9), QPoint(0, 5)); }
    static constexpr qint32 Refused = KQCC_MV_ILLEGAL;
    static inline const QString Result = QStringLiteral("RL+");
};

struct Board
{
    std::unique_ptr<QWidget> panel = ccPanel(460, 500);
    TKQCCZRCntGmMng mng{panel.get(), ccShowRes()};
    TKQCChsGameRuleInfo rule;
    Board()
    {
        mng.playWave = [](const QByteArray&) {};
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(CCZRCntBoard, KQChessCntBoardCase, KQCCCntBoardGame);

TEST(CCZRCntBoard, ThePlayerMovesByClicksOnlyOnHisTurn)
{
    Board b;
    QList<std::pair<QPoint, QPoint>> sent;
    b.mng.onSelfMove = [&](const QPoint& s, const QPoint& d, qint32) { sent.append({s, d}); };
    b.mng.game_Start(b.rule, "ann", "ann", true);
    EXPECT_EQ(b.mng.UsTp_Self, 1);
    EXPECT_TRUE(b.mng.Game_Turn);
    b.mng.click_BoardPoint(QPoint(0, 0)); // a black piece: nothing
    b.mng.click_BoardPoint(QPoint(0, 9));
    b.mng.click_BoardPoint(QPoint(0, 8));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].second, QPoint(0, 8));
    EXPECT_FALSE(b.mng.Game_Turn);
    EXPECT_FALSE(b.mng.Is_GmFstTurn);
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 1) << "not his turn";
    b.mng.game_GoStone(QPoint(0, 0), QPoint(0, 1));
    b.mng.Is_InDiscont = true;
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 1) << "held while a player is away";
    b.mng.Is_InDiscont = false;
    b.mng.game_Pause();
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 1) << "paused";
    b.mng.game_Continue();
    b.mng.click_BoardPoint(QPoint(8, 9));
    b.mng.click_BoardPoint(QPoint(8, 8));
    EXPECT_EQ(sent.size(), 2);
}
