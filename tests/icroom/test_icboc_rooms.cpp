// The chess broadcast rooms headless: the commentator's requests with their chess ids
// (a variation move with its promotion code, nothing published before a game), a live
// promotion on both boards, following and browsing, the live record for the study and
// for saving (its PGN text, running and finished, a take-back included), the title with
// black first; the audience room's relayed steps, marks without text, leaving; and
// pictures of both rooms.
#include "beans/CKQIChsTrsBean.h"
#include "controls/CKQControlsHost.h"
#include "icroom/broadcast/CKQICBocRooms.h"
#include "roomkit/boards/CKQICPaintCtrl.h"
#include "support/KQChessBocStandIn.h"
#include "support/KQShot.h"
#include "test_icboard_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// 1. a4 b5 2. axb5 a6 3. bxa6 Bb7 4. axb7 Nc6 5. bxa8=Q (the last with promotion code 10).
const QList<KQIC_MOVPOS>& promoting()
{
    static const QList<KQIC_MOVPOS> g = {icMove("a2", "a4"), icMove("b7", "b5"), icMove("a4", "b5"),
                                         icMove("a7", "a6"), icMove("b5", "a6"), icMove("c8", "b7"),
                                         icMove("a6", "b7"), icMove("b8", "c6"), icMove("b7", "a8", 10)};
    return g;
}

TKQChessBocGameInfo info()
{
    return KQChessBocStandIn::gameInfo(QStringLiteral("White <b>One</b>"));
}

using KQChessBocStandIn::click;

struct Rooms : ::testing::Test
{
    TKQChessBocStandIn host{icShowRes()};
    TKQChessBocPort port;
    TKQIChsTrsBean bean{port};
    Rooms() { KQSetIChsTrsBean(&bean); }
    ~Rooms() override { KQSetIChsTrsBean(nullptr); }

    static void shot(QWidget* room, const QString& name)
    {
        KQChessBocStandIn::shot(room, QStringLiteral("icboc/") + name);
    }
    static void live(TKQChessBocGameRoom<KQICBoc>& room, const QList<KQIC_MOVPOS>& moves)
    {
        for (const KQIC_MOVPOS& mv : moves)
            room.ntRc_GmGoSt(mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y(),
                             mv.pwn_chg > 0 ? mv.pwn_chg : -1);
    }
    static int pieceAt(const TKQICShowManagerInterface& m, const char* sq)
    {
        const QPoint p = icSq(sq);
        return m.the_board.the_borad[std::size_t(p.x() * 8 + p.y())].c_type;
    }
};

