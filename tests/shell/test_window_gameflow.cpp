// The main window's game requests and room entry with the real hall and dialogs: the
// hall's menus go through the window's checks, a received request opens the invitation
// and its answer goes out, and entering a room asks for the password, switches to an
// open tab or stops at the room limit.
#include "CKQShellFixture.h"
#include "support/KQPlainRoom.h"

#include "kqserver/CKQLocalWire.h"
#include "kqserver/CKQLocalHall.h"
#include "lobby/CDialogGameRequest.h"
#include "lobby/CDialogInvate.h"
#include "lobby/CDlgChsGmConsult.h"
#include "lobby/CDialogIptPwdToRm.h"
#include "lobby/CDlgCrtNewRm.h"
#include "protocol/CKQGONETUtils.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace {

TKQGoUserInfo hallUser(const QString& id, const QString& nick)
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_level = 12;
    return u;
}

template <class D>
D* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<D*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class GameFlowWindowTest : public TKQLoggedInFixture
{
protected:
    void SetUp() override
    {
        TKQLoggedInFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (const auto& [id, nick] : {std::pair{"bob", "Bob"}, {"carl", "Carl"}}) {
            const TKQGoUserInfo u = hallUser(QString::fromLatin1(id), QString::fromLatin1(nick));
            form->hall()->user_Add(1, &u, true);
        }
        const TKQGoUserInfo carl = hallUser(QStringLiteral("carl"), QStringLiteral("Carl"));
        form->hall()->user_Add(2, &carl, true);
    }
    // The bodies the server received for an operation, as readable text.
    QStringList bodiesOf(qint32 op) const
    {
        QStringList out;
        for (const auto& m : server.received())
            if (m->get_Head_Operation() == op)
                out << KQWire::describe(m->MSG_Body.get());
        return out;
    }
    void addRoom(qint32 num, qint32 type, bool locked)
    {
        TKQGoRoomInfo r;
        r.room_num = num;
        r.room_type = TKQGoRoomInfo::Type(type);
        r.is_lock = locked;
        form->hall()->roomAll_Add(&r, true);
    }
};

TEST_F(GameFlowWindowTest, HallGoRequestsPassTheWindowsChecks)
{
    ASSERT_FALSE(HasFatalFailure());
    // The menu offers no game to a blocked user; the request goes the menu item's way.
    form->hall()->applyGame(0, QStringLiteral("carl"));
    // The blocked user gets no request; the user sees the notice naming him.
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().second.contains(QStringLiteral("Carl ( carl )"))) << boxes.last().second.toStdString();
    form->hall()->applyGame(0, QStringLiteral("bob"));
    ASSERT_TRUE(server.waitFor([&] { return !bodiesOf(3).isEmpty(); }));
    EXPECT_EQ(bodiesOf(3), QStringList{"\"bob\""});
    EXPECT_TRUE(form->hall()->chatHtml().contains(QStringLiteral("Bob")));
    // The line reads as words do: no blank before a punctuation mark.
    QTextDocument line;
    line.setHtml(form->hall()->chatHtml());
    const QString read = line.toPlainText().replace(QChar(0xa0), QLatin1Char(' '));
    EXPECT_TRUE(read.contains(QStringLiteral("Bob"))) << read.toStdString();
    EXPECT_FALSE(read.contains(QRegularExpression(QStringLiteral("\\s[;,.:!?]")))) << read.toStdString();
}

