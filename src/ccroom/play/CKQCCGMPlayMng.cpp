#include "ccroom/play/CKQCCGMPlayMng.h"

#include "protocol/CKQTrsIds.h"
#include "roomkit/play/CKQPlayState.h"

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

void TKQCCGMPlayMng::to_TrsBoard()
{
    set_IsRedDown(!is_RedDown);
    to_ResizeBdSize();
}

// ---- review -------------------------------------------------------------------------

void TKQCCGMPlayMng::review_Reset()
{
    set_IsRedDown(true);
    Index_QPStep = 0;
    Mng_Mode = ModeReview;
    the_board.ini_StoneToBoard();
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    ini_StonesAndData();
    repaint_Mark();
}

void TKQCCGMPlayMng::fupan_Mid_Study(qint32 stdx, const TKQCCMovPsList& strec, const TKQCCMarkList& mkrec)
{
    fupan_Mid_Single(stdx);
    Mng_Mode = ModeStudy;
    Index_StdStep = 0;
    for (const CSCCMovPs& mv : strec)
        dofp_recGoStone(mv.src_pos, mv.dst_pos);
    for (const KQCC_MARK& mk : mkrec)
        AddMark_ToBoard(mk.mk_pos.x(), mk.mk_pos.y(), mk.mk_val);
}

bool TKQCCGMPlayMng::do_EndStudy()
{
    if (Mng_Mode != ModeStudy)
        return false;
    doqp_goStart();
    Mng_Mode = ModeReview;
    Index_StdStep = 0;
    return true;
}

void TKQCCGMPlayMng::logic_NextRecordMove()
{
    const CSCCMovPs& mv = Manul_Chs.stone_id[Index_QPStep];
    go_LogicStone(mv.src_pos, mv.dst_pos);
    ++Index_QPStep;
}

bool TKQCCGMPlayMng::doqp_goNext()
{
    if (Index_QPStep < 0 || Index_QPStep >= record_Count())
        return false;
    const CSCCMovPs& mv = Manul_Chs.stone_id[Index_QPStep];
    go_Stone(mv.src_pos, mv.dst_pos);
    ++Index_QPStep;
    return true;
}

bool TKQCCGMPlayMng::doqp_goJump(qint32 stdx)
{
    if (Index_QPStep < 0 || record_Count() == 0 || Mng_Mode != ModeReview)
        return false;
    if (stdx == Index_QPStep)
        return true;
    if (stdx > Index_QPStep) {
        while (Index_QPStep < stdx && Index_QPStep < record_Count())
            logic_NextRecordMove();
    } else {
        while (Index_QPStep > stdx && Index_QPStep > 0) {
            go_LogicBackOneStep();
            --Index_QPStep;
        }
    }
    to_ResizeBdSize();
    return true;
}

bool TKQCCGMPlayMng::doqp_goPres()
{
    if (Mng_Mode == ModeReview) {
        if (Index_QPStep > 0 && record_Count() > 0) {
            goBack_OneStepBase();
            --Index_QPStep;
            return true;
        }
    } else if (Mng_Mode == ModeStudy) {
        if (Index_StdStep > 0 && !the_board.play_history.stone_movs.isEmpty()) {
            goBack_OneStepBase();
            --Index_StdStep;
            return true;
        }
    }
    return false;
}

bool TKQCCGMPlayMng::doqp_goPres5()
{
    bool done = false;
    if (Mng_Mode == ModeReview && record_Count() > 0) {
        for (int i = 0; i < 5 && Index_QPStep > 0; ++i) {
            go_LogicBackOneStep();
            --Index_QPStep;
            done = true;
        }
    } else if (Mng_Mode == ModeStudy) {
        for (int i = 0; i < 5 && Index_StdStep > 0 && !the_board.play_history.stone_movs.isEmpty(); ++i) {
            go_LogicBackOneStep();
            --Index_StdStep;
            done = true;
        }
    }
    if (done)
        to_ResizeBdSize();
    return done;
}

bool TKQCCGMPlayMng::doqp_goStart()
{
    if (Mng_Mode == ModeReview) {
        if (Index_QPStep > 0 && record_Count() > 0) {
            Index_QPStep = 0;
            if (!Manul_Chs.add_stones.isEmpty())
                the_board.ini_BoardByAddStones(&Manul_Chs.add_stones);
            else
                the_board.ini_StoneToBoard();
            last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
            ini_StonesAndData();
            repaint_Mark();
            return true;
        }
    } else if (Mng_Mode == ModeStudy) {
        if (Index_StdStep > 0 && !the_board.play_history.stone_movs.isEmpty()) {
            while (Index_StdStep > 0 && go_LogicBackOneStep())
                --Index_StdStep;
            Index_StdStep = 0;
            to_ResizeBdSize();
            return true;
        }
    }
    return false;
}

void TKQCCGMPlayMng::dofp_recGoStone(const QPoint& srcpt, const QPoint& dstpt)
{
    if (Mng_Mode != ModeStudy)
        return;
    const qint32 r = go_Stone(srcpt, dstpt);
    sel_pos = KQCC_NOPOS();
    if (r != KQCC_MV_ILLEGAL)
        ++Index_StdStep;
}

// ---- mouse --------------------------------------------------------------------------

void TKQCCGMPlayMng::ShowCtrl_MouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint b = picked_BoardPoint(button, x, y);
    if (b != KQCC_NOPOS())
        click_BoardPoint(b);
}

void TKQCCGMPlayMng::click_BoardPoint(const QPoint& b)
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
    if (sel_pos != KQCC_NOPOS()) {
        user_Move(sel_pos, b);
        return;
    }
    const CSCCStone& st = the_board.at(b);
    if (st.c_type >= 1 && (Mng_Mode != ModePlay || st.c_col == self_color)) {
        sel_pos = b;
        PlaySoundOfSel();
    }
}

void TKQCCGMPlayMng::user_Move(QPoint s, QPoint b)
{
    const qint32 r = go_Stone(s, b);
    if (r == KQCC_MV_ILLEGAL)
        return;
    Game_Turn = false;
    if (Mng_Mode == ModeStudy) {
        if (sendTrs)
            sendTrs(KQTrs::TSAct_CCHSFPMvStone,
                    {QString::number(Room_ID), QString::number(s.x()), QString::number(s.y()), QString::number(b.x()),
                     QString::number(b.y())});
        ++Index_StdStep;
        clear_AddMark();
    } else if (onSelfMove) {
        onSelfMove(Room_ID, s, r, b);
    }
}

void TKQCCGMPlayMng::ShowCtrl_MouseMove(int x, int y)
{
    if ((Mng_Mode == ModePlay && Game_Turn && !Is_InDiscont) || (Mng_Mode == ModeStudy && Is_ChgDiscuss))
        to_Paint_MouseMove(x, y);
}
