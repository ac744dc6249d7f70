// The sample group's fund on the local server: donations, the money operator's
// distributions, his choice by the founder, and the histories in pages.
#include "CKQLocalGroup.h"

#include "CKQLocalSums.h"
#include "CKQLocalWire.h"

#include <QDateTime>

using namespace KQWire;

namespace {
constexpr qint32 T_REPLY = 1;
constexpr qint64 OutsiderFeePercent = 5; // as the shipped rules say
constexpr qint64 DonationFeePercent = 5; // a member's donation to his group, the same

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A positive whole amount, or 0.
qint64 amountOf(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}
} // namespace

void TKQLocalGroup::holdings(const QString& userId)
{
    m_money->holdings(userId);
}

void TKQLocalGroup::fundChanged()
{
    const auto fund = S(QString::number(m_fund));
    toMembers(T_REPLY, 2238, fund.get());
}

void TKQLocalGroup::donate(const QString& userId, const TKQTrsBodyReader& body)
{
    // Copper from a member to his own group, no more than he holds.
    const qint32 kind = body.get<qint32>(0).value_or(0);
    const qint64 amount = amountOf(body.get<QString>(1).value_or(QString()));
    const QString note = body.get<QString>(2).value_or(QString()).left(60);
    const qint32 gpid = body.get<qint32>(3).value_or(0);
    const qint32 mark = body.get<qint32>(4).value_or(1);
    const TMember* who = member(userId);
    if (!who || kind != 3 || gpid != Id || amount <= 0) {
        refuse(userId, 2242, NotAllowed);
        return;
    }
    // The donor pays the fee on top, as the client's check reckons it; the fund gets the
    // amount.
    const qint64 fee = KQLocalSum::percentOf(amount, DonationFeePercent, true);
    const std::optional<qint64> cost = KQLocalSum::add(amount, fee);
    if (!cost || *cost > copper(userId)) {
        refuse(userId, 2242, NotEnough);
        return;
    }
    const std::optional<qint64> fund = KQLocalSum::add(m_fund, amount);
    if (!fund) {
        refuse(userId, 2242, NotAllowed);
        return;
    }
    m_money->change(userId, TKQLocalMoney::Copper, -*cost);
    m_fund = *fund;
    m_received.prepend({userId, who->nick, QString::number(amount), now(), note});
    const auto news = Q(S(userId), S(who->nick), I(3), S(QString::number(amount)), S(note), S(QString::number(m_fund)),
                        S(QString::number(fee)), I(Id), I(mark == 2 ? 2 : 1));
    toMembers(T_REPLY, 2241, news.get());
    holdings(userId);
}

void TKQLocalGroup::history(const QString& userId, qint32 op, const TKQTrsBodyReader& body)
{
    // Members see the fund's histories; the server keeps donations and distributions,
    // and the group has no contest wins, bets or spending here.
    const qint32 page = body.get<qint32>(1).value_or(-1);
    if (!isMember(userId) || body.get<qint32>(0).value_or(0) != Id || page < 0)
        return;
    auto rows = Q();
    const int from = page * PageSize;
    if (op == 2243)
        for (int i = from; i < m_received.size() && i < from + PageSize; ++i) {
            const TDonation& d = m_received[i];
            rows->append(Q(S(d.id), S(d.nick), I(3), S(d.amount), S(d.date), S(d.note)));
        }
    if (op == 2251)
        for (int i = from; i < m_distributions.size() && i < from + PageSize; ++i) {
            const TDistribution& d = m_distributions[i];
            auto to = Q();
            for (const QString& id : d.to)
                to->append(S(id));
            rows->append(Q(I(3), S(d.amount), S(d.date), S(d.by), S(d.fee), S(d.note), std::move(to)));
        }
    m_send(userId, T_REPLY, op + 1, rows.get());
}

