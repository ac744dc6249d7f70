#pragma once
// The rule of one Go game (time control, colour choice, undos, counting rule, board
// size, game kind, handicap, compensation) and the time rule of one player's clock
// in a contest game together with the clock's remaining values.

#include <QtGlobal>

class TKQGOGameRuleInfo
{
public:
    qint32 time_base = 0;     // base time per player (minutes in the play room; seconds in contest rooms)
    qint32 time_sec = 0;      // seconds of one byo-yomi period
    qint32 time_count = 0;    // byo-yomi periods
    qint32 stone_col = 0;     // 1 and 2 the fixed colours, 0 drawn at the start
    qint32 perm_regt = 0;     // undo permission: 1 allowed, 2 not allowed
    qint32 game_rule = 0;     // counting rule, 1 or 2
    qint32 game_road = 0;     // lines of the board
    qint32 game_type = 0;     // kind of game
    qint32 req_mod = 0;       // request mode (the request dialog sets 1)
    qint32 regt_count = 0;    // undos allowed
    qint32 yield_count = 0;   // handicap stones
    qint32 white_yield = 0;   // compensation given to white
    bool orbit_judge = false; // territory estimate allowed

    // The default Go rule on ruleinfo: rule 1, type 10, no undo, no handicap or
    // compensation, estimate allowed, 19 lines; time, colour and request mode kept.
    // Nothing for an absent ruleinfo.
    static void set_Default_GMRule(TKQGOGameRuleInfo* ruleinfo);
    // Copies all thirteen fields of ruleinfo.
    void set_Rule(const TKQGOGameRuleInfo& ruleinfo) { *this = ruleinfo; }

    bool operator==(const TKQGOGameRuleInfo&) const = default;
};

// A contest clock: the rule (seconds) and the remaining values. It counts down the
// base time while tm_remall >= 0, then byo-yomi seconds; when tm_remscnd falls
// below 0 a period is used and it restarts from tm_scnd; the time is up when
// tm_remscount falls below 1.
class TKQZerinGmTmMng
{
public:
    qint32 tm_all = 0;       // base time
    qint32 tm_stp = 0;       // time per move, where the contest defines one
    qint32 tm_scnd = 0;      // seconds of one byo-yomi period
    qint32 tm_scount = 0;    // byo-yomi periods
    qint32 tm_remall = 0;    // remaining base time
    qint32 tm_remstep = 0;   // remaining time of the current move
    qint32 tm_remscnd = 0;   // remaining seconds of the current period
    qint32 tm_remscount = 0; // remaining periods

    TKQZerinGmTmMng() = default;
    // A copy of all eight fields of tmobj, all 0 when it is absent.
    explicit TKQZerinGmTmMng(const TKQZerinGmTmMng* tmobj)
    {
        if (tmobj)
            *this = *tmobj;
    }
    TKQZerinGmTmMng(const TKQZerinGmTmMng&) = default;
    TKQZerinGmTmMng& operator=(const TKQZerinGmTmMng&) = default;

    // Takes the four rule fields of tmobj and sets each remaining value to the full
    // value of its rule field; nothing for an absent tmobj.
    void ini_GmVal(const TKQZerinGmTmMng* tmobj);
    // Copies all eight fields.
    void set_GmVal(const TKQZerinGmTmMng& tmobj) { *this = tmobj; }

    bool operator==(const TKQZerinGmTmMng&) const = default;
};
