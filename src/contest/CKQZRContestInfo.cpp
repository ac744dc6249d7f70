/*
 * Merges received custom-contest data into held records: reward rows match by place, whole
 * contests by id.
 */
#include "contest/CKQZRContestInfo.h"

#include <algorithm>

void TKQZRCsmCntRwdMng::add_OneRwdInfo(const TKQZRCsmCntRwdInfo& rwdinfo)
{
    auto it = std::find_if(rwd_list.begin(), rwd_list.end(),
                           [&](const TKQZRCsmCntRwdInfo& o) { return o.rwd_seq == rwdinfo.rwd_seq; });
    // No validation here: a zero reward is stored too, and a new place goes last, unsorted.
    if (it != rwd_list.end())
        *it = rwdinfo;
    else
        rwd_list.append(rwdinfo);
}

void TKQZRCsmCntRwdMng::Set_AllRwdInfo(const TKQZRCsmCntRwdMng& rwdmng)
{
    // CsmCt_Type and Plg_Rnd stay as they were.
    Is_RwdToGrpAll = rwdmng.Is_RwdToGrpAll;
    Is_RwdRulVad = rwdmng.Is_RwdRulVad;
    rwd_list = rwdmng.rwd_list;
}

void TKQZRCsmCntClrInfo::update_CsmCtInfo(const TKQZRCsmCntClrInfo& csmctif, const TKQZRContestInfo* base)
{
    if (csmctif.zrcsmct_seqid != zrcsmct_seqid)
        return;
    // Saved first because the assignment below overwrites the whole record.
    const qint32 plg = zrcsmct_plgstatus_self;
    const QString result = zrcsmct_ResultShow;
    const QString owner = zrcsmct_owuserid;
    *this = copyOf(csmctif, base);
    zrcsmct_plgstatus_self = plg;
    zrcsmct_ResultShow = result;
    // With a summary, the organiser id from copyOf stands.
    if (!base)
        zrcsmct_owuserid = owner;
}
