// Watching in the real main window against the local server: entering a room whose game
// is under way opens a watch room on a tab of its own, with the moves so far on the board
// and the players shown; the events of the watched game then reach that room only.
#include "CKQShellFixture.h"

#include "goroom/play/CKQFramePlayGoRoom.h"
#include "resources/CKQGOLangDic.h"
#include "shell/links/CKQGoRoomLink.h"
#include "support/KQShot.h"

#include <QTabWidget>

namespace {

class WatchWindowTest : public TKQShellFixture
{
protected:
    void SetUp() override
    {
        TKQShellFixture::SetUp();
        local = startLocalServer();
        ASSERT_TRUE(local);
        createForm();
        logInLocal(*local, QStringLiteral("carol"));
        form->resize(1400, 900);
        form->show();
    }
    void TearDown() override { form.reset(); }
    // The sample room whose game is under way.
    qint32 runningRoom() const
    {
        for (const TKQLocalRoom& r : local->hall().rooms)
            if (r.status == KQRoomStatus::Playing)
                return r.num;
        return -1;
    }
    TFramePlayGoRoom* watchRoom() const
    {
        for (TKQGoFrameInterface* f : form->get_AllRoomFrame())
            if (auto* r = dynamic_cast<TFramePlayGoRoom*>(f); r && r->get_RoomType() == KQRoomKind::LookOn)
                return r;
        return nullptr;
    }

    std::unique_ptr<TKQLocalServer> local;
};

TEST_F(WatchWindowTest, EnteringARunningGameOpensAWatchRoomWithItsMoves)
{
    ASSERT_FALSE(HasFatalFailure());
    const qint32 rm = runningRoom();
    ASSERT_GT(rm, 0);
    // The hall lists the room once its list has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->hall()->get_RoomInfo_InAll(rm) != nullptr; }, 5000));
    form->dispatcher().do_SendTrs(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(rm), QString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchRoom() != nullptr; }, 5000));
    TFramePlayGoRoom* room = watchRoom();
    EXPECT_EQ(room->get_RoomNum(), rm);
    EXPECT_TRUE(room->is_LkOnInGming());
    // The five moves of the game so far, replayed without a sound.
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 5);
    const TKQGOLangDic& l = form->LANG_DIC();
    QTabWidget* pages = form->PageControl_Main();
    EXPECT_EQ(pages->tabText(pages->currentIndex()), QString::number(rm) + l.USPOS_ROOMHD + l.USPOS_RMGM);
    if (!kqShotDir().isEmpty()) {
        QTest::qWait(300);
        EXPECT_TRUE(kqShotIfAsked(*form, QStringLiteral("shell_watch_room.png")));
    }
}

TEST_F(WatchWindowTest, TheWatchedGamesEventsReachItsWatchRoomOnly)
{
    ASSERT_FALSE(HasFatalFailure());
    const qint32 rm = runningRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->hall()->get_RoomInfo_InAll(rm) != nullptr; }, 5000));
    form->dispatcher().do_SendTrs(KQTrs::TKQGONTAct_RMEnterRM, {QString::number(rm), QString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchRoom() != nullptr; }, 5000));
    TFramePlayGoRoom* room = watchRoom();
    ASSERT_EQ(room->manager().get_NowStoneIndex(), 5);
    room->manager().Is_SoundPlay = false;
    TKQGoRoomLink& relay = *form->GoRooms();

    // White's move with its clock, then black's pass.
    relay.net_LKONGoStone(rm, 1500, 3, 10, 10, 2);
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 6);
    EXPECT_EQ(room->manager().Logic_Board->get_StoneColor(10, 10), 2);
    EXPECT_NEAR(room->clocks().side(false).base, 1500, 2) << "white's clock as the server gave it";
    relay.net_LKONGoPass(rm, QStringLiteral("sample02"), 1400, 3);
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 7);
    // Events of a room that is not open here change nothing.
    relay.net_LKONGoStone(rm + 100, 1500, 3, 11, 11, 1);
    relay.net_LKONGMSurrend(rm + 100, QStringLiteral("sample02"));
    EXPECT_EQ(room->manager().get_NowStoneIndex(), 7);
    EXPECT_TRUE(room->is_LkOnInGming());
    // A resignation ends the watched game.
    relay.net_LKONGMSurrend(rm, QStringLiteral("sample03"));
    EXPECT_FALSE(room->is_LkOnInGming());
}

} // namespace
