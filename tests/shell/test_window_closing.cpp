// Closing or logging out while the user plays in the real main window, for the play room
// of each game: the window asks once; "no" keeps the room and sends nothing; "yes" resigns
// the game, frees the room and sends the logout. A game the user only watches asks
// nothing. The rooms are found through their deliveries, whatever their game.
#include "KQPlayRoomsInWindow.h"

#include "protocol/CKQGONTActLogin.h"

namespace {

using namespace KQPlayRooms;

using ClosingWindowTest = TKQPlayRoomsFixture;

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
