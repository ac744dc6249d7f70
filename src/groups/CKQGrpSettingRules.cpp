/*
 * Keeps pointer indexes over the own group's members and branches, checks planned requests against
 * them and the model, and moves entries between the indexes once a change is confirmed. NormUser,
 * DpMng and BchMng sort members by role, while SMap_BchUser cuts across them and holds those in
 * the default branch, id 0. The checks change nothing. The indexes don't own their records, so an
 * entry has to leave them before the model frees what it points to.
 */
#include "groups/CKQGrpSettingRules.h"

#include "core/CKQGoLogicDef.h"
#include "core/CKQGoUtils.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

// Both arguments are kept as references, so they must outlive this object.
TKQGrpSettingRules::TKQGrpSettingRules(const TKQGOLangDic& lang, TKQUserGroup& model) : m_lang(lang), m_model(model)
{
    reload();
}

void TKQGrpSettingRules::reload()
{
    // Clearing first drops pointers to records the model may no longer hold.
    SMap_NormUser.clear();
    SMap_DpMng.clear();
    SMap_BchMng.clear();
    SMap_BchUser.clear();
    SMap_BnchInfo.clear();
    m_model.get_AllUserInfoList(SMap_NormUser, SMap_DpMng, SMap_BchMng, SMap_BchUser);
    // The default branch, id 0, stays out of the index, so an empty SMap_BnchInfo means that no
    // other branch exists; noBranchText relies on this.
    for (KQUsGrp_GUnit* b : m_model.get_GroupAllBranch())
        if (b->gunit_id != 0)
            SMap_BnchInfo.insert(b->gunit_id, b);
}

TKQGrpSettingRules::TPages TKQGrpSettingRules::pagesFor(bool plainMember, bool branchManager, bool deputy)
{
    // The flags are tested in order, so plainMember outranks branchManager, which outranks deputy.
    // With all three false every page is visible and selected keeps its default, Deputies.
    TPages p;
    if (plainMember) {
        p.close = true;
        return p;
    }
    if (branchManager) {
        p.visible = {BranchMembers};
        p.selected = BranchMembers;
        return p;
    }
    if (!deputy) {
        p.visible = {Deputies, Removal, Branches, BranchMembers, BranchManager, Rename, GroupMail};
        return p;
    }
    p.visible = {Branches, BranchMembers, BranchManager, GroupMail};
    p.selected = Branches;
    return p;
}

QString TKQGrpSettingRules::deputyNote() const
{
    return KQFillTemplate(m_lang.USGP_ST_DMNOTE, {QString::number(DeputyLimit)});
}

QString TKQGrpSettingRules::checkAppoint(const QStringList& usids) const
{
    // One office holder among the ids refuses the whole list; ids the model doesn't know are
    // passed over. The number of deputies is held down by canChooseDeputy, not here.
    for (const QString& id : usids) {
        const KQUsGrp_GUser* u = m_model.getUserRcd(id);
        if (u && (u->usType_IsBhMng() || u->usType_IsDpMng() || u->usType_IsCrt()))
            return m_lang.USGP_ERR_DPMNGNOTBHMNG;
    }
    return {};
}

QString TKQGrpSettingRules::checkTickOff(const QStringList& usids) const
{
    for (const QString& id : usids) {
        const KQUsGrp_GUser* u = m_model.getUserRcd(id);
        if (u && (u->usType_IsBhMng() || u->usType_IsDpMng() || u->usType_IsCrt()))
            return m_lang.USGP_ERR_MNGCNOTTICKOFF;
    }
    return {};
}

QString TKQGrpSettingRules::checkNewBranch(const QString& name) const
{
    // The name is judged before the count, so a bad name is reported even when the group is full.
    // At a count of 4 a new branch passes and makes 5; at 5 it is refused.
    if (const QString error = checkRename(name); !error.isEmpty())
        return error;
    if (m_model.get_BnchCount_ExtDft() >= BranchLimit)
        return KQFillTemplate(m_lang.USGP_MSG_BCHNMCTLMT, {QString::number(BranchLimit)});
    return {};
}

