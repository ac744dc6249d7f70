#pragma once
// The result texts of a group league: of one game of a branch's round, and of the round.
#include "protocol/CKQUsGrpInfo.h"

#include <QString>

class TKQGOLangDic;

// Winner -1 none yet (empty), 1 the own player, 2 the opponent, 3 stood off, 4 no contest.
QString KQBchUsGmResult(const TKQGOLangDic& lang, const TKQBchUsGmInfo& game);
// The same for a round: the own branch wins, or the other group (otherGroupName, empty
// when the group is not listed) does.
QString KQBchRoundResult(const TKQGOLangDic& lang, const TKQBchCntGmInfo& round, const QString& otherGroupName);
