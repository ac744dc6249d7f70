/*
 * Keeps the board a pupil watches in one of four modes: free stones, replay of a loaded record,
 * and a study on top of either. In replay, Yd_index tells whether the record's setup stones and
 * labels are placed and St_Index counts the moves played, and both have to move in step with
 * Logic_Board. A study counts its own moves in Play_Index and St_AddStones above the snapshot in
 * NowBdStones, so leaving it can undo exactly those moves. Single steps draw as they go, while
 * jumps play on Logic_Board and show the result at the end.
 */
#include "goroom/lesson/CKQGoStudyRMLookOnMng.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

TKQGoStudyRMLookOnMng::TKQGoStudyRMLookOnMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, false)
    , SGF_Info(std::make_unique<TKQGoSGFInfo>())
{
    Now_Mod = ModeFree;
    SGF_Info->initial_sgf();
    bind_MouseDownUpOf(this);
}

TKQGoStudyRMLookOnMng::~TKQGoStudyRMLookOnMng() = default;

void TKQGoStudyRMLookOnMng::draw_Marks(const QList<Stone_Mark>& marks)
{
    for (const Stone_Mark& m : marks)
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
}

// Appends to St_Marks without emptying it. The labels are stored as well as drawn so that a later
// repaint can bring them back.
void TKQGoStudyRMLookOnMng::put_RecordLabels()
{
    for (const Stone_Mark& m : SGF_Info->add_marks) {
        St_Marks.append(Stone_Mark{m.x, m.y, m.adchr, -1});
        Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
    }
}

// Goes back to the point before the setup stones, keeping the current size if the record names
// none. St_Index is left alone, so callers must have it at 0.
void TKQGoStudyRMLookOnMng::reset_RecordBoard()
{
    Yd_index = 0;
    St_Marks.clear();
    game_resetRoad(SGF_Info->game_road > 0 ? SGF_Info->game_road : Go_Road);
}

// ---- the teacher's commands ---------------------------------------------------------

void TKQGoStudyRMLookOnMng::add_CNMark(int x, int y, QChar addchr)
{
    nowMarks().append(Stone_Mark{x, y, addchr, -1});
    Ctrl_Show->Draw_AddChrt(x, y, addchr);
}

void TKQGoStudyRMLookOnMng::clear_Marks()
{
    if (nowMarks().isEmpty())
        return;
    nowMarks().clear();
    // to_paintNum advances Mark_Last, so stepping it back first keeps the numbering style: outside
    // replay, 1 becomes 0 and then 1 again.
    --Mark_Last;
    to_paintNum();
}

bool TKQGoStudyRMLookOnMng::add_Stone(int x, int y, int col, bool isadd)
{
    // A result below 1 means the move was refused; nothing has been counted or drawn yet.
    if (game_StepOne(x, y, col) < 1)
        return false;
    if (!isadd)
        Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    St_AddStones.append(TKQGoStone(x, y, col));
    to_DrawLastMark(x, y, col, Play_Index, Mark_Last != 1);
    clear_Marks();
    // The stone just played is the last in the history, so the one before it sits two below the
    // count: with three stones, index 1.
    const TKQGoStone* prev = history_At(get_NowStoneIndex() - 2);
    if (!prev || !on_Board(prev->pos_x, prev->pos_y))
        return true;
    // While numbers are shown, the previous stone loses its highlight by having its number
    // redrawn: after study move 5, it gets 4 again. A stone captured by this move is skipped. For
    // the first study move the previous stone belongs to the position underneath and only has its
    // mark removed.
    if (Mark_Last == 1 && Play_Index > 1) {
        if (Logic_Board->get_StoneColor(prev->pos_x, prev->pos_y) != TKQGoBoard::COLOR_EMPTY)
            Ctrl_Show->Draw_StoneNum(prev->pos_x, prev->pos_y, prev->st_color, Play_Index - 1, true);
    } else {
        Ctrl_Show->Draw_ClearMark(prev->pos_x, prev->pos_y);
    }
    return true;
}

void TKQGoStudyRMLookOnMng::clear_RMBoard()
{
    // Switched first so that the calls below already work in free mode. St_Marks is emptied
    // separately, because free mode paints SgPlay_Marks.
    Now_Mod = ModeFree;
    SGF_Info->initial_sgf();
    clear_Marks();
    St_Marks.clear();
    St_Index = Yd_index = Play_Index = 0;
    St_AddStones.clear();
    NowBdStones.clear();
    game_resetRoad(Go_Road);
    Is_BlackTurn = true;
}

