/*
 * Keeps the boards of a broadcast Go game: a small one that follows the game, the commentator's
 * and the audience's. The last two share a record, `SGF_Info`, and the number of its moves on the
 * board, `St_Index`; a move of the game joins the record at once but reaches the board only in
 * Live. The commentator's steps are made on that board and then sent through `Trs_Bean`, and the
 * audience's board repeats them in its `rmw_` methods. Trial stones of a study lie on top of the
 * record's position without changing `St_Index`, so they must come off before the record is
 * stepped through. Game take-backs during a study are counted in `VRGM_REGCT` and carried out when
 * it ends.
 */
#include "goroom/broadcast/CKQGoBocBoardMng.h"

#include "core/CKQZerinSmcDgm.h"
#include "beans/CKQGoTrsBeanSend.h"
#include "resources/CKQGoResourceMIX.h"

#include <QLabel>

using namespace KQBocMode;

// ---- the small live board -----------------------------------------------------------

TKQGoBocSmallBdMng::TKQGoBocSmallBdMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, true)
{
    Mark_Last = 0;
}

void TKQGoBocSmallBdMng::ini_StonesInfo(int gmroad, int ydcount, const QList<TKQGoStone>& stids)
{
    Now_Mod = KQBocGame::Playing;
    game_resetRoad(gmroad);
    Is_BlackTurn = true;
    // A count of 1 puts no stone and leaves the first move to black; from 2 on the handicap stones
    // stand and white begins.
    if (ydcount > 1) {
        game_setYieldStone(ydcount);
        Is_BlackTurn = false;
    }
    for (const TKQGoStone& st : stids)
        logic_PlayMove(st);
    // The turn comes from the last stone's colour and not from the number of moves, so it holds
    // with and without a handicap.
    if (!stids.isEmpty())
        Is_BlackTurn = stids.last().st_color != TKQGoBoard::COLOR_BLACK;
    to_Repaint();
}

void TKQGoBocSmallBdMng::game_Start(int gmroad, int ydcount)
{
    game_resetRoad(gmroad);
    Is_BlackTurn = true;
    if (ydcount > 1) {
        game_setYieldStone(ydcount);
        Is_BlackTurn = false;
    }
    to_Repaint();
    Now_Mod = KQBocGame::Playing;
}

void TKQGoBocSmallBdMng::game_NetGoStone(int posx, int posy, int stcol)
{
    // A point off the board, such as -1, -1, is a pass.
    if (on_Board(posx, posy))
        game_StepOne(posx, posy, stcol);
    else
        pass_WithDisplay(stcol);
    Is_BlackTurn = stcol != TKQGoBoard::COLOR_BLACK;
}

void TKQGoBocSmallBdMng::game_PassOne(int stcol)
{
    pass_WithDisplay(stcol);
    Is_BlackTurn = stcol != TKQGoBoard::COLOR_BLACK;
}

void TKQGoBocSmallBdMng::game_PassOne()
{
    game_PassOne(get_NowStoneIndex() % 2 == 0 ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE);
}

void TKQGoBocSmallBdMng::game_Regret()
{
    // The turn changes only if a move was really taken back.
    if (game_RegretShow())
        Is_BlackTurn = !Is_BlackTurn;
}

// Null while no move has been played; otherwise a new record that the caller owns. The handicap is
// counted from the stones in the board's history.
std::unique_ptr<TKQGoSGFInfo> TKQGoBocSmallBdMng::get_NowStudyDlgSgfObj() const
{
    if (get_NowStoneIndex() == 0)
        return nullptr;
    auto rec = std::make_unique<TKQGoSGFInfo>();
    rec->initial_sgf();
    rec->game_road = Go_Road;
    const QList<QPoint>& yields = Logic_Board->play_history.yield_stones;
    rec->game_hate = int(yields.size());
    if (!yields.isEmpty())
        rec->setYieldStones(yields);
    rec->setStones(&Logic_Board->play_history.stone_id);
    return rec;
}

void TKQGoBocSmallBdMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(*Logic_Board, 0);
}

// ---- what both commentary boards share ----------------------------------------------

TKQGoBocRecordMng::TKQGoBocRecordMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, false)
    , SGF_Info(std::make_unique<TKQGoSGFInfo>())
{
    Now_Mod = None;
    SGF_Info->initial_sgf();
    SGF_Info->game_road = Go_Road;
}

TKQGoBocRecordMng::~TKQGoBocRecordMng() = default;

// Finds the side to pass from the record's length. After 3 moves white passes in an even game, but
// black if `game_hate` is not 0, because white then began.
int TKQGoBocRecordMng::passColour() const
{
    const bool odd = recLen() % 2 == 1;
    if (SGF_Info->game_hate != 0)
        return odd ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE;
    return odd ? TKQGoBoard::COLOR_WHITE : TKQGoBoard::COLOR_BLACK;
}

void TKQGoBocRecordMng::net_RmGoPass()
{
    // A pass is recorded as a move at -1, -1, so it counts in the record's length and in
    // `St_Index` like any other.
    net_RmGoStone(-1, -1, passColour());
}

