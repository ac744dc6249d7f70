// Every room kind the local server opens, in the real main window: the window finds the
// room in its one registry, and what another user does there (a chat line, a preset
// phrase, a posted diagram, leaving and coming back) reaches the room through the
// delivery its link registered, which hands it to the room; the hot key hides and shows
// the room's own windows with the program, and closing the program asks about a game
// the user plays there, resigns it and frees the room.
#include "CKQShellFixture.h"

#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "e2e/KQE2EPeer.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "kqserver/CKQLocalBroadcast.h"
#include "kqserver/CKQLocalServer.h"
#include "controls/CKQWebPane.h"
#include "roomkit/common/CKQWebBSUtil.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "support/KQShot.h"

#include "community/CDlgZRUserMail.h"
#include "kqserver/CKQLocalMail.h"
#include "core/CKQCoreServices.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "lobby/CFrameHall.h"
#include "lobby/CDialogRecShortMsg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>

namespace {

// Wraps a room's delivery: each call is written down, then handed to the room's own.
class TSpyDelivery : public IKQRoomDelivery
{
public:
    explicit TSpyDelivery(QStringList& log) : m_log(log) {}
    std::unique_ptr<IKQRoomDelivery> inner;

    void chat(const QString& userid, const QString& msg, const IKQRoomChatLines& lines) override
    {
        m_log << "chat(" + userid + "," + msg + ")";
        inner->chat(userid, msg, lines);
    }
    void chat(const QString& userid, qint32 msgid, const IKQRoomChatLines& lines) override
    {
        m_log << QStringLiteral("phrase(%1,%2)").arg(userid).arg(msgid);
        inner->chat(userid, msgid, lines);
    }
    void diagram(const TKQZerinSmcDgm& dgm) override
    {
        m_log << "diagram(" + dgm.sdgm_usid + "," + dgm.sdgm_note + ")";
        inner->diagram(dgm);
    }
    void userCame(const TKQGoUserInfo& user) override
    {
        m_log << "came(" + user.user_id + ")";
        inner->userCame(user);
    }
    void userLeft(const QString& usid) override
    {
        m_log << "left(" + usid + ")";
        inner->userLeft(usid);
    }
    void notice(const QString& html) override { inner->notice(html); }
    bool ownGameRunning() const override { return inner->ownGameRunning(); }
    bool gameRunning() const override { return inner->gameRunning(); }
    void resign() override { inner->resign(); }
    bool leaveOnClose(bool force) override { return inner->leaveOnClose(force); }
    bool leave() override { return inner->leave(); }
    void resetWebFont() override
    {
        m_log << "webFont()";
        inner->resetWebFont();
    }
    void setSound(bool on) override
    {
        m_log << QStringLiteral("sound(%1)").arg(on);
        inner->setSound(on);
    }
    void connectionLost() override
    {
        m_log << "connectionLost()";
        inner->connectionLost();
    }
    QList<QWidget*> windows() const override { return inner->windows(); }

private:
    QStringList& m_log;
};

class DeliveriesWindowTest : public TKQShellFixture
{
public:
    // The cases open their rooms through the window and the peers.
    using TKQShellFixture::form;

    // The local server with the options, the window logged in as alice, and the peers
    // bob and (when asked) carol logged in beside it.
    void start(const std::function<void(TKQLocalServerOptions&)>& choose, bool withCarol)
    {
        TKQLocalServerOptions options;
        options.gamePort = 0;
        options.udpPort = 0;
        options.broadcastInterval = 0;
        options.contestReady = 1;
        if (choose)
            choose(options);
        local = std::make_unique<TKQLocalServer>(options);
        sent.clear();
        local->setLog([this](const QString& l) {
            if (l.startsWith(QLatin1String("send ")))
                sent << l;
            if (qEnvironmentVariableIsSet("KQ_DELIVERY_LOG"))
                qInfo("%s", qPrintable(l));
        });
        QString error;
        ASSERT_TRUE(local->start(&error)) << error.toStdString();
        createForm();
        logInLocal(*local, QStringLiteral("alice"));
        form->show();
        bob = std::make_unique<TKQE2EPeer>(local->gamePort(), QStringLiteral("bob"));
        ASSERT_TRUE(bob->login());
        if (withCarol) {
            carol = std::make_unique<TKQE2EPeer>(local->gamePort(), QStringLiteral("carol"));
            ASSERT_TRUE(carol->login());
        }
        // The hall lists the peers before they do anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->hall()->get_UserInfo_InAll(QStringLiteral("bob")); }, 5000));
    }
    void stop()
    {
        form.reset();
        bob.reset();
        carol.reset();
        local.reset();
    }

