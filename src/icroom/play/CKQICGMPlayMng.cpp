#include "icroom/play/CKQICGMPlayMng.h"

#include "protocol/CKQTrsIds.h"
#include "roomkit/play/CKQPlayState.h"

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

// ---- review -------------------------------------------------------------------------

void TKQICGMPlayMng::review_Reset()
{
    set_IsWhiteDown(true);
    Index_QPStep = 0;
    Mng_Mode = ModeReview;
    the_board.ini_StoneToBoard();
    ini_StonesAndData();
}

void TKQICGMPlayMng::fupan_Mid_Study(int stdx, const QList<KQIC_MOVPOS>& strec, const QList<KQIC_MARK>& mkrec)
{
    fupan_Mid_Single(stdx);
    Mng_Mode = ModeStudy;
    Index_StdStep = 0;
    for (const KQIC_MOVPOS& mv : strec)
        dofp_recGoStone(mv.src_pos, mv.dst_pos, mv.pwn_chg);
    for (const KQIC_MARK& mk : mkrec)
        AddMark_ToBoard(mk.mk_pos.x(), mk.mk_pos.y(), mk.mk_val);
}

bool TKQICGMPlayMng::do_EndStudy()
{
    if (Mng_Mode != ModeStudy)
        return false;
    doqp_goStart();
    Mng_Mode = ModeReview;
    Index_StdStep = 0;
    sel_pos = kNone;
    to_clrMoveMark(true);
    return true;
}

void TKQICGMPlayMng::logic_NextRecordMove()
{
    go_LogicStone(Manul_Chs.stone_id[Index_QPStep]);
    ++Index_QPStep;
}

bool TKQICGMPlayMng::doqp_goNext()
{
    if (Index_QPStep < 0 || Index_QPStep >= record_Count())
        return false;
    const KQIC_MOVPOS& mv = Manul_Chs.stone_id[Index_QPStep];
    dotrs_GoStoneOther(mv, mv.pwn_chg);
    ++Index_QPStep;
    return true;
}

bool TKQICGMPlayMng::doqp_goJump(int stdx)
{
    if (Mng_Mode != ModeReview || Index_QPStep < 0 || record_Count() == 0)
        return false;
    while (Index_QPStep < stdx && Index_QPStep < record_Count())
        logic_NextRecordMove();
    while (stdx < Index_QPStep && Index_QPStep > 0) {
        go_LogicBackOneStep();
        --Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

bool TKQICGMPlayMng::doqp_goPres()
{
    if (Mng_Mode == ModeReview && Index_QPStep >= 1 && record_Count() > 0) {
        goBack_OneStepBase();
        --Index_QPStep;
        return true;
    }
    if (Mng_Mode == ModeStudy && Index_StdStep >= 1 && get_HisStoneMVCount() > 0) {
        goBack_OneStepBase();
        --Index_StdStep;
        return true;
    }
    return false;
}

bool TKQICGMPlayMng::doqp_goPres5()
{
    if (Mng_Mode == ModeReview && Index_QPStep > 0 && record_Count() > 0) {
        for (int i = 0; i < 5 && Index_QPStep > 0; ++i) {
            go_LogicBackOneStep();
            --Index_QPStep;
        }
        to_ResizeBdSize();
        return true;
    }
    if (Mng_Mode == ModeStudy && Index_StdStep > 0 && get_HisStoneMVCount() > 0) {
        for (int i = 0; i < 5 && Index_StdStep > 0 && go_LogicBackOneStep(); ++i)
            --Index_StdStep;
        to_ResizeBdSize();
        return true;
    }
    return false;
}

bool TKQICGMPlayMng::doqp_goStart()
{
    if (Mng_Mode == ModeReview && Index_QPStep > 0 && record_Count() > 0) {
        Index_QPStep = 0;
        if (!Manul_Chs.add_stones.isEmpty())
            the_board.ini_BoardByAddStones(&Manul_Chs.add_stones);
        else
            the_board.ini_StoneToBoard();
        ini_StonesAndData();
        return true;
    }
    if (Mng_Mode == ModeStudy && Index_StdStep > 0 && get_HisStoneMVCount() > 0) {
        while (Index_StdStep > 0 && go_LogicBackOneStep())
            --Index_StdStep;
        Index_StdStep = 0;
        to_ResizeBdSize();
        return true;
    }
    return false;
}

// ---- study moves and marks ------------------------------------------------------------

void TKQICGMPlayMng::dofp_recGoStone(const QPoint& srcpt, const QPoint& dstpt, int pwchg)
{
    if (Mng_Mode != ModeStudy)
        return;
    KQIC_MOVPOS mv;
    mv.src_pos = srcpt;
    mv.dst_pos = dstpt;
    mv.pwn_chg = pwchg;
    const int r = dotrs_GoStoneOther(mv, pwchg);
    sel_pos = kNone;
    if (r != KQIC_MV_REFUSED)
        ++Index_StdStep;
}

// ---- display ------------------------------------------------------------------------

void TKQICGMPlayMng::to_TrsBoard()
{
    set_IsWhiteDown(!is_WhiteDown);
    to_ResizeBdSize();
}

// ---- mouse --------------------------------------------------------------------------

bool TKQICGMPlayMng::hover_Active() const
{
    return (Mng_Mode == ModePlay && Game_Turn && !Is_InDiscont) || (Mng_Mode == ModeStudy && Is_ChgDiscuss);
}

void TKQICGMPlayMng::ShowCtrl_MouseMove(int x, int y)
{
    if (hover_Active())
        to_Paint_MouseMove(x, y);
}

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
    click_BoardSquare(toBoard(p));
}

void TKQICGMPlayMng::click_BoardSquare(const QPoint& b)
{
    switch (TKQPlayState::chessBoard(Mng_Mode, Game_Turn, Is_InDiscont, Is_ChgDiscuss, add_mode == AddLetter)
                .click(KQClickButton::Left)) {
    case KQPointClick::Mark:
        AddMark_ToBoard(b.x(), b.y());
        return;
    case KQPointClick::Move:
        break;
    default:
        return;
    }
    if (sel_pos == kNone) {
        const int col = get_StoneCol(b);
        if (col > 0 && (Mng_Mode == ModeStudy || col == self_color)) {
            const QPoint d = toBoard(b);
            do_selStone(d.x(), d.y());
        }
        return;
    }
    do_MoveSelStone(b);
}

void TKQICGMPlayMng::do_MoveSelStone(const QPoint& target)
{
    const QPoint from = sel_pos;
    KQIC_MOVPOS mv;
    mv.src_pos = from;
    mv.dst_pos = target;
    int code = -1;
    const int r = dotrs_GoStoneSelf(mv, code);
    if (r == KQIC_MV_REFUSED)
        return;
    Game_Turn = false;
    if (Mng_Mode == ModeStudy) {
        if (sendTrs)
            sendTrs(KQTrs::TSAct_ICHSFPMvStone,
                    {QString::number(Room_ID), QString::number(from.x()), QString::number(from.y()),
                     QString::number(target.x()), QString::number(target.y()), QString::number(code)});
        ++Index_StdStep;
        clear_AddMark();
    } else if (onSelfMove) {
        onSelfMove(Room_ID, from, target, code, r);
    }
}
