// The chess lesson boards: the cases both chess games' lesson boards pass alike
// (support/KQChessLessonBoardCases.h), what the teacher's board sends for each operation
// and the pupil's board following it after each of them, set-up positions, promotion and
// castling included, and the rebuild on entry.
#include "icroom/lesson/CKQICSclMng.h"
#include "core/CKQChessXmlRecord.h"
#include "roomkit/lesson/CKQChessLessonRecording.h"
#include "support/KQChessLessonBoardCases.h"
#include "test_icboard_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using KQScl::Op;

// Keeps just the from and to squares of each move, so a comparison through it says nothing about
// promotion codes or the castling flag; the steps below check those on their own.
QList<QPair<QPoint, QPoint>> points(const QList<KQIC_MOVPOS>& l)
{
    QList<QPair<QPoint, QPoint>> r;
    for (const KQIC_MOVPOS& m : l)
        r.append({m.src_pos, m.dst_pos});
    return r;
}

// What the shared lesson cases take from chess.
struct KQICLessonGame
{
    using Teacher = TKQICSCLMng;
    using Pupil = TKQICSclLkOnMng;
    using Board = TKQICSclBoard;
    static constexpr int Files = 8;
    static constexpr int Ranks = 8;
    static QString lang()
    {
        return QStringLiteral("[MSG]\nMSG_ICKINGMUSTBE=Both kings.\n[ERRORMSG]\nERR_ICHSADSTPOS=Not "
                              "there.\nERR_SGFERROR=Bad record.\n");
    }
    static std::unique_ptr<QWidget> panel() { return icPanel(500, 500); }
    static TKQGoResourceMIX* res() { return icShowRes(); }
    static void quiet(TKQICSclBoard& b) { b.set_StoneSoundAffect(false); }
    // A click once the board is at rest (no sliding piece, no check blinking).
    static void click(TKQICSCLMng& t, const QPoint& p)
    {
        t.paint_ctrl->to_StopMoveStone();
        t.ctltm_gent.stop();
        t.click_BoardPoint(p);
    }
    static QList<QPair<QPoint, QPoint>> moves(const QList<KQIC_MOVPOS>& l) { return points(l); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(ICSclBoards, KQChessLessonBoardCase, KQICLessonGame);

// Adds to the shared lesson what the chess steps need: a move as two clicks, and a piece placed by
// choosing it first and then clicking its square.
struct Lesson : TKQChessLesson<KQICLessonGame>
{
    // A promotion takes a knight.
    Lesson()
    {
        // Answers the promotion question in code, so that no box has to be served; the knight
        // returned here is what the steps below expect as code 12.
        teacher.choosePawnChange = [](int) { return KQIC_KNIGHT; };
    }
    void move(int x1, int y1, int x2, int y2) { click(x1, y1), click(x2, y2); }
    // The stone is handed over without a square, which comes from the click that follows. A failed
    // ASSERT_TRUE leaves only this helper: the click is then skipped, but the calling step goes
    // on.
    void put(int x, int y, int type, int col)
    {
        KQIC_Stone st;
        st.c_type = type;
        st.c_col = col;
        ASSERT_TRUE(teacher.set_AddToBoardStone(st));
        teacher.add_mode = KQScl::SCLADD_STONE;
        click(x, y);
    }
};

void expectSame(const TKQICSclBoard& t, const TKQICSclBoard& p, const std::string& step)
{
    kqExpectSameLesson<KQICLessonGame>(t, p, step);
}

using Step = TKQChessLessonStep<Lesson>;

// The steps form one lesson: each starts from the position the one before it left, so inserting or
// moving a step changes what the later ones find. The strings are the messages expected from that
// step, an empty list meaning that nothing may be sent. The number closing a step is 4 in the game
// and 5 in a study of it, -1 after clearing, 1 during set-up, 2 in play from the set-up and 3 in
// its study.
const std::vector<Step>& lessonSteps()
{
    static const std::vector<Step> steps = {
        {"new board", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_NewBoardAll()); }, {"NBPYMD"}, 4},
        {"e4", [](Lesson& l) { l.move(4, 6, 4, 4); }, {"GOSTEP 4 6 4 4 -1"}, 4},
        {"e5", [](Lesson& l) { l.move(4, 1, 4, 3); }, {"GOSTEP 4 1 4 3 -1"}, 4},
        {"a refused move", [](Lesson& l) { l.move(3, 6, 3, 2); }, {}, 4},
        {"Nf3 Nc6 Bc4 Nf6",
         [](Lesson& l) { l.move(6, 7, 5, 5), l.move(1, 0, 2, 2), l.move(5, 7, 2, 4), l.move(6, 0, 5, 2); },
         {"GOSTEP 6 7 5 5 -1", "GOSTEP 1 0 2 2 -1", "GOSTEP 5 7 2 4 -1", "GOSTEP 6 0 5 2 -1"},
         4},
        {"castling is stored as such",
         [](Lesson& l) {
             // The king goes from e1 to g1. This works only because the step before has moved the
             // knight to f3 and the bishop to c4, which empties f1 and g1.
             l.move(4, 7, 6, 7);
             // The message shows a plain king move, 4 7 6 7 with -1, so the castling flag has to
             // be checked on the stored move.
             EXPECT_TRUE(l.teacher.Ply_AddMoves.last().is_kcmv);
         },
         {"GOSTEP 4 7 6 7 -1"},
         4},
        {"study begins", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ToStudy(true)); }, {"STDBG"}, 5},
        {"a study mark",
         [](Lesson& l) {
             // The same call that sends CBADMD when it opens the set-up further down sends nothing
             // during a study: only the mark itself is expected, and the step's number stays 5.
             l.teacher.set_MoadToAdd(true);
             l.teacher.add_mode = KQScl::SCLADD_MARK;
             l.click(3, 3);
         },
         {"CBADMK A 3 3"},
         5},
        {"a study without moves ends and its marks go",
         [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ToStudy(false)); },
         {"CLMK", "STDED"},
         4},
        {"back to the start", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goStart()); }, {"GOSTART -1"}, 4},
        {"clear", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ClrBoardAll()); }, {"CLBD"}, -1},
        {"set-up", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_MoadToAdd(true)); }, {"CBADMD"}, 1},
        {"white king and a pawn on the seventh",
         [](Lesson& l) {
             // The message holds x, y, colour and type: the white king on e1 gives 4 7 1 1, and
             // the white pawn on b7 gives 1 1 1 6.
             l.put(4, 7, KQIC_KING, KQIC_WHITE);
             l.put(1, 1, KQIC_PAWN, KQIC_WHITE);
         },
         {"CBADST 4 7 1 1", "CBADST 1 1 1 6"},
         1},
        {"a pawn on the last rank is refused", [](Lesson& l) { l.put(2, 0, KQIC_PAWN, KQIC_WHITE); }, {}, 1},
        {"leaving without the black king", [](Lesson& l) { EXPECT_FALSE(l.teacher.set_MoadToAdd(false)); }, {}, 1},
        {"the black king next to the white one is accepted",
         [](Lesson& l) {
             // The black king is first put on e2, right beside the white king on e1, and is taken.
             // It then has to be stepped back before it is placed on h8, and the next step can
             // leave the set-up because both kings are there.
             l.put(4, 6, KQIC_KING, KQIC_BLACK);
             l.teacher.doqp_goPres();
             l.put(7, 0, KQIC_KING, KQIC_BLACK);
         },
         {"CBADST 4 6 2 1", "GOPRES -1", "CBADST 7 0 2 1"},
         1},
        {"play from the set-up", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_MoadToAdd(false)); }, {"CBPYMD"}, 2},
        {"study", [](Lesson& l) { EXPECT_TRUE(l.teacher.set_ToStudy(true)); }, {"STDBG"}, 3},
        {"a promotion in the study carries its piece",
         [](Lesson& l) {
             // The pawn placed on b7 during set-up advances to b8. Study moves are kept in
             // St_AddMoves, apart from the game's Ply_AddMoves, so the code is read from there.
             l.move(1, 1, 1, 0);
             EXPECT_EQ(l.teacher.St_AddMoves.last().pwn_chg, 12);
         },
         {"GOSTEP 1 1 1 0 12"},
         3},
        {"back one takes the promotion back", [](Lesson& l) { EXPECT_TRUE(l.teacher.doqp_goPres()); }, {"GOPRES 0"}, 3},
        {"promotion again", [](Lesson& l) { l.move(1, 1, 1, 0); }, {"GOSTEP 1 1 1 0 12"}, 3},
    };
    return steps;
}

} // namespace

