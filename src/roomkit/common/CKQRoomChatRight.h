#pragma once
// The local user's right to chat in a room, which every room applies the same way.
#include <QString>

#include <initializer_list>

class QWidget;
class TKQGOLangDic;

namespace KQRoomChatRight {
// Chat is allowed when the room allows it (canchat) and the main window allows chatting
// anywhere (chatAll). The rooms start allowed, and canChat holds the right in force:
// canChat (and canDgm when given) take the new right and the inputs are enabled by it.
// Returns the system tip that tells the user of a change ("permit" or "forbid" with the
// system head), empty when the right stays as it was, so that entering a room or a repeated
// call says nothing new.
QString apply(bool canchat, bool chatAll, bool& canChat, bool* canDgm, std::initializer_list<QWidget*> inputs,
              const TKQGOLangDic& lang);
} // namespace KQRoomChatRight
