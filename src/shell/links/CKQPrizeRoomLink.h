#pragma once
// The main window's side of the lottery and reward rooms: what the rooms ask of it
// (the own user, the hall's users, the rules, chat, the machine-identifier gate, the
// reward countdown) and what their messages do to it (tabs opened and closed, the
// money display, notices for all rooms, the online-time reward). Also the receiver
// of the general bean's lottery family, installed with the window's receivers.
#include "beans/CKQGnrlTrsBean.h"
#include "goroom/prize/CKQPrizeRoomBase.h"
#include "goroom/route/CKQPrizeRoomRecv.h"
#include "shell/links/CKQGnrlTrsRecv.h"
#include "shell/links/CKQWindowRoomsHost.h"

#include <memory>

class IKQMoneyRouteHost;
class TKQSession;
class TKQTrsSendPort;
class TKQUsHdRgs;

class TKQPrizeRoomLink : public IKQPrizeRoomHost, public IKQPrizeRouteHost
{
public:
    // route: where the notices for all rooms go; money: the contest area's money
    // display; port: the requests.
    TKQPrizeRoomLink(TKQSession& session, IKQWindowRoomsHost& host, IKQGnrlRouteHost& route, IKQMoneyRouteHost& money,
                     TKQTrsSendPort& port);
    ~TKQPrizeRoomLink() override;

    // The lottery family's receiver (give it to TKQTrsReceivers().set).
    TKQPrizeRoomRecv* receiver() { return &m_recv; }
    // The senders the rooms use (over the window's dispatcher).
    TKQGnrlTrsBean* bean() { return &m_bean; }

    // ---- IKQPrizeRoomHost ----
    const TKQGoUserInfo* USER_INFO() const override;
    const TKQGoUserInfo* hallUser(const QString& usid) const override;
    const TKQZRContestDftRuleObj& contestRules() const override;
    QString get_ErrorResultString(qint32 errcode) const override;
    bool SysChk_IsVdUsCmpId() override;
    qint32 EntRwdRm_DwCt() const override;
    void doPageUrl_BuyGold() override;
    void do_SendTrs(KQTrs trs, const QStringList& texts) override;
    void dotrs_SendChatTxtMsg(qint32 rmid, const QString& text) override;
    bool Is_InWordShield(const QString& text) const override;
    QString get_SysTipsWordCivility() const override;
    void show_UserMenu(qint32 rmid, const QString& usid, const QPoint& pos) override;
    bool pick_ChatFace(QWidget* at, QString& facecode) override;
    void open_PreChatMenu(qint32 rmid, QWidget* at) override;

    // ---- IKQPrizeRouteHost ----
    bool hall_HasRoom(qint32 rmid) const override;
    void open_PrizeRoomTab(TKQGoFrameInterface* frame, const QString& caption, bool isReward) override;
    void close_RoomTab(qint32 rmid) override;
    void refresh_SelfMoney(const QString& gold, const QString& silver, const QString& copper) override;
    void send_PrizeNotice(qint32 rmid, const QString& text, bool isReward) override;
    void restart_RwdCountdown() override;
    void dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount, const QString& gold, const QString& silver,
                       const QString& copper) override;

private:
    TKQSession& m_session;
    IKQWindowRoomsHost& m_host;
    IKQMoneyRouteHost& m_money;
    TKQTrsSendPort& m_port;
    TKQGnrlTrsRecv m_notices;
    TKQGnrlTrsBean m_bean;
    TKQPrizeRoomRecv m_recv;
};
