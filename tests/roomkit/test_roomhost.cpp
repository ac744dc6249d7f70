// Rooms reach the main window only through the installed host; the stand-in
// main window of room tests is that host while it lives.
#include "support/KQStandInFrame.h"
#include "roomkit/host/CKQRoomHost.h"
#include "support/CKQStandInMainWindow.h"

#include <gtest/gtest.h>

namespace {
// A room that hands a stone back to the main window and closes itself, as boards do.
class TSelfClosingRoom : public TKQStandInFrame
{
public:
    using TKQStandInFrame::TKQStandInFrame;
    KQRoomKind get_RoomType() const override { return KQRoomKind::Play; }
    void clicked(qint32 x, qint32 y)
    {
        KQRoomHost()->post_GoStone(get_RoomNum(), x, y, 1);
        KQRoomHost()->post_CloseRoom(get_RoomNum(), true);
    }
};
} // namespace

TEST(RoomHost, TheStandInIsInstalledWhileItLivesAndNestedOnesRestoreTheOuter)
{
    EXPECT_EQ(KQRoomHost(), nullptr);
    {
        TKQStandInMainWindow outer;
        EXPECT_EQ(KQRoomHost(), &outer);
        {
            TKQStandInMainWindow inner;
            EXPECT_EQ(KQRoomHost(), &inner);
        }
        EXPECT_EQ(KQRoomHost(), &outer);
    }
    EXPECT_EQ(KQRoomHost(), nullptr);
}

TEST(RoomHost, ARoomHandsWorkBackThroughTheHost)
{
    TKQStandInMainWindow host(QStringLiteral("[ERRORMSG]\nERR_CONNECT=Connection lost\n"));
    TSelfClosingRoom room(70000);
    host.addRoom(&room);
    EXPECT_EQ(host.get_RoomFrame(70000), &room);
    EXPECT_EQ(host.get_RoomFrame(70000 & 0xFFFF), nullptr);
    room.clicked(3, 4);
    ASSERT_EQ(host.posted.size(), 2);
    EXPECT_EQ(host.posted[0].kind, TKQStandInMainWindow::Posted::Stone);
    EXPECT_EQ(host.posted[0].rmid, 70000);
    EXPECT_EQ(host.posted[1].kind, TKQStandInMainWindow::Posted::CloseRoom);
    EXPECT_TRUE(host.posted[1].tellServer);
    EXPECT_EQ(host.LANG_DIC().ERR_CONNECT, QStringLiteral("Connection lost"));
    host.Show_KQFMsgDlg(QString(), 20); // an empty text shows nothing
    EXPECT_TRUE(host.messages.isEmpty());
}
