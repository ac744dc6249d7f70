// The custom contests of the local server: a user creates one (the 19-value creation
// body), the organiser moves it through its stages (registration open and stopped,
// play, revoked or ended), adds his own funds, sets the conditions of other users'
// money, publishes the stage note and changes the time rule, removes and moves
// registrants, makes a random pairing of the current round and opens, revokes and
// starts its games; users register for it. Only the organiser runs his contest: any
// other sender is refused with the service's code, as is an operation the stage does
// not allow. Changes go to every user online, refusals to the sender. Sample data for
// trying the console, not a contest service.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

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
                            NotNow = 17024, NameTaken = 17021, NotRegistered = 17018;

    struct TUser
    {
        QString id, nick;
        qint32 side = 0;
        qint32 wins = 0, losses = 0, draws = 0, score = 0; // the standings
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
    struct TContest
    {
        QString id, owner, ownerNick, name, allNote, stageNote;
        qint32 type = 11, chess = 0, stage = 2, round = 0, sides = 2, fee = 0, maxct = 1, pairMode = 0;
        bool regOpen = true, pmt = false;
        qint64 fund = 0;
        QString backed = QStringLiteral("0");
        qint32 minimum = 0;
        qint32 tm[4] = {900, 0, 30, 3};
        QStringList teams;
        QList<TUser> users;
        QList<TPair> now, history;
    };

    TKQLocalCustom(TSend send, TSendAll sendAll, TNick nick);

    static const QList<qint32>& requests();
    void handle(const QString& userId, const TKQGONETSERMessage& m);

    const QList<TContest>& contests() const { return m_contests; }

    // The games of the pairings (CKQLocalCustomGames.cpp). The organiser's accepted game
    // operation (4 open the rooms early, 5 revoke them, 6 start the games) on the games
    // named, after every user online has been told.
    using TGamesChanged = std::function<void(TContest& c, qint32 mark, const QStringList& gmids)>;
    void set_GamesChanged(TGamesChanged f) { m_gamesChanged = std::move(f); }
    TContest* contest(const QString& id) { return find(id); }
    static TPair* pairOf(TContest& c, const QString& gmid);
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
    TKQSERObjectPtr summary(const TContest& c) const;
    TKQSERObjectPtr full(const TContest& c) const;
    static TKQSERObjectPtr pair(const TPair& p);
    void create(const QString& userId, const TKQGONETSERObject* body);
    void stage(const QString& userId, TContest& c, qint32 mark);
    void pairRandom(TContest& c);

    TSend m_send;
    TSendAll m_sendAll;
    TNick m_nick;
    TGamesChanged m_gamesChanged;
    QList<TContest> m_contests;
    qint32 m_serial = 0;
};
