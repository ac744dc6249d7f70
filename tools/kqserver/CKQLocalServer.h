// The local game server: logs in any account (refused ones scripted by an ini),
// serves the sample hall, relays chat, room entry and exit, game requests, the
// whole Go game and lesson commands between the clients connected to it, answers
// heartbeats and the UDP keep-alive, and can misbehave on purpose for tests.
// A test peer for trying the client on one machine, not the service.
#pragma once

#include "CKQLocalArea.h"
#include "CKQLocalBroadcast.h"
#include "CKQLocalContest.h"
#include "CKQLocalGroup.h"
#include "CKQLocalHall.h"
#include "CKQLocalLessonVideos.h"
#include "CKQLocalCustom.h"
#include "CKQLocalLeague.h"
#include "CKQLocalMail.h"
#include "CKQLocalMoney.h"
#include "CKQLocalPrize.h"
#include "CKQLocalCChsRecords.h"
#include "CKQLocalRecords.h"
#include "CKQLocalReGame.h"
#include "CKQLocalRelay.h"
#include "CKQLocalRelayRecords.h"

#include "protocol/CKQGONETFrameCutter.h"
#include "protocol/CKQGONETSERMessage.h"

#include <QHash>

#include <QSet>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <functional>
#include <map>
#include <memory>

struct TKQLocalServerOptions
{
    QHostAddress address = QHostAddress::LocalHost;
    quint16 gamePort = 7710; // 0: any free port
    quint16 udpPort = 7711;
    int extraUsers = 0; // sample users added for load
    int extraRooms = 0;
    QMap<QString, qint32> refused; // account name -> login result code
    // Faults for tests.
    qint32 dropAtOperation = -1;   // close the connection when this operation arrives
    qint32 garbleAtOperation = -1; // answer this operation with a garbled frame first
    bool hostileTexts = false;     // HTML and script in the texts of users, rooms, contests, group and mail
    bool silent = false;           // accept connections, read, never answer
    qint32 stallAtOperation = -1;  // from this operation on, read that connection and never answer it
    // A contest game: two players, then watchers; it begins once all are logged in.
    QStringList contest;
    qint32 contestReady = 3; // seconds of its ready countdown
    qint32 contestGame = 0;  // its game: 0 Go, 1 Chinese chess, 2 chess
    // What the players of a finished game in a play room are offered: another game on these terms.
    TKQReGameTerms reGame = TKQReGameTerms::None;
    // A broadcast commented by this account (of a stored Go record, or the sample game of
    // broadcastGame), one step of its live game every broadcastInterval milliseconds (0:
    // only on command).
    QString broadcast;
    // A folder whose recorded chess lessons (*.cgd, *.igd) the recorded-lesson lists offer
    // beside each game's sample; read again at every request.
    QString lessonVideoDir;
    // Accounts whose chess levels let them record their chess lessons.
    QStringList lessonRecorders;
    static constexpr qint32 RecorderChessLevel = 14;
    QString broadcastRecord = QStringLiteral("S1");
    qint32 broadcastInterval = 3000;
    // The broadcast's game: 0 Go (the stored record), 1 Chinese chess, 2 chess (a sample
    // game between the stored record's players).
    qint32 broadcastGame = 0;
    // A sample relayed game in the hall: 0 none, 1 Chinese chess, 2 chess.
    qint32 relayGame = 0;
    // Accounts that stay out of the sample group at login (they may apply to join it).
    QStringList groupOutsiders;
    // Five members in the group's North branch (four samples added), for its contests.
    bool groupContest = false;
    // The group score contest's round starts as soon as a branch is entered.
    bool groupScoreRound = false;

    // A lottery room and a reward room in the hall; the lottery draws every prizeInterval
    // milliseconds (0: only on command, TKQLocalServer::prize()->draw()).
    bool prizeRooms = false;
    qint32 prizeInterval = 60000;
    // Seconds a game waits for a player whose connection dropped before his rival's claim ends it.
    qint32 absenceWait = 300;
    // Accounts that log in as contest managers (they run the leagues).
    QStringList contestManagers;
    // Accounts that log in as the service's managers (removals, chat bans, system messages,
    // game decisions, calls into rooms).
    QStringList managers;
    // A personal Go league open for registration among the sample data.
    bool sampleLeague = false;
    // The contest area's sample custom contests held in full (their information dialogs open).
    bool sampleCustom = false;
    // A Go series match run by the first account in its first round, the others
    // registered and paired (TKQLocalCustom::addSampleSeries).
    QStringList sampleSeries;

