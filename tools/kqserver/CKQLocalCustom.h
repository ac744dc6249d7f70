// The custom contests of the local server: a user creates one (the 19-value creation
// body), the organiser moves it through its stages (registration open and stopped,
// play, revoked or ended), adds his own funds, sets the conditions of other users'
// money, publishes the stage note and changes the time rule, removes and moves
// registrants, makes a random pairing of the current round or takes the organiser's
// own table, and opens, revokes and
// starts its games; users register for it. Only the organiser runs his contest: any
// other sender is refused with the service's code, as is an operation the stage does
// not allow. Changes go to every user online, refusals to the sender. Sample data for
// trying the console, not a contest service.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

class TKQTrsBodyReader;

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class TKQLocalCustom
{
public:
    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    using TSendAll = std::function<void(qint32 op, const TKQGONETSERObject* body)>;
    using TNick = std::function<QString(const QString& userId)>;

    // Refusal codes of the service.
    static constexpr qint32 NoContest = 17001, Over = 17002, Closed = 17003, Registered = 17004, BadAmount = 17009,
                            BadTime = 17011, NotOwner = 17012, Started = 17013, NotStarted = 17014, BadPairing = 17015,
                            NotNow = 17024, NameTaken = 17021, NotRegistered = 17018, Limited = 17006, NoFee = 17007,
                            NoRight = 17012;
    static constexpr qint32 CopperShort = 17008, BadRewards = 17010, TooMany = 17020;
    // Contests not over that one user may run at once (the contest rules' default).
    static constexpr qint32 MaxRunning = 3;

    struct TUser
    {
        QString id, nick;
        qint32 side = 0;
        qint32 wins = 0, losses = 0, draws = 0; // the standings
        qint32 score = 0, place = 0;            // the score (multi-round: in tenths) and the place
    };
    struct TPair
    {
        QString gmid;
        qint32 round = 1;
        TUser a, b;
        qint32 status = 0; // 0 waiting, 3 room open, 4 playing, 5 over
        qint32 winner = 0;
        QString score;
        qint32 rmid = 0; // the game's contest room, 0 while it has none
    };
    // A side's registration limit: 0 none, 1 grades (lowest, highest), 2 group ids
    // (none: any group), 3 nicknames.
    struct TLimit
    {
        qint32 mark = 0;
        QStringList dsc;
    };
    // Money another user put in, backing a side.
    struct TInjection
    {
        QString id, nick, side;
        qint64 amount = 0;
    };
    // What the server knows of a user for the checks of the information dialogs' requests.
    struct TFacts
    {
        bool known = false;
        bool manager = false; // a contest manager
        QString nick;
        qint32 group = 0;     // 400 and above: a user group
        qint32 score[3] = {}; // contest scores of the three games
        qint64 copper = 0;
    };
    using TFactsOf = std::function<TFacts(const QString& userId)>;
    using TIdOfNick = std::function<QString(const QString& nick)>;

    struct TContest
    {
        QString id, owner, ownerNick, name, allNote, stageNote;
        qint32 type = 11, chess = 0, stage = 2, round = 0, sides = 2, fee = 0, maxct = 1, pairMode = 0;
        bool regOpen = true, pmt = false;
        qint64 fund = 0;
        QString backed = QStringLiteral("0");
        qint32 minimum = 0;
        qint32 rounds = 1; // games of a series match
        qint32 tm[4] = {900, 0, 30, 3};
        QList<QList<qint32>> rewards; // the wizard's reward rows: rank, copper, diamonds
        QStringList teams;
        QList<TUser> users;
        QList<TPair> now, history;
        QList<TLimit> limits; // one a side (types 15, 16: one)
        QList<TInjection> injections;
        bool stageActive = false; // staged contests: the stage's games run
        QStringList ready;        // staged contests: users ready for their next game
        QList<QStringList> order; // the playing order of the last pairing, one list per column
        // Group two-side: counted for subsidy (1) or paid (2); draw handling 1 to 3; the
        // relay order of a group relay in play.
        qint32 validation = 0, drawRule = 0;
        QString relayOrder;
        // The copper each user put into the pool (registration fees, the organiser's funds,
        // other users' money), taken from his holdings; what prizes are paid from.
        QMap<QString, qint64> paidIn;
    };

    TKQLocalCustom(TSend send, TSendAll sendAll, TNick nick);

    static const QList<qint32>& requests();
    void handle(const QString& userId, const TKQGONETSERMessage& m);

    const QList<TContest>& contests() const { return m_contests; }
    // The users' facts and the ids of nicknames; without them nobody manages contests.
    void set_Facts(TFactsOf facts, TIdOfNick idOfNick)
    {
        m_facts = std::move(facts);
        m_idOfNick = std::move(idOfNick);
    }
    // A sample contest (tests, trying the dialogs); its id.
    QString addContest(TContest c);
    // The contest area's six sample custom contests in full: open for registration, the
    // series match and the two-side cup with limits, money and registrants.
    void addSamples(bool hostile = false);
    // The group two-side cup, group relay and multi-round open of those samples with
    // registrants, sides or teams, money, standings and rounds (CKQLocalCustomGroup.cpp).
    void addGroupSamples();
    // Copper the user has put into contests (fees, funds, money put in) less what came back.
    qint64 spent(const QString& userId) const { return m_spent.value(userId); }
    // Moves copper of a user (amount above 0 given, below 0 taken) and tells him his holdings.
    // Without it (tests of the contests alone) the money is only booked: spent() and the
    // copper the checks see.
    using TPay = std::function<void(const QString& userId, qint64 amount)>;
    void set_Pay(TPay pay) { m_pay = std::move(pay); }
    // The copper in a contest's pool now.
    static qint64 pool(const TContest& c);

    // The games of the pairings (CKQLocalCustomGames.cpp). The organiser's accepted game
    // operation (4 open the rooms early, 5 revoke them, 6 start the games) on the games
    // named, after every user online has been told; or RoomsDeleted: a contest manager
    // deleted the rooms of those finished games.
    static constexpr qint32 RoomsDeleted = 2020;
    using TGamesChanged = std::function<void(TContest& c, qint32 mark, const QStringList& gmids)>;
    void set_GamesChanged(TGamesChanged f) { m_gamesChanged = std::move(f); }
    TContest* contest(const QString& id) { return find(id); }
    static TPair* pairOf(TContest& c, const QString& gmid);
    // A contest manager's deletion of the rooms given (numbers): those of the contest's
    // finished games go; the reply tells him whether any did.
    void deleteRooms(const QString& userId, TContest& c, const TKQTrsBodyReader& rooms);
    // A pairing's game as the area's lists carry it (its sixteen fields).
    static TKQSERObjectPtr gameRow(const TPair& p);
    // The room of a pairing's game opened (rmid) or went (0): every user online gets
    // the game with its room.
    void roomChanged(const QString& contestId, const QString& gmid, qint32 rmid);
    // The game of a pairing ended: winnerId one of its players, empty for a draw. The
    // entry and the standings change, every user online gets the game's status. False
    // when the game is no pairing's or over already.
    bool gameOver(const QString& contestId, const QString& gmid, const QString& winnerId, const QString& score);
    // A series match of Go run by owner in its first round, the players registered on
    // the two sides in turn and paired side against side (their games without rooms).
    void addSampleSeries(const QString& owner, const QStringList& players);
    // What a login gets of the contests held here: their summaries and the games of
    // their current rounds that have rooms.
    void listsForLogin(TKQGONETSERSequenceObject& contests, TKQGONETSERSequenceObject& games) const;

private:
    TContest* find(const QString& id);
    // Drops the contest and tells every user it is gone (3854).
    void destroy(const QString& id);
    TKQSERObjectPtr summary(const TContest& c) const;
    TKQSERObjectPtr full(const TContest& c) const;
    static TKQSERObjectPtr pair(const TPair& p);
    void create(const QString& userId, const TKQGONETSERObject* body);
    // The refusal code of a creation request's body, 0 when it may be created.
    qint32 creationRefusal(const QString& userId, const TKQGONETSERObject* body) const;
    void stage(const QString& userId, TContest& c, qint32 mark);
    void pairRandom(TContest& c);
    // The round's table to everyone online (mark 1 the organiser's own, 2 at random).
    void sendPairing(const TContest& c, qint32 mark);
    // The requests of the information dialogs (CKQLocalCustomInfo.cpp): false when op is not one.
    bool handleInfo(const QString& userId, qint32 op, const TKQGONETSERObject* body);
    // The group and multi-round contests' own requests (CKQLocalCustomGroup.cpp): money
    // backing a champion, ending by a contest manager, counting for subsidy and the limit
    // change; false when op is not one of them.
    bool handleGroup(const QString& userId, qint32 op, const TKQGONETSERObject* body);
    // A registration's refusal by the side's limit and the fee; 0 when admitted.
    qint32 registrationRefusal(const TContest& c, const QString& userId, qint32 side) const;
    void readCreationExtras(TContest& c, const TKQGONETSERObject* body) const;
    static TKQSERObjectPtr limitsOf(const TContest& c);
    static TKQSERObjectPtr injectionsOf(const TContest& c);
    TFacts factsOf(const QString& userId) const;
    // The checks of a group relay, multi-round or staged creation body: 0 or the code.
    static qint32 checkWizardBody(const TKQGONETSERObject* body);
    // The operations of staged contests (CKQLocalStaged.cpp): true when handled.
    bool handleStaged(const QString& userId, qint32 op, const TKQGONETSERObject* body);
    // The organiser's own table (CKQLocalCustomPairing.cpp): 0 when it was set, else
    // the refusal code; the order reply of a pairing.
    qint32 pairTable(TContest& c, const TKQTrsBodyReader& columns);
    static TKQSERObjectPtr orderOf(const TContest& c);
    // The standings after a game: places by score, every registrant's line to everyone
    // online (CKQLocalCustomGames.cpp).
    void sendStandings(TContest& c);
    // Every game of the round is over: a series match or multi-round contest goes on to
    // its next round, or ends after its last (or a series once a side cannot be caught).
    void roundDone(TContest& c);

    // The pool's money (CKQLocalCustomMoney.cpp). The copper a user may still put in; a
    // payment into the contest's pool, and one out of it.
    qint64 available(const QString& userId) const;
    void payIn(TContest& c, const QString& userId, qint64 amount);
    void payOut(const QString& userId, qint64 amount);
    // The contest ends (3845 to everyone with the winner and score given) and pays its
    // prizes; a series match's winner is the name of its winning side (empty: drawn).
    void ended(TContest& c, const QString& winner = QString(), const QString& score = QString());
    // A contest revoked before its end gives each payer back what he put in.
    void giveBack(TContest& c);
    // A registrant removed before the start gets his fee back.
    void giveFeeBack(TContest& c, const QString& userId);

    TSend m_send;
    TSendAll m_sendAll;
    TNick m_nick;
    TPay m_pay;
    TGamesChanged m_gamesChanged;
    QList<TContest> m_contests;
    qint32 m_serial = 0;
    TFactsOf m_facts;
    TIdOfNick m_idOfNick;
    QMap<QString, qint64> m_spent;
};
