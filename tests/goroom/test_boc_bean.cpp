// The Go bean's broadcast messages: the rooms they open (one tab each), and which
// room of a number each message reaches or that it is dropped.
#include "goroom/broadcast/CKQGoBocRooms.h"
#include "goroom/route/CKQGoBocTrsBean.h"
#include "goroom/broadcast/CKQGoBocBoardMng.h"
#include "goroom/test_boc_support.h"
#include "roomkit/test_goshow_support.h"
#include "support/CKQStandInMainWindow.h"

#include <QTreeWidget>
#include <memory>
#include <vector>

namespace {

struct FakeTabs : IKQGoBocRoomTabs
{
    TKQStandInMainWindow& main;
    std::vector<std::unique_ptr<TKQGoFrameInterface>> rooms;
    QStringList captions;
    // One entry per activation, so a room that is brought forward again is listed again.
    QList<TKQGoFrameInterface*> activated;

    explicit FakeTabs(TKQStandInMainWindow& m) : main(m) {}
    void add_RoomTab(TKQGoFrameInterface* frame, const QString& caption) override
    {
        rooms.emplace_back(frame);
        captions << caption;
        main.addRoom(frame);
    }
    void activate_RoomTab(TKQGoFrameInterface* frame) override { activated << frame; }
};

// The member order matters: the bean is built last because it gets pointers to the three others,
// and it is destroyed first. The tabs go before the main window, so the frames they own are
// deleted while it still exists.
struct BocBeanFixture : ::testing::Test
{
    TKQStandInMainWindow main{langText()};
    FakeBocHost boc;
    FakeTabs tabs{main};
    TKQGoBocTrsBean bean{&main, &boc, &tabs};

    void SetUp() override
    {
        main.resources = goShowRes();
        // The commentator's id has to be in the hall under the same "boc" that the messages below
        // use.
        boc.hall.emplace(QStringLiteral("boc"), user(QStringLiteral("boc"), QStringLiteral("Caster"), 25));
    }
    // Opens room rmid as the commentator's view of the game in room 30, with six moves already
    // played; the tests take the count on from there.
    void openCommentator(qint32 rmid, int phase = 2)
    {
        bean.dts_GOCrtVRBocRoom({30, rmid,  "Kim", "1",   "9d",     "Lee", "2", "8d", "Final", 3600, 30,
                                 3,  "6.5", "",    phase, moves(6), 600,   3,   600,  3,       {}});
    }
    // The audience's counterpart: the same game and six moves, but the message also names the
    // commentator and the broadcast's mode, here Live.
    void openAudience(qint32 rmid)
    {
        bean.dts_GOCrtVRBocLkOnRoom({30, rmid, "Kim", "1", "9d",     "Lee", "2",   "8d",     "Final", 3600,
                                     30, 3,    "6.5", "",  "",       2,     "boc", "Caster", 25,      KQBocMode::Live,
                                     6,  {},   {},    {},  moves(6), 600,   3,     600,      3,       {}});
    }
};

// A second message for room 31 must update the frame that is already there: the pointer c, taken
// before it, sees the move index go from 6 to 7 and the game mode become 3.
TEST_F(BocBeanFixture, OpeningMessagesMakeOneTabPerRoom)
{
    openCommentator(31);
    ASSERT_EQ(tabs.rooms.size(), 1u);
    EXPECT_EQ(tabs.captions, QStringList{QStringLiteral("Go broadcast room 31")});
    TFrameBocRoom* c = bean.get_GoVRBocRm(31);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->manager()->St_Index, 6);
    EXPECT_EQ(c->Relat_RMId, 30);

    bean.dts_GORspBocMngCnBoc({30,
                               31,
                               "Kim",
                               "1",
                               "9d",
                               "Lee",
                               "2",
                               "8d",
                               "Final",
                               3600,
                               30,
                               3,
                               "6.5",
                               "",
                               "B+R",
                               3,
                               {QStringLiteral("boc")},
                               moves(7),
                               0,
                               0,
                               0,
                               0,
                               {}});
    EXPECT_EQ(tabs.rooms.size(), 1u) << "the return to a broadcast reuses its tab";
    EXPECT_EQ(c->manager()->St_Index, 7);
    EXPECT_EQ(c->gm_now_mode, 3);
    EXPECT_EQ(c->userList()->topLevelItemCount(), 2);

