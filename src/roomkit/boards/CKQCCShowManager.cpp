#include "roomkit/boards/CKQCCShowManager.h"

#include "resources/CKQGoResourceMIX.h"
#include "roomkit/boards/CKQGoShowManager.h"

#include <QLabel>

TKQCCShowManagerInterface::TKQCCShowManagerInterface(QWidget* Owner, TKQGoResourceMIX* resmix, bool smallboard)
    : ctl_parent(Owner)
    , Resource_Mix(resmix)
{
    paint_ctrl = std::make_unique<TKQCCPaintCtrl>(Owner, resmix, smallboard);
    set_IsRedDown(true);
    if (ctl_parent)
        Label_Hint = TKQGoShowManager::new_HintLabel(ctl_parent);
    if (TKQCCPaintView* v = paint_ctrl->view())
        v->onMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { hide_CodHint(); };
}

TKQCCShowManagerInterface::~TKQCCShowManagerInterface()
{
    delete Label_Hint.data();
}

void TKQCCShowManagerInterface::play(const QByteArray& wave)
{
    if (!is_playSound || wave.isEmpty())
        return;
    if (playWave)
        playWave(wave);
    else
        TKQGoShowSound::play(wave);
}

void TKQCCShowManagerInterface::PlaySoundOfSel()
{
    if (Resource_Mix)
        play(Resource_Mix->WAVEHANDLE_CC_SEL);
}

void TKQCCShowManagerInterface::PlaySoundOfGo()
{
    if (Resource_Mix)
        play(Resource_Mix->WAVEHANDLE_CC_GO);
}

void TKQCCShowManagerInterface::PlaySoundOfEat()
{
    if (Resource_Mix)
        play(Resource_Mix->WAVEHANDLE_CC_EAT);
}

void TKQCCShowManagerInterface::PlaySoundOfGent()
{
    if (Resource_Mix)
        play(Resource_Mix->WAVEHANDLE_CC_CHK);
}

qint32 TKQCCShowManagerInterface::go_Stone(const QPoint& srcpst, const QPoint& dstpst)
{
    const qint32 r = the_board.go_Stone(srcpst, dstpst);
    if (r == KQCC_MV_ILLEGAL) {
        sel_pos = KQCC_NOPOS();
        return r;
    }
    last_MovPos.src_pos = srcpst;
    last_MovPos.dst_pos = dstpst;
    const QPoint s = disp(srcpst), d = disp(dstpst);
    paint_ctrl->Dw_ClnStone(s.x(), s.y());
    if (r != KQCC_MV_MOVE)
        paint_ctrl->Dw_ClnShaDow(d.x(), d.y());
    paint_ctrl->Draw_Stone(d.x(), d.y(), the_board.at(dstpst));
    sel_pos = KQCC_NOPOS();
    repaint_Mark();
    if (Resource_Mix)
        play(Resource_Mix->*moveSound(r));
    return r;
}

QByteArray TKQGoResourceMIX::*TKQCCShowManagerInterface::moveSound(qint32 r)
{
    if (r == KQCC_MV_CAPTURE)
        return &TKQGoResourceMIX::WAVEHANDLE_CC_EAT;
    if (r == KQCC_MV_CHECK)
        return &TKQGoResourceMIX::WAVEHANDLE_CC_CHK;
    return &TKQGoResourceMIX::WAVEHANDLE_CC_GO;
}

qint32 TKQCCShowManagerInterface::go_LogicStone(const QPoint& srcpst, const QPoint& dstpst)
{
    const qint32 r = the_board.go_Stone(srcpst, dstpst);
    if (r == KQCC_MV_ILLEGAL) {
        sel_pos = KQCC_NOPOS();
    } else {
        last_MovPos.src_pos = srcpst;
        last_MovPos.dst_pos = dstpst;
    }
    return r;
}

