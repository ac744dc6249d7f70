// What the real main window serves its rooms, hall and dialogs: the one "not available"
// place, the leave request of a room whose frame is gone, the refusal sent back to a
// blocked sender, the user menu's blocked-user rule, the boxes with the do-not-remind
// box, and a play room's question that outlives its room.
#include "CKQShellFixture.h"

#include "core/CKQGoUtils.h"
#include "shell/dialogs/CDlgSelfMny.h"

#include "kqserver/CKQLocalWire.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/links/CKQRoomDeliveries.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "support/KQMenuItems.h"
#include "support/KQPlainRoom.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QUdpSocket>

namespace {

TKQGoUserInfo hallUser(const QString& id, const QString& nick)
{
    TKQGoUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.user_level = 12;
    return u;
}

void add(TKQGONETSERSequenceObject& s, const char* v)
{
    s.append(std::make_unique<TKQGONETSERStringObject>(QString::fromLatin1(v)));
}
template <class... T>
TKQSERObjectPtr seq(T&&... v)
{
    auto s = std::make_unique<TKQGONETSERSequenceObject>();
    (add(*s, std::forward<T>(v)), ...);
    return s;
}

} // namespace

class WiringWindowTest : public TKQLoggedInFixture
{
protected:
    void SetUp() override
    {
        TKQLoggedInFixture::SetUp();
        if (HasFatalFailure())
            return;
        const TKQGoUserInfo bob = hallUser(QStringLiteral("bob"), QStringLiteral("Bob"));
        const TKQGoUserInfo carl = hallUser(QStringLiteral("carl"), QStringLiteral("Carl"));
        form->hall()->user_Add(1, &bob, true);
        form->hall()->user_Add(1, &carl, true);
        form->hall()->user_Add(2, &carl, true); // carl is on the blocked list
    }
    QStringList bodiesOf(qint32 op) const
    {
        QStringList out;
        for (const auto& m : server.received())
            if (m->get_Head_Operation() == op)
                out << KQWire::describe(m->MSG_Body.get());
        return out;
    }
};

// A hall item whose window comes later tells the user and leaves its name in the log:
// the user menu's Chinese-chess game request.
// The game requests of the window's user menu, as a room shows it: each game's request
// goes out and the request line reaches the room; outside a room nothing is asked.
TEST_F(WiringWindowTest, TheUserMenusGameRequestsGoOutAndLineTheRoom)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGoUserInfo bob;
    bob.user_id = QStringLiteral("bob");
    bob.user_nickname = QStringLiteral("Bobby");
    bob.user_typestr = QStringLiteral("0000000");
    form->hall()->user_Add(1, &bob, true);
    QStringList shown;
    form->add_RoomTab(new TKQPlainRoom(12, KQRoomKind::Play), QStringLiteral("12"), KQRecorded(shown));
    const struct
    {
        const char* item;
        qint32 op;
    } cases[] = {{"MenuUs_AplyGO", 3}, {"MenuUs_AplyCCHS", 20003}, {"MenuUs_AplyICHS", 30003}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* apply = kqMenuItem(form->PopMenu_User, c.item);
        ASSERT_NE(apply, nullptr);
        form->UsOpeMenu_rec.OPE_USERID = QStringLiteral("bob");
        form->UsOpeMenu_rec.ROOM_ID = 0;
        const int before = countOp(c.op);
        apply->trigger();
        QTest::qWait(50);
        EXPECT_EQ(countOp(c.op), before) << "outside a room";
        shown.clear();
        form->UsOpeMenu_rec.ROOM_ID = 12;
        apply->trigger();
        EXPECT_TRUE(server.waitFor([&] { return countOp(c.op) > before; }));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("notice("))) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(QStringLiteral("Bobby")));
    }
}

// Leaving a room tells the server even when the room's frame is gone already.
TEST_F(WiringWindowTest, LeavingARoomWithoutItsFrameStillTellsTheServer)
{
    ASSERT_FALSE(HasFatalFailure());
    form->post_CloseRoom(77, true);
    form->post_CloseRoom(78, false);
    ASSERT_TRUE(server.waitFor([&] { return !bodiesOf(990).isEmpty(); }));
    QTest::qWait(50);
    EXPECT_EQ(bodiesOf(990), QStringList{QStringLiteral("[77, \"%1\"]").arg(form->get_OwnUserId())});
}

// A short message from a blocked user is refused with "ps_02" and shows nothing; the
// user menu offers such a user neither a message nor money.
TEST_F(WiringWindowTest, BlockedUsersGetTheRefusalAndNoMessageOrMoneyItems)
{
    ASSERT_FALSE(HasFatalFailure());
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 152, seq("carl", "hello")));
    ASSERT_TRUE(server.waitFor([&] { return !bodiesOf(110).isEmpty(); }));
    EXPECT_EQ(bodiesOf(110), QStringList{QStringLiteral("[\"carl\", \"ps_02\"]")});

    QMenu* menu = form->PopMenu_User;
    QAction* msg = kqMenuItem(menu, "MenuUs_SdMsg");
    QAction* money = kqMenuItem(menu, "MenuUs_TrsMoney");
    ASSERT_TRUE(msg && money);
    for (const auto& [usid, enabled] : {std::pair{"carl", false}, {"bob", true}}) {
        form->UsOpeMenu_rec.OPE_USERID = QString::fromLatin1(usid);
        menu->popup(QPoint(10, 10));
        EXPECT_EQ(msg->isEnabled(), enabled) << usid;
        EXPECT_EQ(money->isEnabled(), enabled) << usid;
        menu->close();
    }
    EXPECT_TRUE(msg->isEnabled()) << "closing the menu gives the items back";
}

