// The Chinese-chess contest game room headless beside the stand-in main window: the cases
// both chess games' contest rooms pass alike (support/KQChessCntRoomCases.h: the entry
// snapshot, the countdown and the guess, moves with the delay, clocks, disconnection and
// return, draw offers, leaving, the managers' judgement, the room inside its full-screen
// window), the result texts and animations, and pictures in the tab and full screen.
#include "ccroom/contest/CDlgCtGmFullScrCC.h"
#include "ccroom/contest/CFmCCZRCntGmRm.h"
#include "support/KQChessCntRoomCases.h"
#include "support/KQShot.h"
#include "test_ccboard_support.h"
#include "test_cczrcnt_support.h"

#include <gtest/gtest.h>

namespace {

struct Services : TKQCntRoomServicesStandIn<IKQCCZRCntRoomServices>
{
    Services() : TKQCntRoomServicesStandIn(QStringLiteral("Spring cup, round 1")) {}
    QStringList steps;
    void show_StudyDlg(const TKQCCQiPu&, qint32, qint32, bool, qint32) override { studying = true; }
    void study_Step(const CSCCMovPs& mv) override
    {
        const QPoint &s = mv.src_pos, &d = mv.dst_pos;
        steps << QStringLiteral("%1,%2-%3,%4").arg(s.x()).arg(s.y()).arg(d.x()).arg(d.y());
    }
    void save_Record(const TKQCCQiPu&) override { ++saved; }
};

constexpr qint32 kRoom = 12;

// The Chinese-chess contest room for the shared cases; red moves first.
struct KQCCCntRoomGame
{
    using Room = TFmCCZRCntGmRm;
    using Window = TDlgCtGmFullScrCC;
    using Services = ::Services;
    static constexpr qint32 roomId = kRoom;
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    static const QList<CSCCMovPs>& quietGame() { return ccQuietGame(); }
    static QList<CSCCMovPs> quietMoves(int n) { return ccQuietMoves(n); }
    static void receive(Room& r, const QString& usid, const CSCCMovPs& m, qint32 lefttime)
    {
        r.dts_RecGoStone(usid, m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), lefttime);
    }
    static void play(Room& r, const CSCCMovPs& m)
    {
        r.Mng_CntGm->click_BoardPoint(m.src_pos);
        r.Mng_CntGm->click_BoardPoint(m.dst_pos);
    }
    static QStringList ownMoveTail() { return {}; }
    // From the point black's chariot left with its first move.
    static CSCCMovPs refused() { return CSCCMovPs(QPoint(0, 0), QPoint(0, 5)); }
    static constexpr KQTrs MoveTrs = KQTrs::TSAct_ZRCtGmGoStn_CC;
    static constexpr KQTrs StdOffTrs = KQTrs::TSAct_ZRCtGmAppStdOff_CC;
    static constexpr KQTrs AgreeStdOffTrs = KQTrs::TSAct_ZRCtGmAgreStdOff_CC;
    static constexpr KQTrs TimeOutTrs = KQTrs::TSAct_ZRCtGmTmOFlow_CC;
    static constexpr KQTrs SurrenderTrs = KQTrs::TSAct_ZRCtGmSurnd_CC;
};

using CCContestRoom = KQChessCntRoomCase<KQCCCntRoomGame>;

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(ChineseChess, KQChessCntRoomCase, KQCCCntRoomGame);

TEST_F(CCContestRoom, TheEndWithItsTextsAnimationsAndReport)
{
    struct Case
    {
        const char* me;
        qint32 winner;
        qint32 flash;
        bool iswin, isdraw;
        QString text;
    };
    const Case cases[] = {
        {"ann", 1, 3, true, false, ""},  // Ann is red and won
        {"bob", 1, 4, false, false, ""}, // Bob is black and lost
        {"ann", 3, 7, false, true, "MSG_GAMESTANDOFF"},
        {"zed", 2, 1, false, false, ""},
        {"ann", 4, -1, false, false, "MSG_GAMINGNOTVLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.me << " sees winner " << c.winner);
        svc.flashes.clear();
        svc.overs.clear();
        open(c.me);
        start();
        received(0, 2);
        room->dts_GameOver(c.winner, "RL+");
        EXPECT_EQ(room->Status_CntGm, TFmCCZRCntGmRm::Over);
        EXPECT_TRUE(room->RmTp_IsLkON);
        EXPECT_EQ(svc.flashes, c.flash > 0 ? QList<qint32>{c.flash} : QList<qint32>{});
        const bool plays = QString(c.me) != "zed";
        ASSERT_EQ(svc.overs.size(), plays ? 1 : 0);
        if (plays) {
            EXPECT_EQ(svc.overs[0], std::make_tuple(c.iswin, c.isdraw));
        }
        if (!c.text.isEmpty()) {
            EXPECT_EQ(room->GmOverRst_ShowStr, c.text);
        }
        EXPECT_TRUE(room->Btn_goStart->isEnabled());
        EXPECT_FALSE(room->Timer_Cal->isActive());
    }
}

TEST(CCContestRoomShots, InTheTabAndFullScreen)
{
    TKQCntRoomShots<TFmCCZRCntGmRm, TDlgCtGmFullScrCC, Services> shots(ccShowRes(), &TKQGoUserInfo::us_cchs_level,
                                                                       QStringLiteral("cczrcnt/"));
    shots.shoot(
        kRoom, "zed",
        [](TFmCCZRCntGmRm& r) {
            r.dts_RecIniGmPlayRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 7, 1400, false, false,
                                 false, 700, 640, 0, 0, 0, 0, 0, 3, -1, QString(), false, 1200, 60, 30, 3,
                                 ccQuietMoves(20), {"ann", "bob", "zed"});
        },
        "watcher.png");
    shots.shoot(
        kRoom, "ann",
        [](TFmCCZRCntGmRm& r) {
            r.dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 7, 1400, 0, false, false,
                                {"ann", "bob", "zed"});
            r.dts_RecZRCntGmStart("3~1~c1~1", "ann", false, 1200, 60, 30, 3);
            const CSCCMovPs& m = ccQuietGame()[1];
            r.dts_RecGoStone("ann", 0, 9, 0, 8, 1190);
            r.Mng_CntGm->do_MouseGoStone(QPoint(0, 9), QPoint(0, 8));
            r.dts_RecGoStone("bob", m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), 1180);
            r.dts_SOneDisConnect("bob", "Bob");
        },
        "player.png");
    shots.shootFullScreen(kRoom, "ann", [](TFmCCZRCntGmRm& r) {
        r.dts_RecIniGmNotRm(kRoom, "c1", "3~1~c1~1", "ann", "Ann", 5, 1500, "bob", "Bob", 7, 1400, 5, false, false,
                            {"ann", "bob"});
    });
}
