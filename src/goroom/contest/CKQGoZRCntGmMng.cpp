/*
 * Holds the record, the board and the viewing position of one contest game, for players and
 * watchers alike. A move enters the record first; View then says how many recorded moves stand on
 * the board, which can be fewer. The role in UsTp_Self chooses the path: -1 goes through the
 * browse rules, while 1 or 2 is brought to the present and plays there. game_Start or
 * ini_QPAllInfo has to prepare the board before moves arrive. What the user does here himself is
 * also reported to m_owner; what was received is not.
 */
#include "goroom/contest/CKQGoZRCntGmMng.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "goroom/play/CKQGoPlayRoomTexts.h"
#include "resources/CKQGOLangDic.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/play/CKQPlayState.h"

#include <QLabel>
#include <algorithm>

TKQGoZRCntGmMng::TKQGoZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, false)
    , Manul_Chs(std::make_unique<TKQGoSGFInfo>())
    , Game_Rule(std::make_unique<TKQGOGameRuleInfo>())
{
    TKQGOGameRuleInfo::set_Default_GMRule(Game_Rule.get());
    Game_Rule->stone_col = -1;
    Now_Mod = ModeNoGame;
    Room_ID = -1;
    bind_MouseOf(this);
}

TKQGoZRCntGmMng::~TKQGoZRCntGmMng() = default;

// ---- setup ----------------------------------------------------------------------------

void TKQGoZRCntGmMng::game_setSelfActor(int role)
{
    // Any role but 1 (black) or 2 (white) becomes -1, a watcher. The rule's stone colour is
    // refreshed at once so that it follows the role.
    UsTp_Self = role == 1 || role == 2 ? role : -1;
    Game_Rule->stone_col = own_Colour();
}

void TKQGoZRCntGmMng::game_setRule(const TKQGOGameRuleInfo& rule)
{
    Game_Rule->set_Rule(rule);
    TKQGOGameRuleInfo::set_Default_GMRule(Game_Rule.get());
}

void TKQGoZRCntGmMng::clear_Board()
{
    if (!Manul_Chs)
        Manul_Chs = std::make_unique<TKQGoSGFInfo>();
    Manul_Chs->initial_sgf();
    Is_BlackTurn = true;
    Game_Turn = true;
    Now_Mod = ModeNoGame;
    game_resetRoad(Go_Road);
}

// Only somebody who already has a player's role gets a colour here; a watcher stays one whatever
// blackid says. The role must therefore be set before the game starts, though it may be
// provisional: a player entered as 1 becomes 2 when the other side turns out to be black.
void TKQGoZRCntGmMng::set_RoleByBlack(const QString& blackid)
{
    if (UsTp_Self == -1) {
        Game_Rule->stone_col = -1;
        return;
    }
    game_setSelfActor(blackid == Self_Id ? 1 : 2);
}

void TKQGoZRCntGmMng::new_Board(const TKQGOGameRuleInfo& rule)
{
    game_setRule(rule);
    // The size must be taken over before clear_Board, which lays out the board with Go_Road. A
    // rule without a positive size keeps the previous one.
    if (Game_Rule->game_road > 0)
        Go_Road = Game_Rule->game_road;
    clear_Board();
    IsOrbit_Judge = false;
    IS_INDISCONT = false;
}

void TKQGoZRCntGmMng::game_Start(const TKQGOGameRuleInfo& rule, const QString& blackid)
{
    new_Board(rule);
    Now_Mod = ModePlaying;
    Is_BlackTurn = true;
    set_RoleByBlack(blackid);
    // Black begins, so only role 1 has the turn. This has to follow set_RoleByBlack, which settles
    // the role.
    Game_Turn = UsTp_Self == 1;
    View.start();
    Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : Is_MouseCrt;
    Manul_Chs->setBaseInfoByRule(Game_Rule.get());
}

