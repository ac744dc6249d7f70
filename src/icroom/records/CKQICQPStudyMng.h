#pragma once
// The board manager for studying one chess record alone (the room kit's record-study
// manager over the chess board): a record from a file, a text, a record object or a
// received board diagram, its moves stepped through, a study line with letter marks, a
// position composed piece by piece, and the current study packed into a board diagram.
// After every load the record's PGN text is built from the replayed moves.
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQICGame.h"
#include "roomkit/records/CKQChessStudyMngOf.h"

// What the chess study board takes from the game beyond its facts (KQICGame).
// The start button in a study without moves still clears the study's letter marks.
struct KQICStudyBoard : KQChessStudyBoardOf<KQICGame, KQIC_Stone, -302, &TKQGOLangDic::ERR_ICHSADSTPOS, false>
{
    static QPoint shown(const Show& b, const QPoint& p) { return b.toBoard(p); }
    static void logicMove(Show& b, const KQIC_MOVPOS& mv) { b.go_LogicStone(mv); }
    static void showMove(Show& b, const KQIC_MOVPOS& mv) { b.dotrs_GoStoneOther(mv, mv.pwn_chg); }
    static const KQIC_Stone& pieceAt(const Show& b, const QPoint& p)
    {
        return b.the_board.the_borad[p.x() * 8 + p.y()];
    }
    static QList<KQIC_Stone> boardStones(Show& b) { return b.the_board.get_NowBoardStones(); }
    static bool isPiece(const KQIC_Stone& st)
    {
        return TKQICBoard::is_CorctPos(st.c_pos.x(), st.c_pos.y()) && st.c_type > 0;
    }
};

class TKQICQPStudyMng : public TKQChessStudyMngOf<KQICStudyBoard>
{
public:
    TKQICQPStudyMng(QWidget* owner, TKQGoResourceMIX* resmix);

    // The study line left: its moves and marks cleared, the record shown where the study
    // began.
    bool do_EndStudy();
    // The mouse on the marks layer (display coordinates) and a click on a board square.
    void ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y);
    void click_BoardSquare(const QPoint& b) { click_BoardPoint(b); }

protected:
    void start_Position() override;
    // The record replayed to its end once, with the board writing move texts, and its PGN
    // text built from them; then the record's start unless the end was asked for.
    void record_Loaded(bool jumptoend) override;
    // A diagram's note becomes the PGN text's result comment.
    void diagram_Loaded(const TKQZerinSmcDgm& dgm) override { Manul_Chs.PgnFile_ChgRstClrDsc(dgm.sdgm_note); }
    bool draw_Placed(const QPoint& b) override;
    void erase_Stone(const QPoint& b) override;
    void select_Piece(const QPoint& b) override;
    bool study_Busy() const override { return paint_ctrl->is_Moving() || is_GentRunning(); }
    void study_Move(const QPoint& s, const QPoint& b) override;
};
