/*
 * Runs one Go board through playing, counting, review and study, with Now_Mod deciding which
 * actions are accepted. A mouse click is first classified by TKQPlayState and then becomes a move,
 * a counting mark or a review tool. Local actions change the board and go out through send(),
 * while the received ones mostly reuse the same steps with sending switched off. A review position
 * is the pair Yd_index (setup placed or not) and St_Index (record moves played), so both must
 * change together with the board. Study stones sit on top of that position and are counted by
 * Play_Index; set_ToDiscuss has to open the review before stepping or study can work.
 */
#include "goroom/play/CKQGoGamePlayManager.h"

#include "core/CKQGoUtils.h"
#include "resources/CKQGoResourceMIX.h"
#include "roomkit/play/CKQPlayState.h"

#include <QLabel>

TKQGoGamePlayManager::TKQGoGamePlayManager(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, false)
    , SGF_Info(std::make_unique<TKQGoSGFInfo>())
    , Game_Rule(std::make_unique<TKQGOGameRuleInfo>())
{
    Now_Mod = ModeNoGame;
    // send() and post_Room() both put this number into their messages, so it has to be set before
    // the board talks to a room.
    Room_ID = -1;
    bind_MouseOf(this);
}

TKQGoGamePlayManager::~TKQGoGamePlayManager() = default;

// Packs point and colour into one integer for the host's window message. Without a host nothing is
// posted, and m_quiet has no influence here, unlike in send().
void TKQGoGamePlayManager::post_Room(int x, int y, int col)
{
    if (host())
        host()->send_WndMessage(MSG_ROOMSTONE, Room_ID, TKQGoUtils::get_GoStoneMsgLongInt(x, y, col));
}

// The list is taken by value, so the room number is prepended to a private copy and is the first
// field of the message. With m_quiet set or no host, the message is dropped silently.
void TKQGoGamePlayManager::send(KQTrs trs, QStringList texts)
{
    texts.prepend(QString::number(Room_ID));
    if (host() && !m_quiet)
        host()->do_SendTrs(trs, texts);
}

// ---- life cycle ---------------------------------------------------------------------

void TKQGoGamePlayManager::clear_Board()
{
    if (!SGF_Info)
        SGF_Info = std::make_unique<TKQGoSGFInfo>();
    SGF_Info->initial_sgf();
    Is_BlackTurn = true;
    Game_Turn = true;
    Now_Mod = ModeNoGame;
    game_resetRoad(Go_Road);
}

void TKQGoGamePlayManager::game_Start()
{
    // The road from the rules must be stored before clear_Board, which resets the board to
    // Go_Road. A road of 0 keeps the current size.
    if (Game_Rule->game_road > 0)
        Go_Road = Game_Rule->game_road;
    clear_Board();
    // Must follow clear_Board, which sets the mode to ModeNoGame.
    Now_Mod = ModePlaying;
    Is_BlackTurn = true;
    IsOrbit_Judge = false;
    // With fewer than two handicap stones black opens, so the own side starts unless it holds
    // white. From two stones on white opens: with yield_count 3 and stone_col white, Is_BlackTurn
    // is false and Game_Turn is true.
    if (Game_Rule->yield_count < 2) {
        Game_Turn = Game_Rule->stone_col != TKQGoBoard::COLOR_WHITE;
        Is_MouseCrt = Resource_Mix ? Resource_Mix->is_mouseCrt : Is_MouseCrt;
    } else {
        Is_BlackTurn = false;
        game_setYieldStone(Game_Rule->yield_count);
        Game_Turn = Game_Rule->stone_col == TKQGoBoard::COLOR_WHITE;
    }
}

void TKQGoGamePlayManager::ini_StonesInfo(int gmroad, int ydsize)
{
    ini_StonesInfo(gmroad, ydsize, {});
}

