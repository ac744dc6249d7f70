#include "ccroom/records/CKQCCQPStudyMng.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQChessStudyKit.h"
#include "roomkit/host/CKQRoomHost.h"

TKQCCQPStudyMng::TKQCCQPStudyMng(QWidget* Owner, TKQGoResourceMIX* resmix)
    : TKQCCShowManagerInterface(Owner, resmix)
    , Manul_Chs(nullptr)
{
    Mng_Mode = ModeNone;
    if (TKQCCPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            ShowCtrl_StdMouseDown(b, x, y);
        };
        v->onMouseMove = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { ShowCtrl_StdMouseMove(x, y); };
    }
}

// ---- loading ------------------------------------------------------------------------

void TKQCCQPStudyMng::start_Position()
{
    show_RecordStart(Manul_Chs.add_stones);
}

bool TKQCCQPStudyMng::Load_QPFile(const QString& filename)
{
    if (Manul_Chs.loadFromFile(filename) < 0)
        return false;
    Index_QPStep = 0;
    Mng_Mode = ModeRecord;
    start_Position();
    return true;
}

bool TKQCCQPStudyMng::Load_QPString(const QString& qpstr, bool jumptoend)
{
    if (Manul_Chs.loadFromString(qpstr, false) < 0)
        return false;
    Add_Marks.clear();
    Index_QPStep = 0;
    Mng_Mode = ModeRecord;
    add_mode = AddNone;
    start_Position();
    if (jumptoend)
        doqp_goEnd();
    return true;
}

bool TKQCCQPStudyMng::Load_QPObject(const TKQCCQiPu* qpobj, bool jumptoend)
{
    if (!qpobj)
        return false;
    Manul_Chs.set_QiPuAttrInfo(qpobj);
    Add_Marks.clear();
    Index_QPStep = 0;
    Mng_Mode = ModeRecord;
    add_mode = AddNone;
    start_Position();
    if (jumptoend)
        doqp_goEnd();
    return true;
}

bool TKQCCQPStudyMng::Load_QPScmDmInfo(const TKQZerinSmcDgm* scminfo)
{
    return scminfo && Load_QPString(scminfo->sdgm_qpinfo, true);
}

// ---- navigation ---------------------------------------------------------------------

void TKQCCQPStudyMng::logic_Next()
{
    const CSCCMovPs& mv = Manul_Chs.stone_id[Index_QPStep];
    go_LogicStone(mv.src_pos, mv.dst_pos);
    ++Index_QPStep;
}

bool TKQCCQPStudyMng::doqp_goNext()
{
    return KQChessStudySteps::next(*this, [this](const CSCCMovPs& mv) { go_Stone(mv.src_pos, mv.dst_pos); });
}

bool TKQCCQPStudyMng::doqp_goNext5()
{
    return KQChessStudySteps::next5(*this);
}

bool TKQCCQPStudyMng::doqp_goEnd()
{
    if (Index_QPStep < 0)
        return false;
    if (record_Count() == 0) {
        to_PaintAddMark();
        return false;
    }
    while (!atEnd())
        logic_Next();
    to_ResizeBdSize();
    return true;
}

bool TKQCCQPStudyMng::doqp_goPres()
{
    if (KQChessStudySteps::back(*this, !the_board.play_history.stone_movs.isEmpty()))
        return true;
    if (Mng_Mode == ModeSetUp)
        return remove_LastStone();
    return false;
}

bool TKQCCQPStudyMng::doqp_goPres5()
{
    if (KQChessStudySteps::back5(*this, !the_board.play_history.stone_movs.isEmpty()))
        return true;
    if (Mng_Mode == ModeSetUp) {
        bool r = false;
        for (int i = 0; i < 5; ++i)
            r = remove_LastStone();
        return r;
    }
    return false;
}

