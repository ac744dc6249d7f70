/*
 * Every handler looks its room up by number at the moment the message arrives, and no pointer to a
 * room is kept between messages. The lookup casts the frame to the kind the message is meant for,
 * so a missing room and a room of another kind both come out as null and are skipped. Two messages
 * create rooms, through one shared template; the rest act on rooms already open. Effects that
 * reach beyond one room, such as money, notices, tabs and the countdown, go through the route
 * host.
 */
#include "goroom/route/CKQPrizeRoomRecv.h"

#include "core/CKQStrUtils.h"
#include "goroom/prize/CKQFmEntLottery2.h"
#include "goroom/prize/CKQFmEntRndReward.h"
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

TFmEntLottery2* TKQPrizeRoomRecv::lottery(qint32 rmid) const
{
    return qobject_cast<TFmEntLottery2*>(m_host->get_RoomFrame(rmid));
}

TFmEntRndReward* TKQPrizeRoomRecv::reward(qint32 rmid) const
{
    return qobject_cast<TFmEntRndReward*>(m_host->get_RoomFrame(rmid));
}

// ---- lottery ------------------------------------------------------------------------

template <class Room, class Init>
void TKQPrizeRoomRecv::enter_Room(qint32 rmid, const QString& caption, bool isReward, Init init)
{
    // The hall's list is asked first, so a room that is open but no longer listed is not refreshed
    // either.
    if (!m_route.hall_HasRoom(rmid))
        return;
    // Entering again refreshes the open room instead of opening a second tab.
    if (auto* open = qobject_cast<Room*>(m_host->get_RoomFrame(rmid))) {
        init(*open);
        return;
    }
    // The state is filled in before the tab opens, because opening activates the tab and the room
    // must not show up empty. The tab side takes the frame over, so it is not deleted here.
    auto* room = new Room(rmid, m_host, m_prize, m_bean);
    init(*room);
    m_route.open_PrizeRoomTab(room, KQFillTemplate(caption, {QString::number(rmid)}), isReward);
}

void TKQPrizeRoomRecv::dRec_CmInLotteryRm(qint32 rmid, qint32 nowst, bool cancbuy, qint32 lststn, qint32 opstdwtm,
                                          const QStringList& rmuslist, const QList<TKQSelfLotteryInfo>& allbuyst,
                                          const QList<TKQSelfLotteryInfo>& selfbulist)
{
    // The lambda captures the arguments by reference, which holds only because enter_Room runs it
    // before returning. Storing it for later would leave dangling references.
    enter_Room<TFmEntLottery2>(rmid, m_host->LANG_DIC().LTRD_PGTP_LT, false, [&](TFmEntLottery2& r) {
        r.ini_LotteryRmInfo(nowst, cancbuy, lststn, opstdwtm, rmuslist, allbuyst, selfbulist);
    });
}

void TKQPrizeRoomRecv::dRec_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount, const QString& sfgd,
                                       const QString& sgsv, const QString& sgcp)
{
    // The money belongs to the user and not to the room, so it is refreshed even when the room's
    // tab has been closed in the meantime.
    m_route.refresh_SelfMoney(sfgd, sgsv, sgcp);
    if (TFmEntLottery2* room = lottery(rmid))
        room->dRec_BuyLottery_OK(stntype, stncount);
}

void TKQPrizeRoomRecv::dRec_BuyLottery_Error(qint32 rmid, qint32 errcode)
{
    if (TFmEntLottery2* room = lottery(rmid))
        room->dRec_BuyLottery_Err(errcode);
}

void TKQPrizeRoomRecv::dRec_LotRmChged(qint32 rmid, bool cancbuy, const QList<TKQSelfLotteryInfo>& allbuyst)
{
    if (TFmEntLottery2* room = lottery(rmid))
        room->dRec_LotRmChged(cancbuy, allbuyst);
}

void TKQPrizeRoomRecv::dRec_LotSelfRwd(qint32 rmid, qint32 nowst, qint32 stntype, qint32 wincop, const QString& sfgd,
                                       const QString& sgsv, const QString& sgcp)
{
    m_route.refresh_SelfMoney(sfgd, sgsv, sgcp);
    if (TFmEntLottery2* room = lottery(rmid))
        room->dRec_LotSelfRwd(nowst, stntype, wincop);
}

