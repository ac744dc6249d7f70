/*
 * Carries out the teacher's operations on the local board through the base class and, when one
 * took effect, sends the matching lesson transaction. A left click runs from ShowCtrl_MouseDown to
 * add_Stone or add_CNMark, then to the base board, to send and to a window message for the host.
 * Mark_Mode selects what a click does, and Char_Add holds the next character to place. Calls
 * written with Base:: change the board without sending, which is how ini_AllMng rebuilds a
 * received state. Where marks disappear together with another change, kClrMark goes out before the
 * transaction of that change.
 */
#include "goroom/lesson/CKQGoStudyRMMng.h"

#include "core/CKQCoreServices.h"
#include "core/CKQGoUtils.h"
#include "resources/CKQGOLangDic.h"

using Base = TKQGoStudyRMLookOnMng;

namespace {
// Lesson transactions (the wire's operation code is the id less 500).
constexpr KQTrs kStone = KQTrs::TKQGONTAct_SCLGOSTONE, kMark = KQTrs::TKQGONTAct_SCLGOMARK,
                kClrMark = KQTrs::TKQGONTAct_SCLCLRMARK, kBack = KQTrs::TKQGONTAct_SCLGOBACK,
                kBack5 = KQTrs::TKQGONTAct_SCLGOBACK5, kStart = KQTrs::TKQGONTAct_SCLGOTOBEGIN,
                kNext = KQTrs::TKQGONTAct_SCLGONEXT, kNext5 = KQTrs::TKQGONTAct_SCLGONEXT5,
                kJump = KQTrs::TKQGONTAct_SCLGOJUMP, kLoad = KQTrs::TKQGONTAct_SCLLOADSGF,
                kBgStudy = KQTrs::TKQGONTAct_SCLBGSTUDY, kEndStudy = KQTrs::TKQGONTAct_SCLENDSTUDY,
                kClrSgf = KQTrs::TKQGONTAct_SCLCLRSGF;

QString num(int v)
{
    return QString::number(v);
}
} // namespace

TKQGoStudyRMMng::TKQGoStudyRMMng(QWidget* Owner, TKQGoResourceMIX* resmix, int goroad) : Base(Owner, resmix, goroad)
{
    bind_MouseOf(this);
}

void TKQGoStudyRMMng::send(KQTrs trs, const QStringList& texts)
{
    // Without a host the board still works locally; the transaction is just dropped.
    if (host())
        host()->do_SendTrs(trs, texts);
}

// ---- stones and marks ---------------------------------------------------------------

void TKQGoStudyRMMng::add_Stone(int x, int y, bool keepturn, int col)
{
    // Read before the stone goes down, so that the answer describes the board as it was when
    // clicked.
    const bool hadMarks = !nowMarks().isEmpty();
    // A stone refused by the rules ends here, so the pupils hear nothing of it.
    if (!Base::add_Stone(x, y, col, keepturn))
        return;
    if (hadMarks)
        send(kClrMark);
    // The stone follows the clearing of the marks; in the reverse order the pupils would clear
    // after the stone had landed.
    send(kStone, {num(Room_ID), num(col), num(x), num(y)});
    if (host())
        host()->send_WndMessage(MSG_ROOMSTONE, Room_ID, TKQGoUtils::get_GoStoneMsgLongInt(x, y, col));
}

void TKQGoStudyRMMng::add_CNMark(int x, int y, bool isdigit)
{
    const QChar lo = isdigit ? QLatin1Char('1') : QLatin1Char('A');
    const QChar hi = isdigit ? QLatin1Char('9') : QLatin1Char('Z');
    // Also stops a series that has run out: after '9' the next character is ':', which is outside
    // '1' to '9', so a tenth click places nothing until set_MarkMode starts again. A null Char_Add
    // is refused in the same way.
    if (Char_Add < lo || Char_Add > hi)
        return;
    const QChar chr = Char_Add;
    Base::add_CNMark(x, y, chr);
    Char_Add = QChar(chr.unicode() + 1);
    send(kMark, {num(Room_ID), QString(chr), num(x), num(y)});
    if (host())
        host()->send_WndMessage(MSG_ROOMMARK, Room_ID, TKQGoUtils::get_GoMarkMsgLongInt(x, y, chr));
}

