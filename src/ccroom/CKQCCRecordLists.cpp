/*
 * Turns a game record into its row of texts, and its result into an outcome for one user that
 * colour then maps to a text colour.
 */
#include "ccroom/CKQCCRecordLists.h"

#include "cchess/CKQCCQiPu.h"
#include "core/CKQGoUserInfo.h"

namespace KQCCRecordRows {

QStringList texts(const KQCChsQPList_Info& info)
{
    return {info.cchsqp_id,
            info.cchsqp_dt,
            info.cchsqp_rdnick,
            TKQGoUserInfo::getUserCCHSLevelString(info.cchsqp_rdlevel),
            info.cchsqp_bknick,
            TKQGoUserInfo::getUserCCHSLevelString(info.cchsqp_bklevel),
            TKQCCQiPu::get_GMTypeString(info.cchsqp_gmtype),
            TKQCCQiPu::get_GameOverString(info.cchsqp_result)};
}

int outcome(const QString& usid, const KQCChsQPList_Info& info)
{
    if (usid.isEmpty())
        return 2;
    const int b = TKQCCQiPu::get_GMBKResultInteger(info.cchsqp_result);
    if (b == 3)
        return 3;
    // The result is read from black's side, so for another user it is turned round: 1 becomes 2,
    // and 2 becomes 1.
    if (usid != info.cchsqp_bkuserid)
        return b == 1 ? 2 : 1;
    return b;
}

qint64 colour(int outcome)
{
    switch (outcome) {
    case 1:
        return 0x000080;
    case 3:
        return 0xff0000;
    default:
        // Not a colour value: it tells the caller that this outcome has none of its own.
        return -1;
    }
}

} // namespace KQCCRecordRows
