// The chess relayed-game console headless against the stand-in main window: the cases
// both chess games' consoles pass alike (support/KQChessRelayCases.h: coming back into a
// running game with its moves all or none, taking back), what differs from the
// Chinese-chess console (white first, only pieces with a legal move are taken, promotions
// sent after the target square, the clock dialog's rows), the hover mark, and a picture
// of the console.
#include "beans/CKQIChsTrsBean.h"
#include "icroom/relayed/CKQFrameICHSVRGMRm.h"
#include "icroom/relayed/CKQICVRGmMng.h"
#include "roomkit/relayed/CKQDlgEditGmTime.h"
#include "support/KQChessRelayCases.h"
#include "support/KQShot.h"
#include "test_icboard_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The clock dialog is read, not waited for.
class TestRoom : public TFrameICHSVRGMRm
{
public:
    using TFrameICHSVRGMRm::TFrameICHSVRGMRm;
    QStringList sideLabels;

protected:
    int exec_EditTime(TDlgEditGmTime& dlg) override
    {
        for (QLabel* l : dlg.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                sideLabels << l->text();
        return 2;
    }
};

// 1. h4 g5 2. hxg5 h6 3. gxh6 Nc6 4. h7 a6: white's pawn takes the knight on g8 next.
const QList<KQIC_MOVPOS> kBeforePromotion{icMove("h2", "h4"), icMove("g7", "g5"), icMove("h4", "g5"),
                                          icMove("h7", "h6"), icMove("g5", "h6"), icMove("b8", "c6"),
                                          icMove("h6", "h7"), icMove("a7", "a6")};

// What the shared cases take from chess.
struct KQICRelayGame
{
    using Room = TestRoom;
    using Bean = TKQIChsTrsBean;
    static constexpr qint32 RoomId = 6;
    static constexpr KQTrs Regret = KQTrs::TKQAct_ICVRGmRegret;
    static constexpr const char* FirstNameLabel = "Label_WTUserName";
    static constexpr const char* FirstName = "Anna";
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static TKQIChsVirtualGameState entry(const QList<KQIC_MOVPOS>& moves);
    static QList<KQIC_MOVPOS> opening() { return kBeforePromotion.mid(0, 7); }
    // A rook through its own pawns among the opening's moves.
    static QList<KQIC_MOVPOS> refused()
    {
        QList<KQIC_MOVPOS> moves = opening();
        moves.insert(2, icMove("a1", "a8"));
        return moves;
    }
    static bool firstToMove(const TKQICVRGmMng& m) { return m.is_WhiteStTurn(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(ICRelay, KQChessRelayCase, KQICRelayGame);

struct ICRelayFixture : TKQChessRelayTest<KQICRelayGame>
{
    static TKQIChsVirtualGameState entry(const QList<KQIC_MOVPOS>& moves) { return KQICRelayGame::entry(moves); }
    void click(const char* sq) { room->manager()->click_BoardSquare(icSq(sq)); }
};

TKQIChsVirtualGameState KQICRelayGame::entry(const QList<KQIC_MOVPOS>& moves)
{
    TKQIChsVirtualGameState st;
    st.rmid = 6;
    st.fstname = "Anna";
    st.fstlevel = "GM";
    st.bkname = "Boris";
    st.bklevel = "IM";
    st.gmname = "Round 3";
    st.lmtm = 600;
    st.lmsec = 30;
    st.secct = 2;
    st.gmstmod = 2;
    st.fsttm = 500;
    st.fstsct = 2;
    st.bktm = 450;
    st.bksct = 2;
    st.strec = moves;
    return st;
}

TEST_F(ICRelayFixture, WhiteBeginsAndOnlyPiecesThatCanMoveAreTaken)
{
    room->findChild<QLineEdit*>("Edit_GMName")->setText("Final");
    room->findChild<QLineEdit*>("Edit_WTName")->setText("Anna");
    room->findChild<QLineEdit*>("Edit_WTLevel")->setText("GM");
    room->findChild<QLineEdit*>("Edit_BkName")->setText("Boris");
    room->findChild<QLineEdit*>("Edit_BKLevel")->setText("IM");
    room->findChild<QPushButton*>("Btn_SureGmInfo")->click();
    EXPECT_EQ(port.sent, QStringList({"30112:6|Anna||GM|Boris||IM|Final|0|0|0|0|"}));
    EXPECT_EQ(room->get_FrameTitleInfo(), host.LANG_DIC().ROOM_ICFMTVRGM + "    Final   Boris VS Anna");
    room->dotrs_NRvGmInfo(true);
    room->dts_NRvGmStart(true);
    port.sent.clear();
    EXPECT_TRUE(room->manager()->is_WhiteStTurn());
    click("e7");
    click("e5");
    EXPECT_TRUE(port.sent.isEmpty()) << "black cannot begin";
    click("a1");
    click("a3");
    EXPECT_TRUE(port.sent.isEmpty()) << "a rook without a move is not taken";
    click("e2");
    click("e4");
    EXPECT_EQ(port.sent, QStringList({"30114:6|4|6|4|4|-1|0|0|0|0"})) << "no promotion: -1 after the target";
    EXPECT_FALSE(room->manager()->is_WhiteStTurn());
    room->dts_GoRegretOne();
    EXPECT_EQ(port.sent.last(), "30115:6");
    EXPECT_TRUE(room->manager()->is_WhiteStTurn());
}

TEST_F(ICRelayFixture, APromotionIsSentWithItsCode)
{
    room->ini_VRGmInfo(entry(kBeforePromotion));
    ASSERT_EQ(room->manager()->get_NowStoneIndex(), 8);
    ASSERT_TRUE(room->manager()->is_WhiteStTurn());
    room->manager()->choosePawnChange = [](int) { return KQIC_KNIGHT; };
    click("h7");
    click("g8");
    ASSERT_EQ(port.sent.size(), 1);
    EXPECT_EQ(port.sent[0], "30114:6|7|1|6|0|12|500|2|450|2");
}

TEST_F(ICRelayFixture, TheHoverMarkLeavesWithTheMouse)
{
    const QPoint none(-1, -1);
    EXPECT_EQ(icHoverAndLeave(*room->manager(), "e2").first, none) << "no hover mark before the game";
    room->ini_VRGmInfo(entry({}));
    ASSERT_TRUE(room->manager()->is_InGaming());
    const auto [over, left] = icHoverAndLeave(*room->manager(), "e2");
    EXPECT_NE(over, none);
    EXPECT_EQ(left, none);
}

TEST_F(ICRelayFixture, TheClockDialogShowsWhiteFirst)
{
    room->ini_VRGmInfo(entry({}));
    room->do_EditTime();
    ASSERT_GE(room->sideLabels.size(), 2);
    const int white = room->sideLabels.indexOf(host.LANG_DIC().VRGM_EDWTTMINFO);
    const int black = room->sideLabels.indexOf(host.LANG_DIC().VRGM_EDBKTMINFO);
    EXPECT_GE(white, 0);
    EXPECT_LT(white, black);
    EXPECT_TRUE(room->gameTimer()->isActive()) << "leaving the dialog restarts the running clock";
}

TEST_F(ICRelayFixture, Picture)
{
    room->ini_VRGmInfo(entry(kBeforePromotion));
    room->grab();
    QApplication::processEvents();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("relayed/ic_relayed_entered.png")));
}

} // namespace
