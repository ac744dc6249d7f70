// The links that open rooms and dialogs against a stand-in host and a session without a
// window: what each reads of the session, what it asks of its host and what it sends.
#include "support/KQStandInFrame.h"
#include "KQLeagueHostStandIn.h"
#include "KQRoomsHostStandIn.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "goroom/lesson/CKQFrameRecordLookOn.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "protocol/CKQGONETUtils.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "platform/CKQIniFile.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQWordShield.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQChatRoute.h"
#include "shell/links/CKQChessColumnLink.h"
#include "shell/links/CKQChessReviewLink.h"
#include "shell/links/CKQCChsRecordLink.h"
#include "shell/links/CKQDiagramSend.h"
#include "shell/links/CKQGoRoomLink.h"
#include "shell/links/CKQLeagueMngLink.h"
#include "shell/links/CKQLessonLink.h"
#include "shell/links/CKQLocalRoomLink.h"
#include "shell/links/CKQPrizeRoomLink.h"
#include "KQGnrlStandIns.h"
#include "roomkit/money/CDlgBetInfo.h"
#include "roomkit/money/CDlgToBet.h"
#include "roomkit/money/CKQMoneyDlgHost.h"
#include "shell/dialogs/CKQRoomBetDialogs.h"

#include "area/CDlgZRCntMng.h"
#include "beans/CKQGnrlContestBean.h"
#include "contest/CKQZRCntAreaModel.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A room of a game and kind on a tab of the stand-in.
class TTabRoom : public TKQStandInFrame
{
public:
    TTabRoom(qint32 rmid, KQRoomKind kind = KQRoomKind::Play, qint32 chess = ChessGo)
        : TKQStandInFrame(rmid)
        , m_kind(kind)
        , m_chess(chess)
    {}
    KQRoomKind get_RoomType() const override { return m_kind; }
    qint32 get_ChessType() const override { return m_chess; }

private:
    KQRoomKind m_kind;
    qint32 m_chess;
};

// A session with an own user and a recorder in place of its port.
struct TSessionKit
{
    TKQNoQueueOwner owner;
    TKQSession session{owner};
    TKQSendRecorder& sent = TKQSendRecorder::install(session);
    TSessionKit() { session.ownUser()->user_id = QStringLiteral("me01"); }
};

bool logged(const QString& operation)
{
    return TKQNotAvailable::history().contains(operation);
}

} // namespace

// ---- the chess rooms' user column ----

TEST(ChessColumnLink, ReadsTheSessionAndAsksItsHost)
{
    TSessionKit kit;
    TKQRoomsHostStandIn<> host;
    TKQGOSettingInfoDic settings;
    host.window.settings = &settings;
    const TKQWordShield shield(TKQIniFile::fromText(QStringLiteral("[KQWDSHD]\nWDSHDCOUNT=1\nWDSHD1=badword\n")));
    host.shield = &shield;
    QMenu menu;
    TKQChessColumnLink link(kit.session, host);

    EXPECT_EQ(link.columnOwnUser().user_id, QStringLiteral("me01"));
    EXPECT_EQ(link.columnHallUser(QStringLiteral("bob")), nullptr); // no hall
    EXPECT_TRUE(link.columnIsBanned(QStringLiteral("a bad-word here")));
    EXPECT_FALSE(link.columnIsBanned(QStringLiteral("hello")));
    kit.session.IS_CanChatAll = false;
    EXPECT_FALSE(link.columnCanChatAll());
    EXPECT_FALSE(link.columnRoomTips().isEmpty());
    settings.INFO_USER_IsRmOpeTips = false;
    EXPECT_TRUE(link.columnRoomTips().isEmpty());

    link.do_SendTrs(KQTrs::TKQGONTAct_SmcDgm, {QStringLiteral("9")});
    ASSERT_EQ(kit.sent.sent.size(), 1);
    EXPECT_EQ(kit.sent.sent[0].first, KQTrs::TKQGONTAct_SmcDgm);

    // The user menu: aimed, prepared, shown only when the window has one.
    link.columnUserMenu(9, QStringLiteral("bob"), QPoint());
    EXPECT_EQ(host.calls, (QStringList{"setUserMenuTarget 9 bob", "preparedUserMenu"}));
    host.calls.clear();
    link.columnEnterRoom(12);
    QString face;
    EXPECT_FALSE(link.pick_ChatFace(nullptr, face));
    EXPECT_EQ(host.calls, (QStringList{"enterRoom 12", "pickChatFace"}));

    // A diagram without the room's handler is not available; with it, the room gets it.
    link.columnShowDiagram(9, QStringLiteral("d1"));
    EXPECT_TRUE(logged(QStringLiteral("a diagram of a chess room")));
    QString opened;
    link.onDiagram = [&](qint32 rmid, const QString& id) { opened = QString::number(rmid) + id; };
    link.columnShowDiagram(9, QStringLiteral("d1"));
    EXPECT_EQ(opened, QStringLiteral("9d1"));
}

