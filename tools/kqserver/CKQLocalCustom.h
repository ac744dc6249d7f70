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
        qint32 score = 0, place = 0; // multi-round standing: score in tenths
    };
    struct TLimit
    {
        qint32 mark = 0; // 1 grades, 2 groups, 3 nicknames
        QStringList values;
    };
    struct TInjection
    {
        QString id, nick;
        qint64 amount = 0;
        QString backed;
    };
    struct TPair
    {
        QString gmid;
        qint32 round = 1;
        TUser a, b;
        qint32 status = 0; // 0 waiting, 3 room open, 4 playing, 5 over
        qint32 winner = 0;
        QString score;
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
        // Group and multi-round contests.
        qint32 rounds = 1, drawRule = 0, validation = 0;
        QString order;
        QList<TLimit> limits;    // one per side; none: nobody is limited
        QList<TInjection> money; // other users' money, by backed side or champion
    };

    TKQLocalCustom(TSend send, TSendAll sendAll, TNick nick);

    static const QList<qint32>& requests();
    void handle(const QString& userId, const TKQGONETSERMessage& m);

    const QList<TContest>& contests() const { return m_contests; }
    // A group two-side, a group relay and a multi-round contest under the ids of the
    // area's sample rows, with registrants, money and pairings.
    void addGroupSamples();
    // The contest managers: only they revoke, destroy, count for subsidy, change
    // limits, register others and drop rooms; the client's flag decides nothing here.
    void setManagers(const QStringList& ids) { m_managers = ids; }

private:
    TContest* find(const QString& id);
    TKQSERObjectPtr summary(const TContest& c) const;
    TKQSERObjectPtr full(const TContest& c) const;
    static TKQSERObjectPtr pair(const TPair& p);
    void create(const QString& userId, const TKQGONETSERObject* body);
    void stage(const QString& userId, TContest& c, qint32 mark);
    void pairRandom(TContest& c);
    // The requests of the information dialogs; false when op is not one of them.
    bool handleInfo(const QString& userId, const TKQGONETSERMessage& m);
    static TKQSERObjectPtr limitList(const TContest& c);
    static TKQSERObjectPtr moneyList(const TContest& c);
    // A nickname limit of side (from 1) admits only its names.
    static bool admits(const TContest& c, qint32 side, const QString& nick);

    TSend m_send;
    TSendAll m_sendAll;
    TNick m_nick;
    QList<TContest> m_contests;
    qint32 m_serial = 0;
    QStringList m_managers;
};
