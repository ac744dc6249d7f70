#pragma once
// The record-study board manager of one chess game as far as both games are one: it loads
// a record (a file, a text, a record object or a received board diagram), steps through
// its moves, lets the user branch into a study line with letter marks, set up a free
// position piece by piece, and packs the current study into a board diagram.
//
// G is the game (KQChessStudyBoardOf, below, with the game's board functions): its show
// manager Show, Record, Stone, StoneList, MoveList, MarkList, the
// colours First and Second, ReviewRoom (the review room's number), BadPlace (the text of
// a refused set-up piece), StartKeepsEmptyStudy (the start button in a study without
// moves leaves its letter marks), and on a Show: firstDown/setFirstDown (the first mover
// at the bottom), setSound, shown (a board point to the display and back), logicMove and
// showMove (a record move without and with painting), pieceAt, boardStones (the pieces
// now on the board) and isPiece (a piece taken off the set-up). The game's manager shows
// the record's start, finishes a load, paints set-up pieces, selects and plays study
// moves, ends the study and keeps the mouse.
#include "core/CKQZerinSmcDgm.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/boards/CKQChessFiveBack.h"
#include "roomkit/host/CKQRoomHost.h"

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;
class TKQGoResourceMIX;

// A game's study board over its facts (Game: KQChessGameOf, roomkit/boards/CKQChessGame.h):
// its piece, the review room's number, the text of a refused set-up piece and whether the
// start button in a study without moves leaves the study's letter marks. The game's
// board adds the functions on a Show.
template <class Game, class StoneT, qint32 Review, QString TKQGOLangDic::*BadPlaceText, bool StartKeeps>
struct KQChessStudyBoardOf : Game
{
    using Stone = StoneT;
    static constexpr qint32 ReviewRoom = Review;
    static constexpr QString TKQGOLangDic::*BadPlace = BadPlaceText;
    static constexpr bool StartKeepsEmptyStudy = StartKeeps;
};

template <class G>
class TKQChessStudyMngOf : public G::Show
{
    using Show = typename G::Show;
    using Record = typename G::Record;
    using Stone = typename G::Stone;

public:
    using Game = G;
    using Show::Mng_Mode;
    using Show::paint_ctrl;
    using Show::sel_pos;
    using Show::the_board;

    // Modes (Mng_Mode).
    enum Mode : qint32 { ModeNone = -1 /* nothing loaded */, ModeRecord = 1, ModeStudy = 2, ModeSetUp = 3 };
    // What a click does (add_mode): it moves only, places add_stone (set-up), adds a letter mark.
    enum AddMode : qint32 { AddNone = -1, AddPiece = 1, AddLetter = 2 };
    static constexpr qint32 ReviewRoom = G::ReviewRoom;
    static constexpr int MaxMarks = 26;

    TKQChessStudyMngOf(QWidget* owner, TKQGoResourceMIX* resmix) : Show(owner, resmix) { Mng_Mode = ModeNone; }
    virtual ~TKQChessStudyMngOf() = default;

    // ---- loading: true when a record was loaded; a record that cannot be read changes nothing ----
    bool Load_QPFile(const QString& filename, bool jumptoend = false)
    {
        return Manul_Chs.loadFromFile(filename) >= 0 && after_Load(false, jumptoend);
    }
    bool Load_QPString(const QString& qpstr, bool jumptoend)
    {
        return Manul_Chs.loadFromString(qpstr, false) >= 0 && after_Load(true, jumptoend);
    }
    bool Load_QPObject(const Record* qpobj, bool jumptoend)
    {
        if (!qpobj)
            return false;
        Manul_Chs.set_QiPuAttrInfo(qpobj);
        return after_Load(true, jumptoend);
    }
    bool Load_QPScmDmInfo(const TKQZerinSmcDgm* scminfo)
    {
        if (!scminfo || !Load_QPString(scminfo->sdgm_qpinfo, true))
            return false;
        diagram_Loaded(*scminfo);
        return true;
    }

