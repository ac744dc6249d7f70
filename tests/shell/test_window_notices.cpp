// The main window takes the platform notices from the connection: the chat ban on the
// whole platform, a call for a manager, the removal from the platform, the server's
// copy of the settings; it sends the settings back and brings back the hall when a room
// closes.
#include "CKQShellFixture.h"
#include "KQStudyDialogsInWindow.h"
#include "controls/CKQWebPane.h"
#include "support/KQLockedKeyring.h"
#include "support/KQPlainRoom.h"

#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQWrdLabel.h"
#include "lobby/CKQUsActMng.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQGONTActLogin.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "support/KQShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <variant>

namespace {
using TValue = std::variant<qint32, QString, bool>;

TKQSERObjectPtr sequence(std::initializer_list<TValue> values)
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    for (const TValue& v : values) {
        if (const auto* i = std::get_if<qint32>(&v))
            body->append(std::make_unique<TKQGONETSERIntegerObject>(*i));
        else if (const auto* s = std::get_if<QString>(&v))
            body->append(std::make_unique<TKQGONETSERStringObject>(*s));
        else
            body->append(std::make_unique<TKQGONETSERBooleanObject>(std::get<bool>(v)));
    }
    return body;
}

} // namespace

class NoticesWindowTest : public TKQLoggedInFixture
{
protected:
    void becomeManager()
    {
        TKQGoUserInfo own;
        own.update_User(form->USER_INFO());
        own.user_typestr = QStringLiteral("0000100000");
        form->update_OwnUserInfo(own);
    }
    bool boxShown(int kind, const QString& part) const
    {
        for (const auto& b : boxes)
            if (b.first == kind && b.second.contains(part))
                return true;
        return false;
    }
};

TEST_F(NoticesWindowTest, ChatBanOnThePlatformComesAndGoes)
{
    ASSERT_FALSE(HasFatalFailure());
    const int shown = int(boxes.size());
    server.sendBytes(TKQFakeGameServer::frame(1, 2005, sequence({QString("u1"), 300, true, true})));
    ASSERT_TRUE(server.waitFor([&] { return !form->session().IS_CanChatAll; }));
    EXPECT_GE(form->session().fbtmsg_dwct, 300);
    EXPECT_TRUE(form->session().Tm_ChkPmtMsg->isActive());
    // A manager's ban is told to the user.
    EXPECT_EQ(int(boxes.size()), shown + 1);

    server.sendBytes(TKQFakeGameServer::frame(1, 2005, sequence({QString("u1"), 0, false, false})));
    ASSERT_TRUE(server.waitFor([&] { return form->session().IS_CanChatAll; }));
}

// The study dialog of each game, shown on a record with diagrams allowed and in its
// study mode: under the platform's chat ban its diagram button goes, and when the ban is
// lifted it comes back as it was.
TEST_F(NoticesWindowTest, TheStudyDialogsDiagramButtonFollowsThePlatformsChatBan)
{
    ASSERT_FALSE(HasFatalFailure());
    const auto& cases = KQStudies::kStudyDialogs;
    QList<QWidget*> buttons;
    for (const auto& c : cases) {
        QDialog* dlg = c.open(*form);
        ASSERT_TRUE(dlg && dlg->isVisible()) << c.name;
        auto* study = dlg->findChild<QAbstractButton*>(QStringLiteral("Btn_Study"));
        ASSERT_TRUE(study) << c.name;
        study->click();
        QWidget* b = dlg->findChild<QWidget*>(QStringLiteral("Btn_SdScmDgm"));
        ASSERT_TRUE(b) << c.name;
        ASSERT_TRUE(b->isVisibleTo(dlg) && b->isEnabled()) << c.name << ": usable in the study";
        buttons << b;
    }
    server.sendBytes(TKQFakeGameServer::frame(1, 2005, sequence({QString("u1"), 300, true, false})));
    ASSERT_TRUE(server.waitFor([&] { return !form->session().IS_CanChatAll; }));
    for (int i = 0; i < buttons.size(); ++i)
        EXPECT_FALSE(buttons[i]->isVisibleTo(buttons[i]->window())) << cases[i].name << ": shown under the ban";

    server.sendBytes(TKQFakeGameServer::frame(1, 2005, sequence({QString("u1"), 0, false, false})));
    ASSERT_TRUE(server.waitFor([&] { return form->session().IS_CanChatAll; }));
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i]->isVisibleTo(buttons[i]->window())) << cases[i].name << ": gone after the ban";
        EXPECT_TRUE(buttons[i]->isEnabled()) << cases[i].name << ": back but not usable";
    }
    for (QWidget* b : buttons)
        b->window()->hide();
}

