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

// The game's rows for the room kit's record lists (TKQChessServerRecordsDlg,
// TKQChessUserRecordsDlg).
struct TKQCCRecordRows
{
    using Stored = KQCChsQPList_Info;
    using Relayed = KQCCVRGmQPList_Info;
    static QString id(const Stored& s) { return s.cchsqp_id; }
    static QStringList texts(const Stored& s) { return KQCCRecordRows::texts(s); }
    static int outcome(const QString& usid, const Stored& s) { return KQCCRecordRows::outcome(usid, s); }
    // id, date, game name, red, its level, black, its level, result.
    static QStringList relayedTexts(const Relayed& r)
    {
        return {r.cchsqp_id,      r.cchsqp_dt,     r.cchsqp_gmname,  r.cchsqp_rdname,
                r.cchsqp_rdlevel, r.cchsqp_bkname, r.cchsqp_bklevel, r.cchsqp_result};
    }
};
