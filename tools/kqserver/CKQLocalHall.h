// The hall of the local server: the users it shows online and its rooms, with the
// wire forms the client's hall lists decode, and the sample content it starts with.
#pragma once

#include "protocol/CKQGONETSERObject.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// Room types the hall shows (the client's room-type table).
namespace KQRoomType {
constexpr qint32 Lesson = 1;
constexpr qint32 Broadcast = 2;
constexpr qint32 BroadcastCommentator = 5; // a broadcast with its commentator
constexpr qint32 Game = 3;
constexpr qint32 VirtualGame = 9;
constexpr qint32 Contest = 20;
// The hall lists a contest game's room under this type.
constexpr qint32 ContestListed = 11;
} // namespace KQRoomType

// Chess types of a room.
namespace KQChessType {
constexpr qint32 Go = 0;
constexpr qint32 ChineseChess = 1;
constexpr qint32 Chess = 2;
} // namespace KQChessType

struct TKQLocalUser
{
    QString id;
    QString nick;
    qint32 level = 10;                            // Go level
    qint32 chessLevel = 5;                        // both chess levels
    qint32 act = 1;                               // 1 waiting, 2 watching, 3 playing
    bool connected = false;                       // a client logged in as this user (sample users are not)
    qint32 group = 0;                             // the user group, 0 for none
    QString typeFlags = QStringLiteral("000000"); // user-type flags (the group role at 2 to 4)
    // The contest scores every account starts with here (above the shipped minimums): Go,
    // Chinese chess, chess.
    static constexpr std::array<qint32, 3> kBaseScores{3500, 2500, 2500};
    // His contest scores as his record carries them (the contest area keeps them up to date).
    std::array<qint32, 3> scores = kBaseScores;
    // The user's record as the hall lists carry it (26 values).
    TKQSERObjectPtr wire() const;
    // The same record's encoded bytes, written straight out (the login answer of a big hall).
    void appendWire(QByteArray& out) const;

private:
    template <class W>
    void writeFields(W& w) const;
};

// Room status values the server uses.
namespace KQRoomStatus {
constexpr qint32 Waiting = 0;
constexpr qint32 Playing = 1;
constexpr qint32 Over = 2;
} // namespace KQRoomStatus

struct TKQLocalRoom
{
    qint32 num = 0;
    qint32 type = KQRoomType::Game;
    qint32 chess = KQChessType::Go;
    QString msg;        // the room's notice text
    QString owner;      // room owner (a play room's first player, a lesson's teacher)
    QString challenger; // the other player of a play room
    QString pwd;        // empty: open room
    bool sound = false; // lesson with voice
    qint32 status = KQRoomStatus::Waiting;
    QStringList users;                                    // ids of the users present
    std::shared_ptr<const TKQGONETSERObject> arrangement; // the last rule proposal of a play room
    QString black, white;                                 // the players by colour once the game started
    std::vector<std::array<qint32, 3>> stones;            // colour, x, y in the order of play (x -1: a pass)
    std::vector<std::array<qint32, 4>> ccMoves;           // Chinese chess: x1, y1, x2, y2 (red's first; red
                                                          // is `white`, black `black`)
    std::vector<std::array<qint32, 5>> icMoves;           // chess: x1, y1, x2, y2, promotion (white's first)
    QMap<QString, qint32> ccReGame;                       // Chinese chess and chess: the players' answers to
                                                          // another game
    QString ccReGameFirst;                                // the first mover named by the offer, or empty
                                                          // (the sides change hands)
    QString winner, score;                                // of a finished game
    QString contestGame;                                  // the contest game played here, or empty
    bool fromSession = false;                             // created by a connected user (deleted when empty)
    QString absent;                                       // the player whose connection dropped during the game
    qint64 absentSince = 0;                               // when it dropped (ms since the epoch)
    // Each player's clock as his last move or pass reported it (black first): main
    // seconds left and byo-yomi periods; the rule's full time at a game start.
    std::array<qint32, 2> mainLeft{1800, 1800}, periodsLeft{3, 3};
    // When the clock of the side to move last started or went on (ms since the epoch), and
    // whether it waits while a take-back or a draw offer waits for its answer.
    qint64 clockSince = 0;
    bool clockWaits = false;
    // The main time the side to move had when its move began.
    qint32 moveStartLeft = 1800;

    bool isPlayer(const QString& id) const { return id == owner || id == challenger; }
    // The other player of a play room, or empty.
    QString rival(const QString& id) const { return id == owner ? challenger : id == challenger ? owner : QString(); }
    // The room as the hall's room list carries it (17 values); nicks maps ids to nicknames.
    TKQSERObjectPtr wire(const QMap<QString, TKQLocalUser>& users) const;
    // The same record's encoded bytes, written straight out (the login answer of a big hall).
    void appendWire(QByteArray& out, const QMap<QString, TKQLocalUser>& users) const;
    // The status number the hall shows for this room's kind: a game room 1 waiting,
    // 3 playing, 4 finished; a lesson 1 running, 2 over; a broadcast 1 ready,
    // 2 live, 3 over.
    qint32 wireStatus() const;
    // The rule proposal, or a default one for the room, as [I rmid, [time], [play]].
    TKQSERObjectPtr arrangementOrDefault() const;
    // A game starts: playing, with no moves and no result yet.
    void newGame();
    qint32 gameCount = 0; // games begun in the room (newGame)
    // A game starts: both clocks hold the rule's main time and periods.
    void startClocks();
    // The side whose clock runs: 0 black in Go and the first mover in chess, 1 the other.
    size_t sideToMove() const;
    // The main time side has left now: what it last reported, less the time since while its
    // clock ran (what a watcher who comes in is shown).
    qint32 mainLeftNow(size_t side) const;
    // The seconds the side to move has used of its move (what a watcher who comes in is
    // shown on its move clock).
    qint32 moveUsedNow() const;
    // The side to move begins its move: its clock starts.
    void moveBegins();
    // The side to move's clock starts (a move, a pass, an answer) or waits (a request).
    void clockRuns();
    void clockWaitsForAnswer();

private:
    template <class W>
    void writeFields(W& w, const QMap<QString, TKQLocalUser>& users) const;
};

class TKQLocalHall
{
public:
    // The sample hall: users and one room of every kind the client shows; hostile
    // puts HTML and script into nicknames and room texts. extraUsers and extraRooms
    // fill the hall for load.
    void fillSample(bool hostile, int extraUsers, int extraRooms);

    QMap<QString, TKQLocalUser> users; // by id
    QMap<qint32, TKQLocalRoom> rooms;  // by number
    // Each account's friends and blocked users, kept for the server's life: a user who
    // logs in again finds both lists as he left them.
    QMap<QString, QStringList> friends, blocked;
    // A change of one of an account's lists (kind 3 friends, 2 blocked): add or remove the
    // user; false for a change that cannot be made (an unknown user, himself).
    bool changeList(const QString& account, qint32 kind, const QString& userId, bool add);
    // An account's list (kind 3 friends, 2 blocked) as the login's user list carries it.
    TKQSERObjectPtr listWire(const QString& account, qint32 kind) const;
    // A free room number.
    qint32 nextRoomNumber() const { return rooms.isEmpty() ? 1 : rooms.lastKey() + 1; }
    // A new room of that type and notice under a free number, without users.
    TKQLocalRoom& addRoom(qint32 type, const QString& msg)
    {
        const qint32 num = nextRoomNumber();
        TKQLocalRoom& r = rooms[num];
        r.num = num;
        r.type = type;
        r.msg = msg;
        return r;
    }
};
