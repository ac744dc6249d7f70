#pragma once
// A nickname as long as a hostile server may send (1 MiB, one unbroken word), and
// whether a list cell shows it as it must: its beginning, cut with the mark, short.
#include "core/CKQTextLimits.h"

#include <QString>

inline QString KQHugeName()
{
    return QString(1 << 20, QLatin1Char('n'));
}

inline bool KQShownCut(const QString& cell)
{
    return cell.size() <= 2 * KQNameShownMax && cell.startsWith(QStringLiteral("nnnn")) && cell.contains(KQCutMark);
}