// Rebuilds a position from scratch: empty board, handicap stones, then the moves in list order,
// with one repaint at the end.
void TKQGoGamePlayManager::ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids)
{
    game_resetRoad(gmroad);
    if (ydsize > 1)
        game_setYieldStone(ydsize);
    for (const TKQGoStone& st : stids)
        logic_PlayMove(st);
    // The side to move is the opposite of the last stone, so a list ending in black gives white
    // the turn. An empty list skips this step.
    if (!stids.isEmpty())
        Is_BlackTurn = stids.last().st_color != TKQGoBoard::COLOR_BLACK;
    to_Repaint();
}

void TKQGoGamePlayManager::game_Pause()
{
    // temp_mod holds a single mode, so pause and continue must alternate for game_Continue to
    // bring back the mode that was interrupted.
    temp_mod = Now_Mod;
    Now_Mod = ModePaused;
}

void TKQGoGamePlayManager::game_Continue()
{
    Now_Mod = temp_mod;
}

void TKQGoGamePlayManager::game_Over()
{
    Now_Mod = ModeNoGame;
    IS_INDISCONT = false;
}

// ---- moves --------------------------------------------------------------------------

void TKQGoGamePlayManager::game_GoStone(int posx, int posy, int stcol)
{
    // A result below 1 means the stone was not placed; neither turn flag changes and the room is
    // not told.
    if (game_StepOne(posx, posy, stcol) < 1)
        return;
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
    post_Room(posx, posy, stcol);
}

void TKQGoGamePlayManager::go_PassOne(int stcol)
{
    pass_WithDisplay(stcol);
}

void TKQGoGamePlayManager::game_PassOne(bool /*isnet*/)
{
    if (Now_Mod != ModePlaying)
        return;
    // The colour is taken from Is_BlackTurn before the flip below, so the pass belongs to the side
    // whose turn is ending.
    go_PassOne(Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE);
    Is_BlackTurn = !Is_BlackTurn;
    Game_Turn = !Game_Turn;
}

void TKQGoGamePlayManager::game_DoRegret()
{
    if (Now_Mod != ModePlaying)
        return;
    // Takes back up to two steps and flips the colour once for each that succeeds. After black and
    // white have each moved, two flips leave black to move again.
    for (int i = 0; i < 2; ++i)
        if (game_RegretShow())
            Is_BlackTurn = !Is_BlackTurn;
}

void TKQGoGamePlayManager::game_LkOnNetGoStone(int x, int y, int col)
{
    // The next colour is derived from the received stone instead of being toggled, so an earlier
    // missed move cannot leave the turn inverted.
    if (game_StepOne(x, y, col) >= 1)
        Is_BlackTurn = col != TKQGoBoard::COLOR_BLACK;
}

void TKQGoGamePlayManager::game_LkOnPassOne(int stcol)
{
    go_PassOne(stcol);
    Is_BlackTurn = stcol != TKQGoBoard::COLOR_BLACK;
}

void TKQGoGamePlayManager::game_LkOnRegret()
{
    game_RegretShow();
}

// ---- counting -----------------------------------------------------------------------

void TKQGoGamePlayManager::set_ModeSingleCalc()
{
    begin_Counting();
}

void TKQGoGamePlayManager::set_ModeSingleCalcCanCel()
{
    end_Counting(ModePlaying);
}

void TKQGoGamePlayManager::set_LkOnModeSingleCalc()
{
    Now_Mod = ModeWatchCounting;
    Logic_Board->calc_Start();
    show_DeadCalc();
}

void TKQGoGamePlayManager::set_LkOnModeSingleCalcCanCel()
{
    Now_Mod = ModeWatchCountCancelled;
    Ctrl_Show->ini_MarkRecLayer();
}

// Shared by the local and the received dead marks. Returns the colour found on the point, or -1
// when there is no stone; sendIt is false for received marks so that they are not sent back.
int TKQGoGamePlayManager::mark_Dead(int x, int y, bool sendIt)
{
    const int col = Logic_Board->get_StoneColor(x, y);
    if (col != TKQGoBoard::COLOR_BLACK && col != TKQGoBoard::COLOR_WHITE)
        return -1;
    Logic_Board->clear_CalcDead(x, y);
    show_DeadCalc();
    if (sendIt)
        send(KQTrs::TKQGONTAct_GMCALCDEAD, {QString::number(col), QString::number(x), QString::number(y)});
    return col;
}