// The boxes with the do-not-remind box answer yes or no and whether the box was ticked.
TEST_F(WiringWindowTest, RemindBoxesAnswerWithTheirBox)
{
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        int answer;
        int yes;
        bool ticked;
    } cases[] = {{1, 1, false}, {2, 2, false}, {1 + TZRMForm::RemindBoxTicked, 1, true}, {2 + 16, 2, true}};
    for (const auto& c : cases) {
        answers[5] = c.answer;
        bool ticked = !c.ticked;
        EXPECT_EQ(form->Show_KQFMsgDlg_UsSure_Rmd(QStringLiteral("sure?"), ticked), c.yes) << c.answer;
        EXPECT_EQ(ticked, c.ticked) << c.answer;
    }
    answers[4] = TZRMForm::RemindBoxTicked;
    bool ticked = false;
    form->Show_KQFMsgDlg_Rmd(QStringLiteral("note"), ticked);
    EXPECT_TRUE(ticked);
    boxes.clear();
    form->Show_KQFMsgDlg_Rmd(QString(), ticked);
    EXPECT_TRUE(boxes.isEmpty()) << "an empty text shows nothing";
    EXPECT_FALSE(ticked);
}

// A question of a play room that loses its room meanwhile (the tabs freed, as a lost
// connection frees them) leaves the freed room alone and answers nothing.
TEST_F(WiringWindowTest, APlayRoomQuestionOutlivingItsRoomAnswersNothing)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGoFrameInterface* frame = KQMakeGoPlayRoom(nullptr, 31, KQRoomKind::Play);
    form->add_RoomTab(frame, QStringLiteral("31"), KQRoomDelivery(*static_cast<TFramePlayGoRoom*>(frame)));
    IKQGoPlayRoomCtrl* room = KQGoPlayRoomCtrl(frame);
    ASSERT_NE(room, nullptr);
    room->add_Mainuser(form->USER_INFO(), form->hall()->get_UserInfo_InAll(QStringLiteral("bob")));
    TKQGOGameRuleInfo rule;
    TKQGOGameRuleInfo::set_Default_GMRule(&rule);
    rule.stone_col = 1;
    room->set_Rule(rule);
    room->set_GameStart();
    ASSERT_TRUE(room->is_InGaming());
    QTest::qWait(50);
    const int regrets = countOp(703);
    bool asked = false;
    TZRMForm* window = form.get();
    answers.clear();
    // The fixture's hook answers; the room goes while its question is open.
    QObject::connect(form.get(), &TZRMForm::messageShown, form.get(), [&, window](const QString&) {
        if (!asked) {
            asked = true;
            window->free_AllRoomTabs();
        }
    });
    room->game_ShowRegret();
    EXPECT_TRUE(asked);
    EXPECT_EQ(form->get_RoomFrame(31), nullptr);
    QTest::qWait(100);
    EXPECT_EQ(countOp(703), regrets) << "no answer for a room that is gone";
}

class LoginWiringTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        createForm();
        if (!HasFatalFailure())
            routeToFakes(0);
    }
};

// Without a keyring the keep-password box stays off after a failed login gives the
// controls back; Enter with an empty password tells the user once.
TEST_F(LoginWiringTest, KeepPasswordBoxAndEmptyPassword)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrameLogin* login = form->frame_login();
    const bool keyring = form->usActs()->canKeepPasswords();
    EXPECT_EQ(login->CheckBox_SavePwd->isEnabled(), keyring);
    login->set_LogCtrlEnable(false);
    login->set_LogCtrlEnable(true);
    EXPECT_EQ(login->CheckBox_SavePwd->isEnabled(), keyring);
    EXPECT_TRUE(login->Btn_Login->isEnabled());

    login->Edit_UserPWD->clear();
    boxes.clear();
    login->Edit_UserPWD->setFocus();
    QTest::keyClick(login->Edit_UserPWD, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(boxTexts(), QStringList{form->LANG_DIC().ERR_USERPWDINPUTERROR});
}

// The server list names its server by host name: entering a voice lesson sends the own id
// to the UDP end point resolved at login.
TEST_F(LoginWiringTest, VoiceEntryGoesToTheResolvedHost)
{
    ASSERT_FALSE(HasFatalFailure());
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto& route = form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
    route.SRount_IP = QStringLiteral("localhost");
    route.SRount_UdpPt = udp.localPort();
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    while (udp.hasPendingDatagrams())
        udp.receiveDatagram(); // what the login sent
    TKQGoRoomInfo lesson;
    lesson.room_num = 12;
    lesson.room_type = TKQGoRoomInfo::Type::Lesson; // a lesson room with voice
    form->hall()->roomAll_Add(&lesson, true);
    form->dotrs_AppComInRoom(12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return udp.hasPendingDatagrams(); }, 2000));
    EXPECT_EQ(udp.receiveDatagram().data(), form->get_OwnUserId().toUtf8());
}

