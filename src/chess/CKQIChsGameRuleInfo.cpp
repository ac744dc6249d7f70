/*
 * Copies and presets game rules; a null argument changes nothing, and the preset leaves times and
 * colour alone.
 */
#include "chess/CKQIChsGameRuleInfo.h"

void TKQIChsGameRuleInfo::set_Rule(const TKQIChsGameRuleInfo* ruleinfo) {
  if (ruleinfo) *this = *ruleinfo;
}

void TKQIChsGameRuleInfo::set_Default_GMRule(TKQIChsGameRuleInfo* ruleinfo) {
  if (!ruleinfo) return;
  ruleinfo->game_type = 10;
  ruleinfo->regt_count = 0;
}