int TKQGoGamePlayManager::game_markDead(int x, int y)
{
    // A player may mark only stones of the own colour; an empty point or an opposing stone is
    // refused before anything changes.
    if (Logic_Board->get_StoneColor(x, y) != Game_Rule->stone_col)
        return -1;
    const int col = mark_Dead(x, y, true);
    if (col < 0)
        return -1;
    post_Room(x, y, col);
    return 1;
}

int TKQGoGamePlayManager::game_markDBLive(int x, int y)
{
    const int own = Game_Rule->stone_col;
    const int col = Logic_Board->get_StoneColor(x, y);
    // Accepts an empty point or an own stone, which is why the messages below carry own and not
    // col: col may be the empty colour.
    if (!Logic_Board->is_OnBoard(x, y) || (col != TKQGoBoard::COLOR_EMPTY && col != own))
        return -1;
    const int code = area_Code(x, y);
    // Code -1 is open to both sides, the other codes belong to one side. With own 2, code 6 passes
    // while code 5 is refused.
    const bool allowed = code == -1 || (own == 1 && (code == 1 || code == 5 || code == 8)) ||
                         (own == 2 && (code == 2 || code == 6 || code == 9));
    if (!allowed)
        return -1;
    const int r = Logic_Board->mark_DBAlive(x, y);
    if (r == -1)
        return -1;
    draw_DBAliveMark(x, y, r);
    send(KQTrs::TKQGONTAct_GMCALCDBALIVE, {QString::number(own), QString::number(x), QString::number(y)});
    post_Room(x, y, own);
    return 1;
}

// The received colour is ignored; mark_Dead reads it from the local board, and that value is
// posted to the room.
int TKQGoGamePlayManager::game_NetmarkDead(int x, int y, int /*col*/)
{
    const int col = mark_Dead(x, y, false);
    if (col < 0)
        return -1;
    post_Room(x, y, col);
    return 1;
}

int TKQGoGamePlayManager::game_NetmarkDBLive(int x, int y, int /*col*/)
{
    const int r = Logic_Board->mark_DBAlive(x, y);
    if (r == -1)
        return -1;
    draw_DBAliveMark(x, y, r);
    post_Room(x, y, Game_Rule->stone_col);
    return 1;
}

int TKQGoGamePlayManager::game_LkOnNetmarkDead(int x, int y, int /*col*/)
{
    // Turns the colour returned by mark_Dead into the plain 1 or -1 result. Unlike
    // game_NetmarkDead, nothing is posted to the room.
    return mark_Dead(x, y, false) < 0 ? -1 : 1;
}

int TKQGoGamePlayManager::game_LkOnNetmarkDBLive(int x, int y, int /*col*/)
{
    const int r = Logic_Board->mark_DBAlive(x, y);
    if (r == -1)
        return -1;
    draw_DBAliveMark(x, y, r);
    return 1;
}

QList<float> TKQGoGamePlayManager::game_calcResult() const
{
    return count_Figures(float(Game_Rule->yield_count), float(Game_Rule->white_yield));
}

// ---- review -------------------------------------------------------------------------

void TKQGoGamePlayManager::put_Setup()
{
    put_SetupStones(SGF_Info->add_stones);
}

void TKQGoGamePlayManager::put_RecordMarks()
{
    St_Marks.clear();
    for (const Stone_Mark& m : SGF_Info->add_marks) {
        // Works on a copy so that the record keeps its own imgindex. The copies go into St_Marks,
        // from which to_Repaint can draw them again.
        Stone_Mark mk = m;
        mk.imgindex = -1;
        St_Marks.append(mk);
        Ctrl_Show->Draw_AddChrt(mk.x, mk.y, mk.adchr);
    }
}