void TKQGoBocRecordMng::net_RmGoPass(int stcol)
{
    net_RmGoStone(-1, -1, stcol);
}

// Loads the whole record but plays none of it: the board stands at the start with `St_Index` 0
// until the caller steps on, for example with `go_End`.
void TKQGoBocRecordMng::ini_Record(int gmroad, int ydcount, const QList<TKQGoStone>& stids, bool yieldpoints)
{
    game_resetRoad(gmroad > 0 ? gmroad : Go_Road);
    Is_BlackTurn = true;
    SGF_Info->initial_sgf();
    SGF_Info->game_road = Go_Road;
    SGF_Info->game_hate = ydcount;
    if (ydcount > 1) {
        game_setYieldStone(ydcount);
        if (yieldpoints)
            SGF_Info->setYieldStones(Logic_Board->play_history.yield_stones);
        // The handicap stones stand already; this keeps the first step forward from being spent on
        // putting them again.
        Yd_index = 1;
    }
    SGF_Info->setStones(&stids);
    St_Index = 0;
    VRGM_REGCT = 0;
}

// One step forward in the board logic, with the drawing left to the caller. It returns the new
// index, 0 for the step that puts the setup stones, and -1 at the record's end, so callers must
// test for a value below 0 and not for 0.
int TKQGoBocRecordMng::go_LogicNext()
{
    if (Yd_index == 0) {
        Yd_index = 1;
        if (!SGF_Info->add_stones.isEmpty()) {
            for (const TKQGoStone& st : SGF_Info->add_stones)
                Logic_Board->add_Stone(st.pos_x, st.pos_y, st.st_color);
            return 0;
        }
    }
    if (St_Index >= recLen())
        return -1;
    logic_PlayMove(SGF_Info->stone_id.at(St_Index));
    return ++St_Index;
}

bool TKQGoBocRecordMng::go_LogicPres()
{
    if (St_Index <= 0)
        return false;
    Logic_Board->play_Reback();
    --St_Index;
    return true;
}

int TKQGoBocRecordMng::go_Next()
{
    if (Yd_index == 0) {
        Yd_index = 1;
        if (!SGF_Info->add_stones.isEmpty()) {
            put_SetupStones(SGF_Info->add_stones);
            return 0;
        }
    }
    if (St_Index >= recLen())
        return -1;
    // The index moves on only with a move that was shown; otherwise it stays, and the -1 ends the
    // loops that call this.
    if (show_RecordMove(SGF_Info->stone_id.at(St_Index), [this](int col) { pass_WithDisplay(col); }) < 1)
        return -1;
    return ++St_Index;
}

int TKQGoBocRecordMng::go_Next5()
{
    if (St_Index >= recLen())
        return -1;
    step_Five([this] {
        go_Next();
        return 0;
    });
    return St_Index;
}

// Plays the rest of the record and draws once at the end. A step that only puts setup stones
// returns 0 and leaves the index alone, so the loop just goes round once more.
int TKQGoBocRecordMng::go_End()
{
    if (recLen() == 0 || St_Index >= recLen())
        return -1;
    while (St_Index < recLen())
        if (go_LogicNext() < 0)
            break;
    to_Repaint();
    return St_Index;
}

int TKQGoBocRecordMng::go_Pres()
{
    if (St_Index <= 0 || recLen() == 0)
        return -1;
    game_RegretShow();
    return --St_Index;
}

int TKQGoBocRecordMng::go_Pres5()
{
    if (St_Index <= 0 || recLen() == 0)
        return -1;
    for (int i = 0; i < 5 && St_Index > 0; ++i)
        go_Pres();
    return St_Index;
}

int TKQGoBocRecordMng::go_Start()
{
    // At index 0 there is still work to do if the record has setup stones that have not been put.
    if (St_Index == 0 && (Yd_index != 0 || !has_SetupStones()))
        return -1;
    reset_ToStart();
    return 0;
}

void TKQGoBocRecordMng::reset_ToStart()
{
    game_resetRoad(SGF_Info->game_road > 0 ? SGF_Info->game_road : Go_Road);
    St_Index = 0;
    // Marked as put because the stones follow right here; `go_Next` would put them a second time.
    Yd_index = 1;
    // The starting position keeps its handicap and setup stones.
    put_SetupStones(SGF_Info->add_stones);
    to_Repaint();
}

// Goes to a move in either direction and draws once. A number past the end is cut, so 50 in a
// record of 30 goes to 30; -1 means that the board did not move, also when the move is already
// shown. `minnum` is 1 for the commentator and 0 for the audience, who may thus be taken to the
// start.
int TKQGoBocRecordMng::go_ToNum(int num, int minnum)
{
    if (recLen() == 0 || num < minnum)
        return -1;
    num = std::min(num, recLen());
    if (num == St_Index)
        return -1;
    while (St_Index < num)
        if (go_LogicNext() < 0)
            break;
    while (St_Index > num)
        go_LogicPres();
    show_Jump();
    return St_Index;
}

