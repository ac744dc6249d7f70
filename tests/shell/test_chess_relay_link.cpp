// The chess relayed-game link beside a fake host: a creation answer opens a console of
// its game on a new active tab (a second one for the same room brings no second tab), an
// operator's return opens it with the server's state, the answers reach the console of
// that number, room type and chess type only, and an answer for a console that is not
// open is dropped.
#include "beans/CKQCChsTrsBean.h"
#include "beans/CKQIChsTrsBean.h"
#include "ccroom/relayed/CKQCCVRGmMng.h"
#include "ccroom/relayed/CKQFrameCCHSVRGMRm.h"
#include "icroom/relayed/CKQFrameICHSVRGMRm.h"
#include "shell/links/CKQChessRelayLink.h"
#include "support/CKQStandInMainWindow.h"
#include "support/KQBuildPacks.h"
#include "support/KQServerRecordRequests.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

struct TPort : TKQTrsSendPort
{
    void do_SendTrs(KQTrs, const QStringList&) override {}
};

struct THost : IKQChessRelayLinkHost
{
    TKQStandInMainWindow win{kqProgramLangText()};
    TPort port;
    TKQCChsTrsBean cc{port};
    TKQIChsTrsBean ic{port};
    std::map<qint32, std::unique_ptr<TKQGoFrameInterface>> tabs;
    QStringList captions;
    int titles = 0;
    // The closes the stand-in had been asked for when the window left full screen.
    QList<qsizetype> fullScreenLeft;

    THost() { win.resources = kqBuildResources(); }
    TKQRoomHost* roomHost() override { return &win; }
    const TKQGOLangDic& lang() const override { return win.LANG_DIC(); }
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override
    {
        auto it = tabs.find(rmid);
        return it == tabs.end() ? nullptr : it->second.get();
    }
    void openRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                     std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        tabs[frame->get_RoomNum()].reset(frame);
        deliveries[frame->get_RoomNum()] = std::move(delivery);
        captions << caption;
    }
    std::map<qint32, std::unique_ptr<IKQRoomDelivery>> deliveries;
    void roomTitleChanged(TKQGoFrameInterface*) override { ++titles; }
    void leaveFullScreen() override { fullScreenLeft << win.posted.size(); }
    TKQCChsTrsBean* cchsBean() const override { return const_cast<TKQCChsTrsBean*>(&cc); }
    TKQIChsTrsBean* ichsBean() const override { return const_cast<TKQIChsTrsBean*>(&ic); }
};

TEST(ChessRelayLink, OpensEachGamesConsoleAndRoutesTheAnswersByNumberAndGame)
{
    THost host;
    TKQChessRelayLink link(host);
    link.dts_CCRspCrtVRGmRm(11);
    link.dts_CCRspCrtVRGmRm(11);
    link.dts_ICRspCrtVRGmRm(12);
    ASSERT_EQ(host.captions.size(), 2) << "one tab a console";
    EXPECT_EQ(host.captions[0], QString(host.lang().ROOM_CCVGMRM).replace("%1%", "11"));
    EXPECT_EQ(host.captions[1], QString(host.lang().ROOM_ICVGMRM).replace("%1%", "12"));
    ASSERT_TRUE(link.ccRoom(11));
    ASSERT_TRUE(link.icRoom(12));
    EXPECT_FALSE(link.icRoom(11)) << "the chess type is checked";
    EXPECT_FALSE(link.ccRoom(12));

    link.dts_ICRspUPVRGmInfo(11, true);
    EXPECT_FALSE(link.ccRoom(11)->Is_SDGMInfo) << "a chess answer does not reach a Chinese-chess console";
    link.dts_CCRspUPVRGmInfo(11, true);
    EXPECT_TRUE(link.ccRoom(11)->Is_SDGMInfo);
    EXPECT_EQ(host.titles, 1) << "the window's title follows";
    link.dts_CCRspVRGmStart(11, true);
    EXPECT_EQ(link.ccRoom(11)->GM_Mode, 2);
    link.dts_CCRspVRGmAuzhBocUsid(11, QStringLiteral("carol"));
    EXPECT_EQ(link.ccRoom(11)->AuthBoc_UserID, "carol");
    link.dts_CCRspVRGmOver(11, true);
    link.dts_CCRspVRGmSvQP(11, true);
    EXPECT_EQ(link.ccRoom(11)->GM_Mode, 3);
    EXPECT_TRUE(link.ccRoom(11)->Is_QPSaved);

    // Answers for consoles that are not open change nothing and open nothing.
    for (qint32 rmid : {13, -1}) {
        link.dts_CCRspVRGmStart(rmid, true);
        link.dts_ICRspVRGmOver(rmid, true);
        link.dts_ICRspVRGmAuzhBocUsid(rmid, QStringLiteral("x"));
    }
    EXPECT_EQ(host.captions.size(), 2);
}

TEST(ChessRelayLink, AReturnOpensTheConsoleWithTheServersState)
{
    THost host;
    TKQChessRelayLink link(host);
    TKQCChsVirtualGameState st;
    st.rmid = 21;
    st.fstname = "Li";
    st.fstlevel = "1";
    st.bkname = "Wang";
    st.bklevel = "2";
    st.gmname = "Final";
    st.gmstmod = 2;
    st.strec = {CSCCMovPs(QPoint(7, 7), QPoint(4, 7))};
    link.dts_CCRspVRGmCmAgn(st);
    TFrameCCHSVRGMRm* room = link.ccRoom(21);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GM_Mode, 2);
    EXPECT_EQ(room->manager()->get_NowStoneIndex(), 1);
    EXPECT_FALSE(room->manager()->is_RedStTurn());
}

TEST(ChessRelayLink, AConsoleLeavesFullScreenBeforeItsTabCloses)
{
    THost host;
    TKQChessRelayLink link(host);
    link.dts_CCRspCrtVRGmRm(31);
    link.dts_ICRspCrtVRGmRm(32);
    // Kept (Chinese chess) and dissolved before a game (chess, no question asked).
    link.ccRoom(31)->dts_NsdExtRmMTSVRM();
    link.icRoom(32)->dts_NsdExtRmDelSVRM();
    ASSERT_EQ(host.win.posted.size(), 2);
    EXPECT_EQ(host.fullScreenLeft, QList<qsizetype>({0, 1})) << "each time before the close";
    for (const auto& p : host.win.posted) {
        EXPECT_EQ(p.kind, TKQStandInMainWindow::Posted::CloseRoom);
        EXPECT_FALSE(p.tellServer);
    }
}

} // namespace