TEST_F(Rooms, CommentatorRequestsPromotionAndTheLiveRecord)
{
    TFmICVRBocRm room(17, host);
    // No game drives the board: publishing sends nothing.
    room.ini_FstSetInfo(16, info(), KQBocGame::NotStarted, {}, {});
    room.to_uploadGMStudy();
    EXPECT_TRUE(port.sent.isEmpty());
    // Saving before the first move tells so.
    room.save_LiveRecord();
    EXPECT_EQ(host.messages, QStringList({host.main.LANG_DIC().ERR_NOSGFINFOTOSAVE}));

    // The game: a pawn promotes to a queen on both boards while the board follows.
    room.ntRc_GmStart();
    live(room, promoting().mid(0, 8));
    EXPECT_EQ(room.manager()->Boc_Mode, KQBocMode::Live);
    live(room, promoting().mid(8));
    EXPECT_EQ(pieceAt(*room.manager(), "a8"), KQIC_QUEEN);
    EXPECT_EQ(pieceAt(*room.smallBoard(), "a8"), KQIC_QUEEN);
    EXPECT_EQ(room.Now_StIdx, 9);

    // One back and the study there: the chess ids, a variation move with -1 for no promotion.
    click(&room, "Btn_goPres");
    EXPECT_EQ(port.sent, QStringList({"30135:17|8", "30131:17|15|8"}));
    port.sent.clear();
    click(&room, "Btn_Study");
    EXPECT_EQ(port.sent, QStringList({"30131:17|16|8"}));
    port.sent.clear();
    // A piece without a legal move is not taken up; no click counts while a check is signalled.
    room.manager()->click_BoardPoint(icSq("c1"));
    EXPECT_EQ(room.manager()->sel_pos, QPoint(-1, -1));
    room.manager()->ctltm_gent.start();
    room.manager()->click_BoardPoint(icSq("g1"));
    EXPECT_EQ(room.manager()->sel_pos, QPoint(-1, -1));
    room.manager()->ctltm_gent.stop();
    // The board's mouse: a right button acts as the left.
    auto press = [&](const char* sq) {
        const int u = room.manager()->paint_ctrl->ST_UnitSz;
        const QPoint p = icSq(sq);
        room.manager()->paint_ctrl->view()->onMouseDown(Qt::RightButton, p.x() * u + u / 2, p.y() * u + u / 2);
    };
    press("g1");
    press("f3");
    EXPECT_EQ(port.sent, QStringList({"30132:17|6|7|5|5|-1"}));
    port.sent.clear();
    room.findChild<QPlainTextEdit*>(QStringLiteral("Memo_GmVaryText"))->setPlainText(QStringLiteral("a <b>line</b>"));
    click(&room, "Btn_UpChange");
    ASSERT_EQ(port.sent.size(), 1);
    EXPECT_TRUE(port.sent.first().startsWith(QStringLiteral("30142:17|8|alice|")));
    EXPECT_TRUE(port.sent.first().endsWith(QStringLiteral("||a <b>line</b>")));
    shot(&room, QStringLiteral("icboc_commentator_study.png"));

    // A live take-back during the study: the record keeps eight moves for the study and the file.
    room.ntRc_GmRegretOne();
    const auto running = room.liveRecord();
    ASSERT_TRUE(running);
    TKQICQiPu rec;
    ASSERT_EQ(rec.loadFromString(running->record), TKQICQiPu::LOAD_OK);
    EXPECT_EQ(rec.stone_id.size(), 8);
    EXPECT_EQ(rec.game_white, info().firstNick);
    EXPECT_TRUE(running->pgn.contains(QStringLiteral("1. a4 b5")));
    EXPECT_TRUE(running->pgn.contains(QStringLiteral("[Result \"*\"]")));

    // The study ends; the board is back at the shortened record's end, following.
    click(&room, "Btn_Restore");
    EXPECT_EQ(room.manager()->Index_QPStep, 8);
    EXPECT_EQ(room.manager()->Boc_Mode, KQBocMode::Live);

    // The game is over: the file's PGN text has the finished game's tags; the result
    // tag holds a result token only.
    room.ntRc_GmOver(QStringLiteral("<i>White wins</i>"), QStringLiteral("on time"));
    room.save_LiveRecord();
    ASSERT_EQ(host.saved.size(), 1);
    EXPECT_TRUE(host.saved.first().startsWith(QStringLiteral("record ")));
    EXPECT_TRUE(host.saved.first().contains(QStringLiteral("[Result \"*\"]")));
    EXPECT_TRUE(host.saved.first().contains(QStringLiteral("[PlyCount \"8\"]")));
    EXPECT_FALSE(room.diagramPaneHtml().contains(QStringLiteral("<i>White")));

    // The title names black first; ending the broadcast once the game is over.
    EXPECT_TRUE(room.get_FrameTitleInfo().contains(QStringLiteral("Black Two【")));
    EXPECT_LT(room.get_FrameTitleInfo().indexOf(QStringLiteral("Black Two")),
              room.get_FrameTitleInfo().indexOf(QStringLiteral("White <b>One</b>")));
    port.sent.clear();
    room.exit_RoomEnd();
    EXPECT_EQ(port.sent, QStringList({"30144:16|17"}));
    EXPECT_EQ(host.closed, QStringList({"17"}));
}