// ---- the room-tab steps ----

TEST(RoomTabs, TheTitleFollowsOnlyTheActiveRoom)
{
    TKQRoomsHostStandIn<> host;
    auto* a = new TTabRoom(11);
    auto* b = new TTabRoom(12);
    host.addRoomTab(a, QStringLiteral("a"));
    host.addRoomTab(b, QStringLiteral("b"));
    host.tabs.setCurrentWidget(a);
    host.calls.clear();
    KQRoomTitleChanged(host, b);
    KQRoomTitleChanged(host, nullptr);
    EXPECT_TRUE(host.calls.isEmpty());
    KQRoomTitleChanged(host, a);
    EXPECT_EQ(host.calls, QStringList{"updateCaption"});
}

// ---- diagrams and the local rooms ----

TEST(DiagramSend, PostsUnderTheSessionsBans)
{
    TSessionKit kit;
    TKQRoomsHostStandIn<> host(QStringLiteral("[MSG]\nMSG_SCMDGMBESDED=posted\n"));
    TKQDiagramSend send(kit.session, host);
    kit.session.ownUser()->user_orgid = 33;
    EXPECT_EQ(send.ownGroupId(), 33);

    TKQZerinSmcDgm dgm;
    dgm.sdgm_usid = QStringLiteral("me01");
    dgm.sdgm_chstype = 1;
    dgm.sdgm_qpinfo = QStringLiteral("qp");
    // A room where the user may not chat takes no diagram.
    kit.session.FbdRm_ChatList = {9};
    send.dts_SdSmcDgm(9, dgm);
    EXPECT_TRUE(kit.sent.sent.isEmpty());
    // Elsewhere it goes out; no room is open, so it was posted outside a game.
    send.dts_SdSmcDgm(8, dgm);
    ASSERT_EQ(kit.sent.sent.size(), 1);
    EXPECT_EQ(kit.sent.sent[0].first, KQTrs::TKQGONTAct_SmcDgm);
    EXPECT_EQ(kit.sent.sent[0].second.value(0), QStringLiteral("8"));
    EXPECT_EQ(host.window.messages.size(), 1);
    // To the hall or the group: the own id and the game go with it.
    send.dSnd_HGpSmcDgm(-2, dgm);
    ASSERT_EQ(kit.sent.sent.size(), 2);
    EXPECT_EQ(kit.sent.sent[1].first, KQTrs::TSAct_HAGPSmcDgm);
    EXPECT_EQ(kit.sent.sent[1].second.mid(0, 4), (QStringList{"-2", "me01", "1", "qp"}));
}

TEST(LocalRoomLink, ASharedDiagramOpensTheStudyDialogOfItsGame)
{
    TSessionKit kit;
    TKQRoomsHostStandIn<> host;
    TKQLocalRoomLink link(kit.session, host);
    TKQZerinSmcDgm dgm;
    for (qint32 chess : {1, 2}) {
        dgm.sdgm_chstype = chess;
        link.toShowSharedDiagram(dgm, -1);
        QWidget* study = chess == 1 ? static_cast<QWidget*>(KQCCStudyDialogIfAny()) : KQICStudyDialogIfAny();
        ASSERT_TRUE(study) << chess;
        EXPECT_TRUE(study->isVisible()) << chess;
        EXPECT_EQ(link.studyDialog(), nullptr) << "not the Go study dialog";
        delete study;
    }
    dgm.sdgm_chstype = 0;
    link.toShowSharedDiagram(dgm, -1);
    EXPECT_NE(link.studyDialog(), nullptr);
    // No room opens while the window allows no new room.
    host.mayOpenRoom = false;
    EXPECT_EQ(link.dotrs_CrtSGFMakerRoom(), nullptr);
    EXPECT_EQ(link.dotrs_CrtQPPcRm_GO(), nullptr);
    EXPECT_EQ(host.tabs.count(), 2);
}

