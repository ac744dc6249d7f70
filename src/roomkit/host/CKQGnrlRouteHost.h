#pragma once
// What the general bean's receiving half needs of the main window to find the target
// of a message: rooms by number, the active room, the room tabs, the hall, the group
// panel, the notice builder and the few session values it changes. Any of the targets
// may be missing; a message for a missing target is dropped.
#include "roomkit/host/CKQHallFrameInterface.h"
#include "roomkit/host/CKQRoomDelivery.h"

#include <QList>

class TKQGoFrameInterface;

class IKQGnrlRouteHost
{
public:
    virtual ~IKQGnrlRouteHost() = default;
    // The frame of room rmid and its tab index on the main page control (-1 when it is
    // not on a tab), or none.
    virtual TKQGoFrameInterface* get_RoomFrame(qint32 rmid, int* tabidx) const = 0;
    // The room on the active tab, or none.
    virtual TKQGoFrameInterface* get_NowOpenRoomFrame() const = 0;
    // The frames of the room tabs (index 2 on), in tab order.
    virtual QList<TKQGoFrameInterface*> get_RoomTabFrames() const = 0;
    virtual IKQHallFrame* hall() const = 0;
    virtual IKQUsGrpPanel* groupPanel() const = 0;
    virtual const IKQWebMsgTexts* webMsgs() const = 0;
    // The delivery of the open room rmid (any kind, any game), or none.
    virtual IKQRoomDelivery* roomDelivery(qint32 rmid) const = 0;
    // The text of preset phrase msgid; empty for an unknown id.
    virtual QString get_PreChatText(qint32 msgid) const = 0;
    // The own user's record; none before the login.
    virtual const TKQGoUserInfo* ownUserInfo() const = 0;

    // Everything that follows a login has arrived.
    virtual void dts_RecLoginSussOver() = 0;
    // The server already holds this machine's identifier.
    virtual void set_BeRecHdId(bool issysrec) = 0;
    // A user's record changed, for the group panel.
    virtual void sgrp_UsIfStsChg(const TKQGoUserInfo& newuser) = 0;
    // The rooms the user may not enter and those where he may not chat.
    virtual QList<qint32>& FbdRm_EnterList() = 0;
    virtual QList<qint32>& FbdRm_ChatList() = 0;
};
