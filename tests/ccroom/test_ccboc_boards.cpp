// The boards of a Chinese-chess broadcast: the commentator's steps and what each sends,
// the study with live moves and take-backs meanwhile, letter marks, the diagram; the
// audience board repeating every step of the commentator to the same board, index and
// mode; browsing alone and following again; the small live board.
#include "ccroom/broadcast/CKQCCBocBoards.h"
#include "test_ccboard_support.h"
#include "test_ccboc_support.h"
#include "support/KQChessBocBoardRelay.h"

#include <gtest/gtest.h>

namespace {

const TKQCCMovPsList& game()
{
    static const TKQCCMovPsList g = ccBocGame(40);
    return g;
}

// The moves on a board, first to last.
QList<QPair<QPoint, QPoint>> historyOf(const TKQCCShowManagerInterface& m)
{
    QList<QPair<QPoint, QPoint>> h;
    for (const CSCCMovPs& mv : m.the_board.play_history.stone_movs)
        h.append({mv.src_pos, mv.dst_pos});
    return h;
}
QList<QPair<QPoint, QPoint>> movesOf(const QList<CSCCMovPs>& l)
{
    QList<QPair<QPoint, QPoint>> h;
    for (const CSCCMovPs& mv : l)
        h.append({mv.src_pos, mv.dst_pos});
    return h;
}

// The first quiet legal move of the side to move on a manager's board.
CSCCMovPs quietMove(TKQCCShowManagerInterface& m)
{
    TKQCCBoard bd = m.the_board;
    const qint32 col = m.the_board.play_history.stone_movs.size() % 2 == 0 ? KQCC_COL_RED : KQCC_COL_BLACK;
    QList<QPoint> pieces;
    bd.get_OneColAllStone(col, &pieces);
    for (const QPoint& p : pieces)
        for (const QPoint& d : bd.get_StoneMvPts(p))
            if (bd.at(d).c_type == KQCC_NONE)
                return kqCCMove(p.x(), p.y(), d.x(), d.y());
    return {};
}

// What the relayed boards take from Chinese chess.
struct KQCCBocBoardGame
{
    using Commentator = TKQCCVRGmBocMng;
    using Audience = TKQCCVRGmBocLkOnMng;
    static constexpr int Ids = 20130;
    static constexpr bool MoveCode = false;
    static std::unique_ptr<QWidget> panel() { return ccPanel(500, 560); }
    static TKQGoResourceMIX* res() { return ccShowRes(); }
    template <class B>
    static void quiet(B& b)
    {
        b.set_IsPlaySound(false);
        b.to_ResizeBdSize();
    }
    static CSCCMovPs move(int sx, int sy, int dx, int dy, int) { return kqCCMove(sx, sy, dx, dy); }
    static const TKQCCMovPsList& game() { return ::game(); }
};

// A commentator, an audience board fed with what the commentator sends and the live
// game given to both.
struct Broadcast : TKQChessBocRelay<KQCCBocBoardGame>
{
    void liveMove()
    {
        const CSCCMovPs& mv = game().at(played++);
        boc.net_RmGoStone(mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y());
        aud.net_RmGoStone(mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y());
    }
    void liveRegret()
    {
        --played;
        boc.net_RmRegret();
        aud.net_RmRegret();
    }
    void variation()
    {
        const CSCCMovPs mv = quietMove(boc);
        boc.click_BoardPoint(mv.src_pos);
        boc.click_BoardPoint(mv.dst_pos);
    }
    void mark(int x, int y)
    {
        boc.set_MoadToAdd(true);
        boc.click_BoardPoint(QPoint(x, y));
        boc.set_MoadToAdd(false);
    }

    // One step of a script: the commentator's or the live game's.
    int run(const QString& op)
    {
        if (op == "start")
            return boc.doqp_goStart();
        if (op == "pres")
            return boc.doqp_goPres();
        if (op == "pres5")
            return boc.doqp_goPres5();
        if (op == "next")
            return boc.doqp_goNext(true);
        if (op == "next5")
            return boc.doqp_goNext5();
        if (op == "end")
            return boc.doqp_goEnd();
        if (op == "study")
            return boc.set_ToStudy(true);
        if (op == "unstudy")
            return boc.set_ToStudy(false);
        if (op == "var")
            variation();
        else if (op == "mark")
            mark(4, 4);
        else if (op == "clear")
            boc.rmw_clrAllMark();
        else if (op == "move")
            liveMove();
        else if (op == "regret")
            liveRegret();
        return 0;
    }
};

struct Case
{
    const char* name;
    int entry;        // live moves at entry
    QStringList prep; // steps before the one looked at
    QString step;     // the step looked at
    int result;       // its result
    QStringList sent; // what it sent
    int mode, index;  // the commentator's board afterwards
};

} // namespace