    // The number of the first room of the server that test says is the one.
    qint32 serverRoom(const std::function<bool(const TKQLocalRoom&)>& test)
    {
        qint32 found = 0;
        const bool seen = QTest::qWaitFor(
            [&] {
                const auto& rooms = local->hall().rooms;
                for (auto it = rooms.cbegin(); it != rooms.cend(); ++it)
                    if (test(it.value())) {
                        found = it.key();
                        return true;
                    }
                return false;
            },
            5000);
        return seen ? found : 0;
    }
    // The number of the window's first room of that kind and game, waited for.
    qint32 windowRoom(KQRoomKind kind, qint32 chess)
    {
        qint32 found = 0;
        const bool seen = QTest::qWaitFor(
            [&] {
                for (TKQGoFrameInterface* f : form->rooms().frames())
                    if (f->get_RoomType() == kind && f->get_ChessType() == chess) {
                        found = f->get_RoomNum();
                        return true;
                    }
                return false;
            },
            5000);
        return seen ? found : 0;
    }
    // Waits until the window's hall lists room rmid (a room is entered from there).
    void hallLists(qint32 rmid)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->hall()->get_RoomInfo_InAll(rmid) != nullptr; }, 5000))
            << "the hall lists room " << rmid;
    }
    // Bob into a room of the server (as anybody enters it from the hall).
    void bobEnters(qint32 rmid)
    {
        bob->request(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(rmid), QString()});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return local->hall().rooms.value(rmid).users.contains(QStringLiteral("bob")); }, 3000))
            << "bob is in room " << rmid;
    }

    // Whether the server sent user a frame of that type and operation ("0:4").
    bool sentTo(const QString& user, const QString& typeOp) const
    {
        const QString head = QStringLiteral("send %1 %2 ").arg(user, typeOp);
        for (const QString& l : sent)
            if (l.startsWith(head))
                return true;
        return false;
    }
    bool waitSentTo(const QString& user, const QString& typeOp, int ms = 3000) const
    {
        return QTest::qWaitFor([&] { return sentTo(user, typeOp); }, ms);
    }

    // The menu the room's user list opens on the user (a right click on his row) among the
    // room's own places; none when no list shows him or his row opens nothing.
    static QMenu* roomUserMenu(const QList<QWidget*>& places, const QString& nick)
    {
        for (QWidget* place : places) {
            for (QTreeWidget* list : place->findChildren<QTreeWidget*>()) {
                bringForward(list, place);
                if (!list->isVisible())
                    continue;
                for (int col = 0; col < list->columnCount(); ++col)
                    for (QTreeWidgetItem* it : list->findItems(nick, Qt::MatchFixedString | Qt::MatchRecursive, col)) {
                        list->setCurrentItem(it);
                        if (QMenu* m = rightClick(list->viewport(), list->visualItemRect(it).center()))
                            return m;
                    }
            }
            for (QListWidget* list : place->findChildren<QListWidget*>()) {
                bringForward(list, place);
                if (!list->isVisible())
                    continue;
                for (QListWidgetItem* it : list->findItems(nick, Qt::MatchFixedString)) {
                    list->setCurrentItem(it);
                    if (QMenu* m = rightClick(list->viewport(), list->visualItemRect(it).center()))
                        return m;
                }
            }
        }
        return nullptr;
    }
    // The page of a room's tab control that holds w, brought to the front as the user
    // does by clicking its tab.
    static void bringForward(QWidget* w, const QWidget* place)
    {
        for (QWidget* child = w; child && child != place; child = child->parentWidget())
            if (auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget()))
                pages->setCurrentWidget(child);
        QCoreApplication::processEvents();
    }
    static QMenu* rightClick(QWidget* view, const QPoint& at)
    {
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
        if (!qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
            QCoreApplication::sendEvent(view, &e);
        }
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // An item of the menu or of its submenus, by name.
    // An item of the menu or of its submenus, by name; in a menu whose items have no
    // names (the Go contest room's), by the caption of the item of that name.
    static QAction* menuItem(const QMenu* menu, const QByteArray& name)
    {
        const TKQGOLangDic& l = KQLang();
        const QMap<QByteArray, QString> captions = {
            {"MenuUs_SdMsg", l.MENU_SSDMSG},
            {"MenuUs_PlayApply", l.MENU_PLAYAPPLY},
            {"MenuUs_ForbidMsg", l.MENU_FORBIDMSG},
            {"MenuUs_PermitMsg", l.MENU_PERMITMSG},
        };
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QLatin1String(name) ||
                (a->objectName().isEmpty() && !a->text().isEmpty() && a->text() == captions.value(name)))
                return a;
            if (a->menu())
                if (QAction* sub = menuItem(a->menu(), name))
                    return sub;
        }
        return nullptr;
    }
    static void closePopups()
    {
        while (QWidget* p = QApplication::activePopupWidget())
            p->close();
    }

    std::unique_ptr<TKQLocalServer> local;
    std::unique_ptr<TKQE2EPeer> bob, carol;
    QStringList sent; // the server's frames out, as its log lines
};

