#pragma once
// The board of the Chinese-chess contest game room: the game record, the local user's
// role (red player, black player or viewer), mouse play, received moves, and browsing.
// Plain watchers see the game eight plies behind while it is played; players and
// managers see every move (TKQCntBrowse decides what the board shows). The local
// player's legal moves go to the room (onSelfMove), which sends them.
//
// Modes (Mng_Mode): -1 no game, 2 playing, 3 paused, 4 over. Roles (UsTp_Self): -1 not a
// player, 1 red, 2 black.
#include "cchess/CKQCCQiPu.h"
#include "roomkit/CKQCCShowManager.h"
#include "roomkit/CKQCntBrowse.h"

#include <functional>
#include <memory>

class TKQCCZRCntGmMng : public TKQCCShowManagerInterface
{
public:
    static constexpr qint32 LkOnDelay = 8;
    static constexpr qint32 ModeNone = -1, ModePlay = 2, ModePause = 3, ModeOver = 4;

    TKQCCZRCntGmMng(QWidget* Owner, TKQGoResourceMIX* resmix);

    // Whether the local user is a manager, who sees every move.
    void set_SelfIsMng(bool ismng) { Self_IsMng = ismng; }
    void game_setSelfActor(qint32 role);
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
    void game_Pause();
    void game_Continue();
    void game_Over();

    // The board buttons.
    void go_Start();
    void go_Pres5();
    void go_Pres();
    void go_Next();
    void go_Next5();
    void go_End();
    void to_TrsBoard();

    qint32 get_NowStCount() const { return qint32(Manul_Chs.stone_id.size()); }
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != -1 || Self_IsMng; }
    bool can_ShowStone_ByLkOn() const;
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

    qint32 temp_mod = ModeNone;
    qint32 UsTp_Self = -1;
    qint32 self_color = -1;
    bool Self_IsMng = false;
    TKQCChsGameRuleInfo GM_RuleInfo;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    TKQCCQiPu Manul_Chs;
    bool Is_GmFstTurn = true;
    TKQCntBrowse View{LkOnDelay};
    qint32 St_Index() const { return View.shown; }
    qint32 UsLkOn_Md() const { return View.follow; }

private:
    void sync_View();
    // The board brought to `target` moves of the record: one move painted with its
    // sound, else quietly and repainted. The result of a single forward move.
    qint32 show_To(qint32 target);
    qint32 m_shown = 0; // moves on the board
};
