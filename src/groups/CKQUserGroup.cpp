/*
 * Holds a group's branches and members with their online state, and answers rule questions on
 * branch levels, chess types and score ranges. The model keeps the records in m_units and m_users,
 * the branch order in m_tree, and the ordered member ids of each branch in m_nodes, where online
 * members go to the front, the own user first, and offline ones to the end. IniKQGroup loads
 * everything at once and later calls change single entries. Changes end in notify(), which
 * recounts before it calls the listener. Unit 0 is the default branch that takes in members of
 * deleted ones.
 */
#include "groups/CKQUserGroup.h"

#include "contest/CKQZRContestDftRuleObj.h"
#include "core/CKQGoLogicDef.h"
#include "core/CKQStrUtils.h"
#include "resources/CKQGOLangDic.h"

// ---------------------------------------------------------------- rules

int TKQZRUsGroupUtils::get_BchCheImgIdx(const KQUsGrp_GUnit& b)
{
    // Types 0, 1 and 2 give images 2, 3 and 4; any other type gives -1 for no image.
    return b.gunit_chstype >= 0 && b.gunit_chstype <= 2 ? 2 + b.gunit_chstype : -1;
}

QString TKQZRUsGroupUtils::get_ZRGPBchLevelString(const TKQGOLangDic& lang, qint32 level)
{
    // Pointers, so that only the chosen text is copied. Level 1 is entry 0 and level 5 entry 4;
    // other levels give an empty string.
    const QString* texts[] = {&lang.USGP_LEVEL_1, &lang.USGP_LEVEL_2, &lang.USGP_LEVEL_3, &lang.USGP_LEVEL_4,
                              &lang.USGP_LEVEL_5};
    return level >= 1 && level <= 5 ? *texts[level - 1] : QString();
}

QString TKQZRUsGroupUtils::get_ChsTypeString(const TKQGOLangDic& lang, qint32 chstype)
{
    switch (chstype) {
    case 0:
        return lang.CAP_CPGO;
    case 1:
        return lang.CAP_CPCCHS;
    case 2:
        return lang.CAP_CPICHS;
    default:
        return {};
    }
}

// Level is the row number itself, so row 0 is never read. Levels outside 1 to 4 give -1 for both
// ends, and this includes level 5, which has a name but no range.
void TKQZRUsGroupUtils::get_GpLevUsScoreRng(const TKQZRContestDftRuleObj& rules, qint32 level, qint32& min, qint32& max)
{
    if (level < 1 || level > 4) {
        min = max = -1;
        return;
    }
    min = rules.gctscr_range[level][0];
    max = rules.gctscr_range[level][1];
}

QString TKQZRUsGroupUtils::get_GpLevScRngShowStr(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules,
                                                 qint32 level)
{
    qint32 min = 0, max = 0;
    get_GpLevUsScoreRng(rules, level, min, max);
    // Equal ends give no text, which also covers the -1 and -1 of a level without a range.
    return min == max ? QString() : KQFillTemplate(lang.USGP_CNT_GPLVSCRRG, {get_ScrRangeShowStr(min, max)});
}

bool TKQZRUsGroupUtils::user_CanInBranchToCnt(const TKQZRContestDftRuleObj& rules, const KQUsGrp_GUser* member,
                                              const KQUsGrp_GUnit* branch)
{
    // A member whose guser_scoreIni is not set cannot pass, whatever the scores hold.
    if (!member || !branch || !member->guser_scoreIni)
        return false;
    qint32 score = 0;
    // The branch's chess type picks which of the member's three scores counts.
    switch (branch->gunit_chstype) {
    case 0:
        score = member->guser_scoreGO;
        break;
    case 1:
        score = member->guser_scoreCC;
        break;
    case 2:
        score = member->guser_scoreIC;
        break;
    default:
        return false;
    }
    qint32 min = 0, max = 0;
    get_GpLevUsScoreRng(rules, branch->gunit_level, min, max);
    // Both ends belong to the range. For a level without a range the ends are -1, so a score of 0
    // or more fails.
    return min <= score && score <= max;
}

