/*
 * Drives the board and its drawing layers from the record held in SGF_Info. The loaders fill that
 * record and reset the counters: St_Index is the number of record moves on the board, Yd_index
 * tells whether the setup stones are down, and Now_Mod decides which operations respond. Single
 * steps draw as they go, while jumps run on Logic_Board alone and are shown once by show_Jump. A
 * study starts from the shown position, keeps its own moves in Play_Index and St_AddStones, and
 * must be wound back before replay goes on.
 */
#include "goroom/records/CKQGoLookOnStudyMng.h"

#include "core/CKQGoUtils.h"
#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGoResourceMIX.h"

#include <QFile>
#include <QLabel>
#include <QStringDecoder>

TKQGoLookOnStudyMng::TKQGoLookOnStudyMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad)
    : TKQGoShowManager(Owner, resmix, goroad, false)
    , SGF_Info(std::make_unique<TKQGoSGFInfo>())
{
    // With no mode set, go_Next, go_End and go_ToNum return at once until a loader switches to
    // ModeReplay.
    Now_Mod = ModeNone;
    SGF_Info->initial_sgf();
    bind_MouseOf(this);
}

TKQGoLookOnStudyMng::~TKQGoLookOnStudyMng() = default;

// ---- loading ------------------------------------------------------------------------

void TKQGoLookOnStudyMng::load_Tail(bool jumptoend)
{
    // A record without a positive board size is shown on 19 lines. The board is reset before the
    // setup stones go down, since they belong to the fresh position.
    game_resetRoad(SGF_Info->game_road > 0 ? SGF_Info->game_road : 19);
    // Marks the setup stones as placed, which the put_SetupStones call below does. Left at 0,
    // go_Next or go_End would put the same stones down a second time.
    Yd_index = 1;
    St_Index = 0;
    // Has to be set before go_End, which returns without playing anything outside ModeReplay.
    Now_Mod = ModeReplay;
    Mark_Mode = MarkTurn;
    Play_Index = 0;
    St_AddStones.clear();
    put_SetupStones(SGF_Info->add_stones);
    if (jumptoend)
        go_End();
}

void TKQGoLookOnStudyMng::ini_StonesInfo(const QString& sgfstring, bool jumptoend)
{
    SGF_Info->initial_sgf();
    SGF_Info->loadFromString(sgfstring, false);
    load_Tail(jumptoend);
}

void TKQGoLookOnStudyMng::ini_StonesInfo(const TKQGoSGFInfo& sgfobj, bool jumptoend)
{
    SGF_Info->initial_sgf();
    SGF_Info->setSGFObj(sgfobj);
    load_Tail(jumptoend);
}

void TKQGoLookOnStudyMng::ini_StonesInfo(const TKQZerinSmcDgm* smcinfo)
{
    // A null diagram leaves the shown record, the mode and the marks as they were.
    if (!smcinfo)
        return;
    // load_Tail does not touch the study letters, so they are dropped here.
    St_Marks.clear();
    ini_StonesInfo(smcinfo->sdgm_qpinfo, true);
}

void TKQGoLookOnStudyMng::ini_StonesInfo(int gmroad, int ydsize, const QList<TKQGoStone>& stids)
{
    game_resetRoad(gmroad);
    // Handicap stones exist from two upwards; a ydsize of 0 or 1 leaves the board empty at the
    // start.
    if (ydsize > 1) {
        game_setYieldStone(ydsize);
        Yd_index = 1;
    }
    St_Index = 0;
    Play_Index = 0;
    St_AddStones.clear();
    SGF_Info->initial_sgf();
    SGF_Info->game_road = gmroad;
    SGF_Info->game_hate = ydsize;
    // The handicap points come back from the board, which has just placed them, so this needs
    // game_setYieldStone to have run, and initial_sgf to come before it so that the record is
    // filled after its reset.
    if (ydsize > 1)
        SGF_Info->setYieldStones(Logic_Board->play_history.yield_stones);
    SGF_Info->setStones(&stids);
    Now_Mod = ModeReplay;
    Mark_Mode = MarkTurn;
    St_Marks.clear();
    // With an empty move list and no setup stones go_End returns at once, and the board stays at
    // the start position.
    go_End();
}

