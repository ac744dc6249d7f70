// The Chinese-chess play room headless beside the stand-in main window, besides the
// cases both games pass alike (support/KQChessPlayRoomCases.h: the start in every seat,
// the own return): moves both ways (a refused received move is dropped), take-back of
// two plies, at most three draw offers, resignation, loss on time, the game over with its
// animation and seats, the disconnection countdown and the return, the review's
// control, the user list order and the heartbeat's side.
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "cchess/CKQCCQiPu.h"
#include "core/CKQChessXmlRecord.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "core/CKQColor.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQTrsIds.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQChessPlayRoomCases.h"
#include "support/KQChessPlayRoomForm.h"
#include "support/KQPlayHostStandIn.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"
#include "support/KQHugeName.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// What the shared play-room cases and this file's fixture take of Chinese chess.
struct KQCCRoomGame
{
    using Room = TFrameCCHSPlayRoom;
    using Mng = TKQCCGMPlayMng;
    using Rule = TKQCChsGameRuleInfo;
    using Moves = TKQCCMovPsList;
    // Expected requests in this file spell this number out as "21" in their first field, and rooms
    // rebuilt inside a test are constructed with a literal 21, so a change here has to be made in
    // those places too.
    static constexpr qint32 RoomId = 21;
    static constexpr qint32 ChessType = TKQGoFrameInterface::ChessChinese;
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    static void setLevel(TKQGoUserInfo& u, qint32 level) { u.us_cchs_level = level; }
    static bool firstDown(const Mng& m) { return m.get_IsRedDown(); }
    static Moves opening()
    {
        // Red and black alternate, in board points with black's back row at y 0 and red's at y 9.
        // The order matters: the fourth move puts a chariot on (1,0), which is free because the
        // horse left it in the second move.
        return {{QPoint(1, 7), QPoint(4, 7)},
                {QPoint(1, 0), QPoint(2, 2)},
                {QPoint(1, 9), QPoint(2, 7)},
                {QPoint(0, 0), QPoint(1, 0)}};
    }
};

// Stands in for the hall behind the room. Each override writes its request down as a short text in
// the order of the calls, so a test can compare a whole sequence at once, for example "kick 21 cy"
// followed by "info cy". Answers the room needs back come from plain fields that the test sets
// beforehand.
struct TFakeHost : TKQChessRoomHostStandIn<KQCCRoomGame>
{
    QList<qint32> betInfoAsked;
    void dts_ZRMny_AppRmidBtClrInfo(qint32 rmid) override { betInfoAsked.append(rmid); }
    void dotrs_ReqUserInfo(const QString& usid) override { asked << "info " + usid; }
    void dotrs_USCallNTMNG(qint32 rmid, qint32 calltype) override
    {
        asked << QStringLiteral("call %1 %2").arg(rmid).arg(calltype);
    }
    void dotrs_UserReqTickOffRm(qint32 rmid, const QString& usid) override
    {
        asked << QStringLiteral("kick %1 %2").arg(rmid).arg(usid);
    }
    // The rule notice box.
    QStringList tips;
    // Returned for whichever user is asked about, so a test sets it before it triggers a game
    // request and then looks for the same text in the chat pane.
    QString applyLine;
    QString get_GMApplyWebStr_Go(const QString&) const override { return applyLine; }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return tips; }
    // The answer show_NoteWithStopBox gives the room: true plays a user who ticked the box. No
    // window opens, so the room goes on at once.
    bool tickStopBox = false;
    QStringList notes;
    bool show_NoteWithStopBox(const QString& title, const QString& text, const QString& boxlabel,
                              qint32 showtm) override
    {
        // The three-argument arg() fills %1 to %3 in one pass and leaves %4 for the number, which
        // gives one line "title|text|box label|time" per notice shown.
        notes << QStringLiteral("%1|%2|%3|%4").arg(title, text, boxlabel).arg(showtm);
        return tickStopBox;
    }
};

// A rule in the form the shared support builds it, with two take-backs unless the test says
// otherwise. Tests change single fields of the returned copy, such as the times, and hand it to
// set_GmRule.
TKQCChsGameRuleInfo rule(qint32 colour, qint32 regret = 2)
{
    return KQChessRoomRule<TKQCChsGameRuleInfo>(colour, regret);
}

// The shared base supplies the room, the host, the main window and start(). Tests often replace
// the room by a new one while host and win live on, so what the earlier room left in their lists
// and settings has to be kept in mind when counting requests.
class CCPlayRoom : public TKQChessPlayRoomTest<KQCCRoomGame, TFakeHost>
{
protected:
    // Takes a board point whichever side is at the bottom: toBoardPos turns it into the point as
    // displayed, ccPixel finds its pixel, and the manager gets the press directly, without a mouse
    // event passing through a widget.
    void clickBoard(const QPoint& b)
    {
        TKQCCGMPlayMng& m = *room->manager();
        const QPoint d = m.toBoardPos(b);
        const QPoint px = ccPixel(m, d.x(), d.y());
        m.ShowCtrl_MouseDown(Qt::LeftButton, px.x(), px.y());
    }
    // The own side's move, made as a user makes it: the first click picks the stone, the second
    // sets it down. The opponent's moves don't go this way; they enter through doother_GoStone as
    // received ones.
    void move(const QPoint& s, const QPoint& d)
    {
        clickBoard(s);
        clickBoard(d);
    }
};

} // namespace

// Runs the shared typed cases with KQCCRoomGame as their type parameter. Test names begin with
// this prefix and then carry the shared suite's name, so they stay apart from this file's own
// CCPlayRoom fixture tests.
INSTANTIATE_TYPED_TEST_SUITE_P(CCPlayRoom, KQChessPlayRoomCase, KQCCRoomGame);
INSTANTIATE_TYPED_TEST_SUITE_P(CCPlayRoom, KQChessPlayRoomTextCase, KQCCRoomGame);

TEST_F(CCPlayRoom, MovesBothWaysAndRefusedMovesDropped)
{
    start(true, 1);
    move(QPoint(1, 7), QPoint(4, 7));
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].first, qint32(KQTrs::TKQAct_CChsGmGoStone));
    // The fields are the room, the mover's remaining main time, then source x, y and destination
    // x, y. The time travels with the move: the opponent's 590 below ends up in his clock in the
    // same way.
    EXPECT_EQ(host.sent[0].second, (QStringList{"21", "600", "1", "7", "4", "7"}));
    EXPECT_FALSE(room->manager()->Game_Turn);
    // The opponent's move, then one the rules refuse: the board and the record stay together.
    room->doother_GoStone("bob", QPoint(1, 0), QPoint(2, 2), 590);
    EXPECT_TRUE(room->manager()->Game_Turn);
    // Clock sides count red as 1 and black as 2. The opponent plays black here, so his received
    // time lands in side 2.
    EXPECT_EQ(room->clocks().side(2).base, 590);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 2);
    // A chariot can't go from (0,0) to (5,5), and (4,4) holds no stone. Both carry the time 580,
    // which must be dropped together with the move: the index stays 2 and the clock stays 590.
    room->doother_GoStone("bob", QPoint(0, 0), QPoint(5, 5), 580);
    room->doother_GoStone("bob", QPoint(4, 4), QPoint(4, 5), 580);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 2);
    EXPECT_EQ(room->clocks().side(2).base, 590);
    // Black at the bottom: the challenger's clicks turn into board points.
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    room->resize(1000, 700);
    start(false, 2);
    room->doother_GoStone("bob", QPoint(1, 7), QPoint(4, 7), 600);
    move(QPoint(7, 0), QPoint(6, 2));
    ASSERT_EQ(host.sent.size(), 1);
    // The request holds board points, (7,0) to (6,2), although the board is displayed from black's
    // side. Sending displayed points would make the two players' boards differ.
    EXPECT_EQ(host.sent[0].second, (QStringList{"21", "600", "7", "0", "6", "2"}));
}

