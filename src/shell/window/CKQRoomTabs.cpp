#include "shell/window/CKQRoomTabs.h"

#include "goroom/records/CFMGOQPPc.h"
#include "goroom/records/CFrameSGFMaker.h"
#include "goroom/relayed/CKQFrameVitrualGMRoom.h"
#include "goroom/records/CKQGoLookOnDlg.h"
#include "roomkit/play/CKQGoPlayRoomCtrl.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"

void KQRoomTitleChanged(IKQRoomTabsHost& tabs, const TKQGoFrameInterface* frame)
{
    if (frame && tabs.nowOpenRoomFrame() == frame)
        tabs.updateCaption();
}

TKQGoFrameInterface* KQOpenVirtualGameRoom(IKQRoomTabsHost& tabs, TKQRoomHost* roomHost, TKQGoTrsBeanSend* send,
                                           qint32 rmid, const QString& caption)
{
    auto* room = new TFrameVitrualGMRoom(rmid, roomHost, send);
    tabs.addRoomTab(room, caption);
    // The host outlives the room tabs (the window frees the tabs before its hosts).
    QObject::connect(room, &TFrameVitrualGMRoom::frameTitleChanged, room,
                     [&tabs, room] { KQRoomTitleChanged(tabs, room); });
    return room;
}

int KQRoomTabImageIndex(KQRoomKind roomType, qint32 chessType)
{
    if (roomType == KQRoomKind::Lottery)
        return 8;
    if (roomType == KQRoomKind::Reward)
        return 9;
    return chessType >= TKQGoFrameInterface::ChessGo && chessType <= TKQGoFrameInterface::ChessInternational ? chessType
                                                                                                             : -1;
}

TKQGoFrameInterface* KQFrameOfTab(QWidget* tab)
{
    return tab ? tab->findChild<TKQGoFrameInterface*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool KQExitRoom(TKQGoFrameInterface* frame)
{
    if (auto* room = dynamic_cast<IKQRoomOwnerCtrl*>(frame))
        room->exit_Room();
    else if (IKQGoPlayRoomCtrl* play = KQGoPlayRoomCtrl(frame))
        play->exit_Room();
    else if (auto* review = dynamic_cast<TFMGOQPPc*>(frame))
        review->exit_Room();
    else if (auto* maker = dynamic_cast<TFrameSGFMaker*>(frame))
        maker->exit_Room();
    else
        return false;
    return true;
}
