// A stand-in for the main window as the host of the links that open rooms and dialogs
// (IKQWindowRoomsHost and a link's own interface I on it): room tabs on a tab strip of
// its own (two placeholder pages first, as the hall and the contest area), the rooms'
// host as the stand-in main window, and every other step written to calls. A test gives
// the links it needs through the public fields; missing ones are none. The session's
// requests are recorded by TKQSendRecorder.
#pragma once

#include "session/CKQSession.h"
#include "shell/links/CKQWindowRoomsHost.h"
#include "support/CKQStandInMainWindow.h"

#include "shell/links/CKQGoRecordFolder.h"
#include "shell/links/CKQRoomRegistry.h"
#include "support/KQDeliveryRecorder.h"

#include <QMenu>
#include <QTabWidget>

// The session's requests, recorded (install() puts it in place of the dispatcher's port).
class TKQSendRecorder : public TKQDispatcherSendPort
{
public:
    explicit TKQSendRecorder(const TKQGONETTransActionRoot& root) : TKQDispatcherSendPort(root) {}
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override { sent.append({trsID, parmeters}); }
    QList<QPair<KQTrs, QStringList>> sent;

    // A session with its own user and a dispatcher without receivers, its requests going
    // to the recorder it returns.
    static TKQSendRecorder& install(TKQSession& session)
    {
        session.begin();
        session.dispatchTo(TKQTrsReceivers{});
        auto rec = std::make_unique<TKQSendRecorder>(*session.dispatcher());
        TKQSendRecorder& r = *rec;
        session.m_sendPort = std::move(rec);
        return r;
    }
};

// No owner of the session's queue: the tests give it no frames.
class TKQNoQueueOwner : public TKQNetMsgQueueOwner
{
public:
    void opt_netcommand(const TKQGONETSERMessage&) override {}
    void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>>) override {}
    void show_MsgRecLength(qint32, qint32, qint32) override {}
    void net_StreamBroken() override {}
    void net_FramePassedOver(qint32, qint32) override {}
};

class TKQStandInFolders : public IKQRecordFolderHost
{
public:
    QString goRecordsFolder() override { return QStringLiteral("/records/go"); }
    QString cchsRecordsFolder() override { return QStringLiteral("/records/cchs"); }
    QString ichsRecordsFolder() override { return QStringLiteral("/records/ichs"); }
    QWidget* dialogParent() override { return nullptr; }
};

template <class I = IKQWindowRoomsHost>
class TKQRoomsHostStandIn : public I
{
public:
    explicit TKQRoomsHostStandIn(const QString& langIni = QString()) : window(langIni)
    {
        tabs.addTab(new QWidget, QStringLiteral("hall"));
        tabs.addTab(new QWidget, QStringLiteral("area"));
    }

    TKQStandInMainWindow window; // the rooms' host
    QTabWidget tabs;
    QStringList calls;
    bool mayOpenRoom = true;
    bool faceChosen = false;
    TFrameHall* hallFrame = nullptr;
    TKQGoRoomLink* goRoomLink = nullptr;
    TKQChatSend* chat = nullptr;
    TKQBocRoomLink* boc = nullptr;
    TKQLocalRoomLink* local = nullptr;
    TKQGoGameFlow* flow = nullptr;
    TKQDbScrLink* dbScr = nullptr;
    TKQUserListRoute* lists = nullptr;
    const TKQWordShield* shield = nullptr;
    const TKQZRContestDftRuleObj* rules = nullptr;
    QMenu* userMenu = nullptr;
    TKQStandInFolders folders;
    // The rooms opened, with their deliveries; what a plain room's delivery was handed.
    TKQRoomRegistry rooms;
    QStringList delivered;