int TKQGoGamePlayManager::set_ToDiscuss()
{
    // A record without moves is refused before the mode or the board is touched.
    if (SGF_Info->stone_id.isEmpty())
        return 0;
    Now_Mod = ModeReview;
    game_resetRoad(SGF_Info->game_road > 0 ? SGF_Info->game_road : Go_Road);
    Yd_index = 0;
    St_Index = 0;
    // Setup stones are placed at once and Yd_index records it, so go_Next will not place them a
    // second time. Without setup stones Yd_index stays 0.
    if (!SGF_Info->add_stones.isEmpty()) {
        put_Setup();
        Yd_index = 1;
    }
    return 1;
}

int TKQGoGamePlayManager::go_Next(bool ntsd)
{
    if (Now_Mod != ModeReview)
        return 0;
    if (Yd_index <= 0) {
        Yd_index = 1;
        put_Setup();
        put_RecordMarks();
        // Showing setup stones or marks counts as a step of its own. If the record has neither,
        // the call carries on and plays the first move, so no step appears to do nothing.
        if (!SGF_Info->add_stones.isEmpty() || !SGF_Info->add_marks.isEmpty()) {
            if (ntsd)
                send(KQTrs::TKQGONTAct_FPANGONEXT, {});
            return 1;
        }
    }
    if (St_Index >= SGF_Info->stone_id.size())
        return 0;
    // St_Index is both the number of moves played and the index of the next one, so it is raised
    // only after the move has been shown.
    show_RecordMove(SGF_Info->stone_id.at(St_Index), [this](int col) { go_PassOne(col); });
    ++St_Index;
    if (ntsd)
        send(KQTrs::TKQGONTAct_FPANGONEXT, {});
    clear_Marks(false);
    return 1;
}

int TKQGoGamePlayManager::go_Next5()
{
    if (Now_Mod != ModeReview)
        return 0;
    // The single steps run without sending and one message covers them all. If no step succeeded,
    // nothing is sent.
    if (step_Five([this] { return go_Next(false) == 1 ? 1 : 0; }) == 0)
        return 0;
    send(KQTrs::TKQGONTAct_FPANGONEXT5, {});
    return 1;
}

int TKQGoGamePlayManager::go_RecNext5()
{
    const bool sound = Is_SoundPlay;
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        // Mutes the first four steps and gives the fifth the user's setting, so a jump of five
        // makes at most one stone sound.
        Is_SoundPlay = i == 4 ? sound : false;
        // The call stands left of the || on purpose: with moved first, short-circuiting would skip
        // the remaining steps after the first success.
        moved = go_Next(false) == 1 || moved;
    }
    Is_SoundPlay = sound;
    return moved ? 1 : 0;
}

int TKQGoGamePlayManager::go_Pres(bool ntsd)
{
    if (Now_Mod == ModeStudy) {
        // Stepping back in study stops at the first study stone, so the record moves beneath are
        // not undone here.
        if (Play_Index <= 0)
            return 0;
        game_RegretShow();
        --Play_Index;
        if (!St_AddStones.isEmpty())
            St_AddStones.removeLast();
        Is_BlackTurn = !Is_BlackTurn;
        to_RepaintNum();
        if (ntsd)
            send(KQTrs::TKQGONTAct_FPANGOPRES, {});
        return 1;
    }
    if (Now_Mod != ModeReview)
        return 0;
    if (St_Index > 0 && !SGF_Info->stone_id.isEmpty()) {
        game_RegretShow();
        --St_Index;
        // Back at the position before the first move, the record's marks are shown again, because
        // go_Next cleared them when it played that move.
        if (Yd_index > 0 && St_Index == 0)
            put_RecordMarks();
    } else if (St_Index == 0 && Yd_index > 0) {
        // Stepping back over the setup empties the whole board; Yd_index 0 makes the next go_Next
        // place it again.
        Yd_index = 0;
        St_Marks.clear();
        game_resetRoad(Go_Road);
    }
    if (ntsd)
        send(KQTrs::TKQGONTAct_FPANGOPRES, {});
    return 1;
}

int TKQGoGamePlayManager::go_Pres5()
{
    if (step_BackFive([this] { return go_Pres(false) == 1 ? 1 : 0; }) == 0)
        return 0;
    send(KQTrs::TKQGONTAct_FPANGOPRES5, {});
    return 1;
}

