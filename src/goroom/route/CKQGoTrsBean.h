#pragma once
// The Go transaction bean's receivers: each finds the room a message is about (by
// number, room type and chess type Go) and calls the room operation that handles it; a
// missing room, or one of another type or game, drops the message. Rooms that a message
// opens get one tab each: a message for a room that already has its tab reuses that
// tab and brings it to the front. The bean keeps no state and owns no room.
#include "goroom/route/CKQGoTrsBeanRooms.h"
#include "protocol/CKQTrsReceivers.h"

class TKQRoomHost;

class TKQGoTrsBean : public TKQGoRoomRecordsReceiver,
                     public TKQGoRelayedRecordsReceiver,
                     public TKQGoContestGameReceiver,
                     public TKQGoVirtualGameReceiver
{
public:
    TKQGoTrsBean(TKQRoomHost* host, TKQGoRoomTabs* tabs) : m_host(host), m_tabs(tabs) {}

    // Room lookups.
    TKQGoPlayRoomOps* get_GoGamePlayRoom(qint32 roomid) const;
    TKQGoContestRoomOps* get_GoZRCntGmRm(qint32 roomid) const;
    TKQGoRecordMakerOps* get_GoQPMakRm() const;
    TKQGoRecordReviewOps* get_GoQPPcRm() const;

    // Handlers of the main window.
    void dotrs_GoSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_GoDisConnectWaitLeft(qint32 roomid, qint32 secsleft);
    void dotrs_GoRecGmInvalidByDiscont(qint32 roomid);
    void dotrs_GoRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick);
    void dotrs_GoGMRMNtMngResult(qint32 rmid, qint32 resid);
    void dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                   const QString& rmowner, const QString& uslogin, const QString& turnuser);
    // Forwarded by the general bean: a contest room whose game has not started.
    void dRec_ZRGm_GmRmNotSt(const TKQZRGmWaitingGame& st);

    // Record lists.
    void dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KQGoSGF_Info>& sgflist) override;
    void dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo) override;
    void dts_GORspVRGmQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist) override;
    void dts_GORspBocQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist) override;
    void dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) override;
    void dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) override;

    // Relayed games.
    void dts_GORspCrtVRGmRm(qint32 rmid) override;
    void dts_GORspUPVRGmInfo(qint32 rmid, bool isok) override;
    void dts_GORspVRGmStart(qint32 rmid, bool isok) override;
    void dts_GORspVRGmOver(qint32 rmid, bool isok) override;
    void dts_GORspVRGmSvQP(qint32 rmid, bool isok) override;
    void dts_GORspVRGmAuzhBocUsid(qint32 rmid, const QString& usid) override;
    void dts_GORspVRGmCmAgn(const TKQGoVirtualGameState& st) override;
    TKQGoRelayedRoomOps* get_GoVRGmRoom(qint32 roomid) const;

    // Contest games.
    void dts_GoZRGm_CmStRm(const TKQGoContestRoomState& st) override;
    void dts_GoZRGm_RecGoStone(qint32 rmid, const QString& usid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime,
                               qint32 secct) override;
    void dts_GoZRGm_RecCalcReq(qint32 rmid, const QString& usid) override;
    void dts_GoZRGm_RecCalcRsp(qint32 rmid, bool isagree, const QString& usid) override;
    void dts_GoZRGm_RecCalcDdStn(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override;
    void dts_GoZRGm_RecCalcDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override;
    void dts_GoZRGm_RecCalOver(qint32 rmid, const QString& usid) override;
    void dts_GoZRGm_RecResult(qint32 rmid, const QString& winner, const QString& score) override;
    void dts_GoZRGm_RecGmCtn(qint32 rmid, const QString& usid) override;
    void dts_GoZRGm_RecGameOver(qint32 rmid, const QString& winner, const QString& winscr) override;
    void dts_GoZRGm_RecGmUsComBack(const TKQGoContestComeBack& st) override;
    void dts_GoZRGm_RecStdOff(qint32 rmid, const QString& usid) override;
    void dts_GoZRGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree) override;

private:
    // The Go frame of room rmid when its type is one of types.
    TKQGoFrameInterface* goFrame(qint32 rmid, std::initializer_list<KQRoomKind> types) const;
    // The room's tab: the existing one of that type, else a new one with the caption
    // text (its "%1%" the room number); none when the main window could not open one.
    TKQGoFrameInterface* roomTab(qint32 rmid, KQRoomKind type, TKQGoRoomTabs::Kind kind, const QString& caption);
    TKQGoContestRoomOps* contestTab(qint32 rmid, TKQGoFrameInterface** frame);
    // The teacher's lesson room takes a record only when it reads as a game record.
    void toTeacherRoom(qint32 rmid, const QString& qpinfo) const;
    // A record for the record maker or the teacher's room.
    void recordToRoom(qint32 rmid, const QString& qpinfo) const;
    // The shared dialog enabled again, and hidden when a record came.
    void releaseDialog(bool hide) const;

    TKQRoomHost* m_host;
    TKQGoRoomTabs* m_tabs;
};
