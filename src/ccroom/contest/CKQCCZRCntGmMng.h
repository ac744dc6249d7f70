#pragma once
// The board of the Chinese-chess contest game room: the game record, mouse play, received
// moves and the board's side of browsing; the part, turn, view and buttons are those of
// every contest board (TKQCntGmBoard; red moves first: part 1 red, 2 black). The local
// player's legal moves go to the room (onSelfMove), which sends them.
#include "roomkit/boards/CKQCCGame.h"
#include "roomkit/contest/CKQChessCntBoardOf.h"

#include <functional>
#include <memory>

// What the Chinese-chess contest board takes from the game.
struct KQCCCntBoard : KQCCGame
{
    static inline const QPoint NoPos = KQCC_NOPOS();
    // The contest's rule: game type 10, no take-backs.
    static void contestRule(Rule& target, const Rule& rule);
    static void first(Record& r, const QString& name, const QString& level)
    {
        r.game_red = name;
        r.game_redlevel = level;
    }
    static void studyMoves(Record& copy, const Record& r, qint32 n);
    // Without the rule verdict's fields.
    static CSCCMovPs shownMove(const CSCCMovPs& mv);
};

class TKQCCZRCntGmMng : public TKQChessCntBoardOf<KQCCCntBoard>
{
public:
    TKQCCZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // A received move of the rival (or of either player for a viewer): the move result,
    // -1 when it is not shown or the rules refuse it. A refused move is not recorded.
    qint32 game_GoStone(const QPoint& src, const QPoint& dst) { return receive_Move(CSCCMovPs(src, dst)); }
    // The local player's move (clicks end here).
    qint32 do_MouseGoStone(QPoint src, QPoint dst);
    bool self_IsRed() const { return UsTp_Self == 1; }

    // The mouse on the marks layer, in its coordinates; a click on a board point.
    void BoardMouseDown(Qt::MouseButton button, int x, int y);
    void BoardMouseMove(int x, int y);
    void click_BoardPoint(const QPoint& b);

    // The local player's legal move with its result, after the turn passed.
    std::function<void(const QPoint& src, const QPoint& dst, qint32 result)> onSelfMove;

protected:
    void enter_Moves(const TKQCCMovPsList& moves) override;
    void reset_Stones() override { to_iniStones(); }
    qint32 play_Shown(const CSCCMovPs& mv) override { return go_Stone(mv.src_pos, mv.dst_pos); }
    void play_Quiet(const CSCCMovPs& mv) override { go_LogicStone(mv.src_pos, mv.dst_pos); }
    bool record_Takes(const CSCCMovPs& mv) const override;
    void board_Reset() override
    {
        the_board.ini_StoneToBoard();
        ini_StonesAndData();
    }
    qint32 refused() const override { return KQCC_MV_ILLEGAL; }
};