int TKQGoStudyRMMng::clear_Marks(bool ntsd)
{
    // An empty list gives 0 and sends nothing, even with ntsd set.
    if (nowMarks().isEmpty())
        return 0;
    Base::clear_Marks();
    if (ntsd)
        send(kClrMark);
    return 1;
}

void TKQGoStudyRMMng::set_MarkMode(int mkmd)
{
    // During plain replay, and for a value outside the known modes, the board falls back to stones
    // in turn. A study on the replayed position does allow the other modes.
    if (mkmd < MarkTurn || mkmd > MarkLetter || Now_Mod == ModeReplay)
        mkmd = MarkTurn;
    Mark_Mode = mkmd;
    // Choosing the digit or letter mode again restarts its series at '1' or 'A'.
    if (mkmd == MarkDigit)
        Char_Add = QLatin1Char('1');
    else if (mkmd == MarkLetter)
        Char_Add = QLatin1Char('A');
}

// ---- navigation ---------------------------------------------------------------------

int TKQGoStudyRMMng::go_Next(bool ntsd)
{
    const int r = Base::go_Next();
    if (r > 0 && ntsd)
        send(kNext);
    return r;
}

int TKQGoStudyRMMng::go_Next5()
{
    const int r = Base::go_Next5();
    if (r > 0)
        send(kNext5);
    return r;
}

int TKQGoStudyRMMng::go_Pres(bool ntsd)
{
    // Must be worked out before the base call, because stepping back changes both the stone index
    // and the marks it is judged by.
    const bool freeMarks = Now_Mod == ModeFree && get_NowStoneIndex() > 0 && !SgPlay_Marks.isEmpty();
    const int r = Base::go_Pres();
    // Sent regardless of ntsd: ntsd governs kBack alone, so go_Pres5 still gets its marks cleared
    // on the pupils' side.
    if (r > 0 && freeMarks)
        send(kClrMark);
    if (r > 0 && ntsd)
        send(kBack);
    return r;
}

int TKQGoStudyRMMng::go_Pres5()
{
    // The single steps run with ntsd false, so that one kBack5 replaces a row of kBack
    // transactions.
    if (step_BackFive([this] { return go_Pres(false); }) == 0)
        return 0;
    send(kBack5);
    return 1;
}

int TKQGoStudyRMMng::go_Start(bool ntsd)
{
    // As in go_Pres, the marks are checked while the stones are still on the board.
    const bool freeMarks = Now_Mod == ModeFree && get_NowStoneIndex() > 0 && !SgPlay_Marks.isEmpty();
    const int r = Base::go_Start();
    if (r > 0 && freeMarks)
        send(kClrMark);
    if (r > 0 && ntsd)
        send(kStart);
    return r;
}

int TKQGoStudyRMMng::go_End()
{
    if (Now_Mod != ModeReplay || moveCount() == 0 || St_Index >= moveCount())
        return 0;
    Base::go_End();
    // St_Index is read after the move, so the jump carries the position actually reached.
    send(kJump, {num(Room_ID), num(St_Index)});
    return 1;
}

int TKQGoStudyRMMng::go_ToNum(int n)
{
    if (Now_Mod != ModeReplay || moveCount() == 0 || n <= 0)
        return 0;
    // A number beyond the record means its last move: with 250 moves, 300 becomes 250, and if the
    // board already stands at 250 nothing is sent.
    n = std::min(n, moveCount());
    if (n == St_Index)
        return 0;
    Base::go_ToNum(n);
    send(kJump, {num(Room_ID), num(n)});
    return 1;
}

// ---- board, studies and records -----------------------------------------------------