TEST_F(CCPlayRoom, TakeBackTwoPlies)
{
    start(true, 1);
    move(QPoint(1, 7), QPoint(4, 7));
    room->doother_GoStone("bob", QPoint(1, 0), QPoint(2, 2), 590);
    ASSERT_TRUE(room->Btn_Regret->isEnabled());
    host.sent.clear();
    room->Btn_Regret->click();
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TKQAct_CChsGmRegApp)});
    // Between the request and the answer the game is paused, so the position can't change under a
    // pending take-back. The answer, yes or no, comes in through do_RecRegRsp.
    EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModePause);
    room->do_RecRegRsp(true);
    // Two plies go, the opponent's reply and the own move before it, so the own side is to move
    // again. Here the index falls from 2 to 0.
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 0);
    EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModePlay);
    // The allowance shrinks when the own request is granted. It is still 1 at the end of the test,
    // so neither the opponent's granted request nor a refusal uses it up.
    EXPECT_EQ(room->takeBacksLeft(), 1);
    EXPECT_TRUE(room->clockRunning());
    // The opponent's request, agreed: two plies go, the answer is "1".
    move(QPoint(1, 7), QPoint(4, 7));
    room->doother_GoStone("bob", QPoint(1, 0), QPoint(2, 2), 590);
    host.sent.clear();
    win.questionAnswer = 1;
    room->do_RecRegApp();
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 0);
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].second, (QStringList{"21", "1"}));
    // Refused: nothing is taken back.
    room->do_RecRegRsp(false);
    EXPECT_EQ(room->takeBacksLeft(), 1);
}

// Three separate reasons keep the button off: a rule with no take-backs, a game without a move,
// and the opponent being on turn. The first part plays two plies first, so that the allowance
// alone is what disables it.
TEST_F(CCPlayRoom, TakeBackButtonRule)
{
    start(true, 1, 0);
    move(QPoint(1, 7), QPoint(4, 7));
    room->doother_GoStone("bob", QPoint(1, 0), QPoint(2, 2), 590);
    EXPECT_FALSE(room->Btn_Regret->isEnabled()) << "no take-backs in the rule";
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    start(true, 1, 2);
    EXPECT_FALSE(room->Btn_Regret->isEnabled()) << "nothing to take back";
    move(QPoint(1, 7), QPoint(4, 7));
    EXPECT_FALSE(room->Btn_Regret->isEnabled()) << "the opponent's turn";
}

TEST_F(CCPlayRoom, ThreeDrawOffersAtMost)
{
    start(true, 1);
    win.questionAnswer = 1;
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(room->Btn_StandOff->isEnabled()) << i;
        host.sent.clear();
        room->Btn_StandOff->click();
        EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TKQAct_CChsGmStdOffApp)}) << i;
        // An offer counts when it is sent, before any answer. The loop refuses each one, so the
        // count reaches 3 though none was accepted.
        EXPECT_EQ(room->drawOffersMade(), i);
        EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModePause);
        room->do_RecStdOffRsp(false);
        // The refusal has to bring the game back from the pause, or the button would not be
        // enabled for the next round of the loop.
        EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModePlay);
    }
    EXPECT_FALSE(room->Btn_StandOff->isEnabled());
    // A click that still reaches the button sends nothing and disables it.
    room->Btn_StandOff->setEnabled(true);
    host.sent.clear();
    room->Btn_StandOff->click();
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_FALSE(room->Btn_StandOff->isEnabled());
    // Declined at the question: nothing sent.
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    start(true, 1);
    win.questionAnswer = 2;
    room->Btn_StandOff->click();
    EXPECT_TRUE(host.sent.isEmpty());
    // Saying no to the own confirmation uses up nothing: the counter moves with the request, and
    // none went out.
    EXPECT_EQ(room->drawOffersMade(), 0);
    // The opponent's offer, accepted: the game pauses and "1" goes back.
    win.questionAnswer = 1;
    room->do_RecStdOffApp();
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].first, qint32(KQTrs::TKQAct_CChsGmStdOffRsp));
    EXPECT_EQ(host.sent[0].second, (QStringList{"21", "1"}));
}

// The opponent's draw offer answered on his turn: refused, the game goes on with the
// buttons of the opponent's turn; agreed, the game waits for its end and nothing of it
// can be asked or given up meanwhile.
TEST_F(CCPlayRoom, AnAnsweredDrawOfferLeavesTheButtonsOfTheGame)
{
    struct Case
    {
        // The answer given to the question, whether resigning stays possible afterwards, and the
        // mode the manager must be in.
        qint32 answer;
        bool resign;
        qint32 mode;
    };
    // Answer 2 refuses, so the game stays in play and the user may still resign. Answer 1 agrees,
    // so the game pauses until its result arrives and resigning is off as well.
    const Case cases[] = {{2, true, TKQCCGMPlayMng::ModePlay}, {1, false, TKQCCGMPlayMng::ModePause}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
        room->resize(1000, 700);
        start(true, 1);
        move(QPoint(1, 7), QPoint(4, 7));
        win.questionAnswer = c.answer;
        room->do_RecStdOffApp();
        EXPECT_EQ(room->manager()->Mng_Mode, c.mode);
        EXPECT_EQ(room->Btn_ToLoss->isEnabled(), c.resign);
        // Off in both cases, for different reasons: after a refusal the opponent is still on turn,
        // after an agreement the game is waiting for its end.
        EXPECT_FALSE(room->Btn_StandOff->isEnabled());
        EXPECT_FALSE(room->Btn_Regret->isEnabled());
    }
}