struct TRoomCase
{
    const char* name;
    KQRoomKind kind;
    qint32 chess;
    std::function<void(TKQLocalServerOptions&)> options;
    bool carol = false;
    // Opens the room in the window (and puts bob in it on the server); its number.
    std::function<qint32(DeliveriesWindowTest&)> open;
    // Alice plays a game there: closing the program asks about it.
    bool ownGame = false;
    // The item of the room's user menu that asks the user to play, none where the room
    // offers no invitation.
    const char* roomInvite = nullptr;
    // Alice owns the room on the server: her menu forbids and permits bob's chat there.
    bool owner = false;
    // The lesson rooms have a user menu of their own, its items named apart.
    bool lessonMenu = false;
};

} // namespace

namespace {

using T = DeliveriesWindowTest;
using K = KQRoomKind;

qint32 openOwnGoRoom(T& c)
{
    c.form->dotrs_AppCrtGameRoom(QStringLiteral("table"), false, QString());
    const qint32 rm = c.windowRoom(K::Play, 0);
    if (rm)
        c.bobEnters(rm);
    return rm;
}

qint32 watchBobsGoRoom(T& c)
{
    c.bob->request(KQTrs::TKQGONTAct_CRTGMRoom, {QStringLiteral("bob's table"), QStringLiteral("0"), QString()});
    const qint32 rm = c.serverRoom([](const TKQLocalRoom& r) { return r.owner == QLatin1String("bob"); });
    c.hallLists(rm);
    c.form->dotrs_AppComInRoom(rm);
    return c.windowRoom(K::LookOn, 0) == rm ? rm : 0;
}

template <qint32 Chess>
qint32 openOwnChessRoom(T& c)
{
    if (Chess == 1)
        KQCChsTrsBean()->dotrs_CChsAppCrtGmRm(QStringLiteral("table"), false, QString());
    else
        KQIChsTrsBean()->dotrs_IChsAppCrtGmRm(QStringLiteral("table"), false, QString());
    // A chess room is a room of play only while its game runs.
    const qint32 rm = c.windowRoom(K::LookOn, Chess);
    if (rm)
        c.bobEnters(rm);
    return rm;
}

template <qint32 Chess>
qint32 watchBobsChessRoom(T& c)
{
    c.bob->request(Chess == 1 ? KQTrs::TKQAct_CCHSCRTGMRM : KQTrs::TKQAct_ICHSCRTGMRM,
                   {QStringLiteral("bob's table"), QStringLiteral("0"), QString()});
    const qint32 rm = c.serverRoom([](const TKQLocalRoom& r) { return r.owner == QLatin1String("bob"); });
    c.hallLists(rm);
    c.form->dotrs_AppComInRoom(rm);
    return c.windowRoom(K::LookOn, Chess) == rm ? rm : 0;
}

qint32 teachGo(T& c)
{
    c.form->dotrs_AppCrtSCLRM(QStringLiteral("lesson"), false, false, QString());
    const qint32 rm = c.windowRoom(K::TeacherLesson, 0);
    if (rm)
        c.bobEnters(rm);
    return rm;
}

qint32 learnGo(T& c)
{
    c.bob->request(KQTrs::TKQGONTAct_SCLCRTRoom,
                   {QStringLiteral("lesson"), QStringLiteral("0"), QStringLiteral("0"), QString()});
    const qint32 rm = c.serverRoom([](const TKQLocalRoom& r) { return r.owner == QLatin1String("bob"); });
    c.hallLists(rm);
    c.form->dotrs_AppComInRoom(rm);
    return c.windowRoom(K::PupilLesson, 0) == rm ? rm : 0;
}

template <qint32 Chess>
qint32 teachChess(T& c)
{
    if (Chess == 1)
        KQCChsTrsBean()->dotrs_CChsAppCrtSclRm(QStringLiteral("lesson"), false, false, QString());
    else
        KQIChsTrsBean()->dotrs_IChsAppCrtSclRm(QStringLiteral("lesson"), false, false, QString());
    const qint32 rm = c.windowRoom(K::TeacherLesson, Chess);
    if (rm)
        c.bobEnters(rm);
    return rm;
}

template <qint32 Chess>
qint32 learnChess(T& c)
{
    c.bob->request(Chess == 1 ? KQTrs::TKQAct_CCHSCRTSCLRM : KQTrs::TKQAct_ICHSCRTSCLRM,
                   {QStringLiteral("lesson"), QStringLiteral("0"), QStringLiteral("0"), QString()});
    const qint32 rm = c.serverRoom([](const TKQLocalRoom& r) { return r.owner == QLatin1String("bob"); });
    c.hallLists(rm);
    c.form->dotrs_AppComInRoom(rm);
    return c.windowRoom(K::PupilLesson, Chess) == rm ? rm : 0;
}

// The broadcast room: alice enters from the hall (she comments it when it is hers).
qint32 enterBroadcast(T& c, K kind, qint32 chess)
{
    const qint32 rm = c.local->broadcast()->room();
    c.form->dotrs_AppComInRoom(rm);
    if (c.windowRoom(kind, chess) != rm)
        return 0;
    c.bobEnters(rm);
    return rm;
}

void broadcastOf(TKQLocalServerOptions& o, const char* commentator, qint32 game)
{
    o.broadcast = QLatin1String(commentator);
    o.broadcastGame = game;
}

// The contest game opens once its users are in: alice plays it or watches it.
qint32 contestRoom(T& c, qint32 chess)
{
    return c.windowRoom(K::Contest, chess);
}

void contestOf(TKQLocalServerOptions& o, QStringList users, qint32 game)
{
    o.contest = std::move(users);
    o.contestGame = game;
}

QList<TRoomCase> roomCases()
{
    return {
        {"Go play room of its owner", K::Play, 0, {}, false, openOwnGoRoom, false, "MenuUs_PlayApply", true},
        {"Go room watched", K::LookOn, 0, {}, false, watchBobsGoRoom, false, "MenuUs_PlayApply"},
        {"Chinese-chess play room of its owner",
         K::LookOn,
         1,
         {},
         false,
         openOwnChessRoom<1>,
         false,
         "MenuUs_PlayApply",
         true},
        {"chess play room watched", K::LookOn, 2, {}, false, watchBobsChessRoom<2>, false, "MenuUs_PlayApply"},
        {"Go lesson of its teacher", K::TeacherLesson, 0, {}, false, teachGo, false, nullptr, true, true},
        {"Go lesson of a pupil", K::PupilLesson, 0, {}, false, learnGo, false, nullptr, false, true},
        {"Chinese-chess lesson of its teacher",
         K::TeacherLesson,
         1,
         {},
         false,
         teachChess<1>,
         false,
         nullptr,
         true,
         true},
        {"chess lesson of its teacher", K::TeacherLesson, 2, {}, false, teachChess<2>, false, nullptr, true, true},
        {"Chinese-chess lesson of a pupil", K::PupilLesson, 1, {}, false, learnChess<1>, false, nullptr, false, true},
        {"chess lesson of a pupil", K::PupilLesson, 2, {}, false, learnChess<2>, false, nullptr, false, true},
        {"Go broadcast of its commentator", K::Commentator, 0, [](auto& o) { broadcastOf(o, "alice", 0); }, false,
         [](T& t) { return enterBroadcast(t, K::Commentator, 0); }, false, nullptr, true},
        {"Go broadcast watched", K::Audience, 0, [](auto& o) { broadcastOf(o, "carol", 0); }, false,
         [](T& t) { return enterBroadcast(t, K::Audience, 0); }, false, "MenuUs_AplyGO"},
        {"Chinese-chess broadcast of its commentator", K::Commentator, 1, [](auto& o) { broadcastOf(o, "alice", 1); },
         false, [](T& t) { return enterBroadcast(t, K::Commentator, 1); }, false, nullptr, true},
        {"chess broadcast watched", K::Audience, 2, [](auto& o) { broadcastOf(o, "carol", 2); }, false,
         [](T& t) { return enterBroadcast(t, K::Audience, 2); }},
        {"Go contest game watched", K::Contest, 0,
         [](auto& o) {
             contestOf(o, {"bob", "carol", "alice"}, 0);
         },
         true, [](T& t) { return contestRoom(t, 0); }},
        {"Chinese-chess contest game played full screen", K::Contest, 1,
         [](auto& o) {
             contestOf(o, {"alice", "bob", "carol"}, 1);
         },
         true, [](T& t) { return contestRoom(t, 1); }, true},
        {"chess contest game watched", K::Contest, 2,
         [](auto& o) {
             contestOf(o, {"bob", "carol", "alice"}, 2);
         },
         true, [](T& t) { return contestRoom(t, 2); }},
    };
}

} // namespace

