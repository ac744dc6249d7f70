// Chess invitations and the choice of a room's rival in the real main window against the
// local server, for both chess games: an invitation from the hall that the other user
// accepts opens the game's play room for both; an own empty room lists who comes in, and
// its owner makes one of them the rival (refused for a blocked user before anything is
// sent, and by the server for a user who is not in the room).
#include "CKQShellFixture.h"

#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "e2e/KQE2EPeer.h"
#include "kqserver/CKQLocalServer.h"
#include "lobby/CFrameHall.h"
#include "shell/links/CKQCChsGameFlow.h"
#include "shell/links/CKQIChsGameFlow.h"
#include "support/KQPlainRoom.h"

#include <functional>

namespace {

struct TChessCase
{
    const char* name;
    qint32 chess;
    KQTrs answer; // the invited user's answer to a game request
    std::function<void(TZRMForm&, const QString& usid)> invite;
    std::function<void(TZRMForm&)> createRoom;
    std::function<void(TZRMForm&, qint32 rmid, const QString& usid)> chooseRival;
};

const TChessCase kChess[] = {
    {"Chinese chess", 1, KQTrs::TKQGONTAct_CChsRspGameApply,
     [](TZRMForm& f, const QString& u) { f.dotrs_CChsGMApply(u); },
     [](TZRMForm&) { KQCChsTrsBean()->dotrs_CChsAppCrtGmRm(QStringLiteral("table"), false, QString()); },
     [](TZRMForm& f, qint32 rm, const QString& u) { f.CChsFlow()->dotrs_CChsAppSetGmRmRival(rm, u); }},
    {"chess", 2, KQTrs::TKQGONTAct_IChsRspGameApply, [](TZRMForm& f, const QString& u) { f.dotrs_IChsGMApply(u); },
     [](TZRMForm&) { KQIChsTrsBean()->dotrs_IChsAppCrtGmRm(QStringLiteral("table"), false, QString()); },
     [](TZRMForm& f, qint32 rm, const QString& u) { f.IChsFlow()->dotrs_IChsAppSetGmRmRival(rm, u); }},
};

class ChessRivalWindowTest : public TKQShellFixture
{
protected:
    void start()
    {
        local = startLocalServer();
        ASSERT_TRUE(local);
        createForm();
        logInLocal(*local, QStringLiteral("alice"));
        form->show();
        bob = std::make_unique<TKQE2EPeer>(local->gamePort(), QStringLiteral("bob"));
        ASSERT_TRUE(bob->login());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->hall()->get_UserInfo_InAll(QStringLiteral("bob")); }, 5000));
    }
    void stop()
    {
        form.reset();
        bob.reset();
        local.reset();
    }
    // The window's room of that kind and game, waited for.
    TKQGoFrameInterface* windowRoom(KQRoomKind kind, qint32 chess)
    {
        TKQGoFrameInterface* found = nullptr;
        const bool seen = QTest::qWaitFor(
            [&] {
                for (TKQGoFrameInterface* f : form->rooms().frames())
                    if (f->get_RoomType() == kind && f->get_ChessType() == chess)
                        found = f;
                return found != nullptr;
            },
            5000);
        return seen ? found : nullptr;
    }

    std::unique_ptr<TKQLocalServer> local;
    std::unique_ptr<TKQE2EPeer> bob;
};

} // namespace

TEST_F(ChessRivalWindowTest, AnAcceptedInvitationOpensTheGamesPlayRoom)
{
    for (const TChessCase& c : kChess) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_FALSE(HasFatalFailure());
        c.invite(*form, QStringLiteral("bob"));
        QTest::qWait(200); // the request reaches bob
        bob->request(c.answer, {QStringLiteral("0"), QStringLiteral("alice")});
        TKQGoFrameInterface* room = windowRoom(KQRoomKind::Play, c.chess);
        ASSERT_TRUE(room) << "the play room of the game opens";
        const qint32 rm = room->get_RoomNum();
        ASSERT_TRUE(local->hall().rooms.contains(rm));
        EXPECT_EQ(local->hall().rooms.value(rm).owner, QStringLiteral("alice"));
        EXPECT_EQ(local->hall().rooms.value(rm).challenger, QStringLiteral("bob"));
        EXPECT_TRUE(form->rooms().delivery(rm));
        stop();
    }
}

// With every room tab taken, the game the server opened cannot be shown: the window
// leaves its room at once, so the server no longer keeps the user in a room he never saw.
TEST_F(ChessRivalWindowTest, AGameWithoutATabLeavesItsRoom)
{
    for (const TChessCase& c : kChess) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; form->can_OpenNewRoom(); ++i)
            form->add_RoomTab(new TKQPlainRoom(900 + i, KQRoomKind::None), QStringLiteral("room"), KQUnread());
        const QList<qint32> before = local->hall().rooms.keys();
        c.invite(*form, QStringLiteral("bob"));
        QTest::qWait(200); // the request reaches bob
        bob->request(c.answer, {QStringLiteral("0"), QStringLiteral("alice")});
        qint32 rm = 0;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const TKQLocalRoom& r : local->hall().rooms)
                    if (!before.contains(r.num) && r.challenger == QStringLiteral("bob"))
                        rm = r.num;
                return rm != 0;
            },
            5000))
            << "the server opens the game's room";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !local->hall().rooms.contains(rm) ||
                       !local->hall().rooms.value(rm).users.contains(QStringLiteral("alice"));
            },
            5000))
            << "alice is left in room " << rm;
        EXPECT_EQ(form->get_RoomFrame(rm), nullptr);
        stop();
    }
}

TEST_F(ChessRivalWindowTest, TheOwnerOfAnOwnRoomChoosesItsRival)
{
    for (const TChessCase& c : kChess) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_FALSE(HasFatalFailure());
        TKQGoUserInfo pest;
        pest.user_id = QStringLiteral("pest");
        pest.user_nickname = QStringLiteral("Pest");
        pest.user_typestr = QStringLiteral("0000000");
        form->hall()->user_Add(2, &pest, true); // on the blocked list

        c.createRoom(*form);
        TKQGoFrameInterface* room = windowRoom(KQRoomKind::LookOn, c.chess);
        if (!room)
            room = windowRoom(KQRoomKind::Play, c.chess);
        ASSERT_TRUE(room) << "the own room opens";
        const qint32 rm = room->get_RoomNum();
        ASSERT_TRUE(local->hall().rooms.contains(rm));
        EXPECT_EQ(local->hall().rooms.value(rm).chess, c.chess);

        // A blocked user is refused here; nothing goes to the server.
        boxes.clear();
        c.chooseRival(*form, rm, QStringLiteral("pest"));
        QTest::qWait(100);
        EXPECT_FALSE(boxes.isEmpty()) << "the blocked user's notice";
        EXPECT_TRUE(local->hall().rooms.value(rm).challenger.isEmpty());

        // Not in the room: the server keeps the room without a rival.
        c.chooseRival(*form, rm, QStringLiteral("bob"));
        QTest::qWait(200);
        EXPECT_TRUE(local->hall().rooms.value(rm).challenger.isEmpty());

        // In the room: bob becomes the rival.
        bob->request(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(rm), QString()});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return local->hall().rooms.value(rm).users.contains(QStringLiteral("bob")); }, 3000));
        c.chooseRival(*form, rm, QStringLiteral("bob"));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return local->hall().rooms.value(rm).challenger == QLatin1String("bob"); }, 3000));
        stop();
    }
}
