#pragma once
// Room tabs the main window opens for the rooms that its beans ask for.
#include <QString>

class TKQGoFrameInterface;
class TZRMForm;

// Rebuilds the main window's title when frame is the room of the active tab (for the
// rooms' frameTitleChanged signals).
void KQRoomTitleChanged(TZRMForm& form, const TKQGoFrameInterface* frame);

// A new relayed-game console for room rmid on a tab of its own, captioned, its title
// changes followed; not yet the active tab.
TKQGoFrameInterface* KQOpenVirtualGameRoom(TZRMForm& form, qint32 rmid, const QString& caption);
