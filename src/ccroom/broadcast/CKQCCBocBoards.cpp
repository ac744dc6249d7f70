#include "ccroom/broadcast/CKQCCBocBoards.h"

#include "beans/CKQCChsTrsBean.h"

CSCCMovPs kqCCMove(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    CSCCMovPs mv;
    mv.src_pos = QPoint(srcx, srcy);
    mv.dst_pos = QPoint(dstx, dsty);
    return mv;
}

// ---- the small live board -------------------------------------------------------------

TKQCCSmallBDMng::TKQCCSmallBDMng(QWidget* Owner, TKQGoResourceMIX* resmix)
    : TKQCCShowManagerInterface(Owner, resmix, true)
{
    set_IsRedDown(true);
    is_playSound = false;
}

void TKQCCSmallBDMng::set_MngIniInfo(int gmmod, const TKQCCMovPsList& strec)
{
    Now_Mod = gmmod;
    if (gmmod == KQBocGame::NotStarted)
        return;
    Manul_Chs.initial_sgf();
    set_IsRedDown(true);
    the_board.clear_Board();
    to_iniStones();
    if (strec.isEmpty())
        return;
    Manul_Chs.set_StepList(&strec);
    for (const CSCCMovPs& mv : strec)
        go_LogicStone(mv.src_pos, mv.dst_pos);
    TKQCCShowManagerInterface::to_ResizeBdSize();
}

void TKQCCSmallBDMng::game_Start()
{
    Manul_Chs.initial_sgf();
    set_IsRedDown(true);
    Now_Mod = KQBocGame::Playing;
    the_board.clear_Board();
    to_iniStones();
}

qint32 TKQCCSmallBDMng::rec_GoStone(const QPoint& srcpt, const QPoint& dstpt)
{
    const qint32 r = go_Stone(srcpt, dstpt);
    sel_pos = KQCC_NOPOS();
    return r;
}

std::unique_ptr<TKQCCQiPu> TKQCCSmallBDMng::get_NowStdyDlgQPString() const
{
    if (the_board.play_history.stone_movs.isEmpty())
        return nullptr;
    auto rec = std::make_unique<TKQCCQiPu>(ctl_parent);
    rec->set_StepList(&the_board.play_history.stone_movs);
    return rec;
}

// ---- what both commentary boards do on the board base ------------------------------------

bool KQCCBocBoard::play(TKQCCShowManagerInterface& m, const CSCCMovPs& mv, bool painted)
{
    const qint32 r = painted ? m.go_Stone(mv.src_pos, mv.dst_pos) : m.go_LogicStone(mv.src_pos, mv.dst_pos);
    return r >= 0;
}

void KQCCBocBoard::toOpening(TKQCCShowManagerInterface& m)
{
    m.the_board.clear_Board();
    m.to_iniStones();
}

void KQCCBocBoard::toRecordStart(TKQCCShowManagerInterface& m, const TKQCCStoneList& setup)
{
    if (!setup.isEmpty())
        m.the_board.ini_BoardByAddStones(&setup);
    else
        m.the_board.ini_StoneToBoard();
    m.sel_pos = KQCC_NOPOS();
    m.last_MovPos.src_pos = m.last_MovPos.dst_pos = KQCC_NOPOS();
    m.ini_StonesAndData();
    m.repaint_Mark();
}

QPoint KQCCBocBoard::markShown(const TKQCCShowManagerInterface& m, const QPoint& p)
{
    return m.is_RedDown ? p : get_CCFlipPos(p);
}

// ---- the commentator's board ------------------------------------------------------------

TKQCCVRGmBocMng::TKQCCVRGmBocMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessBocBoardOf(Owner, resmix)
{
    if (TKQCCPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            const QPoint p = picked_BoardPoint(b, x, y);
            if (b == Qt::LeftButton && p != KQCC_NOPOS())
                click_BoardPoint(p);
        };
        v->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            if (Boc_Mode == KQBocMode::Study)
                to_Paint_MouseMove(x, y);
        };
    }
}

void TKQCCVRGmBocMng::net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    TKQChessBocCommentator::net_RmGoStone(kqCCMove(srcx, srcy, dstx, dsty));
}

void TKQCCVRGmBocMng::click_BoardPoint(const QPoint& b)
{
    if (Boc_Mode != KQBocMode::Study)
        return;
    if (Is_AddMark) {
        add_ChrMark(b);
        return;
    }
    if (sel_pos == KQCC_NOPOS()) {
        const CSCCStone& st = the_board.at(b);
        if (st.c_type >= 1 && st.c_col >= 1) {
            sel_pos = b;
            repaint_Mark();
            if (is_playSound)
                PlaySoundOfSel();
        }
        return;
    }
    const QPoint src = sel_pos;
    const qint32 r = go_Stone(src, b);
    sel_pos = KQCC_NOPOS();
    if (r < 0) {
        repaint_Mark();
        return;
    }
    study_MovePlayed(kqCCMove(src.x(), src.y(), b.x(), b.y()), src, b, -1);
    if (onMessage && r == KQCC_MV_KINGTAKEN)
        onMessage(QStringLiteral("MSG_CHSKILLKING"));
    else if (onMessage && r == KQCC_MV_NOMOVE)
        onMessage(QStringLiteral("MSG_CHSKINGBEDD"));
}

TKQCCQiPu TKQCCVRGmBocMng::studyRecord() const
{
    TKQCCQiPu rec;
    rec.set_QiPuAttrInfo(&Manul_Chs);
    rec.set_AddStList(&St_BoardStones);
    rec.set_StepList(&St_AddMoves);
    TKQCCMarkList marks;
    for (const KQBocMark& m : Add_Marks)
        marks.append(KQCC_MARK{m.pos, m.text});
    rec.set_AddMarkList(&marks);
    return rec;
}

TKQZerinSmcDgm TKQCCVRGmBocMng::get_NowScmDgm(const QString& ownid) const
{
    TKQZerinSmcDgm dgm;
    if (!St_AddMoves.isEmpty() || !Add_Marks.isEmpty())
        dgm.sdgm_qpinfo = studyRecord().get_SaveQiPuString();
    dgm.sdgm_usid = ownid;
    dgm.sdgm_stdidx = Index_QPStep;
    dgm.sdgm_chstype = 1;
    return dgm;
}

QString TKQCCVRGmBocMng::get_NowStdyDlgQPString() const
{
    if (Boc_Mode == KQBocMode::Live || Boc_Mode == KQBocMode::Replay) {
        TKQCCQiPu rec;
        rec.set_QiPuAttrInfo(&Manul_Chs);
        rec.set_StepList(&Manul_Moves);
        return rec.get_SaveQiPuString();
    }
    if (Boc_Mode == KQBocMode::Study)
        return studyRecord().get_SaveQiPuString();
    return {};
}

void TKQCCVRGmBocMng::study_Begins()
{
    sel_pos = KQCC_NOPOS();
    St_BoardStones.clear();
    for (const CSCCStone* st : the_board.get_NowBoardStones())
        St_BoardStones.append(*st);
    repaint_Mark();
}

void TKQCCVRGmBocMng::after_StudyCleared()
{
    sel_pos = KQCC_NOPOS();
    St_BoardStones.clear();
    repaint_Mark();
}

// ---- the audience's board ---------------------------------------------------------------

void TKQCCVRGmBocLkOnMng::net_RmGoStone(qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    TKQChessBocAudience::net_RmGoStone(kqCCMove(srcx, srcy, dstx, dsty));
}
