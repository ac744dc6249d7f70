// The Chinese-chess contest game room headless beside the stand-in main window: the
// entry snapshot element by element, the countdown and the guess, moves with the delay,
// clocks, disconnection and return, draw offers, the result texts and animations, the
// managers' judgement, leaving, and the room inside its full-screen window.
#include "beans/CKQTrsSendPort.h"
#include "ccroom/contest/CDlgCtGmFullScrCC.h"
#include "ccroom/contest/CFmCCZRCntGmRm.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQImgGdiBitBtn.h"
#include "controls/CKQTimeShow.h"
#include "protocol/CKQTrsIds.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQCntRoomStandIn.h"
#include "support/KQShot.h"
#include "support/KQTestLang.h"
#include "test_ccboard_support.h"
#include "test_cczrcnt_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

QString keysAsTexts()
{
    return kqTestLangIni([](const QString& key) -> std::optional<QString> {
        if (key == QLatin1String("MSG_APPSTDOFFUS") || key == QLatin1String("MSG_RSPSTDOFFUSNO"))
            return key + QStringLiteral(" %1%");
        return key;
    });
}

using Port = KQCntRoomPortStandIn;

struct Services : TKQCntRoomServicesStandIn<IKQCCZRCntRoomServices>
{
    Services() : TKQCntRoomServicesStandIn(QStringLiteral("Spring cup, round 1")) {}
    QStringList steps;
    void show_StudyDlg(const TKQCCQiPu&, qint32, qint32, bool, qint32) override { studying = true; }
    void study_Step(const CSCCMovPs& mv) override
    {
        const QPoint &s = mv.src_pos, &d = mv.dst_pos;
        steps << QStringLiteral("%1,%2-%3,%4").arg(s.x()).arg(s.y()).arg(d.x()).arg(d.y());
    }
    void save_Record(const TKQCCQiPu&) override { ++saved; }
};

constexpr qint32 kRoom = 12;

int lines(const TKQWebBSUtil* pane)
{
    const QString h = pane->shownHtml();
    return h.isEmpty() ? 0 : int(h.count(QLatin1Char('\n'))) + 1;
}

struct CCContestRoom : ::testing::Test
{
    TKQStandInMainWindow host{keysAsTexts()};
    TKQGOSettingInfoDic settings;
    Port port;
    Services svc;
    std::unique_ptr<TFmCCZRCntGmRm> room;
    QStringList asked;
    int answer = 1;

    void open(const QString& me, const QString& type = QString())
    {
        host.ownUserId = me;
        host.resources = ccShowRes();
        settings.INFO_USER_IsOverFlash = true;
        host.settings = &settings;
        svc.addUser("ann", "Ann");
        svc.addUser("bob", "Bob");
        svc.addUser("zed", "Zed");
        svc.me = std::make_unique<TKQGoUserInfo>();
        svc.me->user_id = me;
        svc.me->user_nickname = me;
        svc.me->user_typestr = type;
        port.sent.clear();
        room = std::make_unique<TFmCCZRCntGmRm>(kRoom, &port, &svc);
        room->resize(1100, 720);
        room->set_StoneSoundAffect(false);
        room->Mng_CntGm->playWave = [](const QByteArray&) {};
        room->askYes = [this](const QString&, const QString& text, const QString&, const QString&) {
            asked << text;
            return answer;
        };
        room->guessAsk = [](bool) { return 1; };
        host.addRoom(room.get());
    }
    void notBegun(qint32 countdown = 0)
    {
        room->dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, countdown, false,
                                false, {"ann", "bob", "zed"});
    }
    // Ann (user 1) moves first and plays red unless told otherwise.
    void start(const QString& first = "ann", qint32 step = 60)
    {
        notBegun();
        room->dts_RecZRCntGmStart("3~1~c1~1", first, false, 1200, step, 30, 3);
    }
    void received(int from, int to)
    {
        for (int i = from; i < to; ++i) {
            const CSCCMovPs& m = ccQuietGame()[i];
            room->dts_RecGoStone(i % 2 == 0 ? "ann" : "bob", m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(),
                                 1000 - i);
        }
    }
    int shown() const { return int(room->Mng_CntGm->the_board.play_history.stone_movs.size()); }
    QString memo() const { return room->Memo_GmInfo->toPlainText(); }
    void enterRunning(qint32 moves, const QString& me = "zed", bool us1dis = false, bool us2dis = false)
    {
        open(me);
        room->dts_RecIniGmPlayRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400,
                                 /*us1isfst*/ false, us1dis, us2dis, /*us1lftm*/ 700, /*us2lftm*/ -1,
                                 /*us1dsct*/ 1, /*us2dsct*/ 2, /*us1apstct*/ 1, /*us2apstct*/ 2, 0, /*gmstus*/ 3, -1,
                                 QString(), false, 1200, 60, 30, 3, ccQuietMoves(moves), {"ann", "bob", "zed"});
    }
};

} // namespace