// ---- the Go room link ----

namespace {
class TGoRoomsHost : public TKQRoomsHostStandIn<IKQGoRoomLinkHost>
{
public:
    TKQContestRoomLink* contestRooms() const override { return nullptr; }
    TKQCChsContestLink* cchsContest() const override { return nullptr; }
    TKQIChsContestLink* ichsContest() const override { return nullptr; }
    TKQCChsGameFlow* cchsFlow() const override { return nullptr; }
    TKQIChsGameFlow* ichsFlow() const override { return nullptr; }
    void askYesNoLater(const QString& text, std::function<void(bool)> answer) override
    {
        asked << text;
        answer(true);
    }
    QStringList asked;
};
} // namespace

TEST(GoRoomLink, BringsARoomForwardOnlyWhenItIsOnATab)
{
    TSessionKit kit;
    TGoRoomsHost host;
    kqstandin::THost route;
    TKQChatRoute chat(route);
    TKQGoRoomLink link(kit.session, host, chat);
    auto* a = new TTabRoom(11);
    auto* b = new TTabRoom(12);
    host.addRoomTab(a, QStringLiteral("a"));
    host.addRoomTab(b, QStringLiteral("b"));
    host.calls.clear();
    TTabRoom loose(13);
    link.activate_RoomTab(&loose);
    link.activate_RoomTab(nullptr);
    EXPECT_TRUE(host.calls.isEmpty());
    link.activate_RoomTab(b);
    EXPECT_EQ(host.tabs.currentWidget(), b);
    EXPECT_EQ(host.calls, (QStringList{"updateCaption", "showWindowNormal"}));
    EXPECT_EQ(link.roomFrames(), (QList<TKQGoFrameInterface*>{a, b}));

    // The double-score question is the host's; the answer reaches the caller.
    bool agreed = false;
    link.ask_DoubleScoreGame(QStringLiteral("bob"), 12, [&](bool yes) { agreed = yes; });
    EXPECT_EQ(host.asked.size(), 1);
    EXPECT_TRUE(agreed);
    // Without the double-score link the answer goes nowhere and nothing fails.
    link.dSnd_IsAgree_DbScrGm(11, QStringLiteral("c1"), true);
    link.rec_SelfDBScrCntOver(QStringLiteral("c1"), QStringLiteral("g1"));
}

TEST(GoRoomLink, ADisconnectionOfAnotherGamesRoomIsLeft)
{
    TSessionKit kit;
    TGoRoomsHost host;
    kqstandin::THost route;
    TKQChatRoute chat(route);
    TKQGoRoomLink link(kit.session, host, chat);
    host.addRoomTab(new TTabRoom(21, KQRoomKind::Play, TKQGoFrameInterface::ChessInternational), QStringLiteral("c"));
    // Neither a chess play room nor a Go room: no flow is asked, nothing is sent.
    link.dotrs_DisConnectSomeOne(21, QStringLiteral("bob"), QStringLiteral("Bob"));
    link.dotrs_GmFailByDisconnect(22);
    EXPECT_TRUE(kit.sent.sent.isEmpty());
}

// ---- the chess record links ----