TEST_F(CCPlayRoom, ResignationTimeLossAndGameOver)
{
    start(false, 1);
    win.questionAnswer = 1;
    room->Btn_ToLoss->click();
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TKQAct_CChsGmSurrender)});
    EXPECT_FALSE(room->Btn_ToLoss->isEnabled());
    // Resigning by itself only sends the request. The game ends when the result comes in here,
    // which stops the clock and heartbeat, plays the animation and changes the challenger's room
    // to a watch room.
    room->do_RecGmOverRst("bob", "RR-");
    EXPECT_EQ(host.flashes, QList<qint32>{6});
    EXPECT_FALSE(room->is_InGaming());
    EXPECT_EQ(room->get_RoomType(), KQRoomKind::LookOn) << "the challenger watches after the game";
    EXPECT_FALSE(room->clockRunning());
    EXPECT_FALSE(room->heartbeatOn());
    EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModeOver);
    // The received result code goes into the game record unchanged.
    EXPECT_EQ(room->manager()->Manul_Chs.game_result, QStringLiteral("RR-"));

    // Time loss of the owner: the read seconds run out at the tick.
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    host.flashes.clear();
    start(true, 1);
    TKQCChsGameRuleInfo r = rule(1);
    // With no main time the clock goes straight to the read seconds. With two of them, the first
    // two ticks send nothing and the third one claims the loss.
    r.time_base = 0;
    r.time_sec = 2;
    room->set_GmRule(r);
    // Starting again after set_GmRule lets the clocks begin with the changed times. The order is
    // rule first, then start, wherever this file shortens the times.
    room->set_GmStart();
    host.sent.clear();
    room->Timer_CalTimer();
    room->Timer_CalTimer();
    // The room has not been shown in this test, so isVisible() would be false whatever the panel's
    // state. isVisibleTo asks whether it would appear if the room were shown.
    EXPECT_TRUE(room->Pnl_SelfSnd->isVisibleTo(room.get()));
    EXPECT_TRUE(host.sent.isEmpty());
    room->Timer_CalTimer();
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TKQAct_CChsGmTIMEOVFLOW)});
    // Running out of time pauses the game but doesn't end it. The room waits for do_RecGmOverRst,
    // just as after a resignation.
    EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModePause);
    EXPECT_FALSE(room->clockRunning());
    room->do_RecGmOverRst("", "RT-");
    EXPECT_EQ(host.flashes, QList<qint32>{6});
    EXPECT_EQ(room->get_RoomType(), KQRoomKind::Play) << "the owner stays a player";
    EXPECT_FALSE(room->get_LastGmQPInfo().isEmpty());
}

TEST_F(CCPlayRoom, KingCaptureAndRuleResultsSendTheirClaims)
{
    start(true, 1);
    host.sent.clear();
    // Calls the own-move step directly with a chosen outcome code, which spares playing a real
    // game up to a captured king or a rule verdict. The move must go out before the claim, since
    // the claim is about the position after it.
    room->doself_GoStone(QPoint(1, 7), QPoint(4, 7), KQCC_MV_KINGTAKEN);
    EXPECT_EQ(host.ids(), (QList<qint32>{qint32(KQTrs::TKQAct_CChsGmGoStone), qint32(KQTrs::TKQAct_CChsGmKILLKING)}));
    EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModePause);
    // The king claim has paused the manager, so the mode is put back by hand before the next
    // outcome is tried on the same room.
    room->manager()->Mng_Mode = TKQCCGMPlayMng::ModePlay;
    host.sent.clear();
    room->doself_GoStone(QPoint(1, 7), QPoint(4, 7), KQCC_MV_RULELOSS);
    EXPECT_EQ(host.ids(), (QList<qint32>{qint32(KQTrs::TKQAct_CChsGmGoStone), qint32(KQTrs::TKQAct_CChsGmVTNRule)}));
    host.sent.clear();
    room->doself_GoStone(QPoint(1, 7), QPoint(4, 7), KQCC_MV_RULEDRAW);
    EXPECT_EQ(host.ids(), (QList<qint32>{qint32(KQTrs::TKQAct_CChsGmGoStone), qint32(KQTrs::TKQAct_CChsGmRuleGeEq)}));
}

TEST_F(CCPlayRoom, DisconnectionCountdownAndReturn)
{
    start(true, 1);
    room->dotrs_SOneDisConnect("bob", "bob");
    EXPECT_TRUE(room->manager()->Is_InDiscont);
    EXPECT_TRUE(room->discontRunning());
    EXPECT_FALSE(room->clockRunning());
    EXPECT_FALSE(room->heartbeatOn());
    EXPECT_TRUE(room->ShpLabel_DisCont->isVisibleTo(room.get()));
    room->Timer_DisCtTimer();
    // The label shows the value before it is lowered: the first tick of the 300 seconds reads "05
    // : 00".
    EXPECT_EQ(room->ShpLabel_DisCont->text(), QStringLiteral("05 : 00"));
    // These are 298 ticks, which with the one above make 299, still without a request. The tick
    // after the loop is the 300th; it reports the overtime and stops the countdown.
    for (int i = 1; i < 299; ++i)
        room->Timer_DisCtTimer();
    EXPECT_TRUE(host.sent.isEmpty());
    room->Timer_DisCtTimer();
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TKQGONTAct_DisConUserOverTime)});
    EXPECT_FALSE(room->discontRunning());

    // The opponent comes back before the end.
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    start(true, 1);
    room->dotrs_SOneDisConnect("bob", "bob");
    for (int i = 0; i < 10; ++i)
        room->Timer_DisCtTimer();
    // The two numbers are the clocks to go on with: red gets 500 of main time, and black's 0 means
    // that his main time is used up, so his side stands in the read seconds.
    room->dotm_ReCCmBackToGmOther("bob", false, true, 500, 0);
    EXPECT_FALSE(room->discontRunning());
    // Ten ticks had been used, yet the full 300 are there again, so a later disconnection starts
    // from the whole time.
    EXPECT_EQ(room->discontLeft(), 300);
    EXPECT_FALSE(room->manager()->Is_InDiscont);
    EXPECT_EQ(room->manager()->Mng_Mode, TKQCCGMPlayMng::ModePlay);
    EXPECT_EQ(room->clocks().side(1).base, 500);
    EXPECT_TRUE(room->clocks().side(2).inSec);
    EXPECT_TRUE(room->clockRunning());
    EXPECT_TRUE(room->heartbeatOn());
    // In a watch room nothing is sent at the end.
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    room->set_RMUserOwner("bob");
    host.sent.clear();
    room->dotrs_SOneDisConnect("cy", "cy");
    // The same 300 ticks that make a player's room report the overtime. A watcher must stay
    // silent, as the claim belongs to the player still at the board.
    for (int i = 0; i < 300; ++i)
        room->Timer_DisCtTimer();
    EXPECT_TRUE(host.sent.isEmpty());
}

