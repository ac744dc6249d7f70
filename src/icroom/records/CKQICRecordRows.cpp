#include "icroom/records/CKQICRecordRows.h"

#include "chess/CKQICQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "roomkit/records/CKQUserRecordsDlg.h"

namespace KQICRecordRows {

QStringList texts(const KQIChsQPList_Info& info)
{
    return {info.ichsqp_id,
            info.ichsqp_dt,
            info.ichsqp_wtnick,
            TKQGoUserInfo::getUserICHSLevelString(info.ichsqp_wtlevel),
            info.ichsqp_bknick,
            TKQGoUserInfo::getUserICHSLevelString(info.ichsqp_bklevel),
            TKQICQiPu::get_GMTypeString(info.ichsqp_gmtype),
            TKQICQiPu::get_GameOverString(info.ichsqp_result)};
}

int outcome(const QString& usid, const KQIChsQPList_Info& info)
{
    return KQUserRecordRows::outcome(usid, info.ichsqp_bkuserid, TKQICQiPu::get_GMBKResultInteger(info.ichsqp_result));
}

} // namespace KQICRecordRows
