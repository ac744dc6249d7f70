#pragma once
// The board of the chess contest game room: the game record, mouse play, received moves
// and the board's side of browsing; the part, turn, view and buttons are those of every
// contest board (TKQCntGmBoard; white moves first: part 1 white, 2 black). The local
// player's legal moves go to the room (onSelfMove), which sends them; a pawn that
// reaches the last rank asks the room's promotion hook (choosePawnChange).
#include "chess/CKQICQiPu.h"
#include "chess/CKQIChsGameRuleInfo.h"
#include "roomkit/contest/CKQCntGmBoard.h"
#include "roomkit/boards/CKQICShowManager.h"

#include <functional>
#include <memory>

class TKQICZRCntGmMng : public TKQICShowManagerInterface, public TKQCntGmBoard
{
public:
    TKQICZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // The contest's rule: game type 10, no take-backs.
    void game_setRule(const TKQIChsGameRuleInfo& rule);
    // A new game; the local user plays when selfPlays (white when selfId is firstUserId).
    void game_Start(const TKQIChsGameRuleInfo& rule, const QString& selfId, const QString& firstUserId, bool selfPlays);
    // A game entered while it runs or after its end; the part is set by the room.
    void ini_QPAllInfo(const TKQIChsGameRuleInfo& rule, const QString& selfId, const QString& whiteUserId, bool isOver,
                       const QString& resultText, const QList<KQIC_MOVPOS>& moves);
    void set_QPGmUserInfo(const QString& gameName, const QString& whiteNick, const QString& whiteLevel,
                          const QString& blackNick, const QString& blackLevel, const QString& result,
                          const QString& location);

    // A received move (promotion code 10..13, anything else none): the move result, -1
    // when it is not shown or refused. A move the rules refuse is logged and dropped.
    qint32 game_GoStone(const QPoint& src, const QPoint& dst, qint32 code);
    // The local player's move from the selected square (clicks end here).
    qint32 do_MouseGoStone(const QPoint& dst);

    void to_TrsBoard() override;
    void board_Coords() override { to_PaintBoardCod(); }
    void board_Layout() override { to_ResizeBdSize(); }
    void board_Sounds(bool on) override { set_StoneSoundAffect(on); }
    void board_Wave(const QByteArray& wave) override
    {
        if (playWave)
            playWave(wave);
    }
    void board_Room(qint32 rmid) override { Room_ID = rmid; }
    bool first_Down() const override { return get_IsWhiteDown(); }

    qint32 get_NowStCount() const override { return qint32(Manul_Chs.stone_id.size()); }
    // The newest move the viewer may see; ok false when none.
    KQIC_MOVPOS get_LastStep(bool& ok) const;
    // Copies of the moves held back from plain watchers (the last eight).
    QList<KQIC_MOVPOS> get_LastStep_All(bool& ok) const;
    // A record for the study window, or none.
    std::unique_ptr<TKQICQiPu> get_NowStdyManulChs() const;

    // The mouse on the marks layer (display coordinates); a click on a board square.
    void StMKLayer_MouseDown(Qt::MouseButton button, int x, int y);
    void StMKLayer_MouseMove(int x, int y);
    void click_BoardSquare(const QPoint& b);

    // The local player's legal move with its result and promotion code (-1 none), after
    // the turn passed.
    std::function<void(const QPoint& src, const QPoint& dst, qint32 result, qint32 code)> onSelfMove;

    TKQIChsGameRuleInfo GM_RuleInfo;
    TKQICQiPu Manul_Chs;

protected:
    qint32& mode_Ref() override { return Mng_Mode; }
    qint32 step_Painted(qint32 index) override
    {
        return dotrs_GoStoneOther(Manul_Chs.stone_id[index], Manul_Chs.stone_id[index].pwn_chg);
    }
    void step_Quiet(qint32 index) override { go_LogicStone(Manul_Chs.stone_id[index]); }
    void back_Painted() override { goBack_OneStepBase(); }
    bool back_Quiet() override { return go_LogicBackOneStep(); }
    void board_Reset() override { ini_Board(); }
    qint32 refused() const override { return KQIC_MV_REFUSED; }

private:
    bool may_Act() const { return Mng_Mode == ModePlay && UsTp_Self != -1 && Game_Turn && !Is_InDiscont; }
};