    // ---- navigation: whether something was done ----
    // One record move forward, shown; the marks are painted at the record's end.
    bool doqp_goNext()
    {
        if (Index_QPStep < 0 || record_Count() == 0)
            return false;
        if (atEnd()) {
            to_PaintAddMark();
            return false;
        }
        G::showMove(*this, Manul_Chs.stone_id[Index_QPStep]);
        ++Index_QPStep;
        if (atEnd())
            to_PaintAddMark();
        return true;
    }
    // Five record moves forward on the logic board, then the board shown.
    bool doqp_goNext5()
    {
        if (Index_QPStep < 0 || record_Count() == 0)
            return false;
        for (int i = 0; i < 5 && !atEnd(); ++i)
            logic_Next();
        to_ResizeBdSize();
        return true;
    }
    bool doqp_goEnd()
    {
        if (Index_QPStep < 0)
            return false;
        if (record_Count() == 0) {
            to_PaintAddMark();
            return false;
        }
        while (!atEnd())
            logic_Next();
        to_ResizeBdSize();
        return true;
    }
    // One move back in the record or in the study, or the set-up's last piece off.
    bool doqp_goPres()
    {
        if (Mng_Mode == ModeRecord && Index_QPStep > 0 && record_Count() > 0) {
            this->goBack_OneStepBase();
            --Index_QPStep;
            clear_AddMark();
            return true;
        }
        if (Mng_Mode == ModeStudy && Index_StdStep > 0 && this->get_HisStoneMVCount() > 0) {
            this->goBack_OneStepBase();
            if (!St_AddMoves.isEmpty())
                St_AddMoves.removeLast();
            --Index_StdStep;
            clear_AddMark();
            return true;
        }
        return Mng_Mode == ModeSetUp && remove_LastStone();
    }
    // Five moves back in the record or in the study, then the board shown; or five set-up
    // pieces off (true when one came off).
    bool doqp_goPres5()
    {
        // The study's own moves go with the steps taken back, and its letter marks.
        if (KQChessFiveBack(*this, ModeRecord, record_Count(), [this](int taken) {
                St_AddMoves.resize(St_AddMoves.size() - qMin<qsizetype>(taken, St_AddMoves.size()));
                clear_AddMark();
            }))
            return true;
        bool r = false;
        if (Mng_Mode == ModeSetUp)
            for (int i = 0; i < 5; ++i)
                r = remove_LastStone() || r;
        return r;
    }
    // The record's start, the study's start, or an empty set-up board.
    bool doqp_goStart()
    {
        if (Mng_Mode == ModeRecord) {
            Index_QPStep = 0;
            start_Position();
            to_PaintAddMark();
            return true;
        }
        if (Mng_Mode == ModeStudy && (Index_StdStep > 0 || !G::StartKeepsEmptyStudy)) {
            unwind_Study();
            to_ResizeBdSize();
            return true;
        }
        if (Mng_Mode == ModeSetUp) {
            the_board.clear_Board();
            this->ini_StonesAndData();
            return true;
        }
        return false;
    }
    // The record at move stidx (its end past it).
    bool doqp_QP_goJump(qint32 stidx)
    {
        if (Mng_Mode != ModeRecord || record_Count() == 0 || stidx < 0)
            return false;
        stidx = qMin(stidx, record_Count());
        if (stidx == Index_QPStep)
            return false;
        while (Index_QPStep < stidx)
            logic_Next();
        while (Index_QPStep > stidx) {
            this->go_LogicBackOneStep();
            --Index_QPStep;
        }
        to_ResizeBdSize();
        return true;
    }

