#include "ccroom/records/CKQCCQPStudyMng.h"

TKQCCStoneList KQCCStudyBoard::boardStones(Show& b)
{
    TKQCCStoneList stones;
    for (const CSCCStone* st : b.the_board.get_NowBoardStones())
        stones.append(CSCCStone(st));
    return stones;
}

TKQCCQPStudyMng::TKQCCQPStudyMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessStudyMngOf(Owner, resmix)
{
    if (TKQCCPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            ShowCtrl_StdMouseDown(b, x, y);
        };
        v->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { ShowCtrl_StdMouseMove(x, y); };
    }
}

void TKQCCQPStudyMng::record_Loaded(bool jumptoend)
{
    if (jumptoend)
        doqp_goEnd();
}

bool TKQCCQPStudyMng::do_EndStudy()
{
    if (Mng_Mode != ModeStudy)
        return false;
    unwind_Study();
    leave_Study();
    to_ResizeBdSize();
    return true;
}

void TKQCCQPStudyMng::to_PaintBoardCod()
{
    TKQCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

// ---- set-up -------------------------------------------------------------------------

void TKQCCQPStudyMng::show_Cleared()
{
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    ini_StonesAndData();
    repaint_Mark();
}

bool TKQCCQPStudyMng::draw_Placed(const QPoint& b)
{
    if (!the_board.add_OneStoneInBD(&add_stone, b))
        return false;
    const QPoint d = disp(b);
    paint_ctrl->Draw_Stone(d.x(), d.y(), add_stone);
    return true;
}

void TKQCCQPStudyMng::erase_Stone(const QPoint& b)
{
    const QPoint d = disp(b);
    paint_ctrl->Dw_ClnStone(d.x(), d.y());
}

// ---- mouse and study moves ----------------------------------------------------------

void TKQCCQPStudyMng::ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint b = picked_BoardPoint(button, x, y);
    if (b != KQCC_NOPOS())
        click_BoardPoint(b);
}

void TKQCCQPStudyMng::select_Piece(const QPoint& b)
{
    sel_pos = b;
    PlaySoundOfSel();
}

void TKQCCQPStudyMng::study_Move(const QPoint& s, const QPoint& b)
{
    const qint32 r = go_Stone(s, b);
    if (r == KQCC_MV_ILLEGAL)
        return;
    St_AddMoves.append(CSCCMovPs(s, b));
    ++Index_StdStep;
    if (r == KQCC_MV_KINGTAKEN || r == KQCC_MV_NOMOVE) {
        show_Note(text(&TKQGOLangDic::MSG_CHSKINGBEDD));
        return;
    }
    const CSCCMovPs& last = the_board.play_history.stone_movs.last();
    show_Note(last.mv_rule_rst.isEmpty() ? last.mv_rule_pmt : last.mv_rule_rst);
}
