/*
 * Plays the operator's clicks, passes and take-backs on the board and replays a stored game up to
 * its last move. Passes and take-backs need Now_Mod at ModePlaying, which set_GmStart and both
 * forms of ini_StonesInfo set. Loading fills SGF_Info first and then calls go_End, which moves
 * St_Index through the record by go_LogicNext, while Yd_index tells whether setup or handicap
 * stones are already down. Is_BlackTurn has to follow every change, because a pass takes its
 * colour from it.
 */
#include "goroom/relayed/CKQGOVRGmMng.h"

#include "go/CKQGoBoard.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/play/CKQPlayState.h"

#include <QLabel>

TKQGOVRGmMng::TKQGOVRGmMng(QWidget* Owner, TKQGoResourceMIX* resmix)
    : TKQGoShowManager(Owner, resmix, 19, false)
    , SGF_Info(std::make_unique<TKQGoSGFInfo>())
{
    Now_Mod = ModeNoGame;
    SGF_Info->initial_sgf();
    bind_MouseOf(this);
}

TKQGOVRGmMng::~TKQGOVRGmMng() = default;

int TKQGOVRGmMng::game_Regret()
{
    // The mode is tested first, so game_RegretShow is not even called without a game. The turn
    // flips only once a move has really been taken back.
    if (Now_Mod != ModePlaying || !game_RegretShow())
        return -1;
    Is_BlackTurn = !Is_BlackTurn;
    return 1;
}

bool TKQGOVRGmMng::go_PassOne()
{
    if (Now_Mod != ModePlaying)
        return false;
    // The pass takes the colour of the side to move, so the turn may flip only after this call.
    pass_WithDisplay(Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE);
    Is_BlackTurn = !Is_BlackTurn;
    return true;
}

void TKQGOVRGmMng::set_GmStart()
{
    game_resetRoad(Go_Road);
    SGF_Info->initial_sgf();
    SGF_Info->game_road = Go_Road;
    Yd_index = St_Index = 0;
    Now_Mod = ModePlaying;
    Is_BlackTurn = true;
}

std::unique_ptr<TKQGoSGFInfo> TKQGOVRGmMng::get_NowQPObj() const
{
    auto rec = std::make_unique<TKQGoSGFInfo>();
    rec->initial_sgf();
    rec->game_road = Go_Road;
    rec->game_hate = 0;
    // The moves come from the board's play history, not from SGF_Info, which holds the record last
    // loaded or reset.
    rec->stone_id = Logic_Board->play_history.stone_id;
    return rec;
}

void TKQGOVRGmMng::ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stones)
{
    game_resetRoad(gmroad);
    Yd_index = 0;
    // A handicap of 0 or 1 places nothing and is stored as 0, so black begins. With 3, Yd_index
    // becomes 1 and white is to move if the list has no moves.
    if (ydsize > 1) {
        game_setYieldStone(ydsize);
        Yd_index = 1;
    }
    St_Index = 0;
    SGF_Info->initial_sgf();
    SGF_Info->game_road = Go_Road;
    SGF_Info->game_hate = ydsize > 1 ? ydsize : 0;
    SGF_Info->setYieldStones(Logic_Board->play_history.yield_stones);
    SGF_Info->stone_id = stones;
    Now_Mod = ModePlaying;
    go_End();
}

bool TKQGOVRGmMng::ini_StonesInfo(const QString& sgftext)
{
    // The text is read into a separate record, so a refusal leaves SGF_Info and the board as they
    // were.
    auto rec = std::make_unique<TKQGoSGFInfo>();
    if (rec->loadFromString(sgftext, false) < 0 || !rec->SGF_Error.isEmpty())
        return false;
    SGF_Info = std::move(rec);
    game_resetRoad(SGF_Info->game_road > 0 ? SGF_Info->game_road : 19);
    Yd_index = St_Index = 0;
    Now_Mod = ModePlaying;
    put_SetupStones(SGF_Info->add_stones);
    if (!SGF_Info->add_stones.isEmpty())
        Yd_index = 1;
    go_End();
    return true;
}