    // ---- study ----
    // A study from the record's shown move, or from the set-up position (as a record of
    // its own).
    bool do_BeginStudy()
    {
        if (Mng_Mode == ModeSetUp) {
            const typename G::StoneList composed = the_board.add_stones;
            Record temp;
            temp.set_AddStList(&composed);
            if (!Load_QPString(temp.get_SaveQiPuString(), true))
                return false;
            St_BoardStones = composed;
            St_AddMoves.clear();
        } else if (Mng_Mode == ModeRecord) {
            add_mode = AddNone;
            St_BoardStones = G::boardStones(*this);
            St_AddMoves.clear();
            clear_AddMark();
        } else {
            return false;
        }
        Mng_Mode = ModeStudy;
        Index_StdStep = 0;
        return true;
    }
    // The current study as a board diagram of the user usid (the caller fills the note
    // and the chess type).
    TKQZerinSmcDgm get_NowScmDgm(const QString& usid) const
    {
        Record temp;
        temp.set_QiPuAttrInfo(&Manul_Chs);
        temp.set_AddStList(&St_BoardStones);
        temp.set_StepList(&St_AddMoves);
        temp.set_AddMarkList(&Add_Marks);
        TKQZerinSmcDgm d;
        d.sdgm_usid = usid;
        d.sdgm_qpinfo = temp.get_SaveQiPuString();
        return d;
    }

    // ---- set-up ----
    // An empty board, the first mover at the bottom, for a position of the user's own.
    void clear_Board()
    {
        the_board.clear_Board();
        G::setFirstDown(*this, true);
        sel_pos = QPoint(-1, -1);
        Mng_Mode = ModeSetUp;
        add_mode = AddNone;
        Index_QPStep = Index_StdStep = -1;
        Add_Marks.clear();
        St_BoardStones.clear();
        St_AddMoves.clear();
        paint_ctrl->clrDraw_ChrNumMarks();
        show_Cleared();
    }
    // The piece a set-up click places: a piece of either colour.
    bool set_AddToBoardStone(const Stone& st)
    {
        if (!addable(st))
            return false;
        add_stone = st;
        return true;
    }

    // ---- marks and display ----
    void clear_AddMark()
    {
        Add_Marks.clear();
        paint_ctrl->clrDraw_ChrNumMarks();
    }
    // The study's letter marks, or the record's own at its end.
    void to_PaintAddMark()
    {
        const typename G::MarkList* marks = nullptr;
        if (Mng_Mode == ModeStudy)
            marks = &Add_Marks;
        else if (Mng_Mode == ModeRecord && atEnd())
            marks = &Manul_Chs.add_marks;
        if (!marks)
            return;
        for (const auto& mk : *marks) {
            const QPoint d = G::shown(*this, mk.mk_pos);
            paint_ctrl->Draw_ChrMark(d.x(), d.y(), mk.mk_val);
        }
    }
    void to_ResizeBdSize()
    {
        Show::to_ResizeBdSize();
        to_PaintAddMark();
    }
    // The board turned over; the sounds of moves on or off.
    void flip_Board() { G::setFirstDown(*this, !G::firstDown(*this)); }
    void set_Sound(bool on) { G::setSound(*this, on); }

    // A click on a board point: in the set-up a letter or a piece; in the study a letter,
    // a piece selected, or the selected piece moved.
    void click_BoardPoint(const QPoint& b)
    {
        if (Mng_Mode == ModeSetUp) {
            if (add_mode == AddLetter)
                add_Mark(b);
            else if (add_mode == AddPiece)
                place_Stone(b);
            return;
        }
        if (Mng_Mode != ModeStudy || study_Busy())
            return;
        if (add_mode == AddLetter) {
            add_Mark(b);
            return;
        }
        if (sel_pos.x() < 0) {
            const Stone& st = G::pieceAt(*this, b);
            if (st.c_type >= 1 && st.c_col >= 1)
                select_Piece(b);
            return;
        }
        // The move may clear the selection: it starts from a copy.
        const QPoint from = sel_pos;
        study_Move(from, b);
    }
    // The mouse over the marks layer, in its coordinates.
    void ShowCtrl_StdMouseMove(int x, int y)
    {
        if (Mng_Mode == ModeStudy)
            this->to_Paint_MouseMove(x, y);
    }