    // Reads "[REFUSED] account=code" entries; false when the file cannot be read.
    bool readRefused(const QString& iniPath);
};

class TKQTrsBodyReader;

class TKQLocalServer : public QObject
{
    Q_OBJECT
public:
    using TLog = std::function<void(const QString&)>;

    explicit TKQLocalServer(TKQLocalServerOptions options, QObject* parent = nullptr);
    ~TKQLocalServer() override;

    // Listens on the game and UDP ports; false with the reason in error.
    bool start(QString* error);
    quint16 gamePort() const { return m_tcp.serverPort(); }
    quint16 udpPort() const { return m_udp.localPort(); }
    // One line for each message received and sent, and for input that was ignored.
    void setLog(TLog log) { m_log = std::move(log); }

    const TKQLocalHall& hall() const { return m_hall; }
    // Whether the voice of the room goes to the user by datagrams: he chose UDP and his
    // keep-alive told the server where to send them.
    bool hearsByUdp(const QString& user, qint32 room) const
    {
        return m_udpVoice.contains({user, room}) && m_udpPeers.contains(user);
    }
    const TKQLocalRecords& records() const { return m_records; }
    const TKQLocalCChsRecords& cchsRecords() const { return m_ccRecords; }
    const TKQLocalCChsRecords& ichsRecords() const { return m_icRecords; }
    int sessionCount() const { return int(m_sessions.size()); }
    // The contest game of the start-up options, or none.
    const TKQLocalContest* contest() const { return m_contest.get(); }
    // The leagues the contest managers run.
    const TKQLocalLeague* league() const { return m_league.get(); }
    TKQLocalLeague* league() { return m_league.get(); }
    // The broadcast of the start-up options, or none; its live game steps on command.
    TKQLocalBroadcast* broadcast() const { return m_broadcast.get(); }
    // The rooms of the relayed chess games, and the moves kept of one.
    QList<qint32> relayRooms() const { return m_relays.keys(); }
    // The broadcast of a room (the start-up one or one made on a relayed game), or none.
    TKQLocalBroadcast* broadcastOfRoom(qint32 rmid) const;
    // The rooms of the broadcasts made on relayed games.
    QList<qint32> relayBroadcastRooms() const;
    // The records of the chess games relayed here and of their broadcasts.
    const TKQLocalRelayRecords& relayRecords() const { return m_relayRecords; }
    // The users' mailboxes.
    TKQLocalMail& mail() { return *m_mail; }
    // Every account's money and the rooms' bets.
    const TKQLocalMoney& money() const { return *m_money; }
    // The prize rooms, or none.
    TKQLocalPrize* prize() const { return m_prize.get(); }
    // Whether a user may not chat in a room (its owner forbade it).
    bool chatForbidden(qint32 rmid, const QString& userId) const { return m_forbidden.contains({rmid, userId}); }
    // The sample user group every account joins.
    const TKQLocalGroup& group() const { return *m_group; }
    // Tests start the group score contest's round on it.
    TKQLocalGroup& group() { return *m_group; }
    // The contest area's registrations.
    const TKQLocalArea& area() const { return *m_area; }
    const TKQLocalCustom& custom() const { return *m_custom; }
    // Tests let other users act on the custom contests without a client of their own.
    TKQLocalCustom& custom() { return *m_custom; }

private:
    struct TSession
    {
        QPointer<QTcpSocket> socket;
        TKQGONETFrameCutter cutter;
        QString userId;       // empty until logged in
        bool closed = false;  // the connection ended; the session goes soon
        bool stalled = false; // read, never answered again (stallAtOperation)
        bool settings[9] = {true, true, true, true, true, true, true, true, true};
    };
    using THandler = void (TKQLocalServer::*)(TSession&, const TKQGONETSERMessage&);

    void onNewConnection();
    void onReadyRead(TSession& s);
    void onDisconnected(QTcpSocket* socket);
    void onUdp();
    void handle(TSession& s, const TKQGONETSERMessage& m);

