// The own group's branch records of group contests.
#include "groups/CKQGrpBranchCntRecords.h"

#include "groups/CKQUserGroup.h"

namespace {

KQUsGrp_GUnit* ownBranch(TKQUserGroup& group, qint32 grpid, qint32 bchid)
{
    return grpid != 0 && grpid == group.group_id ? group.getUnitRcd(bchid) : nullptr;
}

} // namespace

bool TKQGrpBranchCntRecords::leagueEntered(TKQUserGroup& group, qint32 grpid, qint32 bchid, const QString& rootid,
                                           const QString& cnid)
{
    KQUsGrp_GUnit* branch = ownBranch(group, grpid, bchid);
    if (!branch)
        return false;
    TKQZRCntGroupPtPInfo entry;
    entry.ctgrp_ctid_js = rootid;
    entry.ctgrp_ctid_clrct = cnid;
    entry.ctgrp_cntstus = 0;
    branch->Add_OneJsCntPtInfo(entry);
    if (group.changed)
        group.changed();
    return true;
}

bool TKQGrpBranchCntRecords::leaguePlayersSet(TKQUserGroup& group, qint32 grpid, qint32 bchid, const QString& cnid,
                                              const QStringList& usids)
{
    KQUsGrp_GUnit* branch = ownBranch(group, grpid, bchid);
    if (!branch)
        return false;
    for (TKQZRCntGroupPtPInfo& e : branch->gunit_jscnt_list) {
        if (e.ctgrp_ctid_clrct == cnid) {
            e.update_UsIDList(usids);
            if (group.changed)
                group.changed();
            return true;
        }
    }
    return false;
}

std::optional<TKQZRGroupWinCntObj> TKQGrpBranchCntRecords::winRecord(const TKQUserGroup& group,
                                                                     const KQUsGrp_GUnit& branch,
                                                                     const QString& contestLevel, qint32 winseq,
                                                                     qint32 mnytp, const QString& winmny, qint32 rwddmd,
                                                                     const QString& date)
{
    bool ok = false;
    const qint64 amount = winmny.trimmed().toLongLong(&ok);
    if (!((ok && amount > 0) || rwddmd > 0))
        return std::nullopt;
    TKQZRGroupWinCntObj r;
    r.wct_bchid = branch.gunit_id;
    r.wct_bchname = branch.gunit_name;
    r.wct_cttp = contestLevel;
    r.wct_mytp = mnytp;
    r.wct_count = winmny;
    r.wct_position = winseq;
    r.wct_date = date;
    for (const QString& id : branch.gunit_cnt_scr.ctgrp_uslst) {
        QString name;
        if (group.getUserNickByID(id, name))
            r.wct_uslst << name;
    }
    return r;
}
