/*
 * Resets a rule record to the default Go game, and loads a contest clock so that it starts with
 * its full time.
 */
#include "core/CKQGOGameRuleInfo.h"

void TKQGOGameRuleInfo::set_Default_GMRule(TKQGOGameRuleInfo* ruleinfo)
{
    if (!ruleinfo)
        return;
    ruleinfo->game_rule = 1;
    ruleinfo->game_type = 10;
    ruleinfo->perm_regt = 0;
    ruleinfo->regt_count = 0;
    ruleinfo->yield_count = 0;
    ruleinfo->orbit_judge = true;
    ruleinfo->white_yield = 0;
    ruleinfo->game_road = 19;
}

void TKQZerinGmTmMng::ini_GmVal(const TKQZerinGmTmMng* tmobj)
{
    if (!tmobj)
        return;
    tm_all = tmobj->tm_all;
    tm_stp = tmobj->tm_stp;
    tm_scnd = tmobj->tm_scnd;
    tm_scount = tmobj->tm_scount;
    // Read from this object's rule fields, so the copies above must come first.
    tm_remall = tm_all;
    tm_remstep = tm_stp;
    tm_remscnd = tm_scnd;
    tm_remscount = tm_scount;
}
