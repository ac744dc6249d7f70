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
#include "resources/CKQGOSettingInfoDic.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/contest/CKQCtGmFullScr.h"
#include "support/KQShot.h"

#include <QApplication>
#include <QTabWidget>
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
        local->setLog([](const QString& l) {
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

    std::unique_ptr<TKQLocalServer> local;
    std::unique_ptr<TKQE2EPeer> bob, carol;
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
        {"Go play room of its owner", K::Play, 0, {}, false, openOwnGoRoom},
        {"Go room watched", K::LookOn, 0, {}, false, watchBobsGoRoom},
        {"Go lesson of its teacher", K::TeacherLesson, 0, {}, false, teachGo},
        {"Go lesson of a pupil", K::PupilLesson, 0, {}, false, learnGo},
        {"Chinese-chess lesson of its teacher", K::TeacherLesson, 1, {}, false, teachChess<1>},
        {"chess lesson of its teacher", K::TeacherLesson, 2, {}, false, teachChess<2>},
        {"Chinese-chess lesson of a pupil", K::PupilLesson, 1, {}, false, learnChess<1>},
        {"chess lesson of a pupil", K::PupilLesson, 2, {}, false, learnChess<2>},
        {"Go broadcast of its commentator", K::Commentator, 0, [](auto& o) { broadcastOf(o, "alice", 0); }, false,
         [](T& t) { return enterBroadcast(t, K::Commentator, 0); }},
        {"Go broadcast watched", K::Audience, 0, [](auto& o) { broadcastOf(o, "carol", 0); }, false,
         [](T& t) { return enterBroadcast(t, K::Audience, 0); }},
        {"Chinese-chess broadcast of its commentator", K::Commentator, 1, [](auto& o) { broadcastOf(o, "alice", 1); },
         false, [](T& t) { return enterBroadcast(t, K::Commentator, 1); }},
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

TEST_F(DeliveriesWindowTest, EveryRoomKindTakesWhatAnotherUserDoesThere)
{
    for (const TRoomCase& c : roomCases()) {
        SCOPED_TRACE(c.name);
        start(c.options, c.carol);
        ASSERT_FALSE(HasFatalFailure());
        const qint32 rm = c.open(*this);
        ASSERT_GT(rm, 0) << "the room opened";
        TKQGoFrameInterface* frame = form->rooms().frame(rm);
        ASSERT_TRUE(frame);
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
