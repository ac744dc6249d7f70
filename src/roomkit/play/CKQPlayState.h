#pragma once
// The play state of a game room, without a window: the Go and chess play rooms, the
// contest rooms of both and the relayed Go room. From the turn, the board manager's
// mode and the counters it decides which of the room's controls a state allows and
// what a click on a board point is (a move, a counting mark, a review tool, a
// coordinate hint or nothing). The frames ask it and only set their controls enabled
// or shown; the board managers ask it and carry out the click; the boards draw.
#include <QtGlobal>
#include <qnamespace.h>

#include <initializer_list>
#include <utility>

// The controls a play state may allow.
enum class KQPlayControl : quint8 {
    // The game's requests.
    Pass,
    Regret,
    StandOff,
    AppCalc,
    ToLoss,
    SureDead,
    CancelDead,
    // The tools beside the board.
    Study,
    ShowNum,
    Orbit,
    Coords,
    TrsBoard,
    NavBack,
    NavForward,
    ExitRoom,
    Chat,
    // The review after a chess play room's game.
    BgDiscuss,
    DiscussOver,
    RecPower,
    AddMark,
    Restore,
    ClearMark,
    ReviewStudy,
    // The relayed room's operator.
    Start,
    UpdateInfo,
    GameOver,
    ClockMenu,
    Upload,
    Authorise,
    Result,
    Confirm,
    ExitKeep,
    ExitDelete,
};

// A set of controls.
class TKQPlayControls
{
public:
    constexpr TKQPlayControls() = default;
    TKQPlayControls(std::initializer_list<KQPlayControl> cs)
    {
        for (KQPlayControl c : cs)
            set(c);
    }
    bool has(KQPlayControl c) const { return (m_bits >> bit(c)) & 1u; }
    void set(KQPlayControl c, bool on = true)
    {
        if (on)
            m_bits |= quint64(1) << bit(c);
        else
            m_bits &= ~(quint64(1) << bit(c));
    }
    TKQPlayControls operator|(const TKQPlayControls& o) const
    {
        TKQPlayControls r;
        r.m_bits = m_bits | o.m_bits;
        return r;
    }
    bool empty() const { return m_bits == 0; }
    bool operator==(const TKQPlayControls&) const = default;

private:
    static int bit(KQPlayControl c) { return int(c); }
    quint64 m_bits = 0;
};

// What a state says of the controls: the controls it sets (touched) and, of those, the
// ones it allows; a control it does not touch keeps its state.
struct TKQPlayButtons
{
    TKQPlayControls touched, allowed;
    bool reviewShown = false; // the chess play room's review buttons are shown (the owner)
    bool untickMarks = false; // the chess play room's mark box is unticked

    bool allows(KQPlayControl c) const { return allowed.has(c); }
    // Sets the touched controls among `controls` enabled or disabled.
    template <class W>
    void apply(std::initializer_list<std::pair<KQPlayControl, W*>> controls) const
    {
        for (const auto& [c, w] : controls)
            if (touched.has(c))
                w->setEnabled(allowed.has(c));
    }
    // The navigation strip: the steps back (start, five back, one back) follow NavBack,
    // the steps forward NavForward.
    template <class W>
    void apply_Nav(std::initializer_list<W*> back, std::initializer_list<W*> forward) const
    {
        for (W* w : back)
            apply<W>({{KQPlayControl::NavBack, w}});
        for (W* w : forward)
            apply<W>({{KQPlayControl::NavForward, w}});
    }
    // Touches c, allowed or not.
    void put(KQPlayControl c, bool on)
    {
        touched.set(c);
        allowed.set(c, on);
    }
    void put(std::initializer_list<KQPlayControl> cs, bool on)
    {
        for (KQPlayControl c : cs)
            put(c, on);
    }
    bool operator==(const TKQPlayButtons&) const = default;
};