TEST(ChessRecordLink, AnswersWithoutTheirRoomAreLeft)
{
    TSessionKit kit;
    class THost : public TKQRoomsHostStandIn<IKQChessRecordsHost>
    {
    public:
        TKQCChsTrsBean* cchsBean() const override { return nullptr; }
        TKQIChsTrsBean* ichsBean() const override { return nullptr; }
        TKQChessRecPlayerLink* chessPlayers() const override { return nullptr; }
        QWidget* hallUserCard() const override { return nullptr; }
    } host;
    TKQCChsRecordLink link(kit.session, host);
    kit.session.ownUser()->user_nickname = QStringLiteral("Me");
    EXPECT_EQ(link.review().ownNick(), QStringLiteral("Me"));

    // The review room's answers (below 0) without a review room, the shared list's for a
    // room that is not open, a lesson record for no lesson room.
    link.dts_CChsSclRspQPLIST(QStringLiteral("bob"), -1, {});
    link.dts_CCRspVRGmQPInfo(-1, QStringLiteral("qp"), {});
    EXPECT_EQ(link.review().reviewRoom(), nullptr);
    link.dts_CChsSclRspQPLIST(QStringLiteral("bob"), 9, {});
    EXPECT_TRUE(logged(QStringLiteral("a record list page for a room that is not open")));
    link.dts_CChsSclRspQPINFO(9, QStringLiteral("qp"));
    EXPECT_TRUE(logged(QStringLiteral("a server record for a lesson room that is not open")));
    // A teacher's room of the other game is not this game's.
    host.addRoomTab(new TTabRoom(9, KQRoomKind::TeacherLesson, TKQGoFrameInterface::ChessInternational),
                    QStringLiteral("t"));
    link.dts_CChsSclRspQPINFO(9, QStringLiteral("qp"));
    EXPECT_EQ(TKQNotAvailable::history().count(QStringLiteral("a server record for a lesson room that is not open")),
              2);

    // Lessons without the players are dropped; the collections are logged.
    link.dts_CCRspVIDLIST(0, {});
    link.dts_CCRspSGFUNLIST(0, {});
    link.dts_CCRspSGFUNINFO(QString());
    EXPECT_TRUE(logged(QStringLiteral("the Chinese-chess record collections")));
    EXPECT_TRUE(logged(QStringLiteral("a Chinese-chess record collection")));
    // The review room does not open while no new room may.
    host.mayOpenRoom = false;
    EXPECT_EQ(link.review().dotrs_CrtQPPcRm(), nullptr);
    EXPECT_TRUE(kit.sent.sent.isEmpty());
}

// ---- the league managers' window ----

TEST(LeagueMngLink, OnlyAContestManagerGetsTheWindow)
{
    TSessionKit kit;
    TLeagueHost host;
    TKQZRCntAreaModel model;
    struct TNoNet : TKQNetMsgSender
    {
        void net_SendMsg(const QByteArray&, qint32) override {}
    } net;
    TKQGnrlContestBean bean(*kit.session.sendPort(), net, [] { return QStringLiteral("me01"); });
    TKQLeagueMngLink link(kit.session, host, model, bean);
    EXPECT_FALSE(link.open());
    EXPECT_EQ(link.dialog(), nullptr);
    EXPECT_TRUE(host.calls.isEmpty());

    kit.session.ownUser()->user_typestr = QStringLiteral("0000010");
    ASSERT_TRUE(kit.session.ownUser()->ustype_IsZRCntMng());
    EXPECT_TRUE(link.open());
    std::unique_ptr<QWidget> made(host.made);
    EXPECT_EQ(link.dialog(), qobject_cast<TDlgZRCntMng*>(host.made));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("show %1").arg(TDlgZRCntMng::DlgTypeId)});
    host.calls.clear();
    link.mng_Closed();
    link.mng_ShowMessage(QStringLiteral("hi"));
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("free %1").arg(TDlgZRCntMng::DlgTypeId), "hi"}));
    EXPECT_EQ(link.mng_ErrorText(4), QStringLiteral("error 4"));
    EXPECT_EQ(link.mng_GroupName(3), QStringLiteral("group 3"));
}

// ---- the Go lesson rooms ----

