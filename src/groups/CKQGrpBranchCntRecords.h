#pragma once
// What the contest replies change in the own group's branches: a branch entered in a
// group league and its players, and the fund's record of a branch's prize in a group
// score contest. Replies for another group or an unknown branch change nothing.

#include "protocol/CKQUsGrpInfo.h"

#include <QString>
#include <QStringList>
#include <optional>

class TKQUserGroup;

class TKQGrpBranchCntRecords
{
public:
    // Branch bchid of group grpid entered league cnid (root rootid): the branch gets a
    // league entry in status 0. False when nothing changed.
    static bool leagueEntered(TKQUserGroup& group, qint32 grpid, qint32 bchid, const QString& rootid,
                              const QString& cnid);
    // The players of branch bchid for league cnid: its entry of cnid takes the ids.
    static bool leaguePlayersSet(TKQUserGroup& group, qint32 grpid, qint32 bchid, const QString& cnid,
                                 const QStringList& usids);
    // The fund record of a branch's place in a group score contest: only with a prize
    // (winmny a number above 0, or diamonds); the players are the names of the known
    // members in the branch's score-contest player list.
    static std::optional<TKQZRGroupWinCntObj> winRecord(const TKQUserGroup& group, const KQUsGrp_GUnit& branch,
                                                        const QString& contestLevel, qint32 winseq, qint32 mnytp,
                                                        const QString& winmny, qint32 rwddmd, const QString& date);
};
