// The creation request's checks: the 19 values of their kinds, the amounts, the rewards,
// the name and the organiser's copper.
#include "CKQLocalCustom.h"

#include "protocol/CKQTrsBodyReader.h"

namespace {

// Each of the first n elements is of the kind its letter gives: S text, I integer,
// B Boolean, Q sequence.
bool kinds(const TKQTrsBodyReader& b, const char* layout)
{
    const int n = int(qstrlen(layout));
    if (!b.isSequence() || b.count() != n)
        return false;
    for (int i = 0; i < n; ++i) {
        const bool ok = layout[i] == 'S'   ? b.get<QString>(i).has_value()
                        : layout[i] == 'I' ? b.get<qint32>(i).has_value()
                        : layout[i] == 'B' ? b.get<bool>(i).has_value()
                                           : b.sub(i).isSequence();
        if (!ok)
            return false;
    }
    return true;
}

bool allOf(const TKQTrsBodyReader& b, char kind)
{
    if (!b.isSequence())
        return false;
    return kinds(b, QByteArray(b.count(), kind).constData());
}

} // namespace

qint32 TKQLocalCustom::creationRefusal(const QString& userId, const TKQGONETSERObject* body) const
{
    const TKQTrsBodyReader b(body);
    if (!kinds(b, "SIIIIIISBIBBISSQQQQ"))
        return NotNow;
    const qint32 type = b.get<qint32>(1).value_or(0);
    const TKQTrsBodyReader tm = b.sub(15), names = b.sub(16), limits = b.sub(17), rewards = b.sub(18);
    if (!allOf(tm, 'I') || tm.count() != 4 || !allOf(names, 'S') || (type <= 13 && names.count() != 2))
        return NotNow;
    // Each limit: its mark and its values; one for each side at most.
    if (!allOf(limits, 'Q') || (type <= 13 && limits.count() > 2))
        return NotNow;
    for (int i = 0; i < limits.count(); ++i) {
        const TKQTrsBodyReader l = limits.sub(i);
        if (!kinds(l, "IQ") || !allOf(l.sub(1), 'S') || l.get<qint32>(0).value_or(-1) < 0 ||
            l.get<qint32>(0).value_or(-1) > 3)
            return NotNow;
    }
    if (!kinds(rewards, "BBQ") || !allOf(rewards.sub(2), 'Q'))
        return BadRewards;
    const TKQTrsBodyReader rows = rewards.sub(2);
    for (int i = 0; i < rows.count(); ++i)
        if (!kinds(rows.sub(i), "III") || rows.sub(i).get<qint32>(1).value_or(-1) < 0)
            return BadRewards;
    const qint32 fee = b.get<qint32>(5).value_or(-1), offer = b.get<qint32>(6).value_or(-1),
                 inject = b.get<qint32>(9).value_or(-1);
    if (fee < 0 || offer < 0 || inject < 0)
        return BadAmount;
    // A user runs a limited number of contests at once: those not over count.
    qint32 running = 0;
    for (const TContest& c : m_contests)
        running += c.owner == userId && c.stage != 99 ? 1 : 0;
    if (running >= MaxRunning)
        return TooMany;
    // The organiser pays his offer from the copper he holds.
    if (offer > available(userId))
        return CopperShort;
    return 0;
}
