/*
 * Drives a board in one of three modes held in Now_Mod: composing a position by hand, stepping
 * through a loaded record, and studying from either. Placed stones are counted by Play_Index and
 * kept in St_AddStones and St_InTurn; a record's place is Yd_index (setup step taken or not) plus
 * St_Index (moves played). Study remembers the mode it came from, and leaving it takes back its
 * own stones before that mode resumes. Saving copies the loaded record or builds a new one from
 * the placed stones.
 */
#include "goroom/records/CKQGoSGFMakerRMMng.h"

#include "goroom/records/CKQGoSGFMakerRules.h"
#include "resources/CKQGoResourceMIX.h"

#include <QLabel>

TKQGoSGFMakerRMMng::TKQGoSGFMakerRMMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, false)
    , SGF_Info(std::make_unique<TKQGoSGFInfo>())
{
    Now_Mod = ModeCompose;
    SGF_Info->initial_sgf();
    bind_MouseOf(this);
}

TKQGoSGFMakerRMMng::~TKQGoSGFMakerRMMng() = default;

// ---- marks and clearing ---------------------------------------------------------------

void TKQGoSGFMakerRMMng::set_MarkMode(int mode)
{
    if (!acceptsClicks() || mode < MarkTurn || mode > MarkLetter) {
        Mark_Mode = MarkTurn;
        return;
    }
    Mark_Mode = quint32(mode);
    // Choosing the mode again restarts its sequence at 1 or A; marks already on the board stay.
    if (mode == MarkDigit)
        Char_Add = QLatin1Char('1');
    else if (mode == MarkLetter)
        Char_Add = QLatin1Char('A');
}