int TKQGoGamePlayManager::go_RecPres5()
{
    bool any = false;
    for (int i = 0; i < 5; ++i)
        any = go_Pres(false) == 1 || any;
    return any ? 1 : 0;
}

// In study this removes only the study stones: with St_Index 30 and Play_Index 4, four steps are
// undone and St_Index stays 30. In review it returns to the empty board before the setup. Returns
// 0 when there was nothing to undo.
int TKQGoGamePlayManager::go_Start(bool ntsd)
{
    bool changed = false;
    if (Now_Mod == ModeStudy) {
        while (Play_Index > 0) {
            game_RegretShow();
            --Play_Index;
            changed = true;
        }
        St_AddStones.clear();
    } else if (Now_Mod == ModeReview) {
        if (St_Index > 0 || Yd_index > 0) {
            St_Index = 0;
            Yd_index = 0;
            St_Marks.clear();
            game_resetRoad(Go_Road);
            changed = true;
        }
    }
    if (!changed)
        return 0;
    if (ntsd)
        send(KQTrs::TKQGONTAct_FPANGOSTART, {});
    return 1;
}

// Advances the logical board without drawing, so the caller must repaint afterwards. Unlike
// go_Next, placing the setup is not a separate step: the same call goes on to play a move. Returns
// false at the end of the record.
bool TKQGoGamePlayManager::go_LogicNext()
{
    if (Yd_index <= 0) {
        Yd_index = 1;
        for (const TKQGoStone& st : SGF_Info->add_stones)
            Logic_Board->add_Stone(st.pos_x, st.pos_y, st.st_color);
    }
    if (St_Index >= SGF_Info->stone_id.size())
        return false;
    logic_PlayMove(SGF_Info->stone_id.at(St_Index));
    ++St_Index;
    return true;
}

// Undoes one move, or the setup once no moves are left. jump_To keeps its target at 1 or more and
// therefore uses only the first branch.
void TKQGoGamePlayManager::go_LogicPres()
{
    if (St_Index > 0) {
        Logic_Board->play_Reback();
        --St_Index;
    } else if (Yd_index > 0) {
        Yd_index = 0;
        Logic_Board->set_BoardRoad(Go_Road);
    }
}

int TKQGoGamePlayManager::go_End()
{
    if (Now_Mod != ModeReview || St_Index >= SGF_Info->stone_id.size())
        return 0;
    // The loop condition does the work; it ends when go_LogicNext finds no further move.
    while (go_LogicNext()) {
    }
    clear_Marks(false);
    show_Jump();
    send(KQTrs::TKQGONTAct_FPANGOJUMP, {QString::number(St_Index)});
    return 1;
}

int TKQGoGamePlayManager::jump_To(int num, bool ntsd)
{
    if (Now_Mod != ModeReview || num <= 0 || SGF_Info->stone_id.isEmpty())
        return 0;
    // Targets past the end are clamped: 500 in a record of 180 moves becomes 180, and 180 is also
    // the number sent. If the review already stands there, the call returns 0.
    num = std::min(num, int(SGF_Info->stone_id.size()));
    if (num == St_Index)
        return 0;
    // The index is tested first, so go_LogicNext does not play a move beyond the target.
    while (St_Index < num && go_LogicNext()) {
    }
    while (St_Index > num)
        go_LogicPres();
    to_Repaint();
    if (Is_SoundPlay)
        PlaySoundOfGo();
    if (ntsd)
        send(KQTrs::TKQGONTAct_FPANGOJUMP, {QString::number(num)});
    clear_Marks(false);
    return 1;
}

int TKQGoGamePlayManager::go_ToNum(int num)
{
    return jump_To(num, true);
}