TEST_F(Rooms, TheBetPanelFollowsTheServer)
{
    TFmICVRBocLKOnRm room(18, host);
    room.ini_FstSetInfo(16, info(), KQBocGame::Playing, promoting().mid(0, 4), {}, {}, QStringLiteral("carol"),
                        KQBocMode::Live, 4, {}, {});
    auto* panel = room.findChild<QWidget*>(QStringLiteral("Panel_Bet"));
    auto enabled = [&](const char* name) { return room.findChild<QWidget*>(QLatin1String(name))->isEnabled(); };
    EXPECT_FALSE(panel->isVisibleTo(&room));
    // Bets taken: the shares with white first, the bet dialog names white first.
    room.BetInfo_NormChg(2, 1, QStringLiteral("30"), QStringLiteral("120"));
    EXPECT_TRUE(panel->isVisibleTo(&room));
    EXPECT_EQ(room.betShares(), QStringLiteral("25% 75%"));
    EXPECT_TRUE(enabled("Btn_ToBet"));
    EXPECT_FALSE(enabled("Btn_Cheer"));
    click(&room, "Btn_ToBet");
    EXPECT_EQ(host.bets, QStringList({"bet 18 2 1 White <b>One</b> Black Two"}));
    // The statistics: asked once, shown with the answer.
    click(&room, "Btn_BetInfo");
    EXPECT_FALSE(enabled("Btn_BetInfo"));
    room.BetInfo_RecClrInfo(3, 1, QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("30"),
                            QStringLiteral("120"));
    EXPECT_TRUE(enabled("Btn_BetInfo"));
    EXPECT_FALSE(enabled("Btn_ToBet"));
    EXPECT_EQ(host.bets.mid(1), QStringList({"ask 18", "info 18 White <b>One</b> 120 30 10 5"}));
    // No bets: the panel goes.
    room.BetInfo_NormChg(1, 1, QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_FALSE(panel->isVisibleTo(&room));
}

TEST_F(Rooms, NoBetAfterTheFiftiethMove)
{
    TFmICVRBocRm room(17, host);
    room.ini_FstSetInfo(16, info(), KQBocGame::NotStarted, {}, {});
    room.ntRc_GmStart();
    // Both knights out and back: 51 moves.
    const QList<KQIC_MOVPOS> round = {icMove("g1", "f3"), icMove("g8", "f6"), icMove("f3", "g1"), icMove("f6", "g8")};
    QList<KQIC_MOVPOS> moves;
    while (moves.size() < 51)
        moves.append(round.at(moves.size() % 4));
    live(room, moves.mid(0, 50));
    room.BetInfo_NormChg(2, 1, QStringLiteral("0"), QStringLiteral("0"));
    click(&room, "Btn_ToBet");
    EXPECT_EQ(host.bets.size(), 1);
    live(room, moves.mid(50));
    EXPECT_EQ(room.smallBoard()->get_NowStoneIndex(), 51);
    click(&room, "Btn_ToBet");
    EXPECT_EQ(host.bets.size(), 1);
    EXPECT_EQ(host.messages, QStringList({host.main.LANG_DIC().BET_OVSTCTSERR}));
    EXPECT_FALSE(room.findChild<QWidget*>(QStringLiteral("Btn_ToBet"))->isEnabled());
}

TEST_F(Rooms, TheRoomMenuOfAManagerAndFullScreen)
{
    TFmICVRBocRm room(17, host);
    room.ini_FstSetInfo(16, info(), KQBocGame::Playing, promoting().mid(0, 4), {});
    // A user's menu: a manager called for rude behaviour, saving the record.
    EXPECT_EQ(room.roomMenu()->objectName(), QStringLiteral("R_UsOptMenu"));
    room.roomMenu()->findChild<QAction*>(QStringLiteral("Menu_RmImpolite"))->trigger();
    EXPECT_EQ(host.messages, QStringList({"manager 17 2"}));
    host.messages.clear();
    // A manager's: the small board hidden and shown, the revocation sent once.
    host.own.user_typestr = QStringLiteral("00001000");
    QMenu* m = room.roomMenu();
    ASSERT_EQ(m->objectName(), QStringLiteral("PMnu_RmMenu"));
    auto item = [&](const char* name) { return m->findChild<QAction*>(QLatin1String(name)); };
    item("Mnu_HideSmallBD")->trigger();
    EXPECT_FALSE(room.findChild<QWidget*>(QStringLiteral("Panel_VRRmBase"))->isVisibleTo(&room));
    EXPECT_TRUE(item("Mnu_HideSmallBD")->isChecked());
    item("Mnu_ShowSmallBD")->trigger();
    EXPECT_TRUE(room.findChild<QWidget*>(QStringLiteral("Panel_VRRmBase"))->isVisibleTo(&room));
    item("Mnu_RmNotRmd")->trigger();
    EXPECT_EQ(host.revoked, QStringList({"16 17"}));
    EXPECT_FALSE(item("Mnu_RmNotRmd")->isEnabled());
    // Full screen is the main window's.
    click(&room, "Btn_FullScreenP");
    EXPECT_EQ(host.messages, QStringList({"full screen"}));
}

TEST_F(Rooms, TheChessSetUp)
{
    // The commentator line above the diagram pane, the big chat font, the bottom picture.
    TFmICVRBocLKOnRm room(18, host);
    auto* label = room.findChild<QLabel*>("Label_BocMngUserInfo");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->parentWidget(), room.findChild<QWidget*>("TbSht_GM"));
    EXPECT_EQ(room.findChild<QLineEdit*>("Edit_Chat")->font(), KQCtrlHost().SFT_BIG());
    EXPECT_TRUE(room.findChild<QWidget*>("Image_BottomBG")->autoFillBackground());
}