namespace {

// The local server and the window for the case, and its room opened: the room's frame,
// none when it did not open.
TKQGoFrameInterface* openRoom(DeliveriesWindowTest& t, const TRoomCase& c)
{
    t.start(c.options, c.carol);
    if (::testing::Test::HasFatalFailure())
        return nullptr;
    const qint32 rm = c.open(t);
    return rm > 0 ? t.form->rooms().frame(rm) : nullptr;
}

} // namespace

TEST_F(DeliveriesWindowTest, EveryRoomKindTakesWhatAnotherUserDoesThere)
{
    for (const TRoomCase& c : roomCases()) {
        SCOPED_TRACE(c.name);
        TKQGoFrameInterface* frame = openRoom(*this, c);
        ASSERT_TRUE(frame) << "the room opened";
        const qint32 rm = frame->get_RoomNum();
        EXPECT_EQ(form->get_RoomFrame(rm, nullptr), frame) << "the lookup is the registry's";
        EXPECT_EQ(frame->get_RoomType(), c.kind);
        EXPECT_EQ(frame->get_ChessType(), c.chess);
        QStringList log;
        auto* spy = new TSpyDelivery(log);
        spy->inner = form->rooms().add(frame, std::unique_ptr<IKQRoomDelivery>(spy));
        ASSERT_TRUE(spy->inner) << "the room came with its delivery";
        // What the room's opening brought (bob's own entry) is not this test's.
        QTest::qWait(300);
        log.clear();

        const QString room = QString::number(rm);
        bob->request(KQTrs::TKQGONTAct_STRCHATMSG, {room, QStringLiteral("bob"), QStringLiteral("hello")});
        bob->request(KQTrs::TKQGONTAct_PRECHATMSG, {room, QStringLiteral("bob"), QStringLiteral("20101")});
        bob->request(KQTrs::TKQGONTAct_SmcDgm,
                     {room, QStringLiteral("bob"), QString(), QString(), QStringLiteral("look here")});
        bob->request(KQTrs::TKQGONTAct_RMEXITRM, {room, QStringLiteral("bob")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("left(bob)")); }, 5000))
            << log.join(" ").toStdString();
        bob->request(KQTrs::TKQGONTAct_RMEnterRM, {room, QString()});
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("came(bob)")); }, 5000))
            << log.join(" ").toStdString();
        EXPECT_EQ(log.join(" "),
                  QStringLiteral("chat(bob,hello) phrase(bob,20101) diagram(bob,look here) left(bob) came(bob)"));
        // The room is still there, whatever it did with them.
        EXPECT_EQ(form->rooms().frame(rm), frame);

        // Bob's row in the room's user list: its menu writes him a message (the mail box's
        // write page, sent through the server into his in-box) and invites him where the
        // room offers it; the window's user menu, opened in the room, invites him to the
        // room's game. Each request reaches bob through the server.
        {
            SCOPED_TRACE("bob's menu in the room");
            const QStringList unserved = TKQNotAvailable::history();
            const QString nick = form->hall()->get_UserInfo_InAll(QStringLiteral("bob"))->user_nickname;
            QList<QWidget*> places{frame};
            places << spy->windows();
            QMenu* menu = roomUserMenu(places, nick);
            ASSERT_TRUE(menu) << "the room's user list opens a menu on bob";
            EXPECT_TRUE(kqShotIfAsked(*menu, QStringLiteral("usermenu/%1.png").arg(QString::fromUtf8(c.name))));
            EXPECT_EQ(menu->objectName(), QLatin1String(c.lessonMenu ? "PMnu_SclUser" : "PopMenu_User"));
            const auto named = [&](const char* item) {
                return c.lessonMenu ? "Mnu_Scl_" + QByteArray(item) : "MenuUs_" + QByteArray(item);
            };
            QAction* write = menuItem(menu, named("SdMsg"));
            ASSERT_TRUE(write && write->isEnabled());
            QAction* invite = menuItem(menu, c.roomInvite ? c.roomInvite : "MenuUs_PlayApply");
            EXPECT_EQ(invite && invite->isVisible() && invite->isEnabled(), c.roomInvite != nullptr)
                << "the room's list invites bob where the room offers it";
            write->trigger();
            closePopups();
            auto* mail = qobject_cast<TDlgZRUserMail*>(form->ZRMDlg_Mnger.get_Dlg(TDlgZRUserMail::DlgTypeId));
            ASSERT_TRUE(mail && mail->isVisible());
            EXPECT_EQ(mail->Edt_Sd_Us->text(), nick);
            mail->Edt_Sd_Title->setText(QStringLiteral("from the room"));
            mail->RhEdt_WrtMail->setPlainText(QStringLiteral("see you there"));
            const int inbox = int(local->mail().box(QStringLiteral("bob"), 1).size());
            mail->SBtn_Sd_Send->click();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return int(local->mail().box(QStringLiteral("bob"), 1).size()) == inbox + 1; }, 3000))
                << "the message reaches bob's in-box";
            mail->close();

            const QString request = c.chess == 0   ? QStringLiteral("0:4")
                                    : c.chess == 1 ? QStringLiteral("1:20004")
                                                   : QStringLiteral("1:30004");
            if (c.roomInvite && invite && invite->isEnabled()) {
                sent.clear();
                // The room's own list asks bob to play.
                menu = roomUserMenu(places, nick);
                ASSERT_TRUE(menu);
                invite = menuItem(menu, c.roomInvite);
                ASSERT_TRUE(invite);
                invite->trigger();
                closePopups();
                EXPECT_TRUE(waitSentTo(QStringLiteral("bob"), request)) << sent.join("\n").toStdString();
            }
            sent.clear();
            // The window's user menu aimed at bob in the room, as the room's chat pane opens
            // it on his name.
            const char* windowInvite[] = {"MenuUs_AplyGO", "MenuUs_AplyCCHS", "MenuUs_AplyICHS"};
            form->UsOpeMenu_rec.ROOM_ID = rm;
            form->UsOpeMenu_rec.OPE_USERID = QStringLiteral("bob");
            form->PopMenu_User->popup(QPoint(10, 10));
            QAction* apply = menuItem(form->PopMenu_User, windowInvite[c.chess]);
            ASSERT_TRUE(apply && apply->isEnabled());
            boxes.clear();
            apply->trigger();
            closePopups();
            EXPECT_TRUE(waitSentTo(QStringLiteral("bob"), request))
                << sent.join("\n").toStdString() << boxTexts().join(" / ").toStdString();
            if (c.owner) {
                // The owner's powers over bob's chat reach him.
                for (const auto& [item, told] :
                     {std::pair{"ForbidMsg", "dotrs_UserRecForbidMsg("}, {"PermitMsg", "dotrs_UserRecPermitMsg("}}) {
                    SCOPED_TRACE(item);
                    menu = roomUserMenu(places, nick);
                    ASSERT_TRUE(menu);
                    QAction* a = menuItem(menu, named(item));
                    ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
                    a->trigger();
                    closePopups();
                    EXPECT_TRUE(bob->waitFor(QString::fromLatin1(told)));
                }
            }
            EXPECT_EQ(TKQNotAvailable::history(), unserved) << "every item on these roads is served";
        }

        // The user's settings reach the room through its delivery: the program's font in
        // its web panes, and no room sounds.
        log.clear();
        TKQGOSettingInfoDic& settings = *form->SETTING_DIC();
        settings.INFO_USER_IsWebFontEqPrgFont = true;
        settings.INFO_STSDAFFECT = 1;
        form->reset_SkinResAndWebFont();
        EXPECT_TRUE(log.contains(QStringLiteral("webFont()"))) << log.join(" ").toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("sound(0)"))) << log.join(" ").toStdString();
        if (c.chess != 0) {
            for (const TKQWebPane* pane : frame->findChildren<TKQWebPane*>())
                EXPECT_EQ(pane->bodyFontFamily(), QApplication::font().family()) << pane->objectName().toStdString();
        }

        // The hot key hides the room's own windows with the program and shows them again.
        QList<QPointer<QWidget>> own;
        for (QWidget* w : spy->windows())
            if (w->isVisible())
                own << w;
        form->toggle_ShowHideAll();
        EXPECT_FALSE(form->isVisible());
        for (const QPointer<QWidget>& w : own)
            EXPECT_TRUE(w && !w->isVisible()) << "a window of the room stays on the screen";
        form->toggle_ShowHideAll();
        EXPECT_TRUE(form->isVisible());
        for (const QPointer<QWidget>& w : own)
            EXPECT_TRUE(w && w->isVisible()) << "a window of the room does not come back";

        // Closing the program asks only about a game alice plays, then frees the room.
        EXPECT_EQ(spy->ownGameRunning(), c.ownGame);
        const QString question = form->LANG_DIC().MSG_QTRMINGMING;
        boxes.clear();
        answers[1] = 1;
        EXPECT_TRUE(form->can_CloseAndLogOut(false));
        EXPECT_EQ(boxTexts().filter(question).size(), c.ownGame ? 1 : 0) << boxTexts().join(" / ").toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form->rooms().count(), 0) << "the rooms are freed";
        stop();
    }
}