TEST(ICSclBoards, TeacherSendsAndThePupilFollows)
{
    Lesson l;
    kqPlayLesson(l, lessonSteps());
    // The promoted piece is a knight on both boards.
    bool knight = false;
    // The last step repeats the promotion after it was taken back, so the piece must stand on b8,
    // which is (1, 0). It is looked up by square and type, without relying on the order of the
    // list.
    for (const KQIC_Stone& st : l.pupil.board_Pieces())
        knight = knight || (st.c_pos == QPoint(1, 0) && st.c_type == KQIC_KNIGHT);
    EXPECT_TRUE(knight);
}

TEST(ICSclBoards, EntryWithASetUpStudyAndAPromotion)
{
    Lesson l;
    auto stone = [](int type, int x, int y, int col) {
        KQIC_Stone s;
        s.c_type = type;
        s.c_pos = QPoint(x, y);
        s.c_col = col;
        return s;
    };
    // The same position the set-up steps above arrive at: white king e1, black king h8, white pawn
    // b7.
    const QList<KQIC_Stone> setup = {stone(KQIC_KING, 4, 7, KQIC_WHITE), stone(KQIC_KING, 7, 0, KQIC_BLACK),
                                     stone(KQIC_PAWN, 1, 1, KQIC_WHITE)};
    KQIC_MOVPOS promo;
    promo.src_pos = QPoint(1, 1);
    promo.dst_pos = QPoint(1, 0);
    // Code 11 is the rook, unlike the knight's 12 in the lesson above. The piece must therefore
    // come from the stored move, not from the chooser of the fixture, which returns a knight.
    promo.pwn_chg = 11;
    const QList<KQIC_MARK> marks = {{QPoint(2, 2), "A"}};
    // Both boards get identical data, with the promotion as the only study move, and each rebuilds
    // the position for itself; nothing passes from teacher to pupil here.
    l.teacher.NtIni_Mng_ALL(3, {}, -1, setup, marks, {}, {promo}, marks);
    l.pupil.NtIni_Mng_ALL(3, {}, -1, setup, marks, {}, {promo}, marks);
    // Rebuilding on entry is not an operation of the teacher, so it must not send any message.
    EXPECT_TRUE(l.sent.isEmpty());
    EXPECT_EQ(l.teacher.Mng_Mode, 3);
    // The single study move has already been played, so the index stands after it and the promoted
    // piece can be looked for below.
    EXPECT_EQ(l.teacher.Index_StdStep, 1);
    expectSame(l.teacher, l.pupil, "entry");
    bool rook = false;
    for (const KQIC_Stone& st : l.pupil.board_Pieces())
        rook = rook || (st.c_pos == QPoint(1, 0) && st.c_type == KQIC_ROOK);
    EXPECT_TRUE(rook);
}

