// The chess board managers as tables: clicks to moves in both orientations, selection and
// deselection, promotion choice, castling, en passant, mate, take-back, the review's
// navigation, the study's moves and letter marks, and the painter's geometry and
// animation plans.
#include "protocol/CKQTrsIds.h"
#include "test_icboard_support.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// Drives the chess board managers and the painter headless and checks the board array, the
// history, the marks and the outgoing messages they leave behind. Most tests build this fixture,
// whose hooks stand in for the promotion dialog and the network: the lists they fill are what the
// tests compare. Input enters either as a click, mapped from a board square to its display square,
// or as a received move through the manager's own entry points. The painter tests build a paint
// control directly or call its static planner. The resource holder is shared by all tests, so a
// flag changed on it must be put back.
struct Fixture
{
    // Must stay declared before mng: members are initialised in declaration order and mng's
    // initialiser reads panel.get(). It also means the manager is destroyed before its panel.
    std::unique_ptr<QWidget> panel = icPanel(600, 600);
    TKQICGMPlayMng mng{panel.get(), icShowRes()};
    QList<std::tuple<QPoint, QPoint, int, int>> moves;
    QList<std::pair<int, QStringList>> sent;
    // Read when the choice is asked for, not when the hook is set, so a test can change it after
    // construction.
    int promoteTo = KQIC_QUEEN;
    // The argument of each promotion question, in order; an empty list proves that nothing was
    // asked.
    QList<int> asked;

    Fixture()
    {
        // Tests that count sounds have to switch this on again before they play a move.
        mng.set_StoneSoundAffect(false);
        mng.choosePawnChange = [this](int col) {
            asked << col;
            return promoteTo;
        };
        // The first argument is dropped; the from and to squares, the promotion code (-1 for none)
        // and the move result are kept.
        mng.onSelfMove = [this](int, const QPoint& f, const QPoint& t, int code, int r) {
            moves << std::tuple(f, t, code, r);
        };
        mng.sendTrs = [this](KQTrs trs, const QStringList& texts) { sent << std::pair(int(trs), texts); };
    }
    // A click on a board square through the display square the orientation gives.
    void click(const char* sq)
    {
        // toBoard serves here in the opposite direction, from board to display, which works
        // because the half turn is its own inverse. With Black at the bottom e2 is (4, 6), its
        // display square is (3, 1), and the manager maps the click back to (4, 6).
        const QPoint d = mng.toBoard(icSq(sq));
        icClick(mng, d.x(), d.y());
    }
    // A last-move mark on the board square's display square (the top edge of its frame).
    bool marked(const char* sq) const
    {
        const QPoint d = mng.toBoard(icSq(sq));
        const int u = mng.paint_ctrl->ST_UnitSz;
        // Probes one pixel, halfway along the square and two pixels below its top edge. Any
        // opacity there counts as a mark, so a frame drawn further in would go unseen.
        return qAlpha(mng.paint_ctrl->statusLayer().pixel(d.x() * u + u / 2, d.y() * u + 2)) > 0;
    }
    KQIC_Stone at(const char* sq) const
    {
        // The board array runs column by column: e2 is (4, 6), hence index 4 * 8 + 6 = 38.
        const QPoint p = icSq(sq);
        return mng.the_board.the_borad[p.x() * 8 + p.y()];
    }
    // Plays moves of both colours in turn through the entry for received moves, without promotion.
    // A refused move ends this helper but not the calling test, since a fatal assertion returns
    // only from the function it stands in.
    void play(std::initializer_list<std::pair<const char*, const char*>> list)
    {
        for (const auto& [f, t] : list)
            ASSERT_NE(mng.dotrs_GoStoneOther(icMove(f, t), -1), KQIC_MV_REFUSED) << f << t;
    }
};

} // namespace

