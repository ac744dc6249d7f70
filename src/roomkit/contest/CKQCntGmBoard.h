#pragma once
// What the boards of both contest game rooms share beside the board itself: the local
// user's part (first mover, second mover or watcher) and colour, the turn, the stop while
// a player is disconnected, what the board shows of the game record (TKQCntBrowse: plain
// watchers eight plies behind while the game runs), the board buttons, pause and the end.
// Each game's manager brings its board: the record's move count, the mode field of its
// board base, and how the board is brought to a number of the record's moves.
//
// Modes: -1 no game, 2 playing, 3 paused, 4 over. Parts (UsTp_Self): -1 not a player,
// 1 the first mover, 2 the second; the colour (self_color) is the part's (1 or 2), -1 none.
#include "roomkit/contest/CKQCntBrowse.h"

#include <QByteArray>

class TKQCntGmBoard : public TKQCntBrowseButtons
{
public:
    static constexpr qint32 LkOnDelay = 8;
    // Modes (the board base's mode field).
    enum Mode : qint32 { ModeNone = -1 /* no game */, ModePlay = 2, ModePause = 3, ModeOver = 4 };

    // Whether the local user is a manager, who sees every move.
    void set_SelfIsMng(bool ismng) { Self_IsMng = ismng; }
    void game_setSelfActor(qint32 role);
    void game_Pause();
    void game_Continue();
    // The end: a watcher's board catches up with the game, and nobody plays any more.
    void game_Over();

    virtual qint32 get_NowStCount() const = 0;
    bool can_LkOnWithGmUsAct() const { return UsTp_Self != -1 || Self_IsMng; }
    bool can_ShowStone_ByLkOn() const;
    qint32 St_Index() const { return View.shown; }
    qint32 mode() const { return const_cast<TKQCntGmBoard*>(this)->mode_Ref(); }

    // What the room asks of the board itself: flip it, coordinates on or off, lay it out
    // again, move sounds on or off, play a sound, take the room number.
    virtual void to_TrsBoard() = 0;
    virtual void board_Coords() = 0;
    virtual void board_Layout() = 0;
    virtual void board_Sounds(bool on) = 0;
    virtual void board_Wave(const QByteArray& wave) = 0;
    virtual void board_Room(qint32 rmid) = 0;
    // The first mover's side is shown at the bottom.
    virtual bool first_Down() const = 0;
    qint32 UsLkOn_Md() const { return View.follow; }

    qint32 temp_mod = ModeNone;
    qint32 UsTp_Self = -1;
    qint32 self_color = -1;
    bool Self_IsMng = false;
    bool Game_Turn = false;
    bool Is_InDiscont = false;
    bool Is_GmFstTurn = true;
    TKQCntBrowse View{LkOnDelay};

protected:
    // The board buttons, with a game on the board.
    void press_Button(TKQCntBrowse::Button button) override;
    // The board base's mode field.
    virtual qint32& mode_Ref() = 0;
    // The board brought to `target` moves of the record: one move forward or back painted
    // (with its sound), a jump quietly and laid out again. The result of a single forward
    // move, else the board's refusal code.
    qint32 show_To(qint32 target);
    // The board's steps: the record's move `index` painted (its result) or quietly, the
    // last move taken back painted or quietly (false: none), the start position shown.
    virtual qint32 step_Painted(qint32 index) = 0;
    virtual void step_Quiet(qint32 index) = 0;
    virtual void back_Painted() = 0;
    virtual bool back_Quiet() = 0;
    virtual void board_Reset() = 0;
    virtual qint32 refused() const = 0;
    qint32 m_shown = 0; // moves on the board
    void sync_View() { View.mayAct = can_LkOnWithGmUsAct(); }
    // A new game's turn, part and view (the caller sets the board up).
    void start_Game(bool selfPlays, bool selfIsFirst);
    // The turn of a running game entered at the record's moves.
    void enter_Turn();
};