int TKQGoStudyRMLookOnMng::load_SGFString(const QString& sgfstr)
{
    if (SGF_Info->loadFromString(sgfstr, false) == -1) {
        // Copied before clear_RMBoard, which initialises SGF_Info again.
        const QString reason = SGF_Info->SGF_Error;
        clear_RMBoard();
        KQCoreSvc().Show_KQFMsgDlg(TKQGoSGFInfo::get_RefusalText(KQLang().ERR_SGFERROR, reason));
        return -1;
    }
    // Runs before the mode changes, so it clears the marks of the mode being left.
    clear_Marks();
    Now_Mod = ModeReplay;
    St_Index = 0;
    Play_Index = 0;
    St_AddStones.clear();
    reset_RecordBoard();
    // Setup stones and labels are placed at once and count as the step Yd_index 1. A record with
    // neither stays at 0, and the first go_Next goes straight to move 1.
    if (!SGF_Info->add_stones.isEmpty()) {
        put_SetupStones(SGF_Info->add_stones);
        Yd_index = 1;
    }
    if (!SGF_Info->add_marks.isEmpty()) {
        put_RecordLabels();
        Yd_index = 1;
    }
    return 1;
}

// ---- replay -------------------------------------------------------------------------

void TKQGoStudyRMLookOnMng::go_PassOne(int stcol)
{
    pass_WithDisplay(stcol);
}

int TKQGoStudyRMLookOnMng::go_Next()
{
    if (Now_Mod != ModeReplay)
        return 0;
    if (Yd_index <= 0) {
        Yd_index = 1;
        put_SetupStones(SGF_Info->add_stones);
        St_Marks.clear();
        put_RecordLabels();
        // Placing the setup is a step of its own only if there was something to place; otherwise
        // the same call goes on to the first move.
        if (!SGF_Info->add_stones.isEmpty() || !SGF_Info->add_marks.isEmpty())
            return 1;
    }
    if (St_Index >= moveCount())
        return 0;
    show_RecordMove(SGF_Info->stone_id.at(St_Index), [this](int col) { go_PassOne(col); });
    ++St_Index;
    clear_Marks();
    return 1;
}

int TKQGoStudyRMLookOnMng::go_Next5()
{
    if (Now_Mod != ModeReplay)
        return 0;
    return step_Five([this] { return go_Next(); }) > 0 ? 1 : 0;
}

int TKQGoStudyRMLookOnMng::go_Pres()
{
    if (Now_Mod == ModeFree) {
        if (get_NowStoneIndex() == 0)
            return 0;
        clear_Marks();
        game_Regret();
        Is_BlackTurn = !Is_BlackTurn;
        return 1;
    }
    if (inStudy()) {
        // Stepping back stops at the position the study began from; the moves beneath it are out
        // of reach until the study is left.
        if (Play_Index <= 0)
            return 0;
        game_Regret();
        --Play_Index;
        if (!St_AddStones.isEmpty())
            St_AddStones.removeLast();
        Is_BlackTurn = !Is_BlackTurn;
        to_RepaintNum();
        return 1;
    }
    if (Now_Mod != ModeReplay)
        return 0;
    // With setup stones and one move played, the first call undoes the move and shows the labels
    // again, the second empties the board, and the third returns 0.
    if (St_Index > 0 && moveCount() > 0) {
        game_Regret();
        --St_Index;
        if (St_Index == 0 && Yd_index > 0)
            put_RecordLabels();
        return 1;
    }
    if (St_Index == 0 && Yd_index > 0) {
        reset_RecordBoard();
        return 1;
    }
    return 0;
}

int TKQGoStudyRMLookOnMng::go_Pres5()
{
    return step_BackFive([this] { return go_Pres(); }) > 0 ? 1 : 0;
}

int TKQGoStudyRMLookOnMng::go_Start()
{
    if (Now_Mod == ModeReplay) {
        if (St_Index <= 0 && Yd_index <= 0)
            return 0;
        St_Index = 0;
        reset_RecordBoard();
    } else if (Now_Mod == ModeFree) {
        if (get_NowStoneIndex() == 0)
            return 0;
        clear_Marks();
        game_resetRoad(Go_Road);
        Is_BlackTurn = true;
    } else if (inStudy()) {
        if (Play_Index <= 0)
            return 0;
        // Undone move by move, since the position under the study must remain.
        while (Play_Index > 0) {
            game_Regret();
            --Play_Index;
        }
        St_AddStones.clear();
    } else {
        return 0;
    }
    return 1;
}

void TKQGoStudyRMLookOnMng::go_LogicNext()
{
    if (Now_Mod != ModeReplay)
        return;
    if (Yd_index <= 0) {
        Yd_index = 1;
        for (const TKQGoStone& st : SGF_Info->add_stones)
            Logic_Board->add_Stone(st.pos_x, st.pos_y, st.st_color);
        // Only setup stones use up a step here; with labels alone the same call also plays the
        // first move.
        if (!SGF_Info->add_stones.isEmpty())
            return;
    }
    if (St_Index < moveCount()) {
        logic_PlayMove(SGF_Info->stone_id.at(St_Index));
        ++St_Index;
    }
}

void TKQGoStudyRMLookOnMng::go_LogicPres()
{
    if (Now_Mod != ModeReplay)
        return;
    if (St_Index > 0 && moveCount() > 0) {
        Logic_Board->play_Reback();
        --St_Index;
    } else if (St_Index == 0 && Yd_index > 0) {
        reset_RecordBoard();
    }
}

