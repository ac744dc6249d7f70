#include "ccroom/relayed/CKQCCVRGmMng.h"

#include "cchess/CKQCCDefine.h"

TKQCCVRGmMng::TKQCCVRGmMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQCCShowManagerInterface(Owner, resmix)
{
    Mng_Mode = -1;
    if (TKQCCPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { do_BoardMouseDown(b, x, y); };
        v->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { do_BoardMouseMove(x, y); };
    }
}

void TKQCCVRGmMng::set_GmStart()
{
    set_IsRedDown(true);
    to_iniStones();
    Mng_Mode = 1;
    STCol_Turn = KQCC_COL_RED;
}

bool TKQCCVRGmMng::set_MngIniInfo(bool gmisstart, const TKQCCMovPsList& strec)
{
    if (!gmisstart) {
        clear_Board();
        return true;
    }
    set_IsRedDown(true);
    Mng_Mode = 1;
    sel_pos = KQCC_NOPOS();
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    Manul_Chs.initial_sgf();
    the_board.ini_StoneToBoard();
    bool whole = true;
    for (const CSCCMovPs& mv : strec)
        if (go_LogicStone(mv.src_pos, mv.dst_pos) == KQCC_MV_ILLEGAL) {
            whole = false;
            break;
        }
    if (whole) {
        for (const CSCCMovPs& mv : strec)
            Manul_Chs.addLastStep(&mv);
    } else {
        // A list the rules refuse is not half shown: the opening stands.
        qInfo("relayed room %d: the game's moves are refused; the opening is shown", Room_ID);
        the_board.ini_StoneToBoard();
        last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    }
    STCol_Turn = get_NowStoneIndex() % 2 == 0 ? KQCC_COL_RED : KQCC_COL_BLACK;
    ini_StonesAndData();
    repaint_Mark();
    return whole;
}

bool TKQCCVRGmMng::goBack_OneStep()
{
    const bool back = goBack_OneStepBase();
    if (back)
        STCol_Turn = STCol_Turn == KQCC_COL_RED ? KQCC_COL_BLACK : KQCC_COL_RED;
    return back;
}

void TKQCCVRGmMng::clear_Board()
{
    Mng_Mode = -1;
    the_board.clear_Board();
    set_IsRedDown(true);
    ini_StonesAndData();
    repaint_Mark();
}

void TKQCCVRGmMng::do_BoardMouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint b = picked_BoardPoint(button, x, y);
    if (b != KQCC_NOPOS())
        click_BoardPoint(b);
}

void TKQCCVRGmMng::click_BoardPoint(const QPoint& b)
{
    if (Mng_Mode != 1)
        return;
    if (sel_pos == KQCC_NOPOS()) {
        const CSCCStone& st = the_board.at(b);
        if (st.is_Occupied() && st.c_col == STCol_Turn) {
            sel_pos = b;
            PlaySoundOfSel();
            repaint_Mark();
        }
        return;
    }
    const QPoint src = sel_pos;
    const qint32 r = go_Stone(src, b);
    sel_pos = KQCC_NOPOS();
    if (r == KQCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    STCol_Turn = STCol_Turn == KQCC_COL_RED ? KQCC_COL_BLACK : KQCC_COL_RED;
    if (onMove)
        onMove(src, b, -1);
}

void TKQCCVRGmMng::do_BoardMouseMove(int x, int y)
{
    if (Mng_Mode == 1)
        to_Paint_MouseMove(x, y);
}