void TKQGoSGFMakerRMMng::draw_Marks()
{
    for (const Stone_Mark& m : St_Marks)
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

// The numbers are drawn first and the marks over them. clear_Marks relies on this call, made with
// an empty St_Marks, to take old marks off the board.
void TKQGoSGFMakerRMMng::repaint_Marks()
{
    if (Now_Mod == ModeStudy)
        repaint_StudyNums(Play_Index);
    else
        Ctrl_Show->draw_AllNums(*Logic_Board, Mark_Last);
    draw_Marks();
}

void TKQGoSGFMakerRMMng::clear_Marks(bool)
{
    const bool had = !St_Marks.isEmpty();
    St_Marks.clear();
    Char_Add = QChar();
    if (had)
        repaint_Marks();
}

void TKQGoSGFMakerRMMng::clear_RMBoard(bool)
{
    Now_Mod = ModeCompose;
    stdy_tempmod = ModeCompose;
    Mark_Mode = MarkTurn;
    SGF_Info->initial_sgf();
    Char_Add = QChar();
    St_Marks.clear();
    clear_Placed();
    Study_IniStoneList.clear();
    Yd_index = St_Index = Play_Index = 0;
    if (IsOrbit_Judge)
        orbit_cancel();
    // The board is emptied at its present Go_Road, whatever record was loaded before.
    game_resetRoad(Go_Road);
    Ctrl_Show->ini_MarkLayer();
    Is_BlackTurn = true;
}

// ---- placing ---------------------------------------------------------------------------

void TKQGoSGFMakerRMMng::place_Stone(int x, int y, int stcol, bool passTurn)
{
    // A result below 1 means the step was refused; turn, lists and marks then stay as they were.
    if (game_StepOne(x, y, stcol) < 1)
        return;
    // Stones set by colour leave the turn alone: three black ones set with Black to move still
    // leave Black to move.
    if (passTurn)
        Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    // The two lists run in parallel, entry for entry, and get_SaveSGFObj hands them on as such;
    // change them together.
    St_AddStones.append(TKQGoStone(x, y, stcol));
    St_InTurn.append(passTurn);
    St_Marks.clear();
    Char_Add = QChar();
    repaint_Marks();
    forget_Hover();
    Ctrl_Show->set_CodLayerVisible(false);
}

void TKQGoSGFMakerRMMng::add_Mark(int x, int y)
{
    const QChar first = Mark_Mode == MarkDigit ? QLatin1Char('1') : QLatin1Char('A');
    const QChar last = Mark_Mode == MarkDigit ? QLatin1Char('9') : QLatin1Char('Z');
    // An emptied Char_Add lies below both ranges, so after the marks are cleared nothing is added
    // until set_MarkMode gives a first character again.
    if (Char_Add < first || Char_Add > last)
        return;
    St_Marks.append(Stone_Mark{x, y, Char_Add, -1});
    Ctrl_Show->Draw_AddChrt(x, y, Char_Add);
    // After 9 comes a colon and after Z a bracket, both beyond last, so a tenth digit or a
    // twenty-seventh letter is refused.
    Char_Add = QChar(Char_Add.unicode() + 1);
}

// Takes back the latest placed stone and gives the turn to its colour. False means nothing was
// left to undo, which ends the loops in go_Start and set_ToStudyOnly.
bool TKQGoSGFMakerRMMng::undo_Placed()
{
    if (Play_Index <= 0 || St_AddStones.isEmpty())
        return false;
    const TKQGoStone undone = St_AddStones.takeLast();
    if (!St_InTurn.isEmpty())
        St_InTurn.removeLast();
    game_RegretShow();
    --Play_Index;
    Is_BlackTurn = undone.st_color == TKQGoBoard::COLOR_BLACK;
    return true;
}

// Forgets the stones only; the board and Play_Index are left to the caller.
void TKQGoSGFMakerRMMng::clear_Placed()
{
    St_AddStones.clear();
    St_InTurn.clear();
}

// ---- navigation ------------------------------------------------------------------------

void TKQGoSGFMakerRMMng::logic_Setup()
{
    for (const TKQGoStone& st : SGF_Info->add_stones)
        Logic_Board->add_Stone(st.pos_x, st.pos_y, st.st_color);
    Yd_index = 1;
}

void TKQGoSGFMakerRMMng::show_RecordLabels()
{
    St_Marks = SGF_Info->add_marks;
    Char_Add = QChar();
    repaint_Marks();
}

int TKQGoSGFMakerRMMng::go_Next()
{
    if (Now_Mod != ModeRecord)
        return 0;
    // The setup is a step of its own if it has stones or labels: from the empty board the first
    // call shows them and the second plays move 1. With neither, the same call goes on to move 1.
    if (Yd_index == 0) {
        Yd_index = 1;
        put_SetupStones(SGF_Info->add_stones);
        show_RecordLabels();
        if (!SGF_Info->add_stones.isEmpty() || !SGF_Info->add_marks.isEmpty())
            return 1;
    }
    if (St_Index >= moveCount())
        return 0;
    show_RecordMove(SGF_Info->stone_id.at(St_Index), [this](int col) { pass_WithDisplay(col); });
    ++St_Index;
    // The labels belong to the start position, so the first move removes them.
    clear_Marks();
    return 1;
}

void TKQGoSGFMakerRMMng::go_Next5()
{
    step_Five([this] { return go_Next(); });
}

void TKQGoSGFMakerRMMng::go_Pres()
{
    // While the board takes clicks, a step back undoes a placed stone; otherwise it moves back in
    // the record.
    if (acceptsClicks()) {
        if (!undo_Placed())
            return;
        St_Marks.clear();
        Char_Add = QChar();
        repaint_Marks();
        return;
    }
    if (Now_Mod != ModeRecord)
        return;
    if (St_Index > 0) {
        game_RegretShow();
        --St_Index;
        // Back at the start position, the labels that go_Next removed are shown again.
        if (St_Index == 0 && Yd_index == 1)
            show_RecordLabels();
    } else if (Yd_index == 1) {
        // With no move left to take back, this step undoes the setup itself and leaves an empty
        // board.
        Yd_index = 0;
        St_Marks.clear();
        game_resetRoad(recordRoad());
        Ctrl_Show->ini_MarkLayer();
    }
}

void TKQGoSGFMakerRMMng::go_Pres5()
{
    step_BackFive([this] {
        go_Pres();
        return 0;
    });
}

void TKQGoSGFMakerRMMng::go_Start()
{
    if (Now_Mod == ModeCompose) {
        if (Play_Index <= 0)
            return;
        St_Marks.clear();
        Char_Add = QChar();
        clear_Placed();
        Play_Index = 0;
        game_resetRoad(Go_Road);
        Ctrl_Show->ini_MarkLayer();
        Is_BlackTurn = true;
        return;
    }
    if (Now_Mod == ModeStudy) {
        if (Play_Index <= 0)
            return;
        // undo_Placed changes the turn with each stone, so the side to move is kept aside and
        // restored after the loop.
        const bool black = Is_BlackTurn;
        while (undo_Placed()) {
        }
        Is_BlackTurn = black;
        St_Marks.clear();
        repaint_Marks();
        return;
    }
    if (Now_Mod != ModeRecord || (St_Index == 0 && Yd_index == 0))
        return;
    // Goes back to before the setup, so the next go_Next takes the setup step again.
    St_Index = Yd_index = 0;
    St_Marks.clear();
    game_resetRoad(recordRoad());
    Ctrl_Show->ini_MarkLayer();
}

void TKQGoSGFMakerRMMng::go_End()
{
    if (Now_Mod != ModeRecord)
        return;
    if (Yd_index == 0)
        logic_Setup();
    // Moves run on the logic board alone; show_Jump then brings the display up to date once.
    while (St_Index < moveCount())
        logic_PlayMove(SGF_Info->stone_id.at(St_Index++));
    St_Marks.clear();
    Char_Add = QChar();
    show_Jump();
}

void TKQGoSGFMakerRMMng::go_ToNum(int num)
{
    if (Now_Mod != ModeRecord)
        return;
    // A number past the end means the last move: 500 in a record of 200 moves goes to 200. Zero
    // and below do nothing; go_Start is the way back to the beginning.
    num = std::min(num, moveCount());
    if (num <= 0 || moveCount() == 0 || num == St_Index)
        return;
    if (Yd_index == 0)
        logic_Setup();
    while (St_Index < num)
        logic_PlayMove(SGF_Info->stone_id.at(St_Index++));
    // Going back from move 50 to 30 takes 20 moves off the logic board, again without drawing in
    // between.
    while (St_Index > num) {
        Logic_Board->play_Reback();
        --St_Index;
    }
    St_Marks.clear();
    Char_Add = QChar();
    show_Jump();
}

// ---- study -----------------------------------------------------------------------------

int TKQGoSGFMakerRMMng::set_ToStudyPlay()
{
    if (Now_Mod == ModeStudy)
        return 0;
    // Taken before any study stone is placed: get_SaveSGFObj uses it as the position the study
    // started from.
    Study_IniStoneList = Logic_Board->get_NowBoardStones();
    stdy_tempmod = quint32(Now_Mod);
    const bool wasRecord = Now_Mod == ModeRecord;
    Now_Mod = ModeStudy;
    Is_BlackTurn = true;
    if (wasRecord) {
        // In a record the side to move follows from the last stone: White after a black one,
        // otherwise Black. With only the setup step taken, White begins. Study from a composed
        // position begins with Black.
        const TKQGoStone* last = history_At(get_NowStoneIndex() - 1);
        if (St_Index > 0 && last && last->st_color == TKQGoBoard::COLOR_BLACK)
            Is_BlackTurn = false;
        else if (St_Index == 0 && Yd_index == 1)
            Is_BlackTurn = false;
    }
    Play_Index = 0;
    // Composed stones stay on the board but leave the undo list, so study can take back only its
    // own.
    clear_Placed();
    St_Marks.clear();
    Char_Add = QChar();
    Mark_Mode = MarkTurn;
    repaint_Marks();
    return 1;
}

int TKQGoSGFMakerRMMng::set_ToStudyOnly()
{
    if (Now_Mod != ModeStudy)
        return 0;
    Study_IniStoneList.clear();
    // The list holds study stones only, so this stops at the position the study began from.
    while (undo_Placed()) {
    }
    St_Marks.clear();
    Char_Add = QChar();
    Mark_Mode = MarkTurn;
    Now_Mod = int(stdy_tempmod);
    // Only the start position carries the record's labels; after any move they stay off.
    if (Now_Mod == ModeRecord && St_Index == 0 && Yd_index == 1)
        St_Marks = SGF_Info->add_marks;
    repaint_Marks();
    return 1;
}

// ---- loading ---------------------------------------------------------------------------

void TKQGoSGFMakerRMMng::enter_Record(bool showLabels)
{
    Now_Mod = ModeRecord;
    stdy_tempmod = ModeRecord;
    Mark_Mode = MarkTurn;
    St_Index = Play_Index = 0;
    clear_Placed();
    game_resetRoad(recordRoad());
    Ctrl_Show->ini_MarkLayer();
    put_SetupStones(SGF_Info->add_stones);
    // Without setup stones the setup step still lies ahead, and go_Next either shows the labels
    // then or passes straight on to move 1.
    Yd_index = SGF_Info->add_stones.isEmpty() ? 0 : 1;
    St_Marks.clear();
    if (showLabels) {
        St_Marks = SGF_Info->add_marks;
        draw_Marks();
    }
}

int TKQGoSGFMakerRMMng::load_SGFFile(const QString& file)
{
    clear_RMBoard();
    if (SGF_Info->loadFromFile(file) != 1) {
        // Copied first, because clear_RMBoard initialises SGF_Info anew. A refused load leaves an
        // empty composing board, not the earlier position.
        const QString reason = SGF_Info->SGF_Error;
        clear_RMBoard();
        if (onRefused)
            onRefused(reason);
        return -1;
    }
    enter_Record(true);
    return 1;
}

int TKQGoSGFMakerRMMng::load_SGFString(const QString& text)
{
    clear_RMBoard();
    if (SGF_Info->loadFromString(text, false) != 1) {
        const QString reason = SGF_Info->SGF_Error;
        clear_RMBoard();
        if (onRefused)
            onRefused(reason);
        return -1;
    }
    // The labels are not shown on loading; they appear once navigation reaches the start position.
    enter_Record(false);
    return 1;
}

int TKQGoSGFMakerRMMng::load_SGFObject(const TKQGoSGFInfo& record)
{
    // Resets SGF_Info before the copy, so record must not be this object's own SGF_Info.
    clear_RMBoard();
    SGF_Info->setSGFObj(record);
    enter_Record(true);
    return 1;
}

// ---- building a record -----------------------------------------------------------------

std::unique_ptr<TKQGoSGFInfo> TKQGoSGFMakerRMMng::get_SaveSGFObj(const QString& name, const QString& result) const
{
    auto rec = std::make_unique<TKQGoSGFInfo>();
    rec->initial_sgf();
    if (Now_Mod == ModeRecord) {
        // A loaded record is saved whole, whatever move is on display.
        rec->setSGFObj(*SGF_Info);
        rec->yield_stones = SGF_Info->yield_stones;
    } else {
        rec->game_road = Go_Road;
        // Stones played in turn are moves; stones added before them are set up.
        const TKQGoSGFMakerRules::TBuilt built =
            TKQGoSGFMakerRules::build(Go_Road, Now_Mod == ModeStudy ? Study_IniStoneList : QList<TKQGoStone>(),
                                      St_AddStones, St_InTurn, Logic_Board->get_NowBoardStones());
        rec->setAddStones(built.setup);
        rec->setStones(&built.moves);
        rec->setAddMarks(&St_Marks);
    }
    // Both replace what a loaded record had, even when they are empty.
    rec->game_name = name;
    rec->game_result = result;
    return rec;
}

QString TKQGoSGFMakerRMMng::get_SaveSGFString(const QString& name, const QString& result) const
{
    return get_SaveSGFObj(name, result)->create_SgfString();
}

// ---- drawing ---------------------------------------------------------------------------

void TKQGoSGFMakerRMMng::to_Repaint()
{
    // Stones come first, then numbers and marks, and the judging display last if it is on.
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    repaint_Marks();
    if (IsOrbit_Judge)
        draw_orbit();
}

void TKQGoSGFMakerRMMng::to_paintNum()
{
    if (Now_Mod == ModeRecord) {
        TKQGoShowManager::to_paintNum();
        draw_Marks();
        return;
    }
    // Mark_Last runs 0, 1, 2 and back to 0.
    Mark_Last = Mark_Last >= 2 ? 0 : Mark_Last + 1;
    repaint_Marks();
}

// ---- mouse -----------------------------------------------------------------------------

void TKQGoSGFMakerRMMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    const int x = pt.x(), y = pt.y();
    if (x < 0 || y < 0)
        return;
    // Handled before the check for clicks, so the coordinate hint also works while a record is
    // shown.
    if (button == Qt::RightButton) {
        show_CoordHint(X, Y);
        return;
    }
    if ((button != Qt::LeftButton && button != Qt::MiddleButton) || !acceptsClicks())
        return;
    switch (Mark_Mode) {
    case MarkTurn:
        place_Stone(x, y, Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE, true);
        break;
    case MarkBlack:
        place_Stone(x, y, TKQGoBoard::COLOR_BLACK, false);
        break;
    case MarkWhite:
        place_Stone(x, y, TKQGoBoard::COLOR_WHITE, false);
        break;
    case MarkDigit:
    case MarkLetter:
        add_Mark(x, y);
        break;
    default:
        break;
    }
}

void TKQGoSGFMakerRMMng::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // A negative X counts as off the board and is not looked up.
    const QPoint pt = X < 0 ? QPoint(-1, -1) : get_BoardPosByMouse(X, Y);
    if (pt.x() >= 0 && Label_Hint && Label_Hint->isVisible())
        show_CoordHint(X, Y);
    const QCursor* refusal = Resource_Mix ? &Resource_Mix->CURSOR_KQ : nullptr;
    // No hover stone is tracked for marks or stones of a set colour; it belongs to play in turn.
    if (acceptsClicks() && Mark_Mode != MarkTurn) {
        set_Cursor(nullptr);
        forget_Hover();
        return;
    }
    if (pt.x() < 0 || !acceptsClicks()) {
        set_Cursor(refusal);
        forget_Hover();
        return;
    }
    track_TurnHover(pt, refusal);
}