bool TKQGoLookOnStudyMng::load_SGFFile(const QString& filname)
{
    QFile f(filname);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // Nine bytes or fewer are refused before SGF_Info is touched, so a file that cannot be opened
    // or is this short leaves the loaded record in place.
    if (bytes.size() <= 9)
        return false;
    QString text;
    // The byte order mark picks the decoder and is cut off, three bytes for UTF-8 and two for
    // UTF-16, so that the parser does not meet it as text. Without a mark the bytes are read in
    // the system's local 8-bit encoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    else if (bytes.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    else
        text = QString::fromLocal8Bit(bytes);
    SGF_Info->initial_sgf();
    if (SGF_Info->loadFromString(text, false) != 1)
        return false;
    St_Marks.clear();
    load_Tail(true);
    return true;
}

// ---- replay -------------------------------------------------------------------------

void TKQGoLookOnStudyMng::go_PassOne(int stcol)
{
    pass_WithDisplay(stcol);
}

void TKQGoLookOnStudyMng::go_Next()
{
    if (Now_Mod != ModeReplay)
        return;
    // Pending setup stones take a step of their own: they go down together, St_Index stays put,
    // and the first move waits for the next call.
    if (!SGF_Info->add_stones.isEmpty() && Yd_index <= 0) {
        put_SetupStones(SGF_Info->add_stones);
        Yd_index = 1;
        return;
    }
    const int n = moveCount();
    if (n == 0)
        return;
    if (St_Index < n) {
        const TKQGoStone st = SGF_Info->stone_id.at(St_Index);
        if (isPass(st))
            go_PassOne(st.st_color);
        else
            game_StepOne(st.pos_x, st.pos_y, st.st_color);
        ++St_Index;
        // The record's marks belong to its final position. With 5 moves, the step that takes
        // St_Index from 4 to 5 falls through to draw_AddMarks, and earlier steps return here.
        if (St_Index < n)
            return;
    }
    draw_AddMarks();
}

void TKQGoLookOnStudyMng::go_Next5()
{
    if (Now_Mod != ModeReplay)
        return;
    step_Five([this] {
        go_Next();
        return 0;
    });
}

void TKQGoLookOnStudyMng::clear_SGFMarks()
{
    // Mirrors draw_AddMarks, which shows the record's marks only once St_Index has reached the
    // last move; before that there is nothing to wipe.
    if (St_Index < moveCount())
        return;
    for (const Stone_Mark& m : SGF_Info->add_marks)
        Ctrl_Show->Draw_ClearMark(m.x, m.y);
}

void TKQGoLookOnStudyMng::go_Pres()
{
    if (Now_Mod == ModeStudy) {
        // A study cannot be taken back past the position it branched from.
        if (Play_Index <= 0)
            return;
        to_ClearAddMks();
        game_Regret();
        if (!St_AddStones.isEmpty())
            St_AddStones.removeLast();
        --Play_Index;
        Is_BlackTurn = !Is_BlackTurn;
        to_RepaintNum();
        return;
    }
    if (Now_Mod != ModeReplay || St_Index <= 0 || moveCount() <= 0)
        return;
    // Must come before St_Index is lowered, because clear_SGFMarks does nothing once the index is
    // below the move count.
    clear_SGFMarks();
    game_Regret();
    --St_Index;
}

void TKQGoLookOnStudyMng::go_Pres5()
{
    step_BackFive([this] {
        go_Pres();
        return 0;
    });
}

void TKQGoLookOnStudyMng::go_Start()
{
    // In a study the start is the branch position, so just the Play_Index study moves are taken
    // back and the record's own moves stay on the board. In the other modes the board is rebuilt
    // from the setup stones.
    if (Now_Mod == ModeStudy) {
        to_ClearAddMks();
        while (Play_Index > 0) {
            game_Regret();
            --Play_Index;
        }
        St_AddStones.clear();
        return;
    }
    St_Index = 0;
    Yd_index = 1;
    game_resetRoad(SGF_Info->game_road > 0 ? SGF_Info->game_road : Go_Road);
    put_SetupStones(SGF_Info->add_stones);
}

void TKQGoLookOnStudyMng::go_End()
{
    if (Now_Mod != ModeReplay || (moveCount() == 0 && SGF_Info->add_stones.isEmpty()))
        return;
    if (!SGF_Info->add_stones.isEmpty() && Yd_index <= 0) {
        put_SetupStones(SGF_Info->add_stones);
        Yd_index = 1;
    }
    if (St_Index >= moveCount())
        return;
    // The moves run on the logic board without drawing, and show_Jump then brings the display up
    // to date once.
    while (St_Index < moveCount())
        go_LogicNext();
    show_Jump();
}

