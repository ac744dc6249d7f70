#pragma once
// The play room's board manager of one chess game as far as both games are one, over its
// game's show manager G::Show and a game G that names Record, Rule, MoveList, MarkList,
// First and Second (the colours), setFirstDown(board, on) and MarkTrs (a letter mark of
// the review): the state the room reads (the user's colour and turn, the
// pause, the record, the review's indices and letter marks), the pause, the end, and the
// review's steps that do not touch the pieces. The game's manager plays the record's moves
// (review_Reset, logic_NextRecordMove, doqp_goJump, mark_Shown) and keeps the mouse.
#include "protocol/CKQTrsIds.h"
#include "roomkit/play/CKQChessPlayModes.h"

#include <QStringList>

#include <functional>

class QWidget;
class TKQGoResourceMIX;

template <class G>
class TKQChessPlayMngOf : public G::Show, public KQChessPlayModes
{
    using Show = typename G::Show;

public:
    using Show::Mng_Mode;

    TKQChessPlayMngOf(QWidget* owner, TKQGoResourceMIX* resmix) : Show(owner, resmix) {}

    // ---- the game ----
    // A new game in which the user plays colour stcol (the first mover moves first).
    void game_Start(qint32 stcol)
    {
        take_Side(stcol, true);
        Mng_Mode = ModePlay;
        reset_Stones();
        Is_ChgDiscuss = false;
    }
    // A game of the record's head and moves, shown on the board.
    virtual void ini_QPAllInfo(const typename G::Rule* rf, const QString& gmdt, const QString& gmlc,
                               const QString& gmfstnk, const QString& gmfstlv, const QString& gmbknk,
                               const QString& gmbklv, const QString& gmovrst, const typename G::MoveList* strec) = 0;
    // A continued game: its moves so far, the user playing colour sfcol.
    void ini_QPAllInfoByCtnGm(const typename G::Rule* rf, const QString& gmdt, const QString& gmlc,
                              const QString& gmfstnk, const QString& gmfstlv, const QString& gmbknk,
                              const QString& gmbklv, const QString& gmovrst, const typename G::MoveList* strec,
                              qint32 sfcol)
    {
        const qint32 n = strec ? qint32(strec->size()) : 0;
        take_Side(sfcol, n % 2 == 0);
        ini_QPAllInfo(rf, gmdt, gmlc, gmfstnk, gmfstlv, gmbknk, gmbklv, gmovrst, strec);
        Mng_Mode = ModePlay;
        Is_ChgDiscuss = false;
    }
    void game_Over()
    {
        Mng_Mode = ModeOver;
        Is_InDiscont = false;
        Is_ChgDiscuss = false;
    }
    void set_GmPause()
    {
        temp_mod = Mng_Mode;
        Mng_Mode = ModePause;
    }
    void set_GmContinue() { Mng_Mode = temp_mod; }
    bool goBack_OneStep() { return this->goBack_OneStepBase(); }

    // ---- the review ----
    void fupan_Begin()
    {
        review_Reset();
        doqp_goEnd();
    }
    void fupan_Mid_Single(qint32 stdx)
    {
        review_Reset();
        doqp_goJump(stdx);
    }
    void fupan_End() { Mng_Mode = ModeWait; }
    bool do_BeginStudy()
    {
        if (Mng_Mode != ModeReview)
            return false;
        Mng_Mode = ModeStudy;
        Index_StdStep = 0;
        return true;
    }
    bool doqp_goNext5()
    {
        if (Index_QPStep < 0 || record_Count() == 0)
            return false;
        for (int i = 0; i < 5 && Index_QPStep < record_Count(); ++i)
            logic_NextRecordMove();
        this->to_ResizeBdSize();
        return true;
    }
    bool doqp_goEnd()
    {
        if (Index_QPStep < 0 || Index_QPStep >= record_Count())
            return false;
        while (Index_QPStep < record_Count())
            logic_NextRecordMove();
        this->to_ResizeBdSize();
        return true;
    }
    virtual bool doqp_goJump(qint32 stdx) = 0;

    // The board at its panel's size, with the study line's letter marks.
    void to_ResizeBdSize()
    {
        Show::to_ResizeBdSize();
        if (Mng_Mode == ModeStudy)
            for (const auto& mk : Add_Marks) {
                const QPoint d = mark_Shown(mk.mk_pos);
                this->paint_ctrl->Draw_ChrMark(d.x(), d.y(), mk.mk_val);
            }
    }

    // ---- the letter marks ----
    // The holder's next letter (A to Z) on a board point, sent while he holds the board.
    void AddMark_ToBoard(qint32 x, qint32 y)
    {
        if (Mng_Mode != ModeStudy || (Is_ChgDiscuss && add_mode != AddLetter) || Add_Marks.size() >= MaxMarks)
            return;
        if (!mark_Takes(QPoint(x, y)))
            return;
        const QString letter(QChar('A' + int(Add_Marks.size())));
        show_Mark(QPoint(x, y), letter);
        if (Is_ChgDiscuss && sendTrs)
            sendTrs(G::MarkTrs, {QString::number(this->Room_ID), letter, QString::number(x), QString::number(y)});
    }
    // A mark the server relays (or a study line's mark on entry).
    void AddMark_ToBoard(qint32 x, qint32 y, const QString& adchr)
    {
        if (Mng_Mode == ModeStudy)
            show_Mark(QPoint(x, y), adchr);
    }
    void clear_AddMark()
    {
        Add_Marks.clear();
        this->paint_ctrl->clrDraw_ChrNumMarks();
    }
    void dofp_setAddCharMode(bool isadd)
    {
        add_mode = (Mng_Mode == ModeStudy && Is_ChgDiscuss && isadd) ? AddLetter : AddNone;
    }

    // The review's transactions with their texts.
    std::function<void(KQTrs trs, const QStringList& texts)> sendTrs;

    qint32 temp_mod = 0;
    qint32 self_color = G::First;
    typename G::Rule GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    typename G::Record Manul_Chs;
    bool Is_ChgDiscuss = false;
    qint32 Index_QPStep = 0;
    qint32 Index_StdStep = 0;
    typename G::MarkList Add_Marks;
    qint32 add_mode = AddNone;

protected:
    // The opening on the board for a new game.
    virtual void reset_Stones() = 0;
    // The review at the record's start, the first mover at the bottom.
    virtual void review_Reset() = 0;
    // One record move at Index_QPStep played logically; Index_QPStep grows even when the
    // model refuses it.
    virtual void logic_NextRecordMove() = 0;
    // Where a mark of a board point is painted; whether the point takes one.
    virtual QPoint mark_Shown(const QPoint& board) const = 0;
    virtual bool mark_Takes(const QPoint& board) const = 0;
    qint32 record_Count() const { return qint32(Manul_Chs.stone_id.size()); }

private:
    // The user's colour, his turn (the first mover's when firstToMove) and his side at the
    // bottom.
    void take_Side(qint32 colour, bool firstToMove)
    {
        const bool second = colour == G::Second;
        self_color = second ? G::Second : G::First;
        Game_Turn = second ? !firstToMove : firstToMove;
        G::setFirstDown(*this, !second);
    }
    void show_Mark(const QPoint& board, const QString& text)
    {
        Add_Marks.append(typename G::MarkList::value_type{board, text});
        const QPoint d = mark_Shown(board);
        this->paint_ctrl->Draw_ChrMark(d.x(), d.y(), text);
    }
};