// A chat ban in one room, and its lifting, reach the study dialog of each game that posts
// into that room: its "to room" entry follows the room; a ban in another room leaves it.
TEST_F(NoticesWindowTest, ARoomsChatBanReachesTheStudyDialogsOfThatRoom)
{
    ASSERT_FALSE(HasFatalFailure());
    const auto room = [](QDialog* d, qint32 rmid) {
        if (auto* g = qobject_cast<TDialogGameLookOn*>(d))
            g->set_DlgRoomNum(rmid);
        else if (auto* c = dynamic_cast<TDlgCChsQPStudy*>(d))
            c->set_RoomNum(rmid);
        else if (auto* i = dynamic_cast<TDlgIChsQPStudy*>(d))
            i->set_RoomNum(rmid);
    };
    const auto toRoom = [](QDialog* d) {
        if (auto* g = qobject_cast<TDialogGameLookOn*>(d))
            return g->Is_CanDgmToRm;
        if (auto* c = dynamic_cast<TDlgCChsQPStudy*>(d))
            return c->Is_CanDgmToRm;
        auto* i = dynamic_cast<TDlgIChsQPStudy*>(d);
        return i && i->Is_CanDgmToRm;
    };
    QList<QDialog*> dialogs;
    for (const auto& c : KQStudies::kStudyDialogs) {
        QDialog* dlg = c.open(*form);
        ASSERT_TRUE(dlg && dlg->isVisible()) << c.name;
        room(dlg, 12);
        ASSERT_TRUE(toRoom(dlg)) << c.name;
        dialogs << dlg;
    }
    const struct
    {
        const char* name;
        qint32 op, rmid;
        bool toRoom;
    } steps[] = {
        {"a ban in another room", 164, 13, true},
        {"the ban in the room", 164, 12, false},
        {"the ban lifted", 166, 12, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        server.sendBytes(TKQFakeGameServer::frame(1, s.op, std::make_unique<TKQGONETSERIntegerObject>(s.rmid)));
        ASSERT_TRUE(server.waitFor([&] { return form->session().FbdRm_ChatList.contains(s.rmid) == (s.op == 164); }));
        for (int i = 0; i < dialogs.size(); ++i)
            EXPECT_EQ(toRoom(dialogs[i]), s.toRoom) << KQStudies::kStudyDialogs[i].name;
    }
    for (QDialog* d : dialogs)
        d->hide();
}

TEST_F(NoticesWindowTest, ManagerCallOffersTheRoomToManagersOnly)
{
    ASSERT_FALSE(HasFatalFailure());
    // Entering room 7 is refused with a message, which shows that the entry was asked.
    form->session().FbdRm_EnterList = {7};
    struct Case
    {
        const char* name;
        bool manager;
        int answer;
        bool asked;
        bool entered;
    };
    const Case cases[] = {
        {"a player is not asked", false, 1, false, false},
        {"a manager who goes there", true, 1, true, true},
        {"a manager who stays", true, 2, true, false},
    };
    const QString rmText = form->LANG_DIC().USER_HALLRMCD + "=7";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.manager)
            becomeManager();
        answers[1] = c.answer;
        boxes.clear();
        server.sendBytes(TKQFakeGameServer::frame(1, 2009, sequence({7, QString("bob"), 1, QString()})));
        // A silent chat ban behind the call shows that the call was read.
        server.sendBytes(TKQFakeGameServer::frame(1, 2005, sequence({QString("u1"), 30, true, false})));
        ASSERT_TRUE(server.waitFor([&] { return !form->session().IS_CanChatAll; }));
        form->session().IS_CanChatAll = true;
        EXPECT_EQ(boxShown(1, rmText), c.asked) << boxTexts().join(" / ").toStdString();
        EXPECT_EQ(boxShown(0, QString()), c.entered) << boxTexts().join(" / ").toStdString();
    }
}