void TKQGoBocRecordMng::back_IntoRecord()
{
    while (St_Index > recLen())
        go_Pres();
}

void TKQGoBocRecordMng::take_BackTrial()
{
    // Only a trial stone: the record's moves on the board stay.
    if (get_NowStoneIndex() > St_Index)
        game_RegretShow();
}

void TKQGoBocRecordMng::draw_Letters()
{
    for (const Stone_Mark& m : St_Marks)
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

void TKQGoBocRecordMng::redraw_TrialNums()
{
    repaint_StudyNums(int(St_AddStones.size()));
    draw_Letters();
}

void TKQGoBocRecordMng::to_paintNum()
{
    if (Now_Mod == None)
        return;
    if (Now_Mod == Study) {
        // In a study the value runs 0, 1, 2 and back to 0; the other modes leave the switching to
        // the base class.
        Mark_Last = Mark_Last >= 2 ? 0 : Mark_Last + 1;
        redraw_TrialNums();
        return;
    }
    TKQGoShowManager::to_paintNum();
}

// The order matters: the stones come first, then the trial numbers and letters, and the estimate
// last, each drawn over the one before.
void TKQGoBocRecordMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    if (Now_Mod == Study)
        redraw_TrialNums();
    if (IsOrbit_Judge)
        draw_orbit();
}

// ---- the commentator's board ----------------------------------------------------------

TKQGoBocPSDMng::TKQGoBocPSDMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoBocRecordMng(Owner, resmix, goroad)
{
    bind_MouseOf(this);
}

// The message carries `St_Index`, so the board must already stand at the right move when this is
// called. The mode is set even without a `Trs_Bean`.
void TKQGoBocPSDMng::send_Mode(int mode)
{
    Now_Mod = mode;
    if (Trs_Bean)
        Trs_Bean->dts_GOAppBOCMngChgSts(Room_ID, mode, St_Index);
}

void TKQGoBocPSDMng::clear_RMBoard(bool resetroad)
{
    Now_Mod = None;
    Mark_Mode = MarkTurn;
    SGF_Info->initial_sgf();
    SGF_Info->game_road = Go_Road;
    // The mode is None by now, so this repaints without trial numbers; `true` tells the audience
    // to drop its letters as well.
    clear_Marks(true);
    Char_Add = QChar();
    St_AddStones.clear();
    St_BoardStones.clear();
    Is_BlackTurn = true;
    Yd_index = 0;
    St_Index = 0;
    if (resetroad)
        game_resetRoad(Go_Road);
}

void TKQGoBocPSDMng::ini_StonesInfo(int gmphase, int gmroad, const QList<TKQGoStone>& stids, int ydcount)
{
    VRGM_REGCT = 0;
    gm_now_mode = gmphase;
    // In phase 1 no record is loaded, and with the mode None later moves are recorded but not
    // shown.
    if (gmphase == 1) {
        Now_Mod = None;
        return;
    }
    // The board itself is not reset here, since `ini_Record` does that with the game's own size.
    clear_RMBoard(false);
    ini_Record(gmroad, ydcount, stids, true);
    Now_Mod = Live;
    go_End();
}

void TKQGoBocPSDMng::net_RmGoStart(const TKQGOGameRuleInfo& rule)
{
    Game_Rule = rule;
    ini_StonesInfo(2, rule.game_road, {}, rule.yield_count);
}

void TKQGoBocPSDMng::net_RmGoStone(int posx, int posy, int stcol)
{
    const TKQGoStone st(posx, posy, stcol);
    SGF_Info->setStone(&st);
    // In a replay or a study the record grows behind the shown position, and the new move is
    // reached later by stepping.
    if (Now_Mod == Live)
        go_Next();
}

void TKQGoBocPSDMng::net_RmRegret()
{
    if (recLen() == 0)
        return;
    SGF_Info->removeLastStone();
    const int n = recLen();
    switch (Now_Mod) {
    case Live:
        back_IntoRecord();
        VRGM_REGCT = 0;
        break;
    case Replay:
        VRGM_REGCT = 0;
        // With 40 moves and move 39 shown, the take-back leaves 39 and the replay ends; with move
        // 20 shown it goes on.
        if (St_Index < n)
            break;
        // The shown move is now the record's last: the board follows the game again.
        back_IntoRecord();
        send_Mode(Live);
        break;
    case Study:
        // Trial stones lie on top of the record's moves, so the board cannot step back now;
        // `set_Mode_ToStudyOver` works the count off.
        ++VRGM_REGCT;
        break;
    default:
        break;
    }
}

template <class... A>
void TKQGoBocPSDMng::send_Step(TStepSend<A...> send)
{
    if (!Trs_Bean)
        return;
    // Some step messages take only the room, others the index as well. The choice is made at
    // compile time, as the call with the wrong number of arguments would not compile.
    if constexpr (sizeof...(A) == 0)
        (Trs_Bean->*send)(Room_ID);
    else
        (Trs_Bean->*send)(Room_ID, St_Index);
}