namespace {
class TLessonHost : public TKQRoomsHostStandIn<IKQLessonLinkHost>
{
public:
    using TKQRoomsHostStandIn::TKQRoomsHostStandIn;
    TKQVoiceRelay* voiceRelay() const override { return nullptr; }
    QMenu* lessonsMenu() const override { return nullptr; }
    TKQServListLink* servLists() const override { return nullptr; }
    void sendToUdpServer(const QByteArray& bytes) override { udp << bytes; }
    void showVolume(QWidget*, TACMWaveOut*, bool microphone) override
    {
        calls << QStringLiteral("showVolume %1").arg(microphone);
    }
    qint32 soundVolume(bool microphone) const override { return microphone ? 30 : 70; }
    void studyDialogCanDiagram(qint32 rmid, bool candgm) override
    {
        calls << QStringLiteral("studyDialogCanDiagram %1 %2").arg(rmid).arg(candgm);
    }
    QList<QByteArray> udp;
};
} // namespace

TEST(LessonLink, TheHallsRequestsWaitForTheVoiceRooms)
{
    TSessionKit kit;
    TLessonHost host(QStringLiteral("[MSG]\nMSG_VOICERM=one voice room\n"));
    TKQLessonLink link(kit.session, host);
    // Without a hall a room entry is no lesson's; a lesson may be created.
    EXPECT_TRUE(link.hall_Allows(KQTrs::TKQGONTAct_RMEnterRM, {QStringLiteral("5")}));
    EXPECT_TRUE(link.hall_Allows(KQTrs::TKQGONTAct_SCLCRTRoom, {}));
    EXPECT_FALSE(link.Is_HaveVoiceRm());
    // A recorded-lesson player of any game is a voice room; the Go one refuses a new lesson.
    host.addRoomTab(new TTabRoom(-200, KQRoomKind::CChsVideo), QStringLiteral("p"));
    EXPECT_TRUE(link.Is_HaveVoiceRm());
    EXPECT_TRUE(link.hall_Allows(KQTrs::TKQGONTAct_SCLCRTRoom, {}));
    host.addRoomTab(new TTabRoom(KQRoomRecordPlayer, KQRoomKind::Video), QStringLiteral("p"));
    EXPECT_FALSE(link.hall_Allows(KQTrs::TKQGONTAct_SCLCRTRoom, {}));
    EXPECT_EQ(host.window.messages, QStringList{"one voice room"});
    EXPECT_TRUE(kit.sent.sent.isEmpty());
}

TEST(LessonLink, ServesTheRoomsFromTheSessionAndTheHost)
{
    TSessionKit kit;
    TLessonHost host;
    TKQLessonLink link(kit.session, host);
    EXPECT_EQ(link.USER_INFO().user_id, QStringLiteral("me01"));
    EXPECT_EQ(link.user_Find(QStringLiteral("me01")), kit.session.ownUser());
    EXPECT_EQ(link.user_Find(QStringLiteral("bob")), nullptr);
    kit.session.FbdRm_ChatList = {4};
    kit.session.IS_CanChatAll = false;
    EXPECT_TRUE(link.is_InForbitChatRm(4));
    EXPECT_FALSE(link.is_InForbitChatRm(5));
    EXPECT_FALSE(link.IS_CanChatAll());
    EXPECT_EQ(link.soundVolume(1), 30);
    EXPECT_EQ(link.soundVolume(0), 70);
    // The own id goes to the server's UDP end point.
    link.to_SendUdpMsg();
    EXPECT_EQ(host.udp, QList<QByteArray>{"me01"});
    link.do_SendTrs(KQTrs::TKQGONTAct_SCLCRTRoom, {QStringLiteral("x")});
    ASSERT_EQ(kit.sent.sent.size(), 1);
    EXPECT_EQ(kit.sent.sent[0].second, QStringList{"x"});
    link.update_FormCaption();
    link.opt_FullScreen();
    EXPECT_EQ(host.calls, (QStringList{"updateCaption", "fullScreen"}));
    EXPECT_EQ(link.lessonRoom(), nullptr);
}

// ---- the lottery and reward rooms ----