TEST(ICBoards, ClicksBecomeMovesInBothOrientations)
{
    struct Case
    {
        int colour;
        const char *from, *to;
    };
    for (const Case& c : {Case{KQIC_WHITE, "e2", "e4"}, Case{KQIC_BLACK, "e7", "e5"}}) {
        Fixture f;
        f.mng.game_Start(c.colour);
        EXPECT_EQ(f.mng.get_IsWhiteDown(), c.colour == KQIC_WHITE);
        // Black has to wait for White, so the click on e7 is tried before the turn comes; the
        // received d2-d4 then hands the turn over.
        if (c.colour == KQIC_BLACK) {
            f.click("e7"); // not the user's turn: nothing
            EXPECT_EQ(f.mng.sel_pos, QPoint(-1, -1));
            EXPECT_EQ(f.mng.rec_GoStone(icSq("d2"), icSq("d4"), -1), KQIC_MV_PLAIN);
        }
        f.click(c.colour == KQIC_WHITE ? "e7" : "e2"); // the opponent's piece: nothing
        EXPECT_EQ(f.mng.sel_pos, QPoint(-1, -1));
        f.click(c.from);
        EXPECT_EQ(f.mng.sel_pos, icSq(c.from));
        // The marks are the selected square first, then its targets: for the e-pawn two more, one
        // and two squares ahead.
        ASSERT_EQ(f.mng.MovMarkList.size(), 3);
        EXPECT_EQ(f.mng.MovMarkList[0], icSq(c.from));
        f.click(c.to);
        ASSERT_EQ(f.moves.size(), 1);
        // The -1 is the code of a move without promotion, the same value the received moves use.
        EXPECT_EQ(f.moves[0], std::tuple(icSq(c.from), icSq(c.to), -1, int(KQIC_MV_PLAIN)));
        EXPECT_EQ(f.at(c.to).c_type, KQIC_PAWN);
        EXPECT_FALSE(f.mng.Game_Turn);
        EXPECT_TRUE(f.mng.MovMarkList.isEmpty());
        EXPECT_EQ(f.mng.last_MovPos.dst_pos, icSq(c.to));
    }
}

TEST(ICBoards, WhiteAtTheTopMapsTheCornerToH1)
{
    Fixture f;
    f.mng.game_Start(KQIC_BLACK);
    // Display (0, 0) is the top left corner; turned by half it is column 7, row 7, which is h1, as
    // row 0 of the board is rank 8.
    EXPECT_EQ(f.mng.toBoard(QPoint(0, 0)), QPoint(7, 7));
    // Display (1, 0) is g1's knight; it has targets and is selected.
    f.mng.do_selStone(1, 0);
    EXPECT_EQ(f.mng.sel_pos, icSq("g1"));
    // Three marks: g1 itself, f3 and h3. The knight's third square, e2, is held by its own pawn.
    ASSERT_EQ(f.mng.MovMarkList.size(), 3);
    EXPECT_EQ(f.mng.MovMarkList[0], icSq("g1"));
    EXPECT_TRUE(f.mng.MovMarkList.contains(icSq("f3")) && f.mng.MovMarkList.contains(icSq("h3")));
}

TEST(ICBoards, AClickOffTheTargetsCancelsTheSelection)
{
    Fixture f;
    f.mng.game_Start(KQIC_WHITE);
    f.click("b1");
    EXPECT_EQ(f.mng.sel_pos, icSq("b1"));
    // The click also must not cost the turn or reach onSelfMove, which the checks below confirm.
    f.click("b3"); // not a knight's target
    EXPECT_EQ(f.mng.sel_pos, QPoint(-1, -1));
    EXPECT_TRUE(f.mng.MovMarkList.isEmpty());
    EXPECT_TRUE(f.moves.isEmpty());
    EXPECT_TRUE(f.mng.Game_Turn);
    EXPECT_EQ(f.at("b1").c_type, KQIC_KNIGHT);
    // A piece without a legal move is not selected.
    f.click("a1");
    EXPECT_EQ(f.mng.sel_pos, QPoint(-1, -1));
    // Modes other than play and study ignore clicks.
    for (int mode :
         {TKQICGMPlayMng::ModeWait, TKQICGMPlayMng::ModePause, TKQICGMPlayMng::ModeOver, TKQICGMPlayMng::ModeReview}) {
        // b1 is used because its knight was selectable above, so only the mode can be what stops
        // the click.
        f.mng.Mng_Mode = mode;
        f.click("b1");
        EXPECT_EQ(f.mng.sel_pos, QPoint(-1, -1)) << mode;
    }
}