TEST_F(CCContestRoom, TheEntrySnapshotIsReadElementByElement)
{
    // Bob (user 2) moves first: he is red; Ann is away.
    enterRunning(9, "bob", /*us1dis*/ true, /*us2dis*/ true);
    EXPECT_EQ(room->Status_CntGm, TFmCCZRCntGmRm::Playing);
    EXPECT_FALSE(room->User1_IsFst);
    EXPECT_EQ(room->is_SelfIsFirst(), 1);
    EXPECT_FALSE(room->RmTp_IsLkON) << "the player's layout";
    EXPECT_EQ(room->AppStdOff_Count, 2) << "user 2's draw offers";
    EXPECT_EQ(room->GM_RuleInfo.time_base, 1200);
    EXPECT_EQ(room->GM_RuleInfo.time_step, 60);
    EXPECT_EQ(room->GM_RuleInfo.time_sec, 30);
    EXPECT_EQ(room->Clocks.first.tm_remall, -1) << "red is user 2";
    EXPECT_TRUE(room->Clocks.inSecFirst);
    EXPECT_EQ(room->Clocks.second.tm_remall, 700);
    EXPECT_TRUE(room->IsGmUsDsNet_Fst);
    EXPECT_FALSE(room->IsGmUsDsNet_Sct) << "the local player is here";
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 2);
    EXPECT_EQ(shown(), 9);
    EXPECT_FALSE(room->Mng_CntGm->Is_GmFstTurn) << "an odd count: black to move";
    EXPECT_FALSE(room->Mng_CntGm->Game_Turn);
    EXPECT_TRUE(room->Mng_CntGm->Is_InDiscont);
    EXPECT_TRUE(room->Timer_DisCt->isActive());
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_TRUE(memo().contains("【 Ann 】MSG_DISCONNECTSONE"));
    EXPECT_EQ(room->LstVw_UsList->topLevelItem(0)->data(0, Qt::UserRole).toString(), "ann");
    EXPECT_EQ(room->LstVw_UsList->topLevelItem(1)->data(0, Qt::UserRole).toString(), "bob");
}

TEST_F(CCContestRoom, AWatcherEntersEightPliesBehindAndCannotOfferADraw)
{
    enterRunning(20);
    EXPECT_TRUE(room->RmTp_IsLkON);
    EXPECT_EQ(room->AppStdOff_Count, 3);
    EXPECT_EQ(shown(), 12);
    EXPECT_TRUE(room->Timer_Cal->isActive()) << "more than eight plies: the clock runs";
    EXPECT_TRUE(room->Btn_goPres->isEnabled());
    received(20, 21);
    EXPECT_EQ(shown(), 13);
}

TEST_F(CCContestRoom, AFinishedGameShowsEverythingWithTheResult)
{
    open("zed");
    room->dts_RecIniGmPlayRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, true, false, false,
                             0, 0, 0, 0, 0, 0, 0, /*gmstus*/ 4, /*winner*/ 3, QString(), false, 1200, 60, 30, 3,
                             ccQuietMoves(14), {"ann", "bob"});
    EXPECT_EQ(room->Status_CntGm, TFmCCZRCntGmRm::Over);
    EXPECT_EQ(shown(), 14);
    EXPECT_EQ(room->GmOverRst_ShowStr, "MSG_GAMESTANDOFF");
    EXPECT_TRUE(memo().endsWith("MSG_GAMESTANDOFF"));
    EXPECT_FALSE(room->SpTm_Fst_AllTm->S_Enabled() || room->SpTm_Sct_AllTm->S_Enabled());
    EXPECT_FALSE(room->Timer_Cal->isActive());
}

