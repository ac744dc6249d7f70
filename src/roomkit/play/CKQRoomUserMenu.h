#pragma once
// What a play room's user menu offers for the user it was opened on, without a window:
// which items are enabled and which are shown, from who the local user is (a manager,
// the room owner), what runs (a review) and who the chosen user is. The Chinese-chess
// play room builds its menu from it.

namespace KQRoomUserMenu {

struct Inputs
{
    bool ownIsMng = false;      // the local user is a manager or a contest manager
    bool ownIsNormMng = false;  // ... a normal manager (the managers' submenu)
    bool localIsOwner = false;  // the local user owns the room
    bool discussing = false;    // a review runs
    bool targetKnown = false;   // the hall knows the chosen user
    bool targetIsMng = false;   // the chosen user is a manager
    bool targetIsSelf = false;  // the chosen user is the local user
    bool targetIsOwner = false; // ... the room owner
    bool targetIsChallenger = false;
    bool blocked = false;   // the chosen user is on the local blocked list
    bool friendOf = false;  // ... on the friends list
    bool invitable = false; // ... may be asked to play this game
};

struct State
{
    bool playApply = false, usInfo = false, disOwner = false, addFd = false, setPris = false, sdMsg = false;
    bool trsMoney = false, tickOff = false, forbidMsg = false, permitMsg = false;
    bool showTickOff = false, showForbid = false, showPermit = false, showMng = false;
};

State state(const Inputs& in);

} // namespace KQRoomUserMenu
