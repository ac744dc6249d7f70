#include "icroom/lesson/CKQICSclMng.h"

#include "resources/CKQGOLangDic.h"

namespace {
const QPoint kNone(-1, -1);
}

// ---- the board both lesson boards share --------------------------------------------------

void TKQICSclBoard::hk_RecordStart()
{
    if (!Manul_Chs.add_stones.isEmpty())
        the_board.ini_BoardByAddStones(&Manul_Chs.add_stones);
    else
        the_board.ini_StoneToBoard();
    ini_StonesAndData();
}

bool TKQICSclBoard::hk_PlaceShown(const KQIC_Stone& st, const QPoint& pos)
{
    if (!the_board.add_OneStoneInBD(st, pos))
        return false;
    paint_ctrl->Draw_Stone(pos.x(), pos.y(), is_WhiteDown, &the_board);
    return true;
}

bool TKQICSclBoard::hk_RemoveLastShown()
{
    const KQIC_Stone st = the_board.del_LastAddOneStone();
    if (!TKQICBoard::is_CorctPos(st.c_pos.x(), st.c_pos.y()))
        return false;
    paint_ctrl->clrDraw_Stone(st.c_pos.x(), st.c_pos.y(), is_WhiteDown, &the_board);
    return true;
}

void TKQICSclBoard::hk_DrawMark(const KQIC_MARK& mk)
{
    if (!TKQICBoard::is_CorctPos(mk.mk_pos.x(), mk.mk_pos.y()))
        return;
    const QPoint d = toBoard(mk.mk_pos);
    paint_ctrl->Draw_ChrMark(d.x(), d.y(), mk.mk_val);
}

bool TKQICSclBoard::hk_ValidSetup()
{
    if (the_board.is_ValidAddStones() == -2) {
        tell(&TKQGOLangDic::MSG_ICKINGMUSTBE);
        return false;
    }
    return true;
}

void TKQICSclBoard::hk_StudyBegun()
{
    sel_pos = kNone;
    to_clrMoveMark(true);
}

void TKQICSclBoard::hk_StudyEnded()
{
    // No text mark outlives a chess study.
    clear_AddMark();
    paint_ctrl->clrDraw_StsMarkLayer();
    to_clrMoveMark(true);
}

bool TKQICSclBoard::hk_MoveOf(const QStringList& v, KQIC_MOVPOS& mv) const
{
    qint32 n[4];
    if (!numbers(v, 0, 4, n))
        return false;
    mv = KQIC_MOVPOS();
    mv.src_pos = QPoint(n[0], n[1]);
    mv.dst_pos = QPoint(n[2], n[3]);
    qint32 code = 0;
    if (v.size() > 4 && numbers(v, 4, 1, &code) && TKQICShowManagerInterface::promotionType(code) > 0)
        mv.pwn_chg = code;
    return TKQICBoard::is_CorctPos(n[0], n[1]) && TKQICBoard::is_CorctPos(n[2], n[3]);
}

// ---- the teacher's board -----------------------------------------------------------------

TKQICSCLMng::TKQICSCLMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQICSclBoard(Owner, resmix)
{
    if (TKQICPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton, int x, int y) { do_BoardMouseDown(x, y); };
        v->onMouseMove = [this](Qt::MouseButton, int x, int y) { do_BoardMouseMove(x, y); };
        v->onBaseMouseMove = [this](Qt::MouseButton, int, int) { do_BoardMouseLeave(); };
        v->onMouseLeave = [this] { do_BoardMouseLeave(); };
    }
}

void TKQICSCLMng::do_BoardMouseDown(int x, int y)
{
    const QPoint g = transClickPosToLogicPos(x, y);
    if (g.x() < 0 || g.y() < 0)
        return;
    click_BoardPoint(toBoard(g));
}

void TKQICSCLMng::do_BoardMouseMove(int x, int y)
{
    if (KQScl::movesByClick(Mng_Mode))
        to_Paint_MouseMove(x, y);
}

void TKQICSCLMng::do_BoardMouseLeave()
{
    if (KQScl::movesByClick(Mng_Mode) && Mng_Mode != KQScl::SCLMD_QPSTUDY)
        to_Paint_MouseMove(-1, -1);
}

void TKQICSCLMng::click_BoardPoint(const QPoint& b)
{
    const qint32 m = Mng_Mode;
    if (!TKQICBoard::is_CorctPos(b.x(), b.y()) || m == KQScl::SCLMD_NONE)
        return;
    if (click_Adds(b))
        return;
    if (!KQScl::movesByClick(m) || paint_ctrl->is_Moving() || is_GentRunning())
        return;
    if (sel_pos == kNone) {
        const QPoint d = toBoard(b);
        do_selStone(d.x(), d.y());
        return;
    }
    auto [mv, code, r] = go_SelectedTo(b);
    if (r == KQIC_MV_REFUSED) {
        sel_pos = kNone;
        to_clrMoveMark(true);
        return;
    }
    mv.pwn_chg = code > 0 ? code : 0;
    mv.is_kcmv = r == KQIC_MV_CASTLE;
    send(KQScl::Op::GOSTEP, {QString::number(mv.src_pos.x()), QString::number(mv.src_pos.y()), QString::number(b.x()),
                             QString::number(b.y()), QString::number(code)});
    clear_AddMark();
    store_Move(mv);
    if (r == KQIC_MV_KINGTAKEN)
        tell(&TKQGOLangDic::MSG_CHSKILLKING);
    else if (r == KQIC_MV_CHECKMATE)
        tell(&TKQGOLangDic::MSG_CHSKINGBEDD);
    else if (r == KQIC_MV_STALEMATE)
        tell(&TKQGOLangDic::MSG_CHSBIHE);
}
