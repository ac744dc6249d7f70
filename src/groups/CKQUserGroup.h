#pragma once
// The own user group: its identity, its branches with their members, each member's
// role and online state, the group money figures, and the order of the member tree
// the group panel draws (one root per branch, the default branch first; within a
// branch online members before offline ones and the own user first). Every change is
// one operation driven by one received group message.
//
// Counts are of members, not of events: a member who comes in twice is online once,
// and a member listed twice is one member. A rebuild is made whole beside the old
// model and takes its place only when it is complete.
#include "core/CKQZerinSmcDgm.h"
#include "groups/CKQGpFundMnger.h"
#include "protocol/CKQUsGrpInfo.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class TKQGOLangDic;
class TKQZRContestDftRuleObj;

// Rules about branches and members that need no model.
namespace TKQZRUsGroupUtils {
// The tree icon of a branch's game kind: 2 Go, 3 Chinese chess, 4 international chess, -1 other.
int get_BchCheImgIdx(const KQUsGrp_GUnit& b);
// USGP_LEVEL_1 ... USGP_LEVEL_5 for levels 1 to 5, else empty.
QString get_ZRGPBchLevelString(const TKQGOLangDic& lang, qint32 level);
QString get_ChsTypeString(const TKQGOLangDic& lang, qint32 chstype);
// The score range a member must have to play for a branch of that level; -1 and -1
// for a level outside 1..4.
void get_GpLevUsScoreRng(const TKQZRContestDftRuleObj& rules, qint32 level, qint32& min, qint32& max);
// The range as text (USGP_CNT_GPLVSCRRG), empty when min equals max.
QString get_GpLevScRngShowStr(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, qint32 level);
// Whether the member may play for the branch in a group contest.
bool user_CanInBranchToCnt(const TKQZRContestDftRuleObj& rules, const KQUsGrp_GUser* member,
                           const KQUsGrp_GUnit* branch);
} // namespace TKQZRUsGroupUtils

class TKQUserGroup
{
public:
    struct THost
    {
        std::function<bool(const QString& usid)> lobbyKnows; // the hall lists the user
        std::function<QString()> ownId, ownNick;
        std::function<bool()> ownInGroup;      // the own user is in a group
        std::function<void(bool)> setOwnDpMng; // the own user's deputy flag
        std::function<QString()> defaultBranchName;
    };
    explicit TKQUserGroup(THost host);

    // Rebuilds the model and the tree order from the own group's information; answers
    // the caption "name ( online / members )".
    QString IniKQGroup(qint32 gid, const QString& gname, qint32 glevel, const QList<KQUsGrp_GUnit>& branches,
                       const QList<KQUsGrp_GUser>& members);
    void do_IniLoginInfo();

    bool AddOneUnit(const KQUsGrp_GUnit& branch);
    bool DelOneUnit(qint32 bchid);
    bool RenameUnitNm(qint32 bchid, const QString& name);
    void bhAdmin_set(qint32 bchid, const QString& usid);
    bool AddOneUser(const KQUsGrp_GUser& member);
    bool DelOneUser(const QString& usid);
    bool DelUsList(const QStringList& usids);
    bool MoveUserToUnit(const QString& usid, qint32 bchid);
    void InCome_GrpUser(const QString& usid);
    void OutLeave_GrpUser(const QString& usid);
    void usTypeSet_DpMng(const QStringList& usids, bool isset);

    KQUsGrp_GUnit* getUnitRcd(qint32 bchid);
    KQUsGrp_GUnit* getUnitRcdByName(const QString& name);
    KQUsGrp_GUser* getUserRcd(const QString& usid);
    KQUsGrp_GUser* getUserRcdByUsNick(const QString& nick);
    bool getUserNickByID(const QString& usid, QString& nick) const;
    QStringList getUserNickByID_List(const QStringList& usids) const;
    QList<KQUsGrp_GUser*> get_AllBnchUser(qint32 bchid) const;
    int get_BnchCount_ExtDft() const { return int(m_units.size()) - 1; }
    QList<KQUsGrp_GUnit*> get_GroupAllBranch() const;
    QList<KQUsGrp_GUnit*> get_GrpAllBch_ChsCt(qint32 chstype, qint32 level) const;
    // The first branch but the default one entered in the league sub-contest cntid, and its entry.
    const TKQZRCntGroupPtPInfo* get_BchGrpJSPtpInfo(const QString& cntid, KQUsGrp_GUnit** branch = nullptr) const;
    QList<KQUsGrp_GUser*> get_GroupAllMnger() const;
    QList<KQUsGrp_GUser*> get_GroupAllUser(bool withOwn) const;
    QList<KQUsGrp_GUser*> get_GroupAllUser_InPt() const;
    // Sorts every member: default-branch members; then creators nowhere else, deputies,
    // branch managers, normal members.
    void get_AllUserInfoList(QMap<QString, KQUsGrp_GUser*>& normal, QMap<QString, KQUsGrp_GUser*>& deputies,
                             QMap<QString, KQUsGrp_GUser*>& bchmngs, QMap<QString, KQUsGrp_GUser*>& dftmembers) const;
    QString get_GrpShowCap() const;

    // The tree: branch ids in root order, and the member ids under a branch in order.
    const QList<qint32>& treeBranches() const { return m_tree; }
    QStringList treeMembers(qint32 bchid) const { return m_nodes.value(bchid); }

    // Called after every change (the panel repaints).
    std::function<void()> changed;

    qint32 group_id = 0;
    QString group_name;
    qint32 group_level = 1;
    QString group_mnycount;
    QString group_mnyopeusid;
    int UsCount_All = 0;
    int UsCount_Cnt = 0;
    bool is_RcGpInfo = false;
    TKQGpFundMnger GpFnd_Mnger;   // the fund histories of the group
    TKQmcDgmListMng List_ShowDgm; // board diagrams posted in the group chat

private:
    struct TState
    {
        std::map<qint32, std::unique_ptr<KQUsGrp_GUnit>> units;
        std::map<QString, std::unique_ptr<KQUsGrp_GUser>> users;
        QList<qint32> tree;
        QMap<qint32, QStringList> nodes;
    };
    bool isOwn(const KQUsGrp_GUser& u) const;
    // Puts a member's node at the front (online) or the end of its branch.
    void placeNode(const KQUsGrp_GUser& u);
    void removeNode(const QString& usid);
    // The own user goes back to the head of branch bchid when it is there.
    void ownFirst(qint32 bchid);
    void recount();
    void notify();

    THost m_host;
    std::map<qint32, std::unique_ptr<KQUsGrp_GUnit>> m_units;
    std::map<QString, std::unique_ptr<KQUsGrp_GUser>> m_users;
    QList<qint32> m_tree;
    QMap<qint32, QStringList> m_nodes;
};
