// The main window opens the lottery and reward rooms and the relayed-game console on
// tabs of their own, refreshes an open one instead of opening it twice, keeps its title
// in step with them and frees them when they close.
#include "CKQShellFixture.h"
#include "../protocol/KQWireTestUtil.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoRoomInfo.h"
#include "goroom/prize/CKQFmEntLottery2.h"
#include "goroom/prize/CKQFmEntRndReward.h"
#include "goroom/relayed/CKQFrameVitrualGMRoom.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "support/KQShot.h"

#include <QPointer>
#include <algorithm>
#include <QTabWidget>
#include <functional>

namespace {

// The server lets the user into lottery room rmid at that stage.
QByteArray enterLottery(qint32 rmid, qint32 stage)
{
    // The body is read by position: the room number comes first and the stage second. The tests
    // vary only these two; the remaining fields stay the same for each call.
    return TKQFakeGameServer::frame(1, 210,
                                    seqOf(wInt(rmid), wInt(stage), wBool(true), wInt(2), wInt(40),
                                          seqOf(wStr("alice"), wStr("bob")), seqOf(seqOf(wInt(1), wStr("120"))),
                                          seqOf(seqOf(wInt(1), wStr("3")))));
}

// The server lets the user into reward room rmid at that stage, 12 of 20 boxes left.
QByteArray enterReward(qint32 rmid, qint32 stage)
{
    return TKQFakeGameServer::frame(1, 218,
                                    seqOf(wInt(rmid), wInt(stage), wInt(20), wInt(12), seqOf(wStr("alice")),
                                          seqOf(seqOf(wInt(86), wInt(12), wStr("Ann"), wInt(300)))));
}

// One row for each kind of prize room. The tests loop over the rows, so the lottery and the reward
// room have to pass the same steps.
struct PrizeRoomCase
{
    const char* name;
    std::function<QByteArray(qint32 rmid, qint32 stage)> enter;
    KQRoomKind roomType;
    qint32 deleteOp;
    // Reads the stage from the concrete room class. The frame has to come from this row's own
    // enter message, because the cast result is used at once.
    std::function<qint32(TKQGoFrameInterface*)> stage;
};

const PrizeRoomCase prizeRooms[] = {
    {"lottery", enterLottery, KQRoomKind::Lottery, 217,
     [](TKQGoFrameInterface* f) { return qobject_cast<TFmEntLottery2*>(f)->loty_turn; }},
    {"reward", enterReward, KQRoomKind::Reward, 224,
     [](TKQGoFrameInterface* f) { return qobject_cast<TFmEntRndReward*>(f)->rwd_turn; }},
};

} // namespace

class PrizeRoomWindowTest : public TKQLoggedInFixture
{
protected:
    // The hall lists room rmid (the rooms open only for rooms the hall knows).
    void listRoom(qint32 rmid, qint32 type)
    {
        TKQGoRoomInfo room;
        room.room_num = rmid;
        room.room_type = TKQGoRoomInfo::Type(type);
        form->hall()->roomAll_Add(&room, true);
    }

    QTabWidget* pages() const { return form->PageControl_Main(); }

    // Waits until room rmid has a tab (true) or none (false).
    bool waitTab(qint32 rmid, bool open)
    {
        // Comparing with open makes one condition serve both directions: with open false it holds
        // as soon as get_RoomFrame gives null.
        return server.waitFor([&] { return (form->get_RoomFrame(rmid) != nullptr) == open; });
    }
};