// The teacher's "open record" offers the files the board reads: a chess record saved by
// the client matches the dialog's filter and loads.
TEST(ICSclBoards, TheOpenRecordFilterOffersWhatTheBoardReads)
{
    Lesson l;
    TKQICQiPu qp;
    qp.game_white = QStringLiteral("w");
    const QList<KQIC_MOVPOS> moves = {icMove("e2", "e4"), icMove("e7", "e5")};
    qp.set_StepList(&moves);
    QTemporaryDir dir;
    const QString filter = KQChessRec::game(TKQGoFrameInterface::ChessInternational).recordFilter;
    // The brackets must be there, because the next line cuts off the first and last character
    // unseen: "(*.icf)" becomes "*.icf".
    ASSERT_TRUE(filter.startsWith('(') && filter.endsWith(')'));
    const QStringList patterns = filter.mid(1, filter.size() - 2).split(' ', Qt::SkipEmptyParts);
    const QString path = dir.filePath(QStringLiteral("game.icf"));
    ASSERT_TRUE(TKQChessXmlRecord::write_RecordFile(path, qp.get_SaveQiPuString()));
    // The patterns apply to a bare file name, so the temporary folder is removed from the path
    // before matching.
    EXPECT_TRUE(QDir::match(patterns, QFileInfo(path).fileName())) << filter.toStdString();
    EXPECT_TRUE(l.teacher.doqp_LoadFromFile(path));
    // What the filter offers, the board reads: no pattern for a format it refuses.
    for (const QString& p : patterns)
        EXPECT_EQ(p, QStringLiteral("*.icf"));
}