TEST_F(Rooms, AudienceRepeatsTheCommentatorAndLeaves)
{
    TFmICVRBocLKOnRm room(18, host);
    const QList<KQIC_MOVPOS> game = promoting().mid(0, 8);
    room.ini_FstSetInfo(16, info(), KQBocGame::Playing, game, {}, {"bob"}, QStringLiteral("carol"), KQBocMode::Study, 6,
                        {icMove("g1", "f3")}, {KQIC_MARK{icSq("e4"), QStringLiteral("A")}});
    EXPECT_EQ(room.manager()->Boc_Mode, KQBocMode::Study);
    EXPECT_EQ(room.manager()->Index_QPStep, 6);
    EXPECT_EQ(room.manager()->St_AddMoves.size(), 1);
    EXPECT_EQ(room.Usid_RmOwner, "carol");
    EXPECT_FALSE(room.commentatorLine().contains(QLatin1Char('('))) << "no brackets round an empty level";

    // Relayed: a promoting variation move, marks with and without text.
    room.ntRc_BC_ChgMngMode(KQBocMode::Replay, 8);
    room.ntRc_BC_ChgMngMode(KQBocMode::Study, 8);
    room.ntRc_BC_GoStone(1, 1, 0, 0, 10);
    EXPECT_EQ(pieceAt(*room.manager(), "a8"), KQIC_QUEEN);
    EXPECT_EQ(room.manager()->St_AddMoves.last().pwn_chg, 10);
    room.ntRc_BC_AddMark(2, 2, QString());
    EXPECT_TRUE(room.manager()->Add_Marks.isEmpty());
    room.ntRc_BC_AddMark(2, 2, QStringLiteral("BC"));
    EXPECT_EQ(room.manager()->Add_Marks, QList<KQBocMark>({KQBocMark{QPoint(2, 2), QStringLiteral("B")}}));
    shot(&room, QStringLiteral("icboc_audience_study.png"));

    // A live move during the study lengthens the record only; the commentator's end of
    // the study brings the board to it.
    live(room, promoting().mid(8));
    EXPECT_EQ(room.manager()->Manul_Moves.size(), 9);
    EXPECT_EQ(room.manager()->Index_QPStep, 8);
    room.ntRc_BC_ChgMngMode(KQBocMode::Live, 9);
    EXPECT_EQ(room.manager()->Index_QPStep, 9);
    EXPECT_TRUE(room.manager()->St_AddMoves.isEmpty());

    // Browsing alone and following again; the live study opens where the user is.
    room.to_SelfBrowse();
    click(&room, "Btn_goNext5");
    EXPECT_EQ(room.Now_StIdx, 5);
    room.show_LiveGameStudy();
    EXPECT_EQ(host.studies, QStringList({"record 5"}));
    room.to_FollowBoc();
    EXPECT_EQ(room.manager()->Index_QPStep, 9);

    port.sent.clear();
    room.exit_Room();
    EXPECT_EQ(port.sent, QStringList({"30145:16|18"}));
    EXPECT_EQ(host.closed, QStringList({"18"}));
}

} // namespace