void TKQGoZRCntGmMng::ini_QPAllInfo(const TKQGOGameRuleInfo& rule, const QString& blackid,
                                    const QList<TKQGoStone>& moves, const QString& result, bool over)
{
    new_Board(rule);
    Manul_Chs->setBaseInfoByRule(Game_Rule.get());
    Is_BlackTurn = true;
    if (over) {
        // In a finished game nobody has a side any more, so a former player browses the record by
        // the same rules as a watcher.
        game_setSelfActor(-1);
        Now_Mod = ModeOver;
    } else {
        Now_Mod = ModePlaying;
        set_RoleByBlack(blackid);
    }
    QList<TKQGoStone> recorded;
    for (const TKQGoStone& m : moves) {
        const bool pass = !on_Board(m.pos_x, m.pos_y);
        // A position off the board is a pass and is stored as -1, -1. The number comes from the
        // place in the list, not from the received stone: the third entry gets 3.
        recorded << TKQGoStone(pass ? -1 : m.pos_x, pass ? -1 : m.pos_y, m.st_color, int(recorded.size()) + 1);
    }
    Manul_Chs->setStones(&recorded);
    TKQCntBrowse& v = view();
    // The board is still empty here. enter settles how many moves this viewer starts with, and the
    // jump from 0 plays just those.
    v.enter(v.moves, over);
    show_Jump(0);
    if (over) {
        Manul_Chs->game_result = result;
        return;
    }
    // The side to move follows the last move of the record.
    Is_BlackTurn = recorded.isEmpty() || recorded.last().st_color != TKQGoBoard::COLOR_BLACK;
    // After a last black stone Is_BlackTurn is false, so only the player with colour 2 gets the
    // turn. An empty record leaves the turn with black.
    Game_Turn = UsTp_Self != -1 && own_Colour() == (Is_BlackTurn ? 1 : 2);
}

// This overwrites game_result as well, so after ini_QPAllInfo has loaded a finished game the
// caller must pass the result again or it is lost.
void TKQGoZRCntGmMng::set_QPGmUserInfo(const QString& gmname, const QString& bkname, const QString& result,
                                       const QString& wtlevel, const QString& wtname, const QString& bklevel)
{
    Manul_Chs->game_name = gmname;
    Manul_Chs->game_black = bkname;
    Manul_Chs->game_blacklevel = bklevel;
    Manul_Chs->game_white = wtname;
    Manul_Chs->game_whitelevel = wtlevel;
    Manul_Chs->game_result = result;
    Manul_Chs->game_datetime = TKQGoUtils::get_NowDatetimeString();
    // The place and the compensation as a play room's record writes them.
    Manul_Chs->game_location = KQLang().APP_TITLE;
    if (Game_Rule)
        Manul_Chs->game_bgmode = KQGoPlayTexts::get_RecordKomi(*Game_Rule);
}

// ---- play -----------------------------------------------------------------------------

void TKQGoZRCntGmMng::append_Move(int x, int y, int stcol)
{
    // The number is the present count plus one: after 41 recorded moves this one is 42. Board,
    // turn and View.shown are left to the callers.
    const TKQGoStone st(x, y, stcol, get_NowStCount() + 1);
    Manul_Chs->setStone(&st);
}

// The record takes the move at once, but the board changes only if received() moves the viewing
// position on. A watcher kept ten moves behind sees move 40 appear when move 50 arrives. The turn
// flips in either case, because it follows the game and not the board.
void TKQGoZRCntGmMng::watch_Move(int x, int y, int stcol)
{
    TKQCntBrowse& v = view();
    append_Move(x, y, stcol);
    const int from = v.shown;
    v.received();
    show_Step(from);
    Is_BlackTurn = !Is_BlackTurn;
}

// Plays the moves a player has not yet on his board and makes him follow the game again: with 30
// of 34 shown, indices 30 to 33 are played. The result is true only if something was missing,
// which lets the mouse handler use up the click for catching up.
bool TKQGoZRCntGmMng::to_Present()
{
    TKQCntBrowse& v = view();
    const int from = v.shown;
    if (from >= get_NowStCount())
        return false;
    v.shown = get_NowStCount();
    v.follow = Following;
    for (int i = from; i < v.shown; ++i)
        logic_PlayMove(Manul_Chs->stone_id.at(i));
    orbit_cancel();
    to_Repaint();
    return true;
}

