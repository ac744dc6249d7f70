#pragma once
// The board of the Chinese-chess relayed-game console: mode -1 (no game; clicks ignored)
// or 1 (the game runs; the operator enters the moves of both sides in turn, red first).
// A move the rules accept goes to the room (onMove); the board never ends a game itself.
#include "cchess/CKQCCQiPu.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/relayed/CKQChessVRGmRoom.h"

#include <functional>

class TKQCCVRGmMng : public TKQCCShowManagerInterface, public IKQChessVRGmBoard
{
public:
    TKQCCVRGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void set_GmStart();
    void set_GmOver() { Mng_Mode = -1; }
    // Re-entry: with gmisstart the board of the given moves, red at the bottom, mode 1;
    // without it an empty board. The moves are taken all or none: when the rules refuse
    // one, the opening stands and false comes back.
    bool set_MngIniInfo(bool gmisstart, const TKQCCMovPsList& strec);
    bool goBack_OneStep();
    void clear_Board();
    bool is_InGaming() const { return Mng_Mode == 1; }
    bool is_RedStTurn() const { return STCol_Turn == KQCC_COL_RED; }

    // The mouse on the marks layer; a click on a board point.
    void do_BoardMouseDown(Qt::MouseButton button, int x, int y);
    void do_BoardMouseMove(int x, int y);
    void click_BoardPoint(const QPoint& b);

    // ---- IKQChessVRGmBoard ----
    void vr_Start() override { set_GmStart(); }
    void vr_Over() override { set_GmOver(); }
    bool vr_BackOne() override { return goBack_OneStep(); }
    bool vr_FirstToMove() const override { return is_RedStTurn(); }
    qint32 vr_MoveCount() const override { return get_NowStoneIndex(); }
    void vr_Resize() override { to_ResizeBdSize(); }
    void vr_Coords() override { to_PaintBoardCod(); }
    void vr_Sounds(bool on) override { set_IsPlaySound(on); }

    TKQCCQiPu Manul_Chs;
    qint32 STCol_Turn = KQCC_COL_RED;
};
