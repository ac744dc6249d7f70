/*
 * Carries two players from a finished Go game to the next one in the same room. gameOver stores an
 * offer under the room's number and puts a question to each player. handle checks later messages
 * against that offer and passes them on: answer records a yes or no, and start uses up the offer
 * and rewrites the room. The offer in m_offers is the state these calls share, so a message that
 * finds none is logged and dropped. The owner's start counts only after he was told that the
 * challenger agreed.
 */
#include "CKQLocalReGame.h"

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {

constexpr qint32 T_REQUEST = 0;
constexpr qint32 T_REPLY = 1;

// The operations of one kind of terms: the owner's question and answer, then the
// challenger's (question + 1 is the answer).
struct TOps
{
    qint32 ownerAsk, challengerAsk;
};
// The numbers tie each answer to its question: with Same the owner is asked 621 and answers 622,
// the challenger is asked 623 and answers 624. requests() lists these answers by hand, so both
// places have to change together.
TOps opsOf(TKQReGameTerms t)
{
    switch (t) {
    case TKQReGameTerms::Exchanged:
        return {611, 613};
    case TKQReGameTerms::Same:
        return {621, 623};
    case TKQReGameTerms::Handicap:
        return {631, 633};
    case TKQReGameTerms::None:
        break;
    }
    // Not sent by gameOver, which returns before it makes an offer for None.
    return {0, 0};
}

constexpr qint32 kAnswerToOwner = 615;
constexpr qint32 kOwnerStarts = 616;
constexpr qint32 kNewGameForChallenger = 617;
constexpr qint32 kNewGameForWatchers = 618;
// A handicap question's second value: 2 asks the player who gives odds, 1 the one who takes them.
constexpr qint32 kGivesOdds = 2;
constexpr qint32 kTakesOdds = 1;
// Places in the play group of an arrangement [I rmid, [time], [play]].
constexpr int kPlayYield = 3;
constexpr int kPlayColour = 7;

} // namespace

TKQLocalReGames::TKQLocalReGames(TKQReGameTerms terms, TSend send, TLog log)
    : m_terms(terms)
    , m_send(std::move(send))
    , m_log(std::move(log))
{}

const QList<qint32>& TKQLocalReGames::requests()
{
    static const QList<qint32> ops = {612, 614, 622, 624, 632, 634, kOwnerStarts};
    return ops;
}

// The comparison is exact, case included. An unknown name returns false and leaves *out as the
// caller set it.
bool TKQLocalReGames::parseTerms(const QString& name, TKQReGameTerms* out)
{
    static const QList<QPair<QString, TKQReGameTerms>> names = {
        {QStringLiteral("off"), TKQReGameTerms::None},
        {QStringLiteral("exchanged"), TKQReGameTerms::Exchanged},
        {QStringLiteral("same"), TKQReGameTerms::Same},
        {QStringLiteral("handicap"), TKQReGameTerms::Handicap},
    };
    for (const auto& [n, t] : names)
        if (n == name) {
            *out = t;
            return true;
        }
    return false;
}

void TKQLocalReGames::gameOver(const TKQLocalRoom& r)
{
    // Dropped before any test, so an offer left from the room's previous game cannot be answered
    // even when this game brings no new one.
    m_offers.remove(r.num);
    if (m_terms == TKQReGameTerms::None || r.type != KQRoomType::Game || r.chess != KQChessType::Go ||
        r.challenger.isEmpty() || !r.users.contains(r.owner) || !r.users.contains(r.challenger) || r.black.isEmpty() ||
        r.white.isEmpty())
        return;
    TOffer o;
    o.terms = m_terms;
    switch (m_terms) {
    case TKQReGameTerms::Exchanged:
        // Only black is stored; start derives white from it.
        o.black = r.white;
        break;
    case TKQReGameTerms::Handicap:
        // The loser takes black; after a draw black stays black.
        o.black = r.winner == r.black ? r.white : r.black;
        break;
    default:
        o.black = r.black;
        break;
    }
    m_offers.insert(r.num, o);
    const TOps ops = opsOf(m_terms);
    for (const QString& id : {r.owner, r.challenger}) {
        const qint32 op = id == r.owner ? ops.ownerAsk : ops.challengerAsk;
        // A handicap question needs the second value because the two players are asked different
        // things. If Black won, o.black is the old White, who gets {room, 1} while the winner gets
        // {room, 2}. The other terms send the bare room number as the whole body.
        const TKQSERObjectPtr body = m_terms == TKQReGameTerms::Handicap
                                         ? TKQSERObjectPtr(Q(I(r.num), I(id == o.black ? kTakesOdds : kGivesOdds)))
                                         : I(r.num);
        m_send(id, T_REQUEST, op, body.get());
    }
    m_log(QStringLiteral("room %1: another game offered to %2 and %3").arg(r.num).arg(r.owner, r.challenger));
}