    // ---- IKQRoomLinkHost ----
    TKQGoFrameInterface* roomFrame(qint32 rmid) const override { return roomTab(rmid, nullptr); }
    void addRoomTab(TKQGoFrameInterface* frame, const QString& caption,
                    std::unique_ptr<IKQRoomDelivery> delivery) override
    {
        calls << QStringLiteral("addRoomTab %1 %2").arg(frame->get_RoomNum()).arg(caption);
        rooms.add(frame, std::move(delivery));
        window.addRoom(frame);
        tabs.addTab(frame, caption);
    }
    // A plain room of a test, its delivery recording into delivered.
    void addRoomTab(TKQGoFrameInterface* frame, const QString& caption)
    {
        addRoomTab(frame, caption, KQRecorded(delivered, QStringLiteral("room%1.").arg(frame->get_RoomNum())));
    }
    IKQRoomDelivery* roomDelivery(qint32 rmid) const override { return rooms.delivery(rmid); }
    void closeRoom(qint32 rmid, bool tellServer) override
    {
        calls << QStringLiteral("closeRoom %1 %2").arg(rmid).arg(tellServer);
    }
    TDlgToBet* toBetDialog(qint32) override { return nullptr; }
    TDlgBetInfo* betInfoDialog(qint32) override { return nullptr; }
    void showBetDialog(QWidget*) override { calls << QStringLiteral("showBetDialog"); }
    TFrameHall* hall() const override { return hallFrame; }
    TKQGoRoomLink* goRooms() const override { return goRoomLink; }
    TKQChatSend* chatSend() const override { return chat; }
    IKQSendPort* roomPort() const override { return nullptr; }
    TKQUserListRoute* userListRoute() const override { return lists; }
    TKQGoGameFlow* gameFlow() const override { return flow; }
    TKQDbScrLink* dbScrLink() const override { return dbScr; }
    const TKQGOLangDic& lang() const override { return window.LANG_DIC(); }
    const TKQWordShield* wordShield() const override { return shield; }
    const TKQZRContestDftRuleObj* contestRules() const override { return rules; }
    void updateCaption() override { calls << QStringLiteral("updateCaption"); }
    void fullScreen() override { calls << QStringLiteral("fullScreen"); }
    bool isFullScreen() const override { return false; }
    void showFlash(qint32 id) override { calls << QStringLiteral("showFlash %1").arg(id); }

    // ---- IKQRoomTabsHost ----
    TKQGoFrameInterface* nowOpenRoomFrame() const override
    {
        return qobject_cast<TKQGoFrameInterface*>(tabs.currentWidget());
    }

    // ---- IKQWindowRoomsHost ----
    TKQRoomHost* roomHost() override { return &window; }
    QWidget* dialogParent() override { return nullptr; }
    void showInCenter(QWidget* dlg) override { window.showDlg_InCenter(dlg); }
    void showMessage(const QString& text) override { window.messages << text; }
    QString errorText(qint32 errcode) const override { return QStringLiteral("error %1").arg(errcode); }
    TKQGoFrameInterface* roomTab(qint32 rmid, int* tabidx) const override
    {
        for (int i = 2; i < tabs.count(); ++i)
            if (auto* f = qobject_cast<TKQGoFrameInterface*>(tabs.widget(i)); f && f->get_RoomNum() == rmid) {
                if (tabidx)
                    *tabidx = i;
                return f;
            }
        return nullptr;
    }
    QList<TKQGoFrameInterface*> allRoomFrames() const override
    {
        QList<TKQGoFrameInterface*> all;
        for (int i = 2; i < tabs.count(); ++i)
            if (auto* f = qobject_cast<TKQGoFrameInterface*>(tabs.widget(i)))
                all << f;
        return all;
    }
    QTabWidget* pages() const override { return const_cast<QTabWidget*>(&tabs); }
    bool canOpenNewRoom() override { return mayOpenRoom; }
    void enterRoom(qint32 rmid) override { calls << QStringLiteral("enterRoom %1").arg(rmid); }
    void showWindowNormal() override { calls << QStringLiteral("showWindowNormal"); }
    TKQGoResourceMIX* resources() const override { return nullptr; }
    TKQGOSettingInfoDic* settings() const override { return window.settings; }
    TKQLocalRoomLink* localRooms() const override { return local; }
    TKQBocRoomLink* bocRooms() const override { return boc; }
    IKQRecordFolderHost& recordFolderHost() override { return folders; }
    bool pickChatFace(QWidget*, QString& facecode) override
    {
        calls << QStringLiteral("pickChatFace");
        if (faceChosen)
            facecode = QStringLiteral("/05");
        return faceChosen;
    }
    void setUserMenuTarget(qint32 roomid, const QString& userid) override
    {
        calls << QStringLiteral("setUserMenuTarget %1 %2").arg(roomid).arg(userid);
    }
    QMenu* preparedUserMenu() override
    {
        calls << QStringLiteral("preparedUserMenu");
        return userMenu;
    }
    void restoreUserMenu() override { calls << QStringLiteral("restoreUserMenu"); }
};
