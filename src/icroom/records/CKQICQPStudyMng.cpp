#include "icroom/records/CKQICQPStudyMng.h"

TKQICQPStudyMng::TKQICQPStudyMng(QWidget* owner, TKQGoResourceMIX* resmix) : TKQChessStudyMngOf(owner, resmix)
{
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

void TKQICQPStudyMng::record_Loaded(bool jumptoend)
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
    if (!jumptoend)
        doqp_goStart();
}

// ---- study --------------------------------------------------------------------------

bool TKQICQPStudyMng::do_EndStudy()
{
    if (Mng_Mode != ModeStudy)
        return false;
    clear_AddMark();
    paint_ctrl->clrDraw_StsMarkLayer();
    unwind_Study();
    to_ResizeBdSize();
    leave_Study();
    to_clrMoveMark(false);
    repaint_Mark();
    return true;
}

// ---- set-up -------------------------------------------------------------------------

bool TKQICQPStudyMng::draw_Placed(const QPoint& b)
{
    KQIC_Stone st = add_stone;
    st.c_pos = b;
    if (!the_board.add_OneStoneInBD(st, b))
        return false;
    const QPoint d = toBoard(b);
    paint_ctrl->Draw_Stone(d.x(), d.y(), is_WhiteDown, &the_board);
    return true;
}

void TKQICQPStudyMng::erase_Stone(const QPoint& b)
{
    const QPoint d = toBoard(b);
    paint_ctrl->clrDraw_Stone(d.x(), d.y(), is_WhiteDown, &the_board);
}

// ---- mouse and study moves ----------------------------------------------------------

void TKQICQPStudyMng::ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    const QPoint d = transClickPosToLogicPos(x, y);
    if (d.x() < 0 || d.y() < 0 || d.x() > 7 || d.y() > 7)
        return;
    click_BoardPoint(toBoard(d));
}

void TKQICQPStudyMng::select_Piece(const QPoint& b)
{
    const QPoint d = toBoard(b);
    do_selStone(d.x(), d.y());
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