void TKQGoStudyRMLookOnMng::go_End()
{
    if (Now_Mod != ModeReplay || moveCount() == 0 || St_Index >= moveCount())
        return;
    // The first pass may place only setup stones and leave St_Index unchanged, but Yd_index is
    // then 1, so the next pass plays a move and the loop ends.
    while (St_Index < moveCount())
        go_LogicNext();
    clear_Marks();
    show_Jump();
}

void TKQGoStudyRMLookOnMng::go_ToNum(int num)
{
    if (Now_Mod != ModeReplay || moveCount() == 0 || num < 0)
        return;
    // A number past the end goes to the last move: 80 in a record of 50 moves becomes 50.
    num = std::min(num, moveCount());
    if (num == St_Index)
        return;
    walk_To(
        St_Index, num, [this] { go_LogicNext(); }, [this] { go_LogicPres(); });
    clear_Marks();
    show_Jump();
}

void TKQGoStudyRMLookOnMng::game_Regret()
{
    game_RegretShow();
}

// ---- studies ------------------------------------------------------------------------

void TKQGoStudyRMLookOnMng::set_ToStudyPlay()
{
    if (inStudy())
        return;
    // The snapshot is taken before any study move, as get_NowStudyDlgSgfObj later uses it as the
    // setup position.
    NowBdStones = Logic_Board->get_NowBoardStones();
    Now_Mod = Now_Mod == ModeReplay ? 11 : 13;
    Is_BlackTurn = true;
    Play_Index = 0;
    St_AddStones.clear();
    clear_Marks();
    Ctrl_Show->ini_MarkLayer();
}

void TKQGoStudyRMLookOnMng::set_ToStudyOnly()
{
    if (!inStudy())
        return;
    // Must run while the mode is still a study, because only then does it undo the study's moves;
    // the mode changes afterwards.
    go_Start();
    clear_Marks();
    Now_Mod = Now_Mod == ModeReplayStudy ? 10 : 12;
    NowBdStones.clear();
    --Mark_Last;
    // Back at the record's opening position, its labels are put in St_Marks again for the repaint
    // below.
    if (Now_Mod == ModeReplay && Yd_index > 0 && St_Index <= 0) {
        St_Marks.clear();
        for (const Stone_Mark& m : SGF_Info->add_marks)
            St_Marks.append(Stone_Mark{m.x, m.y, m.adchr, -1});
    }
    to_paintNum();
}

// Builds a new record that the caller owns, or null for a mode not listed. For a study, the
// snapshot becomes the setup and only the study moves become moves: a study of 3 stones begun
// after move 20 gives a set-up position and 3 moves. In a replay study the loaded record is copied
// first, then its stones are replaced.
std::unique_ptr<TKQGoSGFInfo> TKQGoStudyRMLookOnMng::get_NowStudyDlgSgfObj() const
{
    auto rec = std::make_unique<TKQGoSGFInfo>();
    rec->initial_sgf();
    switch (Now_Mod) {
    case ModeFree:
        rec->game_road = Go_Road;
        rec->setStones(&Logic_Board->play_history.stone_id);
        break;
    case ModeFreeStudy:
        rec->game_road = Go_Road;
        rec->setAddStones(NowBdStones);
        rec->setStones(&St_AddStones);
        break;
    case ModeReplay:
        rec->setSGFObj(*SGF_Info);
        break;
    case ModeReplayStudy:
        rec->setSGFObj(*SGF_Info);
        rec->setAddStones(NowBdStones);
        rec->setStones(&St_AddStones);
        break;
    default:
        return nullptr;
    }
    return rec;
}

// ---- display ------------------------------------------------------------------------

void TKQGoStudyRMLookOnMng::to_DrawLastMark(int px, int py, int stcol, int index, bool isnormcolor)
{
    if (inStudy())
        draw_StudyMark(px, py, stcol, index, isnormcolor);
}

void TKQGoStudyRMLookOnMng::to_RepaintNum()
{
    repaint_StudyNums(Play_Index);
}

void TKQGoStudyRMLookOnMng::to_paintNum()
{
    if (Now_Mod == ModeReplay) {
        TKQGoShowManager::to_paintNum();
        draw_Marks(St_Marks);
        return;
    }
    // Each call moves on to the next style, 0, 1, 2 and back to 0, so a caller that wants only a
    // redraw must step Mark_Last back first or use to_Repaint.
    Mark_Last = Mark_Last >= 2 ? 0 : Mark_Last + 1;
    if (inStudy()) {
        to_RepaintNum();
        draw_Marks(St_Marks);
    } else if (Now_Mod == ModeFree) {
        Ctrl_Show->draw_AllNums(*Logic_Board, Mark_Last);
        draw_Marks(SgPlay_Marks);
    }
}

void TKQGoStudyRMLookOnMng::to_Repaint()
{
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    if (IsOrbit_Judge)
        draw_orbit();
    if (inStudy())
        to_RepaintNum();
    // Drawn last so that the marks lie over stones and numbers.
    draw_Marks(nowMarks());
}

void TKQGoStudyRMLookOnMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    // A click never places a stone here; the right button on a board point only shows the
    // coordinate hint, and negative coordinates are ignored.
    if (button == Qt::RightButton && pt.x() >= 0 && pt.y() >= 0)
        show_CoordHint(X, Y);
}