void TKQGoZRCntGmMng::game_GoStone(int x, int y, int stcol)
{
    if (UsTp_Self == -1) {
        watch_Move(x, y, stcol);
        return;
    }
    // The board must stand at the end of the record before the stone is played, or captures would
    // be worked out on an older position.
    to_Present();
    append_Move(x, y, stcol);
    if (game_StepOne(x, y, stcol) > 0) {
        Is_BlackTurn = !Is_BlackTurn;
        Game_Turn = !Game_Turn;
        ++View.shown;
    }
}

// Completes an own move or pass that is already on the board: it is reported to the owner,
// recorded and counted as shown. The callers have flipped the turn beforehand, so it is not
// touched here.
void TKQGoZRCntGmMng::game_GoStone_Self(int x, int y, int stcol)
{
    if (m_owner)
        m_owner->dts_SndGoStone(x, y, stcol);
    append_Move(x, y, stcol);
    ++View.shown;
}

void TKQGoZRCntGmMng::game_PassOne(int stcol)
{
    if (Now_Mod != ModePlaying)
        return;
    if (UsTp_Self == -1) {
        watch_Move(-1, -1, stcol);
        return;
    }
    // As with a stone, the board must be at the present first, so that raising View.shown by one
    // below matches the record.
    to_Present();
    append_Move(-1, -1, stcol);
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    pass_WithDisplay(stcol);
    ++View.shown;
}

// The player's own pass. Unlike a received one it ends in game_GoStone_Self, which reports and
// records it, so append_Move must not be called here too.
void TKQGoZRCntGmMng::game_PassOne()
{
    if (Now_Mod != ModePlaying || UsTp_Self == -1)
        return;
    to_Present();
    const int col = own_Colour();
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    pass_WithDisplay(col);
    game_GoStone_Self(-1, -1, col);
}

void TKQGoZRCntGmMng::game_Pause()
{
    if (UsTp_Self == -1)
        return;
    // The mode is kept for game_Continue, so a pause taken during counting leads back to counting
    // and not to play.
    temp_mod = Now_Mod;
    Now_Mod = ModePaused;
}

void TKQGoZRCntGmMng::game_Continue()
{
    // Only a pause is undone. If the game ended in the meantime, the mode stays ModeOver.
    if (UsTp_Self != -1 && Now_Mod == ModePaused)
        Now_Mod = temp_mod;
}

void TKQGoZRCntGmMng::game_Over()
{
    Now_Mod = ModeOver;
    IS_INDISCONT = false;
    TKQCntBrowse& v = view();
    // The old position is needed by show_Jump, which plays the moves from there to the end.
    const int from = v.shown;
    v.end_Game();
    // Watchers and managers are brought to the end of the record; players stay.
    if (UsTp_Self == -1) {
        v.shown = v.moves;
        show_Jump(from);
    }
    // The role is dropped last, because the test above still has to tell players from watchers.
    game_setSelfActor(-1);
}

// ---- counting -------------------------------------------------------------------------

void TKQGoZRCntGmMng::set_ModeSingleCalc()
{
    begin_Counting();
}

void TKQGoZRCntGmMng::set_ModeSingleCalcCanCel()
{
    end_Counting(ModePlaying);
}

int TKQGoZRCntGmMng::game_markDead(int x, int y, bool isnet)
{
    const int col = Logic_Board->get_StoneColor(x, y);
    if (col != TKQGoBoard::COLOR_BLACK && col != TKQGoBoard::COLOR_WHITE)
        return -1;
    // A local click may mark only stones of the user's own colour; a mark from the other side is
    // taken for either colour.
    if (!isnet && col != own_Colour())
        return -1;
    Logic_Board->clear_CalcDead(x, y);
    show_DeadCalc();
    // Only local marks are reported. Reporting received ones would send them back to where they
    // came from.
    if (!isnet && m_owner)
        m_owner->board_OwnDeadMark(col, x, y);
    return 1;
}

