// The chess broadcast link between the beans and the rooms: each message to the open room
// of its game and number (the live game to the commentator's room, else the audience
// room; the commentator's relayed steps to audience rooms only; nothing without a room or
// for another game's room), and the broadcast's user menu by who the users are.
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/broadcast/CKQCCBocRooms.h"
#include "icroom/broadcast/CKQICBocRooms.h"
#include "shell/links/CKQChessBocLink.h"
#include "support/KQBuildPacks.h"
#include "support/KQChessBocStandIn.h"

#include <gtest/gtest.h>
#include <QSet>
#include <map>
#include <memory>

namespace {

// Built once on first use and shared by the tests here; the pointer is not deleted, so each host
// can use it until the program ends.
TKQGoResourceMIX* res()
{
    static TKQGoResourceMIX* r = kqBuildResources([](const QString& e) { qWarning("resources: %s", qPrintable(e)); });
    return r;
}

struct LinkHost : TKQChessBocStandIn, IKQChessBocLinkHost
{
    LinkHost() : TKQChessBocStandIn(res()) {}
    // Owns the frames by room number. It is declared before deliveries and so destroyed after
    // them, which keeps a frame alive while its delivery goes.
    std::map<qint32, std::unique_ptr<TKQGoFrameInterface>> rooms;
    QSet<QString> friends, blocked;
    QList<TKQBocUserMenu> menus;
    QStringList columnMenus;

#define KQ_FWD(...) TKQChessBocStandIn::__VA_ARGS__
    const TKQGOLangDic& columnLang() const override
    {
        return KQ_FWD(columnLang());
    }
    const TKQGoUserInfo& columnOwnUser() const override
    {
        return KQ_FWD(columnOwnUser());
    }
    const TKQGoUserInfo* columnHallUser(const QString& u) const override
    {
        return KQ_FWD(columnHallUser(u));
    }
    bool columnIsBanned(const QString& t) const override
    {
        return KQ_FWD(columnIsBanned(t));
    }
    QString columnCivilityTip() const override
    {
        return {};
    }
    void do_SendTrs(KQTrs, const QStringList&) override {}
    void dotrs_SendChatTxtMsg(qint32, const QString&) override {}
    bool pick_ChatFace(QWidget*, QString&) override
    {
        return false;
    }
    void columnPrePhrases(qint32, const QPoint&) override {}
    void columnUserMenu(qint32 rmid, const QString& usid, const QPoint&) override
    {
        columnMenus << QStringLiteral("%1 %2").arg(rmid).arg(usid);
    }
    void columnEnterRoom(qint32) override {}
    void columnShowDiagram(qint32, const QString&) override {}
    bool columnCanChatAll() const override
    {
        return true;
    }
    QStringList columnRoomTips() const override
    {
        return {};
    }
    TKQGoResourceMIX* bocResources() const override
    {
        return res();
    }
    bool bocRepeatsCommentator() const override
    {
        return true;
    }
    void bocMessage(const QString& t) override
    {
        KQ_FWD(bocMessage(t));
    }
    void bocCloseRoom(qint32 rmid) override
    {
        KQ_FWD(bocCloseRoom(rmid));
    }
    void bocUpdateCaption() override {}
    void bocStudyRecord(qint32, const QString&, qint32, int, bool) override {}
    void bocStudyDiagram(const TKQZerinSmcDgm&, qint32, bool) override {}
    void bocToBet(qint32, qint32, qint32, const QString&, const QString&) override {}
    void bocBetInfo(qint32, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                    const QString&, const QString&) override
    {}
    void bocAskBetInfo(qint32) override {}
    void bocCallManager(qint32, qint32) override {}
    void bocFullScreen() override {}
    void bocRevoke(qint32, qint32) override {}
    void bocSaveRecord(qint32, const QString&, const QString&) override {}
#undef KQ_FWD
    TKQGoFrameInterface* bocRoomFrame(qint32 rmid) const override
    {
        auto it = rooms.find(rmid);
        // An unknown number gives null and adds no entry, so a message for room 9 finds no frame.
        return it == rooms.end() ? nullptr : it->second.get();
    }
    void bocAddRoomTab(TKQGoFrameInterface* room, const QString& caption,
                       std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        // Takes ownership of the raw pointer; a second frame under the same number would delete
        // the first, so the link must not add a room that is already open.
        rooms[room->get_RoomNum()].reset(room);
        deliveries[room->get_RoomNum()] = std::move(delivery);
        captions << caption;
    }
    std::map<qint32, std::unique_ptr<IKQRoomDelivery>> deliveries;
    bool bocIsFriend(const QString& usid) const override
    {
        return friends.contains(usid);
    }
    bool bocIsBlocked(const QString& usid) const override
    {
        return blocked.contains(usid);
    }
    void bocUserMenu(const TKQBocUserMenu& menu, const QPoint&) override
    {
        menus << menu;
    }
    QStringList captions;
};

// Members are built in order, the port before the bean that is given it and the host before the
// link that calls it, and are destroyed in reverse.
struct ChessBocLink : ::testing::Test
{
    LinkHost host;
    TKQChessBocPort port;
    TKQIChsTrsBean bean{port};
    TKQChessBocLink link{host};
    ChessBocLink() { KQSetIChsTrsBean(&bean); }
    // This body runs before the members are destroyed, so the registered pointer is cleared while
    // the bean still exists.
    ~ChessBocLink() override { KQSetIChsTrsBean(nullptr); }