void TKQPrizeRoomRecv::dRec_LotStgOver(qint32 rmid, qint32 nowst, qint32 stntype, qint32 dwnxtm,
                                       const QList<TKQSelfLotteryInfo>& allbuyst)
{
    // Without an open lottery room the whole message is dropped, the notice included, unlike the
    // notice of a newly opened reward room.
    TFmEntLottery2* room = lottery(rmid);
    if (!room)
        return;
    // Only types 1 to 3 have a name to put in the notice. Any other value skips the notice, but
    // the room is still told below.
    if (stntype >= 1 && stntype <= 3) {
        const TKQGOLangDic& l = m_host->LANG_DIC();
        const QString name = stntype == 1 ? l.CAP_CPGO_AB : stntype == 2 ? l.CAP_CPCCHS_AB : l.CAP_CPICHS_AB;
        QString text = KQFillTemplate(l.LTRD_LTMSG_OPRST, {QString::number(nowst), name});
        // The announcement of the next stage is added only when dwnxtm is positive. With nowst 5
        // and dwnxtm 60 the text names stage 5 and then stage 6; with dwnxtm 0 it ends after stage
        // 5.
        if (dwnxtm > 0)
            text += QLatin1Char(' ') + KQFillTemplate(l.LTRD_LTMSG_NXTING, {QString::number(nowst + 1)});
        m_route.send_PrizeNotice(rmid, text, false);
    }
    room->dRec_LotStgOver(nowst, stntype, dwnxtm, allbuyst);
}

void TKQPrizeRoomRecv::dRec_LotRmDel(qint32 rmid)
{
    // The lookup serves only as a test of kind: a tab of this number that holds something other
    // than a lottery room stays open.
    if (lottery(rmid))
        m_route.close_RoomTab(rmid);
}

// ---- reward -------------------------------------------------------------------------

void TKQPrizeRoomRecv::dRec_CmInReWardRm(qint32 rmid, qint32 nowst, qint32 allbox, qint32 rmdbox,
                                         const QStringList& rmuslist, const QList<TKQUserRewardInfo>& rwduslist)
{
    enter_Room<TFmEntRndReward>(rmid, m_host->LANG_DIC().LTRD_PGTP_RW, true, [&](TFmEntRndReward& r) {
        r.ini_RwdRmInfo(nowst, allbox, rmdbox, rmuslist, rwduslist);
    });
}

void TKQPrizeRoomRecv::dRec_OpenBox(qint32 rmid, qint32 nowst, qint32 rwdcount, const QString& sfgd,
                                    const QString& sgsv, const QString& sgcp)
{
    m_route.refresh_SelfMoney(sfgd, sgsv, sgcp);
    if (TFmEntRndReward* room = reward(rmid))
        room->dRec_OpenBox(nowst, rwdcount);
}

void TKQPrizeRoomRecv::dRec_OpenBox_Error(qint32 rmid, qint32 errcode)
{
    if (TFmEntRndReward* room = reward(rmid))
        room->dRec_OpenBox_Error(errcode);
}

void TKQPrizeRoomRecv::dRec_RewardRmChged(qint32 rmid, qint32 nowst, qint32 rmdbox, qint32 uscouty, qint32 usgrp,
                                          const QString& usnick, qint32 usrwdcount)
{
    // The record is filled by position. The first two values are both qint32, so swapping them
    // would still compile.
    if (TFmEntRndReward* room = reward(rmid))
        room->dRec_RewardRmChged(nowst, rmdbox, TKQUserRewardInfo{uscouty, usgrp, usnick, usrwdcount});
}

void TKQPrizeRoomRecv::dRec_RewardRmDel(qint32 rmid)
{
    if (reward(rmid))
        m_route.close_RoomTab(rmid);
}

void TKQPrizeRoomRecv::dRec_RewardRmNewOpen(qint32 rmid, qint32 nowst, qint32 allbox)
{
    // The notice needs no open room and therefore goes out before the lookup.
    m_route.send_PrizeNotice(rmid,
                             KQFillTemplate(m_host->LANG_DIC().LTRD_RWDMSG_RMOPEN,
                                            {QString::number(rmid), QString::number(nowst), QString::number(allbox)}),
                             true);
    // With allbox 0 the notice is still sent and an open room still told, but the countdown is
    // left as it is.
    if (allbox > 0)
        m_route.restart_RwdCountdown();
    if (TFmEntRndReward* room = reward(rmid))
        room->dRec_RewardRmNewOpen(nowst, allbox);
}

void TKQPrizeRoomRecv::dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount, const QString& sfgd, const QString& sgsv,
                                     const QString& sgcp)
{
    m_route.dRec_RWOVTMCT(tmct, rwdcount, sfgd, sgsv, sgcp);
}