TEST_F(PrizeRoomWindowTest, ARoomOpensFromItsMessageOnceAndClosesWhenLeft)
{
    ASSERT_FALSE(HasFatalFailure());
    for (const PrizeRoomCase& c : prizeRooms) {
        SCOPED_TRACE(c.name);
        // Adding the kind's number gives each row a room number of its own, so the second row
        // can't meet the first row's room.
        const qint32 rmid = 500 + qint32(c.roomType);
        listRoom(rmid, qint32(c.roomType));
        const int tabsBefore = pages()->count();

        server.sendBytes(c.enter(rmid, 3));
        ASSERT_TRUE(waitTab(rmid, true));
        // QPointer turns null when the room is destroyed. The check after the exit click relies on
        // this; a plain pointer would still hold the old address.
        QPointer<TKQGoFrameInterface> room = form->get_RoomFrame(rmid);
        EXPECT_EQ(room->get_RoomType(), c.roomType);
        EXPECT_EQ(c.stage(room), 3);
        ASSERT_EQ(pages()->count(), tabsBefore + 1);
        EXPECT_EQ(form->get_NowOpenRoomFrame(), room.data());
        EXPECT_TRUE(pages()->tabText(pages()->count() - 1).contains(QString::number(rmid)));
        EXPECT_TRUE(form->windowTitle().endsWith(room->get_FrameTitleInfo()));

        // Entering again refreshes the open room.
        pages()->setCurrentIndex(0);
        // The same room is entered again with stage 4 in place of 3. The changed stage is the sign
        // that this message has been handled, so the tab count checked after it means something.
        server.sendBytes(c.enter(rmid, 4));
        ASSERT_TRUE(server.waitFor([&] { return c.stage(room) == 4; }));
        EXPECT_EQ(pages()->count(), tabsBefore + 1);
        EXPECT_EQ(form->get_RoomFrame(rmid), room.data());

        // The exit button closes the tab, frees the room and tells the server.
        pages()->setCurrentIndex(pages()->count() - 1);
        // Leave messages add up over the rows, so the test expects one more than before the click
        // and not a total of 1.
        const int leaves = countOp(990);
        QTest::mouseClick(room->findChild<QPushButton*>(QStringLiteral("Btn_Exit")), Qt::LeftButton);
        ASSERT_TRUE(waitTab(rmid, false));
        EXPECT_TRUE(room.isNull());
        EXPECT_EQ(pages()->count(), tabsBefore);
        ASSERT_TRUE(server.waitFor([&] { return countOp(990) == leaves + 1; }));
        const auto& got = server.received();
        // Searched from the newest message backwards: other messages may follow the leave, and the
        // first row's leave may still be in the list when the second row runs. The wait above has
        // made sure that one is there.
        const auto last =
            std::find_if(got.rbegin(), got.rend(), [](const auto& m) { return m->get_Head_Operation() == 990; });
        const TKQTrsBodyReader leave((*last)->MSG_Body.get());
        EXPECT_EQ(leave.get<qint32>(0), rmid);
        EXPECT_EQ(leave.get<QString>(1), form->get_OwnUserId());
    }
}

TEST_F(PrizeRoomWindowTest, TheServerRemovesARoomWithoutBeingToldAndUnlistedRoomsStayShut)
{
    ASSERT_FALSE(HasFatalFailure());
    for (const PrizeRoomCase& c : prizeRooms) {
        SCOPED_TRACE(c.name);
        const qint32 listed = 600 + qint32(c.roomType), unlisted = 700 + qint32(c.roomType);
        listRoom(listed, qint32(c.roomType));

        // The unlisted room goes first. Once the listed room has its tab, the earlier message has
        // had its turn too, and the null check needs no extra delay.
        server.sendBytes(c.enter(unlisted, 1));
        server.sendBytes(c.enter(listed, 1));
        ASSERT_TRUE(waitTab(listed, true));
        EXPECT_EQ(form->get_RoomFrame(unlisted), nullptr);

        // A removal for a room of the other kind leaves the tab alone.
        const qint32 otherDelete = c.deleteOp == 217 ? 224 : 217;
        server.sendBytes(TKQFakeGameServer::frame(1, otherDelete, wInt(listed)));
        server.sendBytes(TKQFakeGameServer::frame(1, c.deleteOp, wInt(listed)));
        ASSERT_TRUE(waitTab(listed, false));
        // Operation 990 is what the exit button sends. Here the server closed the room itself, so
        // the client must not report a leave.
        EXPECT_EQ(countOp(990), 0);
    }
}

TEST_F(PrizeRoomWindowTest, NoticesReachTheHallAndANewRewardStageRestartsTheCountdown)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrameHall* hall = form->hall();
    // A value set by hand, so that the configured one found later can only come from the restarted
    // countdown.
    form->session().EntRwdRm_DwCt = -1;

    // The last field is the number of boxes: room 42 has 0 and room 43 has 20. Waiting for 43 in
    // the chat covers both messages, since it was sent second.
    server.sendBytes(TKQFakeGameServer::frame(1, 225, seqOf(wInt(42), wInt(7), wInt(0))));
    server.sendBytes(TKQFakeGameServer::frame(1, 225, seqOf(wInt(43), wInt(8), wInt(20))));
    ASSERT_TRUE(server.waitFor([&] { return hall->chatHtml().contains(QStringLiteral("43")); }));
    // Only a stage with boxes restarts the countdown.
    EXPECT_EQ(form->session().EntRwdRm_DwCt, form->CNTRULE_DIC()->pmt_etipt);
    EXPECT_TRUE(form->session().Timer_RwdRm_DwCt->isActive());

    const QString before = hall->chatHtml();
    server.sendBytes(TKQFakeGameServer::frame(1, 241, seqOf(wInt(3), wInt(250), wStr("1"), wStr("2"), wStr("3"))));
    ASSERT_TRUE(server.waitFor([&] { return hall->chatHtml() != before; }));
    EXPECT_TRUE(hall->chatHtml().contains(QStringLiteral("250")));
}

