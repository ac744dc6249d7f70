// The chess contest game room headless beside the stand-in main window: the cases both
// chess games' contest rooms pass alike (support/KQChessCntRoomCases.h), and what the
// chess room adds: the entry snapshot with white and black, own moves with their
// promotion code and verdicts (checkmate, stalemate), received moves the rules refuse,
// the result texts and animations, the record, the promotion box owned by the room's
// full-screen window; pictures in the tab and full screen.
#include "icroom/contest/CDlgCtGmFullScrIC.h"
#include "icroom/contest/CFmICZRCntGmRm.h"
#include "support/KQChessCntRoomCases.h"
#include "support/KQShot.h"
#include "test_icboard_support.h"
#include "test_iczrcnt_support.h"

#include <gtest/gtest.h>

namespace {

struct Services : TKQCntRoomServicesStandIn<IKQICZRCntRoomServices>
{
    Services() : TKQCntRoomServicesStandIn(QStringLiteral("Autumn cup, round 2")) {}
    QString savedResult;
    QList<KQIC_MOVPOS> steps;
    void show_StudyDlg(const TKQICQiPu&, qint32, qint32, bool, qint32) override { studying = true; }
    void study_Step(const KQIC_MOVPOS& mv) override { steps << mv; }
    void save_Record(const TKQICQiPu& record) override
    {
        ++saved;
        savedResult = record.game_result;
    }
};

constexpr qint32 kRoom = 21;
const QString kGame = QStringLiteral("5~2~c7~1");

// The chess contest room for the shared cases; white moves first.
struct KQICCntRoomGame
{
    using Room = TFmICZRCntGmRm;
    using Window = TDlgCtGmFullScrIC;
    using Services = ::Services;
    static constexpr qint32 roomId = kRoom;
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static const QList<KQIC_MOVPOS>& quietGame() { return icQuietGame(); }
    static QList<KQIC_MOVPOS> quietMoves(int n) { return icQuietMoves(n); }
    static void receive(Room& r, const QString& usid, const KQIC_MOVPOS& m, qint32 lefttime)
    {
        r.dts_RecGoStone(usid, m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), -1, lefttime);
    }
    static void play(Room& r, const KQIC_MOVPOS& m)
    {
        r.Mng_CntGm->click_BoardSquare(m.src_pos);
        r.Mng_CntGm->click_BoardSquare(m.dst_pos);
    }
    // No promotion.
    static QStringList ownMoveTail() { return {"-1"}; }
    // Black's rook through its own pawn.
    static KQIC_MOVPOS refused() { return icMove("a8", "a4"); }
    static constexpr KQTrs MoveTrs = KQTrs::TSAct_ZRCtGmGoStn_IC;
    static constexpr KQTrs StdOffTrs = KQTrs::TSAct_ZRCtGmAppStdOff_IC;
    static constexpr KQTrs AgreeStdOffTrs = KQTrs::TSAct_ZRCtGmAgreStdOff_IC;
    static constexpr KQTrs TimeOutTrs = KQTrs::TSAct_ZRCtGmTmOFlow_IC;
    static constexpr KQTrs SurrenderTrs = KQTrs::TSAct_ZRCtGmSurnd_IC;
};

struct ICContestRoom : KQChessCntRoomCase<KQICCntRoomGame>
{
    // Ann (user 1) moves first and plays white unless told otherwise; nothing sent yet.
    void startAs(const QString& me, const QString& first = "ann")
    {
        open(me);
        room->dts_RecIniGmNotRm(kRoom, "c7", kGame, "ann", "Ann", 3, 1600, "bob", "Bob", 2, 1500, 0, false, false,
                                {"ann", "bob", "zed"});
        room->dts_RecZRCntGmStart(kGame, first, false, 900, 60, 30, 3);
        port.sent.clear();
    }
    void receive(const QString& who, const char* from, const char* to, qint32 code = -1, qint32 left = 800)
    {
        const KQIC_MOVPOS m = icMove(from, to);
        room->dts_RecGoStone(who, m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), code, left);
    }
    void play(const char* from, const char* to)
    {
        room->Mng_CntGm->click_BoardSquare(icSq(from));
        room->Mng_CntGm->click_BoardSquare(icSq(to));
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Chess, KQChessCntRoomCase, KQICCntRoomGame);

