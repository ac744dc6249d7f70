/*
 * Empties a board's move history, and copies a game's rule record or gives it the contest
 * defaults.
 */
#include "cchess/CKQCCHistory.h"

void TKQCCHistory::clear_allcont()
{
    free_CCStoneList(&dead_rec);
    free_CCMovPsList(&stone_movs);
}

void TKQCChsGameRuleInfo::set_Rule(const TKQCChsGameRuleInfo* ruleinfo)
{
    if (ruleinfo)
        *this = *ruleinfo;
}

void TKQCChsGameRuleInfo::set_Default_GMRule(TKQCChsGameRuleInfo* ruleinfo)
{
    if (!ruleinfo)
        return;
    // The three time fields and stone_col keep their values.
    ruleinfo->game_type = 10;
    ruleinfo->regt_count = 0;
}
