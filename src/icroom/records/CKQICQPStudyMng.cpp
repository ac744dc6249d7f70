#include "icroom/records/CKQICQPStudyMng.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/records/CKQChessStudyKit.h"
#include "roomkit/host/CKQRoomHost.h"

TKQICQPStudyMng::TKQICQPStudyMng(QWidget* owner, TKQGoResourceMIX* resmix) : TKQICShowManagerInterface(owner, resmix)
{
    Mng_Mode = ModeNone;
    if (TKQICPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, int x, int y) { ShowCtrl_StdMouseDown(b, x, y); };
        v->onMouseMove = [this](Qt::MouseButton, int x, int y) { ShowCtrl_StdMouseMove(x, y); };
    }
}

// ---- loading ------------------------------------------------------------------------

void TKQICQPStudyMng::start_Position()
{
    if (!Manul_Chs.add_stones.isEmpty())
        the_board.ini_BoardByAddStones(&Manul_Chs.add_stones);
    else
        the_board.ini_StoneToBoard();
    sel_pos = QPoint(-1, -1);
    ini_StonesAndData();
}

void TKQICQPStudyMng::build_Pgn()
{
    QString side = QStringLiteral(" w ");
    bool whiteFirst = true;
    if (!Manul_Chs.add_stones.isEmpty())
        side = the_board.get_StoneColStr_Pgn(
            Manul_Chs.stone_id.isEmpty() ? QPoint(-1, -1) : Manul_Chs.stone_id.first().src_pos, whiteFirst);
    // Every load lets the board write the move texts, so that the PGN text never holds
    // empty moves (a record that came with a PGN text included).
    the_board.Is_BeTrsPgnQP = false;
    doqp_goEnd();
    if (Manul_Chs.add_stones.isEmpty())
        Manul_Chs.PgnFile_DoCreate(the_board.play_history.stone_movs_pgn, true);
    else
        Manul_Chs.PgnFile_DoCreate(the_board.PgnStr_Fen, side, the_board.PgnStr_Fen_KCMV,
                                   the_board.play_history.stone_movs_pgn, whiteFirst);
    the_board.Is_BeTrsPgnQP = true;
}

bool TKQICQPStudyMng::after_Load(bool clearMarks, bool jumptoend)
{
    if (clearMarks) {
        Add_Marks.clear();
        add_mode = AddNone;
    }
    Index_QPStep = 0;
    Mng_Mode = ModeRecord;
    start_Position();
    build_Pgn();
    if (!jumptoend)
        doqp_goStart();
    return true;
}

bool TKQICQPStudyMng::Load_QPFile(const QString& filename, bool jumptoend)
{
    if (Manul_Chs.loadFromFile(filename) < 0)
        return false;
    return after_Load(false, jumptoend);
}

bool TKQICQPStudyMng::Load_QPString(const QString& qpstr, bool jumptoend)
{
    if (Manul_Chs.loadFromString(qpstr, false) < 0)
        return false;
    return after_Load(true, jumptoend);
}

bool TKQICQPStudyMng::Load_QPObject(const TKQICQiPu* qpobj, bool jumptoend)
{
    if (!qpobj)
        return false;
    Manul_Chs.set_QiPuAttrInfo(qpobj);
    return after_Load(true, jumptoend);
}

bool TKQICQPStudyMng::Load_QPScmDmInfo(const TKQZerinSmcDgm* scminfo)
{
    if (!scminfo || !Load_QPString(scminfo->sdgm_qpinfo, true))
        return false;
    Manul_Chs.PgnFile_ChgRstClrDsc(scminfo->sdgm_note);
    return true;
}

// ---- navigation ---------------------------------------------------------------------

void TKQICQPStudyMng::logic_Next()
{
    go_LogicStone(Manul_Chs.stone_id[Index_QPStep]);
    ++Index_QPStep;
}

bool TKQICQPStudyMng::doqp_goNext()
{
    return KQChessStudySteps::next(*this, [this](const KQIC_MOVPOS& mv) { dotrs_GoStoneOther(mv, mv.pwn_chg); });
}

bool TKQICQPStudyMng::doqp_goNext5()
{
    return KQChessStudySteps::next5(*this);
}

