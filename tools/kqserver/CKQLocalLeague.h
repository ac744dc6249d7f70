// The service's leagues on the local server: contest managers (the accounts the
// start-up options name) create personal and group leagues of four levels each,
// update their texts, move a level through its stages, start and stop the games of a
// personal level, delete a level, every level or the whole league, ask for a personal
// level's pairings and edit them (notes and states), and switch the score contests'
// registration and ask for the group registrations. Starting the first playing stage
// (3) of a personal level pairs its registered players in their order (the last one
// of an odd number sits out). When both players of a pairing have declared ready,
// their game opens in a contest room; its end marks the pairing with the result,
// counts it in both players' records and lets them declare ready again. Anyone may ask for a level's roster or results, and for
// a user's league participations by id or nickname. Anyone else is refused with the
// service's code, as is an operation on a league or level that is not there. New and
// changed leagues and levels (their pairings with them) go to every user online.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QHash>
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
    static constexpr qint32 NoUser = 15013;
    static constexpr qint32 NoPairing = 15011;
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
        struct TPair
        {
            QString gmid, id1, id2;
            qint32 status = 0;  // 0 waiting, 1 one ready, 4 playing, 5 over, 8 the first player sits out
            qint32 winner = -1; // 1 the first player, 2 the second, 3 a draw
            QString score;
            QString note;
        };
        QList<TPair> pairs;
        struct TTally
        {
            qint32 won = 0, lost = 0, drawn = 0;
        };
        QHash<QString, TTally> tally; // the players' games of the level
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
    void addSample(const QString& name = QStringLiteral("Local Go league"));
    // A user logged in: every league reaches him.
    void loggedIn(const QString& userId);
    // A user's contest score in a game: the level he may enter follows it.
    using TScoreOf = std::function<qint32(const QString& userId, qint32 chess)>;
    void set_ScoreOf(TScoreOf f) { m_scoreOf = std::move(f); }
    // The id of the user of that id (byId) or nickname, empty when there is none; and a
    // user's nickname.
    using TFindUser = std::function<QString(bool byId, const QString& text)>;
    using TNickOf = std::function<QString(const QString& userId)>;
    void set_Users(TFindUser find, TNickOf nick)
    {
        m_findUser = std::move(find);
        m_nickOf = std::move(nick);
    }
    bool scoreContestsOpen() const { return m_scoreOpen; }
    // Opens the contest room of a league game between the players; its room number.
    using TOpenGame =
        std::function<qint32(qint32 chess, const QString& levelId, const QString& gameId, const QStringList& players)>;
    void set_OpenGame(TOpenGame f) { m_openGame = std::move(f); }
    // A league game ended: winnerId one of its players, empty for a draw. False for a
    // game that is no league's running game.
    bool gameOver(const QString& gameId, const QString& winnerId, const QString& score);
    // A league's score in a level: two for a won game, one for a draw.
    static qint32 leagueScore(const TLevel::TTally& t) { return 2 * t.won + t.drawn; }

private:
    TLeague* league(const QString& id);
    static TLevel* level(TLeague& l, const QString& id);
    TKQSERObjectPtr levelWire(const TLeague& l, const TLevel& v) const;
    TKQSERObjectPtr pairWire(const TLevel::TPair& p) const;
    // A user's participation in a level, with his pairing there.
    TKQSERObjectPtr participationWire(const TLeague& l, const TLevel& v, const QString& userId) const;
    TKQSERObjectPtr rosterWire(const TLevel& v) const;
    QString nickOf(const QString& userId) const { return m_nickOf ? m_nickOf(userId) : userId; }
    // Pairs the registered players of a level entering its first playing stage.
    static void makePairs(const TLeague& l, TLevel& v);
    TKQSERObjectPtr leagueWire(const TLeague& l) const;
    // A stage operation: 0 ends the running stage, 1 continues it, 2 starts the next.
    static bool applyStage(const TLeague& l, TLevel& v, qint32 opeid);

    TSend m_send;
    TSendAll m_sendAll;
    QStringList m_managers;
    QList<TLeague> m_leagues;
    int m_next = 1;
    bool m_scoreOpen = true;
    TScoreOf m_scoreOf;
    TFindUser m_findUser;
    TNickOf m_nickOf;
    TOpenGame m_openGame;
    // A player of the pairing declared ready: the game opens when the other one is.
    void readyFor(TLeague& l, TLevel& v, const QString& userId);
    void levelChanged(const TLeague& l, const TLevel& v) const;
    // What anyone may ask: a user's participations, his own record of a level, a
    // level's roster or results.
    bool handleAnyone(const QString& userId, const TKQGONETSERMessage& m);
    // A manager's operation on the pairings of a personal level.
    void pairOperation(const QString& userId, const TKQGONETSERMessage& m);
    // A player's registration, ready declaration and its withdrawal (anyone's).
    void handlePlayer(const QString& userId, qint32 op, const QString& id);
};
