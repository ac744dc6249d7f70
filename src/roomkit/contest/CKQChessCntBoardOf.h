#pragma once
// The contest board of one chess game as far as both games are one, over its game's show
// manager, G::Show, and a game G that names its parts: Record, Move, MoveList, Rule;
// contestRule(target, rule) (the contest's rule made of the room's), setFirstDown(board,
// on) and firstDown(board) (the first mover's side at the bottom), setSound(board, on),
// first(record, name, level) (the first mover in the record's head), studyMoves(copy,
// record, n) (the first n moves for the study window), shownMove(move) (a record move as
// the viewer hands it out) and NoPos (no point selected).
// The record, the rule, the modes of a new game and of a game entered, the record's head,
// the study copy, the received moves, the own move's bookkeeping and the board's answers
// to the contest room live here; the game's board keeps how a move is played, the mouse
// and the record's checks (enter_Moves, reset_Stones, record_Takes).
#include "roomkit/contest/CKQCntGmBoard.h"

#include <QDateTime>

#include <memory>

template <class G>
class TKQChessCntBoardOf : public G::Show, public TKQCntGmBoard
{
    using Show = typename G::Show;

public:
    using Record = typename G::Record;
    using Move = typename G::Move;
    using MoveList = typename G::MoveList;
    using Rule = typename G::Rule;
    using Show::Mng_Mode;
    using Show::Room_ID;
    using Show::sel_pos;

    TKQChessCntBoardOf(QWidget* owner, TKQGoResourceMIX* resmix) : Show(owner, resmix)
    {
        Mng_Mode = ModeNone;
        Room_ID = -1;
        Rule::set_Default_GMRule(&GM_RuleInfo);
    }

    void game_setRule(const Rule& rule) { G::contestRule(GM_RuleInfo, rule); }
    // A new game; the local user plays when selfPlays (the first mover when selfId is
    // firstUserId).
    void game_Start(const Rule& rule, const QString& selfId, const QString& firstUserId, bool selfPlays)
    {
        new_Record(rule);
        start_Game(selfPlays, selfId == firstUserId);
        G::setFirstDown(*this, UsTp_Self != 2);
        sel_pos = G::NoPos;
        reset_Stones();
        m_shown = 0;
    }
    // A game entered while it runs or after its end; the part is set by the room.
    void ini_QPAllInfo(const Rule& rule, const QString& selfId, const QString& firstUserId, bool isOver,
                       const QString& resultText, const MoveList& moves)
    {
        new_Record(rule);
        Is_InDiscont = false;
        sel_pos = G::NoPos;
        G::setFirstDown(*this, true);
        if (isOver) {
            game_setSelfActor(-1);
            Mng_Mode = ModeOver;
        } else {
            Mng_Mode = ModePlay;
            if (UsTp_Self != -1)
                game_setSelfActor(selfId == firstUserId ? 1 : 2);
            G::setFirstDown(*this, UsTp_Self != 2);
        }
        sync_View();
        enter_Moves(moves);
        m_shown = 0;
        View.enter(get_NowStCount(), isOver);
        show_To(View.shown);
        this->to_ResizeBdSize();
        if (isOver) {
            Is_GmFstTurn = get_NowStCount() % 2 == 0;
            Manul_Chs.game_result = resultText;
        } else {
            enter_Turn();
        }
    }
    void set_QPGmUserInfo(const QString& gameName, const QString& firstNick, const QString& firstLevel,
                          const QString& blackNick, const QString& blackLevel, const QString& result,
                          const QString& location)
    {
        Manul_Chs.game_name = gameName;
        G::first(Manul_Chs, firstNick, firstLevel);
        Manul_Chs.game_black = blackNick;
        Manul_Chs.game_blacklevel = blackLevel;
        Manul_Chs.game_result = result;
        Manul_Chs.game_datetime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        Manul_Chs.game_location = location;
    }

