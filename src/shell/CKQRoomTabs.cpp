#include "shell/CKQRoomTabs.h"

#include "goroom/CKQFrameVitrualGMRoom.h"
#include "goroom/CKQGoLookOnDlg.h"
#include "shell/CKQZRMForm.h"

void KQRoomTitleChanged(TZRMForm& form, const TKQGoFrameInterface* frame)
{
    if (frame && form.get_NowOpenRoomFrame() == frame)
        form.update_FormCaption();
}

TKQGoFrameInterface* KQOpenVirtualGameRoom(TZRMForm& form, qint32 rmid, const QString& caption)
{
    auto* room = new TFrameVitrualGMRoom(rmid, &form, form.GoRooms()->sender());
    form.add_RoomTab(room, caption);
    QObject::connect(room, &TFrameVitrualGMRoom::frameTitleChanged, &form,
                     [&form, room] { KQRoomTitleChanged(form, room); });
    return room;
}
