#pragma once
// The play room's board manager of one chess game as far as both games are one, over its
// game's show manager G::Show and a game G that names Record, Rule, MoveList, MarkList,
// First and Second (the colours), setFirstDown(board, on) and firstDown(board), codes
// (KQChessTrs: the review's study move and letter mark) and studyMoveCode(move) (the texts
// a study move adds after its points): the state the room reads (the user's colour and
// turn, the pause, the record, the review's indices and letter marks), the pause, the
// end, the review's steps through the record and its study line, and the clicks that
// select and move a piece. The game's manager says how a move is played on its board
// (play_Move, play_OwnMove, play_LogicMove), how a piece is picked, how the board is
// shown afresh and where a mark is painted, and keeps the mouse.
#include "protocol/CKQTrsIds.h"
#include "roomkit/boards/CKQChessFiveBack.h"
#include "roomkit/play/CKQChessPlayModes.h"
#include "roomkit/play/CKQPlayState.h"

#include <QStringList>

#include <functional>

class QWidget;
class TKQGoResourceMIX;

template <class G>
class TKQChessPlayMngOf : public G::Show, public KQChessPlayModes
{
    using Show = typename G::Show;

public:
    using Game = G;
    using Move = typename G::MoveList::value_type;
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
    // A watcher's board before a game: the first mover down, the opening set up.
    void watch_NewBoard()
    {
        G::setFirstDown(*this, true);
        Mng_Mode = ModeWait;
        reset_Stones();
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
    // The board turned over and drawn again.
    void to_TrsBoard()
    {
        G::setFirstDown(*this, !G::firstDown(*this));
        to_ResizeBdSize();
    }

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
    // A review entered in its study line: the record at stdx, then the line's moves and
    // marks.
    void fupan_Mid_Study(qint32 stdx, const typename G::MoveList& strec, const typename G::MarkList& mkrec)
    {
        fupan_Mid_Single(stdx);
        Mng_Mode = ModeStudy;
        Index_StdStep = 0;
        for (const Move& mv : strec)
            dofp_recMove(mv);
        for (const auto& mk : mkrec)
            AddMark_ToBoard(mk.mk_pos.x(), mk.mk_pos.y(), mk.mk_val);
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
    // The study line taken back whole, the review at the record's start.
    bool do_EndStudy()
    {
        if (Mng_Mode != ModeStudy)
            return false;
        doqp_goStart();
        Mng_Mode = ModeReview;
        Index_StdStep = 0;
        study_Left();
        return true;
    }
    bool doqp_goNext()
    {
        if (Index_QPStep < 0 || Index_QPStep >= record_Count())
            return false;
        play_Move(Manul_Chs.stone_id[Index_QPStep]);
        ++Index_QPStep;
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
    // The review at record move stdx (a jump to where it stands draws nothing).
    bool doqp_goJump(qint32 stdx)
    {
        if (Index_QPStep < 0 || record_Count() == 0 || Mng_Mode != ModeReview)
            return false;
        if (stdx == Index_QPStep)
            return true;
        while (Index_QPStep < stdx && Index_QPStep < record_Count())
            logic_NextRecordMove();
        while (stdx < Index_QPStep && Index_QPStep > 0) {
            this->go_LogicBackOneStep();
            --Index_QPStep;
        }
        to_ResizeBdSize();
        return true;
    }
    // One move back: in the review along the record, in the study along the line.
    bool doqp_goPres()
    {
        if (Mng_Mode == ModeReview && Index_QPStep > 0 && record_Count() > 0) {
            this->goBack_OneStepBase();
            --Index_QPStep;
            return true;
        }
        if (Mng_Mode == ModeStudy && Index_StdStep > 0 && this->get_HisStoneMVCount() > 0) {
            this->goBack_OneStepBase();
            --Index_StdStep;
            return true;
        }
        return false;
    }
    bool doqp_goPres5()
    {
        return KQChessFiveBack(*this, ModeReview, record_Count(), [](int) {});
    }
    bool doqp_goStart()
    {
        if (Mng_Mode == ModeReview && Index_QPStep > 0 && record_Count() > 0) {
            Index_QPStep = 0;
            if (!Manul_Chs.add_stones.isEmpty())
                this->the_board.ini_BoardByAddStones(&Manul_Chs.add_stones);
            else
                this->the_board.ini_StoneToBoard();
            show_Afresh();
            return true;
        }
        if (Mng_Mode == ModeStudy && Index_StdStep > 0 && this->get_HisStoneMVCount() > 0) {
            while (Index_StdStep > 0 && this->go_LogicBackOneStep())
                --Index_StdStep;
            Index_StdStep = 0;
            to_ResizeBdSize();
            return true;
        }
        return false;
    }
    // A study move the server relays (or a study line's move on entry).
    void dofp_recMove(const Move& mv)
    {
        if (Mng_Mode != ModeStudy)
            return;
        const qint32 r = play_Move(mv);
        this->sel_pos = QPoint(-1, -1);
        if (r != MoveRefused)
            ++Index_StdStep;
    }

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

    // ---- the user's clicks ----
    // A click on a board point (board coordinates): a letter mark while the holder marks,
    // else the user's piece selected, or the selected piece moved there.
    void click_Board(const QPoint& b)
    {
        switch (TKQPlayState::chessBoard(Mng_Mode, Game_Turn, Is_InDiscont, Is_ChgDiscuss, add_mode == AddLetter)
                    .click(KQClickButton::Left)) {
        case KQPointClick::Mark:
            AddMark_ToBoard(b.x(), b.y());
            return;
        case KQPointClick::Move:
            break;
        default:
            return;
        }
        if (this->sel_pos != QPoint(-1, -1)) {
            own_Move(this->sel_pos, b);
            return;
        }
        // A click moves only while the user plays or holds the study line.
        const qint32 col = piece_Colour(b);
        if (col > 0 && (Mng_Mode == ModeStudy || col == self_color))
            pick_Piece(b);
    }
    // The mouse's hover shows while the user may move.
    bool hover_Active() const
    {
        return (Mng_Mode == ModePlay && Game_Turn && !Is_InDiscont) || (Mng_Mode == ModeStudy && Is_ChgDiscuss);
    }
    void ShowCtrl_MouseMove(int x, int y)
    {
        if (hover_Active())
            this->to_Paint_MouseMove(x, y);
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
            sendTrs(G::codes.mark, {QString::number(this->Room_ID), letter, QString::number(x), QString::number(y)});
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
    // A move refused by the rules of either game.
    static constexpr qint32 MoveRefused = -1;
    // The opening on the board for a new game.
    virtual void reset_Stones() = 0;
    // A move shown on the board (of the record, the opponent or the study line), and the
    // user's own (which may fill in its promotion); the rules' outcome either way.
    virtual qint32 play_Move(const Move& mv) = 0;
    virtual qint32 play_OwnMove(Move& mv) = 0;
    // The user's legal move in a game, with its outcome, handed to the room.
    virtual void tell_OwnMove(const Move& mv, qint32 result) = 0;
    // A record move played logically, drawn later.
    virtual void play_LogicMove(const Move& mv) = 0;
    // The pieces and marks drawn afresh after the board was set up again.
    virtual void show_Afresh() = 0;
    // The colour of a board point's piece (none: 0 or less), and the piece picked up.
    virtual qint32 piece_Colour(const QPoint& board) const = 0;
    virtual void pick_Piece(const QPoint& board) = 0;
    // After the study line ended.
    virtual void study_Left() = 0;
    // Where a mark of a board point is painted; whether the point takes one.
    virtual QPoint mark_Shown(const QPoint& board) const = 0;
    virtual bool mark_Takes(const QPoint& board) const = 0;
    qint32 record_Count() const { return qint32(Manul_Chs.stone_id.size()); }

private:
    // The review at the record's start, the first mover at the bottom.
    void review_Reset()
    {
        G::setFirstDown(*this, true);
        Index_QPStep = 0;
        Mng_Mode = ModeReview;
        this->the_board.ini_StoneToBoard();
        show_Afresh();
    }
    // One record move at Index_QPStep played logically; Index_QPStep grows even when the
    // model refuses it.
    void logic_NextRecordMove()
    {
        play_LogicMove(Manul_Chs.stone_id[Index_QPStep]);
        ++Index_QPStep;
    }
    // The user's move of the selected piece (the points by value: the move clears the
    // selection): in the study line sent to the others, in a game handed to the room.
    void own_Move(QPoint from, QPoint to)
    {
        Move mv;
        mv.src_pos = from;
        mv.dst_pos = to;
        const qint32 r = play_OwnMove(mv);
        if (r == MoveRefused)
            return;
        Game_Turn = false;
        if (Mng_Mode == ModeStudy) {
            if (sendTrs)
                sendTrs(G::codes.studyMove,
                        QStringList{QString::number(this->Room_ID), QString::number(from.x()),
                                    QString::number(from.y()), QString::number(to.x()), QString::number(to.y())} +
                            G::studyMoveCode(mv));
            ++Index_StdStep;
            clear_AddMark();
        } else {
            tell_OwnMove(mv, r);
        }
    }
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