void TKQLocalGroup::distribute(const QString& userId, const TKQTrsBodyReader& body)
{
    // The money operator gives each named member the amount, all of it from the fund.
    const qint64 each = amountOf(body.get<QString>(0).value_or(QString()));
    const QString note = body.get<QString>(1).value_or(QString()).left(60);
    const TKQTrsBodyReader ids = body.sub(2);
    QStringList to;
    for (int i = 0; i < ids.count(); ++i) {
        const QString id = ids.get<QString>(i).value_or(QString());
        if (isMember(id) && !to.contains(id))
            to << id;
    }
    if (userId != moneyOperator() || each <= 0 || each % 100 != 0 || to.isEmpty()) {
        refuse(userId, 2258, NotAllowed);
        return;
    }
    // More than the fund can hold is more than it holds.
    const std::optional<qint64> total = KQLocalSum::times(each, to.size());
    if (!total || *total > m_fund) {
        refuse(userId, 2258, FundShort);
        return;
    }
    for (const QString& id : std::as_const(to))
        if (!m_money->fits(id, TKQLocalMoney::Copper, each)) {
            refuse(userId, 2258, NotAllowed);
            return;
        }
    m_fund -= *total;
    for (const QString& id : std::as_const(to))
        m_money->change(id, TKQLocalMoney::Copper, each);
    const TDistribution d{QString::number(*total), now(), member(userId)->nick, QStringLiteral("0"), note, to};
    m_distributions.prepend(d);
    auto ids2 = Q();
    for (const QString& id : std::as_const(to))
        ids2->append(S(id));
    const auto rec = Q(I(3), S(d.amount), S(d.date), S(d.by), S(d.fee), S(d.note), std::move(ids2));
    toMembers(T_REPLY, 2254, rec.get());
    fundChanged();
    for (const QString& id : std::as_const(to))
        if (m_online(id))
            holdings(id);
}

void TKQLocalGroup::toOutsider(const QString& userId, const TKQTrsBodyReader& body)
{
    // The money operator gives a user outside the group an amount in whole units of a
    // million, at most a hundred million; the fund also pays the fee.
    const bool byId = body.get<bool>(0).value_or(false);
    const QString target = body.get<QString>(1).value_or(QString()).trimmed();
    const qint64 amount = body.get<qint32>(2).value_or(0);
    const QString note = body.get<QString>(3).value_or(QString()).left(30);
    if (userId != moneyOperator()) {
        refuse(userId, 2262, NotAllowed);
        return;
    }
    const QString to = m_findUser ? m_findUser(byId, target) : QString();
    if (to.isEmpty() || isMember(to)) {
        refuse(userId, 2262, NoSuchUser);
        return;
    }
    if (amount < 1000000 || amount % 1000000 != 0 || amount > 100000000) {
        refuse(userId, 2262, BadAmount);
        return;
    }
    const qint64 fee = KQLocalSum::percentOf(amount, OutsiderFeePercent, true);
    if (amount + fee > m_fund) {
        refuse(userId, 2262, FundShort);
        return;
    }
    if (!m_money->fits(to, TKQLocalMoney::Copper, amount)) {
        refuse(userId, 2262, NotAllowed);
        return;
    }
    m_fund -= amount + fee;
    m_money->change(to, TKQLocalMoney::Copper, amount);
    const TDistribution d{QString::number(amount), now(), member(userId)->nick, QString::number(fee), note, {to}};
    m_distributions.prepend(d);
    const auto rec = Q(I(Id), Q(I(3), S(d.amount), S(d.date), S(d.by), S(d.fee), S(d.note), Q(S(to))));
    m_send(userId, T_REPLY, 2261, rec.get());
    if (m_online(to))
        m_send(to, T_REPLY, 2261, rec.get());
    fundChanged();
    if (m_online(to))
        holdings(to);
}

void TKQLocalGroup::chooseOperator(const QString& userId, const TKQTrsBodyReader& body)
{
    // The founder names the money operator among the founder and the deputies.
    const QString chosen = body.value<QString>().value_or(QString());
    if (!isFounder(userId) || !isManager(chosen)) {
        refuse(userId, 2257, NotAllowed);
        return;
    }
    m_operator = chosen;
    const auto reply = S(chosen);
    toMembers(T_REPLY, 2256, reply.get());
}