void TKQGoLookOnStudyMng::go_ToNum(int num)
{
    if (Now_Mod != ModeReplay)
        return;
    const int n = moveCount();
    if (n == 0)
        return;
    // Out-of-range numbers are clamped: zero or less goes to the start, the move count or more to
    // the end.
    if (num <= 0) {
        go_Start();
        return;
    }
    if (num >= n) {
        go_End();
        return;
    }
    if (num == St_Index)
        return;
    // Each callback moves St_Index by one along with the board. From move 30 to 12, go_LogicPres
    // has to run 18 times.
    walk_To(
        St_Index, num, [this] { go_LogicNext(); }, [this] { go_LogicPres(); });
    show_Jump();
}

void TKQGoLookOnStudyMng::go_LogicNext()
{
    if (Now_Mod != ModeReplay)
        return;
    if (!SGF_Info->add_stones.isEmpty() && Yd_index <= 0) {
        for (const TKQGoStone& st : SGF_Info->add_stones)
            Logic_Board->add_Stone(st.pos_x, st.pos_y, st.st_color);
        // Lets the next call play a move; if this stayed at 0, a loop over go_LogicNext would
        // place the setup stones again and never advance St_Index.
        Yd_index = 1;
        return;
    }
    const int n = moveCount();
    if (n <= 0 || St_Index >= n)
        return;
    logic_PlayMove(SGF_Info->stone_id.at(St_Index));
    ++St_Index;
}

void TKQGoLookOnStudyMng::go_LogicPres()
{
    if (Now_Mod != ModeReplay || moveCount() <= 0 || St_Index <= 0)
        return;
    Logic_Board->play_Reback();
    --St_Index;
}

void TKQGoLookOnStudyMng::game_Regret()
{
    game_RegretShow();
}

// ---- study --------------------------------------------------------------------------

void TKQGoLookOnStudyMng::set_ToStudyPlay()
{
    Now_Mod = ModeStudy;
    St_Marks.clear();
    St_BoardStones.clear();
    St_AddStones.clear();
    // Taken before any study stone is played, as get_NowScmDgm uses this snapshot as the diagram's
    // setup position and St_AddStones as the moves on top of it.
    St_BoardStones = Logic_Board->get_NowBoardStones();
    Play_Index = 0;
    Is_BlackTurn = true;
    if (St_Index > 0 && get_NowStoneIndex() > 0) {
        // The side to move is the opposite of the last stone played: after a black stone
        // Is_BlackTurn becomes false.
        Is_BlackTurn = history_At(get_NowStoneIndex() - 1)->st_color != TKQGoBoard::COLOR_BLACK;
        Ctrl_Show->ini_MarkLayer();
    } else if (St_Index == 0) {
        // At the start position the side to move follows the record: the colour of its
        // first move, else white after handicap stones, else black.
        if (!SGF_Info->stone_id.isEmpty())
            Is_BlackTurn = SGF_Info->stone_id.first().st_color != TKQGoBoard::COLOR_WHITE;
        else
            Is_BlackTurn = !(SGF_Info->game_hate > 1 || !SGF_Info->yield_stones.isEmpty());
    }
}

void TKQGoLookOnStudyMng::set_ToStudyOnly()
{
    // Runs while Now_Mod is still ModeStudy, so go_Start takes back just the study moves.
    // Switching the mode first would send the record back to its beginning and lose the replayed
    // position.
    if (Now_Mod == ModeStudy)
        go_Start();
    to_ClearAddMks();
    St_AddStones.clear();
    Now_Mod = ModeReplay;
    // The replayed position gets back its own last-move mark.
    Ctrl_Show->draw_AllNums(*Logic_Board, Mark_Last);
    draw_AddMarks();
}

void TKQGoLookOnStudyMng::set_MarkMode(int mkmd)
{
    if (Now_Mod != ModeStudy) {
        Mark_Mode = MarkTurn;
        return;
    }
    Mark_Mode = mkmd;
    // Choosing the letter mode restarts the series at A.
    if (mkmd == MarkLetter)
        Char_Add = QLatin1Char('A');
}