    // Sending.
    void send(TSession& s, qint32 type, qint32 op, TKQSERObjectPtr body);
    void sendTo(const QString& userId, qint32 type, qint32 op, const TKQGONETSERObject* body);
    void sendToAll(qint32 type, qint32 op, const TKQGONETSERObject* body, const QString& except = QString());
    void sendToRoom(const TKQLocalRoom& room, qint32 type, qint32 op, const TKQGONETSERObject* body,
                    const QStringList& except = {});
    // The room to every hall, and the activity of the users in it (1:105 on a change).
    void sendRoomUpdate(const TKQLocalRoom& room);
    // What the hall shows as a user's location: 3 playing a game that runs, 2 in a room
    // as a watcher or pupil, 1 waiting (in no room, or a player of a room without a game).
    qint32 activityOf(const QString& userId) const;
    void refreshActivity(const QString& userId);
    void log(const QString& line);
    TSession* sessionOf(const QString& userId);

    // Handlers by operation.
    void onLogin(TSession& s, const TKQGONETSERMessage& m);
    void onLogout(TSession& s, const TKQGONETSERMessage& m);
    void onHeartBeat(TSession& s, const TKQGONETSERMessage& m);
    void onGameHeartBeat(TSession& s, const TKQGONETSERMessage& m);
    void onMachineId(TSession& s, const TKQGONETSERMessage& m);
    void onUserCommand(TSession& s, const TKQGONETSERMessage& m);
    void onSettingsAsked(TSession& s, const TKQGONETSERMessage& m);
    void onSettingsStored(TSession& s, const TKQGONETSERMessage& m);
    void onFriendList(TSession& s, const TKQGONETSERMessage& m);
    void onReady(TSession& s, const TKQGONETSERMessage& m);
    void onChat(TSession& s, const TKQGONETSERMessage& m);
    // A board diagram posted into a room.
    void onRoomDiagram(TSession& s, const TKQGONETSERMessage& m);
    void onEnterRoom(TSession& s, const TKQGONETSERMessage& m);
    void onExitRoom(TSession& s, const TKQGONETSERMessage& m);
    void onCreateRoom(TSession& s, const TKQGONETSERMessage& m);
    void onChallenger(TSession& s, const TKQGONETSERMessage& m);
    void onGameRequest(TSession& s, const TKQGONETSERMessage& m);
    void onGameAnswer(TSession& s, const TKQGONETSERMessage& m);
    void onGameType(TSession& s, const TKQGONETSERMessage& m);
    // A game request, its answer and the room of an accepted one, the same for Go and
    // Chinese chess under each game's operations: the request goes to the asked user as
    // askType:askOp, the answer (or "not there") to the requester as answerOp, the new
    // room of that chess to both as openedType:openedOp.
    void relayGameRequest(TSession& s, const TKQGONETSERMessage& m, qint32 askType, qint32 askOp, qint32 answerOp);
    void relayGameAnswer(TSession& s, const TKQGONETSERMessage& m, qint32 answerOp);
    void openRequestedRoom(TSession& s, const TKQGONETSERMessage& m, qint32 chess, qint32 openedType, qint32 openedOp);
    void onArrangement(TSession& s, const TKQGONETSERMessage& m);
    void onGameStart(TSession& s, const TKQGONETSERMessage& m);
    void onPlay(TSession& s, const TKQGONETSERMessage& m);
    void onLessonCreate(TSession& s, const TKQGONETSERMessage& m);
    // Review steps (1250-1278), relayed to the room's other users.
    void onReview(TSession& s, const TKQGONETSERMessage& m);
    // The players' answers to another game in the same room, and the owner's start of it.
    void onReGame(TSession& s, const TKQGONETSERMessage& m);
    // Record lists (130) and one record (1030, and 1406 for the review room) of the record
    // dialogs.
    void onRecordList(TSession& s, const TKQGONETSERMessage& m);
    void onRecordInfo(TSession& s, const TKQGONETSERMessage& m);
    void onLessonBoard(TSession& s, const TKQGONETSERMessage& m);
    void onLessonControl(TSession& s, const TKQGONETSERMessage& m);
    void onVoice(TSession& s, const TKQGONETSERMessage& m);
    void onVoiceTransport(TSession& s, const TKQGONETSERMessage& m);
    void onUserCard(TSession& s, const TKQGONETSERMessage& m);
    void onContest(TSession& s, const TKQGONETSERMessage& m);
    void makeContest();
    void onBroadcast(TSession& s, const TKQGONETSERMessage& m);
    void makeBroadcast();
    // What a broadcast's live game changes in its room: its bets open at the start and are
    // paid out at the end, when a chess broadcast's record is kept too.
    void broadcastPhase(qint32 rmid, qint32 phase);
    // A broadcast made on a relayed game by its commentator (CKQLocalRelay.cpp), and the
    // relayed game's information, start, moves, take-backs and end reaching its broadcasts.
    void onBroadcastCreate(TSession& s, const TKQGONETSERMessage& m);
    void feedBroadcasts(qint32 relayRoom, const std::function<void(TKQLocalBroadcast&)>& feed);
    // A relayed game's state as its broadcasts show it.
    TKQLocalBroadcast::TGame relayedGame(const TKQLocalRoom& r, const TKQLocalRelayGame& g) const;
    void keepRelayRecord(const TKQLocalRoom& r, const TKQLocalRelayGame& g);
    void keepBroadcastRecord(const TKQLocalBroadcast& bc);
    std::map<qint32, std::unique_ptr<TKQLocalBroadcast>> m_relayBroadcasts; // by broadcast room
    TKQLocalRelayRecords m_relayRecords;
    // The Chinese-chess and chess relays (CKQLocalServerBoard.cpp): request and answer,
    // rule proposals, the start, moves, take-backs, draws, results, watchers' entry,
    // another game and the review are the same for both, under each game's operation
    // numbers (its own ten thousands); each game brings its moves, claims and records.
    struct TBoardClaim
    {
        enum TOutcome { SenderWins, SenderLoses, DrawBySender };
        qint32 step; // the operation less the game's base
        TOutcome outcome;
        char letter; // the result code's letter
    };
    struct TBoardGame
    {
        qint32 base;               // the game's operations are base + step
        qint32 chess;              // KQChessType
        QLatin1String name;        // in the log
        QLatin1String firstName;   // the colour that moves first, in the log
        char first;                // that colour in a result code
        QList<TBoardClaim> claims; // the results a player claims, besides resigning and time-out
        void (*keepMove)(TKQLocalRoom& r, const TKQTrsBodyReader& b);
        void (*takeBack)(TKQLocalRoom& r);
        TKQSERObjectPtr (*moveList)(const TKQLocalRoom& r);
        void (TKQLocalServer::*keepRecord)(const TKQLocalRoom& r, qint32 gameType); // none when null
    };
    // The game whose operation op is.
    static const TBoardGame& boardGameOf(qint32 op);
    static const TBoardGame& cchsGame();
    static const TBoardGame& ichsGame();
    void makeBoardGame(const TBoardGame& g);
    TKQLocalRoom* boardRoomOf(const TBoardGame& g, TSession& s, std::optional<qint32> rmid);
    void onBoardRequest(TSession& s, const TKQGONETSERMessage& m);
    void onBoardAnswer(TSession& s, const TKQGONETSERMessage& m);
    void onBoardGameType(TSession& s, const TKQGONETSERMessage& m);
    void onBoardConsult(TSession& s, const TKQGONETSERMessage& m);
    void onBoardStart(TSession& s, const TKQGONETSERMessage& m);
    // An own empty play room of the game (its owner waiting in it), with the reply of its
    // number under replyOp.
    TKQLocalRoom& openOwnGameRoom(TSession& s, const TKQGONETSERMessage& m, qint32 chess, qint32 replyOp);
    // An own empty chess play room (step 200) and its owner's choice of the rival (step 212).
    void onBoardOwnRoom(TSession& s, const TKQGONETSERMessage& m);
    void onBoardRival(TSession& s, const TKQGONETSERMessage& m);
    void onBoardPlay(TSession& s, const TKQGONETSERMessage& m);
    void onBoardReview(TSession& s, const TKQGONETSERMessage& m);
    void endBoardGame(const TBoardGame& g, TKQLocalRoom& r, const QString& winner, const QString& code);
    // What a watcher entering a Chinese-chess or chess room is sent.
    void sendBoardEntry(TSession& s, const TKQLocalRoom& r);
    // The players' answers to another game, and the owner's start of it.
    void onBoardReGame(TSession& s, const TKQGONETSERMessage& m);
    // Each game's own part (CKQLocalServerCChs.cpp, CKQLocalServerIChs.cpp).
    void makeCChs();
    void makeIChs();
    void keepCChsRecord(const TKQLocalRoom& r, qint32 gameType);
    void keepIChsRecord(const TKQLocalRoom& r, qint32 gameType);
    // A user's finished Chinese-chess games and one of their records
    // (CKQLocalServerCChsRecords.cpp).
    void onCChsUserRecords(TSession& s, const TKQGONETSERMessage& m);
    // The chess rooms' server record lists and records (CKQLocalServerChessLists.cpp).
    void onChessServerRecords(TSession& s, const TKQGONETSERMessage& m);
    void onMail(TSession& s, const TKQGONETSERMessage& m);
    // Money and bets (CKQLocalServerMoney.cpp): the requests, and the bets of a room's game
    // opened at its start and paid out at its end.
    void makeMoney();
    void onMoney(TSession& s, const TKQGONETSERMessage& m);
    void openBets(const TKQLocalRoom& r);
    void settleBets(const TKQLocalRoom& r);
    std::unique_ptr<TKQLocalMoney> m_money;
    // The prize rooms and the web broadcasts (CKQLocalServerPrize.cpp).
    void makePrize();
    void onPrize(TSession& s, const TKQGONETSERMessage& m);
    void onWebBroadcast(TSession& s, const TKQGONETSERMessage& m);
    std::unique_ptr<TKQLocalPrize> m_prize;
    QTimer* m_drawTimer = nullptr;
    struct TWebBroadcast
    {
        qint32 chess = 0;
        QString url;
    };
    QMap<qint32, TWebBroadcast> m_webBroadcasts; // by room number
    // Short messages, the room owner's and the managers' operations (CKQLocalServerOwner.cpp).
    void makeOwnerOps();
    void onShortMessage(TSession& s, const TKQGONETSERMessage& m);
    void onOwnerOp(TSession& s, const TKQGONETSERMessage& m);
    void onManagerOp(TSession& s, const TKQGONETSERMessage& m);
    bool isManager(const QString& userId) const { return m_opt.managers.contains(userId); }
    QSet<QPair<qint32, QString>> m_forbidden; // (room, user): the owner forbade his chat there
    QSet<QString> m_banned;                   // users whose chat a manager forbade everywhere
    QSet<QString> m_hostileMailed;            // accounts given the hostile mail and short message
    QSet<QPair<qint32, QString>> m_keptOut;   // (room, user): removed, may not come back in
    void onGroup(TSession& s, const TKQGONETSERMessage& m);
    // A player's lost connection during a game of a play room (CKQLocalServerAbsent.cpp): the
    // room is told and the game waits for him; the rival's claim when the wait is over ends it
    // (the absent player loses), a login of the absent player takes him back into it.
    void makeAbsence();
    // True when the user's place in the room is kept for his return.
    bool keepForReturn(const QString& userId, TKQLocalRoom& r);
    void onAbsenceClaim(TSession& s, const TKQGONETSERMessage& m);
    void returnToGames(TSession& s);
    void onLeague(TSession& s, const TKQGONETSERMessage& m);
    // Chinese-chess and chess lessons (CKQLocalServerSclChess.cpp): the teacher's room, the
    // teacher's board operations relayed to the pupils and kept since the last clearing,
    // and a pupil's entry with them.
    void makeChessLessons();
    void onChessLessonCreate(TSession& s, const TKQGONETSERMessage& m);
    void onChessLessonBoard(TSession& s, const TKQGONETSERMessage& m);
    void sendChessLessonEntry(TSession& s, const TKQLocalRoom& r);
    void onLessonMicBack(TSession& s, const TKQGONETSERMessage& m);
    // The recorded-lesson lists and recordings of both chess games.
    void onChessLessonVideos(TSession& s, const TKQGONETSERMessage& m);
    std::unique_ptr<TKQLocalLessonVideos> m_lessonVideos[2];
    // A user's Go records, the courseware collections and the Go recorded lessons
    // (CKQLocalServerGoLists.cpp); a paid item costs its price once. The Go relayed-game and
    // broadcast record lists and their records.
    void makeGoLists();
    void onGoLists(TSession& s, const TKQGONETSERMessage& m);
    void onGoRelayRecords(TSession& s, const TKQGONETSERMessage& m);
    // Takes the price of a paid item from the user once; false (and the refusal sent) when he
    // has not enough copper.
    bool payOnce(TSession& s, const QString& item, qint32 price);
    std::unique_ptr<TKQLocalLessonVideos> m_goVideos;
    QSet<QPair<QString, QString>> m_paid; // (user, item)
    std::map<qint32, std::vector<std::pair<qint32, TKQSERObjectPtr>>> m_chessLessonOps;

