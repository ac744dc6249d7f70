// The money of the custom contests' pools: what goes in is taken from the payer's copper,
// the prizes of the reward table are paid out of it at the end by the places, and what is
// left goes back to the organiser; a contest revoked before its end gives everyone back
// what he put in. Nothing is made or lost on the way.
#include "CKQLocalCustom.h"
#include "CKQLocalSums.h"
#include "CKQLocalWire.h"

#include <numeric>

using namespace KQWire;

qint64 TKQLocalCustom::pool(const TContest& c)
{
    return std::accumulate(c.paidIn.cbegin(), c.paidIn.cend(), qint64(0));
}

qint64 TKQLocalCustom::available(const QString& userId) const
{
    return factsOf(userId).copper - (m_pay ? 0 : m_spent.value(userId));
}

void TKQLocalCustom::payIn(TContest& c, const QString& userId, qint64 amount)
{
    if (amount <= 0)
        return;
    c.paidIn[userId] += amount;
    m_spent[userId] += amount;
    if (m_pay)
        m_pay(userId, -amount);
}

void TKQLocalCustom::payOut(const QString& userId, qint64 amount)
{
    if (amount <= 0 || userId.isEmpty())
        return;
    m_spent[userId] -= amount;
    if (m_pay)
        m_pay(userId, amount);
}

void TKQLocalCustom::giveBack(TContest& c)
{
    const QMap<QString, qint64> paid = std::exchange(c.paidIn, {});
    for (auto it = paid.cbegin(); it != paid.cend(); ++it)
        payOut(it.key(), it.value());
}

void TKQLocalCustom::giveFeeBack(TContest& c, const QString& userId)
{
    const qint64 fee = qMin<qint64>(c.fee, c.paidIn.value(userId));
    if (fee <= 0)
        return;
    if ((c.paidIn[userId] -= fee) == 0)
        c.paidIn.remove(userId);
    payOut(userId, fee);
}

void TKQLocalCustom::ended(TContest& c, const QString& winner, const QString& score)
{
    c.stage = 99;
    c.regOpen = false;
    m_sendAll(3845, Q(S(c.id), S(winner), S(score), I(1)).get());
    // The places: a series match's winning side takes the first and the other the second
    // (a drawn series places nobody); the other contests place their registrants by the
    // standings. Each place's prize is shared out among the users of the place.
    QMap<qint32, QStringList> places;
    if (c.type == 11) {
        const qint32 side = qint32(c.teams.indexOf(winner)) + 1;
        for (const TUser& u : std::as_const(c.users))
            if (side > 0)
                places[u.side == side ? 1 : 2] << u.id;
    } else {
        for (const TUser& u : std::as_const(c.users))
            if (u.place > 0)
                places[u.place] << u.id;
    }
    QList<QPair<QStringList, qint64>> prizes;
    QStringList placed;
    for (const QList<qint32>& row : std::as_const(c.rewards)) {
        const qint32 rank = row.value(0);
        if (rank > 0 && places.contains(rank)) {
            prizes.append({places[rank], row.value(1)});
            placed += places[rank];
        }
    }
    // The others' reward (place 0) goes to every registrant without a prize of his place.
    for (const QList<qint32>& row : std::as_const(c.rewards))
        if (row.value(0) == 0) {
            QStringList others;
            for (const TUser& u : std::as_const(c.users))
                if (!placed.contains(u.id))
                    others << u.id;
            prizes.append({others, row.value(1)});
        }
    qint64 left = pool(c);
    c.paidIn.clear();
    // Without a reward table the first place takes the pool.
    if (c.rewards.isEmpty() && places.contains(1))
        prizes.append({places[1], left});
    for (const auto& [ids, prize] : std::as_const(prizes)) {
        const qint64 paid = qMin(qMax<qint64>(prize, 0), left);
        if (ids.isEmpty() || paid <= 0)
            continue;
        const std::vector<qint64> shares = KQLocalSum::sharesOf(paid, std::vector<qint64>(size_t(ids.size()), 1));
        for (qsizetype i = 0; i < ids.size(); ++i)
            payOut(ids[i], shares[size_t(i)]);
        left -= paid;
    }
    // What no prize took goes back to the organiser.
    payOut(c.owner, left);
}
