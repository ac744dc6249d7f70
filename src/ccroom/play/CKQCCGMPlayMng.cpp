#include "ccroom/play/CKQCCGMPlayMng.h"

#include "ccroom/play/CKQCCPlayRules.h"

TKQCCGMPlayMng::TKQCCGMPlayMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessPlayMngOf(Owner, resmix)
{
    if (TKQCCPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            ShowCtrl_MouseDown(b, x, y);
        };
        v->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { ShowCtrl_MouseMove(x, y); };
    }
}

void TKQCCGMPlayMng::ini_QPAllInfo(const TKQCChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                                   const QString& gmrdnk, const QString& gmrdlv, const QString& gmbknk,
                                   const QString& gmbklv, const QString& gmovrst, const TKQCCMovPsList* strec)
{
    Manul_Chs.initial_sgf();
    Manul_Chs.set_QiPuAttrInfo(rf, gmdt, gmlc, gmrdnk, gmrdlv, gmbknk, gmbklv, gmovrst, QString());
    if (strec && !strec->isEmpty()) {
        Manul_Chs.set_StepList(strec);
        to_iniStones();
        for (const CSCCMovPs& mv : *strec)
            go_LogicStone(mv.src_pos, mv.dst_pos);
        to_ResizeBdSize();
    } else {
        to_iniStones();
    }
    Is_ChgDiscuss = false;
}

qint32 TKQCCGMPlayMng::rec_GoStone(const QPoint& srcpt, const QPoint& dstpt)
{
    const qint32 r = go_Stone(srcpt, dstpt);
    sel_pos = KQCC_NOPOS();
    // A move the rules refuse changes neither the board nor the turn.
    if (r != KQCC_MV_ILLEGAL)
        Game_Turn = true;
    return r;
}

// ---- what the shared manager asks of this board ------------------------------------

void TKQCCGMPlayMng::show_Afresh()
{
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    ini_StonesAndData();
    repaint_Mark();
}

qint32 TKQCCGMPlayMng::piece_Colour(const QPoint& b) const
{
    const CSCCStone& st = the_board.at(b);
    return st.c_type >= 1 ? st.c_col : 0;
}

void TKQCCGMPlayMng::pick_Piece(const QPoint& b)
{
    sel_pos = b;
    PlaySoundOfSel();
}

void TKQCCGMPlayMng::tell_OwnMove(const CSCCMovPs& mv, qint32 result)
{
    if (onSelfMove)
        onSelfMove(Room_ID, mv.src_pos, result, mv.dst_pos);
}

// ---- mouse --------------------------------------------------------------------------

void TKQCCGMPlayMng::ShowCtrl_MouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint b = picked_BoardPoint(button, x, y);
    if (b != KQCC_NOPOS())
        click_Board(b);
}

QString TKQCCGMPlayMng::gameOverLine(const QString& result) const
{
    const TKQCCMovPsList& h = the_board.play_history.stone_movs;
    return KQCCPlayRules::gameOverLine(result, qint32(h.size()), h.isEmpty() ? QString() : h.last().mv_rule_rst);
}
