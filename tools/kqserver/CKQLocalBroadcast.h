// A broadcast of the local server (Go, Chinese chess or chess): one broadcast room in the hall whose live game
// the server plays out from a stored record, move by move on a timer or on command,
// with one commentator named at start-up (checked by the connection's logged-in id)
// and any number of users in the audience. The commentator's board steps, trial
// stones, letters and diagrams reach the audience; entering gives each user the room
// state (the commentator's own room, his room again after a pause, or an audience
// room), and leaving keeps or ends the broadcast. Just enough of a broadcast for
// trying the client's broadcast rooms.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

class TKQLocalBroadcast : public QObject
{
public:
    // Sends one message of type 1 to a user.
    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    using TLog = std::function<void(const QString&)>;
    // The users now in the broadcast room.
    using TUsers = std::function<QStringList()>;
    // The live game's phase changed (1 waiting, 2 playing, 3 over).
    using TPhase = std::function<void(qint32 phase)>;
    // A user's nickname and Go level.
    using TWho = std::function<QPair<QString, qint32>(const QString& userId)>;

    // The game broadcast: Go, Chinese chess (its operations 20000 above Go's) or chess
    // (30000 above).
    enum class Kind { Go, ChineseChess, Chess };

    // The relayed game as the rooms show it (in Chinese chess red is `white`).
    struct TGame
    {
        QString name;
        QString blackNick, whiteNick;
        qint32 blackLevel = 0, whiteLevel = 0;
        // The level texts shown in place of the numbers when set (a relayed game's), the faces.
        QString blackLevelText, whiteLevelText;
        QString blackFace = QStringLiteral("1"), whiteFace = QStringLiteral("1");
        // The time rule: main time, time per move (the chess games), byo-yomi period and periods.
        qint32 mainTime = 3600, stepTime = 0, periodTime = 60, periods = 5;
        QString komi = QStringLiteral("6.5"); // Go: the note on black
        QString otherInfo;
        // Both clocks as the wire carries them (Go black's first, the chess games the first mover's).
        std::array<std::array<qint32, 2>, 2> clocks{{{3600, 5}, {3600, 5}}};
        // 1 before the start, 2 running, 3 over; a relayed game's moves so far are played.
        qint32 phase = 1;
        bool fed = false; // its moves come as the relayed game is played (feed...), not by step()
        QString result;
        std::vector<std::array<qint32, 3>> moves;   // Go: colour, x, y (x -1: a pass)
        std::vector<std::array<qint32, 4>> ccMoves; // Chinese chess: x1, y1, x2, y2
        std::vector<std::array<qint32, 5>> icMoves; // chess: x1, y1, x2, y2, promotion code (-1 none)
        Kind kind = Kind::Go;
    };

    // Board modes of the commentator that travel on the wire.
    static constexpr qint32 ModeLive = 14;
    static constexpr qint32 ModeReplay = 15;
    static constexpr qint32 ModeStudy = 16;
    static constexpr qint32 ModeOver = 17;

    // interval: milliseconds between two steps of the live game; 0 only on command.
    TKQLocalBroadcast(QString commentator, TGame game, qint32 room, qint32 relatedRoom, qint32 interval, TSend send,
                      TUsers users, TWho who, TPhase phase, TLog log);

    // The requests of the broadcast rooms of a game.
    static QList<qint32> requests(Kind kind = Kind::Go);
    // The sample Chinese-chess game the local server broadcasts.
    static std::vector<std::array<qint32, 4>> sampleCChsGame();
    // The sample chess game the local server broadcasts (both sides castle).
    static std::vector<std::array<qint32, 5>> sampleIChsGame();
    // The moves of a record's SGF text (points a to s; an empty point is a pass).
    static std::vector<std::array<qint32, 3>> movesOf(const QString& sgf);

