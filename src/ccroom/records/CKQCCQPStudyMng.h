#pragma once
// The board manager for studying a Chinese-chess record alone (the room kit's record-study
// manager over the Chinese-chess board): a record from a file, a text, a record object or
// a received board diagram, its moves stepped through, a study line with letter marks, a
// free position set up piece by piece, and the current study packed into a board diagram.
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQCCGame.h"
#include "roomkit/records/CKQChessStudyMngOf.h"

// What the Chinese-chess study board takes from the game beyond its facts (KQCCGame).
// The start button in a study without moves leaves the study's letter marks.
struct KQCCStudyBoard : KQChessStudyBoardOf<KQCCGame, CSCCStone, -202, &TKQGOLangDic::ERR_CCHSADSTPOS, true>
{
    static QPoint shown(const Show& b, const QPoint& p) { return b.toBoardPos(p); }
    static void logicMove(Show& b, const CSCCMovPs& mv) { b.go_LogicStone(mv.src_pos, mv.dst_pos); }
    static void showMove(Show& b, const CSCCMovPs& mv) { b.go_Stone(mv.src_pos, mv.dst_pos); }
    static const CSCCStone& pieceAt(const Show& b, const QPoint& p) { return b.the_board.at(p); }
    static TKQCCStoneList boardStones(Show& b);
    static bool isPiece(const CSCCStone& st) { return KQCC_OnBoard(st.c_pos); }
};

class TKQCCQPStudyMng : public TKQChessStudyMngOf<KQCCStudyBoard>
{
public:
    TKQCCQPStudyMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // The study line left: its moves taken back, the record shown where the study began.
    bool do_EndStudy();
    // The coordinates shown or hidden, the letter marks kept.
    void to_PaintBoardCod();
    // The mouse on the marks layer, in its coordinates.
    void ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y);

protected:
    void start_Position() override { show_RecordStart(Manul_Chs.add_stones); }
    void record_Loaded(bool jumptoend) override;
    // a Chinese-chess diagram carries nothing beyond its position
    void diagram_Loaded(const TKQZerinSmcDgm&) override {}
    void show_Cleared() override;
    bool draw_Placed(const QPoint& b) override;
    void erase_Stone(const QPoint& b) override;
    void select_Piece(const QPoint& b) override;
    void study_Move(const QPoint& s, const QPoint& b) override;
    // The Chinese-chess board shows a move at once and has no warning that runs: a study
    // click never waits.
    bool study_Busy() const override { return false; }
};