bool TKQICQPStudyMng::doqp_goEnd()
{
    if (record_Count() == 0) {
        to_PaintAddMark();
        return false;
    }
    while (!atEnd())
        logic_Next();
    to_ResizeBdSize();
    return true;
}

bool TKQICQPStudyMng::doqp_goPres()
{
    if (KQChessStudySteps::back(*this, get_HisStoneMVCount() > 0))
        return true;
    if (Mng_Mode == ModeSetUp)
        return del_LastSetupStone();
    return false;
}

bool TKQICQPStudyMng::doqp_goPres5()
{
    if (KQChessStudySteps::back5(*this, get_HisStoneMVCount() > 0))
        return true;
    if (Mng_Mode == ModeSetUp) {
        bool r = false;
        for (int i = 0; i < 5; ++i)
            r = del_LastSetupStone() || r;
        return r;
    }
    return false;
}

bool TKQICQPStudyMng::doqp_goStart()
{
    if (Mng_Mode == ModeRecord) {
        Index_QPStep = 0;
        start_Position();
        to_PaintAddMark();
        return true;
    }
    if (Mng_Mode == ModeStudy) {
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

bool TKQICQPStudyMng::doqp_QP_goJump(int stidx)
{
    if (Mng_Mode != ModeRecord || record_Count() == 0 || stidx < 0 || stidx == Index_QPStep)
        return false;
    stidx = qMin(stidx, record_Count());
    if (stidx == Index_QPStep)
        return false;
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

bool TKQICQPStudyMng::do_BeginStudy()
{
    if (Mng_Mode == ModeSetUp) {
        const QList<KQIC_Stone> composed = the_board.add_stones;
        TKQICQiPu temp;
        temp.set_AddStList(&composed);
        if (!Load_QPString(temp.get_SaveQiPuString(), true))
            return false;
        St_BoardStones = composed;
        St_AddMoves.clear();
    } else if (Mng_Mode == ModeRecord) {
        add_mode = AddNone;
        St_BoardStones = the_board.get_NowBoardStones();
        St_AddMoves.clear();
        clear_AddMark();
    } else {
        return false;
    }
    Mng_Mode = ModeStudy;
    Index_StdStep = 0;
    return true;
}

bool TKQICQPStudyMng::do_EndStudy()
{
    if (Mng_Mode != ModeStudy)
        return false;
    clear_AddMark();
    paint_ctrl->clrDraw_StsMarkLayer();
    doqp_goStart();
    Mng_Mode = ModeRecord;
    add_mode = AddNone;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    to_clrMoveMark(false);
    repaint_Mark();
    return true;
}

TKQZerinSmcDgm TKQICQPStudyMng::get_NowScmDgm(const QString& usid) const
{
    TKQICQiPu temp;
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

void TKQICQPStudyMng::clear_Board()
{
    the_board.clear_Board();
    set_IsWhiteDown(true);
    sel_pos = QPoint(-1, -1);
    Mng_Mode = ModeSetUp;
    add_mode = AddNone;
    Index_QPStep = Index_StdStep = -1;
    Add_Marks.clear();
    St_BoardStones.clear();
    St_AddMoves.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    ini_StonesAndData();
}

bool TKQICQPStudyMng::set_AddToBoardStone(const KQIC_Stone& st)
{
    if (st.c_type <= 0 || (st.c_col != KQIC_WHITE && st.c_col != KQIC_BLACK))
        return false;
    add_stone = st;
    return true;
}

bool TKQICQPStudyMng::add_SetupStone(const QPoint& b)
{
    if (add_stone.c_type <= 0 || (add_stone.c_col != KQIC_WHITE && add_stone.c_col != KQIC_BLACK))
        return false;
    KQIC_Stone st = add_stone;
    st.c_pos = b;
    if (the_board.add_OneStoneInBD(st, b)) {
        const QPoint d = disp(b);
        paint_ctrl->Draw_Stone(d.x(), d.y(), is_WhiteDown, &the_board);
        return true;
    }
    if (KQRoomHost())
        KQRoomHost()->Show_KQFMsgDlg(KQRoomHost()->LANG_DIC().ERR_ICHSADSTPOS);
    return false;
}

bool TKQICQPStudyMng::del_LastSetupStone()
{
    const KQIC_Stone st = the_board.del_LastAddOneStone();
    if (!TKQICBoard::is_CorctPos(st.c_pos.x(), st.c_pos.y()) || st.c_type <= 0)
        return false;
    const QPoint d = disp(st.c_pos);
    paint_ctrl->clrDraw_Stone(d.x(), d.y(), is_WhiteDown, &the_board);
    return true;
}

// ---- marks and display --------------------------------------------------------------

void TKQICQPStudyMng::clear_AddMark()
{
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
}

void TKQICQPStudyMng::to_PaintAddMark()
{
    const QList<KQIC_MARK>* marks = nullptr;
    if (Mng_Mode == ModeStudy)
        marks = &Add_Marks;
    else if (Mng_Mode == ModeRecord && atEnd())
        marks = &Manul_Chs.add_marks;
    if (!marks)
        return;
    for (const KQIC_MARK& mk : *marks) {
        const QPoint d = disp(mk.mk_pos);
        paint_ctrl->Draw_ChrMark(d.x(), d.y(), mk.mk_val);
    }
}

void TKQICQPStudyMng::to_ResizeBdSize()
{
    TKQICShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

bool TKQICQPStudyMng::add_ChrMark(const QPoint& b)
{
    if (Add_Marks.size() >= MaxMarks)
        return false;
    const QString letter(QChar(u'A' + int(Add_Marks.size())));
    Add_Marks.append(KQIC_MARK{b, letter});
    const QPoint d = disp(b);
    paint_ctrl->Draw_ChrMark(d.x(), d.y(), letter);
    return true;
}

// ---- mouse --------------------------------------------------------------------------

void TKQICQPStudyMng::ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    const QPoint d = transClickPosToLogicPos(x, y);
    if (d.x() < 0 || d.y() < 0 || d.x() > 7 || d.y() > 7)
        return;
    click_BoardSquare(toBoard(d));
}

void TKQICQPStudyMng::click_BoardSquare(const QPoint& b)
{
    if (Mng_Mode == ModeSetUp) {
        if (add_mode == AddLetter)
            add_ChrMark(b);
        else if (add_mode == AddPiece)
            add_SetupStone(b);
        return;
    }
    if (Mng_Mode != ModeStudy || paint_ctrl->is_Moving() || is_GentRunning())
        return;
    if (add_mode == AddLetter) {
        add_ChrMark(b);
        return;
    }
    if (sel_pos.x() < 0) {
        const KQIC_Stone& st = the_board.the_borad[b.x() * 8 + b.y()];
        if (st.c_type >= 1 && st.c_col >= 1) {
            const QPoint d = disp(b);
            do_selStone(d.x(), d.y());
        }
        return;
    }
    study_Move(sel_pos, b);
}

void TKQICQPStudyMng::study_Move(const QPoint& s, const QPoint& b)
{
    KQIC_MOVPOS mv;
    mv.src_pos = s;
    mv.dst_pos = b;
    mv.pwn_chg = -1;
    int code = -1;
    const int r = dotrs_GoStoneSelf(mv, code);
    if (r == KQIC_MV_REFUSED)
        return;
    mv.pwn_chg = code >= 10 && code <= 13 ? code : -1;
    mv.is_kcmv = r == KQIC_MV_CASTLE;
    St_AddMoves.append(mv);
    ++Index_StdStep;
    if (the_board.SRule_Mk >= 101)
        show_Note(the_board.SRule_Nt);
    if (!KQRoomHost())
        return;
    const TKQGOLangDic& L = KQRoomHost()->LANG_DIC();
    if (r == KQIC_MV_KINGTAKEN)
        show_Note(L.MSG_CHSKILLKING);
    else if (r == KQIC_MV_CHECKMATE)
        show_Note(L.MSG_CHSKINGBEDD);
    else if (r == KQIC_MV_STALEMATE)
        show_Note(L.MSG_CHSBIHE);
}

void TKQICQPStudyMng::show_Note(const QString& note)
{
    if (!note.isEmpty() && toShow_QPStdStpNote)
        toShow_QPStdStpNote(note);
}

void TKQICQPStudyMng::ShowCtrl_StdMouseMove(int x, int y)
{
    if (Mng_Mode == ModeStudy)
        to_Paint_MouseMove(x, y);
}
