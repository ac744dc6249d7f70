#include "roomkit/boards/CKQICShowManager.h"

#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CDialogPawnChange.h"
#include "roomkit/boards/CKQGoShowManager.h"

namespace {

bool hasPiece(const KQIC_Stone& s)
{
    return s.c_type > 0 && s.c_col > 0;
}

const QPoint kNone(-1, -1);

} // namespace

TKQICShowManagerInterface::TKQICShowManagerInterface(QWidget* parent, TKQGoResourceMIX* resmix, bool issmallboard)
    : ctl_parent(parent)
    , Resource_Mix(resmix)
{
    paint_ctrl = std::make_unique<TKQICPaintCtrl>(parent, resmix, issmallboard);
    paint_ctrl->playWave = [this](const QByteArray& w) { play(w); };
    set_IsWhiteDown(true);
    paint_ctrl->set_IsDrawBoardCod(false);
    last_MovPos.src_pos = last_MovPos.dst_pos = kNone;
    ctltm_gent.setInterval(100);
    QObject::connect(&ctltm_gent, &QTimer::timeout, [this] { on_GentTick(); });
}

TKQICShowManagerInterface::~TKQICShowManagerInterface()
{
    ctltm_gent.stop();
}

int TKQICShowManagerInterface::promotionCode(int type)
{
    switch (type) {
    case KQIC_QUEEN:
        return KQIC_MV_PRO_QUEEN;
    case KQIC_ROOK:
        return KQIC_MV_PRO_ROOK;
    case KQIC_KNIGHT:
        return KQIC_MV_PRO_KNIGHT;
    case KQIC_BISHOP:
        return KQIC_MV_PRO_BISHOP;
    default:
        return -1;
    }
}

int TKQICShowManagerInterface::promotionType(int code)
{
    switch (code) {
    case KQIC_MV_PRO_QUEEN:
        return KQIC_QUEEN;
    case KQIC_MV_PRO_ROOK:
        return KQIC_ROOK;
    case KQIC_MV_PRO_KNIGHT:
        return KQIC_KNIGHT;
    case KQIC_MV_PRO_BISHOP:
        return KQIC_BISHOP;
    default:
        return 0;
    }
}

void TKQICShowManagerInterface::play(const QByteArray& wave)
{
    if (!is_SoundAffect || wave.isEmpty())
        return;
    if (playWave)
        playWave(wave);
    else
        TKQGoShowSound::play(wave);
}

void TKQICShowManagerInterface::play_Kind(int kind)
{
    if (!Resource_Mix)
        return;
    if (kind == 1)
        play(Resource_Mix->WAVEHANDLE_IC_GO);
    else if (kind == 2)
        play(Resource_Mix->WAVEHANDLE_IC_EAT);
    else if (kind == 3)
        play(Resource_Mix->WAVEHANDLE_IC_CHK);
}

void TKQICShowManagerInterface::PlaySoundOfSel()
{
    if (Resource_Mix)
        play(Resource_Mix->WAVEHANDLE_IC_SEL);
}

// ---- moves --------------------------------------------------------------------------

void TKQICShowManagerInterface::start_Gent(bool sounddue)
{
    show_gtct = 0;
    gent_ndsd = sounddue;
    ctltm_gent.start();
}

void TKQICShowManagerInterface::stop_Gent()
{
    to_clrMoveMark(true);
    ctltm_gent.stop();
}