    // A new room of a connected user, in the hall; it goes when its last user leaves.
    TKQLocalRoom& openRoom(qint32 type, const QString& msg, const QString& owner);
    // A contest game's room with its players (the first the owner) and the watchers after
    // them, its game running.
    TKQLocalRoom& openContestRoom(qint32 chess, const QStringList& users, const QString& gameId);
    void leaveRoom(const QString& userId, qint32 roomId);
    // The room goes from the hall with all the server keeps under its number (its contest
    // game's hold on it, its bets, web broadcast, relayed game and its broadcasts, removals,
    // chat bans, lesson steps, re-game offers, voice), and everyone is told: a later room of
    // the same number is another room.
    void removeRoom(qint32 rmid);
    // What every contest game takes from the server: its game, its players as the hall
    // knows them, and its start, which puts the players into the hall's row by colour.
    void wireContestGame(TKQLocalContest& game, qint32 chess);
    void endGame(TKQLocalRoom& room, const QString& winner, const QString& score);
    // Another game is offered a moment after a game's end, and only while both players are
    // still in the room: a player who resigned as he left the room or the program is
    // offered nothing, and neither is his opponent.
    void offerReGameLater(qint32 rmid, std::function<void(TKQLocalRoom&)> offer);
    static void keepClock(TKQLocalRoom& room, qint32 colour, const TKQTrsBodyReader& body);
    void sendLoginInformation(TSession& s);