// Only a replay has moves ahead of it. For the last move no step message is sent: the change to
// Live makes the audience's board go to the end by itself.
template <class... A>
int TKQGoBocPSDMng::replay_Forward(TRecordStep step, TStepSend<A...> send)
{
    if (Now_Mod != Replay || (this->*step)() < 0)
        return -1;
    // Stepping onto the record's last move is back to the live game.
    if (St_Index < recLen())
        send_Step(send);
    else
        send_Mode(Live);
    return St_Index;
}

template <class... A>
int TKQGoBocPSDMng::record_Back(TRecordStep step, TStepSend<A...> send)
{
    if (Now_Mod != Live && Now_Mod != Replay)
        return -1;
    const bool fromlive = Now_Mod == Live;
    if ((this->*step)() < 0)
        return -1;
    // Leaving the live position puts the audience into replay with us.
    if (fromlive)
        send_Mode(Replay);
    // The step must follow the mode message: on the audience's board the change to Replay does not
    // move the position, only this step does.
    send_Step(send);
    return St_Index;
}

template <class... A>
int TKQGoBocPSDMng::study_Back(int count, bool clearmarks, TStepSend<A...> send)
{
    take_BackTrials(count);
    if (clearmarks)
        clear_Marks(true);
    redraw_TrialNums();
    send_Step(send);
    // The study's base move has not changed, so there is no new index to report even though stones
    // came off.
    return -1;
}

int TKQGoBocPSDMng::rmw_go_Next()
{
    return replay_Forward(&TKQGoBocPSDMng::go_Next, &TKQGoTrsBeanSend::dts_GOAppBOCMngGNOne);
}

int TKQGoBocPSDMng::rmw_go_Next5()
{
    return replay_Forward(&TKQGoBocPSDMng::go_Next5, &TKQGoTrsBeanSend::dts_GOAppBOCMngGN5);
}

int TKQGoBocPSDMng::rmw_go_End()
{
    if (Now_Mod != Replay || go_End() < 0)
        return -1;
    send_Mode(Live);
    return St_Index;
}

// Board, list and turn go back together, one stone at a time. A count larger than the list stops
// at its end.
void TKQGoBocPSDMng::take_BackTrials(int count)
{
    for (int i = 0; i < count && !St_AddStones.isEmpty(); ++i) {
        take_BackTrial();
        St_AddStones.removeLast();
        Is_BlackTurn = !Is_BlackTurn;
    }
}

int TKQGoBocPSDMng::rmw_go_Pres()
{
    if (Now_Mod != Study)
        return record_Back(&TKQGoBocPSDMng::go_Pres, &TKQGoTrsBeanSend::dts_GOAppBOCMngBkOne);
    if (St_AddStones.isEmpty())
        return -1;
    // Letters leave with a take-back; the audience is told so that it drops them too.
    return study_Back(1, true, &TKQGoTrsBeanSend::dts_GOAppBOCMngBkOne);
}

int TKQGoBocPSDMng::rmw_go_Pres5()
{
    if (Now_Mod != Study)
        return record_Back(&TKQGoBocPSDMng::go_Pres5, &TKQGoTrsBeanSend::dts_GOAppBOCMngBk5);
    if (St_AddStones.isEmpty())
        return -1;
    // Up to five stones are the whole study, so this becomes a return to its start, which also
    // removes the letters. With six stones, five come off and the letters stay.
    if (St_AddStones.size() <= 5)
        return rmw_go_Start();
    return study_Back(5, false, &TKQGoTrsBeanSend::dts_GOAppBOCMngBk5);
}

int TKQGoBocPSDMng::rmw_go_Start()
{
    if (Now_Mod != Study)
        return record_Back(&TKQGoBocPSDMng::go_Start, &TKQGoTrsBeanSend::dts_GOAppBOCMngBkSt);
    if (St_AddStones.isEmpty()) {
        clear_Marks(true);
        return -1;
    }
    return study_Back(int(St_AddStones.size()), true, &TKQGoTrsBeanSend::dts_GOAppBOCMngBkSt);
}

int TKQGoBocPSDMng::rmw_go_ToNum(int num)
{
    if (Now_Mod != Live && Now_Mod != Replay)
        return -1;
    const bool fromlive = Now_Mod == Live;
    if (go_ToNum(num, 1) < 0)
        return -1;
    // The change to Live is enough here and no jump is sent. Coming from Live this cannot happen:
    // the last move is already shown, and `go_ToNum` refuses to go where it stands.
    if (!fromlive && St_Index >= recLen()) {
        send_Mode(Live);
        return St_Index;
    }
    if (fromlive)
        send_Mode(Replay);
    if (Trs_Bean)
        Trs_Bean->dts_GOAppBOCMngJump(Room_ID, St_Index);
    return St_Index;
}