// ---------------------------------------------------------------- the model

TKQUserGroup::TKQUserGroup(THost host) : m_host(std::move(host)) {}

// Either the id or the nick is enough. An empty own id or nick never matches; otherwise, before
// login, members with empty fields would pass as the own user.
bool TKQUserGroup::isOwn(const KQUsGrp_GUser& u) const
{
    const QString id = m_host.ownId ? m_host.ownId() : QString();
    const QString nick = m_host.ownNick ? m_host.ownNick() : QString();
    return (!id.isEmpty() && u.guser_id == id) || (!nick.isEmpty() && u.guser_name == nick);
}

void TKQUserGroup::recount()
{
    UsCount_All = int(m_users.size());
    UsCount_Cnt = 0;
    for (const auto& [id, u] : m_users)
        if (u->guser_iscnt)
            ++UsCount_Cnt;
}

// The counts are brought up to date before the callback, so a listener that reads them or
// get_GrpShowCap sees the new state.
void TKQUserGroup::notify()
{
    recount();
    if (changed)
        changed();
}

void TKQUserGroup::removeNode(const QString& usid)
{
    // Searches every branch, not just the member's own, so it also works after guser_gunit has
    // been changed.
    for (QStringList& ids : m_nodes)
        ids.removeAll(usid);
}

void TKQUserGroup::placeNode(const KQUsGrp_GUser& u)
{
    // Taken out first, so a member stands in one place only and the call can be repeated after a
    // change of state or branch.
    removeNode(u.guser_id);
    // A member whose branch has no node stays in m_users but has no place in the tree. Testing
    // first also keeps the index operator from creating a node for an unknown branch.
    if (!m_nodes.contains(u.guser_gunit))
        return;
    QStringList& ids = m_nodes[u.guser_gunit];
    // Set guser_iscnt before calling, as it decides the end. An online member lands in front of
    // the own user too, which is why callers follow up with ownFirst.
    if (u.guser_iscnt)
        ids.prepend(u.guser_id);
    else
        ids.append(u.guser_id);
}

// Restores the own user's first place after others were put in front: with "own, a" listed, b
// coming online gives "b, own, a", and this makes it "own, b, a". Nothing changes if the own user
// is not in the branch.
void TKQUserGroup::ownFirst(qint32 bchid)
{
    if (!m_nodes.contains(bchid))
        return;
    QStringList& ids = m_nodes[bchid];
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const KQUsGrp_GUser* u = m_users.count(ids[i]) ? m_users.at(ids[i]).get() : nullptr;
        if (u && isOwn(*u)) {
            ids.move(i, 0);
            return;
        }
    }
}