    void openCommentator(qint32 rmid)
    {
        TKQIChsBocRoom st;
        st.rlyrmid = 5;
        st.rmid = rmid;
        st.gmnowstatus = KQBocGame::NotStarted;
        link.dts_ICCrtVRBocRoom(st);
    }
    void openAudience(qint32 rmid)
    {
        TKQIChsBocAudienceRoom st;
        st.rlyrmid = 5;
        st.rmid = rmid;
        st.gmnowstatus = KQBocGame::NotStarted;
        st.bcmngid = QStringLiteral("carol");
        st.bcmngmod = KQBocMode::None;
        link.dts_ICCrtVRBocLkOnRoom(st);
    }
};

// Room 7 is the commentator's, room 8 an audience room, and number 9 is not opened, so messages
// can be sent to right and wrong targets.
TEST_F(ChessBocLink, MessagesReachTheRoomOfTheirGameAndNumber)
{
    openCommentator(7);
    openAudience(8);
    ASSERT_TRUE(link.icCommentatorRoom(7));
    ASSERT_TRUE(link.icAudienceRoom(8));
    EXPECT_EQ(host.captions.size(), 2);
    EXPECT_TRUE(host.captions.first().contains(QStringLiteral("7")));
    // Opening again keeps the room.
    openCommentator(7);
    EXPECT_EQ(host.captions.size(), 2);

    // The live game: to each room of its number; none elsewhere, none for another game.
    for (qint32 rm : {7, 8, 9})
        link.dts_ICRspBOCGmStart(rm);
    // Room 7 gets one chess move and room 8 two, so the counts below must be exactly 1 and 2. The
    // Chinese-chess move sent to 8 would make it 3 if the link ignored the game, and the move for
    // 9 has no room to go to.
    link.icLiveMove(7, 4, 6, 4, 4, -1);
    link.icLiveMove(8, 4, 6, 4, 4, -1);
    link.icLiveMove(8, 4, 1, 4, 3, -1);
    link.ccLiveMove(8, 7, 7, 4, 7);
    link.icLiveMove(9, 4, 6, 4, 4, -1);
    EXPECT_EQ(link.icCommentatorRoom(7)->boardState().record, 1);
    EXPECT_EQ(link.icAudienceRoom(8)->boardState().record, 2);
    EXPECT_EQ(link.icCommentatorRoom(7)->gm_now_mode, KQBocGame::Playing);
    EXPECT_FALSE(link.ccCommentatorRoom(7));
    EXPECT_FALSE(link.ccAudienceRoom(8));

    // The commentator's relayed steps go to audience rooms only.
    link.dts_ICRspBOCMngChgSts(7, KQBocMode::Study, 1);
    link.dts_ICRspBOCMngChgSts(8, KQBocMode::Study, 2);
    // The change for room 7 is dropped although the room is open, because it is the commentator's
    // own.
    EXPECT_EQ(link.icCommentatorRoom(7)->boardState().mode, KQBocMode::Live);
    EXPECT_EQ(link.icAudienceRoom(8)->boardState().mode, KQBocMode::Study);
    link.icStudyMove(8, 6, 7, 5, 5, -1);
    link.dts_ICRspBOCMngAddMark(8, 4, 4, QString());
    link.dts_ICRspBOCMngAddMark(8, 4, 4, QStringLiteral("AB"));
    const KQChessBocBoardState s = link.icAudienceRoom(8)->boardState();
    EXPECT_EQ(s.study, 1);
    // Two marks on the one point leave a single entry, and of AB only the first letter is kept.
    EXPECT_EQ(s.marks, QList<KQBocMark>({KQBocMark{QPoint(4, 4), QStringLiteral("A")}}));

    // The commentator's end: the audience room says so.
    link.dts_ICRspBOCMngDelExtRm(8);
    // The room is still found after the message, so the commentator's end changes its line and
    // does not close it.
    EXPECT_EQ(link.icAudienceRoom(8)->commentatorLine(), host.main.LANG_DIC().BOC_MODEOVER);
}

TEST_F(ChessBocLink, TheBroadcastUserMenuByWhoTheUsersAre)
{
    openAudience(8);
    TKQGoUserInfo mng;
    mng.user_id = QStringLiteral("dave");
    // This type string makes its user a manager for the menu; the own user is given the same one
    // further down.
    mng.user_typestr = QStringLiteral("00001000");
    host.hall.emplace(mng.user_id, mng);
    host.friends = {QStringLiteral("carol")};
    host.blocked = {QStringLiteral("bob")};
    // The menus are recorded in this order, so row i below belongs to the name at index i; alice
    // is the host's own user.
    for (const char* u : {"dave", "alice", "bob", "carol", "nobody"})
        link.columnUserMenu(8, QLatin1String(u), QPoint());
    // Outside a broadcast room the window's own menu.
    link.columnUserMenu(99, QStringLiteral("bob"), QPoint());
    EXPECT_EQ(host.columnMenus, QStringList({"99 bob"}));

    struct Row
    {
        bool info, addFriend, sendMsg, money, tickOff, manager;
    };
    const QList<Row> rows = {
        {false, false, true, false, false, false},  // a manager: a message only
        {true, false, false, false, false, false},  // the own user: his information
        {true, false, false, true, true, false},    // blocked: no message, no friendship
        {true, false, true, true, true, false},     // a friend: no friendship
        {false, false, false, false, false, false}, // not in the hall: nothing
    };
    // A user outside the hall still produces a menu, with its entries off, so five are expected;
    // the check stops the test before a missing one is indexed.
    ASSERT_EQ(host.menus.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const TKQBocUserMenu& m = host.menus[i];
        EXPECT_EQ(m.roomid, 8);
        EXPECT_EQ(m.userInfo, rows[i].info);
        EXPECT_EQ(m.addFriend, rows[i].addFriend);
        EXPECT_EQ(m.sendMsg, rows[i].sendMsg);
        EXPECT_EQ(m.transferMoney, rows[i].money);
        EXPECT_EQ(m.tickOff, rows[i].tickOff);
        EXPECT_EQ(m.showManagerItem, rows[i].manager);
    }
    // A manager's menu of another user: information, friendship, message, his submenu.
    host.own.user_typestr = QStringLiteral("00001000");
    host.menus.clear();
    // Bob is still blocked, yet friendship and message are now offered, which his row above
    // denied: being a manager comes before the block. The own user's type was changed after the
    // link was built, so it has to be read when the menu is asked for.
    link.columnUserMenu(8, QStringLiteral("bob"), QPoint());
    ASSERT_EQ(host.menus.size(), 1);
    EXPECT_TRUE(host.menus[0].userInfo && host.menus[0].addFriend && host.menus[0].sendMsg &&
                host.menus[0].showManagerItem);
    EXPECT_FALSE(host.menus[0].tickOff);
}

} // namespace