QString TKQGrpSettingRules::checkDeleteBranch(qint32 bchid) const
{
    const KQUsGrp_GUnit* b = SMap_BnchInfo.value(bchid);
    if (!b)
        return {};
    // Statuses 0, 4 and 7 refuse by themselves; with any other, gunit_jscnt_list must also be
    // empty.
    const qint32 status = b->gunit_cnt_scr.ctgrp_cntstus;
    if (status == 0)
        return m_lang.USGP_MSG_BCHRGSSCR;
    if (status == 4 || status == 7)
        return m_lang.USGP_MSG_BCHINSCR;
    if (!b->gunit_jscnt_list.isEmpty())
        return m_lang.USGP_MSG_BCHRGSJS;
    return {};
}

QString TKQGrpSettingRules::checkRename(const QString& name) const
{
    // Only the outer blanks go and the comparison is case-sensitive: " Red " clashes with an
    // existing "Red", while "red" passes.
    const QString n = name.trimmed();
    if (n.isEmpty())
        return m_lang.USGP_ERR_GPBCHNAMEEMP;
    for (const KQUsGrp_GUnit* b : SMap_BnchInfo)
        if (b->gunit_name == n)
            return KQFillTemplate(m_lang.USGP_ERR_GPBCHDUPNM, {n});
    return {};
}

TKQGrpSettingRules::TCheck TKQGrpSettingRules::checkBranchManager(const QStringList& managerIds, int memberRows) const
{
    // An empty manager list is a revocation and is sent only if memberRows isn't 0. A single id
    // must belong to someone without office: the creator, a deputy and a member who already
    // manages a branch are refused, and an id unknown to the model ends with no message and send
    // false.
    if (managerIds.isEmpty() && memberRows == 0)
        return {m_lang.USGP_MSG_BCHUSNONENOTADM};
    if (managerIds.size() > 1)
        return {KQFillTemplate(m_lang.USGP_MSG_BCHADMINSETNOTE, {QStringLiteral("1")})};
    if (managerIds.isEmpty())
        return {{}, true};
    const KQUsGrp_GUser* u = m_model.getUserRcd(managerIds.first());
    if (!u)
        return {};
    if (u->usType_IsCrt() || u->usType_IsDpMng())
        return {m_lang.USGP_ERR_DPMNGNOTBHMNG};
    if (u->usType_IsBhMng())
        return {KQFillTemplate(m_lang.USGP_MSG_BCHADMINSETPMTDP, {u->guser_id})};
    return {{}, true};
}

namespace {
// Any kind other than 1 or 2 reads guser_scoreGO. scoreNote and checkJoinMember both come through
// here, so the score shown is the score tested.
qint32 scoreFor(const KQUsGrp_GUser& u, qint32 kind)
{
    return kind == 1 ? u.guser_scoreCC : kind == 2 ? u.guser_scoreIC : u.guser_scoreGO;
}
} // namespace

TKQGrpSettingRules::TBranchState TKQGrpSettingRules::branchState(qint32 bchid,
                                                                 const TKQZRContestDftRuleObj& rules) const
{
    TBranchState st;
    const KQUsGrp_GUnit* b = m_model.getUnitRcd(bchid);
    if (!b)
        return st;
    st.bchid = bchid;
    st.kind = b->gunit_chstype;
    st.kindText = TKQZRUsGroupUtils::get_ChsTypeString(m_lang, b->gunit_chstype);
    TKQZRUsGroupUtils::get_GpLevUsScoreRng(rules, b->gunit_level, st.min, st.max);
    // %2% and %3% are filled once per branch, while %1% stays open for checkJoinMember to put in
    // each member's name.
    st.outOfRange = QString(m_lang.USGP_ERR_USSCORENOTINGPLEV2)
                        .replace(QStringLiteral("%2%"), st.kindText)
                        .replace(QStringLiteral("%3%"), get_ScrRangeShowStr(st.min, st.max));
    return st;
}

QString TKQGrpSettingRules::scoreNote(const KQUsGrp_GUser& u, const TBranchState& st) const
{
    if (!u.guser_scoreIni)
        return m_lang.ZRCNT_USSCOR_NOTINI;
    return st.kindText + QStringLiteral(" : ") + QString::number(scoreFor(u, st.kind));
}