    // Where a study move's note goes (the study dialog or the record review room).
    std::function<void(const QString& note)> toShow_QPStdStpNote;

    typename G::StoneList St_BoardStones;
    typename G::MoveList St_AddMoves;
    Record Manul_Chs;
    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;
    typename G::MarkList Add_Marks;
    qint32 add_mode = AddNone;
    Stone add_stone;

protected:
    // ---- what the game's manager does ----
    // The board at the record's start, painted.
    virtual void start_Position() = 0;
    // A record was read and the board shows its start: what follows (the jump to its end
    // when asked).
    virtual void record_Loaded(bool jumptoend) = 0;
    // A received diagram was loaded.
    virtual void diagram_Loaded(const TKQZerinSmcDgm&) = 0;
    // The empty set-up board painted.
    virtual void show_Cleared() { this->ini_StonesAndData(); }
    // add_stone into the set-up at b and painted; false when the board refuses it there.
    virtual bool draw_Placed(const QPoint& b) = 0;
    // The set-up piece taken off at b unpainted.
    virtual void erase_Stone(const QPoint& b) = 0;
    // The study's piece at b selected.
    virtual void select_Piece(const QPoint& b) = 0;
    // The board is busy with a move or a warning: a study click waits.
    virtual bool study_Busy() const = 0;
    // A study move from s to b.
    virtual void study_Move(const QPoint& s, const QPoint& b) = 0;

    qint32 record_Count() const { return qint32(Manul_Chs.stone_id.size()); }
    bool atEnd() const { return Index_QPStep >= record_Count(); }
    void logic_Next()
    {
        G::logicMove(*this, Manul_Chs.stone_id[Index_QPStep]);
        ++Index_QPStep;
    }
    // The study line's moves taken back on the logic board; its moves and marks gone.
    void unwind_Study()
    {
        while (Index_StdStep > 0 && this->go_LogicBackOneStep())
            --Index_StdStep;
        Index_StdStep = 0;
        St_AddMoves.clear();
        clear_AddMark();
    }
    // Back to the record from a study: no click mode, no selection.
    void leave_Study()
    {
        Mng_Mode = ModeRecord;
        add_mode = AddNone;
        Index_StdStep = 0;
        sel_pos = QPoint(-1, -1);
    }
    void show_Note(const QString& note)
    {
        if (!note.isEmpty() && toShow_QPStdStpNote)
            toShow_QPStdStpNote(note);
    }
    // The main window's text, empty without it.
    static QString text(QString TKQGOLangDic::*key) { return KQRoomHost() ? KQRoomHost()->LANG_DIC().*key : QString(); }

private:
    static bool addable(const Stone& st) { return st.c_type > 0 && (st.c_col == G::First || st.c_col == G::Second); }
    bool after_Load(bool clearMarks, bool jumptoend)
    {
        if (clearMarks) {
            Add_Marks.clear();
            add_mode = AddNone;
        }
        Index_QPStep = 0;
        Mng_Mode = ModeRecord;
        start_Position();
        record_Loaded(jumptoend);
        return true;
    }
    bool add_Mark(const QPoint& b)
    {
        if (Add_Marks.size() >= MaxMarks)
            return false;
        const QString letter(QChar(u'A' + int(Add_Marks.size())));
        Add_Marks.append(typename G::MarkList::value_type{b, letter});
        const QPoint d = G::shown(*this, b);
        paint_ctrl->Draw_ChrMark(d.x(), d.y(), letter);
        return true;
    }
    bool place_Stone(const QPoint& b)
    {
        if (!addable(add_stone))
            return false;
        if (draw_Placed(b))
            return true;
        if (KQRoomHost())
            KQRoomHost()->Show_KQFMsgDlg(text(G::BadPlace));
        return false;
    }
    bool remove_LastStone()
    {
        const Stone st = the_board.del_LastAddOneStone();
        if (!G::isPiece(st))
            return false;
        erase_Stone(st.c_pos);
        return true;
    }
};