void TKQGoStudyRMMng::clear_RMBoard(bool ntsd)
{
    // The base call and the resets below come after this, since the question is whether there were
    // marks before clearing.
    const bool hadMarks = !SgPlay_Marks.isEmpty();
    Mark_Mode = MarkTurn;
    Char_Add = QChar();
    Base::clear_RMBoard();
    SingleStoneList.clear();
    if (!ntsd)
        return;
    if (hadMarks)
        send(kClrMark);
    // Go_Road travels with the clearing, so the receiver learns the board size as well.
    send(kClrSgf, {num(Room_ID), num(Go_Road)});
}

void TKQGoStudyRMMng::begin_StudyQuiet()
{
    // Keeps the stones that were played before the study; it has to be copied before the base
    // switches the board to the study.
    SingleStoneList = Logic_Board->play_history.stone_id;
    // The base call enters the study, so the mode it started from is remembered first.
    const int mode = Now_Mod;
    Base::set_ToStudyPlay();
    bool white = false;
    if (mode == 12) {
        // On the free board the turn follows from the number of stones: after 3 it is white's,
        // after 4 black's.
        white = SingleStoneList.size() % 2 == 1;
    } else if (St_Index > 0) {
        // In a replay the last replayed stone decides: after a black move white continues,
        // whatever the move number.
        white = SGF_Info->stone_id.at(St_Index - 1).st_color == TKQGoBoard::COLOR_BLACK;
    } else {
        // White answers a setup of stones (a handicap); a setup of marks alone puts no
        // stone down, so black still plays first.
        white = Yd_index > 0 && !SGF_Info->add_stones.isEmpty();
    }
    Is_BlackTurn = !white;
}

int TKQGoStudyRMMng::set_ToStudyPlay()
{
    if (inStudy() || (Now_Mod != ModeReplay && Now_Mod != ModeFree))
        return 0;
    // begin_StudyQuiet itself sends nothing, because ini_AllMng uses it too; the announcement
    // therefore belongs here.
    send(kBgStudy);
    begin_StudyQuiet();
    return 1;
}

int TKQGoStudyRMMng::set_ToStudyOnly()
{
    if (!inStudy())
        return 0;
    Base::set_ToStudyOnly();
    SingleStoneList.clear();
    send(kEndStudy);
    return 1;
}

int TKQGoStudyRMMng::sent_Load(const QString& sgftext)
{
    // The board takes the record first; a text it rejects is not passed on to the pupils.
    if (Base::load_SGFString(sgftext) < 0)
        return -1;
    Mark_Mode = MarkTurn;
    // The second text tells whether the record has setup stones (1) or not (0), the third is its
    // number of moves.
    send(kLoad, {num(Room_ID), SGF_Info->add_stones.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"),
                 num(moveCount()), sgftext});
    return 1;
}

int TKQGoStudyRMMng::load_SGFFile(const QString& filname)
{
    // Parsed in a separate record first, so that the reason for a refusal can be shown to the
    // teacher.
    TKQGoSGFInfo rec;
    if (rec.loadFromFile(filname) < 0) {
        clear_RMBoard(false);
        KQCoreSvc().Show_KQFMsgDlg(TKQGoSGFInfo::get_RefusalText(KQLang().ERR_SGFERROR, rec.SGF_Error));
        return -1;
    }
    return sent_Load(rec.SGF_String);
}

int TKQGoStudyRMMng::load_SGFObject(const TKQGoSGFInfo& sgfobj)
{
    // The object is turned back into text, so it takes the same path as a file.
    return sent_Load(sgfobj.create_SgfString());
}

