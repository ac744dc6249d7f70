// Contest games of the local server: a start-up option names two players (and any
// watchers) and the game; once all of them are logged in the server
// opens a contest room for them, runs the ready countdown, asks the first player to
// guess for the first move, starts the game and relays moves, passes, counting, draw
// offers and the end (resignation, time, a claim of the mover) between the players and
// to the watchers. The game is Go, Chinese chess or chess. Just enough of a contest for trying the client's contest rooms.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>
#include <functional>

class TKQLocalContest : public QObject
{
public:
    // Sends one message of type 1 to a user; writes one line to the log.
    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    using TLog = std::function<void(const QString&)>;
    // Opens a room for the users (the first is its owner) and gives its number.
    using TOpen = std::function<qint32(const QStringList& users)>;
    // The game of the room ended: winner (empty: a draw) and score text.
    using TOver = std::function<void(qint32 rmid, const QString& winner, const QString& score)>;

    // users: player 1, player 2, then the watchers. readySeconds: the ready countdown.
    TKQLocalContest(QStringList users, qint32 readySeconds, TSend send, TOpen open, TOver over, TLog log);

    // The operations a client sends in a contest game.
    static const QList<qint32>& requests();
    // The game: 0 Go (the default), 1 Chinese chess, 2 chess.
    void set_Game(qint32 chessType) { m_game = chessType == 1 || chessType == 2 ? chessType : 0; }
    // The contest and game the room plays (a contest of the area); "LC1" and its game
    // when not set.
    void set_Ids(const QString& contestId, const QString& gameId)
    {
        m_contestId = contestId;
        m_gameId = gameId;
    }
    bool wanted() const { return m_users.size() >= 2 && m_room == 0 && !m_roomGone; }
    // A held game opens its room and waits there for release() before the countdown
    // (a room opened ahead of the game's start).
    void set_Held(bool held) { m_held = held; }
    // The time rule of the game (main time, time per move, byo-yomi seconds, periods),
    // as its contest has it; without it the server's own rule of the game.
    void set_Times(qint32 all, qint32 step, qint32 byo, qint32 periods)
    {
        m_times = {all, step, byo, periods};
        m_ownTimes = all > 0;
    }
    // A player's nickname and level in the room's game, as the hall knows him; without it
    // his id and level 10.
    struct TPlayer
    {
        QString nick;
        qint32 level = 10;
    };
    void set_Players(std::function<TPlayer(const QString& userId)> player) { m_player = std::move(player); }
    // Told when the game starts in room rmid: the first mover (who guessed right or his
    // rival) and the other player.
    using TStarted = std::function<void(qint32 rmid, const QString& first, const QString& second)>;
    void set_Started(TStarted started) { m_started = std::move(started); }
    // The room went from the hall: the game keeps its moves and result but plays in no room
    // any more (room() is 0 and it opens none again), so that a later room of the same
    // number is another game's; gone is told.
    void set_RoomGone(std::function<void()> gone) { m_gone = std::move(gone); }
    void roomGone();
    bool held() const { return m_held; }
    void release();
    // A user logged in: the game begins once every named user is there.
    void loggedIn(const QStringList& online);
    // One request of a contest operation from a logged-in user.
    void handle(const QString& userId, const TKQGONETSERMessage& m);
    // A user entered the room from the hall: he gets the room as it stands (the opening
    // before the game, its state with the moves once it runs or is over) and its messages
    // from then on. A watcher who left gets none until he comes back.
    void entered(const QString& userId);
    void left(const QString& userId);

    qint32 room() const { return m_room; }
    QString gameId() const;
    const QString& black() const { return m_black; }
    int moves() const { return m_moves; }

private:
    void toAll(qint32 op, const TKQGONETSERObject* body, const QString& except = QString());
    TKQSERObjectPtr opening() const;
    // The room's state for one who enters a running or finished game.
    TKQSERObjectPtr roomState() const;
    // The players' part of the opening and of the room's state: id, nickname, level and
    // score of each.
    void add_Players(TKQGONETSERSequenceObject& seq) const;
    qint32 seat(const QString& id) const { return id == m_users[1] ? 1 : 0; }
    void ready();
    void guess();
    void start(bool guessedRight);
    void over(const QString& winner, const QString& score);
    // The chess games' operations, numbered from their game's first (22000 or 32000).
    void handleChess(const QString& userId, qint32 op, const TKQGONETSERObject* body);
    // The end of a chess game: user 1 or 2 won (3 a draw) with a result code.
    void overChess(qint32 winner, const QString& code);
    qint32 chessBase() const { return m_game == 2 ? 32000 : 22000; }
    // The game an operation belongs to (0 Go, 1 Chinese chess, 2 chess).
    static qint32 gameOf(qint32 op) { return op >= 32000 ? 2 : op >= 22000 ? 1 : 0; }
    bool isPlayer(const QString& id) const { return id == m_users[0] || id == m_users[1]; }
    QString rival(const QString& id) const { return id == m_users[0] ? m_users[1] : m_users[0]; }

    QStringList m_users;
    qint32 m_readySeconds;
    TSend m_send;
    TOpen m_open;
    TOver m_over;
    TLog m_log;
    qint32 m_room = 0;
    bool m_roomGone = false;
    TStarted m_started;
    std::function<void()> m_gone;
    enum class Stage { Waiting, Ready, Guess, Playing, Over } m_stage = Stage::Waiting;
    QString m_black;
    QString m_toMove;
    int m_moves = 0;
    // The moves so far: Go [colour, x, y], chess [sx, sy, dx, dy, promotion]; each
    // player's main time and byo-yomi periods left; the end: 1 or 2 the winning player,
    // 3 a draw, -1 none, with its score or code.
    std::vector<std::array<qint32, 5>> m_played;
    qint32 m_left[2] = {0, 0}, m_periods[2] = {0, 0};
    qint32 m_winner = -1;
    QString m_score;
    qint32 m_game = 0;
    std::function<TPlayer(const QString&)> m_player;
    bool m_held = false;
    // The time rule in use: the contest's or the game's default.
    std::array<qint32, 4> times() const;
    std::array<qint32, 4> m_times = {};
    bool m_ownTimes = false;
    QString m_contestId = QStringLiteral("LC1");
    QString m_gameId;
};
