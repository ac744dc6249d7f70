// Sums of money on the local server. Every amount the server adds, multiplies or takes a
// fee of goes through these, so that a sum past 64 bits is none and the request it
// belongs to is refused before anything changes.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <vector>

namespace KQLocalSum {

// a + b, none when it does not fit.
inline std::optional<qint64> add(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

// a × n, none when it does not fit.
inline std::optional<qint64> times(qint64 a, qint64 n)
{
    qint64 r = 0;
    if (__builtin_mul_overflow(a, n, &r))
        return std::nullopt;
    return r;
}

// percent (0 to 100) of amount (0 or more), rounded down or, with halfUp, to the nearest
// copper with halves up; never more than amount, so it always fits.
inline qint64 percentOf(qint64 amount, qint64 percent, bool halfUp)
{
    return amount / 100 * percent + (amount % 100 * percent + (halfUp ? 50 : 0)) / 100;
}

// amount (0 or more) shared out by parts (each 0 or more, some above 0): each share is
// amount × part / sum of parts rounded down, and the units the rounding leaves go one each to
// the largest remainders, the earlier part first among equal ones, so that the shares add up
// to amount exactly. A part of 0 gets nothing.
inline std::vector<qint64> sharesOf(qint64 amount, const std::vector<qint64>& parts)
{
    __int128 whole = 0;
    for (qint64 p : parts)
        whole += p;
    std::vector<qint64> shares(parts.size(), 0);
    if (whole <= 0 || amount <= 0)
        return shares;
    std::vector<std::pair<__int128, size_t>> remainders;
    qint64 given = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const __int128 product = static_cast<__int128>(amount) * parts[i];
        shares[i] = qint64(product / whole);
        given += shares[i];
        remainders.emplace_back(product % whole, i);
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (qint64 k = 0; k < amount - given; ++k)
        ++shares[remainders[size_t(k)].second];
    return shares;
}

} // namespace KQLocalSum
