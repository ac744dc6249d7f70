#pragma once
// The ways a room may be entered with respect to chat, which every Go room's test walks:
// the user hears of a forbidden chat once, of an allowed one not at all.
#include <QtGlobal>

struct TKQChatRightEntry
{
    const char* what;
    bool chatAll, roomForbidden;
    qsizetype forbidTips; // tips "chat forbidden" shown once the room is entered
};

inline constexpr TKQChatRightEntry kChatRightEntries[] = {
    {"chat allowed", true, false, 0},
    {"chat forbidden everywhere", false, false, 1},
    {"chat forbidden in the room", true, true, 1},
    {"forbidden both ways", false, true, 1},
};
