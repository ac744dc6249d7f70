#include "icroom/contest/CKQICZRCntGmMng.h"

#include "chess/CKQICBoard.h"

namespace {

const QPoint kNone(-1, -1);

// The record's form of a move's promotion code: 10..13, else none (0).
int recordCode(qint32 code)
{
    return code >= KQIC_MV_PRO_QUEEN && code <= KQIC_MV_PRO_BISHOP ? code : 0;
}

// A recorded move played on a board of the rules alone; the rules' result.
int play_On(TKQICBoard& board, const KQIC_MOVPOS& mv)
{
    KQIC_Stone eat;
    const int r = board.go_Stone(mv.src_pos, mv.dst_pos, eat);
    if (r == KQIC_MV_PROMOTING) {
        const KQIC_Stone& pawn = board.the_borad[mv.dst_pos.x() * 8 + mv.dst_pos.y()];
        const int code = mv.pwn_chg ? mv.pwn_chg : KQIC_MV_PRO_QUEEN;
        board.do_PawnChange(mv.dst_pos,
                            KQIC_Stone{TKQICShowManagerInterface::promotionType(code), mv.dst_pos, pawn.c_col});
    }
    return r;
}

KQIC_MOVPOS move(const QPoint& src, const QPoint& dst, int code)
{
    KQIC_MOVPOS mv;
    mv.src_pos = src;
    mv.dst_pos = dst;
    mv.pwn_chg = recordCode(code);
    return mv;
}

} // namespace

TKQICZRCntGmMng::TKQICZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessCntBoardOf(Owner, resmix)
{
    if (TKQICPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton b, int x, int y) { StMKLayer_MouseDown(b, x, y); };
        v->onMouseMove = [this](Qt::MouseButton, int x, int y) { StMKLayer_MouseMove(x, y); };
        v->onBaseMouseMove = [this](Qt::MouseButton, int x, int y) {
            if (may_Act())
                to_Paint_MouseBaseMove(x, y);
        };
    }
}

void TKQICZRCntGmMng::enter_Moves(const QList<KQIC_MOVPOS>& moves)
{
    TKQICBoard check;
    check.ini_StoneToBoard();
    for (const KQIC_MOVPOS& mv : moves) {
        if (play_On(check, move(mv.src_pos, mv.dst_pos, mv.pwn_chg)) == KQIC_MV_REFUSED) {
            qInfo("contest room %d: the game's move %lld is refused; the rest is left out", Room_ID,
                  qlonglong(Manul_Chs.stone_id.size() + 1));
            break;
        }
        Manul_Chs.stone_id.append(move(mv.src_pos, mv.dst_pos, mv.pwn_chg));
    }
    ini_Board();
}

qint32 TKQICZRCntGmMng::game_GoStone(const QPoint& src, const QPoint& dst, qint32 code)
{
    return receive_Move(move(src, dst, code));
}

bool TKQICZRCntGmMng::record_Takes(const KQIC_MOVPOS& mv) const
{
    TKQICBoard check;
    check.ini_StoneToBoard();
    for (const KQIC_MOVPOS& m : Manul_Chs.stone_id)
        play_On(check, m);
    return play_On(check, mv) != KQIC_MV_REFUSED;
}

qint32 TKQICZRCntGmMng::do_MouseGoStone(const QPoint& dst)
{
    auto [mv, code, result] = go_SelectedTo(dst);
    if (result == KQIC_MV_REFUSED)
        return result;
    const TKQICHistory& h = the_board.play_history;
    if (!h.stone_movs.isEmpty()) {
        mv.is_chk = h.stone_movs.last().is_chk;
        mv.is_kcmv = h.stone_movs.last().is_kcmv;
    }
    mv.pwn_chg = recordCode(code);
    record_OwnMove(mv);
    sel_pos = kNone;
    if (onSelfMove)
        onSelfMove(mv.src_pos, mv.dst_pos, result, mv.pwn_chg ? mv.pwn_chg : -1);
    return result;
}

void TKQICZRCntGmMng::StMKLayer_MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::RightButton || paint_ctrl->is_Moving() || is_GentRunning())
        return;
    const QPoint p = transClickPosToLogicPos(x, y);
    if (is_ICPosValid(p))
        click_BoardSquare(toBoard(p));
}

void TKQICZRCntGmMng::click_BoardSquare(const QPoint& b)
{
    if (!may_Act())
        return;
    const int col = get_StoneCol(b);
    // The base selects by display square (the flip is its own inverse).
    const QPoint d = toBoard(b);
    if (sel_pos == kNone) {
        if (col == self_color)
            do_selStone(d.x(), d.y());
        return;
    }
    // A click on another own piece selects it instead.
    if (col == self_color && b != sel_pos) {
        sel_pos = kNone;
        to_clrMoveMark(true);
        do_selStone(d.x(), d.y());
        return;
    }
    do_MouseGoStone(b);
}

void TKQICZRCntGmMng::StMKLayer_MouseMove(int x, int y)
{
    if (may_Act())
        to_Paint_MouseMove(x, y);
}
