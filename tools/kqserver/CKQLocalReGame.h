// Re-games of the local server. When the game of a Go play room ends with both players
// still in the room, the server asks both about another game in the same room under its
// terms (colours exchanged, the same colours, or a handicap game in which the winner gives
// odds). The challenger's answer goes to the owner once the owner has agreed himself, and
// the owner's start sets up the new game for both players and the room's watchers. Only
// the room's two players take part, each with the answers of his role, and only while an
// offer waits.
#pragma once

#include "CKQLocalHall.h"

#include "protocol/CKQGONETSERMessage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// The terms the server offers after a game.
enum class TKQReGameTerms : qint32 {
    None = 0,      // no offer
    Exchanged = 1, // the colours change hands
    Same = 2,      // everybody keeps his colour
    Handicap = 3,  // the winner gives odds: the loser takes black, no komi
};

class TKQLocalReGames
{
public:
    // Sends one message to a user of the room.
    using TSend = std::function<void(const QString& userId, qint32 type, qint32 op, const TKQGONETSERObject* body)>;
    using TLog = std::function<void(const QString&)>;

    TKQLocalReGames(TKQReGameTerms terms, TSend send, TLog log);

    // The operations of the players' answers and of the owner's start.
    static const QList<qint32>& requests();
    // Reads a terms name ("exchanged", "same", "handicap", "off").
    static bool parseTerms(const QString& name, TKQReGameTerms* out);

    // The game of the play room r is over: both players are asked when both are there.
    void gameOver(const TKQLocalRoom& r);
    // A message of one of the requests() from userId about room r. True when r now holds
    // the new game (players, colours, empty board, playing): the caller shows the room anew.
    bool handle(TKQLocalRoom& r, const QString& userId, const TKQGONETSERMessage& m);
    // The offer of room rmid is void (a player left, another game started, the room went).
    void forget(qint32 rmid) { m_offers.remove(rmid); }
    bool pending(qint32 rmid) const { return m_offers.contains(rmid); }

private:
    struct TOffer
    {
        TKQReGameTerms terms = TKQReGameTerms::None;
        QString black;      // who takes black in the new game
        int ownerSaid = -1; // -1 not yet, 0 no, 1 yes
        int challengerSaid = -1;
        bool told = false; // the challenger's answer went to the owner
    };
    void answer(TKQLocalRoom& r, TOffer& o, const QString& userId, qint32 op, bool agree);
    bool start(TKQLocalRoom& r, const QString& userId);

    TKQReGameTerms m_terms;
    TSend m_send;
    TLog m_log;
    QHash<qint32, TOffer> m_offers; // by room number
};