TEST_F(GameFlowWindowTest, ReceivedRequestOpensTheInvitationAndItsAnswerGoesOut)
{
    ASSERT_FALSE(HasFatalFailure());
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 4, KQWire::S(QStringLiteral("bob"))));
    ASSERT_TRUE(server.waitFor([] { return shownDialog<TDialogInvate>() != nullptr; }));
    TDialogInvate* dlg = shownDialog<TDialogInvate>();
    EXPECT_TRUE(dlg->Label_Userinfo->text().startsWith(QStringLiteral("Bob (")))
        << dlg->Label_Userinfo->text().toStdString();
    EXPECT_EQ(dlg->userid, QStringLiteral("bob"));
    // A second request meanwhile is answered busy at once.
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 4, KQWire::S(QStringLiteral("carl"))));
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 4, KQWire::S(QStringLiteral("bob"))));
    ASSERT_TRUE(server.waitFor([&] { return bodiesOf(4).size() == 2; }));
    // carl is blocked: no answer and the refusal command.
    EXPECT_EQ(bodiesOf(4), (QStringList{"[2, \"carl\"]", "[5, \"bob\"]"}));
    EXPECT_EQ(bodiesOf(110), QStringList{"[\"carl\", \"ps_04\"]"});
    dlg->But_OK->click();
    ASSERT_TRUE(server.waitFor([&] { return bodiesOf(4).size() == 3; }));
    EXPECT_EQ(bodiesOf(4).last(), "[0, \"bob\"]");
    EXPECT_FALSE(form->GameFlow()->USIs_GmApping);

    // While the window is hidden the request is answered without a dialog.
    form->Is_SelfShowWnd = false;
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 4, KQWire::S(QStringLiteral("bob"))));
    ASSERT_TRUE(server.waitFor([&] { return bodiesOf(4).size() == 4; }));
    EXPECT_EQ(bodiesOf(4).last(), "[2, \"bob\"]");
    EXPECT_EQ(shownDialog<TDialogInvate>(), nullptr);
}