    // One step of the live game: it starts, the next move is played, or it ends.
    // False once the game is over.
    bool step();
    // A relayed game's broadcast follows its operator: the game's information changed
    // (the names, levels, time rule and other information of info), it started, a move
    // was played (Go: colour, x, y, a pass x -1; Chinese chess x1, y1, x2, y2; chess also
    // the promotion code) with both clocks, the last move was taken back, the game ended.
    void feedInfo(const TGame& info);
    void feedStart();
    void feedMove(const std::vector<qint32>& move, const std::array<std::array<qint32, 2>, 2>& clocks);
    void feedTakeBack();
    void feedOver(const QString& result);
    // The live game as it stands (for its record) and the diagrams published on it.
    const TGame& game() const { return m_game; }
    struct TPublished
    {
        qint32 index;
        QString id, sgf, marks, note;
    };
    std::vector<TPublished> published() const;
    // A user came into the room: the room state for him.
    void entered(const QString& userId);
    // A user left the room; the commentator leaving without a word pauses the broadcast.
    void left(const QString& userId);
    // One request of the broadcast rooms from a logged-in user; true when he leaves
    // the room with it.
    bool handle(const QString& userId, const TKQGONETSERMessage& m);

    qint32 room() const { return m_room; }
    qint32 relatedRoom() const { return m_related; }
    const QString& commentator() const { return m_commentator; }
    qint32 phase() const { return m_phase; }
    int played() const { return m_played; }
    bool commentatorIn() const { return m_present; }
    bool ended() const { return m_ended; }
    qint32 mode() const { return m_mode; }
    qint32 index() const { return m_index; }
    int trials() const { return int(m_trials.size()); }
    Kind kind() const { return m_game.kind; }
    // The live game's result in words ("Black wins ...", "White wins ...", "Draw").
    const QString& resultWords() const { return m_game.result; }
    int marks() const { return int(m_marks.size()); }
    int diagrams() const { return int(m_diagrams.size()); }

private:
    struct TDiagram
    {
        qint32 index;
        QString id, owner, sgf, marks, note;
    };

    // The first fifteen values of every room state.
    TKQSERPtr<TKQGONETSERSequenceObject> stateBlock() const;
    TKQSERObjectPtr moveList() const;
    TKQSERObjectPtr diagramList() const;
    TKQSERObjectPtr userList() const;
    // The end of a return or audience state: users, moves, diagrams, both clocks, result.
    void appendTail(TKQGONETSERSequenceObject& state) const;
    void toRoom(qint32 op, const TKQGONETSERObject* body, const QString& except = QString());
    void over();
    // The commentator's board as it is when he opens his room: live at the last move.
    void resetBoard();
    // A commentator's board request: the state kept for later entrants, relayed on.
    void relay(const QString& userId, const TKQGONETSERMessage& m);
    // An operation of the game's set (the Go number given).
    qint32 opOf(qint32 goOp) const { return goOp + offset(); }
    qint32 offset() const { return offsetOf(m_game.kind); }
    static qint32 offsetOf(Kind kind) { return kind == Kind::ChineseChess ? 20000 : kind == Kind::Chess ? 30000 : 0; }
    // How many numbers a move has on the wire.
    std::size_t moveWidth() const { return m_game.kind == Kind::ChineseChess ? 4 : m_game.kind == Kind::Chess ? 5 : 3; }
    int moveCount() const;
    TKQSERObjectPtr moveAt(int i) const;

    QString m_commentator;
    TGame m_game;
    qint32 m_room;
    qint32 m_related;
    TSend m_send;
    TUsers m_users;
    TWho m_who;
    TPhase m_onPhase;
    TLog m_log;
    QTimer m_timer;
    qint32 m_phase = 1;
    int m_played = 0;
    bool m_opened = false;  // the commentator's room was opened once
    bool m_present = false; // the commentator is in the room
    bool m_ended = false;   // the commentator ended the broadcast
    qint32 m_mode = ModeLive;
    qint32 m_index = 0;
    std::vector<std::vector<qint32>> m_trials; // a study move's numbers
    std::vector<std::pair<QString, std::array<qint32, 2>>> m_marks;
    std::vector<TDiagram> m_diagrams;
    int m_nextDiagram = 1;
};