TEST_F(NoticesWindowTest, SettingsFromTheServerGoBackUnchanged)
{
    ASSERT_FALSE(HasFatalFailure());
    server.sendBytes(
        TKQFakeGameServer::frame(1, 203, sequence({false, true, false, true, true, true, true, true, false})));
    ASSERT_TRUE(server.waitFor([&] { return !form->SETTING_DIC()->INFO_USER_IsAcGrpCt; }));
    EXPECT_FALSE(form->SETTING_DIC()->INFO_USER_IsGmInvate);
    EXPECT_FALSE(form->USER_INFO()->is_invated);
    EXPECT_TRUE(form->USER_INFO()->us_cchs_isinvated);
    EXPECT_FALSE(form->USER_INFO()->us_ichs_isinvated);

    const int before = countOp(201);
    form->dotrs_ReqUpdateUserSetInfo();
    ASSERT_TRUE(server.waitFor([&] { return countOp(201) > before; }));
    const TKQTrsBodyReader sent(server.received().back()->MSG_Body.get());
    ASSERT_EQ(sent.count(), 9);
    const bool expected[] = {false, true, false, true, true, true, true, true, false};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(sent.get<bool>(i), expected[i]) << i;
}

TEST_F(NoticesWindowTest, UserInformationIsAskedByIdOrNickname)
{
    ASSERT_FALSE(HasFatalFailure());
    const int before = countOp(120);
    form->dotrs_ReqUserInfo(QStringLiteral("Bob"), 2, false);
    ASSERT_TRUE(server.waitFor([&] { return countOp(120) > before; }));
    const TKQTrsBodyReader sent(server.received().back()->MSG_Body.get());
    EXPECT_EQ(sent.get<qint32>(0), 1004);
    EXPECT_EQ(sent.get<QString>(1), QStringLiteral("Bob"));
    EXPECT_EQ(sent.get<qint32>(2), 2);
}

