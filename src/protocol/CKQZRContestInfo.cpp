/*
 * Merges incoming contest data into the lists of a contest, its rewards and its contributions.
 * What a repeated key does differs by list: a game table is updated, a reward is replaced, a
 * contribution is added up and a registered user is left as first entered.
 */
#include "protocol/CKQZRContestInfo.h"

#include <algorithm>

void TKQZRContestInfo::upd_USVtInfo(const QList<TKQZRCntUsVsTableInfo>& usvtlst)
{
    // Tables that usvtlst does not name stay, so a partial list is enough for an update.
    for (const TKQZRCntUsVsTableInfo& e : usvtlst) {
        auto it = std::find_if(zrcnt_usvtlist.begin(), zrcnt_usvtlist.end(),
                               [&](const TKQZRCntUsVsTableInfo& o) { return o.usvt_gmid == e.usvt_gmid; });
        if (it != zrcnt_usvtlist.end())
            it->update_UsVtInfo(e);
        else
            zrcnt_usvtlist.append(e);
    }
}

void TKQZRCsmCntRwdMng::add_OneRwdInfo(const TKQZRCsmCntRwdInfo& rwdinfo)
{
    auto it = std::find_if(rwd_list.begin(), rwd_list.end(),
                           [&](const TKQZRCsmCntRwdInfo& o) { return o.rwd_seq == rwdinfo.rwd_seq; });
    if (it != rwd_list.end())
        *it = rwdinfo;
    else
        rwd_list.append(rwdinfo);
}

void TKQZRCsmCntRwdMng::Set_AllRwdInfo(const TKQZRCsmCntRwdMng& rwdmng)
{
    // Unlike the single add, this drops rewards that rwdmng lacks.
    Is_RwdToGrpAll = rwdmng.Is_RwdToGrpAll;
    Is_RwdRulVad = rwdmng.Is_RwdRulVad;
    rwd_list = rwdmng.rwd_list;
}

void TKQZRCsmCntClrInfo::add_OneIjtInfo(const TKQZRCsmCntJnVntInfo& ijtinfo)
{
    // The own contribution is recognised by nickname, not by id; it goes to the own fund and gets
    // no list entry.
    if (ijtinfo.csmctjvt_usernick == zrcsmct_owusernick) {
        zrcsmct_owusfund += ijtinfo.csmctjvt_count;
        return;
    }
    auto it = std::find_if(zrcsmct_ijtlist.begin(), zrcsmct_ijtlist.end(),
                           [&](const TKQZRCsmCntJnVntInfo& o) { return o.csmctjvt_userid == ijtinfo.csmctjvt_userid; });
    if (it == zrcsmct_ijtlist.end()) {
        zrcsmct_ijtlist.append(ijtinfo);
        return;
    }
    it->csmctjvt_usernick = ijtinfo.csmctjvt_usernick;
    it->csmctjvt_asgnwin = ijtinfo.csmctjvt_asgnwin;
    // The count accumulates while nickname and assigned share take the latest values, so passing
    // the same contribution twice counts it twice.
    it->csmctjvt_count += ijtinfo.csmctjvt_count;
}

void TKQZRCsmCntClrInfo::add_OneRgsUsInfo(const TKQZRCsmCntUserInfo& usinfo)
{
    const bool known = std::any_of(zrcsmct_rgsuslist.begin(), zrcsmct_rgsuslist.end(),
                                   [&](const TKQZRCsmCntUserInfo& o) { return o.csmctuser_id == usinfo.csmctuser_id; });
    if (!known)
        zrcsmct_rgsuslist.append(usinfo);
}