// The hot key hides the program with the rooms' own windows (a player's full-screen
// contest game) and the study window of each chess game, and shows exactly those again.
// In the lesson rooms of every game what the teacher writes goes into the teacher's pane
// and what anyone else writes into the chat pane: in alice's own lesson her lines, in
// bob's his.
TEST_F(DeliveriesWindowTest, TheTeachersLinesGoIntoTheTeacherPane)
{
    const auto paneText = [](const QWidget* frame, const char* name) {
        for (const TKQWebBSUtil* util : frame->findChildren<TKQWebBSUtil*>())
            if (util->pane() && util->pane()->objectName() == QLatin1String(name))
                return util->shownText();
        return QStringLiteral("no pane %1").arg(QLatin1String(name));
    };
    for (const TRoomCase& c : roomCases()) {
        if (!c.lessonMenu)
            continue;
        SCOPED_TRACE(c.name);
        TKQGoFrameInterface* frame = openRoom(*this, c);
        ASSERT_TRUE(frame) << "the room opened";
        const qint32 rm = frame->get_RoomNum();
        auto* input = frame->findChild<QLineEdit*>(QStringLiteral("Edit_Chat"));
        ASSERT_TRUE(input);
        input->setText(QStringLiteral("alice says"));
        QTest::keyClick(input, Qt::Key_Return);
        bob->request(KQTrs::TKQGONTAct_STRCHATMSG,
                     {QString::number(rm), QStringLiteral("bob"), QStringLiteral("bob says")});
        const bool aliceTeaches = c.owner;
        const QString teacher = aliceTeaches ? QStringLiteral("alice says") : QStringLiteral("bob says");
        const QString other = aliceTeaches ? QStringLiteral("bob says") : QStringLiteral("alice says");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return paneText(frame, "WB_RmOwnerMsg").contains(teacher) &&
                       paneText(frame, "WB_ChatInfo").contains(other);
            },
            5000))
            << "teacher pane: " << paneText(frame, "WB_RmOwnerMsg").toStdString()
            << "\nchat pane: " << paneText(frame, "WB_ChatInfo").toStdString();
        EXPECT_FALSE(paneText(frame, "WB_ChatInfo").contains(teacher));
        EXPECT_FALSE(paneText(frame, "WB_RmOwnerMsg").contains(other));
        stop();
    }
}