void TKQGoBocPSDMng::set_Mode_ToStudy()
{
    if (Now_Mod != Live && Now_Mod != Replay)
        return;
    St_Marks.clear();
    St_AddStones.clear();
    // The position is kept apart from the trial stones, because `get_NowScmDgm` writes it as setup
    // stones and the trials as moves.
    St_BoardStones = Logic_Board->get_NowBoardStones();
    Mark_Mode = MarkTurn;
    Char_Add = QChar();
    send_Mode(Study);
    redraw_TrialNums();
    // The first trial stone is the side to move at the shown position: white after a
    // black move, and at the start only when handicap or setup stones stand.
    if (St_Index > 0) {
        // If no last move is found, black is to move.
        const TKQGoStone* last = history_At(get_NowStoneIndex() - 1);
        Is_BlackTurn = !(last && last->st_color == TKQGoBoard::COLOR_BLACK);
    } else {
        Is_BlackTurn = !(SGF_Info->game_hate > 1 || has_SetupStones());
    }
    Ctrl_Show->ini_MarkLayer();
}

void TKQGoBocPSDMng::set_Mode_ToStudyOver()
{
    if (Now_Mod != Study)
        return;
    // The trial stones go first, since the steps below take the top move on the board for one of
    // the record.
    take_BackTrials(int(St_AddStones.size()));
    // Nothing is sent for the letters: the audience's board drops them itself on the mode message
    // that follows.
    clear_Marks(false);
    // In a study at move 40 of 40, two take-backs leave 38 as the target: two steps back, and the
    // mode is Live. In a study at move 20 the board goes back to 18 and forward to 20, and a
    // replay follows. If new moves replaced those taken back, the steps forward put them on the
    // board.
    const int target = std::min(St_Index, recLen());
    // Live take-backs that came during the study: the moves they removed leave the
    // board first, then it steps to the study's move in the shortened record.
    for (; VRGM_REGCT > 0; --VRGM_REGCT)
        go_Pres();
    while (St_Index < target)
        if (go_Next() < 0)
            break;
    while (St_Index > target)
        go_Pres();
    if (St_Index < recLen()) {
        send_Mode(Replay);
    } else {
        St_Index = recLen();
        send_Mode(Live);
    }
    to_Repaint();
}

void TKQGoBocPSDMng::set_MarkMode(bool isadd)
{
    if (Now_Mod == Study && isadd) {
        // Asking for letters again while they are on goes on with the next letter; only switching
        // over from the trial stones begins at A.
        if (Mark_Mode != MarkLetter) {
            Mark_Mode = MarkLetter;
            Char_Add = QLatin1Char('A');
        }
        return;
    }
    Mark_Mode = MarkTurn;
}

// Without letters nothing is repainted or sent. In a study this also ends the letter mode, so the
// next click puts a trial stone.
void TKQGoBocPSDMng::clear_Marks(bool issend)
{
    if (St_Marks.isEmpty())
        return;
    St_Marks.clear();
    Char_Add = QChar();
    if (Now_Mod == Study) {
        Mark_Mode = MarkTurn;
        redraw_TrialNums();
    } else {
        to_Repaint();
    }
    if (issend && Trs_Bean)
        Trs_Bean->dts_GOAppBOCMngClrMark(Room_ID);
}

void TKQGoBocPSDMng::rmw_clrAllMark()
{
    if (Now_Mod == Study)
        clear_Marks(true);
}

std::unique_ptr<TKQZerinSmcDgm> TKQGoBocPSDMng::get_NowScmDgm() const
{
    if (Now_Mod != Study)
        return nullptr;
    TKQGoSGFInfo temp;
    temp.setSGFObjBaseInfo(*SGF_Info);
    temp.setAddStones(St_BoardStones);
    temp.setStones(&St_AddStones);
    temp.setAddMarks(&St_Marks);
    auto dgm = std::make_unique<TKQZerinSmcDgm>();
    dgm->sdgm_usid = host() ? host()->own_UserId() : QString();
    dgm->sdgm_stdidx = St_Index;
    dgm->sdgm_qpinfo = temp.create_SgfString();
    // With neither letters nor trial stones there is no diagram to describe, so its text is
    // emptied and only the move's index remains.
    if (!St_Marks.isEmpty())
        dgm->sdgm_admkinfo = TKQGoSGFInfo::create_AdMkSgfString(&St_Marks);
    else if (St_AddStones.isEmpty())
        dgm->sdgm_qpinfo.clear();
    return dgm;
}

void TKQGoBocPSDMng::put_TrialStone(int x, int y)
{
    const int col = Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE;
    // A stone the board did not take is neither listed nor sent, and the turn stays.
    if (game_StepOne(x, y, col) < 1)
        return;
    St_AddStones.append(TKQGoStone(x, y, col));
    Is_BlackTurn = !Is_BlackTurn;
    redraw_TrialNums();
    if (Trs_Bean)
        Trs_Bean->dts_GOAppBOCMngGoStep(Room_ID, x, y, col);
    Ctrl_Show->set_CodLayerVisible(false);
}

