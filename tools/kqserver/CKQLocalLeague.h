// The service's leagues on the local server: contest managers (the accounts the
// start-up options name) create personal and group leagues of four levels each,
// update their texts, move a level through its stages, start and stop the games of a
// personal level, delete a level, every level or the whole league, ask for a personal
// level's pairings, and switch the score contests' registration and ask for the group
// registrations; anyone may ask for a level's roster (empty here). Anyone else is
// refused with the service's code, as is an operation on a league or level that is
// not there. New and changed leagues go to every user who is online.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TKQLocalLeague
{
public:
    // Result codes of a refusal.
    static constexpr qint32 NotManager = 3005;
    static constexpr qint32 NoLeague = 15003;
    static constexpr qint32 NotNow = 15010;
    static constexpr qint32 AlreadyIn = 15006;
    static constexpr int LevelsPerLeague = 4;

    struct TLevel
    {
        QString id;
        qint32 code = 21; // 21-24 personal, 41-44 group
        bool active = true;
        QString allinfo;
        qint32 usercount = 0;
        qint32 stage = 1;
        qint32 round = 0;
        bool stgActive = false;
        bool gmActive = false;
        QStringList players; // registered (personal levels)
        QStringList ready;   // declared ready for their next game
    };
    struct TLeague
    {
        QString id;
        bool group = false;
        qint32 chess = 0;
        QString allinfo, stginfo;
        QList<TLevel> levels;
    };

    // Sends one reply (type 1) to a user when connected; toAll to every user online.
    using TSend = std::function<void(const QString& userId, qint32 op, const TKQGONETSERObject* body)>;
    using TSendAll = std::function<void(qint32 op, const TKQGONETSERObject* body)>;

    TKQLocalLeague(TSend send, TSendAll sendAll, QStringList managers);

    // The operations a client sends about leagues.
    static const QList<qint32>& requests();
    // The user-type flags of a user: flags as the rest of the server made them, with
    // the contest-manager flag (the sixth) for the accounts named at start-up.
    QString typeFlags(const QString& userId, const QString& flags) const;
    bool isManager(const QString& userId) const { return m_managers.contains(userId); }
    void handle(const QString& userId, const TKQGONETSERMessage& m);

    const QList<TLeague>& leagues() const { return m_leagues; }
    // The sample data's personal Go league, its levels open for registration.
    void addSample();
    // A user logged in: every league reaches him.
    void loggedIn(const QString& userId);
    // A user's contest score in a game: the level he may enter follows it.
    using TScoreOf = std::function<qint32(const QString& userId, qint32 chess)>;
    void set_ScoreOf(TScoreOf f) { m_scoreOf = std::move(f); }
    bool scoreContestsOpen() const { return m_scoreOpen; }

private:
    TLeague* league(const QString& id);
    static TLevel* level(TLeague& l, const QString& id);
    static TKQSERObjectPtr levelWire(const TLeague& l, const TLevel& v);
    static TKQSERObjectPtr leagueWire(const TLeague& l);
    // A stage operation: 0 ends the running stage, 1 continues it, 2 starts the next.
    static bool applyStage(const TLeague& l, TLevel& v, qint32 opeid);

    TSend m_send;
    TSendAll m_sendAll;
    QStringList m_managers;
    QList<TLeague> m_leagues;
    int m_next = 1;
    bool m_scoreOpen = true;
    TScoreOf m_scoreOf;
    // A player's registration, ready declaration and its withdrawal (anyone's).
    void handlePlayer(const QString& userId, qint32 op, const QString& id);
};
