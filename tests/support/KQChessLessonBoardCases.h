#pragma once
// The teacher's and the pupil's lesson boards of a chess game beside the stand-in main
// window, the teacher's every operation relayed to the pupil as the server does, and the
// cases both games' lesson boards pass alike (the room kit's lesson board,
// roomkit/lesson/CKQChessLessonBoard.h), as a typed suite each game's board tests
// instantiate over its game G: Teacher, Pupil, Board (their base), Files and Ranks (the
// board's width and height), lang() (the dictionary's text), panel() (a board panel), res() (the board's
// resources), quiet(board) (no sound), click(teacher, point) (a click once the board is at
// rest), moves(list) (what of a move list two boards compare).
#include "roomkit/lesson/CKQChessLessonRules.h"
#include "support/CKQStandInMainWindow.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class G>
struct TKQChessLesson
{
    using Game = G;

    TKQStandInMainWindow win{G::lang()};
    std::unique_ptr<QWidget> tpanel = G::panel(), ppanel = G::panel();
    typename G::Teacher teacher{tpanel.get(), G::res()};
    typename G::Pupil pupil{ppanel.get(), G::res()};
    QStringList sent;

    TKQChessLesson()
    {
        win.resources = G::res();
        G::quiet(teacher);
        G::quiet(pupil);
        // The server relays every operation of the teacher to the pupil.
        teacher.scl_Send = [this](KQScl::Op op, const QStringList& v) {
            sent << (QString(KQScl::opName(op)) + (v.isEmpty() ? QString() : " " + v.join(' ')));
            pupil.apply_Op(op, v);
        };
    }
    void click(int x, int y) { G::click(teacher, QPoint(x, y)); }
};

// The pupil's board shows what the teacher's shows.
template <class G>
void kqExpectSameLesson(const typename G::Board& t, const typename G::Board& p, const std::string& step)
{
    SCOPED_TRACE(step);
    EXPECT_EQ(p.Mng_Mode, t.Mng_Mode);
    EXPECT_EQ(p.board_Pieces(), t.board_Pieces());
    EXPECT_EQ(p.Index_QPStep, t.Index_QPStep);
    EXPECT_EQ(p.Index_StdStep, t.Index_StdStep);
    EXPECT_EQ(p.Add_Marks, t.Add_Marks);
    EXPECT_EQ(G::moves(p.Ply_AddMoves), G::moves(t.Ply_AddMoves));
    EXPECT_EQ(G::moves(p.St_AddMoves), G::moves(t.St_AddMoves));
    EXPECT_EQ(p.the_board.play_history.stone_movs.size(), t.the_board.play_history.stone_movs.size());
}

// One lesson (L, a TKQChessLesson) as a script: every teacher operation, what it sends
// and the mode after it.
template <class L>
struct TKQChessLessonStep
{
    const char* what;
    std::function<void(L&)> act;
    QStringList sends;
    qint32 mode;
};

// The script played on the teacher's board, the pupil following after every step.
template <class L>
void kqPlayLesson(L& l, const std::vector<TKQChessLessonStep<L>>& steps)
{
    for (const TKQChessLessonStep<L>& s : steps) {
        SCOPED_TRACE(s.what);
        l.sent.clear();
        s.act(l);
        EXPECT_EQ(l.sent, s.sends);
        EXPECT_EQ(l.teacher.Mng_Mode, s.mode);
        kqExpectSameLesson<typename L::Game>(l.teacher, l.pupil, s.what);
    }
}

template <class G>
class KQChessLessonBoardCase : public ::testing::Test
{};
TYPED_TEST_SUITE_P(KQChessLessonBoardCase);

TYPED_TEST_P(KQChessLessonBoardCase, MarksStopAtZAndStartAgainAtA)
{
    using G = TypeParam;
    TKQChessLesson<G> l;
    l.teacher.set_NewBoardAll();
    l.teacher.set_ToStudy(true);
    l.teacher.add_mode = KQScl::SCLADD_MARK;
    for (int i = 0; i < 27; ++i)
        l.click(i % G::Files, 3 + i / G::Files);
    ASSERT_EQ(l.teacher.Add_Marks.size(), 26);
    EXPECT_EQ(l.teacher.Add_Marks.last().mk_val, "Z");
    EXPECT_EQ(l.sent.last(), QStringLiteral("CBADMK Z %1 %2").arg(25 % G::Files).arg(3 + 25 / G::Files));
    l.sent.clear();
    EXPECT_TRUE(l.teacher.clear_AddMark());
    l.click(G::Files - 1, G::Ranks - 2);
    EXPECT_EQ(l.sent, QStringList({"CLMK", QStringLiteral("CBADMK A %1 %2").arg(G::Files - 1).arg(G::Ranks - 2)}));
    kqExpectSameLesson<G>(l.teacher, l.pupil, "marks");
}

TYPED_TEST_P(KQChessLessonBoardCase, RelayedValuesThatAreShortOrNoNumbersChangeNothing)
{
    using G = TypeParam;
    TKQChessLesson<G> l;
    l.teacher.set_NewBoardAll();
    struct Case
    {
        KQScl::Op op;
        QStringList values;
    };
    const Case cases[] = {{KQScl::Op::GOSTEP, {"1", "x", "4", "7"}},
                          {KQScl::Op::GOSTEP, {"1", "6"}},
                          {KQScl::Op::CBADST, {"1"}},
                          {KQScl::Op::CBADMK, {}}};
    for (const Case& c : cases) {
        EXPECT_FALSE(l.pupil.apply_Op(c.op, c.values)) << KQScl::opName(c.op) << c.values.join(' ').toStdString();
        kqExpectSameLesson<G>(l.teacher, l.pupil, KQScl::opName(c.op));
    }
}

REGISTER_TYPED_TEST_SUITE_P(KQChessLessonBoardCase, MarksStopAtZAndStartAgainAtA,
                            RelayedValuesThatAreShortOrNoNumbersChangeNothing);