TEST_F(CCPlayRoom, WatcherEntriesSetTurnAndClocks)
{
    // Red, black, red: three plies leave black to move, so the next received move is cy's. Its
    // target (1,0) is free because the second ply moved the horse away.
    const TKQCCMovPsList three = {
        {QPoint(1, 7), QPoint(4, 7)}, {QPoint(1, 0), QPoint(2, 2)}, {QPoint(1, 9), QPoint(2, 7)}};
    room->ini_RmInfo_SAT(rule(0), three, "bob", "cy", "bob", "cy", 3, 4, true, 400, 350);
    EXPECT_EQ(room->get_RoomType(), KQRoomKind::LookOn);
    // The last two arguments above are red's and black's remaining main time, in this order.
    EXPECT_EQ(room->clocks().side(1).base, 400);
    EXPECT_EQ(room->clocks().side(2).base, 350);
    EXPECT_TRUE(room->clockRunning());
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 3);
    // A watcher's move: the red clock runs next.
    room->doother_GoStone("cy", QPoint(0, 0), QPoint(1, 0), 340);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 4);
    EXPECT_EQ(room->clocks().side(2).base, 340);
    // Only the owner there: the rival is away.
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    room->ini_RmInfo_SAT(rule(0), three, "bob", "ghost", "bob", "ghost", 3, 4, true, 400, 350);
    EXPECT_TRUE(room->discontRunning());
    EXPECT_EQ(room->discontLeft(), 300);
    // After the game: the finished board and the result.
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    room->ini_RmInfo_OVR(rule(0), three, "bob", "cy", 3, 4, "RL+", "bob");
    EXPECT_FALSE(room->is_InGaming());
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 3);
    EXPECT_EQ(room->result(), QStringLiteral("RL+"));
}

TEST_F(CCPlayRoom, ReviewControl)
{
    start(true, 1);
    move(QPoint(1, 7), QPoint(4, 7));
    room->doother_GoStone("bob", QPoint(1, 0), QPoint(2, 2), 590);
    room->do_RecGmOverRst("", "RL+");
    // The review button waits for this permission, which follows the result. The tests that open a
    // review keep to the same order: game over, fp_RecCanDs, then the click.
    room->fp_RecCanDs();
    ASSERT_TRUE(room->Btn_BgDiscuss->isEnabled());
    host.sent.clear();
    room->Btn_BgDiscuss->click();
    EXPECT_TRUE(room->is_Discuss());
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TSAct_CCHSFPStart)});
    EXPECT_EQ(room->manager()->Index_QPStep, 2) << "the review starts at the end";
    // At the end a step forward moves nothing and sends nothing.
    host.sent.clear();
    room->Btn_goNext->click();
    EXPECT_TRUE(host.sent.isEmpty());
    ASSERT_TRUE(room->Btn_goPres->isEnabled());
    room->Btn_goPres->click();
    ASSERT_EQ(host.sent.size(), 1);
    EXPECT_EQ(host.sent[0].first, qint32(KQTrs::TSAct_CCHSFPGoPres));
    // The request carries the step reached, not the distance: going back from step 2 sends 1.
    EXPECT_EQ(host.sent[0].second, (QStringList{"21", "1"}));
    // The board given to another user: the owner's tools stop, the right can be taken back.
    host.sent.clear();
    room->fp_SelChgUser("bob", false);
    EXPECT_EQ(host.sent[0].second, (QStringList{"21", "bob"}));
    EXPECT_FALSE(room->Btn_goPres->isEnabled());
    EXPECT_TRUE(room->Btn_RecPower->isEnabled());
    host.sent.clear();
    room->Btn_goStart->click();
    EXPECT_TRUE(host.sent.isEmpty());
    // Received navigation follows the speaker.
    room->fp_Nav(TFrameCCHSPlayRoom::Nav::Pres, true);
    // A received step moves the board from 1 to 0 but isn't sent on. Echoing it would send each
    // step of the speaker back to the room.
    EXPECT_EQ(room->manager()->Index_QPStep, 0);
    EXPECT_TRUE(host.sent.isEmpty());
    // The owner can end the review while another user holds the board. The list was empty before
    // the click, so the end request is the only one seen.
    room->Btn_DiscussOver->click();
    EXPECT_FALSE(room->is_Discuss());
    EXPECT_EQ(host.ids(), QList<qint32>{qint32(KQTrs::TSAct_CCHSFPEnd)});
}

TEST_F(CCPlayRoom, UserListSortKeepsThePlayersOnTop)
{
    host.add("dee", "dee");
    // The host hands out const pointers to its own records, so the cast changes the very records
    // the list reads. By wins alone the order would be cy 9, dee 5, test_mainid 3, bob 1.
    for (auto [id, wins] : {std::pair{"bob", 1}, std::pair{"cy", 9}, std::pair{"dee", 5}, std::pair{"test_mainid", 3}})
        const_cast<TKQGoUserInfo*>(host.get_UserInfo_InAll(id))->us_cchs_wins = wins;
    room->add_Mainuser("bob", "test_mainid");
    // Two rows: a header click does not sort.
    room->sort_UserList(2);
    EXPECT_EQ(room->listedUserIds(), (QStringList{"bob", "test_mainid"}));
    room->add_user(host.get_UserInfo_InAll("dee"));
    room->add_user(host.get_UserInfo_InAll("cy"));
    // The first click sorts by wins in descending order; owner and challenger stay on top.
    room->sort_UserList(2);
    EXPECT_EQ(room->listedUserIds(), (QStringList{"bob", "test_mainid", "cy", "dee"}));
    // A second click on the same column turns the order round. Only the rows below the two players
    // change places: dee with 5 now stands before cy with 9.
    room->sort_UserList(2);
    EXPECT_EQ(room->listedUserIds(), (QStringList{"bob", "test_mainid", "dee", "cy"}));
    room->sort_UserList(0);
    EXPECT_EQ(room->listedUserIds(), (QStringList{"bob", "test_mainid", "dee", "cy"})) << "names do not sort";
}

TEST_F(CCPlayRoom, UserListOrderAndHeartbeatSideById)
{
    // The players are already listed when add_Mainuser names them, and they must not appear a
    // second time.
    room->add_userList({"bob", "cy", "test_mainid"});
    room->add_Mainuser("bob", "cy");
    EXPECT_EQ(room->listedUserIds(), (QStringList{"bob", "cy", "test_mainid"}));
    // Two players may share a nickname: the heartbeat finds the own side by user id.
    host.add("bob", "me");
    room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
    // The room is built after the opponent has been given the nickname "me", so that a side looked
    // up by nickname could match either player.
    start(false, 2);
    win.messages.clear();
    room->Timer_HeatBeatTimer();
    EXPECT_EQ(win.messages, QStringList{"heartbeat 21 600 1"});
    // In the read-seconds period the main time goes as -1; a watcher sends none.
    TKQCChsGameRuleInfo r = rule(2);
    r.time_base = 0;
    room->set_GmRule(r);
    room->set_GmStart();
    win.messages.clear();
    room->Timer_HeatBeatTimer();
    EXPECT_EQ(win.messages, QStringList{"heartbeat 21 -1 1"});
    // The timer handler is called directly below, so it is the handler itself that must see the
    // watch room and send nothing, not just a timer that was stopped.
    room->set_RMType_GMLkOn();
    win.messages.clear();
    room->Timer_HeatBeatTimer();
    EXPECT_TRUE(win.messages.isEmpty());
}