int TKQICShowManagerInterface::go_ShowStone(const KQIC_MOVPOS& move)
{
    const QPoint from = move.src_pos, to = move.dst_pos;
    Gent_Col = get_StoneCol(from);
    KQIC_Stone eat;
    const int r = the_board.go_Stone(from, to, eat);
    if (r == KQIC_MV_REFUSED) {
        to_clrMoveMark(true);
        sel_pos = kNone;
        return r;
    }
    if (hasPiece(eat)) {
        QList<KQIC_Stone>& list = eat.c_col == KQIC_WHITE ? deadlst_wt : deadlst_bk;
        list.append(eat);
        if (is_DrawDeadStone)
            paint_ctrl->Draw_NMDeadInBoard(eat, int(list.size()) - 1, is_WhiteDown);
    }
    last_MovPos.src_pos = from;
    last_MovPos.dst_pos = to;
    if (ctltm_gent.isActive())
        stop_Gent();
    const KQIC_Stone moved = the_board.the_borad[to.x() * 8 + to.y()];
    int kind = -2;
    if (!is_SoundAffect)
        kind = -1;
    else if (r == KQIC_MV_PLAIN)
        kind = 1;
    else if (r == KQIC_MV_CAPTURE || r == KQIC_MV_KINGTAKEN)
        kind = 2;
    else if (r == KQIC_MV_CHECK)
        kind = 3;
    if (kind != -2)
        paint_ctrl->Draw_StoneMove(move, moved, eat, &MovMarkList, is_WhiteDown, &the_board, kind);
    if (r == KQIC_MV_PROMOTING) {
        paint_ctrl->clrDraw_Stone(from.x(), from.y(), is_WhiteDown, &the_board);
        paint_ctrl->Draw_Stone(to.x(), to.y(), is_WhiteDown, &the_board);
        to_clrMoveMark(true);
        sel_pos = kNone;
        if (Resource_Mix)
            play(hasPiece(eat) ? Resource_Mix->WAVEHANDLE_IC_EAT : Resource_Mix->WAVEHANDLE_IC_GO);
        return r;
    }
    if (r == KQIC_MV_CASTLE) {
        // The rook is put in its place at once; the king's move is the one that slides and
        // keeps the last-move marks, as the player made it.
        const KQIC_MOVPOS king = the_board.KCMOV_Jiang, rook = the_board.KCMOV_Che;
        paint_ctrl->clrDraw_Stone(rook.src_pos.x(), rook.src_pos.y(), is_WhiteDown, &the_board);
        paint_ctrl->Draw_Stone(rook.dst_pos.x(), rook.dst_pos.y(), is_WhiteDown, &the_board);
        const QPoint rt = rook.dst_pos, kt = king.dst_pos;
        const KQIC_Stone kingSt = is_ICPosValid(kt) ? the_board.the_borad[kt.x() * 8 + kt.y()] : KQIC_Stone{};
        paint_ctrl->Draw_StoneMove(king, kingSt, KQIC_Stone{}, &MovMarkList, is_WhiteDown, &the_board,
                                   is_SoundAffect ? 1 : -1);
        const QPoint king2 = Gent_Col == KQIC_BLACK ? the_board.WHITEJIANG_POS : the_board.BKJIANG_POS;
        MovMarkList.clear();
        sel_pos = kNone;
        if (is_ICPosValid(rt) && is_ICPosValid(king2) && the_board.go_VirtualStone(rt, king2) == KQIC_MV_KINGTAKEN) {
            start_Gent(true);
            return KQIC_MV_CHECK;
        }
        return r;
    }
    MovMarkList.clear();
    sel_pos = kNone;
    if (r == KQIC_MV_KINGTAKEN || r == KQIC_MV_VIOLATION)
        return r;
    if (r == KQIC_MV_CHECK) {
        start_Gent(false);
    } else if (the_board.is_WillLose(get_OppositeICCol(Gent_Col))) {
        // A check uncovered by another piece: the board's result speaks of the moved piece.
        play_Kind(3);
        start_Gent(false);
    }
    return r;
}

int TKQICShowManagerInterface::finish_Move(int r, int mover)
{
    const int opp = get_OppositeICCol(mover);
    if (opp > 0 && the_board.is_BiHe(opp)) {
        if (the_board.is_WillLose(opp)) {
            the_board.do_PgnLastMove_Rst(mover, false, false);
            return KQIC_MV_CHECKMATE;
        }
        the_board.do_PgnLastMove_Rst(mover, true, true);
        return KQIC_MV_STALEMATE;
    }
    return r;
}

int TKQICShowManagerInterface::dotrs_GoStoneSelf(const KQIC_MOVPOS& move, int& code)
{
    const int mover = get_StoneCol(move.src_pos);
    if (mover <= 0)
        return KQIC_MV_REFUSED;
    int r = go_ShowStone(move);
    if (r == KQIC_MV_REFUSED || r == KQIC_MV_KINGTAKEN)
        return r;
    if (r == KQIC_MV_PROMOTING) {
        KQIC_Stone piece;
        do_PawnChangeSelf(move.dst_pos.x(), move.dst_pos.y(), piece);
        code = promotionCode(piece.c_type);
        r = code;
    }
    return finish_Move(r, mover);
}

auto TKQICShowManagerInterface::go_SelectedTo(const QPoint& square) -> SelfMove
{
    SelfMove m;
    m.mv.src_pos = sel_pos;
    m.mv.dst_pos = square;
    m.result = dotrs_GoStoneSelf(m.mv, m.code);
    return m;
}