bool TKQCCShowManagerInterface::undo_Step(QPoint& dst, QPoint& src, std::unique_ptr<CSCCStone>& dstst,
                                          std::unique_ptr<CSCCStone>& srcst)
{
    std::unique_ptr<CSCCMovPs> lstmv;
    if (!the_board.go_OneBackSt(dst, src, dstst, srcst, lstmv))
        return false;
    sel_pos = KQCC_NOPOS();
    last_MovPos.src_pos = lstmv ? lstmv->src_pos : KQCC_NOPOS();
    last_MovPos.dst_pos = lstmv ? lstmv->dst_pos : KQCC_NOPOS();
    return true;
}

bool TKQCCShowManagerInterface::goBack_OneStepBase()
{
    QPoint dst, src;
    std::unique_ptr<CSCCStone> dstst, srcst;
    if (!undo_Step(dst, src, dstst, srcst))
        return false;
    const QPoint d = disp(dst), s = disp(src);
    paint_ctrl->Dw_ClnStone(d.x(), d.y());
    if (dstst && dstst->c_type > 0 && dstst->c_col > 0)
        paint_ctrl->Draw_Stone(d.x(), d.y(), *dstst);
    if (srcst)
        paint_ctrl->Draw_Stone(s.x(), s.y(), *srcst);
    repaint_Mark();
    return true;
}

bool TKQCCShowManagerInterface::go_LogicBackOneStep()
{
    QPoint dst, src;
    std::unique_ptr<CSCCStone> dstst, srcst;
    return undo_Step(dst, src, dstst, srcst);
}

void TKQCCShowManagerInterface::to_iniStones()
{
    sel_pos = KQCC_NOPOS();
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    mouse_X = mouse_Y = -1;
    the_board.ini_StoneToBoard();
    ini_StonesAndData();
}

void TKQCCShowManagerInterface::show_RecordStart(const TKQCCStoneList& setup)
{
    if (!setup.isEmpty())
        the_board.ini_BoardByAddStones(&setup);
    else
        the_board.ini_StoneToBoard();
    sel_pos = KQCC_NOPOS();
    last_MovPos.src_pos = last_MovPos.dst_pos = KQCC_NOPOS();
    ini_StonesAndData();
    repaint_Mark();
}

void TKQCCShowManagerInterface::ini_StonesAndData()
{
    sel_pos = KQCC_NOPOS();
    mouse_X = mouse_Y = -1;
    paint_ctrl->to_ResizeBdSize();
    paint_ctrl->to_RepaintAllShaDow(&the_board, is_RedDown);
    paint_ctrl->to_RepaintAllStone(&the_board, is_RedDown);
}

void TKQCCShowManagerInterface::to_ResizeBdSize()
{
    paint_ctrl->redraw_All(&the_board, is_RedDown);
    repaint_Mark();
}

void TKQCCShowManagerInterface::to_PaintBoardCod()
{
    paint_ctrl->set_IsRedDown(is_RedDown);
    paint_ctrl->todraw_boardcod();
    paint_ctrl->to_RepaintAllShaDow(&the_board, is_RedDown);
    paint_ctrl->to_RepaintAllStone(&the_board, is_RedDown);
    repaint_Mark();
}

void TKQCCShowManagerInterface::set_IsRedDown(bool isrddw)
{
    is_RedDown = isrddw;
    paint_ctrl->set_IsRedDown(isrddw);
}

void TKQCCShowManagerInterface::set_Visible(bool isvis)
{
    paint_ctrl->set_Visible(isvis);
}

void TKQCCShowManagerInterface::draw_StdMarks()
{
    const QPoint s = last_MovPos.src_pos, d = last_MovPos.dst_pos;
    if (s.x() >= 0 && s.y() >= 0 && d.x() >= 0 && d.y() >= 0) {
        const QPoint ds = disp(s), dd = disp(d);
        paint_ctrl->Draw_Mark(ds.x(), ds.y(), true);
        paint_ctrl->Draw_Mark(dd.x(), dd.y(), true);
    }
    if (sel_pos.x() >= 0 && sel_pos.y() >= 0) {
        const QPoint p = disp(sel_pos);
        paint_ctrl->Draw_Mark(p.x(), p.y(), false);
    }
}