bool TKQCCQPStudyMng::doqp_goStart()
{
    if (Mng_Mode == ModeRecord) {
        Index_QPStep = 0;
        start_Position();
        to_PaintAddMark();
        return true;
    }
    if (Mng_Mode == ModeStudy && Index_StdStep > 0 && !the_board.play_history.stone_movs.isEmpty()) {
        while (Index_StdStep > 0 && go_LogicBackOneStep())
            --Index_StdStep;
        Index_StdStep = 0;
        St_AddMoves.clear();
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    }
    if (Mng_Mode == ModeSetUp) {
        the_board.clear_Board();
        ini_StonesAndData();
        return true;
    }
    return false;
}

bool TKQCCQPStudyMng::doqp_QP_goJump(qint32 stidx)
{
    if (Mng_Mode != ModeRecord || record_Count() == 0 || stidx < 0 || stidx == Index_QPStep)
        return false;
    stidx = qMin(stidx, record_Count());
    while (Index_QPStep < stidx)
        logic_Next();
    while (Index_QPStep > stidx) {
        go_LogicBackOneStep();
        --Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

// ---- study --------------------------------------------------------------------------

bool TKQCCQPStudyMng::do_BeginStudy()
{
    if (Mng_Mode == ModeSetUp) {
        St_BoardStones = the_board.add_stones;
        TKQCCQiPu temp(nullptr);
        temp.set_AddStList(&the_board.add_stones);
        const TKQCCStoneList kept = St_BoardStones;
        Load_QPString(temp.get_SaveQiPuString(), true);
        St_BoardStones = kept;
        St_AddMoves.clear();
    } else if (Mng_Mode == ModeRecord) {
        add_mode = AddNone;
        St_BoardStones.clear();
        St_AddMoves.clear();
        for (const CSCCStone* st : the_board.get_NowBoardStones())
            St_BoardStones.append(CSCCStone(st));
        clear_AddMark();
    } else {
        return false;
    }
    Mng_Mode = ModeStudy;
    Index_StdStep = 0;
    return true;
}

bool TKQCCQPStudyMng::do_EndStudy()
{
    if (Mng_Mode != ModeStudy)
        return false;
    while (Index_StdStep > 0 && go_LogicBackOneStep())
        --Index_StdStep;
    St_AddMoves.clear();
    clear_AddMark();
    Mng_Mode = ModeRecord;
    add_mode = AddNone;
    Index_StdStep = 0;
    sel_pos = KQCC_NOPOS();
    to_ResizeBdSize();
    return true;
}

TKQZerinSmcDgm TKQCCQPStudyMng::get_NowScmDgm(const QString& usid) const
{
    TKQCCQiPu temp(nullptr);
    temp.set_QiPuAttrInfo(&Manul_Chs);
    temp.set_AddStList(&St_BoardStones);
    temp.set_StepList(&St_AddMoves);
    temp.set_AddMarkList(&Add_Marks);
    TKQZerinSmcDgm d;
    d.sdgm_usid = usid;
    d.sdgm_qpinfo = temp.get_SaveQiPuString();
    return d;
}

// ---- set-up -------------------------------------------------------------------------

void TKQCCQPStudyMng::clear_Board()
{
    the_board.clear_Board();
    set_IsRedDown(true);
    sel_pos = KQCC_NOPOS();
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    Mng_Mode = ModeSetUp;
    add_mode = AddNone;
    Index_QPStep = Index_StdStep = -1;
    Add_Marks.clear();
    St_BoardStones.clear();
    St_AddMoves.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    ini_StonesAndData();
    repaint_Mark();
}

bool TKQCCQPStudyMng::set_AddToBoardStone(const CSCCStone* st)
{
    if (!st || st->c_type <= 0 || (st->c_col != KQCC_COL_RED && st->c_col != KQCC_COL_BLACK))
        return false;
    add_stone.set_StData(st);
    return true;
}

bool TKQCCQPStudyMng::place_Stone(const QPoint& b)
{
    if (add_stone.c_type <= 0 || (add_stone.c_col != KQCC_COL_RED && add_stone.c_col != KQCC_COL_BLACK))
        return false;
    if (the_board.add_OneStoneInBD(&add_stone, b)) {
        const QPoint d = disp(b);
        paint_ctrl->Draw_Stone(d.x(), d.y(), add_stone);
        return true;
    }
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(KQRoomHost()->LANG_DIC().ERR_CCHSADSTPOS);
    return false;
}

bool TKQCCQPStudyMng::remove_LastStone()
{
    const CSCCStone st = the_board.del_LastAddOneStone();
    if (!KQCC_OnBoard(st.c_pos))
        return false;
    const QPoint d = disp(st.c_pos);
    paint_ctrl->Dw_ClnStone(d.x(), d.y());
    return true;
}

// ---- marks and display --------------------------------------------------------------

void TKQCCQPStudyMng::clear_AddMark()
{
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
}

void TKQCCQPStudyMng::to_PaintAddMark()
{
    const TKQCCMarkList* marks = nullptr;
    if (Mng_Mode == ModeStudy)
        marks = &Add_Marks;
    else if (Mng_Mode == ModeRecord && atEnd())
        marks = &Manul_Chs.add_marks;
    if (!marks)
        return;
    for (const KQCC_MARK& mk : *marks) {
        const QPoint d = disp(mk.mk_pos);
        paint_ctrl->Draw_ChrMark(d.x(), d.y(), mk.mk_val);
    }
}

void TKQCCQPStudyMng::to_ResizeBdSize()
{
    TKQCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

void TKQCCQPStudyMng::to_PaintBoardCod()
{
    TKQCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

bool TKQCCQPStudyMng::add_Mark(const QPoint& b)
{
    if (Add_Marks.size() >= MaxMarks)
        return false;
    const QString letter(QChar(65 + int(Add_Marks.size())));
    Add_Marks.append(KQCC_MARK{b, letter});
    const QPoint d = disp(b);
    paint_ctrl->Draw_ChrMark(d.x(), d.y(), letter);
    return true;
}

// ---- mouse --------------------------------------------------------------------------

void TKQCCQPStudyMng::ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y)
{
    const QPoint b = picked_BoardPoint(button, x, y);
    if (b != KQCC_NOPOS())
        click_BoardPoint(b);
}

void TKQCCQPStudyMng::click_BoardPoint(const QPoint& b)
{
    if (Mng_Mode == ModeSetUp) {
        if (add_mode == AddLetter)
            add_Mark(b);
        else if (add_mode == AddPiece)
            place_Stone(b);
        return;
    }
    if (Mng_Mode != ModeStudy)
        return;
    if (add_mode == AddLetter) {
        add_Mark(b);
        return;
    }
    if (sel_pos == KQCC_NOPOS()) {
        const CSCCStone& st = the_board.at(b);
        if (st.c_type >= 1 && st.c_col >= 1) {
            sel_pos = b;
            PlaySoundOfSel();
        }
        return;
    }
    study_Move(sel_pos, b);
}

void TKQCCQPStudyMng::study_Move(QPoint s, QPoint b)
{
    const qint32 r = go_Stone(s, b);
    if (r == KQCC_MV_ILLEGAL)
        return;
    St_AddMoves.append(CSCCMovPs(s, b));
    ++Index_StdStep;
    if (r == KQCC_MV_KINGTAKEN || r == KQCC_MV_NOMOVE) {
        show_Note(KQRoomHost() ? KQRoomHost()->LANG_DIC().MSG_CHSKINGBEDD : QString());
        return;
    }
    const CSCCMovPs& last = the_board.play_history.stone_movs.last();
    show_Note(last.mv_rule_rst.isEmpty() ? last.mv_rule_pmt : last.mv_rule_rst);
}

void TKQCCQPStudyMng::show_Note(const QString& note)
{
    if (!note.isEmpty() && toShow_QPStdStpNote)
        toShow_QPStdStpNote(note);
}

void TKQCCQPStudyMng::ShowCtrl_StdMouseMove(int x, int y)
{
    if (Mng_Mode == ModeStudy)
        to_Paint_MouseMove(x, y);
}
