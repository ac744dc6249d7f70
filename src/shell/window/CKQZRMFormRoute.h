#pragma once
// The route host of the general and the money messages, and the send port over the
// session's dispatcher, over the main window's route host: its rooms, its hall frame (through the
// hall link while a hall exists), its contest area, its ban lists and session flags.
#include "beans/CKQTrsSendPort.h"
#include "roomkit/host/CKQGnrlRouteHost.h"
#include "roomkit/money/CKQMoneyInterfaces.h"
#include "roomkit/host/CKQUserListHost.h"
#include "shell/links/CKQHallFrameLink.h"
#include "shell/links/CKQWindowRoomsHost.h"

class IKQSelfMnyAnswers;
class TDlgCtGmFullScrInterface;
class TKQGroupLink;
class TKQSession;

// What the routes need of the main window beyond the rooms' common host: the own group,
// the login's last step, the contest area, the own-money dialog and the room of the
// active tab.
class IKQZRMFormRouteHost : public IKQWindowRoomsHost
{
public:
    virtual TKQGroupLink* groupLink() const = 0;
    // The server's last login message arrived.
    virtual void loginOver() = 0;
    // The contest area frame (a placeholder page until the area is built).
    virtual QWidget* areaFrame() const = 0;
    // The own-money dialog open now, if any.
    virtual IKQSelfMnyAnswers* selfMoney() const = 0;
    // -1 the hall, -2 the contest area, else the room of the active tab.
    virtual qint32 nowPageRoomNumber() const = 0;
    // The shown study dialogs of the three games may send diagrams or not.
    virtual void set_StudyDlgsCanSdDgm(bool cansend) = 0;
    virtual void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool cansend) = 0;
    // The full-screen contest window of room rmid, if any.
    virtual TDlgCtGmFullScrInterface* fullScreenDlg(qint32 rmid) const = 0;
};

class TKQZRMFormRoute : public IKQGnrlRouteHost, public IKQMoneyRouteHost, public IKQUserListHost, public TKQTrsSendPort
{
public:
    TKQZRMFormRoute(TKQSession& session, IKQZRMFormRouteHost& host) : m_session(session), m_host(host) {}

    TKQGoFrameInterface* get_RoomFrame(qint32 rmid, int* tabidx) const override;
    TKQGoFrameInterface* get_NowOpenRoomFrame() const override;
    QList<TKQGoFrameInterface*> get_RoomTabFrames() const override;
    IKQHallFrame* hall() const override;
    IKQUsGrpPanel* groupPanel() const override;
    const IKQWebMsgTexts* webMsgs() const override;
    IKQRoomDelivery* roomDelivery(qint32 rmid) const override;
    QString get_PreChatText(qint32 msgid) const override;
    const TKQGoUserInfo* ownUserInfo() const override;
    void dts_RecLoginSussOver() override;
    void set_BeRecHdId(bool issysrec) override;
    // A member of the own group logged in or changed: online in the group's tree.
    void sgrp_UsIfStsChg(const TKQGoUserInfo& usif) override;
    QList<qint32>& FbdRm_EnterList() override;
    QList<qint32>& FbdRm_ChatList() override;

    // ---- IKQMoneyRouteHost ----
    const TKQGOLangDic& LANG_DIC() const override;
    IKQZRAreaMoney* area() const override;
    bool show_CtGmFullScrMsg(qint32 rmid, const QString& text) override;
    void Show_KQFMsgDlg(const QString& showstr) override;
    IKQSelfMnyAnswers* selfMny() const override;
    // Kept in the own user's record; the group money window shows the copper.
    void set_OwnMoney(const QString& goldmy, const QString& silvermy, const QString& coppermy) override;
    // ---- IKQUserListHost ----
    const TKQGoUserInfo* USER_INFO() const override;
    qint32 get_NowPageRmNum() const override;
    void set_StudyDlgsCanSdDgm(bool cansend) override { m_host.set_StudyDlgsCanSdDgm(cansend); }
    void set_StudyDlgCanSdDgm_ByRoom(qint32 rmid, bool cansend) override
    {
        m_host.set_StudyDlgCanSdDgm_ByRoom(rmid, cansend);
    }

    // ---- TKQTrsSendPort: the window's dispatcher ----
    void do_SendTrs(KQTrs trsID, const QStringList& parmeters) override;

private:
    TKQSession& m_session;
    IKQZRMFormRouteHost& m_host;
    // Points at the current hall when asked for it.
    mutable TKQHallFrameLink m_hallLink;
};
