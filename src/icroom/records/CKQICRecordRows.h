#pragma once
// The rows of a user's chess record list, without a window: the texts of a stored game's
// row and the colour of its result as seen by the listed user.
#include "protocol/CKQChsListRecords.h"

#include <QStringList>

namespace KQICRecordRows {

// The texts of the columns after the empty first one: id, date, white, white's level,
// black, black's level, game type, result.
QStringList texts(const KQIChsQPList_Info& info);
// The outcome for usid: 1 usid won, 3 a draw, 2 otherwise (and for no user).
int outcome(const QString& usid, const KQIChsQPList_Info& info);

} // namespace KQICRecordRows
