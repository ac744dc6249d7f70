#pragma once
// What the group settings window works on and decides: the indexes of the own group's
// members by role and of its branches (references into the own-group model), which
// pages a manager sees, the checks before each request, and how the indexes follow
// the server's confirmations. Nothing changes here when a request goes out; the
// indexes change when the model has taken the server's answer.
#include "groups/CKQUserGroup.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TKQGOLangDic;
class TKQZRContestDftRuleObj;

class TKQGrpSettingRules
{
public:
    static constexpr int DeputyLimit = 5;
    static constexpr int BranchLimit = 5;
    enum Page { Deputies, Removal, Branches, BranchMembers, BranchManager, Rename, GroupMail, PageCount };

    TKQGrpSettingRules(const TKQGOLangDic& lang, TKQUserGroup& model);

    // Fills the member and branch indexes from the model.
    void reload();

    // The pages the own user sees and the one selected first; close: a plain member,
    // the window closes.
    struct TPages
    {
        QList<Page> visible;
        Page selected = Deputies;
        bool close = false;
    };
    static TPages pagesFor(bool plainMember, bool branchManager, bool deputy);

    // Whether one more candidate may be chosen as deputy while chosen are chosen.
    bool canChooseDeputy(int chosen) const { return chosen + int(SMap_DpMng.size()) < DeputyLimit; }
    QString deputyNote() const;
    // The checks before a request: the message to show, empty when it may go out.
    QString checkAppoint(const QStringList& usids) const;
    QString checkTickOff(const QStringList& usids) const;
    QString checkNewBranch(const QString& name) const;
    QString checkDeleteBranch(qint32 bchid) const;
    // Renaming: the new name must be given and unused (the branch's own name included).
    QString checkRename(const QString& name) const;
    // What a branch page (members, manager, renaming) shows in place of its controls
    // while the group has no branch besides the default one; empty otherwise. A deputy
    // is told on the manager page that there is no branch to manage.
    QString noBranchText(Page page, bool deputy) const;
    // Setting a branch's manager from the manager list's user ids (none: the manager is
    // revoked); send false with an empty message: nothing happens.
    struct TCheck
    {
        QString message;
        bool send = false;
    };
    TCheck checkBranchManager(const QStringList& managerIds, int memberRows) const;
    // Group mail: the fee note (empty while mail is free), the check of the recipients'
    // count against the group's money, and the text of the server's answer (error: the
    // mail model's text of a refusal code).
    QString mailFeeNote(qint32 freect, qint32 fee, const QString& feeText) const;
    QString checkGroupMail(int recipients, qint32 freect, qint32 fee, const QString& fund) const;
    QString mailResultText(qint32 retcode, qint32 csmcount, const QString& error) const;
    // Members of a branch: the branch chosen on that page, what a member's score says
    // about it, and the checks before moving members in or out. One rule decides both
    // whether a member may be chosen and whether the choice is taken.
    static constexpr int BranchMembersLimit = 9;
    struct TBranchState
    {
        qint32 bchid = -1;
        qint32 kind = 0, min = -1, max = -1;
        QString kindText, outOfRange; // outOfRange: %1% is the nickname
    };
    TBranchState branchState(qint32 bchid, const TKQZRContestDftRuleObj& rules) const;
    QString scoreNote(const KQUsGrp_GUser& u, const TBranchState& st) const;
    // Empty when the member may join the branch (rows: join + current + leave rows).
    QString checkJoinMember(const KQUsGrp_GUser& u, const TBranchState& st, int rows) const;
    QString checkLeave(const QStringList& usids) const;
    void bch_BchUsMoveToOther(const QStringList& usids, qint32 srcbchid);
    // The branch ids in the order of the branch selectors.
    QList<qint32> branchOrder() const { return SMap_BnchInfo.keys(); }

    // The server's confirmations, after the model took them.
    void usTypeSet_DpMng(const QStringList& usids, bool isset);
    void usUser_Delete(const QStringList& usids);
    bool usNewUser_ComIn(const QString& usid);
    // Before the model removes the member.
    void usNewUser_DoDel(const QString& usid);
    bool bch_AddOne(qint32 bchid);
    // The branch's manager becomes a normal member, its members go to the default branch.
    void bch_DelOne(qint32 bchid);
    // A branch's manager changed from previous to now (either may be empty).
    void bch_BchAdminSet(const QString& previous, const QString& now);

    // The branch list's order by column 0 id, 1 name (case-insensitive), 2 game kind,
    // 3 level: below 0 when a goes first ascending, 0 for equal or another column.
    static int compareBranches(const KQUsGrp_GUnit& a, const KQUsGrp_GUnit& b, int column);

    // Member search: the positions of rows whose nickname holds text, in row order.
    static QList<int> matches(const QStringList& nicks, const QString& text);

    QMap<QString, KQUsGrp_GUser*> SMap_NormUser, SMap_DpMng, SMap_BchMng, SMap_BchUser;
    QMap<qint32, KQUsGrp_GUnit*> SMap_BnchInfo;

private:
    const TKQGOLangDic& m_lang;
    TKQUserGroup& m_model;
};
