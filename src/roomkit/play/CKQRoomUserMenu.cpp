/*
 * Rules out cases in order, from an unknown user to a blocked one; each early return keeps the
 * items granted so far and leaves the rest off.
 */
#include "roomkit/play/CKQRoomUserMenu.h"

KQRoomUserMenu::State KQRoomUserMenu::state(const Inputs& in)
{
    State s;
    if (!in.targetKnown)
        return s;
    if (in.targetIsMng) {
        s.sdMsg = true;
        return s;
    }
    if (in.ownIsMng) {
        if (in.targetIsSelf)
            return s;
        s.usInfo = s.sdMsg = true;
        s.showMng = in.ownIsNormMng;
        s.addFd = s.setPris = !in.friendOf;
        return s;
    }
    if (in.localIsOwner) {
        s.showTickOff = s.showForbid = s.showPermit = true;
        s.disOwner = in.discussing && !in.targetIsOwner;
    }
    s.usInfo = true;
    if (in.targetIsSelf)
        return s;
    s.tickOff = !in.targetIsChallenger;
    s.forbidMsg = s.permitMsg = s.trsMoney = true;
    // Blocking removes messages, list changes and the play request, but keeps the items set above.
    if (in.blocked)
        return s;
    s.sdMsg = true;
    s.addFd = s.setPris = !in.friendOf;
    s.playApply = in.invitable;
    return s;
}
