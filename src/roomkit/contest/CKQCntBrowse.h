#pragma once
// What a contest board shows, without a board: the moves of the game record, how many of
// them the board shows, and whether the viewer follows the game or browses it. Players
// and managers see every move; plain watchers see the game a number of plies behind
// while it is played, and everything once it is over. Every operation answers the
// number of moves the board is to show afterwards; the board manager plays or takes
// back the moves between.
#include <QtGlobal>

class TKQCntBrowse
{
public:
    static constexpr qint32 Following = 30;
    static constexpr qint32 Browsing = 32;
    // The board buttons.
    enum Button { Start, Pres5, Pres, Next, Next5, End };

    explicit TKQCntBrowse(qint32 delay) : m_delay(delay) {}

    qint32 delay() const { return m_delay; }
    // A player or a manager: sees every move.
    bool mayAct = false;
    // No game yet: the buttons do nothing.
    bool noGame = true;
    // The game is over: plain browsing over the whole record.
    bool over = false;
    qint32 moves = 0; // in the record
    qint32 shown = 0; // on the board
    qint32 follow = Following;

    // A new game, or a game entered at its current state.
    void start();
    void enter(qint32 recordMoves, bool isOver);
    // The end of the game: the whole record may be shown.
    qint32 end_Game();

    // The moves a viewer may reach while the game runs.
    qint32 reachable() const;
    // The moves a viewer may see at all.
    qint32 limit() const { return over || mayAct ? moves : reachable(); }
    // Whether received moves show as they come.
    bool showsLive() const;

    // A move of the game appended to the record; the moves to show.
    qint32 received();
    // The board buttons.
    qint32 go_Start();
    qint32 go_Pres5();
    qint32 go_Pres();
    qint32 go_Next();
    qint32 go_Next5();
    qint32 go_End();
    qint32 press(Button button);
    // A jump to the move n (n > 0; nothing without moves): past what the viewer may see
    // lands on the live end, which he follows again; a jump back browses. After the end
    // any move of the record.
    qint32 go_ToNum(qint32 n);

    // The index of the last move the viewer may show (-1 none).
    qint32 lastVisibleIndex() const { return mayAct || over ? moves - 1 : moves - 1 - m_delay; }
    // The first index of the moves held back from plain watchers.
    qint32 heldBackFrom() const { return moves > m_delay ? moves - m_delay : 0; }
    // The moves a study copy holds during the game (0: none).
    qint32 studyMoves() const;

private:
    // The moves the viewer has reached, counted as the delay counts them.
    qint32 reached() const { return mayAct ? shown : shown + m_delay; }
    bool canGoBack() const { return shown > 0 && moves > 0 && (moves > m_delay || mayAct); }
    void at_LiveEnd()
    {
        if (reached() >= moves)
            follow = Following;
    }

    qint32 m_delay;
};

// The six buttons of a contest board; each board answers them in press_Button.
class TKQCntBrowseButtons
{
public:
    virtual ~TKQCntBrowseButtons() = default;
    void go_Start() { press_Button(TKQCntBrowse::Start); }
    void go_Pres5() { press_Button(TKQCntBrowse::Pres5); }
    void go_Pres() { press_Button(TKQCntBrowse::Pres); }
    void go_Next() { press_Button(TKQCntBrowse::Next); }
    void go_Next5() { press_Button(TKQCntBrowse::Next5); }
    void go_End() { press_Button(TKQCntBrowse::End); }

protected:
    virtual void press_Button(TKQCntBrowse::Button button) = 0;
};
