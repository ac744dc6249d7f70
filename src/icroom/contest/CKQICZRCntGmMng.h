#pragma once
// The board of the chess contest game room: the game record, mouse play, received moves
// and the board's side of browsing; the part, turn, view and buttons are those of every
// contest board (TKQCntGmBoard; white moves first: part 1 white, 2 black). The local
// player's legal moves go to the room (onSelfMove), which sends them; a pawn that
// reaches the last rank asks the room's promotion hook (choosePawnChange).
#include "roomkit/boards/CKQICGame.h"
#include "roomkit/contest/CKQChessCntBoardOf.h"

#include <functional>
#include <memory>

// What the chess contest board takes from the game.
struct KQICCntBoard : KQICGame
{
    static inline const QPoint NoPos{-1, -1};
    // The contest's rule: game type 10, no take-backs.
    static void contestRule(Rule& target, const Rule& rule)
    {
        target.set_Rule(&rule);
        Rule::set_Default_GMRule(&target);
    }
    static void first(Record& r, const QString& name, const QString& level)
    {
        r.game_white = name;
        r.game_whitelevel = level;
    }
    static void studyMoves(Record& copy, const Record& r, qint32 n) { copy.stone_id = r.stone_id.mid(0, n); }
    static const KQIC_MOVPOS& shownMove(const KQIC_MOVPOS& mv) { return mv; }
};

class TKQICZRCntGmMng : public TKQChessCntBoardOf<KQICCntBoard>
{
public:
    TKQICZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // A received move (promotion code 10..13, anything else none): the move result, -1
    // when it is not shown or refused. A move the rules refuse is logged and dropped.
    qint32 game_GoStone(const QPoint& src, const QPoint& dst, qint32 code);
    // The local player's move from the selected square (clicks end here).
    qint32 do_MouseGoStone(const QPoint& dst);

    // The mouse on the marks layer (display coordinates); a click on a board square.
    void StMKLayer_MouseDown(Qt::MouseButton button, int x, int y);
    void StMKLayer_MouseMove(int x, int y);
    void click_BoardSquare(const QPoint& b);

    // The local player's legal move with its result and promotion code (-1 none), after
    // the turn passed.
    std::function<void(const QPoint& src, const QPoint& dst, qint32 result, qint32 code)> onSelfMove;

protected:
    void enter_Moves(const QList<KQIC_MOVPOS>& moves) override;
    void reset_Stones() override { ini_Board(); }
    qint32 play_Shown(const KQIC_MOVPOS& mv) override { return dotrs_GoStoneOther(mv, mv.pwn_chg); }
    void play_Quiet(const KQIC_MOVPOS& mv) override { go_LogicStone(mv); }
    bool record_Takes(const KQIC_MOVPOS& mv) const override;
    void board_Reset() override { ini_Board(); }
    qint32 refused() const override { return KQIC_MV_REFUSED; }

private:
    bool may_Act() const { return Mng_Mode == ModePlay && UsTp_Self != -1 && Game_Turn && !Is_InDiscont; }
};
