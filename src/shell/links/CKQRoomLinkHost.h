#pragma once
// What the room links need of the main window beyond the session: the room tabs and the
// rooms' bet dialogs, the hall, the links they hand on to, the dictionaries and the
// window's own steps. Each link's host interface adds what only that link needs; the main
// window implements them (shell/window/CKQZRMFormHosts.cpp).
#include "roomkit/host/CKQRoomDelivery.h"

#include <QString>
#include <memory>

class QWidget;
class TDlgBetInfo;
class TDlgToBet;
class TFrameHall;
class TKQChatSend;
class TKQGOLangDic;
class TKQGoFrameInterface;
class TKQDbScrLink;
class TKQGoGameFlow;
class TKQGoRoomLink;
class TKQUserListRoute;
class TKQWordShield;
class TKQZRContestDftRuleObj;

class IKQSendPort;

class IKQRoomLinkHost
{
public:
    virtual ~IKQRoomLinkHost() = default;
    // ---- room tabs ----
    // The frame of room rmid, or none.
    virtual TKQGoFrameInterface* roomFrame(qint32 rmid) const = 0;
    // A new room tab with the room's delivery (shell/links/CKQRoomDeliveries.h), which
    // registers the room with the window.
    virtual void addRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                            std::unique_ptr<IKQRoomDelivery> delivery) = 0;
    // The delivery of the open room rmid (on a tab or in a window of its own), or none.
    virtual IKQRoomDelivery* roomDelivery(qint32 rmid) const = 0;
    // Closes the room's tab (tellServer: the server is told the user left).
    virtual void closeRoom(qint32 rmid, bool tellServer) = 0;
    // The room's bet dialogs (made on first use, owned by the room) and their showing:
    // an open one is brought to the front, else it is shown centred.
    virtual TDlgToBet* toBetDialog(qint32 rmid) = 0;
    virtual TDlgBetInfo* betInfoDialog(qint32 rmid) = 0;
    virtual void showBetDialog(QWidget* dlg) = 0;
    // ---- the hall and the other links (any may be missing) ----
    virtual TFrameHall* hall() const = 0;
    virtual TKQGoRoomLink* goRooms() const = 0;
    virtual TKQChatSend* chatSend() const = 0;
    // The rooms' send port: requests to the dispatcher, chat lines through the chat sender.
    virtual IKQSendPort* roomPort() const = 0;
    virtual TKQUserListRoute* userListRoute() const = 0;
    virtual TKQGoGameFlow* gameFlow() const = 0;
    virtual TKQDbScrLink* dbScrLink() const = 0;
    // ---- dictionaries ----
    virtual const TKQGOLangDic& lang() const = 0;
    virtual const TKQWordShield* wordShield() const = 0;
    virtual const TKQZRContestDftRuleObj* contestRules() const = 0;
    // ---- the window's steps ----
    virtual void updateCaption() = 0;
    virtual void fullScreen() = 0;
    virtual bool isFullScreen() const = 0;
    virtual void showFlash(qint32 id) = 0;
};
