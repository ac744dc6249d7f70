#include "ccroom/contest/CKQCCZRCntGmMng.h"

#include "cchess/CKQCCDefine.h"

void KQCCCntBoard::contestRule(Rule& target, const Rule& rule)
{
    target = rule;
    target.game_type = 10;
    target.regt_count = 0;
}

void KQCCCntBoard::studyMoves(Record& copy, const Record& r, qint32 n)
{
    for (qint32 i = 0; i < n; ++i)
        copy.stone_id.append(CSCCMovPs(&r.stone_id[i]));
}

CSCCMovPs KQCCCntBoard::shownMove(const CSCCMovPs& move)
{
    CSCCMovPs mv;
    mv.set_MvData(&move);
    return mv;
}

TKQCCZRCntGmMng::TKQCCZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessCntBoardOf(Owner, resmix)
{
    if (TKQCCPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { BoardMouseDown(b, x, y); };
        v->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { BoardMouseMove(x, y); };
    }
}

void TKQCCZRCntGmMng::enter_Moves(const TKQCCMovPsList& moves)
{
    the_board.ini_StoneToBoard();
    for (const CSCCMovPs& mv : moves) {
        if (the_board.go_Stone(mv.src_pos, mv.dst_pos) == KQCC_MV_ILLEGAL) {
            qInfo("contest room %d: the game's move %lld is refused; the rest is left out", Room_ID,
                  qlonglong(Manul_Chs.stone_id.size() + 1));
            break;
        }
        Manul_Chs.stone_id.append(CSCCMovPs(mv.src_pos, mv.dst_pos));
    }
    the_board.ini_StoneToBoard();
}

bool TKQCCZRCntGmMng::record_Takes(const CSCCMovPs& move) const
{
    TKQCCBoard check;
    check.ini_StoneToBoard();
    for (const CSCCMovPs& mv : Manul_Chs.stone_id)
        check.go_Stone(mv.src_pos, mv.dst_pos);
    return check.go_Stone(move.src_pos, move.dst_pos) != KQCC_MV_ILLEGAL;
}

qint32 TKQCCZRCntGmMng::do_MouseGoStone(QPoint src, QPoint dst)
{
    const qint32 result = go_Stone(src, dst);
    sel_pos = KQCC_NOPOS();
    if (result == KQCC_MV_ILLEGAL)
        return result;
    CSCCMovPs mv(src, dst);
    mv.is_chk = result == KQCC_MV_CHECK;
    record_OwnMove(mv);
    if (onSelfMove)
        onSelfMove(src, dst, result);
    return result;
}

void TKQCCZRCntGmMng::BoardMouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint b = picked_BoardPoint(button, x, y);
    if (b != KQCC_NOPOS() && button != Qt::RightButton)
        click_BoardPoint(b);
}

void TKQCCZRCntGmMng::click_BoardPoint(const QPoint& b)
{
    if (Mng_Mode != ModePlay || UsTp_Self == -1 || !Game_Turn || Is_InDiscont)
        return;
    if (sel_pos == KQCC_NOPOS()) {
        const CSCCStone& st = the_board.at(b);
        if (st.c_type > 0 && st.c_col == self_color) {
            sel_pos = b;
            PlaySoundOfSel();
            repaint_Mark();
        }
        return;
    }
    // A click on another own piece selects it instead.
    const CSCCStone& st = the_board.at(b);
    if (st.c_type > 0 && st.c_col == self_color) {
        sel_pos = b;
        repaint_Mark();
        return;
    }
    do_MouseGoStone(sel_pos, b);
}

void TKQCCZRCntGmMng::BoardMouseMove(int x, int y)
{
    if (Mng_Mode == ModePlay && !Is_InDiscont && UsTp_Self != -1 && Game_Turn)
        to_Paint_MouseMove(x, y);
}