TEST_F(CCPlayRoom, RendersInTheStatesThatMatter)
{
    room->resize(1100, 720);
    room->show();
    start(true, 1);
    move(QPoint(1, 7), QPoint(4, 7));
    room->doother_GoStone("bob", QPoint(7, 0), QPoint(6, 2), 590);
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("ccshow/room_game.png")));
    // Byo-yomi: the own read seconds count down with the countdown panel shown.
    TKQCChsGameRuleInfo r = rule(1);
    r.time_base = 0;
    r.time_sec = 12;
    room->set_GmRule(r);
    room->set_GmStart();
    for (int i = 0; i < 3; ++i)
        room->Timer_CalTimer();
    // isVisible() can be asked here because this test shows the room at its start.
    EXPECT_TRUE(room->Pnl_SelfSnd->isVisible());
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("ccshow/room_byoyomi.png")));
    move(QPoint(1, 7), QPoint(4, 7));
    room->doother_GoStone("bob", QPoint(1, 0), QPoint(2, 2), -1);
    room->do_RecGmOverRst("bob", "RR+");
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("ccshow/room_over.png")));
    room->fp_RecCanDs();
    room->Btn_BgDiscuss->click();
    room->Btn_goPres->click();
    EXPECT_TRUE(kqShotIfAsked(*room, QStringLiteral("ccshow/room_review.png")));
}

TEST_F(CCPlayRoom, BetsPanelAndLimits)
{
    start(true, 1);
    // The first argument is the state: 2 opens betting, 3 keeps the panel but closes betting, 1
    // hides the panel. The expected shares follow from 100 out of 300, which is 33%, with the
    // remaining 200 giving 67%.
    room->BetInfo_NormChg(2, 3, QStringLiteral("100"), QStringLiteral("300"));
    EXPECT_TRUE(room->Panel_Bet->isVisibleTo(room.get()));
    EXPECT_EQ(room->Label_FstBet->text(), QStringLiteral("33%"));
    EXPECT_EQ(room->Label_SctBet->text(), QStringLiteral("67%"));
    EXPECT_TRUE(room->Btn_ToBet->isEnabled());
    room->BetInfo_NormChg(3, 3, QStringLiteral("0"), QStringLiteral("0"));
    // With no money bet the share is shown as 0% and there must be no division by the zero total.
    EXPECT_EQ(room->Label_FstBet->text(), QStringLiteral("0%"));
    EXPECT_FALSE(room->Btn_ToBet->isEnabled()) << "betting closed";
    room->BetInfo_NormChg(1, 3, QString(), QString());
    EXPECT_FALSE(room->Panel_Bet->isVisibleTo(room.get()));
    // A player may bet up to the 20th move of his game, a watcher up to the 50th.
    struct Case
    {
        bool player;
        int moves;
        bool open;
    };
    // Each limit is tried on both sides of its edge: the 20th move still lets a player bet and the
    // 21st doesn't, and the same goes for a watcher at 50 and 51.
    const Case cases[] = {{true, 20, true}, {true, 21, false}, {false, 50, true}, {false, 51, false}};
    for (const Case& c : cases) {
        room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
        TKQCCMovPsList moves;
        // The chariots in the left corners step out and back, red and black in turn. After four
        // plies the opening position is back, so a legal record of whatever length is needed comes
        // out without a capture.
        for (int i = 0; i < c.moves; ++i)
            moves << (i % 4 == 0   ? CSCCMovPs(QPoint(0, 9), QPoint(0, 8))
                      : i % 4 == 1 ? CSCCMovPs(QPoint(0, 0), QPoint(0, 1))
                      : i % 4 == 2 ? CSCCMovPs(QPoint(0, 8), QPoint(0, 9))
                                   : CSCCMovPs(QPoint(0, 1), QPoint(0, 0)));
        // A player gets the long record by coming back to his own game, a watcher by entering a
        // running one. Neither way needs the moves to be clicked.
        if (c.player)
            room->dotm_ReCCmBackToGmSelf(300, 300, "test_mainid", "bob", false, 0, 0, rule(0), moves, {});
        else
            room->ini_RmInfo_SAT(rule(0), moves, "bob", "cy", "bob", "cy", 3, 3, true, 300, 300);
        // Must hold before the limit is tested: if the room had dropped a move of the record, the
        // count would lie on the wrong side of the edge.
        ASSERT_EQ(room->manager()->get_NowStoneIndex(), c.moves);
        room->BetInfo_NormChg(2, 3, QStringLiteral("0"), QStringLiteral("0"));
        win.messages.clear();
        EXPECT_EQ(room->to_Bet(), c.open) << c.player << " " << c.moves;
        // NormChg with state 2 has just enabled the button, so a disabled one here is the work of
        // the refusing to_Bet.
        EXPECT_EQ(room->Btn_ToBet->isEnabled(), c.open);
    }
    // Not while a player's countdown runs.
    room->dotrs_SOneDisConnect("cy", "cy");
    EXPECT_FALSE(room->to_Bet());
}

// The main window's money senders: the bet requests as they would go on the wire.
struct TFakeMoney : IKQMoneyDlgHost
{
    TKQGoUserInfo user;
    struct Bet
    {
        // In the order of the arguments of dts_ZRMny_AppRmidToBet, so the braces in its override
        // fill them one for one.
        qint32 rmid, side;
        qint64 amount;
        qint32 kind;
    };
    QList<Bet> bets;
    TFakeMoney()
    {
        user.user_id = QStringLiteral("test_mainid");
        user.user_nickname = QStringLiteral("me");
        // Enough to cover the bet of 300 that the test enters.
        user.omny_copp = 5000;
    }
    const TKQGoUserInfo* USER_INFO() const override { return &user; }
    // Borrows the room host's texts, so the bet windows and the room use the same language table.
    const TKQGOLangDic& LANG_DIC() const override { return KQRoomHost()->LANG_DIC(); }
    void Show_KQFMsgDlg(const QString&) override {}
    void dts_ZRMny_AppRmidToBet(qint32 rmid, qint32 side, qint64 amount, qint32 kind) override
    {
        bets.append({rmid, side, amount, kind});
    }
    void dts_ZRMny_AppSendMny(const QString&, const QString&, bool, qint64, qint32) override {}
    QString hall_Nickname(const QString&) const override { return QString(); }
    QWidget* ownerWindow() const override { return nullptr; }
};

