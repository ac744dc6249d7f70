#pragma once
// What the contest replies change in the own group's branches: a branch entered in a
// group league and its players, a group score contest's pairings (the own branch's part
// in the round, its players, and whether it is out), and the fund's record of a
// branch's prize in a group score contest. Replies for another group or an unknown
// branch change nothing.

#include "contest/CKQZRContestInfo.h"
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
    // The own part in a group score contest's pairings.
    struct TScoreRound
    {
        bool takesPart = false; // the user plays a game of an own branch's current pairing
        qint32 stageCode = 0;   // 1: in round 1, 2: on in round 2
        QString outBranch;      // the own branch that is out after round 1 (the lose notice)
    };
    // A group score contest in round `round` (`continues`: its second round is on) with
    // its pairings of both rounds: each own branch of a current pairing takes part in
    // contestId (status 4) with the own group's players of its games; a branch's part
    // in status 4 ends in a pairing that is not current.
    static TScoreRound scoreRound(TKQUserGroup& group, const QString& userId, const QString& contestId, qint32 round,
                                  bool continues, const QList<TKQZRCntGroupPtInfo>& round1,
                                  const QList<TKQZRCntGroupPtInfo>& round2);
    // The fund record of a branch's place in a group score contest: only with a prize
    // (winmny a number above 0, or diamonds); the players are the names of the known
    // members in the branch's score-contest player list.
    static std::optional<TKQZRGroupWinCntObj> winRecord(const TKQUserGroup& group, const KQUsGrp_GUnit& branch,
                                                        const QString& contestLevel, qint32 winseq, qint32 mnytp,
                                                        const QString& winmny, qint32 rwddmd, const QString& date);
};