// What a click on a board point is.
enum class KQPointClick : quint8 {
    Ignore,     // nothing
    CoordHint,  // the point's coordinates in the hint label
    Move,       // the own move (chess: pick the piece or move the picked one)
    MarkDead,   // counting: mark the group dead
    MarkAlive,  // counting: mark the group alive again
    ReviewTool, // the review holder's tool of the board's mark mode
    Mark,       // the chess review holder's letter mark
};
enum class KQClickButton : quint8 { Left, Right, Other };
inline KQClickButton KQClickButtonOf(Qt::MouseButton b)
{
    return b == Qt::LeftButton    ? KQClickButton::Left
           : b == Qt::RightButton ? KQClickButton::Right
                                  : KQClickButton::Other;
}

class TKQPlayState
{
public:
    enum class Room : quint8 { GoPlay, GoContest, GoRelayed, ChessPlay, ChessContest };
    // The Go board managers' modes (Now_Mod).
    enum GoMode : qint32 {
        GoNoGame = -1,
        GoReady = 0,
        GoArranging = 1,
        GoPlaying = 2,
        GoCounting = 3,
        GoPaused = 4,
        GoCountDone = 5, // the own marking is finished
        GoReview = 10,
        GoStudy = 11,
    };
    // The chess play boards' modes (Mng_Mode).
    enum ChessMode : qint32 {
        ChessNone = -1,
        ChessWait = 0,
        ChessConsult = 1,
        ChessPlaying = 2,
        ChessPaused = 3,
        ChessOver = 4,
        ChessReview = 5,
        ChessStudy = 6,
    };
    // A contest game's status.
    enum ContestStatus : qint32 { ContestNotBegun = -1, ContestPlaying = 3, ContestOver = 4 };
    // The relayed room's game mode: 1 prepared, 2 running, 3 over.
    enum RelayedMode : qint32 { RelayedPrepared = 1, RelayedRunning = 2, RelayedOver = 3 };

    // The draw-offer limit of a game.
    static constexpr qint32 MaxDrawOffers = 3;

    Room room = Room::GoPlay;
    qint32 mode = -1;        // the board manager's mode (the relayed room: its game mode)
    bool player = false;     // the local user plays (a play room: a player's room)
    bool myTurn = false;     // the board manager's Game_Turn
    bool inGame = false;     // a game is played, counted or waits for an answer
    bool disconnect = false; // the opponent's disconnection (the countdown runs)
    qint32 contest = ContestNotBegun;
    // Counters.
    qint32 regCount = 0;     // take-backs left
    bool canRegret = false;  // the board has a move to take back
    qint32 stdOffCount = 0;  // draw offers made
    qint32 passCount = 0;    // own passes
    qint32 passLimit = 0;    // the most own passes
    bool orbitJudge = false; // the rule allows the orbit display
    // The review (chess play rooms), the Go review's holder.
    bool isOwner = false;      // the local user owns the room
    bool canDiscuss = false;   // the server allowed a review of the last game
    bool discussing = false;   // a review runs
    bool isSpeaker = false;    // the local user holds the review board
    bool canOpenStudy = false; // the study dialog may open
    bool marking = false;      // the chess review holder's mark tool is on
    // The relayed room.
    bool infoSent = false;    // the game information was accepted
    bool recordSaved = false; // the record was uploaded

    // The state of a Go board's or a contest game's click and controls.
    static TKQPlayState board(Room room, qint32 mode, bool player, bool myTurn, bool disconnect);
    static TKQPlayState contestGame(Room room, qint32 status, bool player, bool disconnect, qint32 mode, bool myTurn);
    // The state of a chess play board's click: the review holder's mark tool on or not.
    static TKQPlayState chessBoard(qint32 mode, bool myTurn, bool disconnect, bool speaker, bool marking);

    // The controls after every refresh of the room.
    TKQPlayButtons buttons() const;
    // The contest player's controls while the game runs; a watcher's or a game that is not
    // running touches nothing.
    TKQPlayButtons playerButtons() const;
    // A click with button on a point of the board.
    KQPointClick click(KQClickButton button) const;

private:
    TKQPlayButtons goPlay() const;
    TKQPlayButtons goContest() const;
    TKQPlayButtons relayed() const;
    TKQPlayButtons chessPlay() const;
    TKQPlayButtons chessContest() const;
};