TEST(ICBoards, PromotionChoiceGivesItsCodeAndCheck)
{
    struct Case
    {
        int type, code;
        bool check;
    };
    // White pawn a7, black king h8: a queen or rook on a8 checks along the rank.
    for (const Case& c : {Case{KQIC_QUEEN, 10, true}, Case{KQIC_ROOK, 11, true}, Case{KQIC_KNIGHT, 12, false},
                          Case{KQIC_BISHOP, 13, false}}) {
        Fixture f;
        // Rank 8 is empty between a8 and h8, so the check depends on the new piece alone: a bishop
        // on a8 looks down the long diagonal to h1, and a knight there reaches b6 and c7.
        const QList<KQIC_Stone> set = {{KQIC_KING, icSq("e1"), KQIC_WHITE},
                                       {KQIC_PAWN, icSq("a7"), KQIC_WHITE},
                                       {KQIC_KING, icSq("h8"), KQIC_BLACK},
                                       {KQIC_PAWN, icSq("h7"), KQIC_BLACK}};
        // The position goes into the board first; ini_StonesAndData then sets the manager up for
        // it before a move is played.
        f.mng.the_board.ini_BoardByAddStones(&set);
        f.mng.ini_StonesAndData();
        f.promoteTo = c.type;
        int code = -1;
        const int r = f.mng.dotrs_GoStoneSelf(icMove("a7", "a8"), code);
        EXPECT_EQ(r, c.code);
        EXPECT_EQ(code, c.code);
        // Asked exactly once, with the colour of the promoting side.
        EXPECT_EQ(f.asked, QList<int>{KQIC_WHITE});
        EXPECT_EQ(f.at("a8").c_type, c.type);
        // The running highlight timer stands for the check, so it has to agree with the plus sign
        // in the move text below.
        EXPECT_EQ(f.mng.is_GentRunning(), c.check) << c.type;
        EXPECT_EQ(f.mng.the_board.play_history.stone_movs_pgn.last().pgn_dsc.endsWith(QLatin1Char('+')), c.check);
        // The same promotion received shows the sent piece without asking.
        Fixture g;
        g.mng.the_board.ini_BoardByAddStones(&set);
        g.mng.ini_StonesAndData();
        // The code travels as the second argument here, while the move's own promotion field stays
        // 0.
        EXPECT_EQ(g.mng.dotrs_GoStoneOther(icMove("a7", "a8"), c.code), c.code);
        EXPECT_EQ(g.at("a8").c_type, c.type);
        EXPECT_TRUE(g.asked.isEmpty());
        // And replayed on the model only.
        Fixture h;
        h.mng.the_board.ini_BoardByAddStones(&set);
        // Here the code sits in the move itself, and ini_StonesAndData is not called: the board
        // array changes without it.
        EXPECT_EQ(h.mng.go_LogicStone(icMove("a7", "a8", c.code)), c.code);
        EXPECT_EQ(h.at("a8").c_type, c.type);
    }
}

TEST(ICBoards, CastlingMovesTheRookAndTakesBack)
{
    Fixture f;
    f.mng.game_Start(KQIC_WHITE);
    // Six plies that clear f1 and g1 and leave White to move, as castling needs.
    f.play({{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "c4"}, {"f8", "c5"}});
    // Castling is given as the king's move alone; the rook's part, h1 to f1, follows from it.
    EXPECT_EQ(f.mng.dotrs_GoStoneOther(icMove("e1", "g1"), -1), KQIC_MV_CASTLE);
    // The last-move marks stand on the king's squares, not the rook's.
    for (const auto& [sq, marked] :
         {std::pair{"e1", true}, std::pair{"g1", true}, std::pair{"h1", false}, std::pair{"f1", false}})
        EXPECT_EQ(f.marked(sq), marked) << sq;
    EXPECT_EQ(f.at("g1").c_type, KQIC_KING);
    EXPECT_EQ(f.at("f1").c_type, KQIC_ROOK);
    EXPECT_EQ(f.at("h1").c_type, 0);
    // One step back undoes both halves, king and rook.
    EXPECT_TRUE(f.mng.goBack_OneStepBase());
    EXPECT_EQ(f.at("e1").c_type, KQIC_KING);
    EXPECT_EQ(f.at("h1").c_type, KQIC_ROOK);
    EXPECT_EQ(f.at("f1").c_type, 0);
    // The last move is again the one before castling, f8-c5, so its mark can return to the right
    // square.
    EXPECT_EQ(f.mng.last_MovPos.dst_pos, icSq("c5"));
}

