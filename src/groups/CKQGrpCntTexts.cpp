/*
 * Both functions hand the recorded winner code, the two names and the dictionary to one shared
 * formatter, so game and round results read alike.
 */
#include "groups/CKQGrpCntTexts.h"

#include "contest/CKQZRContestTexts.h"

QString KQBchUsGmResult(const TKQGOLangDic& lang, const TKQBchUsGmInfo& game)
{
    return TKQZRContestTexts::pairResultWeb(game.gmwinner, game.bchus_nick, game.chgus_nick, lang);
}

QString KQBchRoundResult(const TKQGOLangDic& lang, const TKQBchCntGmInfo& round, const QString& otherGroupName)
{
    return TKQZRContestTexts::pairResultWeb(round.gmwinner, round.bch_name, otherGroupName, lang);
}
