#pragma once
// The general bean's lottery and reward messages on their way to the rooms: a room is
// opened on entering (only for a room the hall lists), the user's money is refreshed
// before a room hears of a purchase, a box or a reward, the notices that concern all
// rooms are spread first, and a removed room's tab is closed. A message for a room
// that is not open as a room of its kind is dropped.
#include "protocol/CKQTrsReceivers.h"

class IKQPrizeRoomHost;
class TFmEntLottery2;
class TFmEntRndReward;
class TKQGnrlTrsBean;
class TKQGoFrameInterface;
class TKQRoomHost;

class IKQPrizeRouteHost
{
public:
    virtual ~IKQPrizeRouteHost() = default;
    // Whether the hall's room list holds room rmid.
    virtual bool hall_HasRoom(qint32 rmid) const = 0;
    // Puts a new room on a tab of its own (the reward tab image for a reward room),
    // activates it and tells the main window that the page changed. Takes the frame.
    virtual void open_PrizeRoomTab(TKQGoFrameInterface* frame, const QString& caption, bool isReward) = 0;
    // Closes the room's tab without telling the server.
    virtual void close_RoomTab(qint32 rmid) = 0;
    // The user's money as the server now reports it (decimal texts).
    virtual void refresh_SelfMoney(const QString& gold, const QString& silver, const QString& copper) = 0;
    // A notice line with a link to room rmid, to the chat panes of all rooms.
    virtual void send_PrizeNotice(qint32 rmid, const QString& text, bool isReward) = 0;
    // Restarts the start-of-stage countdown of the reward rooms.
    virtual void restart_RwdCountdown() = 0;
    // The online-time reward, which concerns no room.
    virtual void dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount, const QString& gold, const QString& silver,
                               const QString& copper) = 0;
};

class TKQPrizeRoomRecv : public TKQGnrlLotteryReceiver
{
public:
    TKQPrizeRoomRecv(IKQPrizeRouteHost& route, TKQRoomHost* host, IKQPrizeRoomHost* prize, TKQGnrlTrsBean* bean)
        : m_route(route)
        , m_host(host)
        , m_prize(prize)
        , m_bean(bean)
    {}

    void dRec_CmInLotteryRm(qint32 rmid, qint32 nowst, bool cancbuy, qint32 lststn, qint32 opstdwtm,
                            const QStringList& rmuslist, const QList<TKQSelfLotteryInfo>& allbuyst,
                            const QList<TKQSelfLotteryInfo>& selfbulist) override;
    void dRec_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount, const QString& sfgd, const QString& sgsv,
                         const QString& sgcp) override;
    void dRec_BuyLottery_Error(qint32 rmid, qint32 errcode) override;
    void dRec_LotRmChged(qint32 rmid, bool cancbuy, const QList<TKQSelfLotteryInfo>& allbuyst) override;
    void dRec_LotSelfRwd(qint32 rmid, qint32 nowst, qint32 stntype, qint32 wincop, const QString& sfgd,
                         const QString& sgsv, const QString& sgcp) override;
    void dRec_LotStgOver(qint32 rmid, qint32 nowst, qint32 stntype, qint32 dwnxtm,
                         const QList<TKQSelfLotteryInfo>& allbuyst) override;
    void dRec_LotRmDel(qint32 rmid) override;
    void dRec_CmInReWardRm(qint32 rmid, qint32 nowst, qint32 allbox, qint32 rmdbox, const QStringList& rmuslist,
                           const QList<TKQUserRewardInfo>& rwduslist) override;
    void dRec_OpenBox(qint32 rmid, qint32 nowst, qint32 rwdcount, const QString& sfgd, const QString& sgsv,
                      const QString& sgcp) override;
    void dRec_OpenBox_Error(qint32 rmid, qint32 errcode) override;
    void dRec_RewardRmChged(qint32 rmid, qint32 nowst, qint32 rmdbox, qint32 uscouty, qint32 usgrp,
                            const QString& usnick, qint32 usrwdcount) override;
    void dRec_RewardRmDel(qint32 rmid) override;
    void dRec_RewardRmNewOpen(qint32 rmid, qint32 nowst, qint32 allbox) override;
    void dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount, const QString& sfgd, const QString& sgsv,
                       const QString& sgcp) override;

private:
    TFmEntLottery2* lottery(qint32 rmid) const;
    TFmEntRndReward* reward(qint32 rmid) const;
    // Opens room rmid of type Room on a tab, or refreshes it when it is open.
    template <class Room, class Init>
    void enter_Room(qint32 rmid, const QString& caption, bool isReward, Init init);

    IKQPrizeRouteHost& m_route;
    TKQRoomHost* m_host;
    IKQPrizeRoomHost* m_prize;
    TKQGnrlTrsBean* m_bean;
};