// The bet button opens the bet window of this room (red the first side) and its OK
// sends the bet; the statistics button asks for the room's bets and the answer opens
// the statistics window.
TEST_F(CCPlayRoom, BetWindowsOpenFromThePanel)
{
    TFakeMoney money;
    // The money host is set for the class and not for one room, and it points to a local object of
    // this test. It therefore has to be taken out again before the test ends.
    TFrameCCHSPlayRoom::set_MoneyHost(&money);
    start(true, 1);
    room->BetInfo_NormChg(2, 3, QStringLiteral("100"), QStringLiteral("300"));
    room->Btn_ToBet->click();
    TDlgToBet* dlg = room->betDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->dlg_rmnum, 21);
    EXPECT_EQ(dlg->dlg_chesstype, 1);
    // This is the second argument of BetInfo_NormChg above. The same 3 must come out again as the
    // kind of the bet that is sent.
    EXPECT_EQ(dlg->dlg_btwtmny, 3);
    ASSERT_EQ(dlg->CBox_BetWho->count(), 2);
    // A player bets only on himself: the box is locked on his own side.
    EXPECT_FALSE(dlg->CBox_BetWho->isEnabled());
    const int ownSide = dlg->CBox_BetWho->currentIndex();
    dlg->Edit_BtCnt->setText(QStringLiteral("300"));
    dlg->SBtn_OKClick();
    ASSERT_EQ(money.bets.size(), 1);
    EXPECT_EQ(money.bets[0].rmid, 21);
    // The box counts its entries from 0, the request counts sides from 1: entry 0, red, is sent as
    // side 1.
    EXPECT_EQ(money.bets[0].side, ownSide + 1);
    EXPECT_EQ(money.bets[0].amount, 300);
    EXPECT_EQ(money.bets[0].kind, 3);
    dlg->close();

    room->Btn_BetInfo->click();
    // The button stays off until BetInfo_RecClrInfo brings the answer, so a second click can't ask
    // for the same figures again.
    EXPECT_FALSE(room->Btn_BetInfo->isEnabled()) << "waits for the answer";
    EXPECT_EQ(host.betInfoAsked, QList<qint32>{21});
    room->BetInfo_RecClrInfo(2, 3, QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("100"),
                             QStringLiteral("300"));
    EXPECT_TRUE(room->Btn_BetInfo->isEnabled());
    TDlgBetInfo* info = room->betInfoDlg();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->dlg_chesstype, 1);
    // Red first in both windows: the own side of the bet window is where the own nick
    // stands in the statistics.
    const QString fst = info->Label_FstNick->text(), sct = info->Label_SctNick->text();
    EXPECT_FALSE(fst.isEmpty());
    EXPECT_TRUE(room->Label_FstName->text().contains(fst)) << fst.toStdString();
    EXPECT_TRUE(room->Label_BlackName->text().contains(sct)) << sct.toStdString();
    // Links the two windows: if the own nickname stands first in the statistics, the bet window
    // must have locked entry 0, otherwise entry 1. A swapped order in one of them would show the
    // user's bet on the wrong player.
    EXPECT_EQ(ownSide, fst == QStringLiteral("me") ? 0 : 1);
    info->close();
    TFrameCCHSPlayRoom::set_MoneyHost(nullptr);
}

TEST_F(CCPlayRoom, UserMenuActsOnTheChosenUser)
{
    start(true, 1);
    room->add_user(host.get_UserInfo_InAll("cy"));
    // Finds a menu entry by its object name. The names are therefore part of what the tests rely
    // on, and a renamed action gives a null pointer here.
    auto action = [&](const char* name) { return room->PopMenu_User->findChild<QAction*>(QLatin1String(name)); };
    // The owner may not kick the challenger, but a watcher.
    room->set_UserMenuState("bob");
    EXPECT_TRUE(action("MenuUs_TickOff")->isVisible());
    EXPECT_FALSE(action("MenuUs_TickOff")->isEnabled());
    // The menu works on the user it was last prepared for. This call sets both the target and the
    // state of the entries, so it must come before a trigger and again after the user's data have
    // changed.
    room->set_UserMenuState("cy");
    ASSERT_TRUE(action("MenuUs_TickOff")->isEnabled());
    action("MenuUs_TickOff")->trigger();
    action("MenuUs_Usinfo")->trigger();
    EXPECT_EQ(host.asked, (QStringList{"kick 21 cy", "info cy"}));
    // A game request names the user in the chat pane.
    host.applyLine = QStringLiteral("asked cy to play");
    auto* cy = const_cast<TKQGoUserInfo*>(host.get_UserInfo_InAll("cy"));
    // Both fields are set before the menu is prepared again; the request entry is judged from the
    // user's record at that moment.
    cy->user_act = 1;
    cy->us_cchs_isinvated = true;
    room->set_UserMenuState("cy");
    ASSERT_TRUE(action("MenuUs_PlayApply")->isEnabled());
    action("MenuUs_PlayApply")->trigger();
    EXPECT_TRUE(room->chatText().contains(QLatin1String("asked cy to play")));
}

TEST_F(CCPlayRoom, ServerTextsStayPlainText)
{
    host.add("evil", "<b>bold</b><img src=x>");
    room->set_RMUserOwner("evil");
    room->add_user(host.get_UserInfo_InAll("cy"));
    room->ini_RmInfo_BegLkOn("evil", "cy", rule(0));
    room->do_RecRegApp(QStringLiteral("evil"));
    EXPECT_TRUE(room->infoLines().last().startsWith(QStringLiteral("<b>bold</b><img src=x>")));
    // A QLabel left on its automatic format would take a nickname like this for rich text and draw
    // it bold. Plain text shows the characters as they came.
    EXPECT_EQ(room->Label_FstName->textFormat(), Qt::PlainText);
    EXPECT_TRUE(room->Label_FstName->text().startsWith(QStringLiteral("<b>bold</b>")));
}

TEST_F(CCPlayRoom, DiagramsWaitForTheEndOfTheGame)
{
    start(true, 1);
    TKQZerinSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_usid = QStringLiteral("bob");
    d.sdgm_note = QStringLiteral("look <here>");
    room->rec_UsScmDgm(d);
    // During the game a received diagram is counted and kept out of the chat, so nobody gets hints
    // while playing. The result releases it.
    EXPECT_EQ(room->heldDiagrams(), 1);
    EXPECT_FALSE(room->chatText().contains(QStringLiteral("look")));
    room->do_RecGmOverRst("", "RR+");
    EXPECT_EQ(room->heldDiagrams(), 0);
    // The released text may arrive only after the event loop has run, so the test waits up to five
    // seconds for it. The angle brackets must come through as characters.
    EXPECT_TRUE(QTest::qWaitFor([&] { return room->chatText().contains(QStringLiteral("look <here>")); }, 5000))
        << room->chatText().toStdString();
}

