// Closing or logging out while the user plays in the real main window, for the play room
// of each game: the window asks once; "no" keeps the room and sends nothing; "yes" resigns
// the game, frees the room and sends the logout. A game the user only watches asks
// nothing. The rooms are found through their deliveries, whatever their game.
#include "CKQShellFixture.h"
#include "KQChessFlowHostStandIn.h"

#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "goroom/play/CKQFramePlayGoRoom.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "lobby/CFrameHall.h"
#include "protocol/CKQGONTActLogin.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "shell/links/CKQRoomDeliveries.h"

#include <functional>

namespace {

struct TGameCase
{
    const char* name;
    qint32 resignOp; // the resignation on the wire
    // A play room of the game numbered rmid on a tab of the window, its game begun
    // between the own user and bob when playing, else watched.
    std::function<TKQGoFrameInterface*(TZRMForm&, qint32 rmid, bool playing)> open;
};

template <class Room, class Rule>
TKQGoFrameInterface* openChessRoom(TZRMForm& form, qint32 rmid, bool playing)
{
    auto* room = new Room(nullptr, rmid);
    form.add_RoomTab(room, QStringLiteral("room %1").arg(rmid), KQRoomDelivery(*room));
    // A watched game is carol's and bob's.
    room->add_Mainuser(playing ? form.get_OwnUserId() : QStringLiteral("carol"), QStringLiteral("bob"));
    room->set_GmRule(KQChessFlowRule<Rule>(1));
    room->set_GmStart();
    if (!playing)
        room->set_RMType_GMLkOn();
    return room;
}

TKQGoFrameInterface* openGoRoom(TZRMForm& form, qint32 rmid, bool playing)
{
    auto* room = static_cast<TFramePlayGoRoom*>(
        KQMakeGoPlayRoom(nullptr, rmid, playing ? KQRoomKind::Play : KQRoomKind::LookOn));
    form.add_RoomTab(room, QStringLiteral("room %1").arg(rmid), KQRoomDelivery(*room));
    room->add_Mainuser(form.USER_INFO(), form.hall()->get_UserInfo_InAll(QStringLiteral("bob")));
    TKQGOGameRuleInfo rule;
    TKQGOGameRuleInfo::set_Default_GMRule(&rule);
    rule.stone_col = 1;
    room->set_Rule(rule);
    room->set_GameStart();
    return room;
}

const TGameCase kGames[] = {
    {"Go", 706, openGoRoom},
    {"Chinese chess", 20106, openChessRoom<TFrameCCHSPlayRoom, TKQCChsGameRuleInfo>},
    {"chess", 30106, openChessRoom<TFrameICHSPlayRoom, TKQIChsGameRuleInfo>},
};

class ClosingWindowTest : public TKQLoggedInFixture
{
protected:
    void SetUp() override
    {
        TKQLoggedInFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        TKQGoUserInfo bob;
        bob.user_id = QStringLiteral("bob");
        bob.user_nickname = QStringLiteral("Bob");
        bob.user_typestr = QStringLiteral("0000000");
        form->hall()->user_Add(1, &bob, true);
    }
};

} // namespace

TEST_F(ClosingWindowTest, APlayedGameOfEachGameIsAskedAboutThenResigned)
{
    qint32 rmid = 30;
    for (const TGameCase& c : kGames) {
        SCOPED_TRACE(c.name);
        ++rmid;
        QPointer<TKQGoFrameInterface> room = c.open(*form, rmid, true);
        ASSERT_TRUE(room);
        ASSERT_TRUE(form->rooms().delivery(rmid));
        EXPECT_TRUE(form->rooms().delivery(rmid)->ownGameRunning());

        // Refused: the room stays, nothing resigned, no logout.
        answers[1] = 2;
        boxes.clear();
        const int resigns = countOp(c.resignOp), logouts = countOp(KQ_OP_LOGOUT);
        EXPECT_FALSE(form->can_CloseAndLogOut(false));
        EXPECT_EQ(boxes.size(), 1);
        QTest::qWait(100);
        EXPECT_EQ(countOp(c.resignOp), resigns);
        EXPECT_EQ(form->get_RoomFrame(rmid, nullptr), room.data());

        // Confirmed: the game is resigned, the room goes and the logout is sent.
        answers[1] = 1;
        EXPECT_TRUE(form->can_CloseAndLogOut(false));
        EXPECT_TRUE(server.waitFor([&] { return countOp(c.resignOp) > resigns; }));
        EXPECT_TRUE(server.waitFor([&] { return countOp(KQ_OP_LOGOUT) > logouts; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(room) << "the room tabs are freed";
        EXPECT_EQ(form->rooms().count(), 0);
    }
}

TEST_F(ClosingWindowTest, AWatchedGameAsksNothingAndResignsNothing)
{
    qint32 rmid = 40;
    for (const TGameCase& c : kGames) {
        SCOPED_TRACE(c.name);
        ++rmid;
        ASSERT_TRUE(c.open(*form, rmid, false));
        EXPECT_FALSE(form->rooms().delivery(rmid)->ownGameRunning());
        boxes.clear();
        const int resigns = countOp(c.resignOp);
        EXPECT_TRUE(form->can_CloseAndLogOut(false));
        EXPECT_TRUE(boxes.isEmpty());
        QTest::qWait(100);
        EXPECT_EQ(countOp(c.resignOp), resigns);
    }
}