void TKQGoLookOnStudyMng::study_PutStone(int x, int y, bool isadd, int stcol)
{
    // A refused move changes neither the turn nor the study counters.
    if (game_StepOne(x, y, stcol) < 1)
        return;
    // An added stone keeps the turn, so several of one colour can be placed in a row.
    if (!isadd)
        Is_BlackTurn = !Is_BlackTurn;
    ++Play_Index;
    St_AddStones.append(TKQGoStone(x, y, stcol));
    to_DrawLastMark(x, y, stcol, Play_Index, Mark_Last != 1);
    // The newest stone sits at index minus one, so minus two is the one before it. It may be
    // missing, or a pass with no point on the board.
    const TKQGoStone* prev = history_At(get_NowStoneIndex() - 2);
    if (prev && on_Board(prev->pos_x, prev->pos_y)) {
        // With numbers shown, the previous study stone gets its plain number back: after the third
        // stone it is redrawn as 2, unless it was captured. For the first study stone the previous
        // one belongs to the record, so its mark is wiped instead.
        if (Mark_Last == 1 && St_AddStones.size() > 1) {
            if (Logic_Board->get_StoneColor(prev->pos_x, prev->pos_y) != TKQGoBoard::COLOR_EMPTY)
                Ctrl_Show->Draw_StoneNum(prev->pos_x, prev->pos_y, prev->st_color, Play_Index - 1, true);
        } else {
            Ctrl_Show->Draw_ClearMark(prev->pos_x, prev->pos_y);
        }
    }
    to_ClearAddMks();
}

void TKQGoLookOnStudyMng::add_ChrMark(int x, int y)
{
    // After Z the character moves on to one outside this range, so a series ends at 26 letters.
    // The null character left by to_ClearAddMks is refused too, until set_MarkMode starts a new
    // series.
    if (Char_Add < QLatin1Char('A') || Char_Add > QLatin1Char('Z'))
        return;
    St_Marks.append(Stone_Mark{x, y, Char_Add, -1});
    Ctrl_Show->Draw_AddChrt(x, y, Char_Add);
    Char_Add = QChar(Char_Add.unicode() + 1);
}

void TKQGoLookOnStudyMng::to_ClearAddMks()
{
    if (St_Marks.isEmpty())
        return;
    St_Marks.clear();
    Char_Add = QChar();
    // In a study to_paintNum advances Mark_Last by one, so stepping it back first makes the call a
    // plain redraw: 1 goes to 0 and returns to 1, and 0 goes to -1 and returns to 0.
    --Mark_Last;
    to_paintNum();
}

std::unique_ptr<TKQZerinSmcDgm> TKQGoLookOnStudyMng::get_NowScmDgm() const
{
    TKQGoSGFInfo temp;
    temp.setSGFObjBaseInfo(*SGF_Info);
    temp.setAddStones(St_BoardStones);
    temp.setStones(&St_AddStones);
    temp.setAddMarks(&St_Marks);
    auto dgm = std::make_unique<TKQZerinSmcDgm>();
    dgm->sdgm_usid = host() ? host()->own_UserId() : QString();
    dgm->sdgm_qpinfo = temp.create_SgfString();
    dgm->sdgm_admkinfo = TKQGoSGFInfo::create_AdMkSgfString(&St_Marks);
    return dgm;
}

// ---- counting -----------------------------------------------------------------------

void TKQGoLookOnStudyMng::set_ModeSingleCalc()
{
    // Read before counting begins, so that cancelling can hand end_Counting the mode that was
    // active before.
    temp_mod = Now_Mod;
    begin_Counting();
}

void TKQGoLookOnStudyMng::set_ModeSingleCalcCanCel()
{
    end_Counting(temp_mod);
}

int TKQGoLookOnStudyMng::game_markDead(int x, int y)
{
    // The colour is read before clear_CalcDead changes the board, as the message to the host still
    // needs it. Points without a stone return -1.
    const int col = Logic_Board->get_StoneColor(x, y);
    if (col != TKQGoBoard::COLOR_BLACK && col != TKQGoBoard::COLOR_WHITE)
        return -1;
    Logic_Board->clear_CalcDead(x, y);
    show_DeadCalc();
    if (host())
        host()->send_WndMessage(MSG_LOOKONCALC, -2, TKQGoUtils::get_GoStoneMsgLongInt(x, y, col));
    return 1;
}

int TKQGoLookOnStudyMng::game_markDBLive(int x, int y)
{
    const int r = Logic_Board->mark_DBAlive(x, y);
    if (r == -1)
        return -1;
    draw_DBAliveMark(x, y, r);
    if (host())
        host()->send_WndMessage(MSG_LOOKONCALC, Room_ID, TKQGoUtils::get_GoStoneMsgLongInt(x, y, -1));
    return 1;
}

QList<float> TKQGoLookOnStudyMng::game_calcResult() const
{
    // A record with handicap: its setup stones (when more than one) count as the
    // handicap; an even record counts as an even game.
    const qsizetype setup = SGF_Info->add_stones.size();
    // For example, a game_hate of 4 with four setup stones gives 4, a game_hate of 1 with none
    // gives 1, and a game_hate of 0 gives 0 whatever the setup.
    const float handicap = SGF_Info->game_hate < 1 ? 0.0f : setup > 1 ? float(setup) : 1.0f;
    return count_Figures(handicap, 0.0f);
}