TEST_F(CCPlayRoom, ManagerMenuCallsAManager)
{
    start(false, 2);
    // Looks through the menu's own actions. An entry that isn't there counts as not visible, so a
    // false answer covers both cases.
    auto visible = [&](const char* name) {
        for (QAction* a : room->R_UsOptMenu->actions())
            if (a->objectName() == QLatin1String(name))
                return a->isVisible();
        return false;
    };
    // A user who is no manager may call one; the verdict is a manager's during a game.
    EXPECT_TRUE(room->set_ManagerMenuState());
    EXPECT_TRUE(visible("Menu_CallMng"));
    EXPECT_FALSE(visible("Menu_MngJdgGmRes"));
    room->R_UsOptMenu->findChild<QAction*>(QStringLiteral("Menu_RmImpolite"))->trigger();
    EXPECT_EQ(host.asked, QStringList{"call 21 2"});
}

namespace {

// The records folder of a test: saved games land in a fresh folder.
struct TRecordFolder : TKQChessRecordHost
{
    // Removes the folder and the saved games in it when the object goes.
    QTemporaryDir dir;
    // Initialised before the constructor body installs this object, so it holds the host that was
    // active until then, and the destructor can put that one back.
    TKQChessRecordHost* prev = TKQChessRecordHost::host();
    TRecordFolder() { TKQChessRecordHost::set_Host(this); }
    ~TRecordFolder() override { TKQChessRecordHost::set_Host(prev); }
    QString get_QiPuRtPath_CChs() override { return dir.path() + QStringLiteral("/cc/"); }
    QString get_QiPuRtPath_IChs() override { return dir.path() + QStringLiteral("/ic/"); }
    QString ask_SaveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QStringList saved() const
    {
        QStringList out;
        // Searches the subfolders too, since the record path adds a folder of its own below the
        // temporary one.
        QDirIterator it(dir.path(), {QStringLiteral("*.ccf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    }
};

} // namespace

TEST_F(CCPlayRoom, LostConnectionSavesTheRunningGame)
{
    struct Case
    {
        // The text names the case in failure messages. The other fields say who the user is,
        // whether the game is already over, and whether a file is expected.
        const char* what;
        bool owner;
        qint32 colour;
        bool watcher, over;
        bool saved;
    };
    const Case cases[] = {
        {"owner on red", true, 1, false, false, true},
        {"challenger on black", false, 2, false, false, true},
        {"a watcher", true, 1, true, false, false},
        {"after the game", true, 1, false, true, false},
    };
    for (const Case& c : cases) {
        // Created anew for each case and before its room, so files of an earlier case can't be
        // counted in this one.
        TRecordFolder folder;
        room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
        room->resize(1000, 700);
        if (c.watcher) {
            room->set_RMUserOwner("bob");
            room->ini_RmInfo_BegLkOn("bob", "cy", rule(1));
        } else {
            start(c.owner, c.colour);
        }
        // Red moves first. If the user only watches or has black, the opening move must come from
        // bob; otherwise the user clicks it himself. Black then adds his reply, so each saved game
        // holds at least one ply.
        if (c.watcher || c.colour == 2)
            room->doother_GoStone("bob", QPoint(1, 7), QPoint(4, 7), 590);
        else
            move(QPoint(1, 7), QPoint(4, 7));
        if (c.colour == 2)
            move(QPoint(7, 0), QPoint(6, 2));
        if (c.over)
            room->do_RecGmOverRst("bob", "RR+");
        // Taken after the game-over step, which may already have written a file. Comparing before
        // and after shows what the lost connection itself saved.
        const QStringList before = folder.saved();
        host.sent.clear();
        room->net_ConnectionLost();
        const QStringList after = folder.saved();
        EXPECT_TRUE(host.sent.isEmpty()) << c.what << ": nothing goes to a lost server";
        if (!c.saved) {
            EXPECT_EQ(after, before) << c.what;
            continue;
        }
        ASSERT_EQ(after.size(), 1) << c.what;
        EXPECT_FALSE(room->is_InPlyGming()) << c.what;
        EXPECT_FALSE(room->clockRunning()) << c.what;
        EXPECT_FALSE(room->heartbeatOn()) << c.what;
        TKQCCQiPu back;
        ASSERT_EQ(back.loadFromFile(after[0]), TKQCCQiPu::LOAD_OK) << c.what;
        // The saved game carries the language table's text for a game cut off in place of a result
        // code, so it can be told from a finished one.
        EXPECT_EQ(back.game_result, KQRoomHost()->LANG_DIC().ERR_GMCUTOFF) << c.what;
        EXPECT_EQ(back.stone_id.size(), room->manager()->get_HisStoneMVCount()) << c.what;
        EXPECT_GE(back.stone_id.size(), 1) << c.what;
        // Leaving afterwards resigns nothing.
        room->exit_Room();
        EXPECT_TRUE(host.sent.isEmpty()) << c.what;
    }
}

TEST_F(CCPlayRoom, BoardCornerButtonsAndTheToolStrip)
{
    room->resize(1100, 720);
    room->show();
    start(true, 1);
    // The shared check gets the orientation as a function, because it has to read it afresh after
    // the board has been turned.
    kqCheckChessPlayRoomForm(*room, host, "Image_RedFace", [this] { return room->manager()->get_IsRedDown(); });
    // During a review the review's tools take the tool strip's place.
    room->do_RecGmOverRst("bob", "RR+");
    room->fp_RecCanDs();
    room->Btn_BgDiscuss->click();
    EXPECT_TRUE(room->Panel_GmStudyTools->isVisible());
    EXPECT_FALSE(room->Panel_LeftBtomTools->isVisible());
    // In a review this button acts on the review's strip, which has taken the place of the usual
    // one.
    room->Btn_ShowTools->click();
    EXPECT_FALSE(room->Panel_GmStudyTools->isVisible());
}

TEST_F(CCPlayRoom, ChatInputFacesPhrasesAndDoubleClick)
{
    start(true, 1);
    struct Case
    {
        const char* face;
        const char* typed;
        const char* after;
    };
    // A picked face is appended as "///" and its number, so "hi" with face 12 becomes "hi///12".
    // An empty pick leaves the text alone.
    const Case cases[] = {{"", "hi", "hi"}, {"12", "hi", "hi///12"}, {"3", "", "///3"}};
    for (const Case& c : cases) {
        room->Edit_Chat->setText(QString::fromUtf8(c.typed));
        host.faceToPick = QString::fromUtf8(c.face);
        room->Btn_ChatImgs->click();
        EXPECT_EQ(room->Edit_Chat->text(), QString::fromUtf8(c.after)) << c.face;
    }
    host.asked.clear();
    room->Btn_PreChatMsg->click();
    EXPECT_EQ(host.asked, QStringList{"phrases 21"});
    // A double click on the input sends it as Enter does.
    QTest::mouseDClick(room->Edit_Chat, Qt::LeftButton);
    // The text sent is what the last case of the loop left in the input, so a new case at the end
    // of the table changes this expectation.
    EXPECT_EQ(host.chatSent, QStringList{"21 ///3"});
    EXPECT_TRUE(room->Edit_Chat->text().isEmpty());
    // Forbidden chat takes the helpers with the input.
    room->set_CanChat(false);
    EXPECT_FALSE(room->Btn_ChatImgs->isEnabled());
    EXPECT_FALSE(room->Btn_PreChatMsg->isEnabled());
    room->set_CanChat(true);
    EXPECT_TRUE(room->Btn_ChatImgs->isEnabled() && room->Btn_PreChatMsg->isEnabled());
}

TEST_F(CCPlayRoom, RulePromptBoxAndItsStopBox)
{
    QTemporaryDir dir;
    // Declared after the folder and thus destroyed before it. The settings write to a file in
    // there, which the end of the test looks for.
    TKQGOSettingInfoDic settings(false, dir.filePath(QStringLiteral("KQGo.INI")));
    win.settings = &settings;
    struct Case
    {
        const char* what;
        bool boxSetting;
        qint32 moves;
        const char* prompt;
        bool tick;
        int notes;
        bool chatLine, settingAfter;
    };
    // The prompt needs at least six moves and a text that isn't empty. With the setting on it
    // opens the box, and a tick there switches the setting off; with the setting off it goes to
    // the chat instead.
    const Case cases[] = {
        {"box, left unticked", true, 6, "repeated check", false, 1, false, true},
        {"box, ticked", true, 6, "repeated check", true, 1, false, false},
        {"setting off: a chat line", false, 6, "repeated check", false, 0, true, false},
        {"before the sixth move", true, 5, "repeated check", false, 0, false, true},
        {"an empty prompt", true, 6, "", false, 0, false, true},
    };
    // Horses out and back, red then black.
    const QPoint hops[][2] = {{{1, 9}, {2, 7}}, {{1, 0}, {2, 2}}, {{2, 7}, {1, 9}},
                              {{2, 2}, {1, 0}}, {{1, 9}, {2, 7}}, {{1, 0}, {2, 2}}};
    for (const Case& c : cases) {
        settings.INFO_SYS_CGRuNtDlg_CC = c.boxSetting;
        host.notes.clear();
        host.tickStopBox = c.tick;
        room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
        start(true, 1);
        // Even steps are red's and are clicked by the user, odd ones are black's and come in as
        // received moves. Six steps bring each horse out, back and out again.
        for (qint32 i = 0; i < c.moves; ++i) {
            if (i % 2 == 0)
                move(hops[i][0], hops[i][1]);
            else
                room->doother_GoStone("bob", hops[i][0], hops[i][1], 590);
        }
        ASSERT_EQ(room->manager()->get_HisStoneMVCount(), c.moves) << c.what;
        const QString before = room->chatText();
        // The prompt is written into the last move by hand, replacing whatever the rules found
        // there, so that the cases depend on the table alone.
        room->manager()->the_board.play_history.stone_movs.last().mv_rule_pmt = QString::fromUtf8(c.prompt);
        room->show_RulePrompt();
        EXPECT_EQ(host.notes.size(), c.notes) << c.what;
        if (c.notes > 0) {
            const TKQGOLangDic& L = KQRoomHost()->LANG_DIC();
            EXPECT_EQ(host.notes[0], QStringLiteral("%1|%2|%3|30").arg(L.CGR_NOTE_CAP, c.prompt, L.MSG_CGMRULESEQ_SNT))
                << c.what;
        }
        EXPECT_EQ(room->chatText() != before, c.chatLine) << c.what;
        EXPECT_EQ(settings.INFO_SYS_CGRuNtDlg_CC, c.settingAfter) << c.what;
    }
    // The ticked box was saved.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("KQGo.INI"))));
    // The settings object is local to this test, so the window must not keep the pointer to it.
    win.settings = nullptr;
}

TEST_F(CCPlayRoom, AHugeNicknameIsCutInTheUserList)
{
    host.add("huge", KQHugeName());
    room->add_user(host.get_UserInfo_InAll("huge"));
    ASSERT_EQ(room->ListView_RoomUser->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = room->ListView_RoomUser->topLevelItem(0);
    // The user id is kept whole in the row's data. The shown name may be cut, so a row has to be
    // matched to its user by this id and not by its text.
    EXPECT_EQ(row->data(0, Qt::UserRole).toString(), QStringLiteral("huge"));
    EXPECT_TRUE(KQShownCut(row->text(0)));
}

TEST_F(CCPlayRoom, UserListShowsScoreGradeAndListIcon)
{
    host.add("pro", "pro");
    TKQGoUserInfo* pro = const_cast<TKQGoUserInfo*>(host.get_UserInfo_InAll("pro"));
    pro->usScore_CC = 2600;
    room->add_Mainuser("test_mainid", "bob");
    room->add_user(pro);
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < room->ListView_RoomUser->topLevelItemCount(); ++i)
        if (room->ListView_RoomUser->topLevelItem(i)->text(0) == QLatin1String("pro"))
            row = room->ListView_RoomUser->topLevelItem(i);
    ASSERT_TRUE(row);
    // The invalid colour is the fallback for a score without a grade colour. The comparison below
    // is then skipped, as there is nothing to compare with.
    const QColor grade = KQColorToQColor(TKQGoUserInfo::getUsScrLevelColor_ByChess(2600, 1), QColor());
    if (grade.isValid()) {
        EXPECT_EQ(row->foreground(1).color(), grade);
    }
    EXPECT_FALSE(row->icon(1).isNull()) << "the country icon of the sheet";
    // A user the hall does not know is listed in grey.
    TKQGoUserInfo gone;
    // This user isn't added to the host, so the room has just the passed record to list. The row
    // goes to the end, and all four columns must be grey.
    gone.user_id = QStringLiteral("gone");
    gone.user_nickname = QStringLiteral("gone");
    room->add_user(&gone);
    QTreeWidgetItem* g = room->ListView_RoomUser->topLevelItem(room->ListView_RoomUser->topLevelItemCount() - 1);
    ASSERT_EQ(g->text(0), QStringLiteral("gone"));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g->foreground(c).color(), QColor(128, 128, 128)) << c;
}

TEST_F(CCPlayRoom, RoomTipsWhileTheUserWantsThem)
{
    TKQGOSettingInfoDic settings;
    win.settings = &settings;
    host.tips = {"tip one", "tip two", "tip three", "tip four"};
    for (bool wanted : {true, false}) {
        // Set before the room is built, because the tips are written during construction: the chat
        // is read straight afterwards.
        settings.INFO_USER_IsRmOpeTips = wanted;
        room = std::make_unique<TFrameCCHSPlayRoom>(nullptr, 21);
        const QString chat = room->chatText();
        for (const char* t : {"tip one", "tip two", "tip three"})
            EXPECT_EQ(chat.contains(QLatin1String(t)), wanted) << t;
        // Four tips are offered but the room shows three at most, so the fourth must be missing in
        // both rounds.
        EXPECT_FALSE(chat.contains(QLatin1String("tip four")));
    }
    win.settings = nullptr;
}