QString TKQGrpSettingRules::checkJoinMember(const KQUsGrp_GUser& u, const TBranchState& st, int rows) const
{
    // Fullness is reported before anything about the score. With 8 rows a ninth member still fits;
    // with 9 he is refused.
    if (rows >= BranchMembersLimit)
        return KQFillTemplate(m_lang.USGP_MSG_BCHUSERLIMITNOTE, {QString::number(BranchMembersLimit)});
    if (!u.guser_scoreIni)
        return KQFillTemplate(m_lang.USGP_ERR_USSCORENOTINI, {u.guser_name});
    const qint32 score = scoreFor(u, st.kind);
    // Both ends of the range belong to it: with min 10 and max 20, scores 10 and 20 pass and 21 is
    // refused. The text is copied first because replace edits in place and the next member needs
    // %1% again.
    if (st.bchid < 0 || score < st.min || score > st.max)
        return QString(st.outOfRange).replace(QStringLiteral("%1%"), u.guser_name);
    return {};
}

QString TKQGrpSettingRules::checkLeave(const QStringList& usids) const
{
    // Only branch managers are held back; unlike in checkTickOff, a deputy may be moved.
    for (const QString& id : usids) {
        const KQUsGrp_GUser* u = m_model.getUserRcd(id);
        if (u && u->usType_IsBhMng())
            return m_lang.USGP_ERR_BHADMINNOTMV;
    }
    return {};
}

void TKQGrpSettingRules::bch_BchUsMoveToOther(const QStringList& usids, qint32 srcbchid)
{
    // srcbchid is the branch being left. Leaving branch 0 takes the members out of the default
    // index, and leaving any other puts them into it.
    for (const QString& id : usids) {
        if (srcbchid == 0)
            SMap_BchUser.remove(id);
        else if (KQUsGrp_GUser* u = m_model.getUserRcd(id))
            SMap_BchUser.insert(id, u);
    }
}

QString TKQGrpSettingRules::mailFeeNote(qint32 freect, qint32 fee, const QString& feeText) const
{
    if (fee <= 0)
        return {};
    const QString sp = QStringLiteral(" ");
    return QStringLiteral("    ") +
           KQFillTemplate(m_lang.UMIL_GPMNT2, {sp + QString::number(freect) + sp,
                                               sp + KQFillTemplate(m_lang.SMAIL_RWD_COP, {feeText}) + sp});
}

QString TKQGrpSettingRules::checkGroupMail(int recipients, qint32 freect, qint32 fee, const QString& fund) const
{
    if (recipients <= 0)
        return m_lang.USGP_MSG_NULLNT;
    // freect is a threshold, not a deduction: above it every recipient is paid for. With 12
    // recipients, freect 10 and fee 5, the cost is 60, not 10; with 10 recipients it is nothing.
    if (recipients <= freect || fee <= 0)
        return {};
    // Widened before multiplying, so a large product can't overflow 32 bits.
    const qint64 cost = qint64(recipients) * fee;
    bool ok = false;
    qint64 have = fund.toLongLong(&ok);
    // An unreadable fund counts as 0, and as the cost is at least 1 here, the mail is refused.
    if (!ok)
        have = 0;
    if (have < cost)
        return KQFillTemplate(m_lang.UMIL_GPMNT3,
                              {KQFillTemplate(m_lang.SMAIL_RWD_COP, {TKQGoUtils::to_splitMoneyStr(cost)})});
    return {};
}

QString TKQGrpSettingRules::mailResultText(qint32 retcode, qint32 csmcount, const QString& error) const
{
    if (retcode != 0)
        return error;
    return KQFillTemplate(m_lang.UMIL_GPMNT4,
                          {KQFillTemplate(m_lang.SMAIL_RWD_COP, {TKQGoUtils::to_splitMoneyStr(csmcount)})});
}

void TKQGrpSettingRules::bch_BchAdminSet(const QString& previous, const QString& now)
{
    if (previous == now)
        return;
    // Only the role indexes change; SMap_BchUser stays as it is, since a change of office moves
    // nobody between branches here.
    if (KQUsGrp_GUser* u = previous.isEmpty() ? nullptr : m_model.getUserRcd(previous)) {
        SMap_BchMng.remove(previous);
        SMap_NormUser.insert(previous, u);
    }
    if (KQUsGrp_GUser* u = now.isEmpty() ? nullptr : m_model.getUserRcd(now)) {
        SMap_NormUser.remove(now);
        SMap_BchMng.insert(now, u);
    }
}