void TKQGoStudyRMMng::ini_AllMng(int nowsts, const QString& sgfstring, const QList<Stone_Mark>& stdymklist,
                                 const QList<Stone_Mark>& mkrecd, const QList<TKQGoStone>& stdystlist,
                                 const QList<TKQGoStone>& strecd, int sdindex)
{
    // The board is rebuilt silently and hidden, then gets back the sound setting it had rather
    // than a fixed one.
    const bool sound = Is_SoundPlay;
    Is_SoundPlay = false;
    set_Visible(false);
    if (nowsts == ModeFree || nowsts == ModeFreeStudy) {
        // The Base:: prefix matters: this class's own add_Stone and add_CNMark would send
        // everything back to the room.
        for (const TKQGoStone& st : strecd)
            Base::add_Stone(st.pos_x, st.pos_y, st.st_color, false);
        for (const Stone_Mark& m : mkrecd)
            Base::add_CNMark(m.x, m.y, m.adchr);
    } else if ((nowsts == ModeReplay || nowsts == ModeReplayStudy) && Base::load_SGFString(sgfstring) > 0) {
        Base::go_ToNum(sdindex);
    }
    // The study is laid over the finished base position. For ModeFreeStudy the strecd stones go
    // down first, begin_StudyQuiet copies them, and then the stdystlist stones follow. A replay
    // study needs the board to have reached ModeReplay, so without a loaded record its stones are
    // not placed.
    if ((nowsts == ModeReplayStudy && Now_Mod == ModeReplay) || nowsts == ModeFreeStudy) {
        begin_StudyQuiet();
        for (const TKQGoStone& st : stdystlist)
            Base::add_Stone(st.pos_x, st.pos_y, st.st_color, false);
        for (const Stone_Mark& m : stdymklist)
            Base::add_CNMark(m.x, m.y, m.adchr);
    }
    Is_SoundPlay = sound;
    set_Visible(true);
}

// ---- the mouse ----------------------------------------------------------------------

void TKQGoStudyRMMng::ShowCtrl_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int X, int Y)
{
    const QPoint pt = get_BoardPosByMouse(X, Y);
    if (pt.x() < 0 || pt.y() < 0)
        return;
    // Handled before clickable(), so the coordinates can be asked for during replay as well.
    if (button == Qt::RightButton) {
        show_CoordHint(X, Y);
        return;
    }
    if (!clickable())
        return;
    switch (Mark_Mode) {
    case MarkTurn:
        forget_Hover();
        add_Stone(pt.x(), pt.y(), false, Is_BlackTurn ? TKQGoBoard::COLOR_BLACK : TKQGoBoard::COLOR_WHITE);
        break;
    case MarkBlack:
        // Setup stones pass keepturn true and a fixed colour, in contrast to the stones played in
        // turn above.
        add_Stone(pt.x(), pt.y(), true, TKQGoBoard::COLOR_BLACK);
        break;
    case MarkWhite:
        add_Stone(pt.x(), pt.y(), true, TKQGoBoard::COLOR_WHITE);
        break;
    case MarkDigit:
        add_CNMark(pt.x(), pt.y(), true);
        break;
    case MarkLetter:
        add_CNMark(pt.x(), pt.y(), false);
        break;
    default:
        break;
    }
}

void TKQGoStudyRMMng::ShowCtrl_MouseMove(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    QWidget* layer = Ctrl_Show->view();
    const QPoint pt = get_BoardPosByMouse(X, Y);
    const bool empty =
        pt.x() >= 0 && pt.y() >= 0 && Logic_Board->get_StoneColor(pt.x(), pt.y()) == TKQGoBoard::COLOR_EMPTY;
    if (!clickable() || !empty || Mark_Mode != MarkTurn) {
        // An empty point in a setup or mark mode shows the arrow; an occupied point, a place off
        // the board and a plain replay show the cross.
        if (layer)
            layer->setCursor(Mark_Mode != MarkTurn && empty && clickable() ? Qt::ArrowCursor : Qt::CrossCursor);
        forget_Hover();
        return;
    }
    if (layer)
        layer->setCursor(Qt::PointingHandCursor);
    // Moves within the same point change nothing, so the layer is repainted once per point
    // entered.
    if (pt.x() != mouse_X || pt.y() != mouse_Y) {
        mouse_X = pt.x();
        mouse_Y = pt.y();
        Ctrl_Show->repaint_CodLayer();
    }
}
