#include "CKQSclUserMenu.h"

#include "core/CKQGoUserInfo.h"

namespace KQSclUserMenu {

TState prepare(const TKQGoUserInfo* own, const TKQGoUserInfo* target, bool isFriend, bool isBlocked, bool givemic)
{
    TState s;
    if (!own || !target)
        return s;
    s.selPw = givemic;
    const bool other = target->user_id != own->user_id;
    if (own->ustype_CanMnyZRCntRm()) {
        if (!other)
            return s;
        s.sdMsg = s.usinfo = true;
        s.addFd = s.setPris = !isFriend;
        s.managerShown = true;
        return s;
    }
    s.usinfo = true;
    if (!other)
        return s;
    s.tickOff = s.forbidMsg = s.permitMsg = s.trsMoney = true;
    if (isBlocked)
        return s;
    s.sdMsg = true;
    s.addFd = s.setPris = !isFriend;
    return s;
}

} // namespace KQSclUserMenu