int TKQGoGamePlayManager::study_Play(bool ntsd)
{
    if (Now_Mod != ModeReview)
        return 0;
    if (ntsd)
        send(KQTrs::TKQGONTAct_FPANTOSTUDYPLAY, {});
    Now_Mod = ModeStudy;
    Mark_Mode = MarkTurn;
    Is_BlackTurn = true;
    Play_Index = 0;
    St_AddStones.clear();
    clear_Marks(false);
    if (St_Index > 0) {
        // The newest history entry lies one below the current count. If it is black, white opens
        // the study; with no entry, black does.
        const TKQGoStone* last = history_At(get_NowStoneIndex() - 1);
        if (last && last->st_color == TKQGoBoard::COLOR_BLACK)
            Is_BlackTurn = false;
        Ctrl_Show->ini_MarkLayer();
    } else if (Yd_index > 0) {
        // With a setup but no moves played yet, white opens the study.
        Is_BlackTurn = false;
    }
    return 1;
}

int TKQGoGamePlayManager::set_ToStudyPlay()
{
    return study_Play(true);
}

int TKQGoGamePlayManager::go_RecSetStudyPlay()
{
    const int r = study_Play(false);
    if (r)
        Ctrl_Show->ini_MarkRecLayer();
    return r;
}

int TKQGoGamePlayManager::study_Only(bool ntsd)
{
    if (Now_Mod != ModeStudy)
        return 0;
    // Must run while the mode is still ModeStudy, so that it removes just the study stones. In
    // ModeReview the same call would throw the review back to the empty board.
    go_Start(false);
    clear_Marks(false);
    Now_Mod = ModeReview;
    // study_Play wiped the marks on entry, so those of the starting position have to be put back.
    if (Yd_index > 0 && St_Index == 0)
        put_RecordMarks();
    --Mark_Last;
    to_paintNum();
    if (ntsd)
        send(KQTrs::TKQGONTAct_FPANTOSTUDYONLY, {});
    return 1;
}

int TKQGoGamePlayManager::set_ToStudyOnly()
{
    return study_Only(true);
}

void TKQGoGamePlayManager::set_MarkMode(int mkmd)
{
    if (Now_Mod != ModeStudy) {
        Mark_Mode = MarkTurn;
        return;
    }
    Mark_Mode = mkmd;
    // Choosing digits or letters restarts the sequence at its first character; the other modes
    // leave Char_Add alone.
    if (mkmd == MarkDigit)
        Char_Add = QLatin1Char('1');
    else if (mkmd == MarkLetter)
        Char_Add = QLatin1Char('A');
}

// Places a stone in study. isadd true means a stone of fixed colour that does not pass the turn;
// false means alternating play. A refused stone returns 0 and changes no study state.
int TKQGoGamePlayManager::add_Stone(int x, int y, bool isadd, int col)
{
    if (game_StepOne(x, y, col) < 1)
        return 0;
    if (!isadd)
        Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    St_AddStones.append(TKQGoStone(x, y, col));
    to_DrawLastMark(x, y, col, Play_Index, Mark_Last != 1);
    // The new stone is the newest entry, so the one before it lies two below the count: with 12
    // entries they are 11 and 10.
    const TKQGoStone* prev = history_At(get_NowStoneIndex() - 2);
    // The earlier stone may have been captured by this move, or its entry may have no point on the
    // board; then there is nothing to redraw.
    if (prev && on_Board(prev->pos_x, prev->pos_y) &&
        Logic_Board->get_StoneColor(prev->pos_x, prev->pos_y) != TKQGoBoard::COLOR_EMPTY) {
        // Numbers are shown when Mark_Last is 1. On the third study stone the previous one is
        // redrawn as 2; on the first, the previous stone is not a study stone and only loses its
        // mark.
        if (Mark_Last == 1 && Play_Index > 1)
            Ctrl_Show->Draw_StoneNum(prev->pos_x, prev->pos_y, prev->st_color, Play_Index - 1, true);
        else
            Ctrl_Show->Draw_ClearMark(prev->pos_x, prev->pos_y);
    }
    clear_Marks(false);
    send(KQTrs::TKQGONTAct_FPANADDSTONE, {QString::number(col), QString::number(x), QString::number(y)});
    return 1;
}

