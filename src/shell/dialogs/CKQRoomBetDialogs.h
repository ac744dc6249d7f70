#pragma once
// The bet dialogs of the rooms: each room has one place-a-bet and one bet-information
// dialog, made on first use and owned by the room's frame, so that they go with the room.
// A room the window does not hold gets a dialog of its own that frees itself when closed.
#include "roomkit/host/CKQGoFrameInterface.h"
#include "shell/window/CKQZRMForm.h"

template <class Dlg>
Dlg* KQRoomBetDialog(TZRMForm& form, qint32 rmid)
{
    TKQGoFrameInterface* room = form.get_RoomFrame(rmid, nullptr);
    Dlg* dlg = room ? room->findChild<Dlg*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!dlg) {
        dlg = new Dlg(form.MoneyDlgHost(), room);
        if (!room)
            dlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    return dlg;
}

// Brings an open dialog to the front (restored when minimised), else shows it centred.
inline void KQShowRoomBetDialog(TZRMForm& form, QWidget* dlg)
{
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
        return;
    }
    form.showDlg_InCenter(dlg);
}