TEST_F(CCContestRoom, CountdownGuessAndStart)
{
    open("ann");
    notBegun(5);
    EXPECT_TRUE(room->Pnl_GmReady->isVisibleTo(room.get()));
    EXPECT_FALSE(room->Btn_RExtRoom->isEnabled()) << "a player cannot leave from the countdown on";
    EXPECT_EQ(room->Status_CntGm, TFmCCZRCntGmRm::Playing);
    for (int i = 0; i < 6; ++i)
        room->Timer_GmReadyTimer();
    EXPECT_FALSE(room->Pnl_GmReady->isVisibleTo(room.get()));
    room->showDlg_GuessStone(true);
    ASSERT_EQ(port.of(KQTrs::TSAct_ZRCtGmGusFst).size(), 1);
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmGusFst)[0], (QStringList{"12", "0", "1"})) << "the second option";
    room->dts_RecZRCntGmStart("3~1~c1~1", "bob", false, 1200, 60, 30, 3);
    EXPECT_EQ(room->Now_QPNumID, 1);
    EXPECT_EQ(room->is_SelfIsFirst(), 2);
    EXPECT_FALSE(room->Mng_CntGm->get_IsRedDown());
    EXPECT_TRUE(memo().contains("GAME_READYOTHERGO"));
    EXPECT_TRUE(memo().contains("  GAME_NOTPMTREGRET"));
    EXPECT_TRUE(room->Timer_HeatBeat->isActive());
    EXPECT_EQ(room->Label_LmtmInfo->text(), "GAME_LMTMCAP");
    // A room opened with no countdown shows no panel.
    open("zed");
    notBegun(0);
    EXPECT_FALSE(room->Pnl_GmReady->isVisibleTo(room.get()));
    EXPECT_EQ(room->Status_CntGm, TFmCCZRCntGmRm::NotBegun);
}

TEST_F(CCContestRoom, MovesBothWaysWithTheClocks)
{
    open("ann");
    start();
    EXPECT_TRUE(room->Mng_CntGm->Game_Turn);
    const CSCCMovPs& m0 = ccQuietGame()[0];
    room->Mng_CntGm->click_BoardPoint(m0.src_pos);
    room->Mng_CntGm->click_BoardPoint(m0.dst_pos);
    ASSERT_EQ(port.of(KQTrs::TSAct_ZRCtGmGoStn_CC).size(), 1);
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmGoStn_CC)[0], (QStringList{"12", "1200", "0", "9", "0", "8"}));
    // The server's echo resets only the own clock; the board is not touched.
    room->dts_RecGoStone("ann", 0, 9, 0, 8, 1190);
    EXPECT_EQ(room->Clocks.first.tm_remall, 1190);
    EXPECT_EQ(shown(), 1);
    received(1, 2);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(room->Clocks.second.tm_remall, 999);
    EXPECT_TRUE(room->Btn_ToStdOff->isEnabled());
    // A refused move is dropped: no record, no turn.
    room->dts_RecGoStone("bob", 0, 0, 0, 5, 900);
    EXPECT_EQ(room->Mng_CntGm->get_NowStCount(), 2);
    // One second of red's clock.
    room->Timer_CalTimer();
    EXPECT_EQ(room->Clocks.first.tm_remstep, 59);
    // The step time running out is the own loss on time.
    room->Clocks.first.tm_remstep = -1;
    room->Timer_CalTimer();
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmTmOFlow_CC).size(), 1);
    EXPECT_EQ(room->Mng_CntGm->Mng_Mode, TKQCCZRCntGmMng::ModePause);
}

TEST_F(CCContestRoom, AWatchersClockRunsOnlyWhenMovesShowAndTheHeartbeatIsThePlayersOwn)
{
    open("zed");
    start();
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_FALSE(room->Timer_HeatBeat->isActive());
    received(0, 8);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(room->Timer_Cal->isActive());
    received(8, 9);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(room->Timer_Cal->isActive());
    // A manager follows live.
    open("mng", "000001");
    ASSERT_TRUE(room->is_SelfMng());
    start();
    EXPECT_TRUE(room->Timer_Cal->isActive());
    received(0, 3);
    EXPECT_EQ(shown(), 3);
}