// ---- drawing ------------------------------------------------------------------------

void TKQGoLookOnStudyMng::draw_AddMarks()
{
    if (Now_Mod == ModeStudy) {
        for (const Stone_Mark& m : St_Marks)
            Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
    } else if (Now_Mod == ModeReplay && St_Index >= moveCount()) {
        for (const Stone_Mark& m : SGF_Info->add_marks)
            Ctrl_Show->Draw_AddChrt(m.x, m.y, m.adchr);
    }
}

void TKQGoLookOnStudyMng::to_DrawLastMark(int px, int py, int stcol, int index, bool isnormcolor)
{
    if (Now_Mod != ModeStudy)
        return;
    draw_StudyMark(px, py, stcol, index, isnormcolor);
}

void TKQGoLookOnStudyMng::to_RepaintNum()
{
    repaint_StudyNums(Play_Index);
}

void TKQGoLookOnStudyMng::to_paintNum()
{
    if (Now_Mod == ModeReplay || Now_Mod == ModeCounting) {
        TKQGoShowManager::to_paintNum();
        if (St_Index >= moveCount())
            draw_AddMarks();
    } else if (Now_Mod == ModeStudy) {
        // Cycles the marking style 0, 1, 2 and back to 0.
        Mark_Last = Mark_Last >= 2 ? 0 : Mark_Last + 1;
        to_RepaintNum();
        draw_AddMarks();
    }
}

void TKQGoLookOnStudyMng::to_Repaint()
{
    // Stones are drawn first and the overlays after them. Counting stops after its own overlay, so
    // no numbers, letters or orbit are laid over it.
    Ctrl_Show->draw_AllStones(*Logic_Board, Mark_Last);
    if (Now_Mod == ModeCounting) {
        show_DeadCalc();
        return;
    }
    if (Now_Mod == ModeReplay && St_Index >= moveCount())
        draw_AddMarks();
    if (Now_Mod == ModeStudy) {
        to_RepaintNum();
        draw_AddMarks();
    }
    if (IsOrbit_Judge)
        draw_orbit();
}

// ---- mouse --------------------------------------------------------------------------

void TKQGoLookOnStudyMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    const int x = pt.x(), y = pt.y();
    if (x < 0 || y < 0)
        return;
    // Comes before the right-button hint, because in counting the right button marks stones as
    // alive.
    if (Now_Mod == ModeCounting) {
        if (button == Qt::LeftButton)
            game_markDead(x, y);
        else if (button == Qt::RightButton)
            game_markDBLive(x, y);
        return;
    }
    if (button == Qt::RightButton) {
        show_CoordHint(X, Y);
        return;
    }
    if (Now_Mod != ModeStudy)
        return;
    switch (Mark_Mode) {
    case MarkTurn:
        study_PutStone(x, y, false, Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE);
        Ctrl_Show->set_CodLayerVisible(false);
        break;
    case MarkBlack:
        study_PutStone(x, y, true, TKQGoBoard::COLOR_BLACK);
        break;
    case MarkWhite:
        study_PutStone(x, y, true, TKQGoBoard::COLOR_WHITE);
        break;
    case MarkLetter:
        add_ChrMark(x, y);
        break;
    default:
        break;
    }
}

void TKQGoLookOnStudyMng::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = X < 0 ? QPoint(-1, -1) : get_BoardPosByMouse(X, Y);
    const QCursor* noStone = Resource_Mix ? &Resource_Mix->CURSOR_KQ : nullptr;
    if (pt.x() < 0 || pt.y() < 0) {
        set_Cursor(noStone);
        forget_Hover();
        return;
    }
    // The column is a letter from A and the row counts from 1, so the point (3, 15) reads "D ,
    // 16".
    if (Label_Hint && Label_Hint->isVisible())
        show_HintLabel(QStringLiteral(" - ") + QChar(65 + pt.x()) + QStringLiteral(" , ") +
                           QString::number(pt.y() + 1) + QStringLiteral(" - "),
                       X + 12, Y);
    if (Now_Mod != ModeStudy) {
        set_Cursor(noStone);
        forget_Hover();
        return;
    }
    if (Mark_Mode != MarkTurn) {
        set_Cursor(nullptr);
        forget_Hover();
        return;
    }
    track_TurnHover(pt, noStone);
}
