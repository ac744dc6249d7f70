/*
 * Decides what the group contest window lists, allows and says, from the group model, the contest
 * record and the contest rules passed in. Branch lists come first, then the view of a branch, then
 * the check of one picked member, and last the refusal check before a request is sent. The refusal
 * functions return the first failing reason, and an empty string lets the request go. Nothing is
 * kept between calls, and the pointers in the returned lists and views refer to records held
 * elsewhere, so they must not be used after those are gone.
 */
#include "groups/CKQGrpJnCntRules.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "contest/CKQZRContestInfo.h"
#include "contest/CKQZRContestOBJ.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQStrUtils.h"
#include "groups/CKQGrpCntTexts.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>
#include <optional>

namespace TKQGrpJnCntRules {

namespace {

// The member's score for the branch's chess type, or nothing for another chess type.
std::optional<qint32> scoreFor(const KQUsGrp_GUser& m, const KQUsGrp_GUnit& b)
{
    // The empty default lets scorePick show no score at all instead of a misleading 0.
    switch (b.gunit_chstype) {
    case 0:
        return m.guser_scoreGO;
    case 1:
        return m.guser_scoreCC;
    case 2:
        return m.guser_scoreIC;
    default:
        return std::nullopt;
    }
}

QString notInGroupContests(const TKQGOLangDic& lang, const KQUsGrp_GUser& m)
{
    return KQFillTemplate(lang.USGP_CNT_USNTGPA, {QStringLiteral(" 『  ") + m.guser_name + QStringLiteral(" 』 ")});
}

// The own member's branch, when the model knows it (never the default branch).
KQUsGrp_GUnit* ownBranch(TKQUserGroup& model, const QString& ownId)
{
    const KQUsGrp_GUser* own = model.getUserRcd(ownId);
    // A member whose branch has id 0 counts as having none, so the callers need just the one null
    // test.
    KQUsGrp_GUnit* b = own ? model.getUnitRcd(own->guser_gunit) : nullptr;
    return b && b->gunit_id != 0 ? b : nullptr;
}

// Line-ups arrive as pointers looked up by the caller; a null stands for a member who is no longer
// known.
bool anyMissing(const QList<const KQUsGrp_GUser*>& list)
{
    return std::any_of(list.begin(), list.end(), [](const KQUsGrp_GUser* u) { return u == nullptr; });
}

} // namespace

QString scoreStatusText(const TKQGOLangDic& lang, qint32 status)
{
    // The states with the NULL text are those scoreMayRegister accepts, and the WAIT state is the
    // one scoreMayCancel accepts. Keep the three in step when a state is added.
    switch (status) {
    case -1:
    case 6:
        return lang.ZRCNT_GRPST_NULL;
    case 0:
        return lang.ZRCNT_GRPST_WAIT;
    case 4:
    case 7:
        return lang.ZRCNT_GRPST_GMPLY;
    default:
        return {};
    }
}

QString leagueStatusText(const TKQGOLangDic& lang, const KQUsGrp_GUnit& branch, const QString& cntid)
{
    if (cntid.isEmpty())
        return {};
    return branch.get_JSCntPtpInfo(cntid) ? lang.ZRCNT_GRPST_JSPTP : lang.ZRCNT_GRPST_NULL;
}

QList<KQUsGrp_GUnit*> scoreBranches(TKQUserGroup& model, const TKQGrpJnCntRoles& roles, const QString& ownId)
{
    // The branch manager role is tested first here, so with both flags set the list holds just the
    // own branch; leagueBranches tests the manager role first.
    if (roles.branchManager) {
        KQUsGrp_GUnit* b = ownBranch(model, ownId);
        return b ? QList<KQUsGrp_GUnit*>{b} : QList<KQUsGrp_GUnit*>{};
    }
    return roles.manager ? model.get_GroupAllBranch() : QList<KQUsGrp_GUnit*>{};
}

QList<KQUsGrp_GUnit*> leagueBranches(TKQUserGroup& model, const TKQGrpJnCntRoles& roles, const QString& ownId,
                                     const TKQZRContestInfo& contest)
{
    // A result below 1 means that the contest code asks for no group level, so no branch can fit.
    const qint32 level = get_JSCntGrpLevel(contest.zrcnt_level);
    if (level < 1)
        return {};
    if (roles.manager)
        return model.get_GrpAllBch_ChsCt(contest.zrcnt_chstype, level);
    if (roles.branchManager) {
        KQUsGrp_GUnit* b = ownBranch(model, ownId);
        // The manager's list is filtered by the model call above; for a single own branch the same
        // chess type and level conditions are tested here. The level must match exactly.
        if (b && b->gunit_chstype == contest.zrcnt_chstype && b->gunit_level == level)
            return {b};
    }
    return {};
}

bool leagueApplyEnabled(const TKQUserGroup& model, const TKQZRContestInfo* contest, const KQUsGrp_GUnit* branch)
{
    // The null tests stand first because the later terms read the contest. The last term asks the
    // whole group, so an entry of another branch turns the button off too.
    return branch && contest && contest->can_AppJSCntPtp() && !model.get_BchGrpJSPtpInfo(contest->zrcnt_seqid);
}

TScoreBranchView scoreBranchView(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, TKQUserGroup& model,
                                 const KQUsGrp_GUnit& branch)
{
    TScoreBranchView v;
    v.range = TKQZRUsGroupUtils::get_GpLevScRngShowStr(lang, rules, branch.gunit_level);
    const TKQZRCntGroupPtPInfo& entry = branch.gunit_cnt_scr;
    const QList<KQUsGrp_GUser*> all = model.get_AllBnchUser(branch.gunit_id);
    // While registration is allowed all members are offered and the line-up stays empty, even if
    // the entry still holds names; the user builds a new one.
    if (scoreMayRegister(entry.ctgrp_cntstus)) {
        v.members = all;
        v.editable = true;
        return v;
    }
    // An entered branch is split in two: of 8 members with 5 entered, 3 stay in this list and the
    // 5 go to the line-up.
    for (KQUsGrp_GUser* u : all)
        if (!entry.Is_UsInPtpList(u->guser_id))
            v.members.append(u);
    // Follows the order of the entry's ids. An id the model does not know is skipped, so the shown
    // line-up can be shorter than the stored one.
    for (const QString& id : entry.ctgrp_uslst)
        if (KQUsGrp_GUser* u = model.getUserRcd(id))
            v.lineup.append(u);
    v.note = lang.USGP_CNT_GRPBECNT;
    // The lists are locked in every state that reaches this point, but cancelling is possible in
    // state 0 alone; in state 4, for example, the view is read-only.
    v.cancel = scoreMayCancel(entry.ctgrp_cntstus);
    return v;
}

TPick scorePick(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, const KQUsGrp_GUser& member,
                const KQUsGrp_GUnit& branch)
{
    TPick p;
    // A member who takes no part in group contests is turned away before any score is worked out,
    // so score stays empty.
    if (!member.guser_acgrpct) {
        p.note = notInGroupContests(lang, member);
        return p;
    }
    const std::optional<qint32> score = scoreFor(member, branch);
    // Scores not yet initialised win over the number, whatever the chess type. Otherwise the
    // number is shown, or nothing when the branch's chess type has no score. The text is set
    // before the fit test, so a refused member's score is visible too.
    p.score = !member.guser_scoreIni ? lang.ZRCNT_USSCOR_NOTINI_CP
              : score                ? KQFillTemplate(lang.USGP_CNT_USSCRNOW, {QString::number(*score)})
                                     : QString();
    p.movable = TKQZRUsGroupUtils::user_CanInBranchToCnt(rules, &member, &branch);
    if (!p.movable)
        p.note = lang.USGP_CNT_USCFTBHLV;
    return p;
}

TPick rosterPick(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, const KQUsGrp_GUser& member,
                 const KQUsGrp_GUnit* branch)
{
    TPick p;
    if (!member.guser_acgrpct) {
        p.note = notInGroupContests(lang, member);
        return p;
    }
    // The same fit test as in scorePick, but no score text is filled in for the roster page.
    p.movable = TKQZRUsGroupUtils::user_CanInBranchToCnt(rules, &member, branch);
    if (!p.movable)
        p.note = lang.USGP_CNT_USCFTBHLV;
    return p;
}

QString scoreApplyRefusal(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, bool branchRow,
                          const KQUsGrp_GUnit* branch, const QList<const KQUsGrp_GUser*>& lineup, bool registrationOpen,
                          const QString& groupMoney)
{
    // The order of the tests matters: each message assumes that the earlier conditions hold, and
    // branch is not read until it is known to exist.
    if (!branchRow)
        return lang.USGP_CNT_SCRNOBCH;
    if (!branch)
        return lang.USGP_CNT_SCRDATALOSE;
    if (!scoreMayRegister(branch->gunit_cnt_scr.ctgrp_cntstus))
        return lang.USGP_CNT_SCRBHICT;
    // The size is compared before the entries are looked at, so 4 known members and 5 with an
    // unknown one get different messages.
    if (lineup.size() != ScoreLineup)
        return KQFillTemplate(lang.USGP_CNT_SCRUSNCT, {QString::number(ScoreLineup)});
    if (!registrationOpen)
        return lang.ZRCNT_MSG_SCRNTSTART;
    if (anyMissing(lineup))
        return lang.USGP_CNT_SCRDATALOSE;
    // A branch of level 5 pays the fee of level 4, the highest the fee table has.
    qint32 mnytype = 3;
    const qint64 fee =
        get_GrpScrCntFee(rules, std::min(branch->gunit_level, qint32(4)), branch->gunit_chstype, mnytype);
    // A money text that does not parse counts as 0, so it is refused whenever the fee is above 0.
    bool ok = false;
    qint64 money = groupMoney.toLongLong(&ok);
    if (!ok)
        money = 0;
    // Money equal to the fee is enough: with a fee of 500, 499 is refused and 500 passes. The
    // message names the fee and the money type.
    if (money < fee)
        return KQFillTemplate(lang.ZRCNT_GRPCNTMNY_NOTEGHMSG, {QString::number(fee), get_MnyTypeName(3)});
    return {};
}

QString scoreCancelRefusal(const TKQGOLangDic& lang, bool branchRow, const KQUsGrp_GUnit* branch, bool registrationOpen)
{
    if (!branchRow)
        return lang.USGP_CNT_SCRCNCELERR;
    if (!branch)
        return lang.USGP_CNT_SCRDATALOSE;
    // The branch must still be waiting, state 0; once the state has moved on the entry can no
    // longer be withdrawn here.
    if (!scoreMayCancel(branch->gunit_cnt_scr.ctgrp_cntstus))
        return lang.USGP_CNT_SCRBHICT;
    if (!registrationOpen)
        return lang.ZRCNT_MSG_SCRNTSTART;
    return {};
}

QString leagueApplyRefusal(const TKQGOLangDic& lang, bool contestRow, const TKQZRContestInfo* contest, bool branchRow,
                           const KQUsGrp_GUnit* branch)
{
    if (!contestRow)
        return lang.USGP_CNT_JSMSTSEL;
    // A chosen row with no record means lost data, which has a message of its own. This test and
    // the one for the branch must stay ahead of the comparisons, which read both records.
    if (!contest)
        return lang.USGP_CNT_SCRDATALOSE;
    if (!branchRow)
        return lang.USGP_CNT_SCRNOBCH;
    if (!branch)
        return lang.USGP_CNT_SCRDATALOSE;
    if (branch->gunit_chstype != contest->zrcnt_chstype)
        return lang.USGP_CNT_JSCHSNEQ;
    // Level and chess type are tested again here, although leagueBranches already filters by them,
    // so the request does not depend on the list being up to date.
    if (!is_GrpLevelFitJSCnt(contest->zrcnt_level, branch->gunit_level))
        return lang.USGP_CNT_JSLEVNEQ;
    // Looks at this branch's own entries only; leagueApplyEnabled is the test that covers the
    // group's other branches.
    if (branch->get_JSCntPtpInfo(contest->zrcnt_seqid))
        return lang.USGP_CNT_JSBCHBIN;
    return {};
}

QString rosterApplyRefusal(const TKQGOLangDic& lang, bool contestRow, const TKQZRContestInfo* contest,
                           const KQUsGrp_GUnit* branch, const QList<const KQUsGrp_GUser*>& roster)
{
    if (!contestRow)
        return lang.USGP_CNT_JSMSTSEL;
    if (!contest)
        return lang.USGP_CNT_SCRDATALOSE;
    if (!branch)
        return lang.USGP_CNT_NOBCHINCNT;
    // As for the score contest, the number is checked first and unknown members after it, here
    // against LeagueRoster.
    if (roster.size() != LeagueRoster)
        return KQFillTemplate(lang.USGP_CNT_JSUSNCT, {QString::number(LeagueRoster)});
    if (anyMissing(roster))
        return lang.USGP_CNT_SCRDATALOSE;
    return {};
}

QStringList memoNote(const QString& text)
{
    return {QString(), QStringLiteral("    ") + text};
}

TRosterView rosterView(const TKQGOLangDic& lang, TKQUserGroup& model, TKQZRContestInfo* contest, bool anyContest,
                       qint32 ownGroupId)
{
    // Each early return leaves listMembers false, so the page shows a note and offers nobody. The
    // tests go from the outside in: a contest exists, one is chosen, the group is entered, the
    // stage fits, a pairing exists and its state is right.
    TRosterView v;
    if (!anyContest) {
        v.memo = memoNote(lang.ZRCNT_EMPTY_JSGRP);
        return v;
    }
    if (!contest) {
        v.memo = memoNote(lang.USGP_CNT_OPMSTSELCNT);
        return v;
    }
    // The call also hands back the entered branch through v.branch, which the roster heading below
    // relies on. The branch stays set in the later early returns, so a caller must go by
    // listMembers and not by branch to know whether choosing is possible.
    const TKQZRCntGroupPtPInfo* entry = model.get_BchGrpJSPtpInfo(contest->zrcnt_seqid, &v.branch);
    if (!entry) {
        v.memo = memoNote(lang.USGP_CNT_NOBCHINCNT);
        return v;
    }
    if (contest->zrcnt_nowstage == 2) {
        v.memo = memoNote(lang.USGP_CNT_CTBERGSTG);
        return v;
    }
    // Stage 2 has its own note above; any other stage but 3 ends here.
    if (contest->zrcnt_nowstage != 3) {
        v.memo = memoNote(lang.USGP_CNT_CTNOTGMTG);
        return v;
    }
    // The lookup takes the own group's id, not a branch id, whatever the method's name suggests.
    const TKQZRCntGrpVsTableInfo* pair = contest->get_OneGRPVtInfo_ByBch(ownGroupId);
    if (!pair) {
        v.memo = memoNote(lang.USGP_CNT_VTBNOTRTG);
        return v;
    }
    // From here on the memo opens with the pairing's description, so the notes below are appended
    // instead of replacing it.
    v.memo << pair->get_DscbNoteString_ForMemo() << QStringLiteral("=========");
    if (pair->gpvt_gmstus == 8) {
        v.memo << memoNote(lang.USGP_CNT_VTBEMPWIN);
        return v;
    }
    // State 8 has been answered above, so state 1 is the only one that goes on to the roster.
    if (pair->gpvt_gmstus != 1) {
        v.memo << memoNote(lang.USGP_CNT_VTBNOTRTG);
        return v;
    }
    if (entry->ctgrp_uslst.isEmpty())
        v.memo << memoNote(lang.USGP_CNT_BHCNTUSLSTEPT);
    else {
        v.memo << QStringLiteral("【 ") + v.branch->gunit_name + QStringLiteral(" 】") << lang.USGP_CNT_BHCNTUSLST
               << QStringLiteral("=========") << QString();
        // Names are looked up afresh, and an id without a member record gets no line.
        for (const QString& id : entry->ctgrp_uslst)
            if (const KQUsGrp_GUser* u = model.getUserRcd(id))
                v.memo << QStringLiteral("【 ") + u->guser_name + QStringLiteral(" 】");
    }
    // Set for an empty and a filled roster alike, so a roster already sent can be chosen anew
    // while the pairing is in state 1.
    v.listMembers = true;
    return v;
}

QList<const TKQBchCntGmInfo*> roundsInOrder(const TKQGrpBchCntClrInfo& rec)
{
    QList<const TKQBchCntGmInfo*> out;
    // The loop variable must stay a reference: its address is kept, and a copy would be gone after
    // each pass. The pointers lead into rec.rndlist, so rec has to outlive the result and stay
    // unchanged.
    for (const TKQBchCntGmInfo& r : rec.rndlist)
        out.append(&r);
    // Rounds 1, 3, 2 come out as 3, 2, 1. The stable sort leaves entries with the same round
    // number in their stored order.
    std::stable_sort(out.begin(), out.end(),
                     [](const TKQBchCntGmInfo* a, const TKQBchCntGmInfo* b) { return a->cnt_rnd > b->cnt_rnd; });
    return out;
}

QList<TRoundRow> roundRows(const TKQGOLangDic& lang, const TKQGrpBchCntClrInfo& rec, qint32 ownGroupId,
                           const std::function<QString(qint32)>& groupName)
{
    QList<TRoundRow> rows;
    // Goes through roundsInOrder without skipping anything, so row i belongs to element i of that
    // list and a chosen row can be traced back to its round.
    for (const TKQBchCntGmInfo* r : roundsInOrder(rec)) {
        TRoundRow row;
        row.round = r->cnt_rnd;
        // A round whose opponent is the own group stands for a bye; the row keeps groupId -1 and
        // empty names.
        if (r->chg_grpid == ownGroupId) {
            // No opponent: a bye.
            row.result = lang.ZRCNT_VTBST_8;
        } else {
            row.branch = r->chg_bchnm;
            row.groupId = r->chg_grpid;
            // Calling an empty std::function would throw, so without a lookup the group name is
            // left empty. The result text then gets the same empty name.
            row.group = groupName ? groupName(r->chg_grpid) : QString();
            row.result = KQBchRoundResult(lang, *r, row.group);
        }
        rows.append(row);
    }
    return rows;
}

QStringList branchMemo(const TKQGOLangDic& lang, const TKQGrpBchCntClrInfo& rec)
{
    return {
        QStringLiteral("========="), lang.USGP_CNT_BCHCTNAME + QStringLiteral(": ") + rec.bch_name,
        QStringLiteral("---------"), lang.USGP_CNT_BCHCNTSCR + QStringLiteral(": ") + QString::number(rec.bch_score),
        QStringLiteral("---------"), lang.USGP_CNT_BCHCNTSEQ + QStringLiteral(": ") + QString::number(rec.bch_nowseq)};
}

QList<QStringList> gameRows(const TKQGOLangDic& lang, const TKQBchCntGmInfo& round)
{
    QList<QStringList> rows;
    // Rows keep the order of gmlist, so a row number is also the index of its game.
    for (const TKQBchUsGmInfo& g : round.gmlist)
        rows.append({g.bchus_nick, g.chgus_nick, KQBchUsGmResult(lang, g)});
    return rows;
}

QList<QStringList> groupHistoryRows(const TKQGOLangDic& lang, const TKQGrpCntHisInfo& h)
{
    const auto n = [](qint32 v) { return QString::number(v); };
    // The order is fixed: first the ScrCnt counts, then JSCnt, then OthCnt, each for GO, CC and
    // IC. Every row is shown, zero counts included.
    return {{lang.ZRCNT_GPPSCT_GO, n(h.ChmpCount_ScrCnt_GO)}, {lang.ZRCNT_GPPSCT_CC, n(h.ChmpCount_ScrCnt_CC)},
            {lang.ZRCNT_GPPSCT_IC, n(h.ChmpCount_ScrCnt_IC)}, {lang.ZRCNT_GPJSCT_GO, n(h.ChmpCount_JSCnt_GO)},
            {lang.ZRCNT_GPJSCT_CC, n(h.ChmpCount_JSCnt_CC)},  {lang.ZRCNT_GPJSCT_IC, n(h.ChmpCount_JSCnt_IC)},
            {lang.ZRCNT_GPOTCT_GO, n(h.ChmpCount_OthCnt_GO)}, {lang.ZRCNT_GPOTCT_CC, n(h.ChmpCount_OthCnt_CC)},
            {lang.ZRCNT_GPOTCT_IC, n(h.ChmpCount_OthCnt_IC)}};
}

QList<QStringList> branchChampionRows(const TKQGOLangDic& lang, const TKQBnchCntScrHisInfo& b)
{
    const auto n = [](qint32 v) { return QString::number(v); };
    return {{lang.ZRCNT_GPPSCT_CAP, n(b.ChmpCount_ScrCnt)},
            {lang.ZRCNT_GPJSCT_CAP, n(b.ChmpCount_JSCnt)},
            {lang.ZRCNT_GPOTCT_CAP, n(b.ChmpCount_OthCnt)}};
}

QList<QStringList> branchScoreRows(const TKQGOLangDic& lang, const TKQBnchCntScrHisInfo& b)
{
    const auto n = [](qint32 v) { return QString::number(v); };
    // After the caption come wins, losses and draws, in this order; the table's column headings
    // have to match it.
    return {{lang.ZRCNT_GPPSCT_CAP, n(b.ScrCntCout_Win), n(b.ScrCntCout_Fail), n(b.ScrCntCout_Stdoff)},
            {lang.ZRCNT_GPJSCT_CAP, n(b.JSCntCout_Win), n(b.JSCntCout_Fail), n(b.JSCntCout_Stdoff)},
            {lang.ZRCNT_GPOTCT_CAP, n(b.OthCntCout_Win), n(b.OthCntCout_Fail), n(b.OthCntCout_Stdoff)}};
}

QString historyNote(const TKQGOLangDic& lang, bool historyCame, bool branchShown)
{
    // Waiting goes first: until the history has come the note stays, even if a branch is already
    // shown.
    if (!historyCame)
        return lang.CAP_WAITMSG_DATAREQ;
    return branchShown ? QString() : lang.USGP_CNT_HSBCHSELNOTE;
}

} // namespace TKQGrpJnCntRules
