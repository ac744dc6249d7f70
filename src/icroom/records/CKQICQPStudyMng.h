#pragma once
// The board manager for studying one chess record alone: it loads a record (a file, a
// text, a record object or a received board diagram), steps through its moves, lets the
// user branch into a study line with letter marks, compose a position piece by piece,
// and packs the current study into a board diagram. After every load the record's PGN
// text is built from the replayed moves.
#include "chess/CKQICQiPu.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/boards/CKQICShowManager.h"

#include <functional>

class TKQICQPStudyMng : public TKQICShowManagerInterface
{
public:
    // Modes (Mng_Mode).
    enum Mode : qint32 { ModeNone = -1 /* nothing loaded */, ModeRecord = 1, ModeStudy = 2, ModeSetUp = 3 };
    // What a click does (add_mode): it moves only, places add_stone (set-up), adds a letter mark.
    enum AddMode : qint32 { AddNone = -1, AddPiece = 1, AddLetter = 2 };
    static constexpr int ReviewRoom = -302;
    static constexpr int MaxMarks = 26;

    TKQICQPStudyMng(QWidget* owner, TKQGoResourceMIX* resmix);

    // Loading: true when a record was loaded; a record that cannot be read changes nothing.
    bool Load_QPFile(const QString& filename, bool jumptoend);
    bool Load_QPString(const QString& qpstr, bool jumptoend);
    bool Load_QPObject(const TKQICQiPu* qpobj, bool jumptoend);
    bool Load_QPScmDmInfo(const TKQZerinSmcDgm* scminfo);

    // Navigation: whether something changed.
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_QP_goJump(int stidx);

    // Study.
    bool do_BeginStudy();
    bool do_EndStudy();
    // The current study as a board diagram of the user usid (the caller fills the note
    // and the chess type).
    TKQZerinSmcDgm get_NowScmDgm(const QString& usid) const;

    // Set-up.
    void clear_Board();
    bool set_AddToBoardStone(const KQIC_Stone& st);

    // Marks and display.
    void clear_AddMark();
    void to_PaintAddMark();
    void to_ResizeBdSize();

    // The mouse on the marks layer (display coordinates) and a click on a board square.
    void ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y);
    void ShowCtrl_StdMouseMove(int x, int y);
    void click_BoardSquare(const QPoint& b);

    // Where a study move's note goes (the study window).
    std::function<void(const QString& note)> toShow_QPStdStpNote;

    QList<KQIC_Stone> St_BoardStones;
    QList<KQIC_MOVPOS> St_AddMoves;
    TKQICQiPu Manul_Chs;
    int Index_QPStep = -1;
    int Index_StdStep = -1;
    QList<KQIC_MARK> Add_Marks;
    int add_mode = AddNone;
    KQIC_Stone add_stone;

private:
    friend struct KQChessStudySteps;
    int record_Count() const { return int(Manul_Chs.stone_id.size()); }
    bool atEnd() const { return Index_QPStep >= record_Count(); }
    QPoint disp(const QPoint& b) const { return toBoard(b); }
    // The board at the record's start, painted.
    void start_Position();
    // The record replayed to its end once, with the board writing move texts, and its
    // PGN text built from them.
    void build_Pgn();
    bool after_Load(bool clearMarks, bool jumptoend);
    void logic_Next();
    bool add_ChrMark(const QPoint& b);
    bool add_SetupStone(const QPoint& b);
    bool del_LastSetupStone();
    void study_Move(const QPoint& s, const QPoint& b);
    void show_Note(const QString& note);
};