void TKQGoBocPSDMng::put_Letter(int x, int y)
{
    // After a clearing `Char_Add` is null and lies below A; after Z it becomes the next character
    // and lies above. Both make a click do nothing, so a run ends after 26 letters.
    if (Char_Add < QLatin1Char('A') || Char_Add > QLatin1Char('Z'))
        return;
    const QChar letter = Char_Add;
    St_Marks.append(Stone_Mark{x, y, letter, -1});
    Ctrl_Show->Draw_AddChrt(x, y, letter);
    Char_Add = QChar(letter.unicode() + 1);
    if (Trs_Bean)
        Trs_Bean->dts_GOAppBOCMngAddMark(Room_ID, x, y, QString(letter));
}

void TKQGoBocPSDMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    if (pt.x() < 0 || pt.y() < 0)
        return;
    // Coordinates can be asked for in every mode; putting stones or letters needs a study.
    if (button == Qt::RightButton) {
        show_CoordHint(X, Y);
        return;
    }
    if (Now_Mod != Study)
        return;
    if (Mark_Mode == MarkTurn)
        put_TrialStone(pt.x(), pt.y());
    else if (Mark_Mode == MarkLetter)
        put_Letter(pt.x(), pt.y());
}

void TKQGoBocPSDMng::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // A negative X is taken as a mouse off the board without asking for a position.
    const QPoint pt = X < 0 ? QPoint(-1, -1) : get_BoardPosByMouse(X, Y);
    const QCursor* normal = Resource_Mix ? &Resource_Mix->CURSOR_KQ : nullptr;
    if (pt.x() < 0 || pt.y() < 0 || Now_Mod != Study) {
        set_Cursor(normal);
        forget_Hover();
        return;
    }
    if (Label_Hint && Label_Hint->isVisible())
        show_CoordHint(X, Y);
    if (Mark_Mode != MarkTurn) {
        set_Cursor(nullptr);
        forget_Hover();
        return;
    }
    track_TurnHover(pt, normal);
}

// ---- the audience's board ---------------------------------------------------------------

TKQGoBocLkOnMng::TKQGoBocLkOnMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoBocRecordMng(Owner, resmix, goroad)
{
    bind_MouseDownUpOf(this);
}

void TKQGoBocLkOnMng::clear_Marks(bool isrepaint)
{
    if (St_Marks.isEmpty())
        return;
    St_Marks.clear();
    Char_Add = QChar();
    if (isrepaint)
        to_Repaint();
}

void TKQGoBocLkOnMng::clear_RMBoard(bool resetroad)
{
    // Two modes are kept: `Now_Mod` is what this board shows, `RMW_MODE` is the commentator's.
    // They part while the viewer browses alone, and `StdIdx_Mng` then remembers the commentator's
    // move.
    Now_Mod = None;
    RMW_MODE = None;
    Mark_Mode = MarkTurn;
    StdIdx_Mng = -1;
    SGF_Info->initial_sgf();
    SGF_Info->game_road = Go_Road;
    Char_Add = QChar();
    clear_Marks(true);
    St_AddStones.clear();
    BD_Stones.clear();
    Is_BlackTurn = true;
    Yd_index = 0;
    St_Index = 0;
    if (resetroad)
        game_resetRoad(Go_Road);
}

void TKQGoBocLkOnMng::ini_Common(int gmroad, int ydcount, const QList<TKQGoStone>& stids, bool yieldpoints)
{
    clear_RMBoard(false);
    ini_Record(gmroad, ydcount, stids, yieldpoints);
}

void TKQGoBocLkOnMng::ini_StonesInfo(int gmroad, int ydcount, const QList<TKQGoStone>& stids)
{
    ini_Common(gmroad, ydcount, stids, true);
    StdIdx_Mng = recLen();
    Now_Mod = RMW_MODE = Live;
    go_End();
}

void TKQGoBocLkOnMng::ini_StonesInfo(int gmroad, int ydcount, const QList<Stone_Mark>& marks,
                                     const QList<TKQGoStone>& trials, int stidx, const QList<TKQGoStone>& stids)
{
    ini_Common(gmroad, ydcount, stids, stidx >= 0);
    StdIdx_Mng = stidx;
    Now_Mod = RMW_MODE = Study;
    Yd_index = 1;
    // The board must stand at the commentator's move before its stones are copied as the study's
    // base, and the trial stones are played on top only after that.
    go_ToNum(stidx, 0);
    BD_Stones = Logic_Board->get_NowBoardStones();
    for (const TKQGoStone& st : trials)
        rmw_sty_AddStone(st.pos_x, st.pos_y, st.st_color);
    for (const Stone_Mark& m : marks)
        rmw_sty_AddMark(m.x, m.y, m.adchr);
}

void TKQGoBocLkOnMng::ini_StonesInfo(int gmroad, int ydcount, int stidx, const QList<TKQGoStone>& stids)
{
    ini_Common(gmroad, ydcount, stids, true);
    Yd_index = 1;
    Now_Mod = RMW_MODE = Replay;
    if (stidx >= 0)
        go_ToNum(stidx, 0);
    StdIdx_Mng = stidx;
}

void TKQGoBocLkOnMng::net_RmGoStart(const TKQGOGameRuleInfo& rule)
{
    Game_Rule = rule;
    ini_StonesInfo(rule.game_road, rule.yield_count, {});
}