TEST_F(CCContestRoom, DrawOffersAreLimitedAndAnswered)
{
    open("ann");
    start();
    for (int i = 0; i < 3; ++i) {
        room->dts_SndStdOff();
        room->dts_RecRspStdOff("bob", false);
    }
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmAppStdOff_CC).size(), 3);
    EXPECT_TRUE(memo().contains("MSG_GMRMSTDOFFOVF"));
    room->dts_SndStdOff();
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmAppStdOff_CC).size(), 3) << "the fourth is refused here";
    EXPECT_EQ(room->Mng_CntGm->Mng_Mode, TKQCCZRCntGmMng::ModePlay) << "a refused offer resumes";
    // The rival's offer, agreed: paused until the end.
    room->dts_RecStdOff("bob");
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmAgreStdOff_CC).last(), (QStringList{"12", "1"}));
    EXPECT_EQ(room->Mng_CntGm->Mng_Mode, TKQCCZRCntGmMng::ModePause);
    // A watcher reads it.
    open("zed");
    start();
    room->dts_RecStdOff("bob");
    room->dts_RecRspStdOff("ann", false);
    EXPECT_TRUE(memo().contains("MSG_APPSTDOFFUS Bob"));
    EXPECT_TRUE(memo().contains("MSG_RSPSTDOFFUSNO Ann"));
    EXPECT_TRUE(port.of(KQTrs::TSAct_ZRCtGmAgreStdOff_CC).isEmpty());
}

TEST_F(CCContestRoom, AnAnswerGivenAfterTheEndIsNotSent)
{
    open("ann");
    start();
    room->askYes = [this](const QString&, const QString&, const QString&, const QString&) {
        room->dts_GameOver(1, "RL+");
        return 1;
    };
    room->dts_RecStdOff("bob");
    EXPECT_TRUE(port.of(KQTrs::TSAct_ZRCtGmAgreStdOff_CC).isEmpty());
}

TEST_F(CCContestRoom, DisconnectionAndReturn)
{
    open("ann");
    start();
    room->dts_SOneDisConnect("bob", "Bob");
    EXPECT_TRUE(room->IsGmUsDsNet_Sct);
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 1);
    EXPECT_TRUE(room->Timer_DisCt->isActive());
    EXPECT_FALSE(room->Timer_Cal->isActive());
    EXPECT_FALSE(room->Btn_ToLoss->isEnabled() && room->Btn_ToStdOff->isEnabled());
    EXPECT_TRUE(room->Mng_CntGm->Is_InDiscont);
    room->Timer_DisCtTimer();
    EXPECT_EQ(room->time_discont, 299);
    room->dts_GmUsComBack("bob", false, false, 1100, 1150, 0, 1, 0);
    EXPECT_TRUE(memo().contains("【 Bob 】MSG_DISCTCOMBACK"));
    EXPECT_FALSE(room->Timer_DisCt->isActive());
    EXPECT_TRUE(room->Timer_Cal->isActive());
    EXPECT_TRUE(room->Timer_HeatBeat->isActive());
    EXPECT_EQ(room->Clocks.first.tm_remall, 1100);
    EXPECT_EQ(room->Clocks.second.tm_remall, 1150);
    // A start that finds a player missing treats him as disconnected at once.
    open("ann");
    room->dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, 0, false, false,
                            {"ann"});
    svc.hall.erase("bob");
    room->dts_RecZRCntGmStart("3~1~c1~1", "ann", false, 1200, 60, 30, 3);
    EXPECT_TRUE(room->IsGmUsDsNet_Sct);
    EXPECT_EQ(room->GmUsDsNtCount_Sct, 1);
    EXPECT_TRUE(room->Timer_DisCt->isActive());
}

