// The contest area of the local server: at login each user gets his contest scores,
// the registration counts and the area's nine lists (a personal score contest of each
// game and a custom contest of each type); the user registers for and leaves the score
// contests and the double-score contests of the three games, with the refusals of a
// second registration and of leaving without one. When two users wait in the score
// contest of a game, the server pairs them: the new round of that game's contest
// reaches everyone, with their game waiting. Sample data for trying the area, not a
// contest service.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TKQLocalArea
{
public:
    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    using TEveryone = std::function<QStringList()>;
    using TLog = std::function<void(const QString&)>;

    TKQLocalArea(TSend send, TEveryone online, TLog log);

    // The requests the area sends.
    static const QList<qint32>& requests();
    // Refusal codes: a second registration, leaving without one, an unknown game.
    static constexpr qint32 kAlreadyIn = 15006, kNotIn = 15013, kNoSuchGame = 15005;
    // The contest scores every account has here (above the shipped minimums).
    static constexpr qint32 kScoreGo = 3500, kScoreCChs = 2500, kScoreIChs = 2500;

    void loggedIn(const QString& userId);
    void loggedOut(const QString& userId);
    void handle(const QString& userId, const TKQGONETSERMessage& m);

    // Who waits in a contest: kind 0 the score contest, 1 the double-score one.
    QStringList waiting(int kind, qint32 chstype) const { return m_waiting[kind].value(chstype); }
    // The id of the score contest of a game, and of its paired round's game.
    static QString scoreContestId(qint32 chstype);
    QString pairedGame(qint32 chstype) const { return m_paired.value(chstype); }

private:
    void reply(const QString& userId, qint32 op, TKQSERObjectPtr body);
    void toAll(qint32 op, const TKQGONETSERObject* body);
    void registerFor(const QString& userId, int kind, qint32 chstype, qint32 grade);
    void leave(const QString& userId, int kind, qint32 chstype);
    void countChanged(qint32 chstype, qint32 grade);
    void pairIfTwo(qint32 chstype);
    TKQSERObjectPtr initialLists() const;

    TSend m_send;
    TEveryone m_online;
    TLog m_log;
    QHash<qint32, QStringList> m_waiting[2];
    QHash<QString, qint32> m_grades; // the grade each user registered with
    QHash<qint32, QString> m_paired; // the game id of a game's paired round
    qint32 m_round = 0;
};