TEST_F(NoticesWindowTest, ClosingARoomBringsBackTheHallOrTheContestArea)
{
    ASSERT_FALSE(HasFatalFailure());
    QTabWidget* pages = form->PageControl_Main();
    for (int last : {1, 0}) {
        SCOPED_TRACE(last);
        pages->setCurrentIndex(last);
        form->add_RoomTab(new TKQPlainRoom(100, KQRoomKind::None), QStringLiteral("a"), KQUnread());
        form->add_RoomTab(new TKQPlainRoom(101, KQRoomKind::None), QStringLiteral("b"), KQUnread());
        pages->setCurrentIndex(3);
        form->post_CloseRoom(101, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(pages->currentIndex(), last);
        // A room closing on another tab leaves the user in the room he is in.
        form->add_RoomTab(new TKQPlainRoom(102, KQRoomKind::None), QStringLiteral("c"), KQUnread());
        pages->setCurrentIndex(2);
        form->post_CloseRoom(102, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->get_NowPageRmNum(), 100);
        form->post_CloseRoom(100, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(pages->count(), 2);
        EXPECT_EQ(pages->currentIndex(), last);
    }
}

TEST_F(NoticesWindowTest, RemovalFromThePlatformLogsOutAndEndsTheProgram)
{
    ASSERT_FALSE(HasFatalFailure());
    server.sendBytes(TKQFakeGameServer::frame(1, 2003, sequence({QString("u1"), 0, true})));
    server.sendBytes(TKQFakeGameServer::frame(1, 2003, sequence({QString("u1"), 600, true})));
    // the logout read by the server, which may come after the program's end on a busy machine
    ASSERT_TRUE(server.waitFor([&] { return terminatedCode == 0 && countOp(KQ_OP_LOGOUT) > 0; }));
    EXPECT_EQ(countOp(KQ_OP_LOGOUT), 1);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_FALSE(boxes.last().second.contains("%1%"));
}

TEST_F(NoticesWindowTest, PlayRoomsMenusReachTheServer)
{
    ASSERT_FALSE(HasFatalFailure());
    IKQGoPlayRoomHost* host = KQGoPlayRoomHost();
    ASSERT_NE(host, nullptr);
    struct Case
    {
        const char* name;
        std::function<void(IKQGoPlayRoomHost&)> call;
        qint32 op;
        qint32 room;
    };
    const Case cases[] = {
        {"judgement", [](IKQGoPlayRoomHost& h) { h.dotrs_NTMngJdgGMLoss(12, 2); }, 2006, 12},
        {"put out", [](IKQGoPlayRoomHost& h) { h.dotrs_UserReqTickOffRm(12, "bob"); }, 161, 12},
        {"forbid chat", [](IKQGoPlayRoomHost& h) { h.dotrs_UserReqForbidMsg(12, "bob"); }, 163, 12},
        {"permit chat", [](IKQGoPlayRoomHost& h) { h.dotrs_UserReqPermitMsg(12, "bob"); }, 165, 12},
        {"put out by a manager", [](IKQGoPlayRoomHost& h) { h.dotrs_UserReqTickOffRmByMng(12, "bob"); }, 2000, 12},
        {"call a manager", [](IKQGoPlayRoomHost& h) { h.dotrs_USCallNTMNG(12, 1); }, 2008, 12},
    };
    // A player's judgement is not sent.
    const int judged = countOp(2006);
    host->dotrs_NTMngJdgGMLoss(12, 2);
    becomeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = countOp(c.op);
        c.call(*host);
        ASSERT_TRUE(server.waitFor([&] { return countOp(c.op) > before; }));
        const TKQTrsBodyReader sent(server.received().back()->MSG_Body.get());
        EXPECT_EQ(sent.get<qint32>(0), c.room);
    }
    EXPECT_EQ(countOp(2006), judged + 1);
}

class LoginOverWindowTest : public TKQShellFixture
{
protected:
    // The login clicked and accepted; the login data is to come.
    void loginAccepted()
    {
        form->frame_login()->Edit_UserID->setText(QStringLiteral("alice"));
        form->frame_login()->Edit_UserPWD->setText(QStringLiteral("secret"));
        QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
        ASSERT_TRUE(server.waitFor([&] { return !server.received().empty(); }));
        server.sendBytes(loginReply(0));
    }
};

TEST_F(LoginOverWindowTest, UsersOnlineShowTheHallLockedUntilTheLoginDataIsComplete)
{
    createForm();
    routeToFakes(0);
    form->show();
    ASSERT_NO_FATAL_FAILURE(loginAccepted());
    server.sendBytes(TKQFakeGameServer::frame(2, 109, std::make_unique<TKQGONETSERNullObject>()));
    server.sendBytes(TKQFakeGameServer::frame(2, 101, std::make_unique<TKQGONETSERSequenceObject>()));
    ASSERT_TRUE(server.waitFor([&] { return !form->is_AtLoginPanel(); }));
    EXPECT_FALSE(form->PageControl_Main()->isEnabled());
    EXPECT_FALSE(form->session().Tm_FulTmRwd->isActive());
    // the hall fills its lists before its web panes start the web engine
    auto* chat = form->hall()->findChild<TKQWebPane*>(QStringLiteral("WBsw_HallInfo"));
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_FALSE(chat->pageStarted());

    server.sendBytes(TKQFakeGameServer::frame(1, 115, std::make_unique<TKQGONETSERNullObject>()));
    ASSERT_TRUE(server.waitFor([&] { return form->PageControl_Main()->isEnabled(); }));
    EXPECT_TRUE(form->session().Tm_FulTmRwd->isActive());
    ASSERT_TRUE(server.waitFor([&] { return chat->pageStarted(); }));
    EXPECT_FALSE(TKQWebPane::pagesHeld());

    // A later list changes nothing.
    server.sendBytes(TKQFakeGameServer::frame(2, 101, std::make_unique<TKQGONETSERSequenceObject>()));
    form->dotrs_RecInfoOver(false);
    QTest::qWait(100);
    EXPECT_TRUE(form->PageControl_Main()->isEnabled());
    EXPECT_FALSE(form->is_AtLoginPanel());
}

// The list of users with more of the login's messages behind it in the same read shows the
// hall after them: locked when the login data is not complete yet, unlocked when its end
// came with them; the pages held until the hall is painted either way.
struct TBehindTheList
{
    const char* name;
    qint32 type, operation; // the message behind the list
    bool unlocked;          // the hall shown unlocked
};
class UsersOnlineWithMoreBehindThem : public LoginOverWindowTest, public ::testing::WithParamInterface<TBehindTheList>
{};

TEST_P(UsersOnlineWithMoreBehindThem, ShowTheHallAfterIt)
{
    const TBehindTheList& c = GetParam();
    createForm();
    routeToFakes(0);
    form->show();
    ASSERT_NO_FATAL_FAILURE(loginAccepted());
    server.sendBytes(TKQFakeGameServer::frame(2, 101, std::make_unique<TKQGONETSERSequenceObject>()) +
                     TKQFakeGameServer::frame(c.type, c.operation, std::make_unique<TKQGONETSERNullObject>()));
    ASSERT_TRUE(server.waitFor([&] { return !form->is_AtLoginPanel(); }));
    EXPECT_EQ(form->PageControl_Main()->isEnabled(), c.unlocked);
    auto* chat = form->hall()->findChild<TKQWebPane*>(QStringLiteral("WBsw_HallInfo"));
    ASSERT_NE(chat, nullptr);
    if (c.unlocked)
        EXPECT_TRUE(server.waitFor([&] { return chat->pageStarted(); }));
    else
        EXPECT_TRUE(TKQWebPane::pagesHeld());
}

INSTANTIATE_TEST_SUITE_P(LoginOverWindowTest, UsersOnlineWithMoreBehindThem,
                         ::testing::Values(TBehindTheList{"a notice", 2, 109, false},
                                           TBehindTheList{"the login's end", 1, 115, true}));

TEST_F(LoginOverWindowTest, AConnectionLostBeforeTheLoginDataIsCompleteHoldsNoPage)
{
    createForm();
    routeToFakes(0);
    ASSERT_NO_FATAL_FAILURE(loginAccepted());
    server.sendBytes(TKQFakeGameServer::frame(2, 101, std::make_unique<TKQGONETSERSequenceObject>()));
    ASSERT_TRUE(server.waitFor([&] { return !form->is_AtLoginPanel(); }));
    EXPECT_TRUE(TKQWebPane::pagesHeld());
    server.closeClient();
    ASSERT_TRUE(server.waitFor([&] { return form->is_AtLoginPanel(); }));
    EXPECT_FALSE(TKQWebPane::pagesHeld());
}

// The window's own question boxes (no test answers them).
class OwnBoxesWindowTest : public TKQShellFixture
{
protected:
    void createFormWithOwnBoxes(std::function<std::unique_ptr<IKQKeyring>()> openKeyring = {})
    {
        TZRMForm::TSetup setup;
        setup.programDir = m_dir.path() + QLatin1Char('/');
        setup.fetchRouteHint = false;
        setup.showSplash = false;
        setup.openKeyring = std::move(openKeyring);
        form = std::make_unique<TZRMForm>(setup);
        ASSERT_TRUE(form->createdOk());
    }

    // A burst of notices from the server: each waits its turn in a window-modal box, and
    // the connection is read all the while (a modal box per notice would stop it, and the
    // no-answer watch would end the session); turnEach: the queue hands every message on in
    // a turn of its own, as a busy machine has it take them in several.
    void burstOfNotices(bool turnEach)
    {
        createFormWithOwnBoxes();
        routeToFakes(0);
        logIn();
        ASSERT_FALSE(HasFatalFailure());
        form->show();
        if (turnEach)
            form->session().queue()->setTurnLimit(0, 1);
        // Should a box block, it is closed so that the test fails instead of hanging.
        QTimer unblock;
        QObject::connect(&unblock, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w->windowModality() == Qt::ApplicationModal)
                w->close();
        });
        unblock.start(2000);
        for (int i = 0; i < 40; ++i)
            server.sendBytes(TKQFakeGameServer::frame(1, -1, sequence({3001})));
        server.sendBytes(TKQFakeGameServer::frame(1, 2005, sequence({QString("u1"), 30, true, false})));
        ASSERT_TRUE(server.waitFor([&] { return !form->session().IS_CanChatAll; }, 3000));
        QPointer<QWidget> first = form->openNoticeBox();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        // A dialog of the main window, which the window manager keeps above it (a plain
        // window of its own may open behind the main window).
        EXPECT_EQ(first->windowType(), Qt::Dialog);
        EXPECT_EQ(first->parentWidget(), form.get());
        EXPECT_EQ(form->findChildren<TDialogSysInfoQuery*>(QStringLiteral("Dlg_Notice")).size(), 1);
        EXPECT_EQ(form->session().Client_Socket->state(), QAbstractSocket::ConnectedState);
        ASSERT_TRUE(kqShotIfAsked(*first, QStringLiteral("notice_box.png")));
        // Closing one opens the next, until all forty have been read, and no more come.
        int shown = 0;
        while (shown < 40 && QTest::qWaitFor([&] { return form->openNoticeBox() != nullptr; }, 10000)) {
            ++shown;
            QPointer<QWidget> guard(form->openNoticeBox());
            static_cast<QDialog*>(guard.data())->reject();
            ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 10000));
        }
        EXPECT_EQ(shown, 40);
        EXPECT_FALSE(QTest::qWaitFor([&] { return form->openNoticeBox() != nullptr; }, 500));
        EXPECT_FALSE(form->is_AtLoginPanel());
    }
};

