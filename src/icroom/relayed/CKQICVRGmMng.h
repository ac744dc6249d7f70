#pragma once
// The board of the chess relayed-game console: mode -1 (no game; clicks ignored) or 1 (the
// game runs; the operator enters the moves of both sides in turn, white first). Every
// mouse button acts as the left one; a piece is selected only when it has a legal move,
// and a pawn reaching the last rank asks for its piece (the promotion dialog). A move the
// rules accept goes to the room (onMove, with the promotion code or -1).
#include "chess/CKQICQiPu.h"
#include "roomkit/boards/CKQICShowManager.h"
#include "roomkit/relayed/CKQChessVRGmRoom.h"

#include <functional>

class TKQICVRGmMng : public TKQICShowManagerInterface, public IKQChessVRGmBoard
{
public:
    TKQICVRGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void set_GmStart();
    void set_GmOver() { Mng_Mode = -1; }
    // Re-entry: with gmisstart the board of the given moves, white at the bottom, mode 1;
    // without it an empty board. The moves are taken all or none: when the rules refuse
    // one, the start position stands and false comes back.
    bool set_MngIniInfo(bool gmisstart, const QList<KQIC_MOVPOS>& strec);
    bool goBack_OneStep();
    void clear_Board();
    bool is_InGaming() const { return Mng_Mode == 1; }
    bool is_WhiteStTurn() const { return STCol_Turn == KQIC_WHITE; }

    // The mouse on the marks layer; a click on a board square.
    void do_BoardMouseDown(int x, int y);
    void do_BoardMouseMove(int x, int y);
    // The mouse off the board: the hover mark goes while the game runs.
    void do_BoardMouseLeave();
    void click_BoardSquare(const QPoint& b);

    // ---- IKQChessVRGmBoard ----
    void vr_Start() override { set_GmStart(); }
    void vr_Over() override { set_GmOver(); }
    bool vr_BackOne() override { return goBack_OneStep(); }
    bool vr_FirstToMove() const override { return is_WhiteStTurn(); }
    qint32 vr_MoveCount() const override { return get_NowStoneIndex(); }
    void vr_Resize() override { to_ResizeBdSize(); }
    void vr_Coords() override { to_PaintBoardCod(); }
    void vr_Sounds(bool on) override { set_StoneSoundAffect(on); }

    TKQICQiPu Manul_Chs;
    qint32 STCol_Turn = KQIC_WHITE;
};