QString TKQUserGroup::IniKQGroup(qint32 gid, const QString& gname, qint32 glevel, const QList<KQUsGrp_GUnit>& branches,
                                 const QList<KQUsGrp_GUser>& members)
{
    // Set even if the load fails below; InCome_GrpUser and OutLeave_GrpUser ignore events until
    // then.
    is_RcGpInfo = true;
    try {
        // Built beside the model; it replaces the model only once it is whole.
        TState next;
        // The default branch goes in first, so it heads the tree, and a listed branch with id 0 is
        // skipped as a duplicate.
        auto dft = std::make_unique<KQUsGrp_GUnit>();
        dft->gunit_id = 0;
        dft->gunit_name = m_host.defaultBranchName ? m_host.defaultBranchName() : QString();
        next.units.emplace(0, std::move(dft));
        next.tree.append(0);
        next.nodes.insert(0, {});
        for (const KQUsGrp_GUnit& b : branches) {
            if (next.units.count(b.gunit_id))
                continue;
            next.units.emplace(b.gunit_id, std::make_unique<KQUsGrp_GUnit>(b));
            next.tree.append(b.gunit_id);
            next.nodes.insert(b.gunit_id, {});
        }
        // Remembered so that the own user can be left out of the ordering and put in front at the
        // very end.
        QString ownId;
        for (const KQUsGrp_GUser& m : members) {
            const bool online = m_host.lobbyKnows && m_host.lobbyKnows(m.guser_id);
            if (next.users.count(m.guser_id)) {
                // Listed again: one member, the later online state.
                next.users[m.guser_id]->guser_iscnt = online || isOwn(*next.users[m.guser_id]);
                continue;
            }
            auto u = std::make_unique<KQUsGrp_GUser>(m);
            u->guser_iscnt = online;
            if (isOwn(*u)) {
                // The own user counts as online even if the lobby does not know the id.
                u->guser_iscnt = true;
                ownId = u->guser_id;
            }
            next.users.emplace(m.guser_id, std::move(u));
        }
        // Node order: online members first, in list order, then the offline ones.
        for (const KQUsGrp_GUser& m : members) {
            // Every listed id was stored by the loop above, so at() finds it. The stored record is
            // used, not the listed one, because a repeated id keeps the branch of its first entry.
            const KQUsGrp_GUser* u = next.users.at(m.guser_id).get();
            // Skips members of unknown branches, ids already placed because they are listed twice,
            // and the own user, who follows below.
            if (!next.nodes.contains(u->guser_gunit) || next.nodes[u->guser_gunit].contains(u->guser_id) ||
                u->guser_id == ownId)
                continue;
            if (u->guser_iscnt)
                next.nodes[u->guser_gunit].prepend(u->guser_id);
            else
                next.nodes[u->guser_gunit].append(u->guser_id);
        }
        if (!ownId.isEmpty() && next.nodes.contains(next.users.at(ownId)->guser_gunit))
            next.nodes[next.users.at(ownId)->guser_gunit].prepend(ownId);
        // Another group's histories are not this one's.
        if (gid != group_id)
            GpFnd_Mnger.ini_allInfo();
        // Set after the comparison above, which still needs the old group_id to tell a reload of
        // the same group, where the histories stay, from a change of group.
        GpFnd_Mnger.group_id = gid;
        // From here the old records are destroyed, so pointers obtained earlier from getUnitRcd or
        // getUserRcd must not be used after a load.
        m_units = std::move(next.units);
        m_users = std::move(next.users);
        m_tree = std::move(next.tree);
        m_nodes = std::move(next.nodes);
        group_id = gid;
        group_name = gname;
        group_level = glevel;
    } catch (...) {
        // The old model stays as it was.
    }
    // Runs after a failed load as well; the caption returned then shows the old group's name and
    // counts.
    notify();
    return group_name + QStringLiteral(" ( ") + QString::number(UsCount_Cnt) + QStringLiteral(" / ") +
           QString::number(UsCount_All) + QStringLiteral(" )");
}

void TKQUserGroup::do_IniLoginInfo()
{
    // Zeroes the counts but keeps the records. The next notify() counts them again, while coming
    // and leaving stay ignored until IniKQGroup has run.
    UsCount_All = UsCount_Cnt = 0;
    is_RcGpInfo = false;
}

bool TKQUserGroup::AddOneUnit(const KQUsGrp_GUnit& branch)
{
    // Id 0 is reserved for the default branch, and a known id is refused rather than overwritten.
    if (branch.gunit_id == 0 || m_units.count(branch.gunit_id))
        return false;
    m_units.emplace(branch.gunit_id, std::make_unique<KQUsGrp_GUnit>(branch));
    m_tree.append(branch.gunit_id);
    m_nodes.insert(branch.gunit_id, {});
    notify();
    return true;
}