    // A received move of the rival (or of either player for a viewer): the move result,
    // refused() when it is not shown or the rules refuse it. A refused move is logged and
    // not recorded.
    qint32 receive_Move(const Move& mv)
    {
        qint32 result = refused();
        if (UsTp_Self == -1) {
            // The rules check the move on a board of the whole record, so that the record
            // stays a playable game.
            if (!record_Takes(mv)) {
                qInfo("contest room %d: a received move the rules refuse is dropped", Room_ID);
                return refused();
            }
            Manul_Chs.stone_id.append(mv);
            const qint32 before = m_shown;
            const qint32 target = View.received();
            if (target != before)
                result = show_To(target);
        } else {
            result = play_Shown(mv);
            sel_pos = G::NoPos;
            if (result == refused()) {
                qInfo("contest room %d: a received move the rules refuse is dropped", Room_ID);
                return result;
            }
            Manul_Chs.stone_id.append(mv);
            View.received();
            ++m_shown;
            Game_Turn = true;
        }
        Is_GmFstTurn = !Is_GmFstTurn;
        return result;
    }
    void to_TrsBoard() override
    {
        G::setFirstDown(*this, !G::firstDown(*this));
        this->to_ResizeBdSize();
    }
    // The last move the viewer may show; ok false when none.
    Move get_LastStep(bool& ok) const
    {
        ok = false;
        const qint32 i = View.lastVisibleIndex();
        if (i < 0 || i >= get_NowStCount())
            return {};
        ok = true;
        return G::shownMove(Manul_Chs.stone_id[i]);
    }
    // Copies of the moves held back from plain watchers (the last eight).
    MoveList get_LastStep_All(bool& ok) const
    {
        ok = get_NowStCount() > 0;
        return Manul_Chs.stone_id.mid(View.heldBackFrom());
    }

    void board_Coords() override { this->to_PaintBoardCod(); }
    void board_Layout() override { this->to_ResizeBdSize(); }
    void board_Sounds(bool on) override { G::setSound(*this, on); }
    void board_Wave(const QByteArray& wave) override
    {
        if (this->playWave)
            this->playWave(wave);
    }
    void board_Room(qint32 rmid) override { Room_ID = rmid; }
    bool first_Down() const override { return G::firstDown(*this); }
    qint32 get_NowStCount() const override { return qint32(Manul_Chs.stone_id.size()); }

    // A record for the study window, or none.
    std::unique_ptr<Record> get_NowStdyManulChs() const
    {
        if (Mng_Mode != ModePlay && Mng_Mode != ModePause && Mng_Mode != ModeOver)
            return nullptr;
        const qint32 n = Mng_Mode == ModeOver ? get_NowStCount() : View.studyMoves();
        if (n < 1)
            return nullptr;
        auto qp = std::make_unique<Record>();
        if (Mng_Mode == ModeOver) {
            qp->set_QiPuAttrInfo(&Manul_Chs);
            return qp;
        }
        qp->set_QiPuBaseInfo(&Manul_Chs);
        G::studyMoves(*qp, Manul_Chs, n);
        return qp;
    }

    Rule GM_RuleInfo;
    Record Manul_Chs;

protected:
    // The moves of a game entered: those the rules accept make the record (a damaged list
    // stops there); the board stands at the opening after it.
    virtual void enter_Moves(const MoveList& moves) = 0;
    // The opening on the board for a new game.
    virtual void reset_Stones() = 0;
    // A move played on the board drawn, with the rules' result, and played logically.
    virtual qint32 play_Shown(const Move& mv) = 0;
    virtual void play_Quiet(const Move& mv) = 0;
    // Whether the rules take the move after the whole record.
    virtual bool record_Takes(const Move& mv) const = 0;
    // The local player's legal move recorded, the turn passed.
    void record_OwnMove(const Move& mv)
    {
        Game_Turn = false;
        Manul_Chs.stone_id.append(mv);
        View.received();
        ++m_shown;
        Is_GmFstTurn = !Is_GmFstTurn;
    }

    qint32 step_Painted(qint32 index) override { return play_Shown(Manul_Chs.stone_id[index]); }
    void step_Quiet(qint32 index) override { play_Quiet(Manul_Chs.stone_id[index]); }

    qint32& mode_Ref() override { return Mng_Mode; }
    void back_Painted() override { this->goBack_OneStepBase(); }
    bool back_Quiet() override { return this->go_LogicBackOneStep(); }

private:
    void new_Record(const Rule& rule)
    {
        game_setRule(rule);
        Manul_Chs.initial_sgf();
        Manul_Chs.set_QiPuRuleInfo(&GM_RuleInfo);
    }
};