TEST_F(CCContestRoom, TheEndWithItsTextsAnimationsAndReport)
{
    struct Case
    {
        const char* me;
        qint32 winner;
        qint32 flash;
        bool iswin, isdraw;
        QString text;
    };
    const Case cases[] = {
        {"ann", 1, 3, true, false, ""},  // Ann is red and won
        {"bob", 1, 4, false, false, ""}, // Bob is black and lost
        {"ann", 3, 7, false, true, "MSG_GAMESTANDOFF"},
        {"zed", 2, 1, false, false, ""},
        {"ann", 4, -1, false, false, "MSG_GAMINGNOTVLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.me << " sees winner " << c.winner);
        svc.flashes.clear();
        svc.overs.clear();
        open(c.me);
        start();
        received(0, 2);
        room->dts_GameOver(c.winner, "RL+");
        EXPECT_EQ(room->Status_CntGm, TFmCCZRCntGmRm::Over);
        EXPECT_TRUE(room->RmTp_IsLkON);
        EXPECT_EQ(svc.flashes, c.flash > 0 ? QList<qint32>{c.flash} : QList<qint32>{});
        const bool plays = QString(c.me) != "zed";
        ASSERT_EQ(svc.overs.size(), plays ? 1 : 0);
        if (plays) {
            EXPECT_EQ(svc.overs[0], std::make_tuple(c.iswin, c.isdraw));
        }
        if (!c.text.isEmpty()) {
            EXPECT_EQ(room->GmOverRst_ShowStr, c.text);
        }
        EXPECT_TRUE(room->Btn_goStart->isEnabled());
        EXPECT_FALSE(room->Timer_Cal->isActive());
    }
}

TEST_F(CCContestRoom, AWatchersStudyWindowGetsTheUnseenMovesAtTheEnd)
{
    open("zed");
    start();
    received(0, 10);
    EXPECT_EQ(shown(), 2);
    room->crt_StudyWindow();
    ASSERT_TRUE(svc.studying);
    received(10, 11);
    EXPECT_EQ(svc.steps.size(), 1) << "the move that became visible";
    svc.steps.clear();
    room->dts_GameOver(2, "BL+");
    EXPECT_EQ(svc.steps.size(), 8) << "the eight held back";
    EXPECT_EQ(shown(), 11);
}

TEST_F(CCContestRoom, ResigningLeavingAndTheManagersJudgement)
{
    open("ann");
    start();
    room->dts_SfGmOver_Snd();
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmSurnd_CC).size(), 1);
    // Leaving while playing asks first, then resigns and closes.
    answer = 0;
    room->to_CloseRoom();
    EXPECT_TRUE(host.posted.isEmpty());
    answer = 1;
    room->to_CloseRoom();
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmSurnd_CC).size(), 2);
    ASSERT_EQ(host.posted.size(), 1);
    EXPECT_EQ(host.posted[0].rmid, kRoom);
    // With the own disconnected flag set, leaving does nothing.
    open("ann");
    start();
    room->IsGmUsDsNet_Fst = true;
    host.posted.clear();
    room->to_CloseRoom();
    EXPECT_TRUE(host.posted.isEmpty());
    // A watcher leaves without a question.
    open("zed");
    asked.clear();
    room->to_CloseRoom();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(host.posted.size(), 1);
    // The judgement is a manager's, sent at once.
    open("mng", "000001");
    start();
    room->do_MngJudge(3);
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmJdgRst).last(), (QStringList{"12", "3"}));
    room->Btn_RMenu->click();
    EXPECT_TRUE(room->R_UsOptMenu->findChild<QMenu*>("Menu_MngJdgGmRes"));
    room->R_UsOptMenu->close();
    room->dts_GameOver(3, "");
    room->Btn_RMenu->click();
    EXPECT_FALSE(room->R_UsOptMenu->findChild<QMenu*>("Menu_MngJdgGmRes")) << "no game: no judgement";
}

TEST_F(CCContestRoom, UserListOrderAndMenus)
{
    open("zed");
    svc.addUser("amy", "Amy");
    room->dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, 0, false, false,
                            {"amy", "bob", "zed", "ann", "ghost"});
    for (int col = 0; col < 4; ++col) {
        room->LstVw_UsListColumnClick(col);
        QStringList top;
        for (int i = 0; i < 3; ++i)
            top << room->LstVw_UsList->topLevelItem(i)->text(0);
        EXPECT_EQ(top, (QStringList{"Ann", "Bob", "zed"})) << "column " << col;
    }
    EXPECT_EQ(room->LstVw_UsList->topLevelItemCount(), 4) << "an unknown user is left out";
    svc.blocked << "amy";
    EXPECT_EQ(room->set_UserMenuItems("amy").shown, QList<KQZRCntUserItem>{KQZRCntUserItem::Usinfo});
    svc.friends << "bob";
    const auto m = room->set_UserMenuItems("bob");
    EXPECT_FALSE(m.shown.contains(KQZRCntUserItem::AddFriend));
    EXPECT_FALSE(m.shown.contains(KQZRCntUserItem::AddBlocked));
    open("mng", "000001");
    notBegun();
    EXPECT_FALSE(room->set_UserMenuItems("ann").roomAndPlatformEnabled);
    EXPECT_TRUE(room->set_UserMenuItems("zed").roomAndPlatformEnabled);
}

TEST_F(CCContestRoom, ChatLinesGoToThePanesOfTheirSenders)
{
    open("mng", "000001");
    start();
    const int lkOn = lines(room->WBSUtil_Chat), gm = lines(room->WBSUtil_GmUser);
    room->dts_RecChatMsg("zed", QStringLiteral("hello"));
    EXPECT_EQ(lines(room->WBSUtil_Chat), lkOn + 1);
    EXPECT_EQ(lines(room->WBSUtil_GmUser), gm) << "a watcher's line stays with the watchers";
    svc.addUser("boss", "Boss", "000001");
    room->dts_RecChatMsg("boss", QStringLiteral("play on"));
    EXPECT_EQ(lines(room->WBSUtil_GmUser), gm + 1) << "a manager's line during a game reaches the players";
}