TEST_F(PrizeRoomWindowTest, ALotteryResultGoesToItsRoomWithTheNextStage)
{
    ASSERT_FALSE(HasFatalFailure());
    listRoom(801, 100);
    server.sendBytes(enterLottery(801, 5));
    ASSERT_TRUE(waitTab(801, true));
    auto* room = qobject_cast<TFmEntLottery2*>(form->get_RoomFrame(801));
    ASSERT_NE(room, nullptr);

    // The result names round 5, the stage the room was entered with. The room then moves loty_turn
    // from 5 to 6 and writes both round numbers into its chat.
    server.sendBytes(TKQFakeGameServer::frame(1, 216, seqOf(wInt(801), wInt(5), wInt(2), wInt(60), seqOf())));
    ASSERT_TRUE(server.waitFor([&] { return room->loty_turn == 6; }));
    const QString chat = room->chatText();
    EXPECT_TRUE(chat.contains(QStringLiteral("Round 5:"))) << qPrintable(chat);
    EXPECT_TRUE(chat.contains(QStringLiteral("Round 6 starts soon."))) << qPrintable(chat);
    EXPECT_TRUE(form->windowTitle().endsWith(room->get_FrameTitleInfo()));
}

TEST_F(PrizeRoomWindowTest, TheRelayedGameConsoleOpensFollowsItsTitleAndLeavesKeepingTheGame)
{
    ASSERT_FALSE(HasFatalFailure());
    // Unlike the prize rooms, the console opens without the hall listing room 77 first.
    server.sendBytes(TKQFakeGameServer::frame(1, 1101, wInt(77)));
    ASSERT_TRUE(waitTab(77, true));
    QPointer<TFrameVitrualGMRoom> room = qobject_cast<TFrameVitrualGMRoom*>(form->get_RoomFrame(77));
    ASSERT_FALSE(room.isNull());
    EXPECT_EQ(form->get_NowOpenRoomFrame(), room.data());
    EXPECT_TRUE(pages()->tabText(pages()->count() - 1).contains(QStringLiteral("77")));

    // The title follows the console while its tab is active, and only then.
    form->setMainTitle(QStringLiteral("stale"));
    // The title was overwritten with a marker, so only the handler of this signal can put the
    // room's title back.
    emit room->frameTitleChanged();
    EXPECT_TRUE(form->windowTitle().endsWith(room->get_FrameTitleInfo()));
    pages()->setCurrentIndex(0);
    form->setMainTitle(QStringLiteral("stale"));
    emit room->frameTitleChanged();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("stale"));

    // A second creation answer for the same room opens no second tab.
    const int tabs = pages()->count();
    server.sendBytes(TKQFakeGameServer::frame(1, 1101, wInt(77)));
    // The hall's tab was brought to the front above, so the console being in front again shows
    // that the second answer has been handled.
    ASSERT_TRUE(server.waitFor([&] { return form->get_NowOpenRoomFrame() == room.data(); }));
    EXPECT_EQ(pages()->count(), tabs);

    room->exit_Room();
    ASSERT_TRUE(waitTab(77, false));
    EXPECT_TRUE(room.isNull());
    // The console leaves with operation 1114 and not with 990, the leave of the prize rooms.
    ASSERT_TRUE(server.waitFor([&] { return countOp(1114) == 1; }));
    EXPECT_EQ(countOp(990), 0);
}

// The two rooms inside the logged-in main window, saved as pictures to look at.
TEST_F(PrizeRoomWindowTest, Shots)
{
    ASSERT_FALSE(HasFatalFailure());
    form->resize(1280, 800);
    form->show();
    listRoom(901, 100);
    listRoom(902, 101);
    TKQGoUserInfo own, bob;
    own.user_id = form->USER_INFO()->user_id;
    own.user_nickname = QStringLiteral("Alice");
    form->update_OwnUserInfo(own);
    bob.user_id = QStringLiteral("bob");
    bob.user_nickname = QStringLiteral("Bob");
    bob.user_level = 5;
    form->hall()->user_Add(1, &bob, true);
    // A failed ASSERT inside the lambda ends only that shot; the test goes on with the next room.
    const auto shot = [&](qint32 rmid, const QByteArray& enter, const char* name) {
        server.sendBytes(enter);
        ASSERT_TRUE(waitTab(rmid, true));
        QTest::qWait(200);
        ASSERT_EQ(form->get_NowOpenRoomFrame(), form->get_RoomFrame(rmid));
        ASSERT_TRUE(kqShotIfAsked(*form, QStringLiteral("%1.png").arg(QLatin1String(name))));
    };
    shot(901, enterLottery(901, 12), "shell_lottery_room");
    shot(902, enterReward(902, 4), "shell_reward_room");
    shot(903, TKQFakeGameServer::frame(1, 1101, wInt(903)), "shell_relayed_room");
}
