#include "icroom/relayed/CKQICVRGmMng.h"

#include "chess/CKQICBoard.h"

namespace {

const QPoint kNone(-1, -1);

int other(int col)
{
    return col == KQIC_WHITE ? KQIC_BLACK : KQIC_WHITE;
}

} // namespace

TKQICVRGmMng::TKQICVRGmMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQICShowManagerInterface(Owner, resmix)
{
    Mng_Mode = -1;
    if (TKQICPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton, int x, int y) { do_BoardMouseDown(x, y); };
        v->onMouseMove = [this](Qt::MouseButton, int x, int y) { do_BoardMouseMove(x, y); };
        v->onBaseMouseMove = [this](Qt::MouseButton, int x, int y) {
            if (Mng_Mode == 1)
                to_Paint_MouseBaseMove(x, y);
        };
        v->onMouseLeave = [this] { do_BoardMouseLeave(); };
    }
}

void TKQICVRGmMng::set_GmStart()
{
    set_IsWhiteDown(true);
    sel_pos = kNone;
    MovMarkList.clear();
    deadlst_bk.clear();
    deadlst_wt.clear();
    ini_Board();
    set_Resize();
    Mng_Mode = 1;
    STCol_Turn = KQIC_WHITE;
}

bool TKQICVRGmMng::set_MngIniInfo(bool gmisstart, const QList<KQIC_MOVPOS>& strec)
{
    if (!gmisstart) {
        clear_Board();
        return true;
    }
    set_IsWhiteDown(true);
    Mng_Mode = 1;
    sel_pos = kNone;
    MovMarkList.clear();
    deadlst_bk.clear();
    deadlst_wt.clear();
    Manul_Chs.initial_sgf();
    the_board.ini_StoneToBoard();
    bool whole = true;
    for (const KQIC_MOVPOS& mv : strec) {
        KQIC_MOVPOS m = mv;
        if (m.pwn_chg < KQIC_MV_PRO_QUEEN || m.pwn_chg > KQIC_MV_PRO_BISHOP)
            m.pwn_chg = KQIC_MV_PRO_QUEEN; // a promotion the list does not name: a queen
        const int r = go_LogicStone(m);
        if (r == KQIC_MV_REFUSED || r == KQIC_MV_KINGTAKEN) {
            whole = false;
            break;
        }
    }
    if (whole) {
        for (const KQIC_MOVPOS& mv : strec)
            Manul_Chs.addLastStep(mv);
    } else {
        // A list the rules refuse is not half shown: the start position stands.
        qInfo("relayed room %d: the game's moves are refused; the start position is shown", Room_ID);
        the_board.ini_StoneToBoard();
        deadlst_bk.clear();
        deadlst_wt.clear();
        last_MovPos = KQIC_MOVPOS();
    }
    STCol_Turn = get_NowStoneIndex() % 2 == 0 ? KQIC_WHITE : KQIC_BLACK;
    ini_StonesAndData();
    set_Resize();
    return whole;
}

bool TKQICVRGmMng::goBack_OneStep()
{
    const bool back = goBack_OneStepBase();
    if (back)
        STCol_Turn = other(STCol_Turn);
    return back;
}

void TKQICVRGmMng::clear_Board()
{
    Mng_Mode = -1;
    the_board.clear_Board();
    set_IsWhiteDown(true);
    set_Resize();
}

void TKQICVRGmMng::do_BoardMouseDown(int x, int y)
{
    if (paint_ctrl->is_Moving() || is_GentRunning())
        return;
    const QPoint p = transClickPosToLogicPos(x, y);
    if (is_ICPosValid(p))
        click_BoardSquare(toBoard(p));
}

void TKQICVRGmMng::click_BoardSquare(const QPoint& b)
{
    if (Mng_Mode != 1)
        return;
    // The base selects by display square (the flip is its own inverse).
    const QPoint d = toBoard(b);
    if (sel_pos == kNone) {
        if (get_StoneCol(b) == STCol_Turn)
            do_selStone(d.x(), d.y());
        return;
    }
    const auto [mv, code, r] = go_SelectedTo(b);
    sel_pos = kNone;
    if (r == KQIC_MV_REFUSED || r == KQIC_MV_KINGTAKEN) {
        to_clrMoveMark(true);
        return;
    }
    STCol_Turn = other(STCol_Turn);
    if (onMove)
        onMove(mv.src_pos, mv.dst_pos, code >= KQIC_MV_PRO_QUEEN && code <= KQIC_MV_PRO_BISHOP ? code : -1);
}

void TKQICVRGmMng::do_BoardMouseMove(int x, int y)
{
    if (Mng_Mode == 1)
        to_Paint_MouseMove(x, y);
}

void TKQICVRGmMng::do_BoardMouseLeave()
{
    if (Mng_Mode == 1)
        to_Paint_MouseMove(-1, -1);
}