TEST_F(ICContestRoom, TheEntrySnapshotShowsWhiteAndBlack)
{
    // Bob (user 2) moves first: he plays white; a watcher sees 4 of 12 moves.
    open("zed");
    room->dts_RecIniGmPlayRm(kRoom, "c7", kGame, "ann", "Ann", 3, 1600, "bob", "Bob", 2, 1500, /*us1isfst*/ false,
                             false, false, /*us1lftm*/ 500, /*us2lftm*/ 610, 0, 0, 0, 0, 0, /*gmstus*/ 3, -1, QString(),
                             false, 900, 60, 30, 3, icQuietMoves(12), {"ann", "bob", "zed"});
    EXPECT_EQ(room->get_ChessType(), TKQGoFrameInterface::ChessInternational);
    EXPECT_EQ(room->get_RoomType(), KQRoomKind::Contest);
    EXPECT_EQ(room->Mng_CntGm->St_Index(), 4);
    EXPECT_EQ(room->Mng_CntGm->get_NowStCount(), 12);
    EXPECT_EQ(room->Clocks.first.tm_remall, 610) << "white is user 2";
    EXPECT_EQ(room->Clocks.second.tm_remall, 500);
    auto* white = room->findChild<QLabel*>("Label_WTName");
    ASSERT_TRUE(white);
    EXPECT_EQ(white, room->Label_FstName);
    EXPECT_TRUE(white->text().startsWith("Bob"));
    EXPECT_TRUE(room->findChild<QLabel*>("Label_BKName")->text().startsWith("Ann"));
    EXPECT_TRUE(room->findChild<TKQTimeShow*>("SpTm_Wt_AllTm"));
    EXPECT_EQ(room->get_FrameTitleInfo(), "Autumn cup, round 2 Ann【CAP_BLACK】 VS  Bob【CAP_WHITE】   ");
    EXPECT_TRUE(room->Timer_Cal->isActive()) << "the watcher sees moves";
}

TEST_F(ICContestRoom, AnOwnCheckmateSendsTheMoveThenTheVerdictAndPauses)
{
    // Fool's mate: Bob plays black.
    startAs("bob");
    receive("ann", "f2", "f3");
    play("e7", "e5");
    receive("ann", "g2", "g4");
    port.sent.clear();
    play("d8", "h4");
    ASSERT_EQ(port.ids(), (QList<qint32>{qint32(KQTrs::TSAct_ZRCtGmGoStn_IC), qint32(KQTrs::TSAct_ZRCtGmKillGtm_IC)}));
    const QStringList mv = port.of(KQTrs::TSAct_ZRCtGmGoStn_IC)[0];
    EXPECT_EQ(mv, (QStringList{QString::number(kRoom), "900", "3", "0", "7", "4", "-1"}))
        << "room, own time, from, to, no promotion";
    EXPECT_EQ(room->Mng_CntGm->Mng_Mode, TKQICZRCntGmMng::ModePause);
    EXPECT_TRUE(memo().contains("MSG_CHSKINGBEDD"));
    EXPECT_FALSE(room->Timer_Cal->isActive());
}

// The mate stays on every board once the game is over: the mating side's own move, the
// mated side's and a watcher's board, each with the last-move mark on the mating move.
struct ICContestRoomMate : ICContestRoom, ::testing::WithParamInterface<const char*>
{};

TEST_P(ICContestRoomMate, TheMatingMoveStaysOnTheBoardAtTheEnd)
{
    const QString me = QString::fromLatin1(GetParam());
    startAs(me);
    auto move = [&](const QString& who, const char* from, const char* to) {
        if (who == me)
            play(from, to);
        receive(who, from, to);
    };
    move("ann", "f2", "f3");
    move("bob", "e7", "e5");
    move("ann", "g2", "g4");
    move("bob", "d8", "h4");
    room->dts_GameOver(2, "WM-");
    TKQICZRCntGmMng& board = *room->Mng_CntGm;
    EXPECT_EQ(board.St_Index(), 4);
    EXPECT_EQ(board.get_NowStCount(), 4);
    EXPECT_EQ(board.get_StoneCol(icSq("h4")), KQIC_BLACK) << "the queen stands on h4";
    EXPECT_EQ(board.last_MovPos.src_pos, icSq("d8"));
    EXPECT_EQ(board.last_MovPos.dst_pos, icSq("h4"));
}

INSTANTIATE_TEST_SUITE_P(EverySide, ICContestRoomMate, ::testing::Values("bob", "ann", "zed"));