void TKQGOVRGmMng::go_LogicNext()
{
    const QList<TKQGoStone>& moves = SGF_Info->stone_id;
    if (moves.isEmpty() || St_Index >= moves.size())
        return;
    // Placing the setup stones is a step of its own: this call returns with St_Index unchanged,
    // and the next one plays the first move.
    if (Yd_index == 0 && !SGF_Info->add_stones.isEmpty()) {
        put_SetupStones(SGF_Info->add_stones);
        Yd_index = 1;
        return;
    }
    logic_PlayMove(moves.at(St_Index));
    ++St_Index;
}

void TKQGOVRGmMng::go_End()
{
    if (Now_Mod != ModePlaying || SGF_Info->stone_id.isEmpty()) {
        // No move: white moves after setup or handicap stones.
        Is_BlackTurn = Yd_index == 0;
        to_Repaint();
        return;
    }
    while (St_Index < SGF_Info->stone_id.size()) {
        const int before = St_Index;
        go_LogicNext();
        // A call that only placed setup stones leaves St_Index alone but sets Yd_index to 1, so
        // the loop goes on. No progress with Yd_index still 0 would repeat forever.
        if (St_Index == before && Yd_index == 0)
            break;
    }
    show_Jump();
    const QList<TKQGoStone>& hist = Logic_Board->play_history.stone_id;
    // The turn follows the colour of the last move on the board rather than the move count: after
    // a black stone white is to move.
    if (!hist.isEmpty())
        Is_BlackTurn = hist.last().st_color != TKQGoBoard::COLOR_BLACK;
    else
        Is_BlackTurn = Yd_index == 0;
}

void TKQGOVRGmMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    if (IsOrbit_Judge)
        draw_orbit();
}

void TKQGOVRGmMng::to_paintNum()
{
    if (Now_Mod == ModePlaying)
        TKQGoShowManager::to_paintNum();
}

void TKQGOVRGmMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    const int x = pt.x(), y = pt.y();
    if (x < 0 || y < 0)
        return;
    switch (
        TKQPlayState::board(TKQPlayState::Room::GoRelayed, Now_Mod, true, true, false).click(KQClickButtonOf(button))) {
    case KQPointClick::CoordHint:
        // Column letters run on from A without a gap and rows count from 1, so x 3, y 4 shows as D
        // , 5.
        show_HintLabel(QStringLiteral(" %1 , %2  ").arg(QChar(u'A' + x)).arg(y + 1), X + 12, Y);
        return;
    case KQPointClick::Move:
        break;
    default:
        return;
    }
    const int colour = play_OwnMove(x, y);
    // Colour 0 means no stone was placed, and the room must not be told of it.
    if (!colour)
        return;
    if (onStone)
        onStone(x, y, colour);
}

void TKQGOVRGmMng::hover_At(int x, int y)
{
    track_TurnHover(QPoint(x, y), Resource_Mix ? &Resource_Mix->CURSOR_KQ : nullptr);
}

void TKQGOVRGmMng::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    TKQGoShowLayerView* v = Ctrl_Show->view();
    const QPoint pt = get_BoardPosByMouse(X, Y);
    if (pt.x() < 0 || pt.y() < 0 || Now_Mod == ModeNoGame) {
        if (v && Resource_Mix)
            v->setCursor(Resource_Mix->CURSOR_KQ);
        forget_Hover();
        return;
    }
    // Moving the mouse only updates a hint that a click has already opened.
    if (Label_Hint && Label_Hint->isVisible())
        show_HintLabel(QStringLiteral(" - %1 , %2 - ").arg(QChar(u'A' + pt.x())).arg(pt.y() + 1), X + 12, Y);
    hover_At(pt.x(), pt.y());
}