TEST_F(DeliveriesWindowTest, TheHotKeyHidesAndShowsTheRoomsWindowsWithTheProgram)
{
    start([](TKQLocalServerOptions& o) { contestOf(o, {"alice", "bob", "carol"}, 1); }, true);
    ASSERT_FALSE(HasFatalFailure());
    const qint32 rm = contestRoom(*this, 1);
    ASSERT_GT(rm, 0);
    IKQRoomDelivery* room = form->rooms().delivery(rm);
    ASSERT_TRUE(room);
    const QList<QWidget*> own = room->windows();
    ASSERT_EQ(own.size(), 1) << "the game runs in its full-screen window";
    QPointer<QWidget> full = own.first();
    EXPECT_TRUE(qobject_cast<TDlgCtGmFullScrInterface*>(full));
    ASSERT_TRUE(QTest::qWaitFor([&] { return full->isVisible(); }, 3000));
    // The study window of chess, open; that of Chinese chess, made but closed.
    QPointer<QWidget> study = KQICStudyDialog(form.get());
    study->show();
    KQCCStudyDialog(form.get())->hide();

    form->toggle_ShowHideAll();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(full->isVisible()) << "the full-screen game hides with the program";
    EXPECT_FALSE(study->isVisible());
    form->toggle_ShowHideAll();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(full->isVisible()) << "and comes back with it";
    EXPECT_TRUE(study->isVisible());
    EXPECT_FALSE(KQCCStudyDialog(form.get())->isVisible()) << "a window closed before stays closed";
    study->hide();
    stop();
}