// Only start can make the result true. An answer by itself leaves the room as it was, even when it
// completes the agreement.
bool TKQLocalReGames::handle(TKQLocalRoom& r, const QString& userId, const TKQGONETSERMessage& m)
{
    const qint32 op = m.get_Head_Operation();
    if (op == kOwnerStarts)
        return start(r, userId);
    const auto found = m_offers.find(r.num);
    if (found == m_offers.end() || r.status != KQRoomStatus::Over) {
        m_log(QStringLiteral("ignored: a re-game answer for room %1, which has no offer").arg(r.num));
        return false;
    }
    // A reference into m_offers, so what answer records stays in the stored offer.
    TOffer& o = found.value();
    const TOps ops = opsOf(o.terms);
    const bool owner = userId == r.owner;
    // Each player answers the terms asked, with the answer of his own role, once.
    if (op != (owner ? ops.ownerAsk : ops.challengerAsk) + 1 || (owner ? o.ownerSaid : o.challengerSaid) >= 0) {
        m_log(QStringLiteral("ignored: re-game answer %1 of %2 does not answer the offer of room %3")
                  .arg(op)
                  .arg(userId)
                  .arg(r.num));
        return false;
    }
    // Value 0 is the room number, value 1 the yes or no. A body without it changes nothing, and
    // the player can still answer.
    const auto agree = TKQTrsBodyReader(m.MSG_Body.get()).get<bool>(1);
    if (!agree) {
        m_log(QStringLiteral("ignored: a re-game answer without yes or no"));
        return false;
    }
    answer(r, o, userId, op, *agree);
    return false;
}

// o lies inside m_offers, so each removal comes after its last use.
void TKQLocalReGames::answer(TKQLocalRoom& r, TOffer& o, const QString& userId, qint32 op, bool agree)
{
    (userId == r.owner ? o.ownerSaid : o.challengerSaid) = agree ? 1 : 0;
    m_log(QStringLiteral("room %1: %2 answers %3 (%4) to another game")
              .arg(r.num)
              .arg(userId)
              .arg(op)
              .arg(agree ? QStringLiteral("yes") : QStringLiteral("no")));
    if (o.ownerSaid == 0) {
        // The owner's room is back without opponent: nothing more to pass on.
        m_offers.remove(r.num);
        return;
    }
    // The owner hears the challenger's answer only after his own: his room waits for it then.
    if (o.ownerSaid == 1 && o.challengerSaid >= 0 && !o.told) {
        // Either order of answers leads here. A challenger who says yes first leaves 1 beside the
        // owner's -1 and nothing is sent; the owner's yes then sends 615 with true. A no ends the
        // offer, a yes keeps it for start, which tests told.
        o.told = true;
        m_send(r.owner, T_REPLY, kAnswerToOwner, Q(I(r.num), B(o.challengerSaid == 1)).get());
        if (o.challengerSaid == 0)
            m_offers.remove(r.num);
    }
}

bool TKQLocalReGames::start(TKQLocalRoom& r, const QString& userId)
{
    const auto found = m_offers.constFind(r.num);
    if (userId != r.owner || found == m_offers.cend() || !found->told || found->challengerSaid != 1 ||
        r.status != KQRoomStatus::Over) {
        m_log(QStringLiteral("ignored: a new game in room %1 that both players have not agreed").arg(r.num));
        return false;
    }
    // Copied, because removing the entry would leave found pointing at nothing while the terms and
    // black are still needed below.
    const TOffer o = found.value();
    m_offers.remove(r.num);
    r.black = o.black;
    r.white = r.rival(o.black);
    r.newGame();
    // The rule of the new game, for those who come to watch it: handicap and the owner's colour.
    const TKQSERObjectPtr rule = r.arrangementOrDefault();
    // play borrows from rule, so rule has to live until the new arrangement is built.
    const TKQGONETSERObject* play = TKQTrsBodyReader(rule.get()).at(2);
    // Same keeps place 3 as it was, Handicap sets it to 1 and Exchanged to 0.
    // TKQLocalRecords::addFinished later reads that place as the handicap, so a handicap re-game
    // without a bonus is recorded with komi "0".
    TKQSERObjectPtr newPlay = withElement(play, kPlayColour, I(r.black == r.owner ? 1 : 2));
    if (o.terms != TKQReGameTerms::Same)
        newPlay = withElement(newPlay.get(), kPlayYield, I(o.terms == TKQReGameTerms::Handicap ? 1 : 0));
    r.arrangement = withElement(rule.get(), 2, std::move(newPlay));
    r.startClocks();

    // The owner gets no message here; his own request led to this, and the true result tells the
    // caller.
    m_send(r.challenger, T_REQUEST, kNewGameForChallenger, I(r.num).get());
    const TKQSERObjectPtr watchers = Q(I(r.num), S(r.black));
    for (const QString& id : r.users)
        if (!r.isPlayer(id))
            m_send(id, T_REQUEST, kNewGameForWatchers, watchers.get());
    m_log(QStringLiteral("room %1: another game, %2 black, %3 white").arg(r.num).arg(r.black, r.white));
    return true;
}