int TKQICShowManagerInterface::dotrs_GoStoneOther(const KQIC_MOVPOS& move, int code)
{
    const int mover = get_StoneCol(move.src_pos);
    if (mover <= 0)
        return KQIC_MV_REFUSED;
    int r = go_ShowStone(move);
    if (r == KQIC_MV_REFUSED || r == KQIC_MV_KINGTAKEN)
        return r;
    if (r == KQIC_MV_PROMOTING) {
        do_PawnChangeOther(move.dst_pos.x(), move.dst_pos.y(), code);
        r = code;
    }
    return finish_Move(r, mover);
}

int TKQICShowManagerInterface::go_LogicStone(const KQIC_MOVPOS& move)
{
    const int mover = get_StoneCol(move.src_pos);
    if (mover <= 0)
        return KQIC_MV_REFUSED;
    KQIC_Stone eat;
    int r = the_board.go_Stone(move.src_pos, move.dst_pos, eat);
    if (r == KQIC_MV_REFUSED)
        return r;
    if (hasPiece(eat))
        (eat.c_col == KQIC_WHITE ? deadlst_wt : deadlst_bk).append(eat);
    last_MovPos.src_pos = move.src_pos;
    last_MovPos.dst_pos = move.dst_pos;
    if (r == KQIC_MV_PROMOTING) {
        do_LogicPawnChange(move.dst_pos.x(), move.dst_pos.y(), move.pwn_chg);
        r = move.pwn_chg;
    }
    if (r == KQIC_MV_KINGTAKEN)
        return r;
    return finish_Move(r, mover);
}

void TKQICShowManagerInterface::check_AfterPromotion(const QPoint& sq, int colour)
{
    const QPoint king = colour == KQIC_WHITE ? the_board.BKJIANG_POS : the_board.WHITEJIANG_POS;
    if (!is_ICPosValid(king) || the_board.go_VirtualStone(sq, king) != KQIC_MV_KINGTAKEN)
        return;
    the_board.do_PawnChange_Chk(3);
    Gent_Col = colour;
    show_gtct = 0;
    ctltm_gent.start();
    play_Kind(3);
}

void TKQICShowManagerInterface::do_PawnChangeSelf(int x, int y, KQIC_Stone& piece)
{
    piece = KQIC_Stone{0, kNone, 0};
    const QPoint sq(x, y);
    const int col = pawn_ColAt(sq);
    if (col <= 0)
        return;
    int type = choosePawnChange ? choosePawnChange(col) : TDialogPawnChange::ask(ctl_parent, col);
    if (type < KQIC_QUEEN || type > KQIC_ROOK)
        type = KQIC_QUEEN;
    piece = KQIC_Stone{type, sq, col};
    the_board.do_PawnChange(sq, piece);
    paint_ctrl->Draw_Stone(x, y, is_WhiteDown, &the_board);
    check_AfterPromotion(sq, col);
}

void TKQICShowManagerInterface::do_PawnChangeOther(int x, int y, int code)
{
    const int col = logic_PawnChange(QPoint(x, y), code);
    if (col <= 0)
        return;
    paint_ctrl->Draw_Stone(x, y, is_WhiteDown, &the_board);
    check_AfterPromotion(QPoint(x, y), col);
}

void TKQICShowManagerInterface::do_LogicPawnChange(int x, int y, int code)
{
    logic_PawnChange(QPoint(x, y), code);
}

int TKQICShowManagerInterface::pawn_ColAt(const QPoint& sq) const
{
    if (!is_ICPosValid(sq))
        return 0;
    const KQIC_Stone& pawn = the_board.the_borad[sq.x() * 8 + sq.y()];
    return pawn.c_type == KQIC_PAWN && pawn.c_col > 0 ? pawn.c_col : 0;
}

int TKQICShowManagerInterface::logic_PawnChange(const QPoint& sq, int code)
{
    const int col = pawn_ColAt(sq);
    if (col > 0)
        the_board.do_PawnChange(sq, KQIC_Stone{promotionType(code), sq, col});
    return col;
}

bool TKQICShowManagerInterface::undo_Step(Undone& u)
{
    KQIC_MOVPOS lstmv;
    if (!the_board.go_OneBackSt(u.dst, u.src, u.dstst, u.srcst, lstmv, u.dscche, u.srcche))
        return false;
    sel_pos = kNone;
    const auto& h = the_board.play_history.stone_movs;
    last_MovPos.src_pos = h.isEmpty() ? kNone : h.last().src_pos;
    last_MovPos.dst_pos = h.isEmpty() ? kNone : h.last().dst_pos;
    if (hasPiece(u.dstst)) {
        QList<KQIC_Stone>& list = u.dstst.c_col == KQIC_WHITE ? deadlst_wt : deadlst_bk;
        if (!list.isEmpty()) {
            list.removeLast();
            u.deadLeft = int(list.size());
        }
    }
    return true;
}