bool TKQGoZRCntGmMng::shared_LifeAllowed(int x, int y, int col) const
{
    // The point must be empty or hold a stone of this colour, and its area code must suit the
    // colour. Code -1 suits both; code 5 is accepted for black (1) and refused for white (2).
    const int st = Logic_Board->get_StoneColor(x, y);
    if (!Logic_Board->is_OnBoard(x, y) || (st != TKQGoBoard::COLOR_EMPTY && st != col))
        return false;
    const int code = area_Code(x, y);
    return code == -1 || (col == 1 && (code == 1 || code == 5 || code == 8)) ||
           (col == 2 && (code == 2 || code == 6 || code == 9));
}

int TKQGoZRCntGmMng::game_markDBLive(int x, int y, bool isnet, int sendercol)
{
    // A local mark is judged by the user's own colour and a received one by its sender's. If the
    // sender's colour is not given as 1 or 2, it is enough that either colour would be allowed.
    const bool allowed = !isnet ? shared_LifeAllowed(x, y, own_Colour())
                         : sendercol == 1 || sendercol == 2
                             ? shared_LifeAllowed(x, y, sendercol)
                             : shared_LifeAllowed(x, y, 1) || shared_LifeAllowed(x, y, 2);
    if (!allowed)
        return -1;
    const int r = Logic_Board->mark_DBAlive(x, y);
    // The board can still refuse the mark; then nothing is drawn or reported.
    if (r == -1)
        return -1;
    draw_DBAliveMark(x, y, r);
    if (!isnet && m_owner)
        m_owner->board_OwnDBLiveMark(own_Colour(), x, y);
    return 1;
}

QList<float> TKQGoZRCntGmMng::game_calcResult() const
{
    return count_Figures(float(Game_Rule->yield_count), float(Game_Rule->white_yield));
}

// ---- queries --------------------------------------------------------------------------

TKQCntBrowse TKQGoZRCntGmMng::viewed() const
{
    // A copy with the current mode, rights and move count filled in, so that const queries can ask
    // the browse rules without touching the stored position.
    TKQCntBrowse v = View;
    v.mayAct = can_LkOnWithGmUsAct();
    v.noGame = Now_Mod == ModeNoGame;
    v.over = Now_Mod == ModeOver;
    v.moves = get_NowStCount();
    return v;
}

bool TKQGoZRCntGmMng::can_ShowStone_ByLkOn() const
{
    return viewed().showsLive();
}

int TKQGoZRCntGmMng::lkOn_Limit() const
{
    return viewed().reachable();
}

TKQGoStone TKQGoZRCntGmMng::get_LastStep(bool& ok) const
{
    // The last move this viewer may reach, not the last one recorded: a limit of 40 gives index
    // 39. With a limit of 0, ok is false and the stone is a default one.
    const int i = lkOn_Limit() - 1;
    ok = i >= 0;
    if (!ok)
        return TKQGoStone();
    TKQGoStone st = Manul_Chs->stone_id.at(i);
    if (!on_Board(st.pos_x, st.pos_y))
        st.pos_x = st.pos_y = -1;
    return st;
}

QList<TKQGoStone> TKQGoZRCntGmMng::get_LastStep_All(bool& ok) const
{
    // ok tells whether the record has moves, not whether the returned list has: the list is empty
    // when heldBackFrom() lies at the end of the record.
    ok = !Manul_Chs->stone_id.isEmpty();
    return Manul_Chs->stone_id.mid(viewed().heldBackFrom());
}

std::unique_ptr<TKQGoSGFInfo> TKQGoZRCntGmMng::get_NowStdyManulChs() const
{
    // During the game the copy holds what a plain watcher sees, for players too; a manager's
    // holds every move.
    TKQCntBrowse v = viewed();
    v.mayAct = Self_IsMng;
    const int n = v.studyMoves();
    // Callers must be ready for null, which means there is nothing to study yet. Otherwise they
    // own a separate copy and may change it without affecting the game.
    if (n == 0)
        return nullptr;
    auto copy = std::make_unique<TKQGoSGFInfo>();
    if (v.over) {
        copy->setSGFObj(*Manul_Chs);
        return copy;
    }
    // For a running game only the base data and the first n moves are copied, so the moves held
    // back do not get out through the study window.
    copy->setSGFObjBaseInfo(*Manul_Chs);
    const QList<TKQGoStone> seen = Manul_Chs->stone_id.mid(0, n);
    copy->setStones(&seen);
    return copy;
}

