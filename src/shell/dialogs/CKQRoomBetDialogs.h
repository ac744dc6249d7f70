#pragma once
// The bet dialogs of the rooms: each room has one place-a-bet and one bet-information
// dialog, made on first use and owned by the room's frame, so that they go with the room.
// A room the window does not hold gets a dialog of its own that frees itself when closed.
#include "roomkit/host/CKQGoFrameInterface.h"

#include <QWidget>

class IKQMoneyDlgHost;

// The dialog of room (none: a room the window does not hold), over the money windows' host.
template <class Dlg>
Dlg* KQRoomBetDialog(TKQGoFrameInterface* room, IKQMoneyDlgHost* money)
{
    Dlg* dlg = room ? room->findChild<Dlg*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!dlg) {
        dlg = new Dlg(money, room);
        if (!room)
            dlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    return dlg;
}

// Brings an open dialog to the front (restored when minimised), else shows it centred
// (showCentred(dlg)).
template <class ShowCentred>
void KQShowRoomBetDialog(QWidget* dlg, ShowCentred&& showCentred)
{
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
        return;
    }
    showCentred(dlg);
}
