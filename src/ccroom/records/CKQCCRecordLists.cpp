#include "ccroom/records/CKQCCRecordLists.h"

#include "cchess/CKQCCQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/records/CKQUserRecordsDlg.h"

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
    return KQUserRecordRows::outcome(usid, info.cchsqp_bkuserid, TKQCCQiPu::get_GMBKResultInteger(info.cchsqp_result));
}

qint64 colour(int outcome)
{
    return KQUserRecordRows::colour(outcome);
}

} // namespace KQCCRecordRows