// ---- browsing -------------------------------------------------------------------------

void TKQGoZRCntGmMng::show_Move(const TKQGoStone& st)
{
    // Passes are recorded as -1, -1 and so take the second branch.
    if (on_Board(st.pos_x, st.pos_y))
        game_StepOne(st.pos_x, st.pos_y, st.st_color);
    else
        pass_WithDisplay(st.st_color);
    orbit_cancel();
}

void TKQGoZRCntGmMng::show_Step(int from)
{
    // Moves the board by one step after the browse rules have changed the position. With from 12,
    // a St_Index of 13 plays the move at index 12, and 11 takes one back. An unchanged index does
    // nothing, so callers need not ask whether the step was allowed.
    if (St_Index == from + 1) {
        show_Move(Manul_Chs->stone_id.at(from));
    } else if (St_Index == from - 1) {
        game_RegretShow();
        orbit_cancel();
    }
}

void TKQGoZRCntGmMng::show_Jump(int from)
{
    // At most one of the two loops runs: from 20 to 25 plays indices 20 to 24, from 25 to 20 takes
    // five back. Both work on the logic board alone; after_Jump then sounds and repaints once for
    // the whole jump.
    for (int i = from; i < St_Index; ++i)
        logic_PlayMove(Manul_Chs->stone_id.at(i));
    for (int i = St_Index; i < from; ++i)
        Logic_Board->play_Reback();
    after_Jump();
}

void TKQGoZRCntGmMng::after_Jump()
{
    if (Is_SoundPlay)
        PlaySoundOfGo();
    orbit_cancel();
    to_Repaint();
}

void TKQGoZRCntGmMng::press_Button(TKQCntBrowse::Button button)
{
    if (Now_Mod == ModeNoGame)
        return;
    TKQCntBrowse& v = view();
    // Read before the browse call, because v is a reference and its shown changes with the step.
    const int from = v.shown;
    // The back buttons act where the viewer may look back: over the whole record once the
    // game is over. At the start of the record they keep the viewer's mode (the start
    // browses from there), where TKQCntBrowse would follow the game again. The forward
    // buttons take no moves back, from a board past what the viewer may see either.
    const bool back = v.over || v.showsLive();
    switch (button) {
    case TKQCntBrowse::Start:
        v.go_Start();
        if (!back)
            return;
        if (!v.over)
            v.follow = Browsing;
        // The start needs no moves taken back one by one; the board is simply laid out empty.
        game_resetRoad(Go_Road);
        after_Jump();
        return;
    case TKQCntBrowse::Pres5: {
        const int mode = v.follow;
        v.go_Pres5();
        if (!back)
            return;
        if (from == 0)
            v.follow = mode;
        show_Jump(from);
        return;
    }
    case TKQCntBrowse::Pres:
        if (from > 0) {
            v.go_Pres();
            show_Step(from);
        }
        return;
    case TKQCntBrowse::Next:
        v.go_Next();
        show_Step(from);
        return;
    case TKQCntBrowse::Next5:
        // At the live end nothing moves or sounds.
        v.go_Next5();
        // If the board shows 45 moves and the viewer's limit is 40, the position stays at 45.
        v.shown = std::max(v.shown, from);
        // Once the game is over the jump runs even when nothing moved, so the button still sounds
        // at the end of the record.
        if (v.over || St_Index != from)
            show_Jump(from);
        return;
    case TKQCntBrowse::End:
        v.go_End();
        v.shown = std::max(v.shown, from);
        show_Jump(from);
        return;
    }
}

void TKQGoZRCntGmMng::go_ToNum(int n)
{
    // Numbers below 1 are ignored, so the empty board cannot be reached this way.
    if (Now_Mod == ModeNoGame || get_NowStCount() == 0 || n <= 0)
        return;
    TKQCntBrowse& v = view();
    const int from = v.shown;
    v.go_ToNum(n);
    show_Jump(from);
}

// ---- painting -------------------------------------------------------------------------

