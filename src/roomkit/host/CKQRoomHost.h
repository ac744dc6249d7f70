#pragma once
// What a room or a dialog needs of the main window, declared here so that rooms are
// built and tested with a stand-in main window. The main window implements
// TKQRoomHost and installs itself with KQSetRoomHost.
#include "protocol/CKQGONETUtils.h"

#include <QFont>
#include <QString>

class QWidget;
class TKQGOLangDic;
class TKQGOSettingInfoDic;
class TKQGoFrameInterface;
class TKQGoResourceMIX;

// Sending to the game server.
class TKQRoomSender : public TKQNetMsgSender
{
public:
    // The own user id (USER_INFO.user_id).
    virtual QString get_OwnUserId() const = 0;
    // The in-game heartbeat of the user's own clock (transaction 1953).
    virtual void dts_SdHrtBeatWithGmPlay(qint32 rmid, qint32 bstime, qint32 secct) = 0;
};

// The program's shared resources.
class TKQRoomResources
{
public:
    virtual ~TKQRoomResources() = default;
    // The resource object; none only before the main window has loaded it.
    virtual TKQGoResourceMIX* RES_MIX() const = 0;
    virtual const TKQGOLangDic& LANG_DIC() const = 0;
    // The user's settings; none only before the main window has read them.
    virtual TKQGOSettingInfoDic* SETTING_DIC() const = 0;
    // The program's big font (SFT_BIG).
    virtual QFont SFT_BIG() const = 0;
};

// Message boxes and dialog placement.
class TKQRoomDialogs
{
public:
    virtual ~TKQRoomDialogs() = default;
    // A message with only the quit button and a countdown of showtm seconds; an empty
    // text shows nothing.
    virtual void Show_KQFMsgDlg(const QString& showstr, qint32 showtm = 20) = 0;
    // A yes/no question: 1 yes, 2 no or time-out.
    virtual qint32 Show_KQFMsgDlg_UsSure(const QString& showstr, qint32 showtm) = 0;
    // Centres a dialog on the work area and shows it modeless (hidden with the program
    // while the hot key hides it).
    virtual void showDlg_InCenter(QWidget* dlg) = 0;
};

// Finding rooms and handing work back to the main window later.
class TKQRoomLookup
{
public:
    virtual ~TKQRoomLookup() = default;
    // The frame of room rmid (a tab or a full-screen dialog), or none.
    virtual TKQGoFrameInterface* get_RoomFrame(qint32 rmid) const = 0;
    // -1 hall, -2 contest area, else the active room's number.
    virtual qint32 get_NowPageRmNum() const = 0;
    // Closes the room's tab later (never inside the caller's handler); with tellServer
    // the server is told that the user left the room.
    virtual void post_CloseRoom(qint32 rmid, bool tellServer) = 0;
    // A stone or a mark for room rmid, handled later.
    virtual void post_GoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) = 0;
    virtual void post_GoMark(qint32 rmid, qint32 x, qint32 y, qint32 mark) = 0;
    // Asks to enter room rmid (a room link of a chat line).
    virtual void dotrs_AppComInRoom(qint32 rmid) = 0;
};

class TKQRoomHost : public TKQRoomSender, public TKQRoomResources, public TKQRoomDialogs, public TKQRoomLookup
{};

// The installed main window (or stand-in); none until one is installed. Not owned.
TKQRoomHost* KQRoomHost();
void KQSetRoomHost(TKQRoomHost* host);