// Each game's invitation opens the one invitation dialog, naming that game and sounding
// that game's request, and its refusal reaches the server through that game's answer.
TEST_F(GameFlowWindowTest, EachGamesInvitationNamesAndSoundsItsGame)
{
    ASSERT_FALSE(HasFatalFailure());
    struct Case
    {
        const char* game;
        qint32 type, op, answerOp;
        QString caption;
        QByteArray TKQGoResourceMIX::*sound;
    };
    const TKQGOLangDic& l = form->LANG_DIC();
    const TKQGoResourceMIX* res = form->RES_MIX();
    ASSERT_TRUE(res);
    const Case cases[] = {
        {"Go", MSGTYPE_REQUEST, 4, 4, l.CAP_CPGO, &TKQGoResourceMIX::WAVEHANDLE_REQ},
        {"Chinese chess", MSGTYPE_REPLY, 20004, 20005, l.CAP_CPCCHS, &TKQGoResourceMIX::WAVEHANDLE_CCREQ},
        {"chess", MSGTYPE_REPLY, 30004, 30005, l.CAP_CPICHS, &TKQGoResourceMIX::WAVEHANDLE_ICREQ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const qsizetype answers = bodiesOf(c.answerOp).size();
        waves.clear();
        server.sendBytes(TKQFakeGameServer::frame(c.type, c.op, KQWire::S(QStringLiteral("bob"))));
        ASSERT_TRUE(server.waitFor([] { return shownDialog<TDialogInvate>() != nullptr; }));
        TDialogInvate* dlg = shownDialog<TDialogInvate>();
        EXPECT_TRUE(dlg->windowTitle().endsWith(c.caption)) << dlg->windowTitle().toStdString();
        ASSERT_FALSE((res->*c.sound).isEmpty());
        EXPECT_EQ(waves, QList<QByteArray>{res->*c.sound});
        // Wide enough for the whole title in a desktop's title bar (an 11-point bold font,
        // and room for the bar's buttons).
        QFont bar = dlg->font();
        bar.setPointSize(11);
        bar.setBold(true);
        EXPECT_GE(dlg->width(), QFontMetrics(bar).horizontalAdvance(dlg->windowTitle()) + 100);
        dlg->But_CANCEL->click();
        ASSERT_TRUE(server.waitFor([&] { return bodiesOf(c.answerOp).size() > answers; }));
        ASSERT_TRUE(server.waitFor([] { return shownDialog<TDialogInvate>() == nullptr; }));
    }
}

TEST_F(GameFlowWindowTest, EnteringRoomsAsksSwitchesOrStops)
{
    ASSERT_FALSE(HasFatalFailure());
    addRoom(12, 3, true);
    addRoom(13, 3, false);
    // The locked room's password: cancelled sends nothing, given goes out with the number.
    for (const bool give : {false, true}) {
        QTimer::singleShot(50, [give] {
            auto* pwd = shownDialog<TDialogIptPwdToRm>();
            ASSERT_NE(pwd, nullptr);
            pwd->Edit_Pwd->setText(QStringLiteral("pw"));
            give ? pwd->Btn_Ok->click() : pwd->Btn_Cancel->click();
        });
        form->hall()->enterRoom(12);
    }
    ASSERT_TRUE(server.waitFor([&] { return !bodiesOf(904).isEmpty(); }));
    EXPECT_EQ(bodiesOf(904), QStringList{"[12, \"pw\"]"});

    // A room the user was put out of only tells him so.
    form->session().FbdRm_EnterList << 13;
    form->dotrs_AppComInRoom(13);
    EXPECT_TRUE(boxes.last().second.contains(QStringLiteral(":13>")));
    form->session().FbdRm_EnterList.clear();

    // An open room comes to the front; at five room tabs no other opens.
    for (qint32 n = 20; n < 25; ++n)
        form->add_RoomTab(new TKQPlainRoom(n, KQRoomKind::None), QStringLiteral("room %1").arg(n), KQUnread());
    form->dotrs_AppComInRoom(21);
    EXPECT_EQ(form->get_NowPageRmNum(), 21);
    const qsizetype shown = boxes.size();
    form->dotrs_AppComInRoom(13);
    ASSERT_EQ(boxes.size(), shown + 1);
    EXPECT_TRUE(boxes.last().second.contains(QLatin1Char('5')));
    QTest::qWait(100);
    EXPECT_EQ(bodiesOf(904).size(), 1);
}

// The create-room menu's items open the dialog only while the window takes another room
// tab; at five room tabs each only tells the user so.
TEST_F(GameFlowWindowTest, CreateRoomMenuOpensNoDialogAtTheRoomLimit)
{
    ASSERT_FALSE(HasFatalFailure());
    QMenu* menu = form->hall()->findChild<QMenu*>(QStringLiteral("PopMenu_CrtRoom"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 3);
    // Closes any create-room dialog that opened and counts it.
    int opened = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dlg = shownDialog<TDlgCrtNewRm>()) {
            ++opened;
            dlg->reject();
        }
    });
    closer.start(20);
    menu->actions().first()->trigger();
    EXPECT_EQ(opened, 1) << "below the limit the dialog opens";
    for (qint32 n = 20; n < 25; ++n)
        form->add_RoomTab(new TKQPlainRoom(n, KQRoomKind::None), QStringLiteral("room %1").arg(n), KQUnread());
    for (QAction* item : menu->actions()) {
        SCOPED_TRACE(item->text().toStdString());
        const qsizetype shown = boxes.size();
        item->trigger();
        QTest::qWait(60);
        EXPECT_EQ(opened, 1);
        ASSERT_EQ(boxes.size(), shown + 1);
        EXPECT_TRUE(boxes.last().second.contains(QLatin1Char('5'))) << boxes.last().second.toStdString();
    }
}

TEST_F(GameFlowWindowTest, RoomCreationAndTheRecordedLessonPlayer)
{
    ASSERT_FALSE(HasFatalFailure());
    struct Player : TKQStandInFrame
    {
        Player() : TKQStandInFrame(-100) {}
        KQRoomKind get_RoomType() const override { return KQRoomKind::Video; }
    };
    form->dotrs_AppCrtGameRoom(QStringLiteral("Friendly"), true, QStringLiteral("pw"));
    form->dotrs_AppCrtSCLRM(QStringLiteral("Lesson"), true, false, QString());
    ASSERT_TRUE(server.waitFor([&] { return !bodiesOf(1001).isEmpty(); }));
    EXPECT_EQ(bodiesOf(903), QStringList{"[\"Friendly\", true, \"pw\"]"});
    EXPECT_EQ(bodiesOf(1001), QStringList{"[\"Lesson\", true, false, \"\"]"});
    // While the recorded-lesson player is open no lesson room is created.
    form->add_RoomTab(new Player, QStringLiteral("player"), KQUnread());
    const qsizetype shown = boxes.size();
    form->dotrs_AppCrtSCLRM(QStringLiteral("Lesson"), true, false, QString());
    EXPECT_EQ(boxes.size(), shown + 1);
    QTest::qWait(100);
    EXPECT_EQ(bodiesOf(1001).size(), 1);
}