void TKQGrpSettingRules::usTypeSet_DpMng(const QStringList& usids, bool isset)
{
    auto& from = isset ? SMap_NormUser : SMap_DpMng;
    auto& to = isset ? SMap_DpMng : SMap_NormUser;
    // take gives null for an id that isn't in the source index, so a repeated confirmation changes
    // nothing.
    for (const QString& id : usids)
        if (KQUsGrp_GUser* u = from.take(id))
            to.insert(id, u);
}

void TKQGrpSettingRules::usUser_Delete(const QStringList& usids)
{
    // Works by id alone, without the model, so it doesn't matter whether the records still exist.
    for (const QString& id : usids) {
        SMap_NormUser.remove(id);
        SMap_BchUser.remove(id);
    }
}

bool TKQGrpSettingRules::usNewUser_ComIn(const QString& usid)
{
    KQUsGrp_GUser* u = m_model.getUserRcd(usid);
    // A second arrival of the same id leaves the indexes alone and returns false.
    if (!u || SMap_NormUser.contains(usid))
        return false;
    SMap_NormUser.insert(usid, u);
    SMap_BchUser.insert(usid, u);
    return true;
}

void TKQGrpSettingRules::usNewUser_DoDel(const QString& usid)
{
    // The role is read from the record to find the right index, which is why the record must still
    // exist.
    const KQUsGrp_GUser* u = m_model.getUserRcd(usid);
    if (!u)
        return;
    if (u->usType_IsCrt())
        return;
    if (u->usType_IsDpMng()) {
        SMap_DpMng.remove(usid);
        SMap_BchUser.remove(usid);
    } else if (u->usType_IsBhMng()) {
        SMap_BchMng.remove(usid);
    } else {
        SMap_NormUser.remove(usid);
        SMap_BchUser.remove(usid);
    }
}

bool TKQGrpSettingRules::bch_AddOne(qint32 bchid)
{
    KQUsGrp_GUnit* b = m_model.getUnitRcd(bchid);
    // The model must already hold the branch. Id 0 is refused to keep the default branch out of
    // the index.
    if (!b || bchid == 0 || SMap_BnchInfo.contains(bchid))
        return false;
    SMap_BnchInfo.insert(bchid, b);
    return true;
}

void TKQGrpSettingRules::bch_DelOne(qint32 bchid)
{
    if (bchid == 0)
        return;
    SMap_BnchInfo.remove(bchid);
    // Only members the model still lists under bchid are moved. The manager ends up in both
    // SMap_NormUser and SMap_BchUser.
    for (KQUsGrp_GUser* u : m_model.get_AllBnchUser(bchid)) {
        if (KQUsGrp_GUser* m = SMap_BchMng.take(u->guser_id))
            SMap_NormUser.insert(m->guser_id, m);
        SMap_BchUser.insert(u->guser_id, u);
    }
}

int TKQGrpSettingRules::compareBranches(const KQUsGrp_GUnit& a, const KQUsGrp_GUnit& b, int column)
{
    // Compares instead of subtracting, which could overflow for values far apart.
    const auto cmp = [](qint32 x, qint32 y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (column) {
    case 0:
        return cmp(a.gunit_id, b.gunit_id);
    case 1:
        return a.gunit_name.compare(b.gunit_name, Qt::CaseInsensitive);
    case 2:
        return cmp(a.gunit_chstype, b.gunit_chstype);
    case 3:
        return cmp(a.gunit_level, b.gunit_level);
    default:
        return 0;
    }
}

QList<int> TKQGrpSettingRules::matches(const QStringList& nicks, const QString& text)
{
    QList<int> r;
    // Empty text is contained in every nickname and so matches all rows.
    for (int i = 0; i < nicks.size(); ++i)
        if (nicks[i].contains(text, Qt::CaseSensitive))
            r.append(i);
    return r;
}

QString TKQGrpSettingRules::noBranchText(Page page, bool deputy) const
{
    // The other pages get no text even in a group without branches.
    if (!SMap_BnchInfo.isEmpty() || (page != BranchMembers && page != BranchManager && page != Rename))
        return QString();
    return m_lang.get_TextByKey(
        QLatin1String(page == BranchManager && deputy ? "USGP_MSG_BHNONETOADM" : "USGP_MSG_BHNONE"));
}
