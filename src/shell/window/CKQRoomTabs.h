#pragma once
// Room tabs the main window opens for the rooms that its beans ask for.
#include "roomkit/host/CKQRoomDelivery.h"
#include "roomkit/host/CKQRoomKind.h"

#include <QString>
#include <memory>

class QWidget;

class TKQGoFrameInterface;
class TKQGoTrsBeanSend;
class TKQRoomHost;

// What the room-tab steps need of the main window: the room of the active tab, the
// window's title and a new room tab.
class IKQRoomTabsHost
{
public:
    virtual ~IKQRoomTabsHost() = default;
    virtual TKQGoFrameInterface* nowOpenRoomFrame() const = 0;
    virtual void updateCaption() = 0;
    // A new room tab with the room's delivery, which registers the room with the window.
    virtual void addRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                            std::unique_ptr<IKQRoomDelivery> delivery) = 0;
};

// Rebuilds the main window's title when frame is the room of the active tab (for the
// rooms' frameTitleChanged signals).
void KQRoomTitleChanged(IKQRoomTabsHost& tabs, const TKQGoFrameInterface* frame);

// A new relayed-game console for room rmid on a tab of its own, captioned, its title
// changes followed; not yet the active tab. The room reaches the window through
// roomHost and sends through the Go bean's senders.
TKQGoFrameInterface* KQOpenVirtualGameRoom(IKQRoomTabsHost& tabs, TKQRoomHost* roomHost, TKQGoTrsBeanSend* send,
                                           qint32 rmid, const QString& caption);

// The image of a room's tab, an index into the resource object's menu icons: 8 the
// lottery room, 9 the reward room, else the room's game (0 Go, 1 Chinese chess, 2
// chess); -1 none.
int KQRoomTabImageIndex(KQRoomKind roomType, qint32 chessType);
// The contest area's tab image.
constexpr int KQAreaTabImageIndex = 5;
// The room frame of a room tab (its first control), or none.
TKQGoFrameInterface* KQFrameOfTab(QWidget* tab);

// After a room is freed: the memory its controls, its chat pane's page and the web engine's
// side of that page held goes back to the system delayMs later, and what the web engine
// freed over the turns of the event loop after it kRoomMemoryAgainMs after that (the user
// has it back within a second). The C library keeps freed memory in the process's heap
// for the next allocations and gives back only its free top; a room's tens of megabytes
// would stay there. Later calls within the delay make it one. (The page processes collect
// what the room's pages left there themselves, TKQWebPane.)
constexpr int kRoomMemoryAgainMs = 400;
void KQGiveBackRoomMemory(int delayMs = 200);