bool TKQICShowManagerInterface::goBack_OneStepBase()
{
    Undone u;
    if (!undo_Step(u))
        return false;
    paint_ctrl->clrDraw_Stone(u.dst.x(), u.dst.y(), is_WhiteDown, &the_board);
    if (hasPiece(u.dstst) && is_ICPosValid(u.dstst.c_pos))
        paint_ctrl->Draw_Stone(u.dstst.c_pos.x(), u.dstst.c_pos.y(), is_WhiteDown, &the_board);
    paint_ctrl->Draw_Stone(u.src.x(), u.src.y(), is_WhiteDown, &the_board);
    if (u.dscche.c_type == KQIC_ROOK && u.srcche.c_type == KQIC_ROOK) {
        paint_ctrl->clrDraw_Stone(u.dscche.c_pos.x(), u.dscche.c_pos.y(), is_WhiteDown, &the_board);
        paint_ctrl->Draw_Stone(u.srcche.c_pos.x(), u.srcche.c_pos.y(), is_WhiteDown, &the_board);
    }
    to_clrMoveMark(true);
    repaint_Mark();
    if (u.deadLeft >= 0 && is_DrawDeadStone)
        paint_ctrl->Draw_ClrNMDeadInBoard(u.dstst.c_col, u.deadLeft, is_WhiteDown);
    return true;
}

bool TKQICShowManagerInterface::go_LogicBackOneStep()
{
    Undone u;
    return undo_Step(u);
}

// ---- selection and marks ------------------------------------------------------------

void TKQICShowManagerInterface::do_selStone(int col, int row)
{
    if (sel_pos != kNone)
        return;
    const QPoint b = toBoard(QPoint(col, row));
    if (get_StoneCol(b) <= 0)
        return;
    paint_ctrl->to_StopMoveStone();
    sel_pos = b;
    const QList<QPoint> targets = the_board.CanMove_Stone(b);
    if (targets.isEmpty()) {
        sel_pos = kNone;
        return;
    }
    PlaySoundOfSel();
    MovMarkList.clear();
    MovMarkList.append(b);
    MovMarkList.append(targets);
    to_PaintMoveMark();
}

void TKQICShowManagerInterface::to_PaintMoveMark()
{
    paint_ctrl->Draw_MoveMarks(&MovMarkList, &the_board, is_WhiteDown);
}

void TKQICShowManagerInterface::to_clrMoveMark(bool repaint)
{
    if (repaint)
        paint_ctrl->clrDraw_MoveMarks(&MovMarkList, &the_board, is_WhiteDown);
    MovMarkList.clear();
}

void TKQICShowManagerInterface::draw_LastMarks()
{
    const QPoint s = last_MovPos.src_pos, d = last_MovPos.dst_pos;
    if (!is_ICPosValid(s) || !is_ICPosValid(d))
        return;
    const QPoint ds = toBoard(s), dd = toBoard(d);
    paint_ctrl->Draw_MouseMark(ds.x(), ds.y(), 1);
    paint_ctrl->Draw_MouseMark(dd.x(), dd.y(), 2);
}

void TKQICShowManagerInterface::repaint_Mark()
{
    mouse_X = mouse_Y = -1;
    paint_ctrl->clrDraw_StsMarkLayer();
    draw_LastMarks();
    if (!MovMarkList.isEmpty())
        to_PaintMoveMark();
}

void TKQICShowManagerInterface::to_Paint_MouseMove(int x, int y)
{
    if (paint_ctrl->is_Moving() || ctltm_gent.isActive())
        return;
    const QPoint p = transClickPosToLogicPos(x, y);
    mouse_X = p.x();
    mouse_Y = p.y();
    paint_ctrl->clrDraw_StsMarkLayer();
    draw_LastMarks();
    TKQICPaintView* v = paint_ctrl->view();
    if (is_ICPosValid(p)) {
        paint_ctrl->Draw_MouseMark(p.x(), p.y(), 3);
        if (v && Resource_Mix)
            v->setCursor(Resource_Mix->CURSOR_BK);
    } else if (v && Resource_Mix) {
        v->setCursor(Resource_Mix->CURSOR_KQ);
    }
}