int TKQGoGamePlayManager::go_RecAddStone(int x, int y, int col)
{
    // As the holder's added stone, without sending.
    m_quiet = true;
    // add_Stone comes back here for a refused stone too, so m_quiet is lifted either way. Passing
    // true leaves Is_BlackTurn unchanged.
    const int r = add_Stone(x, y, true, col);
    m_quiet = false;
    return r;
}

int TKQGoGamePlayManager::add_CNMark(int x, int y)
{
    const bool digit = Char_Add >= QLatin1Char('1') && Char_Add <= QLatin1Char('9');
    const bool letter = Char_Add >= QLatin1Char('A') && Char_Add <= QLatin1Char('Z');
    if (!digit && !letter)
        return 0;
    const QChar ch = Char_Add;
    St_Marks.append(Stone_Mark{x, y, ch, -1});
    Ctrl_Show->Draw_AddChrt(x, y, ch);
    // After 9 comes a colon and after Z a bracket; both fail the range tests above, so further
    // marks are refused until the sequence restarts.
    Char_Add = QChar(ch.unicode() + 1);
    send(KQTrs::TKQGONTAct_FPANADDMARK, {QString(ch), QString::number(x), QString::number(y)});
    return 1;
}

void TKQGoGamePlayManager::go_RecAddMark(int x, int y, QChar chr)
{
    // The received character is used as it is, and the local Char_Add sequence does not advance.
    St_Marks.append(Stone_Mark{x, y, chr, -1});
    Ctrl_Show->Draw_AddChrt(x, y, chr);
}

int TKQGoGamePlayManager::clear_Marks(bool ntsd)
{
    // With no marks there is no repaint and no message, and Char_Add keeps its place.
    if (St_Marks.isEmpty())
        return 0;
    St_Marks.clear();
    // The next mark starts again at the first character of the chosen mark mode, so
    // that marks can still be placed after a study move cleared them.
    Char_Add = Mark_Mode == MarkDigit ? QLatin1Char('1') : Mark_Mode == MarkLetter ? QLatin1Char('A') : QChar();
    // In study to_paintNum advances Mark_Last, so it is lowered first to keep the display as it
    // was: 1 becomes 0 and then 1 again, and 0 becomes -1 and then 0.
    --Mark_Last;
    to_paintNum();
    if (ntsd)
        send(KQTrs::TKQGONTAct_FPANCLRMARK, {});
    return 1;
}

bool TKQGoGamePlayManager::set_DiscussOver()
{
    Now_Mod = ModeNoGame;
    Is_DiscussOwner = false;
    IS_INDISCONT = false;
    clear_Marks(false);
    return true;
}

// ---- painting -----------------------------------------------------------------------

