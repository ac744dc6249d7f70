// A pawn reaching the last rank asks the player for its piece on every board that moves
// pieces by the player's hand, also where the room sets no promotion chooser of its own:
// the record-study board in a study, the teacher's lesson board in play and in a study,
// and the managers that take the base's asking (play, broadcast and relayed boards).
#include "icroom/lesson/CKQICSclMng.h"
#include "icroom/records/CKQICQPStudyMng.h"
#include "roomkit/boards/CDialogPawnChange.h"
#include "support/CKQStandInMainWindow.h"
#include "test_icboard_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

KQIC_Stone stone(int type, const char* sq, int col)
{
    KQIC_Stone s;
    s.c_type = type;
    s.c_pos = icSq(sq);
    s.c_col = col;
    return s;
}

// White king e1, black king h8, a white pawn on b7 and a black one on g2.
const QList<KQIC_Stone> kSetup = {stone(KQIC_KING, "e1", KQIC_WHITE), stone(KQIC_KING, "h8", KQIC_BLACK),
                                  stone(KQIC_PAWN, "b7", KQIC_WHITE), stone(KQIC_PAWN, "g2", KQIC_BLACK)};

int pieceAt(const TKQICShowManagerInterface& m, const char* sq)
{
    const QPoint p = icSq(sq);
    return m.the_board.the_borad[p.x() * 8 + p.y()].c_type;
}

struct Row
{
    const char* board;
    // Plays the promotion b7-b8 (or g2-g1 when black) by the player's hand on a fresh board
    // and gives the piece type then standing on the target square.
    std::function<int(QWidget* panel, bool black)> promote;
};

void teacherMove(TKQICSCLMng& m, const char* from, const char* to)
{
    for (const char* sq : {from, to}) {
        m.paint_ctrl->to_StopMoveStone();
        m.ctltm_gent.stop();
        m.click_BoardPoint(icSq(sq));
    }
}

int teacherPromotes(QWidget* panel, bool black, qint32 mode)
{
    TKQICSCLMng m(panel, icShowRes());
    m.set_StoneSoundAffect(false);
    m.scl_Send = [](KQScl::Op, const QStringList&) {};
    m.NtIni_Mng_ALL(mode, {}, -1, kSetup, {}, {}, {}, {});
    if (black) // black moves second in play; a study takes either side
        teacherMove(m, "e1", "e2");
    teacherMove(m, black ? "g2" : "b7", black ? "g1" : "b8");
    return pieceAt(m, black ? "g1" : "b8");
}

const Row kRows[] = {
    {"record-study board in a study",
     [](QWidget* panel, bool black) {
         TKQICQPStudyMng m(panel, icShowRes());
         m.set_StoneSoundAffect(false);
         TKQICQiPu qp;
         qp.set_AddStList(&kSetup);
         if (!m.Load_QPObject(&qp, true) || !m.do_BeginStudy())
             return -1;
         m.click_BoardSquare(icSq(black ? "g2" : "b7"));
         m.click_BoardSquare(icSq(black ? "g1" : "b8"));
         return pieceAt(m, black ? "g1" : "b8");
     }},
    {"teacher's lesson board in play", [](QWidget* panel, bool black) { return teacherPromotes(panel, black, 2); }},
    {"teacher's lesson board in a study", [](QWidget* panel, bool black) { return teacherPromotes(panel, black, 3); }},
    {"board base (play, broadcast and relayed managers)",
     [](QWidget* panel, bool black) {
         TKQICShowManagerInterface m(panel, icShowRes());
         m.set_StoneSoundAffect(false);
         m.the_board.ini_BoardByAddStones(&kSetup);
         m.ini_StonesAndData();
         KQIC_MOVPOS mv = icMove(black ? "g2" : "b7", black ? "g1" : "b8", -1);
         int code = -1;
         const int r = m.dotrs_GoStoneSelf(mv, code);
         return r == code ? pieceAt(m, black ? "g1" : "b8") : -1;
     }},
};

} // namespace

TEST(ICPromotion, EveryBoardAsksThePlayer)
{
    TKQStandInMainWindow win{QStringLiteral("[ERRORMSG]\nERR_SGFERROR=Bad record.\n")};
    win.resources = icShowRes();
    for (const Row& row : kRows)
        for (bool black : {false, true}) {
            SCOPED_TRACE(std::string(row.board) + (black ? ", black" : ", white"));
            QList<int> asked;
            TDialogPawnChange::askHook() = [&asked](QWidget*, int colour) {
                asked << colour;
                return KQIC_KNIGHT;
            };
            auto panel = icPanel(500, 500);
            const int piece = row.promote(panel.get(), black);
            TDialogPawnChange::askHook() = nullptr;
            EXPECT_EQ(asked, QList<int>{black ? KQIC_BLACK : KQIC_WHITE});
            EXPECT_EQ(piece, KQIC_KNIGHT);
        }
}

TEST(ICPromotion, AChooserOfTheRoomAsksInstead)
{
    bool dialog = false;
    TDialogPawnChange::askHook() = [&dialog](QWidget*, int) {
        dialog = true;
        return KQIC_KNIGHT;
    };
    auto panel = icPanel(500, 500);
    TKQICShowManagerInterface m(panel.get(), icShowRes());
    m.set_StoneSoundAffect(false);
    m.choosePawnChange = [](int) { return KQIC_ROOK; };
    m.the_board.ini_BoardByAddStones(&kSetup);
    m.ini_StonesAndData();
    int code = -1;
    m.dotrs_GoStoneSelf(icMove("b7", "b8", -1), code);
    TDialogPawnChange::askHook() = nullptr;
    EXPECT_FALSE(dialog);
    EXPECT_EQ(code, 11);
    EXPECT_EQ(pieceAt(m, "b8"), KQIC_ROOK);
}