TEST_F(ICContestRoom, AnOwnStalemateSendsTheStalemateVerdict)
{
    // The shortest stalemate from the start position; Ann plays white.
    startAs("ann");
    const char* moves[][2] = {{"e2", "e3"}, {"a7", "a5"}, {"d1", "h5"}, {"a8", "a6"}, {"h5", "a5"}, {"h7", "h5"},
                              {"h2", "h4"}, {"a6", "h6"}, {"a5", "c7"}, {"f7", "f6"}, {"c7", "d7"}, {"e8", "f7"},
                              {"d7", "b7"}, {"d8", "d3"}, {"b7", "b8"}, {"d3", "h7"}, {"b8", "c8"}, {"f7", "g6"}};
    for (int i = 0; i < 18; ++i) {
        if (i % 2 == 0)
            play(moves[i][0], moves[i][1]);
        else
            receive("bob", moves[i][0], moves[i][1]);
    }
    ASSERT_EQ(room->Mng_CntGm->get_NowStCount(), 18);
    port.sent.clear();
    play("c8", "e6");
    EXPECT_EQ(port.ids(), (QList<qint32>{qint32(KQTrs::TSAct_ZRCtGmGoStn_IC), qint32(KQTrs::TSAct_ZRCtGmBIHE_IC)}));
    EXPECT_TRUE(memo().contains("MSG_CHSBIHE"));
}

TEST_F(ICContestRoom, APromotionGoesOutWithItsCodeAndARefusedMoveIsDropped)
{
    startAs("ann");
    room->pawnAsk = [](int colour) {
        EXPECT_EQ(colour, KQIC_WHITE);
        return KQIC_ROOK;
    };
    const char* moves[][2] = {{"h2", "h4"}, {"g7", "g5"}, {"h4", "g5"}, {"f7", "f6"},
                              {"g5", "g6"}, {"f6", "f5"}, {"g6", "g7"}, {"f5", "f4"}};
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0)
            play(moves[i][0], moves[i][1]);
        else
            receive("bob", moves[i][0], moves[i][1]);
    }
    port.sent.clear();
    play("g7", "h8");
    ASSERT_EQ(port.of(KQTrs::TSAct_ZRCtGmGoStn_IC).size(), 1);
    EXPECT_EQ(port.of(KQTrs::TSAct_ZRCtGmGoStn_IC)[0].last(), "11") << "the rook's code";
    // Black's answer the rules refuse (a rook through its own pawn) is logged and dropped.
    receive("bob", "a8", "a4");
    EXPECT_EQ(room->Mng_CntGm->get_NowStCount(), 9);
    EXPECT_FALSE(room->Mng_CntGm->Game_Turn);
    receive("bob", "a7", "a6");
    EXPECT_EQ(room->Mng_CntGm->get_NowStCount(), 10);
    EXPECT_TRUE(room->Mng_CntGm->Game_Turn);
}

TEST_F(ICContestRoom, TheEndWithItsTextsAnimationsRecordAndReport)
{
    struct Case
    {
        const char* me;
        qint32 winner;
        qint32 flash;
        bool saved, iswin;
    };
    const Case cases[] = {
        {"ann", 1, 2, true, true},   // white won, white's view
        {"bob", 1, 4, true, false},  // black lost
        {"zed", 2, 1, false, false}, // a watcher sees black win
        {"ann", 3, 7, true, false},  // draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.me << " winner " << c.winner);
        svc.flashes.clear();
        svc.overs.clear();
        svc.saved = 0;
        startAs(c.me);
        receive("ann", "e2", "e4");
        room->dts_GameOver(c.winner, c.winner == 3 ? QString() : c.winner == 1 ? "1-0" : "0-1");
        EXPECT_EQ(room->Status_CntGm, TKQCntGmRoom::Over);
        EXPECT_EQ(svc.flashes, QList<qint32>{c.flash});
        EXPECT_EQ(svc.saved, c.saved ? 1 : 0);
        if (c.saved) {
            ASSERT_EQ(svc.overs.size(), 1);
            EXPECT_EQ(std::get<0>(svc.overs[0]), c.iswin);
            EXPECT_EQ(std::get<1>(svc.overs[0]), c.winner == 3);
        }
        EXPECT_FALSE(room->Timer_Cal->isActive());
        EXPECT_TRUE(room->Btn_RStudy->isEnabled()) << "everybody browses after the end";
    }
}

TEST_F(ICContestRoom, InsideItsFullScreenWindowThePromotionBoxIsTheWindows)
{
    const auto fs = openFullScreen();
    TFmICZRCntGmRm* r = fs->room;
    ASSERT_TRUE(r);
    r->dts_RecIniGmNotRm(kRoom, "c7", kGame, "ann", "Ann", 3, 1600, "bob", "Bob", 2, 1500, 0, false, false,
                         {"ann", "bob"});
    r->dts_RecZRCntGmStart(kGame, "ann", false, 900, 60, 30, 3);
    EXPECT_EQ(r->pawnAsk(KQIC_WHITE), KQIC_QUEEN) << "the box's choice: the queen unless another is picked";
    EXPECT_EQ(fs->boxes, QStringList{"TDialogPawnChange"});
    // A second window for the room is refused by the registry.
    TKQGmFullScrDlgMng list;
    EXPECT_EQ(list.add_Dlg(&fs->dlg), 0);
    TDlgCtGmFullScrIC second(kRoom, &port, &svc);
    EXPECT_EQ(list.add_Dlg(&second), -1);
    EXPECT_EQ(list.get_OneDlg(kRoom), &fs->dlg);
    svc.dlg = nullptr;
}

