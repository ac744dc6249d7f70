#pragma once
// What the user menu of a contest game room offers for the user it was opened on,
// without a window: the game request (listed, mostly disabled), the items shown in menu
// order, and whether the managers' remove-from-room and remove-from-platform items are
// enabled. Every contest room builds its menu from it.
#include <QList>

// The items of the user menu, each an operation of the main window on the chosen user.
enum class KQZRCntUserItem {
    PlayApply,
    Usinfo,
    AddFriend,
    AddBlocked,
    SendMsg,
    TrsMoney,
    MngForbidChat,
    MngTickOffRoom,
    MngTickOffPlatform
};

// What the user menu offers for one chosen user.
struct KQZRCntUserMenu
{
    bool playApplyEnabled = false;      // the game request is always listed, mostly disabled
    QList<KQZRCntUserItem> shown;       // in menu order, the game request left out
    bool roomAndPlatformEnabled = true; // the managers' kick-off items
};

namespace KQCntUserMenu {

struct Inputs
{
    bool chosen = false;         // a user was chosen
    bool targetIsSelf = false;   // ... the local user
    bool targetKnown = false;    // the hall knows the chosen user
    bool targetIsMng = false;    // ... a manager
    bool targetIsPlayer = false; // ... one of the two players
    bool ownIsMng = false;       // the local user is a manager
    bool blocked = false;        // the chosen user is on the local blocked list
    bool friendOf = false;       // ... on the friends list
    bool invitable = false;      // ... may be asked to play this game
};

KQZRCntUserMenu items(const Inputs& in);

} // namespace KQCntUserMenu