TEST_F(CCContestRoom, InsideItsFullScreenWindowEveryQuestionIsTheWindowsAndTheTitleFollowsTheRoom)
{
    host.ownUserId = "ann";
    host.resources = ccShowRes();
    svc.addUser("ann", "Ann");
    svc.addUser("bob", "Bob");
    svc.me = std::make_unique<TKQGoUserInfo>();
    svc.me->user_id = "ann";
    TDlgCtGmFullScrCC dlg(kRoom, &port, &svc);
    svc.dlg = &dlg;
    TFmCCZRCntGmRm* r = dlg.room();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->parentWidget(), dlg.Panel_SPF_ContBase);
    r->Mng_CntGm->playWave = [](const QByteArray&) {};
    QStringList boxes, answers;
    dlg.runBox = [&](QDialog& box) {
        EXPECT_EQ(box.parentWidget(), &dlg);
        boxes << QString::fromLatin1(box.metaObject()->className());
        if (auto* q = qobject_cast<TDialogSysInfoQuery*>(&box))
            answers << q->OKBtn_Caption + QStringLiteral(" / ") + q->CanCelBtn_Caption;
        return 1;
    };
    r->dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 4, 1400, 0, false, false,
                         {"ann", "bob"});
    dlg.upd_AllDlgTitle("KQ");
    EXPECT_EQ(dlg.S_Title(), "KQ  Spring cup, round 1 Ann VS Bob  ZRGM_GMNOTBEGIN");
    r->showDlg_GuessStone(true);
    r->dts_RecZRCntGmStart("3~1~c1~1", "ann", false, 1200, 60, 30, 3);
    r->dts_SfGmOver_Snd();
    EXPECT_EQ(boxes, (QStringList{"TDlgZRCntGuessFst", "TDialogSysInfoQuery2"}));
    // The resignation question's answers say what they do.
    EXPECT_EQ(answers, QStringList{"CAP_TOLOSS / CAP_CANCEL"});
    EXPECT_TRUE(host.messages.isEmpty()) << "nothing behind the window";
    r->dts_GameOver(2, "BL+");
    EXPECT_FALSE(dlg.is_FullScreenState()) << "an ordinary window after the game";
    r->dts_RecZRCntGmStart("3~1~c1~2", "bob", true, 1200, 60, 30, 3);
    EXPECT_TRUE(dlg.is_FullScreenState());
    // A close request asks the room, which asks first while the game runs.
    EXPECT_FALSE(dlg.close());
    EXPECT_EQ(boxes.size(), 3);
    EXPECT_EQ(host.posted.size(), 1);
    svc.dlg = nullptr;
}

TEST(CCContestRoomShots, InTheTabAndFullScreen)
{
    TKQCntRoomShots<TFmCCZRCntGmRm, TDlgCtGmFullScrCC, Services> shots(ccShowRes(), &TKQGoUserInfo::us_cchs_level,
                                                                       QStringLiteral("cczrcnt/"));
    shots.shoot(
        kRoom, "zed",
        [](TFmCCZRCntGmRm& r) {
            r.dts_RecIniGmPlayRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 7, 1400, false, false,
                                 false, 700, 640, 0, 0, 0, 0, 0, 3, -1, QString(), false, 1200, 60, 30, 3,
                                 ccQuietMoves(20), {"ann", "bob", "zed"});
        },
        "watcher.png");
    shots.shoot(
        kRoom, "ann",
        [](TFmCCZRCntGmRm& r) {
            r.dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 7, 1400, 0, false, false,
                                {"ann", "bob", "zed"});
            r.dts_RecZRCntGmStart("3~1~c1~1", "ann", false, 1200, 60, 30, 3);
            const CSCCMovPs& m = ccQuietGame()[1];
            r.dts_RecGoStone("ann", 0, 9, 0, 8, 1190);
            r.Mng_CntGm->do_MouseGoStone(QPoint(0, 9), QPoint(0, 8));
            r.dts_RecGoStone("bob", m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), 1180);
            r.dts_SOneDisConnect("bob", "Bob");
        },
        "player.png");
    shots.shootFullScreen(kRoom, "ann", [](TFmCCZRCntGmRm& r) {
        r.dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 7, 1400, 5, false, false,
                            {"ann", "bob"});
    });
}