    openAudience(32);
    ASSERT_EQ(tabs.rooms.size(), 2u);
    ASSERT_TRUE(bean.get_GoVRBocLkOnRm(32));
    EXPECT_FALSE(bean.get_GoVRBocLkOnRm(31)) << "a commentator's room is no audience room";
    // Two tabs but three activations: opening 31, returning to it and opening 32. Reusing a tab
    // brings it forward as well.
    EXPECT_EQ(tabs.activated.size(), 3);
}

// Sends the same kinds of message to a commentator's room (31), an audience room (32) and a number
// nobody opened (99), and checks that a change lands in the addressed room alone.
TEST_F(BocBeanFixture, MessagesReachTheirRoomsOrAreDropped)
{
    openCommentator(31);
    openAudience(32);
    TFrameBocRoom* c = bean.get_GoVRBocRm(31);
    TFrameBocLkOnRoom* a = bean.get_GoVRBocLkOnRm(32);

    bean.dts_GORspBOCGoStep(31, 10, 10, 1, 0, 0, 0, 0);
    bean.dts_GORspBOCGoStep(32, 12, 12, 1, 0, 0, 0, 0);
    bean.dts_GORspBOCGoStep(99, 14, 14, 1, 0, 0, 0, 0);
    EXPECT_EQ(c->manager()->Logic_Board->get_StoneColor(10, 10), 1);
    EXPECT_EQ(a->manager()->Logic_Board->get_StoneColor(12, 12), 1);
    // Six opening moves and the one stone for 31; the steps for 32 and 99 have added nothing here.
    EXPECT_EQ(c->manager()->recLen(), 7);

    bean.dts_GORspBOCMngChgSts(31, KQBocMode::Replay, 2);
    EXPECT_EQ(c->manager()->Now_Mod, KQBocMode::Live) << "relayed actions only reach audience rooms";
    // Index 7 is the end of the game so far, six moves and one step. Going back one in replay
    // leaves 6, and the switch to Live further down brings the room to 7 again.
    bean.dts_GORspBOCMngChgSts(32, KQBocMode::Replay, 7);
    bean.dts_GORspBOCMngBkOne(32, 6);
    EXPECT_EQ(a->manager()->Now_Mod, KQBocMode::Replay);
    EXPECT_EQ(a->manager()->St_Index, 6);
    bean.dts_GORspBOCMngAddMark(32, 3, 3, QLatin1Char('A'));
    bean.dts_GORspBOCMngGNLst(32, 7);
    bean.dts_GORspBOCMngChgSts(32, KQBocMode::Live, 7);
    EXPECT_EQ(a->manager()->St_Index, 7);

    // Diagrams, unlike the mode changes above, are accepted by both sorts of room, so the same one
    // is sent to each.
    TKQZerinSmcDgm d;
    d.sdgm_id = QStringLiteral("d1");
    d.sdgm_stdidx = 7;
    bean.dts_GORspBOCMngScmDgm(31, d);
    bean.dts_GORspBOCMngScmDgm(32, d);
    EXPECT_EQ(c->ScmDgm_BOC.get_size(), 1);
    EXPECT_EQ(a->ScmDgm_BOC.get_size(), 1);

    // The commentator leaving empties the room's owner but keeps the room; his return under the
    // same number fills the owner in again.
    bean.dts_GORspBOCMngMtExtRm(32);
    EXPECT_TRUE(a->Usid_RmOwner.isEmpty());
    bean.dts_GORspBOCMngCnBocLkOn(32, QStringLiteral("boc"));
    EXPECT_EQ(a->Usid_RmOwner, QStringLiteral("boc"));
    // The end of the game is sent to 31 alone: its mode turns to 3 while the audience room stays
    // at the 2 it was opened with.
    bean.dts_GORspBocGmOver(31, QStringLiteral("W+R"), QString());
    EXPECT_EQ(c->gm_now_mode, 3);
    EXPECT_EQ(a->gm_now_mode, 2);
}

} // namespace