// Every room kind, and the main window holding it, fits a screen of 1280 x 720 logical
// pixels (a 2560 x 1440 screen at scale 2 as well as a small laptop's): no minimum size of
// a window is larger, and the window holding the room shrinks to that size.
TEST_F(DeliveriesWindowTest, EveryRoomKindFitsASmallScreen)
{
    const QSize screen(1280, 720 - 40); // less the desktop's title bar and panel
    for (const TRoomCase& c : roomCases()) {
        SCOPED_TRACE(c.name);
        start(c.options, c.carol);
        ASSERT_FALSE(HasFatalFailure());
        const qint32 rm = c.open(*this);
        ASSERT_GT(rm, 0) << "the room opened";
        QList<QWidget*> windows = form->rooms().delivery(rm)->windows();
        windows << form.get();
        for (QWidget* w : windows) {
            const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
            EXPECT_LE(least.width(), screen.width()) << w->objectName().toStdString();
            EXPECT_LE(least.height(), screen.height()) << w->objectName().toStdString();
            if (w == form.get() && form->isMaximized())
                continue;
            w->resize(screen);
            QTest::qWait(50);
            EXPECT_LE(w->width(), screen.width()) << w->objectName().toStdString();
            EXPECT_LE(w->height(), screen.height()) << w->objectName().toStdString();
            EXPECT_TRUE(
                kqShotIfAsked(*w, QStringLiteral("fit/%1 %2.png").arg(QString::fromUtf8(c.name), w->objectName())));
        }
        stop();
    }
}

