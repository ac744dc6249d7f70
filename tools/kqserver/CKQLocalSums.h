// Sums of money on the local server. Every amount the server adds, multiplies or takes a
// fee of goes through these, so that a sum past 64 bits is none and the request it
// belongs to is refused before anything changes.
#pragma once

#include <QtGlobal>
#include <optional>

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

// amount × part / whole rounded down, for 0 ≤ part ≤ whole and whole > 0: the product is
// taken in 128 bits, and the result is never more than amount.
inline qint64 shareOf(qint64 amount, qint64 part, qint64 whole)
{
    return qint64(static_cast<__int128>(amount) * part / whole);
}

} // namespace KQLocalSum
