#include "icroom/play/CKQICGMPlayMng.h"

#include "icroom/play/CKQICPlayRules.h"

namespace {

const QPoint kNone(-1, -1);

} // namespace

TKQICGMPlayMng::TKQICGMPlayMng(QWidget* owner, TKQGoResourceMIX* resmix) : TKQChessPlayMngOf(owner, resmix)
{
    Mng_Mode = ModeNone;
    if (TKQICPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, int x, int y) { ShowCtrl_MouseDown(b, x, y); };
        v->onMouseMove = [this](Qt::MouseButton, int x, int y) { ShowCtrl_MouseMove(x, y); };
        v->onBaseMouseMove = [this](Qt::MouseButton, int x, int y) { ShowCtrl_BaseMouseMove(x, y); };
        v->onMouseLeave = [this] { ShowCtrl_MouseLeave(); };
    }
}

// ---- game ---------------------------------------------------------------------------

int TKQICGMPlayMng::rec_GoStone(const QPoint& srcpt, const QPoint& dstpt, int pwchg)
{
    KQIC_MOVPOS mv;
    mv.src_pos = srcpt;
    mv.dst_pos = dstpt;
    mv.pwn_chg = pwchg;
    const int r = dotrs_GoStoneOther(mv, pwchg);
    sel_pos = kNone;
    Game_Turn = true;
    return r;
}

void TKQICGMPlayMng::ini_QPAllInfo(const TKQIChsGameRuleInfo* rf, const QString& gmdt, const QString& gmlc,
                                   const QString& gmwtnk, const QString& gmwtlv, const QString& gmbknk,
                                   const QString& gmbklv, const QString& gmovrst, const QList<KQIC_MOVPOS>* strec)
{
    Manul_Chs.initial_sgf();
    Manul_Chs.set_QiPuAttrInfo(rf, gmdt, gmlc, gmwtnk, gmwtlv, gmbknk, gmbklv, gmovrst, QString());
    the_board.ini_StoneToBoard();
    ini_StonesAndData();
    if (strec && !strec->isEmpty()) {
        Manul_Chs.set_StepList(strec);
        for (const KQIC_MOVPOS& mv : *strec)
            go_LogicStone(mv);
        to_ResizeBdSize();
    }
    Is_ChgDiscuss = false;
}

// ---- study moves --------------------------------------------------------------------

void TKQICGMPlayMng::dofp_recGoStone(const QPoint& srcpt, const QPoint& dstpt, int pwchg)
{
    KQIC_MOVPOS mv;
    mv.src_pos = srcpt;
    mv.dst_pos = dstpt;
    mv.pwn_chg = pwchg;
    dofp_recMove(mv);
}

void TKQICGMPlayMng::study_Left()
{
    sel_pos = kNone;
    to_clrMoveMark(true);
}

// ---- what the shared manager asks of this board ------------------------------------

qint32 TKQICGMPlayMng::play_OwnMove(KQIC_MOVPOS& mv)
{
    int code = -1;
    const int r = dotrs_GoStoneSelf(mv, code);
    mv.pwn_chg = code;
    return r;
}

void TKQICGMPlayMng::tell_OwnMove(const KQIC_MOVPOS& mv, qint32 result)
{
    if (onSelfMove)
        onSelfMove(Room_ID, mv.src_pos, mv.dst_pos, mv.pwn_chg, result);
}

void TKQICGMPlayMng::pick_Piece(const QPoint& b)
{
    const QPoint d = toBoard(b);
    do_selStone(d.x(), d.y());
}

// ---- mouse --------------------------------------------------------------------------

void TKQICGMPlayMng::ShowCtrl_MouseLeave()
{
    if (hover_Active())
        to_Paint_MouseMove(-1, -1);
}

void TKQICGMPlayMng::ShowCtrl_BaseMouseMove(int x, int y)
{
    if (hover_Active())
        to_Paint_MouseBaseMove(x, y);
}

void TKQICGMPlayMng::ShowCtrl_MouseDown(Qt::MouseButton, int x, int y)
{
    if (paint_ctrl->is_Moving() || is_GentRunning())
        return;
    const QPoint p = transClickPosToLogicPos(x, y);
    if (!is_ICPosValid(p))
        return;
    click_Board(toBoard(p));
}

QString TKQICGMPlayMng::gameOverLine(const QString& result) const
{
    return KQICPlayRules::gameOverLine(result, get_SysRuleJd_RstStr());
}