TEST(ICContestRoomShots, InTheTabAndFullScreen)
{
    TKQCntRoomShots<TFmICZRCntGmRm, TDlgCtGmFullScrIC, Services> shots(icShowRes(), &TKQGoUserInfo::us_ichs_level,
                                                                       QStringLiteral("iczrcnt/"));
    shots.shoot(
        kRoom, "zed",
        [](TFmICZRCntGmRm& r) {
            r.dts_RecIniGmPlayRm(kRoom, "c7", kGame, "ann", "Ann", 5, 1600, "bob", "Bob", 7, 1500, true, false, false,
                                 700, 640, 0, 0, 0, 0, 0, 3, -1, QString(), false, 900, 60, 30, 3, icQuietMoves(20),
                                 {"ann", "bob", "zed"});
        },
        "watcher.png");
    shots.shoot(
        kRoom, "bob",
        [](TFmICZRCntGmRm& r) {
            r.dts_RecIniGmNotRm(kRoom, "c7", kGame, "ann", "Ann", 5, 1600, "bob", "Bob", 7, 1500, 0, false, false,
                                {"ann", "bob", "zed"});
            r.dts_RecZRCntGmStart(kGame, "ann", false, 900, 60, 30, 3);
            r.dts_RecGoStone("ann", 4, 6, 4, 4, -1, 890);
            r.Mng_CntGm->click_BoardSquare(icSq("e7"));
            r.Mng_CntGm->click_BoardSquare(icSq("e5"));
            r.dts_RecGoStone("ann", 6, 7, 5, 5, -1, 880);
            r.dts_SOneDisConnect("ann", "Ann");
        },
        "player.png");
    shots.shootFullScreen(kRoom, "Ann", [](TFmICZRCntGmRm& r) {
        r.dts_RecIniGmNotRm(kRoom, "c7", kGame, "ann", "Ann", 5, 1600, "bob", "Bob", 7, 1500, 5, false, false,
                            {"ann", "bob"});
    });
}

// The draw rules' notice of the rival's move and the game's result reach the players' pane
// as the main window's game notices; with the setting on, the notice is a box instead,
// the main window's when the game has no full-screen window, whose ticked box turns the
// setting off.
TEST_F(ICContestRoom, TheRuleNoticeAndTheResultAreGameNotices)
{
    struct Case
    {
        const char* what;
        bool inDialog, tick;
        int notes;
        bool paneLine, inDialogAfter;
    };
    const Case cases[] = {
        {"setting off: the players' pane", false, false, 0, true, false},
        {"setting on, no full-screen window: the main window's box", true, false, 1, false, true},
        {"the box's stop ticked", true, true, 1, false, false},
    };
    // Knights out and back: the tenth move, bob's, repeats the position a second time.
    const char* const shuffle[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAs("ann");
        svc.inDialog = c.inDialog;
        svc.tickNote = c.tick;
        svc.notes.clear();
        for (int i = 0; i < 10; ++i) {
            const auto& m = shuffle[i % 4];
            if (i % 2 == 0)
                play(m[0], m[1]);
            else
                receive("bob", m[0], m[1]);
        }
        const QString note = room->Mng_CntGm->get_SysRuleJd_Str();
        ASSERT_FALSE(note.isEmpty()) << "the draw rules noted the repetition";
        const QString pane = room->WBSUtil_GmUser->shownHtml();
        EXPECT_EQ(pane.contains("<rule>" + note.toHtmlEscaped() + "</rule>"), c.paneLine) << pane.toStdString();
        ASSERT_EQ(svc.notes.size(), c.notes);
        if (c.notes) {
            EXPECT_EQ(svc.notes[0], QStringLiteral("CGR_NOTE_CAP|%1|MSG_CGMRULESEQ_SNT|30").arg(note));
        }
        EXPECT_EQ(svc.inDialog, c.inDialogAfter);

        room->dts_GameOver(1, "1-0");
        for (const TKQWebBSUtil* p : {room->WBSUtil_GmUser, room->WBSUtil_Chat})
            EXPECT_TRUE(p->shownHtml().contains("<result>")) << p->shownHtml().toStdString();
    }
}
