#include "icroom/broadcast/CKQICBocBoards.h"

#include "beans/CKQIChsTrsBean.h"
#include "roomkit/boards/CKQICPaintCtrl.h"

KQIC_MOVPOS kqICMove(int srcx, int srcy, int dstx, int dsty, int code)
{
    KQIC_MOVPOS mv;
    mv.src_pos = QPoint(srcx, srcy);
    mv.dst_pos = QPoint(dstx, dsty);
    mv.pwn_chg = code > 0 ? code : 0;
    return mv;
}

bool KQICBocBoard::play(TKQICShowManagerInterface& m, const KQIC_MOVPOS& mv, bool painted)
{
    const int r = painted ? m.dotrs_GoStoneOther(mv, mv.pwn_chg) : m.go_LogicStone(mv);
    return r != KQIC_MV_REFUSED;
}

void KQICBocBoard::toOpening(TKQICShowManagerInterface& m)
{
    m.the_board.clear_Board();
    m.sel_pos = QPoint(-1, -1);
    m.last_MovPos = KQIC_MOVPOS();
    m.deadlst_bk.clear();
    m.deadlst_wt.clear();
    m.ini_Board();
    m.set_Resize();
}

// ---- the small live board -------------------------------------------------------------

TKQICSmallBDMng::TKQICSmallBDMng(QWidget* Owner, TKQGoResourceMIX* resmix)
    : TKQICShowManagerInterface(Owner, resmix, true)
{
    set_IsWhiteDown(true);
    set_StoneSoundAffect(false);
}

void TKQICSmallBDMng::set_MngIniInfo(int gmmod, const QList<KQIC_MOVPOS>& strec)
{
    Now_Mod = gmmod;
    if (gmmod == KQBocGame::NotStarted)
        return;
    KQICBocBoard::toOpening(*this);
    for (const KQIC_MOVPOS& mv : strec)
        go_LogicStone(mv);
    set_Resize();
}

void TKQICSmallBDMng::game_Start()
{
    Now_Mod = KQBocGame::Playing;
    KQICBocBoard::toOpening(*this);
}

int TKQICSmallBDMng::rec_GoStone(const KQIC_MOVPOS& move)
{
    const int r = dotrs_GoStoneOther(move, move.pwn_chg);
    sel_pos = QPoint(-1, -1);
    return r;
}

std::unique_ptr<TKQICQiPu> TKQICSmallBDMng::get_NowStdyDlgQPString() const
{
    const QList<KQIC_MOVPOS>& moves = the_board.play_history.stone_movs;
    if (moves.isEmpty())
        return nullptr;
    auto rec = std::make_unique<TKQICQiPu>();
    rec->set_StepList(&moves);
    return rec;
}

void TKQICSmallBDMng::fill_Pgn(TKQICQiPu& rec) const
{
    QList<KQIC_PGNMOV> pgn = the_board.play_history.stone_movs_pgn;
    if (Now_Mod == KQBocGame::Over)
        rec.PgnFile_DoCreate_Boc(pgn);
    else
        rec.PgnFile_DoCreate(pgn, true);
}

// ---- the commentator's board ------------------------------------------------------------

TKQICVRGmBocMng::TKQICVRGmBocMng(QWidget* Owner, TKQGoResourceMIX* resmix) : TKQChessBocBoardOf(Owner, resmix)
{
    // Every mouse button alike; the hover mark only in a study, removed off the board.
    if (TKQICPaintView* v = paint_ctrl->view()) {
        v->onMouseDown = [this](Qt::MouseButton, int x, int y) {
            const QPoint g = transClickPosToLogicPos(x, y);
            if (g.x() >= 0 && g.y() >= 0)
                click_BoardPoint(toBoard(g));
        };
        v->onMouseMove = [this](Qt::MouseButton, int x, int y) {
            if (Boc_Mode == KQBocMode::Study)
                to_Paint_MouseMove(x, y);
        };
        v->onBaseMouseMove = [this](Qt::MouseButton, int, int) {
            if (Boc_Mode == KQBocMode::Study)
                to_Paint_MouseMove(-1, -1);
        };
        v->onMouseLeave = [v] { v->onBaseMouseMove(Qt::NoButton, -1, -1); };
    }
}

void TKQICVRGmBocMng::click_BoardPoint(const QPoint& b)
{
    // Only in a study, and not while a move is being animated or a check signalled.
    if (Boc_Mode != KQBocMode::Study || paint_ctrl->is_Moving() || is_GentRunning())
        return;
    if (Is_AddMark) {
        add_ChrMark(b);
        return;
    }
    if (sel_pos == QPoint(-1, -1)) {
        // A piece of either colour, when it has a legal move.
        if (get_StoneCol(b) > 0 && !the_board.CanMove_Stone(b).isEmpty()) {
            do_selStone(b.x(), b.y());
            PlaySoundOfSel();
        }
        return;
    }
    auto [mv, code, r] = go_SelectedTo(b);
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
    if (r == KQIC_MV_REFUSED)
        return;
    mv.pwn_chg = code > 0 ? code : 0;
    mv.is_kcmv = r == KQIC_MV_CASTLE;
    study_MovePlayed(mv, mv.src_pos, mv.dst_pos, code > 0 ? code : -1);
    if (!onMessage)
        return;
    if (r == KQIC_MV_KINGTAKEN)
        onMessage(QStringLiteral("MSG_CHSKILLKING"));
    else if (r == KQIC_MV_CHECKMATE)
        onMessage(QStringLiteral("MSG_CHSKINGBEDD"));
    else if (r == KQIC_MV_STALEMATE)
        onMessage(QStringLiteral("MSG_CHSBIHE"));
}

TKQZerinSmcDgm TKQICVRGmBocMng::get_NowScmDgm(const QString& ownid) const
{
    TKQZerinSmcDgm dgm;
    if (!St_AddMoves.isEmpty() || !Add_Marks.isEmpty()) {
        TKQICQiPu rec;
        rec.set_AddStList(&St_BoardStones);
        rec.set_StepList(&St_AddMoves);
        QList<KQIC_MARK> marks;
        for (const KQBocMark& m : Add_Marks)
            marks.append(KQIC_MARK{m.pos, m.text});
        rec.set_AddMarkList(&marks);
        dgm.sdgm_qpinfo = rec.get_SaveQiPuString();
    }
    dgm.sdgm_usid = ownid;
    dgm.sdgm_stdidx = Index_QPStep;
    dgm.sdgm_chstype = 2;
    return dgm;
}

void TKQICVRGmBocMng::study_Begins()
{
    sel_pos = QPoint(-1, -1);
    St_BoardStones = the_board.get_NowBoardStones();
    repaint_Mark();
}

void TKQICVRGmBocMng::after_StudyCleared()
{
    sel_pos = QPoint(-1, -1);
    St_BoardStones.clear();
    repaint_Mark();
}
