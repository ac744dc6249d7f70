#include "ccroom/lesson/CKQCCSclMng.h"

#include "resources/CKQGOLangDic.h"

// ---- the board both lesson boards share --------------------------------------------------

TKQCCSclBoard::TKQCCSclBoard(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessLessonBoard(Owner, resmix)
{
    Manul_Chs.p_owner = nullptr;
}

void TKQCCSclBoard::hk_ClearModel()
{
    the_board.clear_Board();
    sel_pos = KQCC_NOPOS();
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    ini_StonesAndData();
    repaint_Mark();
}

void TKQCCSclBoard::hk_Opening()
{
    the_board.clear_Board();
    to_iniStones();
    repaint_Mark();
}

bool TKQCCSclBoard::hk_PlaceShown(const CSCCStone& st, const QPoint& pos)
{
    if (!the_board.add_OneStoneInBD(&st, pos))
        return false;
    const QPoint d = disp(pos);
    paint_ctrl->Draw_Stone(d.x(), d.y(), st);
    return true;
}

bool TKQCCSclBoard::hk_RemoveLastShown()
{
    const CSCCStone st = the_board.del_LastAddOneStone();
    if (!KQCC_OnBoard(st.c_pos))
        return false;
    const QPoint d = disp(st.c_pos);
    paint_ctrl->Dw_ClnShaDow(d.x(), d.y());
    paint_ctrl->Dw_ClnStone(d.x(), d.y());
    return true;
}

QList<CSCCStone> TKQCCSclBoard::hk_BoardPieces() const
{
    QList<CSCCStone> res;
    for (int x = 0; x < KQCC_FILES; ++x)
        for (int y = 0; y < KQCC_RANKS; ++y) {
            CSCCStone st = the_board.the_borad[x * KQCC_RANKS + y];
            if (st.is_Occupied()) {
                st.c_pos = QPoint(x, y);
                res.append(st);
            }
        }
    return res;
}

void TKQCCSclBoard::hk_DrawMark(const KQCC_MARK& mk)
{
    if (!KQCC_OnBoard(mk.mk_pos))
        return;
    const QPoint d = disp(mk.mk_pos);
    paint_ctrl->Draw_ChrMark(d.x(), d.y(), mk.mk_val);
}

bool TKQCCSclBoard::hk_ValidSetup()
{
    const qint32 v = the_board.is_ValidAddStones();
    if (v == -2)
        tell(&TKQGOLangDic::MSG_CCKINGMUSTBE);
    else if (v == -1)
        tell(&TKQGOLangDic::MSG_CCKINGCNOTFCIN);
    return v > 0;
}

bool TKQCCSclBoard::hk_MoveOf(const QStringList& v, CSCCMovPs& mv) const
{
    qint32 n[4];
    if (!numbers(v, 0, 4, n))
        return false;
    mv = CSCCMovPs(QPoint(n[0], n[1]), QPoint(n[2], n[3]));
    return KQCC_OnBoard(mv.src_pos) && KQCC_OnBoard(mv.dst_pos);
}

// ---- the teacher's board -----------------------------------------------------------------

TKQCCSCLMng::TKQCCSCLMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQCCSclBoard(Owner, resmix)
{
    if (TKQCCPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { do_BoardMouseDown(b, x, y); };
        v->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { do_BoardMouseMove(x, y); };
    }
}

void TKQCCSCLMng::do_BoardMouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint g = transClickPosToLogicPos(x, y);
    if (g.x() < 0 || g.y() < 0)
        return;
    const QPoint b = toBoardPos(g);
    if (button == Qt::RightButton) {
        show_CodHint(x, y, b);
        return;
    }
    if (button == Qt::LeftButton)
        click_BoardPoint(b);
}

void TKQCCSCLMng::do_BoardMouseMove(int x, int y)
{
    if (KQScl::movesByClick(Mng_Mode))
        to_Paint_MouseMove(x, y);
}

void TKQCCSCLMng::click_BoardPoint(const QPoint& b)
{
    const qint32 m = Mng_Mode;
    if (!KQCC_OnBoard(b) || m == KQScl::SCLMD_NONE)
        return;
    if (click_Adds(b))
        return;
    if (!KQScl::movesByClick(m))
        return;
    if (!KQCC_OnBoard(sel_pos)) {
        if (the_board.at(b).is_Occupied()) {
            sel_pos = b;
            repaint_Mark();
            PlaySoundOfSel();
        }
        return;
    }
    const QPoint src = sel_pos;
    const qint32 r = go_Stone(src, b);
    if (r == KQCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    send(KQScl::Op::GOSTEP,
         {QString::number(src.x()), QString::number(src.y()), QString::number(b.x()), QString::number(b.y())});
    clear_AddMark();
    store_Move(CSCCMovPs(src, b));
    if (r == KQCC_MV_KINGTAKEN)
        tell(&TKQGOLangDic::MSG_CHSKILLKING);
    else if (r == KQCC_MV_NOMOVE)
        tell(&TKQGOLangDic::MSG_CHSKINGBEDD);
}

// ---- the pupil's board -------------------------------------------------------------------

TKQCCSclLkOnMng::TKQCCSclLkOnMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQCCSclBoard(Owner, resmix)
{
    if (TKQCCPaintView* v = paint_ctrl->view())
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { do_BoardMouseDown(b, x, y); };
}

void TKQCCSclLkOnMng::do_BoardMouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint g = transClickPosToLogicPos(x, y);
    if (g.x() < 0 || g.y() < 0 || button != Qt::RightButton)
        return;
    show_CodHint(x, y, toBoardPos(g));
}
