#pragma once
// The contest board of one chess game as far as both games are one, over its game's show
// manager, G::Show, and a game G that names its parts: Record, Move, MoveList, Rule;
// contestRule(target, rule) (the contest's rule made of the room's), setFirstDown(board,
// on) and firstDown(board) (the first mover's side at the bottom), sounds(board, on),
// first(record, name, level) (the first mover in the record's head), studyMoves(copy,
// record, n) (the first n moves for the study window) and NoPos (no point selected).
// The record, the rule, the modes of a new game and of a game entered, the record's head,
// the study copy and the board's answers to the contest room live here; the game's board
// keeps its moves, the mouse and the record's checks (enter_Moves, reset_Stones).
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

    void board_Coords() override { this->to_PaintBoardCod(); }
    void board_Layout() override { this->to_ResizeBdSize(); }
    void board_Sounds(bool on) override { G::sounds(*this, on); }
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