TEST(ICBoards, EnPassantCapturesAndTakesBack)
{
    Fixture f;
    f.mng.game_Start(KQIC_WHITE);
    // a7-a6 is a waiting move: the white pawn has to stand on e5 before d7-d5, and that double
    // step must be the ply directly before the capture.
    f.play({{"e2", "e4"}, {"a7", "a6"}, {"e4", "e5"}, {"d7", "d5"}});
    EXPECT_EQ(f.mng.dotrs_GoStoneOther(icMove("e5", "d6"), -1), KQIC_MV_CAPTURE);
    EXPECT_EQ(f.at("d5").c_type, 0);
    ASSERT_EQ(f.mng.deadlst_bk.size(), 1);
    // The captured pawn is kept with the square it stood on, d5, not the capturing pawn's target
    // d6; the take-back has to put it there.
    EXPECT_EQ(f.mng.deadlst_bk[0].c_pos, icSq("d5"));
    EXPECT_TRUE(f.mng.goBack_OneStepBase());
    EXPECT_EQ(f.at("d5").c_type, KQIC_PAWN);
    EXPECT_EQ(f.at("e5").c_type, KQIC_PAWN);
    EXPECT_EQ(f.at("d6").c_type, 0);
    EXPECT_TRUE(f.mng.deadlst_bk.isEmpty());
}

TEST(ICBoards, MateAndEmptyTakeBack)
{
    Fixture f;
    f.mng.game_Start(KQIC_WHITE);
    // With no move played the take-back reports false.
    EXPECT_FALSE(f.mng.goBack_OneStepBase());
    f.play({{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}});
    // f3 and g4 have opened the diagonal from h4 to e1, and e7-e5 let the queen out to h4.
    EXPECT_EQ(f.mng.rec_GoStone(icSq("d8"), icSq("h4"), -1), KQIC_MV_CHECKMATE);
    EXPECT_TRUE(f.mng.the_board.play_history.stone_movs_pgn.last().pgn_dsc.contains(QLatin1Char('#')));
}

TEST(ICBoards, UncoveredCheckStartsTheHighlight)
{
    Fixture f;
    QList<QByteArray> waves;
    // The fixture switched sounds off, and the check sound is part of what is tested.
    f.mng.set_StoneSoundAffect(true);
    f.mng.playWave = [&](const QByteArray& w) { waves << w; };
    f.mng.game_Start(KQIC_WHITE);
    // The bishop leaves the e-file and the rook behind it gives check.
    const QList<KQIC_Stone> set = {{KQIC_KING, icSq("a1"), KQIC_WHITE},
                                   {KQIC_ROOK, icSq("e1"), KQIC_WHITE},
                                   {KQIC_BISHOP, icSq("e4"), KQIC_WHITE},
                                   {KQIC_KING, icSq("e8"), KQIC_BLACK}};
    f.mng.the_board.ini_BoardByAddStones(&set);
    f.mng.ini_StonesAndData();
    const int r = f.mng.dotrs_GoStoneOther(icMove("e4", "b7"), -1);
    // The result code may be either value for a check given by the uncovered piece; what is fixed
    // is the highlight and the sound. From b7 the bishop itself does not attack e8.
    EXPECT_TRUE(r == KQIC_MV_PLAIN || r == KQIC_MV_CHECK) << r;
    EXPECT_TRUE(f.mng.is_GentRunning());
    EXPECT_TRUE(waves.contains(icShowRes()->WAVEHANDLE_IC_CHK));
    // Ten ticks mark the king in check, then the marks go.
    f.mng.on_GentTick();
    EXPECT_EQ(f.mng.MovMarkList, QList<QPoint>{icSq("e8")});
    // Nine more ticks after the first one make the ten.
    for (int i = 0; i < 9; ++i)
        f.mng.on_GentTick();
    EXPECT_FALSE(f.mng.is_GentRunning());
    EXPECT_TRUE(f.mng.MovMarkList.isEmpty());
}