void TKQCCShowManagerInterface::repaint_Mark()
{
    mouse_X = mouse_Y = -1;
    paint_ctrl->clrDraw_MarkLayer();
    draw_StdMarks();
}

void TKQCCShowManagerInterface::to_Paint_MouseMove(int mousex, int mousey)
{
    const QPoint p = transClickPosToLogicPos(mousex, mousey);
    TKQCCPaintView* v = paint_ctrl->view();
    if (p == KQCC_NOPOS()) {
        if (v && Resource_Mix)
            v->setCursor(Resource_Mix->CURSOR_KQ);
        if (mouse_X >= 0 && mouse_Y >= 0) {
            mouse_X = -1;
            paint_ctrl->clrDraw_MarkLayer();
            draw_StdMarks();
        }
        return;
    }
    if (v && Resource_Mix)
        v->setCursor(Resource_Mix->CURSOR_BK);
    if (p.x() == mouse_X && p.y() == mouse_Y)
        return;
    mouse_X = p.x();
    mouse_Y = p.y();
    paint_ctrl->clrDraw_MarkLayer();
    draw_StdMarks();
    paint_ctrl->Draw_Mark(p.x(), p.y(), false);
}

QString TKQCCShowManagerInterface::codHintText(const QPoint& logicpot)
{
    return QStringLiteral(" ") + QChar(65 + logicpot.x()) + QStringLiteral(" , ") + QString::number(10 - logicpot.y()) +
           QStringLiteral("  ");
}

void TKQCCShowManagerInterface::show_CodHint(int mousex, int mousey, const QPoint& logicpot)
{
    if (!Label_Hint)
        return;
    Label_Hint->setText(codHintText(logicpot));
    const QRect r = paint_ctrl->boardRect();
    Label_Hint->move(mousex + r.left() + 12, mousey + r.top());
    Label_Hint->show();
    Label_Hint->raise();
}

QPoint TKQCCShowManagerInterface::picked_BoardPoint(Qt::MouseButton button, int x, int y)
{
    const QPoint p = transClickPosToLogicPos(x, y);
    if (p == KQCC_NOPOS())
        return p;
    const QPoint b = toBoardPos(p);
    if (button != Qt::RightButton)
        return b;
    show_CodHint(x, y, b);
    return KQCC_NOPOS();
}

void TKQCCShowManagerInterface::hide_CodHint()
{
    if (Label_Hint)
        Label_Hint->hide();
}

QPoint TKQCCShowManagerInterface::transClickPosToLogicPos(int clkx, int clky) const
{
    const int m = paint_ctrl->board_preSize, u = paint_ctrl->ST_UnitSz;
    const QRect r = paint_ctrl->boardRect();
    if (u <= 0 || !(clkx > m && clkx < r.width() - m && clky > m && clky < r.height() - m))
        return KQCC_NOPOS();
    const int col = (clkx - m) / u, row = (clky - m) / u;
    if (Resource_Mix && Resource_Mix->is_mouseCrt) {
        const int q = u / 4;
        const int ox = clkx - m - col * u, oy = clky - m - row * u;
        if (ox < q || ox > 3 * q || oy < q || oy > 3 * q)
            return KQCC_NOPOS();
    }
    if (col > 8 || row > 9)
        return KQCC_NOPOS();
    return QPoint(col, row);
}

qint32 TKQCCShowManagerInterface::get_StoneCol(const QPoint& srcpst) const
{
    if (!KQCC_OnBoard(srcpst))
        return -1;
    const qint32 c = the_board.at(srcpst).c_col;
    return c == KQCC_COL_RED || c == KQCC_COL_BLACK ? c : -1;
}
