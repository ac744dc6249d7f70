// The own group's branch records of group contests.
#include "groups/CKQGrpBranchCntRecords.h"

#include "groups/CKQUserGroup.h"

namespace {

// Group number 0 never matches, not even when group_id is 0 as well. Without that test, a reply
// with no group would pass as one for the own group. Callers change the branch through the
// returned pointer.
KQUsGrp_GUnit* ownBranch(TKQUserGroup& group, qint32 grpid, qint32 bchid)
{
    return grpid != 0 && grpid == group.group_id ? group.getUnitRcd(bchid) : nullptr;
}

// The own group's branch of a pairing: side 1 first.
KQUsGrp_GUnit* ownSide(TKQUserGroup& group, const TKQZRCntGroupPtInfo& p)
{
    if (KQUsGrp_GUnit* b = ownBranch(group, p.gpscrct_gpid_1, p.gpscrct_gpbchid_1))
        return b;
    return ownBranch(group, p.gpscrct_gpid_2, p.gpscrct_gpbchid_2);
}

} // namespace

TKQGrpBranchCntRecords::TScoreRound TKQGrpBranchCntRecords::scoreRound(TKQUserGroup& group, const QString& userId,
                                                                       const QString& contestId, qint32 round,
                                                                       bool continues,
                                                                       const QList<TKQZRCntGroupPtInfo>& round1,
                                                                       const QList<TKQZRCntGroupPtInfo>& round2)
{
    // The pairings of round 1 are applied before those of round 2, and the order matters: a branch
    // that goes on first has its old part ended and then gets its new one. In the other order the
    // new part would be wiped.
    TScoreRound r;
    int side = 0;
    bool changed = false;
    // The branch's part: current in this pairing, or a part of the round ended.
    const auto take = [&](KQUsGrp_GUnit& b, const TKQZRCntGroupPtInfo& p, bool current, qint32 stage) {
        TKQZRCntGroupPtPInfo& part = b.gunit_cnt_scr;
        changed = true;
        if (!current) {
            // Only status 4 is ended; a part in another status stays as it is. The player list is
            // kept, and winRecord reads its names from that list.
            if (part.ctgrp_cntstus == 4) {
                part.ctgrp_ctid_clrct.clear();
                part.ctgrp_cntstus = -1;
            }
            return;
        }
        part.ctgrp_ctid_clrct = contestId;
        part.ctgrp_cntstus = 4;
        // A pairing without games still marks the branch as taking part but keeps the players
        // known so far, so the list is cleared only after this test.
        if (p.gpscrct_cntlist.isEmpty())
            return;
        part.ctgrp_uslst.clear();
        for (const TKQZRGameInfo& g : p.gpscrct_cntlist) {
            // The own player is the first one when that player's group is the own group, otherwise
            // the second. With group_id 12, a first player of group 12 is taken, while one of
            // group 30 means the second player is.
            part.ctgrp_uslst << (g.zrgm_fstusgroup == group.group_id ? g.zrgm_fstusid : g.zrgm_sctusid);
            // An empty user id counts as playing nowhere; otherwise it would match a game whose
            // player id is empty.
            const bool plays = !userId.isEmpty() && (g.zrgm_fstusid == userId || g.zrgm_sctusid == userId);
            if (plays && stage == 1) {
                r.takesPart = true;
                r.stageCode = 1;
            } else if (plays && r.takesPart) {
                r.stageCode = 2;
            }
        }
    };
    QString branchName;
    for (const TKQZRCntGroupPtInfo& p : round1)
        if (KQUsGrp_GUnit* b = ownSide(group, p)) {
            take(*b, p, round == 1, 1);
            branchName = b->gunit_name;
            side = 1;
        }
    for (const TKQZRCntGroupPtInfo& p : round2)
        if (KQUsGrp_GUnit* b = ownSide(group, p)) {
            side = 2;
            take(*b, p, continues, 2);
        }
    // A branch is out when it had a pairing in round 1 and none in round 2 once that round is on.
    // With round 2 and continues true, a branch found only in round1 leaves side at 1 and is
    // named; one found in round2 too sets side to 2 and is not.
    if (side == 1 && continues && round != 1)
        r.outBranch = branchName;
    // Called once after both loops, so that a listener sees the final state and not the ended part
    // in between. The callback may be unset.
    if (changed && group.changed)
        group.changed();
    return r;
}

bool TKQGrpBranchCntRecords::leagueEntered(TKQUserGroup& group, qint32 grpid, qint32 bchid, const QString& rootid,
                                           const QString& cnid)
{
    KQUsGrp_GUnit* branch = ownBranch(group, grpid, bchid);
    if (!branch)
        return false;
    TKQZRCntGroupPtPInfo entry;
    // The root goes into one id and the league itself into the other; leaguePlayersSet later finds
    // the entry by the second.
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
    // The loop runs by reference so that the stored entry is changed and not a copy. It ends at
    // the first entry of that league, and without one nothing is announced.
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
    // Text that is not a whole number leaves ok false: " 200 " gives 200, while "1.5" or an empty
    // text counts as no money. In that case rwddmd alone decides whether there is a record.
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
    // Ids without a known nickname are skipped, so the names can be fewer than the ids and do not
    // line up with them by position.
    for (const QString& id : branch.gunit_cnt_scr.ctgrp_uslst) {
        QString name;
        if (group.getUserNickByID(id, name))
            r.wct_uslst << name;
    }
    return r;
}