void TKQICShowManagerInterface::to_Paint_MouseBaseMove(int, int)
{
    if (paint_ctrl->is_Moving() || ctltm_gent.isActive() || mouse_X < 0 || mouse_Y < 0)
        return;
    mouse_X = mouse_Y = -1;
    paint_ctrl->clrDraw_StsMarkLayer();
    draw_LastMarks();
}

QPoint TKQICShowManagerInterface::transClickPosToLogicPos(int x, int y) const
{
    const int u = paint_ctrl->ST_UnitSz;
    if (x < 0 || y < 0 || u <= 0)
        return kNone;
    return QPoint(x / u, y / u);
}

void TKQICShowManagerInterface::on_GentTick()
{
    if (paint_ctrl->is_Moving())
        return;
    if (MovMarkList.isEmpty() && Gent_Col > 0) {
        const QPoint king = Gent_Col == KQIC_WHITE ? the_board.BKJIANG_POS : the_board.WHITEJIANG_POS;
        if (is_ICPosValid(king)) {
            MovMarkList.append(king);
            to_PaintMoveMark();
        }
    }
    if (gent_ndsd) {
        play_Kind(3);
        gent_ndsd = false;
    }
    if (++show_gtct > 9)
        stop_Gent();
}

// ---- captured pieces and display ----------------------------------------------------

void TKQICShowManagerInterface::draw_DeadList()
{
    if (is_DrawDeadStone)
        paint_ctrl->Draw_NMDeadInBoard(&deadlst_bk, &deadlst_wt, is_WhiteDown);
}

void TKQICShowManagerInterface::draw_DeadListInCod()
{
    if (is_DrawDeadStone)
        paint_ctrl->Draw_NMDeadInBoard(is_WhiteDown ? &deadlst_wt : &deadlst_bk, is_WhiteDown);
}

void TKQICShowManagerInterface::ini_StonesAndData()
{
    sel_pos = kNone;
    last_MovPos.src_pos = last_MovPos.dst_pos = kNone;
    mouse_X = mouse_Y = -1;
    MovMarkList.clear();
    deadlst_bk.clear();
    deadlst_wt.clear();
    paint_ctrl->to_StopMoveStone();
    paint_ctrl->ini_DrawBoard(is_WhiteDown);
    paint_ctrl->Draw_RepaintAll(&the_board, is_WhiteDown);
    repaint_Mark();
    ctltm_gent.stop();
    paint_ctrl->clrDraw_MoveStoneImg();
}

void TKQICShowManagerInterface::ini_Board()
{
    the_board.ini_StoneToBoard();
    ini_StonesAndData();
}

void TKQICShowManagerInterface::set_Resize()
{
    paint_ctrl->ini_DrawBoard(is_WhiteDown);
    paint_ctrl->Draw_RepaintAll(&the_board, is_WhiteDown);
    draw_DeadList();
    repaint_Mark();
}

void TKQICShowManagerInterface::set_IsWhiteDown(bool b)
{
    is_WhiteDown = b;
    paint_ctrl->set_IsWhiteDown(b);
}

void TKQICShowManagerInterface::to_PaintBoardCod()
{
    const bool on = !is_DrawBoardCod;
    is_DrawBoardCod = on;
    paint_ctrl->set_IsDrawBoardCod(on);
    if (on) {
        paint_ctrl->set_IsWhiteDown(is_WhiteDown);
        paint_ctrl->Draw_BoardCod();
    } else {
        paint_ctrl->clnDraw_BoardCod();
        draw_DeadListInCod();
    }
}

void TKQICShowManagerInterface::set_StoneSoundAffect(bool b)
{
    is_SoundAffect = b;
    paint_ctrl->set_StoneSoundAffect(b);
}

int TKQICShowManagerInterface::get_StoneCol(const QPoint& square) const
{
    if (!is_ICPosValid(square))
        return -1;
    const KQIC_Stone& s = the_board.the_borad[square.x() * 8 + square.y()];
    return hasPiece(s) && (s.c_col == KQIC_WHITE || s.c_col == KQIC_BLACK) ? s.c_col : -1;
}

int TKQICShowManagerInterface::get_SysRuleJd_MngMk() const
{
    const int m = the_board.SRule_Mk;
    if (m >= KQIC_SR_DRAW_FIFTY && m <= KQIC_SR_DRAW_MATERIAL)
        return 2;
    if (m == KQIC_SR_WARN_FIFTY || m == KQIC_SR_WARN_REPEAT)
        return 1;
    return 0;
}