// A host name is looked up beside the connection: the window goes on at once and takes the
// address when the answer comes. A new login drops a lookup still running, and an address
// given as digits needs no lookup.
TEST_F(LoginWiringTest, TheHostNameIsLookedUpWithoutWaiting)
{
    ASSERT_FALSE(HasFatalFailure());
    auto& route = form->SERVLIST_DIC()->Server_List[0]->Server_Rount[0];
    route.SRount_IP = QStringLiteral("localhost");
    form->opt_Login();
    EXPECT_TRUE(form->udpServer().isNull()) << "the answer comes later";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->udpServer().isNull(); }, 5000));
    EXPECT_EQ(form->udpServer(), QHostAddress(QHostAddress::LocalHost));

    const struct
    {
        const char *first, *second, *address;
    } cases[] = {{"localhost", "127.0.0.2", "127.0.0.2"}, {"127.0.0.3", "127.0.0.4", "127.0.0.4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        route.SRount_IP = QString::fromLatin1(c.first);
        form->opt_Login();
        route.SRount_IP = QString::fromLatin1(c.second);
        form->opt_Login();
        EXPECT_EQ(form->udpServer(), QHostAddress(QString::fromLatin1(c.address)));
        QTest::qWait(300);
        EXPECT_EQ(form->udpServer(), QHostAddress(QString::fromLatin1(c.address)))
            << "a dropped lookup changes nothing";
    }
}

// After login the window enters the running contest rooms where the own user plays and
// that are not open.
TEST_F(WiringWindowTest, ContestRoomsOfTheOwnUserAreEnteredAfterLogin)
{
    ASSERT_FALSE(HasFatalFailure());
    TKQGoUserInfo me = *form->USER_INFO();
    me.user_nickname = QStringLiteral("Alice");
    form->update_OwnUserInfo(me);
    const struct
    {
        qint32 num, type, status;
        const char *black, *white;
    } rooms[] = {{51, 11, 2, "Alice", "Bob"},
                 {52, 11, 3, "Bob", "Alice"},
                 {53, 11, 1, "Alice", "Bob"},
                 {54, 11, 2, "Bob", "Carl"},
                 {55, 2, 2, "Alice", "Bob"}};
    for (const auto& r : rooms) {
        TKQGoRoomInfo info;
        info.room_num = r.num;
        info.room_type = TKQGoRoomInfo::Type(r.type);
        info.room_status = r.status;
        info.room_bknickname = QString::fromLatin1(r.black);
        info.room_wtnickname = QString::fromLatin1(r.white);
        form->hall()->roomAll_Add(&info, true);
    }
    auto* check = form->findChild<QTimer*>(QStringLiteral("Timer_CntRmCheck"));
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->isActive()) << "started at the end of the login";
    check->start(10);
    ASSERT_TRUE(server.waitFor([&] { return bodiesOf(904).size() >= 2; }));
    QTest::qWait(50);
    EXPECT_EQ(bodiesOf(904), (QStringList{"[51, \"\"]", "[52, \"\"]"}));
}

// A donation to a group from the own-money dialog: the server's answer, refusal or success,
// gives the dialog its button back and tells the user in its memo.
TEST_F(WiringWindowTest, DonationAnswersReachTheOwnMoneyDialog)
{
    using namespace KQWire;
    TDlgSelfMny* money = form->toShowDlg_SelfMny();
    ASSERT_TRUE(money);
    const TKQGOLangDic& lang = form->LANG_DIC();
    money->SBtn_SdGpMny_OK->setEnabled(false);
    server.sendBytes(TKQFakeGameServer::frame(MSGTYPE_REPLY, 2242, Q(I(13011))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return money->SBtn_SdGpMny_OK->isEnabled(); }, 2000));
    EXPECT_TRUE(money->Memo_ZrMnyInfo->toPlainText().endsWith(lang.USGP_SDMNY_OVFWSF));

    money->SBtn_SdGpMny_OK->setEnabled(false);
    server.sendBytes(TKQFakeGameServer::frame(
        MSGTYPE_REPLY, 2241,
        Q(S(QStringLiteral("alice")), S(QStringLiteral("Alice")), I(3), S(QStringLiteral("12000000")), S(QString()),
          S(QStringLiteral("90000000")), S(QStringLiteral("600000")), I(7), I(2))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return money->SBtn_SdGpMny_OK->isEnabled(); }, 2000));
    EXPECT_TRUE(money->Memo_ZrMnyInfo->toPlainText().contains(TKQGoUtils::to_splitMoneyStr(QStringLiteral("12000000"))))
        << money->Memo_ZrMnyInfo->toPlainText().toStdString();
    money->close();
}