// The commentator's steps: what each returns and sends, and where the board stands;
// the audience board repeats the board, the index and the mode.
TEST(CCBocCommentator, StepsSendAndTheAudienceRepeats)
{
    const QList<Case> cases = {
        {"back one while following", 20, {}, "pres", 19, {"20135 19", "20131 15 19"}, 15, 19},
        {"forward one to the end follows again", 20, {"pres"}, "next", 20, {"20131 14 20"}, 14, 20},
        {"forward one while browsing", 20, {"pres5"}, "next", 16, {"20138 16"}, 15, 16},
        {"forward five while browsing", 30, {"start", "next5", "next5"}, "next5", 15, {"20139 15"}, 15, 15},
        {"to the end while browsing sends only the mode",
         30,
         {"start", "next5", "next5"},
         "end",
         30,
         {"20131 14 30"},
         14,
         30},
        {"to the start while following", 7, {}, "start", 0, {"20137", "20131 15 0"}, 15, 0},
        {"to the start at the start", 7, {"start"}, "start", -1, {}, 15, 0},
        {"back five from three", 3, {}, "pres5", 0, {"20136 0", "20131 15 0"}, 15, 0},
        {"forward while following does nothing", 5, {}, "next", -1, {}, 14, 5},
        {"a study begins at the index", 12, {}, "study", 1, {"20131 16 12"}, 16, 12},
        {"back in a study sends the study's start", 12, {"study", "var", "var"}, "pres", -1, {"20135 12"}, 16, 12},
        {"back five in a study", 12, {"study", "var", "var"}, "pres5", -1, {"20136 12"}, 16, 12},
        {"to the start in a study", 12, {"study", "var"}, "start", -1, {"20137"}, 16, 12},
        {"forward refused in a study", 12, {"study", "pres"}, "next", -1, {}, 16, 12},
        {"a study ends following", 12, {"study", "var"}, "unstudy", 1, {"20131 14 12"}, 14, 12},
        {"a study ends browsing", 12, {"pres", "study", "var"}, "unstudy", 1, {"20131 15 11"}, 15, 11},
        {"a study with a live take-back", 12, {"study", "var", "regret"}, "unstudy", 1, {"20131 14 11"}, 14, 11},
        {"a study with two moves and a take-back",
         12,
         {"study", "move", "move", "regret"},
         "unstudy",
         1,
         {"20131 15 12"},
         15,
         12},
        {"a study at the opening with two take-backs",
         2,
         {"start", "study", "regret", "regret"},
         "unstudy",
         1,
         {"20131 14 0"},
         14,
         0},
        {"a live move while browsing", 10, {"pres"}, "move", 0, {}, 15, 9},
        {"a live move while following", 10, {}, "move", 0, {}, 14, 11},
        {"a live take-back browsing far from the end", 30, {"start", "next5", "next5"}, "regret", 0, {}, 15, 10},
        {"a live take-back browsing at the move before the end", 30, {"pres"}, "regret", 0, {"20131 14 29"}, 14, 29},
        {"a live take-back while following", 30, {}, "regret", 0, {}, 14, 29},
        {"the study ends only in a study", 5, {}, "unstudy", 0, {}, 14, 5},
        {"no study before the game", 0, {}, "study", 1, {"20131 16 0"}, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Broadcast b;
        b.enter(c.entry);
        for (const QString& op : c.prep)
            b.run(op);
        b.sent.clear();
        EXPECT_EQ(b.run(c.step), c.result);
        EXPECT_EQ(b.sent, c.sent);
        EXPECT_EQ(b.boc.Boc_Mode, c.mode);
        EXPECT_EQ(b.boc.Index_QPStep, c.index);
        // The board: the record to the index, then the study's moves.
        EXPECT_EQ(historyOf(b.boc), movesOf(b.boc.Manul_Moves.mid(0, c.index) + b.boc.St_AddMoves));
        // The audience: the same board, index and mode.
        EXPECT_EQ(historyOf(b.aud), historyOf(b.boc));
        EXPECT_EQ(b.aud.Index_QPStep, b.boc.Index_QPStep);
        EXPECT_EQ(b.aud.Boc_Mode, b.boc.Boc_Mode);
    }
}

// A whole study session step by step: after every step the audience shows what the
// commentator shows.
TEST(CCBocCommentator, AudienceFollowsAWholeSession)
{
    Broadcast b;
    b.enter(0);
    const QStringList script = {"move", "move",   "move",  "move",   "move",   "move",    "pres",  "pres5",
                                "next", "move",   "next5", "study",  "var",    "mark",    "var",   "move",
                                "pres", "regret", "var",   "clear",  "mark",   "unstudy", "start", "next5",
                                "end",  "study",  "var",   "regret", "regret", "unstudy", "move",  "move"};
    for (const QString& op : script) {
        SCOPED_TRACE(op.toStdString());
        b.run(op);
        EXPECT_EQ(historyOf(b.aud), historyOf(b.boc));
        EXPECT_EQ(b.aud.Index_QPStep, b.boc.Index_QPStep);
        EXPECT_EQ(b.aud.Boc_Mode, b.boc.Boc_Mode);
        EXPECT_EQ(b.aud.Add_Marks, b.boc.Add_Marks);
    }
}

TEST(CCBocCommentator, MarksAreLetteredAndLimited)
{
    Broadcast b;
    b.enter(4);
    b.run("study");
    b.sent.clear();
    b.boc.set_MoadToAdd(true);
    for (int i = 0; i < 27; ++i)
        b.boc.click_BoardPoint(QPoint(i % 9, i / 9));
    ASSERT_EQ(b.boc.Add_Marks.size(), 26);
    EXPECT_EQ(b.sent.first(), "20133 A 0 0");
    EXPECT_EQ(b.sent.last(), "20133 Z 7 2");
    EXPECT_EQ(b.sent.size(), 26); // the 27th is refused
    b.sent.clear();
    b.boc.rmw_clrAllMark();
    b.boc.click_BoardPoint(QPoint(4, 4));
    EXPECT_EQ(b.sent, QStringList({"20134", "20133 A 4 4"}));
    // The letter mode changes only in a study and only when it changes.
    EXPECT_FALSE(b.boc.set_MoadToAdd(true));
    b.boc.set_ToStudy(false);
    EXPECT_FALSE(b.boc.set_MoadToAdd(false));
}

TEST(CCBocCommentator, EntryAndDiagram)
{
    auto panel = ccPanel(500, 560);
    TKQCCVRGmBocMng boc(panel.get(), ccShowRes());
    TKQBocSendRecorder sent;
    boc.Trs_Send = &sent;
    // Before the game: nothing drives the board.
    boc.set_MngIniInfo(KQBocGame::NotStarted, game().mid(0, 5));
    EXPECT_EQ(boc.Boc_Mode, KQBocMode::None);
    EXPECT_EQ(boc.get_NowStoneIndex(), 0);
    EXPECT_EQ(boc.doqp_goPres(), -1);
    EXPECT_FALSE(boc.set_ToStudy(true));
    // A game over with 40 moves: the end, following.
    boc.set_MngIniInfo(KQBocGame::Over, game());
    EXPECT_EQ(boc.Boc_Mode, KQBocMode::Live);
    EXPECT_EQ(boc.Index_QPStep, 40);
    EXPECT_TRUE(sent.lines.isEmpty());
    // A diagram with neither variation moves nor marks carries no record.
    boc.set_ToStudy(true);
    TKQZerinSmcDgm d = boc.get_NowScmDgm(QStringLiteral("al"));
    EXPECT_TRUE(d.sdgm_qpinfo.isEmpty());
    EXPECT_EQ(d.sdgm_stdidx, 40);
    EXPECT_EQ(d.sdgm_usid, "al");
    // With a mark it carries the study's record, set-up pieces and mark.
    boc.add_ChrMark(QPoint(4, 4));
    d = boc.get_NowScmDgm(QStringLiteral("al"));
    TKQCCQiPu rec;
    ASSERT_EQ(rec.loadFromString(d.sdgm_qpinfo), TKQCCQiPu::LOAD_OK);
    EXPECT_EQ(rec.add_marks.size(), 1);
    EXPECT_EQ(rec.add_stones.size(), boc.St_BoardStones.size());
    EXPECT_FALSE(rec.add_stones.isEmpty());
}

// The audience's own ways: browsing alone, the commentator's work recorded meanwhile and
// shown on following again, a take-back during a study, relayed marks without text.
TEST(CCBocAudience, BrowsingAloneAndFollowingAgain)
{
    Broadcast b;
    b.enter(10);
    b.run("pres");
    b.run("study");
    b.run("var");
    b.run("mark");
    ASSERT_TRUE(b.aud.to_LkOnGmQPMode());
    EXPECT_EQ(b.aud.Boc_Mode, KQBocMode::SelfBrowse);
    EXPECT_EQ(b.aud.Index_QPStep, 0);
    EXPECT_TRUE(historyOf(b.aud).isEmpty());
    EXPECT_FALSE(b.aud.to_LkOnGmQPMode());
    // The user's own steps.
    EXPECT_EQ(b.aud.cli_go_Next5(), 5);
    EXPECT_EQ(b.aud.cli_go_Pres(), 4);
    // The commentator goes on; only recorded.
    b.run("var");
    b.run("var");
    b.run("pres"); // one study move less
    b.run("move"); // the live game lengthens the record only
    EXPECT_EQ(b.aud.Index_QPStep, 4);
    EXPECT_EQ(b.aud.St_AddMoves.size(), 2);
    EXPECT_EQ(b.aud.Manul_Moves.size(), 11);
    // Following again: the commentator's position with his study moves and marks.
    ASSERT_TRUE(b.aud.to_RefreshWithTeacher());
    EXPECT_EQ(b.aud.Boc_Mode, KQBocMode::Study);
    EXPECT_EQ(historyOf(b.aud), historyOf(b.boc));
    EXPECT_EQ(b.aud.Add_Marks, b.boc.Add_Marks);
    EXPECT_FALSE(b.aud.to_RefreshWithTeacher());
    // The user's own steps are refused while following.
    EXPECT_EQ(b.aud.cli_go_Start(), -1);
    // A relayed mark without text passes nothing.
    TKQCCMarkList wire = {KQCC_MARK{QPoint(1, 1), QString()}, KQCC_MARK{QPoint(2, 2), QStringLiteral("B")}};
    EXPECT_EQ(kqCCBocMarks(wire), QList<KQBocMark>({KQBocMark{QPoint(2, 2), QStringLiteral("B")}}));
}

TEST(CCBocAudience, EntryStates)
{
    auto panel = ccPanel(500, 560);
    TKQCCVRGmBocLkOnMng aud(panel.get(), ccShowRes());
    aud.set_MngIniInfo(false, KQBocMode::Live, 3, game().mid(0, 3), {}, {});
    EXPECT_EQ(aud.Boc_Mode, KQBocMode::None);
    EXPECT_EQ(aud.cli_go_Next(), -1);
    EXPECT_FALSE(aud.to_LkOnGmQPMode());
    // Browsing at 4 of 10: the commentator's position, no study moves.
    const CSCCMovPs extra = kqCCMove(0, 0, 0, 1);
    aud.set_MngIniInfo(true, KQBocMode::Replay, 4, game().mid(0, 10), {extra}, {});
    EXPECT_EQ(aud.Index_QPStep, 4);
    EXPECT_TRUE(aud.St_AddMoves.isEmpty());
    // Over: the end of the record whatever the position told.
    aud.set_MngIniInfo(true, KQBocMode::Over, 2, game().mid(0, 10), {}, {});
    EXPECT_EQ(aud.Index_QPStep, 10);
    EXPECT_EQ(aud.StdIdx_Mng, 10);
    // A position beyond the record stops at its end.
    aud.set_MngIniInfo(true, KQBocMode::Replay, 99, game().mid(0, 6), {}, {});
    EXPECT_EQ(aud.Index_QPStep, 6);
}

TEST(CCBocSmallBoard, FollowsTheLiveGame)
{
    auto panel = ccPanel(300, 320);
    TKQCCSmallBDMng sm(panel.get(), ccShowRes());
    EXPECT_FALSE(sm.is_playSound);
    sm.set_MngIniInfo(KQBocGame::NotStarted, game().mid(0, 4));
    EXPECT_EQ(sm.get_NowStoneIndex(), 0);
    EXPECT_EQ(sm.get_NowStdyDlgQPString(), nullptr);
    sm.set_MngIniInfo(KQBocGame::Playing, game().mid(0, 4));
    EXPECT_EQ(sm.get_NowStoneIndex(), 4);
    const CSCCMovPs& mv = game().at(4);
    EXPECT_GE(sm.rec_GoStone(mv.src_pos, mv.dst_pos), 0);
    EXPECT_EQ(sm.rec_GoStone(QPoint(0, 0), QPoint(8, 8)), -1); // illegal: unchanged
    EXPECT_EQ(sm.get_NowStoneIndex(), 5);
    EXPECT_EQ(sm.sel_pos, KQCC_NOPOS());
    auto rec = sm.get_NowStdyDlgQPString();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->stone_id.size(), 5);
    sm.game_Over();
    EXPECT_EQ(sm.Now_Mod, KQBocGame::Over);
    EXPECT_EQ(sm.get_NowStoneIndex(), 5);
    sm.game_Start();
    EXPECT_EQ(sm.get_NowStoneIndex(), 0);
    EXPECT_EQ(sm.Now_Mod, KQBocGame::Playing);
}