bool TKQUserGroup::DelOneUnit(qint32 bchid)
{
    // The default branch cannot be deleted, and it needs a node, because the members move there.
    if (bchid == 0 || !m_nodes.contains(0) || !m_units.count(bchid))
        return false;
    bool anyOnline = false;
    for (auto& [id, u] : m_users) {
        if (u->guser_gunit != bchid)
            continue;
        u->guser_gunit = 0;
        // The branch manager's right ends with the branch, so a former manager arrives in the
        // default branch as an ordinary member.
        if (u->usType_IsBhMng())
            u->usSet_BhMng(false);
        anyOnline = anyOnline || u->guser_iscnt;
        // Needs the new guser_gunit. It also takes the id out of the old node, so that node is
        // empty when it is removed below.
        placeNode(*u);
    }
    m_nodes.remove(bchid);
    m_tree.removeAll(bchid);
    m_units.erase(bchid);
    // Only online arrivals are put in front and can push the own user back; offline ones go to the
    // end.
    if (anyOnline)
        ownFirst(0);
    notify();
    return true;
}

bool TKQUserGroup::RenameUnitNm(qint32 bchid, const QString& name)
{
    if (bchid == 0 || !m_units.count(bchid))
        return false;
    // The record is changed in place, so the id, the order and pointers to the branch stay valid.
    m_units[bchid]->gunit_name = name;
    notify();
    return true;
}

void TKQUserGroup::bhAdmin_set(qint32 bchid, const QString& usid)
{
    KQUsGrp_GUnit* b = getUnitRcd(bchid);
    if (!b)
        return;
    const QString previous = b->gunit_mngusid;
    b->gunit_mngusid = usid;
    // The old manager is cleared before the new one is set, so naming the same user again leaves
    // the right in place. An empty usid just removes the manager, and an id that is not a member
    // is still stored in the branch.
    if (KQUsGrp_GUser* old = previous.isEmpty() ? nullptr : getUserRcd(previous))
        old->usSet_BhMng(false);
    if (KQUsGrp_GUser* now = usid.isEmpty() ? nullptr : getUserRcd(usid))
        now->usSet_BhMng(true);
    notify();
}

bool TKQUserGroup::AddOneUser(const KQUsGrp_GUser& member)
{
    // Returns true only for a new member who got a place in the tree; a known member, or one whose
    // branch has no node, gives false although the record was stored.
    if (KQUsGrp_GUser* known = getUserRcd(member.guser_id)) {
        // A known member: its record is brought up to date, its online state kept.
        const bool online = known->guser_iscnt;
        *known = member;
        // The incoming record is not the source for the online state, so the value from before the
        // assignment is put back.
        known->guser_iscnt = online;
        notify();
        return false;
    }
    auto u = std::make_unique<KQUsGrp_GUser>(member);
    u->guser_iscnt = isOwn(*u) || (m_host.lobbyKnows && m_host.lobbyKnows(u->guser_id));
    KQUsGrp_GUser* kept = u.get();
    m_users.emplace(member.guser_id, std::move(u));
    const bool hasNode = m_nodes.contains(kept->guser_gunit);
    if (hasNode) {
        placeNode(*kept);
        // An offline member was added at the end and cannot have displaced the own user.
        if (kept->guser_iscnt)
            ownFirst(kept->guser_gunit);
    }
    notify();
    return hasNode;
}

bool TKQUserGroup::DelOneUser(const QString& usid)
{
    if (!m_users.count(usid))
        return false;
    removeNode(usid);
    m_users.erase(usid);
    notify();
    return true;
}

bool TKQUserGroup::DelUsList(const QStringList& usids)
{
    if (usids.isEmpty())
        return false;
    // Unknown ids are passed over and the result is still true. The listener is called once for
    // each member removed, not once for the list.
    for (const QString& id : usids)
        DelOneUser(id);
    return true;
}

bool TKQUserGroup::MoveUserToUnit(const QString& usid, qint32 bchid)
{
    KQUsGrp_GUser* u = getUserRcd(usid);
    // False also means that nothing had to be done, as when the member is in that branch already.
    if (!u || !m_units.count(bchid) || u->guser_gunit == bchid)
        return false;
    removeNode(usid);
    u->guser_gunit = bchid;
    // The default branch has no manager, so the right is dropped on a move to it; a move between
    // other branches leaves it alone.
    if (bchid == 0 && u->usType_IsBhMng())
        u->usSet_BhMng(false);
    if (!m_nodes.contains(bchid)) {
        notify();
        return false;
    }
    placeNode(*u);
    // The own user, if online, was just put in front by placeNode, so only another online member
    // makes the correction necessary.
    if (!isOwn(*u) && u->guser_iscnt)
        ownFirst(bchid);
    notify();
    return true;
}

