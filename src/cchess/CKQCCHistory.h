#pragma once
// The move history of one Chinese-chess board and the rule record of one game.

#include "cchess/CKQCCDefine.h"

// The moves played in order and, beside each, what stood on its destination before it
// (an empty piece record when nothing did), so that moves can be taken back. The board
// keeps both lists the same length; a take-back removes the last entry of each.
class TKQCCHistory
{
public:
    TKQCCMovPsList stone_movs; // the moves, first to last
    TKQCCStoneList dead_rec;   // entry i: what the take-back of move i puts back

    // Empties both lists (the pieces first, then the moves).
    void clear_allcont();
};

// The rule of one game; every field is 0 after construction and any integer is kept.
class TKQCChsGameRuleInfo
{
public:
    qint32 time_base = 0;  // main time of each player in minutes; 0 none
    qint32 time_step = 0;  // seconds for one move while the main time runs
    qint32 time_sec = 0;   // seconds for each move once the main time is used up
    qint32 stone_col = 0;  // colour of the local user: 0 not decided, 1 red, 2 black
    qint32 game_type = 0;  // 1 double-score, 2 friendly, 10 contest default
    qint32 regt_count = 0; // take-backs allowed

    // Copies the six fields of `ruleinfo`; nothing when it is absent.
    void set_Rule(const TKQCChsGameRuleInfo* ruleinfo);
    // Game type 10 and no take-backs for a contest game; nothing when absent.
    static void set_Default_GMRule(TKQCChsGameRuleInfo* ruleinfo);

    bool operator==(const TKQCChsGameRuleInfo&) const = default;
};