TEST_F(GameFlowWindowTest, PlayRoomsReachTheWindowThroughTheirHost)
{
    ASSERT_FALSE(HasFatalFailure());
    IKQGoPlayRoomHost* host = KQGoPlayRoomHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->get_UserInfo_InAll(QStringLiteral("bob")), form->hall()->get_UserInfo_InAll(QStringLiteral("bob")));
    EXPECT_EQ(host->own_UserInfo(), form->USER_INFO());
    EXPECT_TRUE(host->user_IsInPS(QStringLiteral("carl")));
    EXPECT_FALSE(host->user_IsInFD(QStringLiteral("carl")));
    host->set_GmRsting(true);
    EXPECT_TRUE(form->GameFlow()->USIs_GmRsting);
    host->set_GmRsting(false);
    EXPECT_FALSE(form->GameFlow()->USIs_GmRsting);
    EXPECT_TRUE(host->get_GMApplyWebStr_Go(QStringLiteral("bob")).contains(QStringLiteral("Bob")));
    EXPECT_TRUE(host->get_GMApplyWebStr_Go(QStringLiteral("nobody")).isEmpty());
    host->do_SendTrs(KQTrs::TKQGONTAct_PlayGoStone, {"7", "1", "3", "3", "1790", "3"});
    host->dotrs_ReqAddUserToSAct(3, QStringLiteral("bob"));
    ASSERT_TRUE(server.waitFor([&] { return !bodiesOf(701).isEmpty() && !bodiesOf(140).isEmpty(); }));
    EXPECT_EQ(bodiesOf(140), QStringList{"\"bob\""});
}

TEST_F(GameFlowWindowTest, ArrangedRoomOpensAndAGivenUpProposalClosesItsDialog)
{
    ASSERT_FALSE(HasFatalFailure());
    using namespace KQWire;
    // The server opens room 30 for bob's game with the own user as challenger.
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_BROADCAST, 107, Q(I(30), I(2), S("bob"), S("alice"))));
    ASSERT_TRUE(server.waitFor([&] { return form->get_GamePlayRoom(30) != nullptr; }));
    EXPECT_EQ(form->get_NowPageRmNum(), 30);
    EXPECT_TRUE(form->GameFlow()->USIs_GmRsting);
    IKQGoPlayRoomCtrl* room = form->get_GamePlayRoom(30);
    ASSERT_TRUE(room->get_UserRoom() && room->get_UserChallenger());
    EXPECT_EQ(room->get_UserRoom()->user_id, "bob");

    // bob's proposal opens the conditions dialog; he gives up before it is answered.
    TKQLocalRoom proposal;
    proposal.num = 30;
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REQUEST, 602, proposal.arrangementOrDefault()));
    ASSERT_TRUE(server.waitFor([] { return shownDialog<TDialogGameRequest>() != nullptr; }));
    EXPECT_FALSE(shownDialog<TDialogGameRequest>()->Is_FirstShow);
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 601, Q(I(1), I(30))));
    ASSERT_TRUE(server.waitFor([] { return shownDialog<TDialogGameRequest>() == nullptr; }));
    EXPECT_FALSE(form->GameFlow()->USIs_GmRsting);
    QTest::qWait(100);
    EXPECT_TRUE(bodiesOf(601).isEmpty());
    EXPECT_TRUE(bodiesOf(602).isEmpty());
}