TEST(ICBoards, ComingBackGivesTheTurnByMoveCount)
{
    const QList<KQIC_MOVPOS> three = {icMove("e2", "e4"), icMove("e7", "e5"), icMove("g1", "f3")};
    // After three plies Black is to move, so the turn is the user's only when the user has Black.
    for (const auto& [colour, turn] : {std::pair(KQIC_WHITE, false), std::pair(KQIC_BLACK, true)}) {
        Fixture f;
        TKQIChsGameRuleInfo rule;
        f.mng.ini_QPAllInfoByCtnGm(&rule, {}, {}, {}, {}, {}, {}, {}, &three, colour);
        EXPECT_EQ(f.mng.Game_Turn, turn);
        EXPECT_EQ(f.mng.Mng_Mode, TKQICGMPlayMng::ModePlay);
        EXPECT_EQ(f.mng.get_HisStoneMVCount(), 3);
        EXPECT_EQ(f.at("f3").c_type, KQIC_KNIGHT);
    }
}

TEST(ICBoards, ReviewNavigationAndStudy)
{
    Fixture f;
    TKQIChsGameRuleInfo rule;
    const QList<KQIC_MOVPOS> rec = {icMove("e2", "e4"), icMove("e7", "e5"), icMove("g1", "f3")};
    f.mng.ini_QPAllInfo(&rule, {}, {}, {}, {}, {}, {}, {}, &rec);
    f.mng.fupan_Begin();
    // The review opens at the end of the record, not at its start.
    EXPECT_EQ(f.mng.Index_QPStep, 3);
    // The two forward steps differ at the end of the record: the step of five still reports true,
    // the single step false.
    EXPECT_TRUE(f.mng.doqp_goNext5()); // at the end: still true
    EXPECT_FALSE(f.mng.doqp_goNext());
    EXPECT_TRUE(f.mng.doqp_goPres());
    EXPECT_EQ(f.mng.Index_QPStep, 2);
    EXPECT_EQ(f.at("g1").c_type, KQIC_KNIGHT);
    EXPECT_TRUE(f.mng.doqp_goStart());
    EXPECT_EQ(f.mng.Index_QPStep, 0);
    EXPECT_FALSE(f.mng.doqp_goPres());
    EXPECT_EQ(f.at("e2").c_type, KQIC_PAWN);
    EXPECT_TRUE(f.mng.doqp_goJump(2));
    // Two plies in, the black pawn has arrived on e5 and g1-f3 has not been played; the study
    // starts from here.
    EXPECT_EQ(f.at("e5").c_type, KQIC_PAWN);
    // Study: the holder's moves go out, with -1 as promotion code; ending takes them back.
    EXPECT_TRUE(f.mng.do_BeginStudy());
    // Jumping through the record is refused while a study runs.
    EXPECT_FALSE(f.mng.doqp_goJump(1));
    f.mng.Is_ChgDiscuss = true;
    f.click("b1");
    f.click("c3");
    ASSERT_EQ(f.sent.size(), 1);
    EXPECT_EQ(f.sent[0].first, int(KQTrs::TSAct_ICHSFPMvStone));
    // After the leading field come from column, from row, to column, to row and code: b1 is (1, 7)
    // and c3 is (2, 5).
    EXPECT_EQ(f.sent[0].second, (QStringList{"0", "1", "7", "2", "5", "-1"}));
    EXPECT_EQ(f.mng.Index_StdStep, 1);
    // A received study move advances the same step counter as the holder's own, so ending the
    // study has two moves to take back.
    f.mng.dofp_recGoStone(icSq("b8"), icSq("c6"), -1);
    EXPECT_EQ(f.mng.Index_StdStep, 2);
    EXPECT_TRUE(f.mng.do_EndStudy());
    EXPECT_EQ(f.mng.Mng_Mode, TKQICGMPlayMng::ModeReview);
    EXPECT_EQ(f.at("b1").c_type, KQIC_KNIGHT);
    EXPECT_EQ(f.at("b8").c_type, KQIC_KNIGHT);
    // The two record plies remain and both study moves are gone from the history.
    EXPECT_EQ(f.mng.get_HisStoneMVCount(), 2);
}

TEST(ICBoards, StudyPromotionSendsItsCode)
{
    Fixture f;
    // The mode is set directly, without a record or do_BeginStudy, so the study's moves start from
    // the position placed below.
    f.mng.Mng_Mode = TKQICGMPlayMng::ModeStudy;
    f.mng.Is_ChgDiscuss = true;
    const QList<KQIC_Stone> set = {
        {KQIC_KING, icSq("e1"), KQIC_WHITE}, {KQIC_PAWN, icSq("b7"), KQIC_WHITE}, {KQIC_KING, icSq("h6"), KQIC_BLACK}};
    f.mng.the_board.ini_BoardByAddStones(&set);
    f.mng.ini_StonesAndData();
    f.promoteTo = KQIC_KNIGHT;
    f.click("b7");
    f.click("b8");
    ASSERT_EQ(f.sent.size(), 1);
    // The chosen knight goes out as code 12 in the last field, where a plain move carries -1.
    EXPECT_EQ(f.sent[0].second.last(), QStringLiteral("12"));
}