// A short message through the server both ways: bob's reaches the window as a message
// dialog of its own that names him and keeps his lines; the answer written there reaches
// bob, and the dialog leaves the window's message dialogs when it closes.
TEST_F(DeliveriesWindowTest, AShortMessageAndItsAnswerTravelThroughTheServer)
{
    start({}, false);
    ASSERT_FALSE(HasFatalFailure());
    form->SETTING_DIC()->INFO_USER_IsDrtMsg = true;
    const int before = form->MsgDlg_List.count();
    bob->request(KQTrs::TKQGONTAct_SDSHORTMSG, {QStringLiteral("alice"), QStringLiteral("are you there?\nbob")});
    QPointer<TDialogRecShortMsg> dlg;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TDialogRecShortMsg*>(w); d && d->isVisible())
                    dlg = d;
            return dlg != nullptr;
        },
        3000));
    EXPECT_EQ(form->MsgDlg_List.count(), before + 1);
    EXPECT_EQ(dlg->Edit_SdNick->text(), form->hall()->get_UserInfo_InAll(QStringLiteral("bob"))->user_nickname);
    EXPECT_EQ(dlg->Memo_RecMsg->toPlainText(), QStringLiteral("are you there?\nbob"));
    ASSERT_TRUE(dlg->Btn_OK->isEnabled());
    dlg->Memo_SdMsg->setPlainText(QStringLiteral("yes, here"));
    dlg->Btn_OK->click();
    EXPECT_TRUE(bob->waitFor(QStringLiteral("dotrs_UserRecSendShortMsg(alice,yes, here)")))
        << bob->callsStartingWith(QStringLiteral("dotrs_UserRecSendShortMsg")).join(" ").toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg; }, 2000)) << "the answered dialog is freed";
    EXPECT_EQ(form->MsgDlg_List.count(), before);
    stop();
}
