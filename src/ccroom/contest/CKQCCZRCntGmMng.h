#pragma once
// The board of the Chinese-chess contest game room: the game record, mouse play, received
// moves and the board's side of browsing; the part, turn, view and buttons are those of
// every contest board (TKQCntGmBoard; red moves first: part 1 red, 2 black). The local
// player's legal moves go to the room (onSelfMove), which sends them.
#include "cchess/CKQCCQiPu.h"
#include "roomkit/boards/CKQCCShowManager.h"
#include "roomkit/contest/CKQCntGmBoard.h"

#include <functional>
#include <memory>

class TKQCCZRCntGmMng : public TKQCCShowManagerInterface, public TKQCntGmBoard
{
public:
    TKQCCZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    void game_setRule(const TKQCChsGameRuleInfo& rule);
    // A new game; the local user plays when selfId is one of the two (firstUserId red).
    void game_Start(const TKQCChsGameRuleInfo& rule, const QString& selfId, const QString& firstUserId, bool selfPlays);
    // A game entered while it runs or after its end; role set by the room.
    void ini_QPAllInfo(const TKQCChsGameRuleInfo& rule, const QString& selfId, const QString& redUserId, bool isOver,
                       const QString& resultText, const TKQCCMovPsList& moves);
    void set_QPGmUserInfo(const QString& gameName, const QString& redNick, const QString& redLevel,
                          const QString& blackNick, const QString& blackLevel, const QString& result,
                          const QString& location);

    // A received move of the rival (or of either player for a viewer): the move result,
    // -1 when it is not shown or the rules refuse it. A refused move is not recorded.
    qint32 game_GoStone(const QPoint& src, const QPoint& dst);
    // The local player's move (clicks end here).
    qint32 do_MouseGoStone(QPoint src, QPoint dst);
    void to_TrsBoard() override;
    void board_Coords() override { to_PaintBoardCod(); }
    void board_Layout() override { to_ResizeBdSize(); }
    void board_Sounds(bool on) override { set_IsPlaySound(on); }
    void board_Wave(const QByteArray& wave) override
    {
        if (playWave)
            playWave(wave);
    }
    void board_Room(qint32 rmid) override { Room_ID = rmid; }
    bool first_Down() const override { return get_IsRedDown(); }

    qint32 get_NowStCount() const override { return qint32(Manul_Chs.stone_id.size()); }
    // The last move the viewer may show; ok false when none.
    CSCCMovPs get_LastStep(bool& ok) const;
    // Copies of the moves held back from plain watchers (the last eight).
    TKQCCMovPsList get_LastStep_All(bool& ok) const;
    // A record for the study window, or none.
    std::unique_ptr<TKQCCQiPu> get_NowStdyManulChs() const;
    bool self_IsRed() const { return UsTp_Self == 1; }

    // The mouse on the marks layer, in its coordinates; a click on a board point.
    void BoardMouseDown(Qt::MouseButton button, int x, int y);
    void BoardMouseMove(int x, int y);
    void click_BoardPoint(const QPoint& b);

    // The local player's legal move with its result, after the turn passed.
    std::function<void(const QPoint& src, const QPoint& dst, qint32 result)> onSelfMove;

    TKQCChsGameRuleInfo GM_RuleInfo;
    TKQCCQiPu Manul_Chs;

protected:
    qint32& mode_Ref() override { return Mng_Mode; }
    qint32 step_Painted(qint32 index) override
    {
        return go_Stone(Manul_Chs.stone_id[index].src_pos, Manul_Chs.stone_id[index].dst_pos);
    }
    void step_Quiet(qint32 index) override
    {
        go_LogicStone(Manul_Chs.stone_id[index].src_pos, Manul_Chs.stone_id[index].dst_pos);
    }
    void back_Painted() override { goBack_OneStepBase(); }
    bool back_Quiet() override { return go_LogicBackOneStep(); }
    void board_Reset() override
    {
        the_board.ini_StoneToBoard();
        ini_StonesAndData();
    }
    qint32 refused() const override { return KQCC_MV_ILLEGAL; }
};