TEST(ICBoards, LetterMarks)
{
    Fixture f;
    f.mng.Mng_Mode = TKQICGMPlayMng::ModeStudy;
    f.mng.Is_ChgDiscuss = true;
    f.mng.dofp_setAddCharMode(true);
    EXPECT_EQ(f.mng.add_mode, 2);
    // 27 different squares, filled row by row: one more than there are letters, so the last click
    // must add no mark and send nothing.
    for (int i = 0; i < 27; ++i)
        f.mng.click_BoardSquare(QPoint(i % 8, (i / 8) % 8));
    ASSERT_EQ(f.mng.Add_Marks.size(), 26);
    EXPECT_EQ(f.mng.Add_Marks.first().mk_val, QStringLiteral("A"));
    EXPECT_EQ(f.mng.Add_Marks.last().mk_val, QStringLiteral("Z"));
    ASSERT_EQ(f.sent.size(), 26);
    // The second click, i = 1, falls on column 1, row 0 and gets the letter B.
    EXPECT_EQ(f.sent[1], std::pair(int(KQTrs::TSAct_ICHSFPAddMark), QStringList{"0", "B", "1", "0"}));
    // Received marks have no limit.
    f.mng.AddMark_ToBoard(3, 3, QStringLiteral("A"));
    // A second "A" on another square is accepted, so received letters need not be unique.
    EXPECT_EQ(f.mng.Add_Marks.size(), 27);
    f.mng.clear_AddMark();
    EXPECT_TRUE(f.mng.Add_Marks.isEmpty());
    // Out of study the mode cannot be set.
    f.mng.Mng_Mode = TKQICGMPlayMng::ModeReview;
    f.mng.dofp_setAddCharMode(true);
    EXPECT_EQ(f.mng.add_mode, -1);
}

TEST(ICBoards, RuleJudgementReads)
{
    Fixture f;
    // The samples give three groups: 101 and 102 read as 1, 1001 and 1004 as 2, and 0 and 500 as
    // 0.
    for (const auto& [code, mk] : {std::pair(0, 0), std::pair(101, 1), std::pair(102, 1), std::pair(1001, 2),
                                   std::pair(1004, 2), std::pair(500, 0)}) {
        f.mng.the_board.SRule_Mk = code;
        f.mng.the_board.SRule_Nt = QStringLiteral("note");
        EXPECT_EQ(f.mng.get_SysRuleJd_MngMk(), mk) << code;
        // The note is set for every code, yet the result text is filled only for group 2 and empty
        // for the others.
        EXPECT_EQ(f.mng.get_SysRuleJd_RstStr().isEmpty(), mk != 2) << code;
    }
}

TEST(ICPainter, AnimationPlans)
{
    struct Case
    {
        int dx, dy, ticks, interval;
    };
    // Each row has five ticks per square of the longer side: 7 squares take 35 ticks, a knight's
    // move 10. The longer slides have shorter intervals, so 7 squares last 35 * 16 = 560 against 5
    // * 35 = 175 for one.
    for (const Case& c :
         {Case{0, 1, 5, 35}, Case{2, 1, 10, 35}, Case{-1, 2, 10, 35}, Case{7, 0, 35, 16}, Case{-3, 3, 15, 20}}) {
        const auto a = TKQICPaintCtrl::plan_Move(c.dx, c.dy, 50);
        EXPECT_EQ(a.ticks, c.ticks) << c.dx << "," << c.dy;
        EXPECT_EQ(a.interval, c.interval) << c.dx << "," << c.dy;
        // The picture ends on the target square (knights' half steps aside).
        if (qAbs(c.dx) != qAbs(c.dy) && c.dx != 0 && c.dy != 0)
            continue;
        // Steps carry the sign of the direction: for (-3, 3) it is 15 ticks of -10, which gives
        // -150, or three squares of 50 to the left.
        EXPECT_EQ(a.ticks * a.stepX, c.dx * 50);
        EXPECT_EQ(a.ticks * a.stepY, c.dy * 50);
    }
}

