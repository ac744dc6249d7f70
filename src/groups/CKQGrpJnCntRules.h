#pragma once
// The rules of the group contest window: which branches a manager may enter into the
// group score contest or a group league sub-contest, who may stand in a line-up or a
// league roster, the checks before each request, and the texts of the current league
// results and of the group's contest history. The window only shows what these decide.
//
// One rule moves a member into a line-up or roster, whether by the arrow or by a double
// click; an apply button is on exactly when the list holds the count its request needs.
#include "groups/CKQUserGroup.h"
#include "protocol/CKQUsGrpInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TKQGOLangDic;
class TKQZRContestDftRuleObj;
struct TKQZRContestInfo;

// The own user's place in the group, from the own user's record.
struct TKQGrpJnCntRoles
{
    bool plain = false;         // a member who manages nothing
    bool branchManager = false; // manages a branch
    bool manager = false;       // the creator or a group manager
};

namespace TKQGrpJnCntRules {

constexpr int ScoreLineup = 5;  // members of a branch in the group score contest
constexpr int LeagueRoster = 6; // members of a branch's league roster

// Score-contest entry states: registration allowed, cancelling allowed.
inline bool scoreMayRegister(qint32 status)
{
    return status == -1 || status == 6;
}
inline bool scoreMayCancel(qint32 status)
{
    return status == 0;
}
// ZRCNT_GRPST_NULL for -1 and 6, ZRCNT_GRPST_WAIT for 0, ZRCNT_GRPST_GMPLY for 4 and 7, else empty.
QString scoreStatusText(const TKQGOLangDic& lang, qint32 status);
// ZRCNT_GRPST_JSPTP when the branch has an entry for the contest, else ZRCNT_GRPST_NULL; empty without an id.
QString leagueStatusText(const TKQGOLangDic& lang, const KQUsGrp_GUnit& branch, const QString& cntid);

// The branches of the score page: a branch manager's own branch, every branch for the
// creator or a manager, none for anyone else. The default branch is never listed.
QList<KQUsGrp_GUnit*> scoreBranches(TKQUserGroup& model, const TKQGrpJnCntRoles& roles, const QString& ownId);
// The branches of the league page for a sub-contest: those of its chess type and of the
// level its code asks for (codes 41 to 44; any other code lists none).
QList<KQUsGrp_GUnit*> leagueBranches(TKQUserGroup& model, const TKQGrpJnCntRoles& roles, const QString& ownId,
                                     const TKQZRContestInfo& contest);
// The league apply button: a branch and a sub-contest open for applications, and no
// branch of the group entered in it yet (one branch a group and sub-contest).
bool leagueApplyEnabled(const TKQUserGroup& model, const TKQZRContestInfo* contest, const KQUsGrp_GUnit* branch);

// A branch shown on the score page: who may still be chosen, the line-up the server
// holds, whether the lists may change, whether it may be cancelled, and its notes.
struct TScoreBranchView
{
    QList<KQUsGrp_GUser*> members;
    QList<KQUsGrp_GUser*> lineup;
    bool editable = false;
    bool cancel = false;
    QString note;  // USGP_CNT_GRPBECNT when the branch is entered
    QString range; // the level's score range
};
TScoreBranchView scoreBranchView(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, TKQUserGroup& model,
                                 const KQUsGrp_GUnit& branch);

// A member chosen in the list of a branch's members.
struct TPick
{
    bool movable = false; // goes into the line-up or roster, by the arrow or a double click
    QString note;         // why not, or empty
    QString score;        // the member's score for the branch (score page only)
};
TPick scorePick(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, const KQUsGrp_GUser& member,
                const KQUsGrp_GUnit& branch);
TPick rosterPick(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, const KQUsGrp_GUser& member,
                 const KQUsGrp_GUnit* branch);
inline bool scoreApplyEnabled(int rows)
{
    return rows == ScoreLineup;
}
inline bool rosterApplyEnabled(int rows)
{
    return rows == LeagueRoster;
}

// The refusal of a request, or empty when it may be sent. branchRow / contestRow say a
// row is chosen; the record is missing when the row's data is lost; a line-up entry is
// missing when its member is no longer known.
QString scoreApplyRefusal(const TKQGOLangDic& lang, const TKQZRContestDftRuleObj& rules, bool branchRow,
                          const KQUsGrp_GUnit* branch, const QList<const KQUsGrp_GUser*>& lineup, bool registrationOpen,
                          const QString& groupMoney);
QString scoreCancelRefusal(const TKQGOLangDic& lang, bool branchRow, const KQUsGrp_GUnit* branch,
                           bool registrationOpen);
QString leagueApplyRefusal(const TKQGOLangDic& lang, bool contestRow, const TKQZRContestInfo* contest, bool branchRow,
                           const KQUsGrp_GUnit* branch);
QString rosterApplyRefusal(const TKQGOLangDic& lang, bool contestRow, const TKQZRContestInfo* contest,
                           const KQUsGrp_GUnit* branch, const QList<const KQUsGrp_GUser*>& roster);

// A note in a memo: an empty line, then four spaces and the text.
QStringList memoNote(const QString& text);

// The roster page for a sub-contest: the memo, the branch of the group entered in it,
// and whether the branch's members are listed for choosing.
struct TRosterView
{
    QStringList memo;
    KQUsGrp_GUnit* branch = nullptr;
    bool listMembers = false;
};
TRosterView rosterView(const TKQGOLangDic& lang, TKQUserGroup& model, TKQZRContestInfo* contest, bool anyContest,
                       qint32 ownGroupId);

// The current results of a sub-contest: one row a round, highest round first.
struct TRoundRow
{
    qint32 round = 0;
    QString branch; // the opposing branch
    QString group;  // the opposing group
    qint32 groupId = -1;
    QString result;
};
// groupName names a group the client lists (empty when it lists none).
QList<TRoundRow> roundRows(const TKQGOLangDic& lang, const TKQGrpBchCntClrInfo& rec, qint32 ownGroupId,
                           const std::function<QString(qint32)>& groupName);
// The rounds of rec ordered as the rows (highest first).
QList<const TKQBchCntGmInfo*> roundsInOrder(const TKQGrpBchCntClrInfo& rec);
QStringList branchMemo(const TKQGOLangDic& lang, const TKQGrpBchCntClrInfo& rec);
// One row a player game of the round: own player, opponent, result.
QList<QStringList> gameRows(const TKQGOLangDic& lang, const TKQBchCntGmInfo& round);

// The group's nine championship rows (kind, count); a branch's three championship rows
// and its three rows of wins, losses and draws.
QList<QStringList> groupHistoryRows(const TKQGOLangDic& lang, const TKQGrpCntHisInfo& his);
QList<QStringList> branchChampionRows(const TKQGOLangDic& lang, const TKQBnchCntScrHisInfo& b);
QList<QStringList> branchScoreRows(const TKQGOLangDic& lang, const TKQBnchCntScrHisInfo& b);
// The note over the history page: waiting while the history is asked for, then asking
// for a branch until one is chosen, and nothing while a branch's history is shown.
QString historyNote(const TKQGOLangDic& lang, bool historyCame, bool branchShown);

} // namespace TKQGrpJnCntRules