// The server opening the play room of an accepted request withdraws the user's ready mark
// of that game in the hall, and only of that game; the server hears it once.
TEST_F(GameFlowWindowTest, OpenedGameRoomWithdrawsTheHallsReadyMarkOfItsGame)
{
    ASSERT_FALSE(HasFatalFailure());
    using namespace KQWire;
    struct Case
    {
        const char* game;
        int chessType;
        qint32 type;
        qint32 op;
        qint32 roomid;
    };
    const Case cases[] = {
        {"Go", 0, MSGTYPE_BROADCAST, 107, 31},
        {"Chinese chess", 1, MSGTYPE_REPLY, 20007, 32},
        {"chess", 2, MSGTYPE_REPLY, 30007, 33},
    };
    TFrameHall* hall = form->hall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const QString ready = QStringLiteral("[%1, 1]").arg(c.chessType);
        const QString withdrawn = QStringLiteral("[%1, 2]").arg(c.chessType);
        const qsizetype before = bodiesOf(20).size();
        hall->SBtn_RdyGm[c.chessType]->click();
        ASSERT_TRUE(server.waitFor([&] { return bodiesOf(20).contains(ready); }));
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(hall->isReady(g), g == c.chessType) << g;

        server.sendBytes(TKQFakeGameServer::frame(c.type, c.op, Q(I(c.roomid), I(2), S("bob"), S("alice"))));
        ASSERT_TRUE(server.waitFor([&] { return bodiesOf(20).contains(withdrawn); }));
        for (int g = 0; g < 3; ++g)
            EXPECT_FALSE(hall->isReady(g)) << g;
        EXPECT_EQ(bodiesOf(20).mid(before), (QStringList{ready, withdrawn}));
        form->GameFlow()->USIs_GmRsting = false;
    }
}

// Marking ready for a game writes the ready notice into the hall's pane, once per mark
// (withdrawing writes none), and each ready button shows the picture of its state.
TEST_F(GameFlowWindowTest, MarkingReadyWritesTheNoticeAndTheButtonsShowTheirState)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrameHall* hall = form->hall();
    const QString notice = form->LANG_DIC().GAME_RDYSYSTP;
    ASSERT_FALSE(notice.isEmpty());
    const auto notices = [&] { return hall->chatHtml().count(notice); };
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        QToolButton* button = hall->SBtn_RdyGm[g];
        EXPECT_FALSE(button->icon().isNull()) << "not ready";
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << "the caption beside the picture";
        const qint64 notReadyPicture = button->icon().cacheKey();
        const int before = notices();
        const qsizetype sent = bodiesOf(20).size();
        button->click();
        ASSERT_TRUE(server.waitFor([&] { return bodiesOf(20).size() > sent; }));
        EXPECT_EQ(notices(), before + 1);
        EXPECT_FALSE(button->icon().isNull()) << "ready";
        EXPECT_NE(button->icon().cacheKey(), notReadyPicture);
        // withdrawn from outside (a game began): no notice, the not-ready picture again
        hall->dts_NmGmRdyOrCnl(g, false, true);
        EXPECT_EQ(notices(), before + 1);
        EXPECT_FALSE(button->icon().isNull());
    }
}

// The contest area sets each game's contest buttons active or idle; each shows the picture
// of its state beside its caption.
TEST_F(GameFlowWindowTest, ContestButtonsShowThePictureOfTheirState)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrameHall* hall = form->hall();
    using Set = void (TFrameHall::*)(int, bool, const QString&, bool);
    const struct
    {
        const char* what;
        Set set;
        QToolButton* const* buttons;
    } cases[] = {
        {"personal score", &TFrameHall::reSet_PsCntBtn, hall->SBtn_AppPSCt},
        {"double score", &TFrameHall::reSet_DbCntBtn, hall->SBtn_DbScr},
    };
    for (const auto& c : cases)
        for (int g = 0; g < 3; ++g) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(g));
            QToolButton* b = c.buttons[g];
            (hall->*c.set)(g, false, QStringLiteral("Take part"), true);
            EXPECT_FALSE(b->icon().isNull()) << "idle";
            EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            EXPECT_EQ(b->text(), QStringLiteral("Take part"));
            const qint64 idle = b->icon().cacheKey();
            (hall->*c.set)(g, true, QStringLiteral("Leave"), true);
            EXPECT_FALSE(b->icon().isNull()) << "active";
            EXPECT_NE(b->icon().cacheKey(), idle);
        }
}