TEST(ICPainter, GeometryAndCapturedSlots)
{
    TKQGoResourceMIX* res = icShowRes();
    // The flag lives in the shared resource holder and is put back at the end, or later tests
    // would draw with another board.
    const bool raised = res->IC_IsStone3D;
    res->IC_IsStone3D = false;
    {
        auto panel = icPanel(500, 400);
        TKQICPaintCtrl p(panel.get(), res, false);
        EXPECT_EQ(p.ST_UnitSz, 38);
        // The flat board is eight squares and 80 pixels of border: 8 * 38 + 80 = 384.
        EXPECT_EQ(p.boardRect(), QRect(48, 8, 384, 384));
        // Slots are 28 pixels apart and start one pixel in, so slot 2 begins at 1 + 2 * 28 = 57.
        EXPECT_EQ(p.deadSlot(KQIC_WHITE, 2, true), QRect(1, 57, 28, 28));
        EXPECT_EQ(p.deadSlot(KQIC_WHITE, 0, false), QRect(384 - 29, 384 - 29, 28, 28));
    }
    res->IC_IsStone3D = true;
    {
        auto panel = icPanel(600, 600);
        TKQICPaintCtrl p(panel.get(), res, false);
        const int u = p.ST_UnitSz;
        // The raised board needs nine units of height for eight rows: min(555, 500) / 9 gives 55,
        // rounded down.
        EXPECT_EQ(u, qMin(600 - 45, 600 - 100) / 9);
        EXPECT_EQ(p.boardRect().size(), QSize(8 * u + 80, 9 * u + 40));
        // The extra unit lies above the first row, so the squares start at y = u rather than at
        // the 40 pixel border.
        EXPECT_EQ(p.squareOrigin(), QPoint(40, u));
        EXPECT_EQ(p.deadSlot(KQIC_BLACK, 1, false), QRect(1, u - 40 + 1 + 28, 28, 28));
    }
    {
        auto panel = icPanel(250, 250);
        TKQICPaintCtrl p(panel.get(), res, true);
        // The small style wins although the raised flag is still set.
        EXPECT_EQ(p.style(), TKQICPaintCtrl::Small);
        EXPECT_EQ(p.ST_UnitSz, 30);
    }
    res->IC_IsStone3D = raised;
}

TEST(ICPainter, ANewMoveCompletesTheRunningSlide)
{
    TKQGoResourceMIX* res = icShowRes();
    const bool anim = res->IC_StoneMove;
    // Set before the moves, as the slide is what is tested; the old value returns on the last
    // line.
    res->IC_StoneMove = true;
    Fixture f;
    QList<QByteArray> waves;
    f.mng.set_StoneSoundAffect(true);
    f.mng.playWave = [&](const QByteArray& w) { waves << w; };
    f.mng.game_Start(KQIC_WHITE);
    f.play({{"e2", "e4"}});
    EXPECT_TRUE(f.mng.paint_ctrl->is_Moving());
    EXPECT_TRUE(f.mng.paint_ctrl->moveImgVisible());
    // Mouse moves draw no hover mark while the piece slides.
    f.mng.to_Paint_MouseMove(5, 5);
    EXPECT_EQ(f.mng.mouse_X, -1);
    // Drops whatever sounded so far, so the counts below belong to the two slides.
    waves.clear();
    f.play({{"d7", "d5"}});
    EXPECT_EQ(waves.size(), 1); // the first move's sound when its slide was completed
    // Ticks are given by hand, without waiting for a timer; the limit of 20 makes a slide that
    // never ends fail the check below instead of hanging the test.
    for (int i = 0; i < 20 && f.mng.paint_ctrl->is_Moving(); ++i)
        f.mng.paint_ctrl->tick();
    EXPECT_FALSE(f.mng.paint_ctrl->is_Moving());
    EXPECT_EQ(waves.size(), 2);
    // Hiding the board turns the animation off on every board until it is shown again.
    f.mng.set_Visible(false);
    // The flag is read from the shared holder, which is why hiding one board reaches the others.
    EXPECT_FALSE(res->IC_StoneMove);
    f.mng.set_Visible(true);
    EXPECT_TRUE(res->IC_StoneMove);
    res->IC_StoneMove = anim;
}