void TKQUserGroup::InCome_GrpUser(const QString& usid)
{
    // A host without the ownInGroup callback counts as being in the group.
    if (!is_RcGpInfo || (m_host.ownInGroup && !m_host.ownInGroup()))
        return;
    KQUsGrp_GUser* u = getUserRcd(usid);
    if (!u || u->guser_iscnt)
        return; // unknown, or online already: nothing changes
    // Set before placeNode, which reads it to choose the front of the branch; ownFirst then puts
    // the own user back ahead of the newcomer.
    u->guser_iscnt = true;
    placeNode(*u);
    ownFirst(u->guser_gunit);
    notify();
}

void TKQUserGroup::OutLeave_GrpUser(const QString& usid)
{
    if (!is_RcGpInfo)
        return;
    KQUsGrp_GUser* u = getUserRcd(usid);
    // The own user is never shown as offline, whatever the event says.
    if (!u || !u->guser_iscnt || isOwn(*u))
        return; // unknown, offline already, or the own user
    u->guser_iscnt = false;
    placeNode(*u);
    notify();
}

void TKQUserGroup::usTypeSet_DpMng(const QStringList& usids, bool isset)
{
    for (const QString& id : usids) {
        KQUsGrp_GUser* u = getUserRcd(id);
        if (!u)
            continue;
        u->usSet_DpMng(isset);
        // The host keeps its own note of the user's deputy right, so it is told when the own user
        // is in the list.
        if (isOwn(*u) && m_host.setOwnDpMng)
            m_host.setOwnDpMng(isset);
    }
    // One call for the whole list, even when no id was known.
    notify();
}

KQUsGrp_GUnit* TKQUserGroup::getUnitRcd(qint32 bchid)
{
    // Uses find, because the index operator would store an empty entry for an unknown id. The
    // record stays the model's.
    const auto it = m_units.find(bchid);
    return it == m_units.end() ? nullptr : it->second.get();
}

KQUsGrp_GUnit* TKQUserGroup::getUnitRcdByName(const QString& name)
{
    // Follows the tree order, so of two branches with the same name the one listed first is found,
    // and the default branch comes before the others.
    for (qint32 id : m_tree)
        if (m_units.count(id) && m_units[id]->gunit_name == name)
            return m_units[id].get();
    return nullptr;
}

KQUsGrp_GUser* TKQUserGroup::getUserRcd(const QString& usid)
{
    const auto it = m_users.find(usid);
    return it == m_users.end() ? nullptr : it->second.get();
}

KQUsGrp_GUser* TKQUserGroup::getUserRcdByUsNick(const QString& nick)
{
    for (auto& [id, u] : m_users)
        if (u->guser_name == nick)
            return u.get();
    return nullptr;
}

bool TKQUserGroup::getUserNickByID(const QString& usid, QString& nick) const
{
    const auto it = m_users.find(usid);
    if (it == m_users.end())
        return false;
    // Written only on success; for an unknown id the caller's nick keeps its old value.
    nick = it->second->guser_name;
    return true;
}

QStringList TKQUserGroup::getUserNickByID_List(const QStringList& usids) const
{
    QStringList out;
    QString nick;
    // Unknown ids are left out, so the result can be shorter than the input and positions need not
    // match.
    for (const QString& id : usids)
        if (getUserNickByID(id, nick))
            out.append(nick);
    return out;
}

QList<KQUsGrp_GUser*> TKQUserGroup::get_AllBnchUser(qint32 bchid) const
{
    QList<KQUsGrp_GUser*> out;
    // Goes by the members' own guser_gunit, not by the nodes, so the order is not the one shown in
    // the tree.
    for (const auto& [id, u] : m_users)
        if (u->guser_gunit == bchid)
            out.append(u.get());
    return out;
}

