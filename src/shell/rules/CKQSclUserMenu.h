#pragma once
// Which items of the lesson rooms' user menu are enabled and shown for a user of the room:
// the microphone for a raised hand, the user's information, friendship, blocking, a
// message, money, the room's powers over him and a manager's submenu.
class TKQGoUserInfo;

namespace KQSclUserMenu {

struct TState
{
    bool selPw = false, usinfo = false, addFd = false, setPris = false, sdMsg = false, trsMoney = false;
    bool tickOff = false, forbidMsg = false, permitMsg = false;
    bool managerShown = false; // the manager's submenu
    bool operator==(const TState&) const = default;
};

// own: the current user; target: the user's record in the hall's user table (none when
// the hall does not list him); givemic: the room lets the microphone go to him (voice,
// raised hand, opened from the list, not the current user).
TState prepare(const TKQGoUserInfo* own, const TKQGoUserInfo* target, bool isFriend, bool isBlocked, bool givemic);

} // namespace KQSclUserMenu