void TKQGoBocLkOnMng::net_RmGoStone(int posx, int posy, int stcol)
{
    const TKQGoStone st(posx, posy, stcol);
    SGF_Info->setStone(&st);
    if (Now_Mod == Live)
        go_Next();
    // This asks for the commentator's mode, so the commentator's place stays current while the
    // viewer browses alone.
    if (RMW_MODE == Live)
        StdIdx_Mng = recLen();
}

void TKQGoBocLkOnMng::net_RmRegret()
{
    if (recLen() == 0)
        return;
    SGF_Info->removeLastStone();
    const int n = recLen();
    switch (Now_Mod) {
    case Live:
        VRGM_REGCT = 0;
        back_IntoRecord();
        StdIdx_Mng = n;
        break;
    case Replay:
        VRGM_REGCT = 0;
        // At or past the shortened record's end there is nothing left to replay, so the board
        // follows the game again.
        if (St_Index >= n) {
            back_IntoRecord();
            StdIdx_Mng = n;
            Now_Mod = Live;
        }
        break;
    case SelfBrowse:
        VRGM_REGCT = 0;
        back_IntoRecord();
        break;
    case Study:
        ++VRGM_REGCT;
        break;
    default:
        break;
    }
}

int TKQGoBocLkOnMng::relay_Nav(int stidx, int (TKQGoBocRecordMng::*nav)())
{
    if (Now_Mod == None)
        return -1;
    // Noted before the test for browsing, so that `to_RefreshWithTeacher` later finds the right
    // move although the board did not go along.
    StdIdx_Mng = stidx;
    if (selfBrowse())
        return -1;
    return cli((this->*nav)());
}

int TKQGoBocLkOnMng::rmw_go_Next(int stidx)
{
    return relay_Nav(stidx, &TKQGoBocLkOnMng::go_Next);
}

int TKQGoBocLkOnMng::rmw_go_Next5(int stidx)
{
    return relay_Nav(stidx, &TKQGoBocLkOnMng::go_Next5);
}

int TKQGoBocLkOnMng::rmw_go_End(int stidx)
{
    return relay_Nav(stidx, &TKQGoBocLkOnMng::go_End);
}

int TKQGoBocLkOnMng::rmw_go_Pres(int stidx)
{
    StdIdx_Mng = stidx;
    if (Now_Mod == None)
        return -1;
    bool removed = false;
    // The list goes by the commentator's mode and is shortened even while the viewer browses
    // alone; `replay_Trials` would otherwise put back a stone that was taken off.
    if (RMW_MODE == Study && !St_AddStones.isEmpty()) {
        St_AddStones.removeLast();
        removed = true;
    }
    if (selfBrowse())
        return -1;
    if (Now_Mod == Study) {
        if (!removed)
            return -1;
        take_BackTrial();
        redraw_TrialNums();
        // The index has not changed; it is returned to say that a stone came off, and
        // `rmw_go_Pres5` goes on for as long as it gets no -1.
        return St_Index;
    }
    return go_Pres();
}

int TKQGoBocLkOnMng::rmw_go_Pres5(int stidx)
{
    if (Now_Mod == None)
        return -1;
    if (selfBrowse()) {
        // Only remembered: up to five of his trial stones leave the list.
        StdIdx_Mng = stidx;
        for (int i = 0; i < 5 && RMW_MODE == Study && !St_AddStones.isEmpty(); ++i)
            St_AddStones.removeLast();
        return -1;
    }
    int last = -1;
    // With two trial stones the third round is refused and ends the loop, so the record's own
    // moves stay on the board.
    for (int i = 0; i < 5; ++i) {
        const int r = rmw_go_Pres(stidx);
        if (r < 0)
            break;
        last = r;
    }
    return last < 0 ? -1 : St_Index;
}

int TKQGoBocLkOnMng::rmw_go_Start()
{
    if (Now_Mod == None)
        return -1;
    int freed = 0;
    if (RMW_MODE == Study && !St_AddStones.isEmpty()) {
        // Counted before the list is emptied, as the same number of stones must still leave the
        // board below.
        freed = int(St_AddStones.size());
        St_AddStones.clear();
    }
    if (selfBrowse()) {
        // In a study the start is the study's own base, so the commentator's move in the record
        // stays as noted.
        if (RMW_MODE != Study)
            StdIdx_Mng = 0;
        return -1;
    }
    if (Now_Mod == Study) {
        for (int i = 0; i < freed; ++i)
            take_BackTrial();
        redraw_TrialNums();
        return -1;
    }
    if (Now_Mod == Live || Now_Mod == Replay) {
        StdIdx_Mng = 0;
        return go_Start();
    }
    return -1;
}

int TKQGoBocLkOnMng::rmw_go_ToNum(int num)
{
    if (recLen() == 0 || num <= 0)
        return -1;
    StdIdx_Mng = std::min(num, recLen());
    if (selfBrowse() || Now_Mod == None)
        return -1;
    return go_ToNum(num, 0);
}

