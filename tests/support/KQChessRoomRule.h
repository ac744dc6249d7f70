#pragma once
// The rule the chess room and flow tests play by.
#include <QtGlobal>

// A friendly game of ten minutes, a minute a move and thirty read seconds, the owner
// playing colour (0 drawn), with regret take-backs.
template <class Rule>
Rule KQChessRoomRule(qint32 colour, qint32 regret = 2)
{
    Rule r;
    r.time_base = 10;
    r.time_step = 60;
    r.time_sec = 30;
    r.game_type = 2;
    r.regt_count = regret;
    r.stone_col = colour;
    return r;
}