void TKQGoZRCntGmMng::to_Repaint()
{
    // The stones come first because the marks are drawn over them. Players in counting get the
    // dead marks in place of the orbit drawing; watchers keep the orbit drawing even then.
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    if (Now_Mod == ModeCounting && UsTp_Self != -1)
        show_DeadCalc();
    else if (IsOrbit_Judge)
        draw_orbit();
}

void TKQGoZRCntGmMng::draw_boardcod()
{
    TKQGoShowManager::draw_boardcod();
    to_Repaint();
}

void TKQGoZRCntGmMng::reset_GoImg(TKQGoResourceMIX* resmix)
{
    TKQGoShowManager::reset_GoImg(resmix);
    to_Repaint();
}

void TKQGoZRCntGmMng::set_Resize()
{
    // The base has to take the new size first, since the stones are repainted to fit it.
    TKQGoShowManager::set_Resize();
    to_Repaint();
}

// ---- mouse ----------------------------------------------------------------------------

void TKQGoZRCntGmMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    const int x = pt.x(), y = pt.y();
    if (x < 0 || y < 0)
        return;
    // The play state turns mode, role, turn and disconnection into one meaning for the pressed
    // button, so a click on the same point can place a stone, mark it or do nothing.
    const TKQPlayState st =
        TKQPlayState::board(TKQPlayState::Room::GoContest, Now_Mod, UsTp_Self != -1, Game_Turn, IS_INDISCONT);
    switch (st.click(KQClickButtonOf(button))) {
    case KQPointClick::CoordHint:
        show_CoordHint(X, Y);
        return;
    case KQPointClick::MarkAlive:
        game_markDBLive(x, y, false);
        return;
    case KQPointClick::MarkDead:
        game_markDead(x, y, false);
        return;
    case KQPointClick::Move:
        break;
    default:
        return;
    }
    // A player who stepped back is shown the game's present by his click; he plays on it.
    if (to_Present())
        return;
    const int colour = play_OwnMove(x, y);
    // Zero means no stone was placed: the turn stays with the player and nothing is sent.
    if (!colour)
        return;
    // The turn is given up before the move is reported, so a further click is no longer taken as a
    // move.
    Game_Turn = !Game_Turn;
    game_GoStone_Self(x, y, colour);
}

void TKQGoZRCntGmMng::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    TKQGoShowLayerView* v = Ctrl_Show->view();
    const bool plays = UsTp_Self != -1;
    // A negative X is treated like a point outside the grid, which resets the cursor and the
    // hover.
    const QPoint pt = X < 0 ? QPoint(-1, -1) : get_BoardPosByMouse(X, Y);
    auto noPlacing = [&] {
        if (v && Resource_Mix)
            v->setCursor(Resource_Mix->CURSOR_KQ);
        forget_Hover();
    };
    if (pt.x() < 0 || pt.y() < 0) {
        if (plays)
            noPlacing();
        else {
            if (v)
                v->unsetCursor();
            forget_Hover();
        }
        return;
    }
    if (Label_Hint && Label_Hint->isVisible())
        show_CoordHint(X, Y);
    if (!plays) {
        if (v)
            v->unsetCursor();
        return;
    }
    // In counting a click marks instead of placing, so the hand replaces the stone cursor and no
    // hover stone is kept.
    if (Now_Mod == ModeCounting) {
        if (v)
            v->setCursor(Qt::PointingHandCursor);
        forget_Hover();
        return;
    }
    if (Now_Mod != ModePlaying)
        return;
    // The stone cursor appears only where a click could place something: on an empty point in the
    // player's own turn.
    if (!Game_Turn || Logic_Board->get_StoneColor(pt.x(), pt.y()) != TKQGoBoard::COLOR_EMPTY) {
        noPlacing();
        return;
    }
    if (v && Resource_Mix)
        v->setCursor(Is_BlackTurn ? Resource_Mix->CURSOR_BK : Resource_Mix->CURSOR_WT);
    // The layer is repainted only when the pointer reaches another point, not for every small
    // movement around the same one.
    if (pt.x() != mouse_X || pt.y() != mouse_Y) {
        mouse_X = pt.x();
        mouse_Y = pt.y();
        Ctrl_Show->repaint_CodLayer();
    }
}