QList<KQUsGrp_GUnit*> TKQUserGroup::get_GroupAllBranch() const
{
    QList<KQUsGrp_GUnit*> out;
    // The default branch is left out, and with it from get_GrpAllBch_ChsCt, which filters this
    // list.
    for (const auto& [id, b] : m_units)
        if (id != 0)
            out.append(b.get());
    return out;
}

QList<KQUsGrp_GUnit*> TKQUserGroup::get_GrpAllBch_ChsCt(qint32 chstype, qint32 level) const
{
    QList<KQUsGrp_GUnit*> out;
    for (KQUsGrp_GUnit* b : get_GroupAllBranch())
        if (b->gunit_chstype == chstype && b->gunit_level == level)
            out.append(b);
    return out;
}

const TKQZRCntGroupPtPInfo* TKQUserGroup::get_BchGrpJSPtpInfo(const QString& cntid, KQUsGrp_GUnit** branch) const
{
    for (const auto& [id, u] : m_units) {
        if (id == 0)
            continue;
        // The first branch that knows the contest id ends the search. The entry belongs to that
        // branch's record and does not outlive it.
        if (const TKQZRCntGroupPtPInfo* e = u->get_JSCntPtpInfo(cntid)) {
            if (branch)
                *branch = u.get();
            return e;
        }
    }
    if (branch)
        *branch = nullptr;
    return nullptr;
}

QList<KQUsGrp_GUser*> TKQUserGroup::get_GroupAllMnger() const
{
    QList<KQUsGrp_GUser*> out;
    for (const auto& [id, u] : m_users)
        if (u->usType_IsCrt() || u->usType_IsDpMng())
            out.append(u.get());
    return out;
}

QList<KQUsGrp_GUser*> TKQUserGroup::get_GroupAllUser(bool withOwn) const
{
    QList<KQUsGrp_GUser*> out;
    for (const auto& [id, u] : m_users)
        if (withOwn || !isOwn(*u))
            out.append(u.get());
    return out;
}

QList<KQUsGrp_GUser*> TKQUserGroup::get_GroupAllUser_InPt() const
{
    QList<KQUsGrp_GUser*> out;
    // Lists who else is online; the own user is left out by the false.
    for (KQUsGrp_GUser* u : get_GroupAllUser(false))
        if (u->guser_iscnt)
            out.append(u);
    return out;
}

void TKQUserGroup::get_AllUserInfoList(QMap<QString, KQUsGrp_GUser*>& normal, QMap<QString, KQUsGrp_GUser*>& deputies,
                                       QMap<QString, KQUsGrp_GUser*>& bchmngs,
                                       QMap<QString, KQUsGrp_GUser*>& dftmembers) const
{
    normal.clear();
    deputies.clear();
    bchmngs.clear();
    dftmembers.clear();
    for (const auto& [id, u] : m_users) {
        // Stands before the skip below, so dftmembers gets every member of the default branch, who
        // may then appear in one of the other maps as well.
        if (u->guser_gunit == 0)
            dftmembers.insert(id, u.get());
        if (u->usType_IsCrt())
            continue;
        // Tested before the branch right, so a member with both is listed under deputies only and
        // the three role maps do not overlap.
        if (u->usType_IsDpMng())
            deputies.insert(id, u.get());
        else if (u->usType_IsBhMng())
            bchmngs.insert(id, u.get());
        else
            normal.insert(id, u.get());
    }
}

QString TKQUserGroup::get_GrpShowCap() const
{
    // Gives "Club (3/10)" for 3 online of 10, from the counts of the last notify(). The text
    // IniKQGroup returns is spaced differently, as "Club ( 3 / 10 )".
    return group_name + QStringLiteral(" (") + QString::number(UsCount_Cnt) + QLatin1Char('/') +
           QString::number(UsCount_All) + QLatin1Char(')');
}
