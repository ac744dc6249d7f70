#pragma once
// What the links that open rooms and dialogs of their own need of the main window beyond
// the room links' common host: the rooms' host and the dialogs' parent, message boxes and
// centring, the room tabs by number and the tab strip, the resources and settings, the
// face picker, the prepared phrases, the user menu and the records folders. A link's own host interface adds
// what only that link needs; the main window implements them
// (shell/window/CKQZRMFormHosts.cpp).
#include "shell/links/CKQRoomLinkHost.h"
#include "shell/window/CKQRoomTabs.h"

#include <QList>

class IKQRecordFolderHost;
class QMenu;
class QPoint;
class QTabWidget;
class TKQBocRoomLink;
class TKQGOSettingInfoDic;
class TKQGoResourceMIX;
class TKQLocalRoomLink;
class TKQRoomHost;

class IKQWindowRoomsHost : public IKQRoomLinkHost, public IKQRoomTabsHost
{
public:
    // Both bases name these: one operation each.
    void addRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                    std::unique_ptr<IKQRoomDelivery> delivery) override = 0;
    void updateCaption() override = 0;

    // ---- the window ----
    // What the rooms reach the window through, and the parent of the links' dialogs.
    virtual TKQRoomHost* roomHost() = 0;
    virtual QWidget* dialogParent() = 0;
    virtual void showInCenter(QWidget* dlg) = 0;
    virtual void showMessage(const QString& text) = 0;
    // The window's text for an error code of the server.
    virtual QString errorText(qint32 errcode) const = 0;

    // ---- room tabs ----
    // The frame of room rmid and its tab's index (tabidx may be none), or none.
    virtual TKQGoFrameInterface* roomTab(qint32 rmid, int* tabidx) const = 0;
    virtual QList<TKQGoFrameInterface*> allRoomFrames() const = 0;
    // The tab strip of the hall, the contest area and the rooms.
    virtual QTabWidget* pages() const = 0;
    // Whether another room tab may open; tells the user when not.
    virtual bool canOpenNewRoom() = 0;
    // Asks the server to enter room rmid.
    virtual void enterRoom(qint32 rmid) = 0;
    // The window brought back when minimised (a room the server brings forward is seen).
    virtual void showWindowNormal() = 0;

    // ---- resources and links ----
    virtual TKQGoResourceMIX* resources() const = 0;
    virtual TKQGOSettingInfoDic* settings() const = 0;
    virtual TKQLocalRoomLink* localRooms() const = 0;
    virtual TKQBocRoomLink* bocRooms() const = 0;
    // The records folders of the three games and the save dialog's parent.
    virtual IKQRecordFolderHost& recordFolderHost() = 0;

    // ---- chat inputs and the user menu ----
    // The chat-face picker at the control; true with the chosen face code.
    virtual bool pickChatFace(QWidget* at, QString& facecode) = 0;
    // The user menu aimed at a user of room roomid.
    virtual void setUserMenuTarget(qint32 roomid, const QString& userid) = 0;
    // The user menu prepared for its target (a blocked user's items disabled until
    // restoreUserMenu); none when the window has no user menu.
    virtual QMenu* preparedUserMenu() = 0;
    virtual void restoreUserMenu() = 0;
};
