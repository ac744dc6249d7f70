#pragma once
// Rules of one international-chess game.

class TKQIChsGameRuleInfo {
 public:
  // Copies all six fields; nothing when none is given.
  void set_Rule(const TKQIChsGameRuleInfo* ruleinfo);
  // Sets the game type 10 and no take-backs on an existing record; nothing for none.
  static void set_Default_GMRule(TKQIChsGameRuleInfo* ruleinfo);

  int time_base = 0;  // main time
  int time_step = 0;  // time per move
  int time_sec = 0;   // seconds per move after the main time
  int stone_col = 0;  // the colour asked for
  int game_type = 0;
  int regt_count = 0;  // take-backs allowed
};
