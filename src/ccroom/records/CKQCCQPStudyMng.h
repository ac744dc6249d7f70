#pragma once
// The board manager for studying a Chinese-chess record alone: it loads a record (a
// file, a text, a record object or a received board diagram), steps through its moves,
// lets the user branch into a study line with letter marks, set up a free position
// piece by piece, and packs the current study into a board diagram.
#include "cchess/CKQCCQiPu.h"
#include "core/CKQZerinSmcDgm.h"
#include "roomkit/boards/CKQCCShowManager.h"

#include <functional>
#include <memory>

class TKQCCQPStudyMng : public TKQCCShowManagerInterface
{
public:
    // Modes (Mng_Mode).
    enum Mode : qint32 { ModeNone = -1 /* nothing loaded */, ModeRecord = 1, ModeStudy = 2, ModeSetUp = 3 };
    // What a click does (add_mode): it moves only, places add_stone (set-up), adds a letter mark.
    enum AddMode : qint32 { AddNone = -1, AddPiece = 1, AddLetter = 2 };
    static constexpr qint32 ReviewRoom = -202;
    static constexpr int MaxMarks = 26;

    TKQCCQPStudyMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // Loading: true when a record was loaded; a record that cannot be read changes nothing.
    bool Load_QPFile(const QString& filename);
    bool Load_QPString(const QString& qpstr, bool jumptoend);
    bool Load_QPObject(const TKQCCQiPu* qpobj, bool jumptoend);
    bool Load_QPScmDmInfo(const TKQZerinSmcDgm* scminfo);

    // Navigation: whether something was done.
    bool doqp_goNext();
    bool doqp_goNext5();
    bool doqp_goEnd();
    bool doqp_goPres();
    bool doqp_goPres5();
    bool doqp_goStart();
    bool doqp_QP_goJump(qint32 stidx);

    // Study.
    bool do_BeginStudy();
    bool do_EndStudy();
    // The current study as a board diagram of the user usid (the caller fills the note
    // and the chess type).
    TKQZerinSmcDgm get_NowScmDgm(const QString& usid) const;

    // Set-up.
    void clear_Board();
    bool set_AddToBoardStone(const CSCCStone* st);

    // Marks and display.
    void clear_AddMark();
    void to_PaintAddMark();
    void to_ResizeBdSize();
    void to_PaintBoardCod();

    // The mouse on the marks layer, in its coordinates; a click on a board point.
    void ShowCtrl_StdMouseDown(Qt::MouseButton button, int x, int y);
    void ShowCtrl_StdMouseMove(int x, int y);
    void click_BoardPoint(const QPoint& b);

    // Where a study move's note goes (the study dialog or the record review room).
    std::function<void(const QString& note)> toShow_QPStdStpNote;

    TKQCCStoneList St_BoardStones;
    TKQCCMovPsList St_AddMoves;
    TKQCCQiPu Manul_Chs;
    qint32 Index_QPStep = -1;
    qint32 Index_StdStep = -1;
    TKQCCMarkList Add_Marks;
    qint32 add_mode = AddNone;
    CSCCStone add_stone;

private:
    friend struct KQChessStudySteps;
    qint32 record_Count() const { return qint32(Manul_Chs.stone_id.size()); }
    bool atEnd() const { return Index_QPStep >= record_Count(); }
    void start_Position();
    void logic_Next();
    bool add_Mark(const QPoint& b);
    bool place_Stone(const QPoint& b);
    bool remove_LastStone();
    void study_Move(QPoint s, QPoint b);
    void show_Note(const QString& note);
};