TEST(PrizeRoomLink, TheRewardCountdownAndTheTabsAreTheSessionsAndTheHosts)
{
    TSessionKit kit;
    kit.session.makeTimers({30000, 90000, 600000});
    TKQRoomsHostStandIn<> host;
    TKQZRContestDftRuleObj rules{QString()};
    rules.pmt_etipt = 42;
    host.rules = &rules;
    kqstandin::THost route;
    class TNoMoney : public IKQMoneyRouteHost
    {
    public:
        explicit TNoMoney(const TKQGOLangDic& l) : m_lang(l) {}
        const TKQGOLangDic& LANG_DIC() const override { return m_lang; }
        TKQGoFrameInterface* get_RoomFrame(qint32, int*) const override { return nullptr; }
        IKQZRAreaMoney* area() const override { return nullptr; }
        bool show_CtGmFullScrMsg(qint32, const QString&) override { return false; }
        void Show_KQFMsgDlg(const QString&) override {}
        IKQSelfMnyAnswers* selfMny() const override { return nullptr; }
        void set_OwnMoney(const QString&, const QString&, const QString&) override {}

    private:
        const TKQGOLangDic& m_lang;
    } money(host.lang());
    TKQPrizeRoomLink link(kit.session, host, route, money, *kit.session.sendPort());

    EXPECT_EQ(link.USER_INFO(), kit.session.ownUser());
    EXPECT_EQ(&link.contestRules(), &rules);
    link.restart_RwdCountdown();
    EXPECT_EQ(link.EntRwdRm_DwCt(), 42);
    EXPECT_TRUE(kit.session.Timer_RwdRm_DwCt->isActive());
    EXPECT_FALSE(link.hall_HasRoom(3));
    EXPECT_EQ(link.get_ErrorResultString(7), QStringLiteral("error 7"));
    link.close_RoomTab(3);
    EXPECT_EQ(host.calls, QStringList{"closeRoom 3 0"});
    link.do_SendTrs(KQTrs::TKQGONTAct_SmcDgm, {});
    EXPECT_EQ(kit.sent.sent.size(), 1);
    // A lottery result goes into its own room only; without the room, nowhere.
    link.send_PrizeNotice(3, QStringLiteral("won"), false);
    EXPECT_TRUE(route.log.calls.isEmpty());
}

// ---- the rooms' bet dialogs ----

TEST(RoomBetDialogs, EachRoomHasOneOfEachAndAMissingRoomAFreeOne)
{
    struct TMoney : IKQMoneyDlgHost
    {
        TKQStandInMainWindow window;
        TKQGoUserInfo user;
        const TKQGoUserInfo* USER_INFO() const override { return &user; }
        const TKQGOLangDic& LANG_DIC() const override { return window.LANG_DIC(); }
        void Show_KQFMsgDlg(const QString&) override {}
        void dts_ZRMny_AppRmidToBet(qint32, qint32, qint64, qint32) override {}
        void dts_ZRMny_AppSendMny(const QString&, const QString&, bool, qint64, qint32) override {}
        QString hall_Nickname(const QString&) const override { return QString(); }
        QWidget* ownerWindow() const override { return nullptr; }
    } money;
    TTabRoom room(30);
    TDlgToBet* bet = KQRoomBetDialog<TDlgToBet>(&room, &money);
    EXPECT_EQ(bet->parent(), &room);
    EXPECT_EQ(KQRoomBetDialog<TDlgToBet>(&room, &money), bet);
    TDlgBetInfo* info = KQRoomBetDialog<TDlgBetInfo>(&room, &money);
    EXPECT_NE(static_cast<QWidget*>(info), static_cast<QWidget*>(bet));
    EXPECT_FALSE(info->testAttribute(Qt::WA_DeleteOnClose));
    std::unique_ptr<TDlgToBet> loose(KQRoomBetDialog<TDlgToBet>(nullptr, &money));
    EXPECT_TRUE(loose->testAttribute(Qt::WA_DeleteOnClose));

    // A hidden dialog is shown centred; a shown one only comes to the front.
    int centred = 0;
    KQShowRoomBetDialog(bet, [&](QWidget* d) {
        ++centred;
        d->show();
    });
    EXPECT_EQ(centred, 1);
    KQShowRoomBetDialog(bet, [&](QWidget*) { ++centred; });
    EXPECT_EQ(centred, 1);
    EXPECT_TRUE(bet->isVisible());
}