TEST_F(OwnBoxesWindowTest, ManagerCallQuestionDoesNotHoldUpTheConnection)
{
    createFormWithOwnBoxes();
    routeToFakes(0);
    logIn();
    ASSERT_FALSE(HasFatalFailure());
    form->show();
    TKQGoUserInfo own;
    own.update_User(form->USER_INFO());
    own.user_typestr = QStringLiteral("0000100000");
    form->update_OwnUserInfo(own);

    server.sendBytes(TKQFakeGameServer::frame(1, 2009, sequence({7, QString("bob"), 2, QString()})));
    // The next message is read while the question is open.
    server.sendBytes(TKQFakeGameServer::frame(1, 2005, sequence({QString("u1"), 30, true, false})));
    ASSERT_TRUE(server.waitFor([&] { return !form->session().IS_CanChatAll; }));
    auto* dlg = form->findChild<TDialogSysInfoQuery*>(QStringLiteral("Dlg_MngCalled"));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->OKBtn_Caption, form->LANG_DIC().MENU_CMINROOM);
    EXPECT_EQ(dlg->Show_Time, 15);
    ASSERT_TRUE(kqShotIfAsked(*dlg, QStringLiteral("manager_call_question.png")));
    // Staying where one is closes it and enters nothing.
    const int entries = countOp(904);
    QPointer<TDialogSysInfoQuery> guard(dlg);
    dlg->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
    EXPECT_EQ(countOp(904), entries);
}

