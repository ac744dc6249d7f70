#pragma once
// The rows of the Chinese-chess record lists, without a window: the texts of a stored
// game's row and the colour of its result as seen by the listed user.
#include "protocol/CKQChsListRecords.h"

#include <QStringList>

namespace KQCCRecordRows {

// The texts of the columns after the empty first one: id, date, red, red's level, black,
// black's level, game type, result.
QStringList texts(const KQCChsQPList_Info& info);

// The outcome for usid: 1 usid won, 3 a draw, 2 otherwise (and for no user).
int outcome(const QString& usid, const KQCChsQPList_Info& info);
// The row colour of an outcome (0x00BBGGRR): maroon for a win, blue for a draw, -1 for
// the system's grey text otherwise.
qint64 colour(int outcome);

} // namespace KQCCRecordRows