// The first proposal of a rated chess game in an own new room: the colour is fixed when
// the two players' levels in that game are one apart (black for the stronger player),
// and free otherwise.
TEST_F(GameFlowWindowTest, RatedChessProposalLocksTheColourOfPlayersOneLevelApart)
{
    ASSERT_FALSE(HasFatalFailure());
    using namespace KQWire;
    struct Case
    {
        const char* what;
        qint32 roomOp; // the server's notice that the play room opened
        qint32 TKQGoUserInfo::*level;
        qint32 own, other;
        int colour; // the fixed colour item, -1 free
    };
    const Case cases[] = {
        {"Chinese chess, one level weaker", 20007, &TKQGoUserInfo::us_cchs_level, 5, 4, 1},
        {"Chinese chess, one level stronger", 20007, &TKQGoUserInfo::us_cchs_level, 5, 6, 0},
        {"Chinese chess, two levels apart", 20007, &TKQGoUserInfo::us_cchs_level, 5, 7, -1},
        {"chess, one level weaker", 30007, &TKQGoUserInfo::us_ichs_level, 8, 7, 1},
    };
    qint32 roomid = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const_cast<TKQGoUserInfo*>(form->USER_INFO())->*c.level = c.own;
        TKQGoUserInfo bob = hallUser(QStringLiteral("bob"), QStringLiteral("Bob"));
        bob.*c.level = c.other;
        form->hall()->user_Add(1, &bob, true);
        ++roomid;
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, c.roomOp, Q(I(roomid), I(1), S("alice"), S("bob"))));
        ASSERT_TRUE(server.waitFor([] { return shownDialog<TDlgChsGmConsult>() != nullptr; }));
        TDlgChsGmConsult* dlg = shownDialog<TDlgChsGmConsult>();
        EXPECT_EQ(dlg->CBox_GmType->currentIndex(), 0) << "rated";
        EXPECT_EQ(!dlg->CBox_StCol->isEnabled(), c.colour >= 0);
        if (c.colour >= 0) {
            EXPECT_EQ(dlg->CBox_StCol->currentIndex(), c.colour);
        }
        dlg->reject();
        ASSERT_TRUE(server.waitFor([] { return shownDialog<TDlgChsGmConsult>() == nullptr; }));
        form->GameFlow()->USIs_GmRsting = false;
    }
}

// An accepted game request of any game withdraws the user's waiting registration for a
// double-score game of that game, and of no other, before the game type goes out.
TEST_F(GameFlowWindowTest, AcceptedRequestWithdrawsTheDoubleScoreWaitOfItsGame)
{
    ASSERT_FALSE(HasFatalFailure());
    using namespace KQWire;
    struct Case
    {
        const char* game;
        int chessType;
        qint32 answerOp;
        qint32 typeOp;
    };
    const Case cases[] = {
        {"Go", 0, 3, 6},
        {"Chinese chess", 1, 20006, 20008},
        {"chess", 2, 30006, 30008},
    };
    TKQZRCntSelfInfo& own = form->ContestLink()->model().ZRCnt_SelfPtPMng;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        own.dbcnt_sts_go = own.dbcnt_sts_cc = own.dbcnt_sts_ic = 1;
        const qsizetype cancels = bodiesOf(3653).size();
        const qsizetype types = bodiesOf(c.typeOp).size();
        server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, c.answerOp, Q(I(0), S("bob"), B(false))));
        ASSERT_TRUE(server.waitFor([&] { return bodiesOf(c.typeOp).size() > types; }));
        EXPECT_EQ(bodiesOf(3653).mid(cancels), QStringList{QStringLiteral("[\"alice\", %1]").arg(c.chessType)});
        EXPECT_EQ(bodiesOf(c.typeOp).mid(types), QStringList{"[2, \"bob\"]"});
    }
}
