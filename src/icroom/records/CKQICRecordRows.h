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

// The game's rows for the room kit's record lists (TKQChessServerRecordsDlg,
// TKQChessUserRecordsDlg).
struct TKQICRecordRows
{
    using Stored = KQIChsQPList_Info;
    using Relayed = KQICVRGmQPList_Info;
    static QString id(const Stored& s) { return s.ichsqp_id; }
    static QStringList texts(const Stored& s) { return KQICRecordRows::texts(s); }
    static int outcome(const QString& usid, const Stored& s) { return KQICRecordRows::outcome(usid, s); }
    // id, date, game name, white, its level, black, its level, result.
    static QStringList relayedTexts(const Relayed& r)
    {
        return {r.ichsqp_id,      r.ichsqp_dt,     r.ichsqp_gmname,  r.ichsqp_wtname,
                r.ichsqp_wtlevel, r.ichsqp_bkname, r.ichsqp_bklevel, r.ichsqp_result};
    }
};