void TKQGoBocLkOnMng::rmw_sty_AddStone(int posx, int posy, int stcol)
{
    // The stone is listed in any case; for a viewer who browses alone it reaches the board only
    // through `replay_Trials`.
    St_AddStones.append(TKQGoStone(posx, posy, stcol));
    if (selfBrowse())
        return;
    game_StepOne(posx, posy, stcol);
    redraw_TrialNums();
}

void TKQGoBocLkOnMng::rmw_sty_AddMark(int posx, int posy, QChar letter)
{
    St_Marks.append(Stone_Mark{posx, posy, letter, -1});
    if (!selfBrowse())
        Ctrl_Show->Draw_AddChrt(posx, posy, letter);
}

void TKQGoBocLkOnMng::rmw_sty_ClearMark()
{
    clear_Marks(!selfBrowse());
}

void TKQGoBocLkOnMng::rmw_change_mode(int mode, int stidx)
{
    if (Now_Mod == None)
        return;
    RMW_MODE = mode;
    StdIdx_Mng = stidx;
    const int freed = int(St_AddStones.size());
    St_AddStones.clear();
    St_Marks.clear();
    Char_Add = QChar();
    // For a viewer who browses alone the new mode and move are only noted; the board catches up in
    // `to_RefreshWithTeacher`.
    if (selfBrowse())
        return;
    // `Now_Mod` still holds the old mode, so this is the way out of a study. The trial stones come
    // off first, then the counted take-backs, and then the board steps forward to the
    // commentator's move.
    if (Now_Mod == Study) {
        for (int i = 0; i < freed; ++i)
            take_BackTrial();
        for (; VRGM_REGCT > 0; --VRGM_REGCT)
            go_Pres();
        while (St_Index < std::min(stidx, recLen()))
            if (go_Next() < 0)
                break;
    }
    Now_Mod = mode;
    if (mode == Live || mode == Over) {
        // Live take-backs may have shortened the record below the shown move.
        back_IntoRecord();
        go_End();
        St_Index = recLen();
    } else if (mode == Study) {
        // Copied now, while no trial stone of the new study is on the board.
        BD_Stones = Logic_Board->get_NowBoardStones();
    }
    to_Repaint();
}

bool TKQGoBocLkOnMng::to_LkOnGmQPMode()
{
    if (Now_Mod == None || selfBrowse())
        return false;
    // Only the shown mode changes. The commentator's mode, move, trial stones and letters are kept
    // and updated further, which makes the return possible.
    Now_Mod = SelfBrowse;
    // The board is rebuilt from the record: take-backs kept for a study are spent.
    VRGM_REGCT = 0;
    reset_ToStart();
    return true;
}

bool TKQGoBocLkOnMng::to_RefreshWithTeacher()
{
    if (!selfBrowse())
        return false;
    // The mode comes first because the steps and the repaint below go by it.
    Now_Mod = RMW_MODE;
    if (RMW_MODE == Live || RMW_MODE == Over) {
        go_End();
        return true;
    }
    // The record's move is reached before any trial stone is put. A viewer at move 12 with the
    // commentator in a study at 30 with 3 trial stones goes to 30 and then gets the three on top,
    // while `St_Index` stays 30.
    go_ToNum(StdIdx_Mng, 0);
    if (RMW_MODE == Study) {
        BD_Stones = Logic_Board->get_NowBoardStones();
        replay_Trials();
    }
    to_Repaint();
    return true;
}

void TKQGoBocLkOnMng::replay_Trials()
{
    for (const TKQGoStone& st : St_AddStones)
        game_StepOne(st.pos_x, st.pos_y, st.st_color);
}

// The viewer's own steps count only while browsing alone; otherwise the commentator leads and the
// answer is -1.
int TKQGoBocLkOnMng::cli_Nav(int (TKQGoBocRecordMng::*nav)())
{
    return selfBrowse() ? cli((this->*nav)()) : -1;
}

int TKQGoBocLkOnMng::cli_go_Start()
{
    return cli_Nav(&TKQGoBocLkOnMng::go_Start);
}

int TKQGoBocLkOnMng::cli_go_Pres()
{
    return cli_Nav(&TKQGoBocLkOnMng::go_Pres);
}

int TKQGoBocLkOnMng::cli_go_Pres5()
{
    return cli_Nav(&TKQGoBocLkOnMng::go_Pres5);
}

int TKQGoBocLkOnMng::cli_go_Next()
{
    return cli_Nav(&TKQGoBocLkOnMng::go_Next);
}

int TKQGoBocLkOnMng::cli_go_Next5()
{
    return cli_Nav(&TKQGoBocLkOnMng::go_Next5);
}

int TKQGoBocLkOnMng::cli_go_End()
{
    return cli_Nav(&TKQGoBocLkOnMng::go_End);
}

int TKQGoBocLkOnMng::cli_go_ToNum(int num)
{
    // The lower limit 0 lets the viewer go back to before the first move.
    return selfBrowse() ? go_ToNum(num, 0) : -1;
}

void TKQGoBocLkOnMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    if (button == Qt::RightButton && pt.x() >= 0 && pt.y() >= 0)
        show_CoordHint(X, Y);
}