void TKQGoGamePlayManager::to_Repaint()
{
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    // While counting, only the counting display is drawn over the stones; judgement, study numbers
    // and marks are left out.
    if (Now_Mod == ModeCounting) {
        show_DeadCalc();
        return;
    }
    if (IsOrbit_Judge)
        draw_orbit();
    if (Now_Mod == ModeStudy)
        to_RepaintNum();
    for (const Stone_Mark& m : St_Marks)
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

void TKQGoGamePlayManager::to_RepaintNum()
{
    repaint_StudyNums(Play_Index);
}

void TKQGoGamePlayManager::to_paintNum()
{
    if (Now_Mod != ModeStudy) {
        TKQGoShowManager::to_paintNum();
        return;
    }
    // Cycles through 0, 1, 2 and back to 0, so each call changes the display. Callers that want a
    // plain repaint lower Mark_Last beforehand.
    Mark_Last = Mark_Last >= 2 ? 0 : Mark_Last + 1;
    to_RepaintNum();
    for (const Stone_Mark& m : St_Marks)
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

void TKQGoGamePlayManager::to_DrawLastMark(int px, int py, int stcol, int index, bool isnormcolor)
{
    if (Now_Mod != ModeStudy)
        return;
    draw_StudyMark(px, py, stcol, index, isnormcolor);
}

// ---- mouse --------------------------------------------------------------------------

void TKQGoGamePlayManager::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    const int x = pt.x(), y = pt.y();
    // A negative coordinate means the click hit no board point.
    if (x < 0 || y < 0)
        return;
    // What a click means depends on the mode, the turn, whether the user only watches and whether
    // a discussion is running. isSpeaker has to be set before click() is asked.
    TKQPlayState st = TKQPlayState::board(TKQPlayState::Room::GoPlay, Now_Mod, MNG_Type != KQRoomKind::LookOn,
                                          Game_Turn, IS_INDISCONT);
    st.isSpeaker = Is_DiscussOwner;
    switch (st.click(KQClickButtonOf(button))) {
    case KQPointClick::CoordHint:
        show_CoordHint(X, Y);
        return;
    case KQPointClick::ReviewTool:
        switch (Mark_Mode) {
        case MarkTurn:
            add_Stone(x, y, false, Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE);
            break;
        case MarkBlack:
            add_Stone(x, y, true, TKQGoBoard::COLOR_BLACK);
            break;
        case MarkWhite:
            add_Stone(x, y, true, TKQGoBoard::COLOR_WHITE);
            break;
        case MarkDigit:
        case MarkLetter:
            add_CNMark(x, y);
            break;
        default:
            break;
        }
        return;
    case KQPointClick::MarkAlive:
        game_markDBLive(x, y);
        return;
    case KQPointClick::MarkDead:
        game_markDead(x, y);
        return;
    // The one case that leaves the switch and reaches the move code below; the others return.
    case KQPointClick::Move:
        break;
    default:
        return;
    }
    // The translucent stone under the mouse goes with the move: the layer shown again at
    // mouse up must not cover the own new stone.
    const int colour = play_OwnMove(x, y, true);
    // Zero means no stone was played, so the turn stays and nothing is sent.
    if (!colour)
        return;
    Game_Turn = !Game_Turn;
    qint32 bstime = 0, sctcount = 0;
    if (!host() || !host()->get_BsTimeAndSctCt(Room_ID, bstime, sctcount))
        bstime = sctcount = 0;
    send(KQTrs::TKQGONTAct_PlayGoStone, {QString::number(colour), QString::number(x), QString::number(y),
                                         QString::number(bstime), QString::number(sctcount)});
    post_Room(x, y, colour);
}

void TKQGoGamePlayManager::hover_At(int x, int y)
{
    track_TurnHover(QPoint(x, y), Resource_Mix ? &Resource_Mix->CURSOR_KQ : nullptr);
}

void TKQGoGamePlayManager::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    TKQGoShowLayerView* v = Ctrl_Show->view();
    // A negative X is treated as the mouse being off the board and skips the conversion to a board
    // point.
    const QPoint pt = X < 0 ? QPoint(-1, -1) : get_BoardPosByMouse(X, Y);
    if (pt.x() < 0 || pt.y() < 0) {
        if (v && Resource_Mix)
            v->setCursor(Resource_Mix->CURSOR_KQ);
        forget_Hover();
        return;
    }
    if (Label_Hint && Label_Hint->isVisible())
        show_CoordHint(X, Y);
    // Study is handled before the test for watchers and discussions below, which would otherwise
    // return first. The hover stone is shown only to the discussion owner, and only in MarkTurn.
    if (Now_Mod == ModeStudy) {
        if (v)
            v->unsetCursor();
        if (Is_DiscussOwner && Mark_Mode == MarkTurn)
            hover_At(pt.x(), pt.y());
        else
            forget_Hover();
        return;
    }
    if (MNG_Type == KQRoomKind::LookOn || IS_INDISCONT)
        return;
    if (Now_Mod == ModeCounting) {
        if (v)
            v->unsetCursor();
        forget_Hover();
    } else if (Now_Mod == ModePlaying) {
        // The hover stone follows the mouse only on the own turn; while the opponent is to move it
        // is removed and the resource cursor is shown.
        if (Game_Turn) {
            hover_At(pt.x(), pt.y());
        } else {
            if (v && Resource_Mix)
                v->setCursor(Resource_Mix->CURSOR_KQ);
            forget_Hover();
        }
    }
}