TEST_F(OwnBoxesWindowTest, ABurstOfNoticesDoesNotHoldUpTheConnection)
{
    burstOfNotices(false);
}

TEST_F(OwnBoxesWindowTest, ABurstOfNoticesTakenInTurnsOfTheirOwnDoesNotHoldUpTheConnection)
{
    burstOfNotices(true);
}

namespace {
// Counts the raisings of a window.
class TKQRaiseCount : public QObject
{
public:
    int raised = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            ++raised;
        return false;
    }
};
} // namespace

// The keyring refuses the password while the login is answered: the notice says so, stays
// until it is answered (no closing time) and comes above the hall that opens after it.
TEST_F(OwnBoxesWindowTest, AKeyringRefusalAtLoginStaysAboveTheHall)
{
    createFormWithOwnBoxes([] { return std::make_unique<TKQLockedKeyring>(); });
    ASSERT_FALSE(HasFatalFailure());
    routeToFakes(0);
    form->show();
    ASSERT_TRUE(form->frame_login()->savePassword());
    const int before = int(server.received().size());
    QTest::mouseClick(form->frame_login()->Btn_Login, Qt::LeftButton);
    ASSERT_TRUE(server.waitFor([&] { return int(server.received().size()) > before; }));
    server.sendBytes(loginReply(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->openNoticeBox() != nullptr; }, 3000));
    QPointer<TDialogSysInfoQuery> box = qobject_cast<TDialogSysInfoQuery*>(form->openNoticeBox());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Label_Info->Caption().contains(QStringLiteral("locked or not set up")))
        << box->Label_Info->Caption().toStdString();
    EXPECT_TRUE(box->Label_Info->Caption().contains(QStringLiteral("will not be remembered")))
        << box->Label_Info->Caption().toStdString();
    EXPECT_TRUE(box->Label_Info->Caption().contains(QStringLiteral("the collection is locked")))
        << box->Label_Info->Caption().toStdString();
    EXPECT_FALSE(box->Auto_TM_Refuse) << "the notice has no closing time";
    TKQRaiseCount count;
    box->installEventFilter(&count);

    server.sendBytes(TKQFakeGameServer::frame(2, 109, std::make_unique<TKQGONETSERNullObject>()));
    server.sendBytes(TKQFakeGameServer::frame(1, 115, std::make_unique<TKQGONETSERNullObject>()));
    ASSERT_TRUE(server.waitFor([&] { return !form->is_AtLoginPanel(); }));
    QTest::qWait(50);
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(form->openNoticeBox(), box.data());
    EXPECT_GE(count.raised, 1);
    box->removeEventFilter(&count);
    ASSERT_TRUE(kqShotIfAsked(*form, QStringLiteral("keyring_notice_over_hall.png")));
}

TEST_F(NoticesWindowTest, RuleNoteBoxTellsWhetherItsStopBoxWasTicked)
{
    ASSERT_FALSE(HasFatalFailure());
    IKQGoPlayRoomHost* host = KQGoPlayRoomHost();
    ASSERT_NE(host, nullptr);
    const std::pair<int, bool> cases[] = {{1, false}, {1 | TZRMForm::RemindBoxTicked, true}, {2, false}};
    for (const auto& [answer, ticked] : cases) {
        answers[4] = answer;
        EXPECT_EQ(host->show_NoteWithStopBox("Rule", "repeated check", "Stop these notes", 30), ticked) << answer;
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes.last(), qMakePair(4, QStringLiteral("repeated check")));
    }
    // No text, no box.
    const qsizetype shown = boxes.size();
    EXPECT_FALSE(host->show_NoteWithStopBox("Rule", QString(), "Stop these notes", 30));
    EXPECT_EQ(boxes.size(), shown);
}