    TKQLocalServerOptions m_opt;
    TKQLocalHall m_hall;
    TKQLocalRecords m_records;
    TKQLocalCChsRecords m_ccRecords;
    TKQLocalCChsRecords m_icRecords{QStringLiteral("IC")};
    QTcpServer m_tcp;
    QUdpSocket m_udp;
    std::vector<std::unique_ptr<TSession>> m_sessions;
    QHash<qint32, THandler> m_handlers;
    QHash<QString, QPair<QHostAddress, quint16>> m_udpPeers; // user id -> keep-alive sender
    QMap<qint32, QStringList> m_ready;                       // chess type -> ready users
    QSet<QPair<QString, qint32>> m_udpVoice;                 // (user, room): voice comes by UDP
    QHash<QString, QString> m_requests;                      // requester -> requested user
    QHash<QString, QString> m_accepted;                      // requester -> user who accepted
    TLog m_log;
    std::unique_ptr<TKQLocalContest> m_contest;
    // The contest games of the area's paired rounds.
    std::vector<std::unique_ptr<TKQLocalContest>> m_areaGames;
    qint32 openAreaGame(qint32 chstype, const QString& contestId, const QString& gameId, const QStringList& players);
    TKQLocalReGames m_reGames;
    qint32 m_diagramCount = 0; // board diagrams posted into rooms
    std::unique_ptr<TKQLocalBroadcast> m_broadcast;
    std::unique_ptr<TKQLocalMail> m_mail;
    std::unique_ptr<TKQLocalGroup> m_group;
    std::unique_ptr<TKQLocalLeague> m_league;
    std::unique_ptr<TKQLocalArea> m_area;
    void onArea(TSession& s, const TKQGONETSERMessage& m);
    // The relayed chess games (CKQLocalRelay.cpp), by room number.
    void makeRelay();
    void onRelay(TSession& s, const TKQGONETSERMessage& m);
    void sendRelayEntry(TSession& s, TKQLocalRoom& r);
    bool mayOperateRelay(const QString& userId) const;
    QMap<qint32, TKQLocalRelayGame> m_relays;
    std::unique_ptr<TKQLocalCustom> m_custom;
    void onCustom(TSession& s, const TKQGONETSERMessage& m);
    // A contest game of two players in its contest room (the area's pairings and the
    // custom contests' games share it): the room opens once both are logged in (opened
    // gets its number), a held game waits there for its release, and its end goes to over.
    using TContestOver = std::function<void(const QString& winner, const QString& score)>;
    TKQLocalContest* openContestGame(qint32 chstype, const QString& contestId, const QString& gameId,
                                     const QStringList& players, bool held, std::function<void(qint32)> opened,
                                     TContestOver over);
    TKQLocalContest* contestGame(const QString& gameId) const;
    // A contest player's nickname and level in the game of that chess type.
    TKQLocalContest::TPlayer contestPlayer(const QString& id, qint32 chess) const;
    // The contest game played in room rmid, none for another room.
    TKQLocalContest* contestOfRoom(qint32 rmid) const;
    // The game goes without a result and its room with it.
    void closeContestGame(const QString& gameId);
    // The games of the custom contests' pairings (CKQLocalServerCustomGames.cpp).
    void makeCustomGames();
    void customGames(TKQLocalCustom::TContest& c, qint32 mark, const QStringList& gmids);
};
