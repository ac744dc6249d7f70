// A receiver of the Go game, hall and room families that writes every call as one
// line of text ("name(arg,arg,...)", values as in KQValueText.h), and keeps the frames sent.
#pragma once

#include "KQTrsRecorder.h"
#include "KQValueText.h"

#include <QStringList>
#include <stdexcept>

// The login family's recorder, extended by the Go bean and the operations of these families.
class KQGoRecorder : public TKQTrsRecorder,
                     public TKQGnrlBroadcastReceiver,
                     public TKQGnrlGoGameReceiver,
                     public TKQGnrlHallReceiver,
                     public TKQGnrlLessonReceiver,
                     public TKQGnrlManagerReceiver,
                     public TKQGnrlUserInfoReceiver,
                     public TKQGoBroadcastReceiver,
                     public TKQGoDisconnectReceiver,
                     public TKQGoRelayedRecordsReceiver,
                     public TKQGoReviewReceiver,
                     public TKQGoRoomRecordsReceiver,
                     public TKQGoVirtualGameReceiver,
                     public TKQGoWatchReceiver,
                     public TKQMainDisconnectReceiver,
                     public TKQMainGoCountReceiver,
                     public TKQMainGoGameReceiver,
                     public TKQMainGoPlayReceiver,
                     public TKQMainGoReviewReceiver,
                     public TKQMainGoWatchReceiver,
                     public TKQMainHallReceiver,
                     public TKQMainLessonReceiver,
                     public TKQMainReGameReceiver,
                     public TKQMainRecordsReceiver,
                     public TKQMainShortMsgReceiver,
                     public TKQMainUserInfoReceiver
{
public:
    KQGoRecorder() { ownUserId = QStringLiteral("u1"); }
    TKQTrsReceivers receivers() { return TKQTrsReceivers().set(this); }

    void dotrs_RecGMApply(const QString& userid) override { add("dotrs_RecGMApply", userid); }
    void dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr) override
    {
        add("dotrs_RecGMResponse", resint, useid, candbscr);
    }
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) override { add("dts_RecUsCNotRspGmAppByRmOvFw", useid); }
    void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) override
    {
        add("dts_RecRmOvFwByGmApp", useid, chesstype);
    }
    void dotrs_CrtGameRoom(qint32 roomid) override { add("dotrs_CrtGameRoom", roomid); }
    void dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                           const QString& user_challenger) override
    {
        add("dotrs_CrtGameRoom", roomid, gametype, user_room, user_challenger);
    }
    void dotrs_ShowGmReqDlg(qint32 roomid, const TKQGOGameRuleInfo& ruleinfo) override
    {
        add("dotrs_ShowGmReqDlg", roomid, ruleinfo);
    }
    void dotrs_GMPlayOK(qint32 roomid) override { add("dotrs_GMPlayOK", roomid); }
    void dotrs_GMPlayCancel(qint32 roomid) override { add("dotrs_GMPlayCancel", roomid); }
    void dotrs_GMBegin(qint32 roomid, const QString& black_userid, bool isnet) override
    {
        add("dotrs_GMBegin", roomid, black_userid, isnet);
    }
    void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) override { add("dotrs_SetGmRmChallanger", roomid, isok); }
    void dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol, qint32 bstime,
                           qint32 secct) override
    {
        add("dotrs_PlayGoStone", usid, roomid, posx, posy, stcol, bstime, secct);
    }
    void dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct) override
    {
        add("dotrs_PlayPassOne", usid, roomid, bstime, secct);
    }
    void dotrs_GMRegRequest(qint32 roomid) override { add("dotrs_GMRegRequest", roomid); }
    void dotrs_GMRegResponse(qint32 roomid, bool isagree) override { add("dotrs_GMRegResponse", roomid, isagree); }
    void dotrs_GMStdOffRequest(qint32 roomid) override { add("dotrs_GMStdOffRequest", roomid); }
    void dotrs_GMStdOffResponse(qint32 roomid, bool isagree) override
    {
        add("dotrs_GMStdOffResponse", roomid, isagree);
    }
    void dotrs_GMSurrend(qint32 roomid) override { add("dotrs_GMSurrend", roomid); }
    void dotrs_GMTimeFlow(qint32 roomid) override { add("dotrs_GMTimeFlow", roomid); }
    void dotrs_GMAPPCalcReq(qint32 rmid) override { add("dotrs_GMAPPCalcReq", rmid); }
    void dotrs_GMAPPCalcRsp(qint32 roomid, bool isagree) override { add("dotrs_GMAPPCalcRsp", roomid, isagree); }
    void dotrs_GMCalcDeadStone(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) override
    {
        add("dotrs_GMCalcDeadStone", roomid, posx, posy, stcol);
    }
    void dotrs_GMCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) override
    {
        add("dotrs_GMCalcDBAlive", roomid, posx, posy, stcol);
    }
    void dotrs_GMCalOVERReq(qint32 rmid) override { add("dotrs_GMCalOVERReq", rmid); }
    void dotrs_GMCalResultReq(qint32 rmid, const QString& winner, const QString& score) override
    {
        add("dotrs_GMCalResultReq", rmid, winner, score);
    }
    void dotrs_GMCalAgreeRst(qint32 rmid) override { add("dotrs_GMCalAgreeRst", rmid); }
    void dotrs_GMContinue(qint32 roomid) override { add("dotrs_GMContinue", roomid); }
    void update_OwnUserInfo(const TKQGoUserInfo& usinfo) override { add("update_OwnUserInfo", usinfo); }
    void dotrs_UserEnterRoom(qint32 roomid, const QString& usid) override { add("dotrs_UserEnterRoom", roomid, usid); }
    void dotrs_UserExitRoom(qint32 roomid, const QString& usid) override { add("dotrs_UserExitRoom", roomid, usid); }
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) override
    {
        add("dotrs_ShowChatMsg", roomid, userid, msg);
    }
    void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) override
    {
        add("dotrs_ShowChatMsg", roomid, userid, msgid);
    }
    void dts_RecSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) override { add("dts_RecSmcDgm", rmid, sminfo); }
    void net_LKONGoStone(qint32 rmid, qint32 lefttime, qint32 secct, qint32 posx, qint32 posy, qint32 stcol) override
    {
        add("net_LKONGoStone", rmid, lefttime, secct, posx, posy, stcol);
    }
    void net_LKONGoPass(qint32 rmid, const QString& usid, qint32 bstime, qint32 secct) override
    {
        add("net_LKONGoPass", rmid, usid, bstime, secct);
    }
    void net_LKONAppRegRet(qint32 rmid, const QString& usid) override { add("net_LKONAppRegRet", rmid, usid); }
    void net_LKONRespRegRet(qint32 rmid, const QString& usid, bool isagree) override
    {
        add("net_LKONRespRegRet", rmid, usid, isagree);
    }
    void net_LKONGMSurrend(qint32 rmid, const QString& usid) override { add("net_LKONGMSurrend", rmid, usid); }
    void net_LKONAppStdOff(qint32 rmid, const QString& usid) override { add("net_LKONAppStdOff", rmid, usid); }
    void net_LKONRespStdOff(qint32 rmid, const QString& usid, bool isagree) override
    {
        add("net_LKONRespStdOff", rmid, usid, isagree);
    }
    void net_LKONGMTimeFlow(qint32 rmid, const QString& usid) override { add("net_LKONGMTimeFlow", rmid, usid); }
    void net_LKONAPPCalc(qint32 rmid, const QString& usid) override { add("net_LKONAPPCalc", rmid, usid); }
    void net_LKONRespCalc(qint32 rmid, const QString& usid, bool isagree) override
    {
        add("net_LKONRespCalc", rmid, usid, isagree);
    }
    void net_LKONStoneMarkDead(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override
    {
        add("net_LKONStoneMarkDead", rmid, posx, posy, stcol);
    }
    void net_LKONCalcOver(qint32 rmid, const QString& usid) override { add("net_LKONCalcOver", rmid, usid); }
    void net_LKONCalcResult(qint32 rmid, const QString& winner, const QString& winscore) override
    {
        add("net_LKONCalcResult", rmid, winner, winscore);
    }
    void net_LKONCancelCalc(qint32 rmid, const QString& usid) override { add("net_LKONCancelCalc", rmid, usid); }
    void net_LKONStoneMarkDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override
    {
        add("net_LKONStoneMarkDBAlive", rmid, posx, posy, stcol);
    }
    void dotrs_CrtSchoolRoom(qint32 roomid, bool issound) override { add("dotrs_CrtSchoolRoom", roomid, issound); }
    void dotrs_CrtSchoolRoom(qint32 roomid, bool issound, qint32 bdsz, bool candgm, bool canhnd, qint32 sclsts,
                             const QString& sgfstring, qint32 sdindex, const QStringList& uslist,
                             const QStringList& ushndlst, const QList<TKQGoStone>& strecd,
                             const QList<Stone_Mark>& mkrecd, const QList<TKQGoStone>& stdystlist,
                             const QList<Stone_Mark>& stdymklist) override
    {
        add("dotrs_CrtSchoolRoom", roomid, issound, bdsz, candgm, canhnd, sclsts, sgfstring, sdindex, uslist, ushndlst,
            strecd, mkrecd, stdystlist, stdymklist);
    }
    void dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) override
    {
        add("dotrs_SclLkOnRmGoStone", rmid, x, y, col);
    }
    void dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr) override
    {
        add("dotrs_SclLkOnRmGoMark", rmid, x, y, chr);
    }
    void dotrs_SclLkOnRmClrMark(qint32 rmid) override { add("dotrs_SclLkOnRmClrMark", rmid); }
    void dotrs_SclLkOnRmGoPres(qint32 rmid) override { add("dotrs_SclLkOnRmGoPres", rmid); }
    void dotrs_SclLkOnRmGoPres5(qint32 rmid) override { add("dotrs_SclLkOnRmGoPres5", rmid); }
    void dotrs_SclLkOnRmGoStart(qint32 rmid) override { add("dotrs_SclLkOnRmGoStart", rmid); }
    void dotrs_SclLkOnRmGoNext(qint32 rmid) override { add("dotrs_SclLkOnRmGoNext", rmid); }
    void dotrs_SclLkOnRmGoNext5(qint32 rmid) override { add("dotrs_SclLkOnRmGoNext5", rmid); }
    void dotrs_SclLkOnRmClrSGF(qint32 rmid) override { add("dotrs_SclLkOnRmClrSGF", rmid); }
    void dotrs_SclLkOnRmBgPlay(qint32 rmid) override { add("dotrs_SclLkOnRmBgPlay", rmid); }
    void dotrs_SclLkOnRmEndPlay(qint32 rmid) override { add("dotrs_SclLkOnRmEndPlay", rmid); }
    void dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 stnum) override { add("dotrs_SclLkOnRmGoJump", rmid, stnum); }
    void dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 bdsz) override { add("dotrs_SclLkOnRmRBdSz", rmid, bdsz); }
    void dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& sgfstring) override
    {
        add("dotrs_SclLkOnRmLoadSGF", rmid, sgfstring);
    }
    void dotrs_CmUserToSCLRM(qint32 roomid, const QString& usid, qint32 usport) override
    {
        add("dotrs_CmUserToSCLRM", roomid, usid, usport);
    }
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room,
                                qint32 usport, const QStringList& uslist, qint32 sdindex) override
    {
        add("dotrs_CrtStudyLookOnRM", roomid, issound, sgfstring, user_room, usport, uslist, sdindex);
    }
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room,
                                qint32 usport, const QStringList& uslist, qint32 sdindex,
                                const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd) override
    {
        add("dotrs_CrtStudyLookOnRM", roomid, issound, sgfstring, user_room, usport, uslist, sdindex, strecd, mkrecd);
    }
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, qint32 bdsize, const QString& user_room, qint32 usport,
                                const QStringList& uslist, const QList<TKQGoStone>& strecd,
                                const QList<Stone_Mark>& mkrecd) override
    {
        add("dotrs_CrtStudyLookOnRM", roomid, issound, bdsize, user_room, usport, uslist, strecd, mkrecd);
    }
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, qint32 bdsize, const QString& user_room, qint32 usport,
                                const QStringList& uslist, const QList<TKQGoStone>& strecd,
                                const QList<TKQGoStone>& stdystlist, const QList<Stone_Mark>& mkrecd,
                                const QList<Stone_Mark>& stdymklist) override
    {
        add("dotrs_CrtStudyLookOnRM", roomid, issound, bdsize, user_room, usport, uslist, strecd, stdystlist, mkrecd,
            stdymklist);
    }
    void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& ownid, const QString& ownnick, qint32 bdsz,
                                const QString& micuserid, qint32 disnettm, bool candgm, bool canhnd, qint32 sclsts,
                                const QString& sgfstring, qint32 sdindex, const QStringList& uslist,
                                const QStringList& ushndlst, const QList<TKQGoStone>& strecd,
                                const QList<Stone_Mark>& mkrecd, const QList<TKQGoStone>& stdystlist,
                                const QList<Stone_Mark>& stdymklist) override
    {
        add("dotrs_CrtStudyLookOnRM", roomid, issound, ownid, ownnick, bdsz, micuserid, disnettm, candgm, canhnd,
            sclsts, sgfstring, sdindex, uslist, ushndlst, strecd, mkrecd, stdystlist, stdymklist);
    }
    void doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata) override { add("doNt_Rec_SoundData", rmid, sddata); }
    void dotrs_RspAddUserToSAct(qint32 usertype, const TKQGoUserInfo& usinfo) override
    {
        add("dotrs_RspAddUserToSAct", usertype, usinfo);
    }
    void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) override
    {
        add("dotrs_RspDelUserToSAct", usertype, usid);
    }
    void dotrs_RspUserSetInfo(const USER_SETTING& ust_info) override { add("dotrs_RspUserSetInfo", ust_info); }
    void dotrs_GetRspUserSGFListSingle(const QList<KQGoSGF_Info>& sgflist) override
    {
        add("dotrs_GetRspUserSGFListSingle", sgflist);
    }
    void dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo) override
    {
        add("dotrs_GetRspUserSGFInfoSingle", sgfinfo);
    }
    void dotrs_RspSRVSGFUNLIST(qint32 srchkey, const QList<KQGoSGFUN_Info>& sgfunlist) override
    {
        add("dotrs_RspSRVSGFUNLIST", srchkey, sgfunlist);
    }
    void dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo) override { add("dotrs_RspSRVSGFUNINFO", sgfuninfo); }
    void dotrs_RspSRVVIDLIST(qint32 srchkey, const QList<KQGoVid_Info>& vidlist) override
    {
        add("dotrs_RspSRVVIDLIST", srchkey, vidlist);
    }
    void dotrs_RspSRVVIDINFO(const QByteArray& vidinfo) override { add("dotrs_RspSRVVIDINFO", vidinfo); }
    void dotrs_RecRMReGMQuery(qint32 rmid, qint32 regmstus) override { add("dotrs_RecRMReGMQuery", rmid, regmstus); }
    void dotrs_RecCHRspReGM(qint32 rmid, bool isagree) override { add("dotrs_RecCHRspReGM", rmid, isagree); }
    void dotrs_RspReGM(qint32 rmid) override { add("dotrs_RspReGM", rmid); }
    void dotrs_RspReGM(qint32 rmid, const QString& blackuser) override { add("dotrs_RspReGM", rmid, blackuser); }
    void dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) override
    {
        add("dotrs_UserRecSendShortMsg", usid, shdmsg);
    }
    void dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner) override
    {
        add("dotrs_UserRecTickOffRm", rmid, isrmowner);
    }
    void dotrs_UserRecForbidMsg(qint32 rmid, bool isrmowner) override
    {
        add("dotrs_UserRecForbidMsg", rmid, isrmowner);
    }
    void dotrs_UserRecPermitMsg(qint32 rmid) override { add("dotrs_UserRecPermitMsg", rmid); }
    void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) override { add("dts_RecIsTickOffPtFm", pmttm, istick); }
    void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) override
    {
        add("dts_RecIsFbtMsgAll", pmttm, isfbt, ismngope);
    }
    void net_GMRMNtMngResult(qint32 rmid, qint32 resid) override { add("net_GMRMNtMngResult", rmid, resid); }
    void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) override
    {
        add("dotrs_NtMngBeCalled", rmid, usid, callrst);
    }
    void dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) override
    {
        add("dotrs_DisConnectSomeOne", rmid, usid, usnick);
    }
    void dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick) override
    {
        add("dotrs_DisConnectUserGmLose", rmid, loseusid, loseusnick);
    }
    void dotrs_GmFailByDisconnect(qint32 rmid) override { add("dotrs_GmFailByDisconnect", rmid); }
    void dotrs_GMNotValid(qint32 rmid) override { add("dotrs_GMNotValid", rmid); }
    void fupan_RecCanDiscuss(qint32 rmnum) override { add("fupan_RecCanDiscuss", rmnum); }
    void fupan_RecToDiscuss(qint32 rmnum, bool isdis) override { add("fupan_RecToDiscuss", rmnum, isdis); }
    void fupan_RecDSGoPres(qint32 rmnum) override { add("fupan_RecDSGoPres", rmnum); }
    void fupan_RecDSGoPres5(qint32 rmnum) override { add("fupan_RecDSGoPres5", rmnum); }
    void fupan_RecDSGoStart(qint32 rmnum) override { add("fupan_RecDSGoStart", rmnum); }
    void fupan_RecDSGoNext(qint32 rmnum) override { add("fupan_RecDSGoNext", rmnum); }
    void fupan_RecDSGoNext5(qint32 rmnum) override { add("fupan_RecDSGoNext5", rmnum); }
    void fupan_RecDSGoJump(qint32 rmnum, qint32 stdx) override { add("fupan_RecDSGoJump", rmnum, stdx); }
    void fupan_RecDSToStudyPlay(qint32 rmnum) override { add("fupan_RecDSToStudyPlay", rmnum); }
    void fupan_RecDSToStudyOnly(qint32 rmnum) override { add("fupan_RecDSToStudyOnly", rmnum); }
    void fupan_RecDSAddStone(qint32 rmnum, qint32 x, qint32 y, qint32 col) override
    {
        add("fupan_RecDSAddStone", rmnum, x, y, col);
    }
    void fupan_RecDSAddMark(qint32 rmnum, qint32 x, qint32 y, QChar chr) override
    {
        add("fupan_RecDSAddMark", rmnum, x, y, chr);
    }
    void fupan_RecDSClrMarks(qint32 rmnum) override { add("fupan_RecDSClrMarks", rmnum); }
    void fupan_RecToOwnDiscuss(qint32 rmnum, const QString& usid) override
    {
        add("fupan_RecToOwnDiscuss", rmnum, usid);
    }
    void fupan_RecUsOwnerRecPower(qint32 rmnum) override { add("fupan_RecUsOwnerRecPower", rmnum); }
    void dRec_GmRdy_UsCount(qint32 chstype, qint32 uscount) override { add("dRec_GmRdy_UsCount", chstype, uscount); }
    void dRec_GmRdy_UsCount(qint32 uscutgo, qint32 uscutcc, qint32 uscutic) override
    {
        add("dRec_GmRdy_UsCount", uscutgo, uscutcc, uscutic);
    }
    void dRec_NmGmRwdInfo(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) override
    {
        add("dRec_NmGmRwdInfo", rmid, gmrst, copct, dmdct);
    }
    void dRec_Grl_RoomList(const TKQGoRoomListManager& listmng_room) override
    {
        add("dRec_Grl_RoomList", listmng_room);
    }
    void dRec_Grl_UserList(qint32 ustype, const TKQGoUserListManager& listmng_user) override
    {
        add("dRec_Grl_UserList", ustype, listmng_user);
    }
    void dRec_Grl_UserLgInOrUpd(const TKQGoUserInfo& newuser) override { add("dRec_Grl_UserLgInOrUpd", newuser); }
    void dRec_Grl_UserLgOut(const QString& userid) override { add("dRec_Grl_UserLgOut", userid); }
    void dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo& newroom) override { add("dRec_Grl_RoomCrtOrUpd", newroom); }
    void dRec_Grl_RoomDestroy(qint32 rmid) override { add("dRec_Grl_RoomDestroy", rmid); }
    void doRsp_Scl_NowMicUser(qint32 rmid, const QString& usid, qint32 opmark) override
    {
        add("doRsp_Scl_NowMicUser", rmid, usid, opmark);
    }
    void doRsp_Scl_OnOffDgm(qint32 rmid, bool isdon) override { add("doRsp_Scl_OnOffDgm", rmid, isdon); }
    void doRsp_Scl_OnOffHnd(qint32 rmid, bool isdon) override { add("doRsp_Scl_OnOffHnd", rmid, isdon); }
    void doRsp_Scl_UsDoHnd(qint32 rmid, const QString& usid, bool isdon) override
    {
        add("doRsp_Scl_UsDoHnd", rmid, usid, isdon);
    }
    void doRsp_Scl_OwnDisNet(qint32 rmid, qint32 wtsnd) override { add("doRsp_Scl_OwnDisNet", rmid, wtsnd); }
    void doRsp_Scl_WorkOff(qint32 rmid) override { add("doRsp_Scl_WorkOff", rmid); }
    void dRec_Grl_UserClrInfo(
        const QString& usid, const QString& usnick, qint32 cuntyid, qint32 grpid, bool scrini, qint32 zrscrgo,
        qint32 zrscrcc, qint32 zrsrcic, const QString& faceid, const QString& lastlgdt, const QString& virmoney,
        qint32 golevel, qint32 gomaxct, const QString& gonowsc, const QString& gonowlvsc, const QString& goctsc,
        const QString& gofdsc, const QString& goscrctscr, const QString& gojsctscr, const QString& gocsmctscr,
        qint32 zrctchp_psscr_go, qint32 zrctchp_gpscr_go, qint32 zrctchp_psjs_go, qint32 zrctchp_gpjs_go,
        qint32 zrctchp_csm_go, qint32 cchslevel, qint32 cchsmaxct, const QString& cchsnowsc, const QString& cchsnowlvsc,
        const QString& cchsctsc, const QString& cchsfdsc, const QString& ccscrctscr, const QString& ccjsctscr,
        const QString& cccsmctscr, qint32 zrctchp_psscr_cc, qint32 zrctchp_gpscr_cc, qint32 zrctchp_psjs_cc,
        qint32 zrctchp_gpjs_cc, qint32 zrctchp_csm_cc, qint32 ichslevel, qint32 ichsmaxct, const QString& ichsnowsc,
        const QString& ichsnowlvsc, const QString& ichsctsc, const QString& ichsfdsc, const QString& icscrctscr,
        const QString& icjsctscr, const QString& iccsmctscr, qint32 zrctchp_psscr_ic, qint32 zrctchp_gpscr_ic,
        qint32 zrctchp_psjs_ic, qint32 zrctchp_gpjs_ic, qint32 zrctchp_csm_ic, qint32 zrgv_points,
        const QString& usposid, const QList<UserPos_Info>& posinfo, qint32 usopemark) override
    {
        add("dRec_Grl_UserClrInfo", usid, usnick, cuntyid, grpid, scrini, zrscrgo, zrscrcc, zrsrcic, faceid, lastlgdt,
            virmoney, golevel, gomaxct, gonowsc, gonowlvsc, goctsc, gofdsc, goscrctscr, gojsctscr, gocsmctscr,
            zrctchp_psscr_go, zrctchp_gpscr_go, zrctchp_psjs_go, zrctchp_gpjs_go, zrctchp_csm_go, cchslevel, cchsmaxct,
            cchsnowsc, cchsnowlvsc, cchsctsc, cchsfdsc, ccscrctscr, ccjsctscr, cccsmctscr, zrctchp_psscr_cc,
            zrctchp_gpscr_cc, zrctchp_psjs_cc, zrctchp_gpjs_cc, zrctchp_csm_cc, ichslevel, ichsmaxct, ichsnowsc,
            ichsnowlvsc, ichsctsc, ichsfdsc, icscrctscr, icjsctscr, iccsmctscr, zrctchp_psscr_ic, zrctchp_gpscr_ic,
            zrctchp_psjs_ic, zrctchp_gpjs_ic, zrctchp_csm_ic, zrgv_points, usposid, posinfo, usopemark);
    }
    void dRec_MngOpeRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick, qint32 optm) override
    {
        add("dRec_MngOpeRst", rstmk, opemk, usid, usnick, optm);
    }
    void dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) override
    {
        add("dRec_MngSysMsg", isonlyhall, isrmidcm, rmid, webmsg);
    }
    void doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) override
    {
        add("doRec_CrtNetBocRm", rmid, chstype, neturl, rmmsg);
    }
    void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) override
    {
        add("dotrs_GoCrtLkOnGmRmRDY", roomid, uslist, ownid);
    }
    void dotrs_GoCrtLkOnGmRmSAT(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QList<TKQGoStone>& strec,
                                const QStringList& uslist, const QString& rmowner, const QString& rmrival,
                                const QString& bknick, const QString& wtnick, qint32 bklevel, qint32 wtlevel,
                                bool owisBlack, qint32 bkbstm, qint32 wtbstm, qint32 bksecct, qint32 wtsecct) override
    {
        add("dotrs_GoCrtLkOnGmRmSAT", roomid, gmrule, strec, uslist, rmowner, rmrival, bknick, wtnick, bklevel, wtlevel,
            owisBlack, bkbstm, wtbstm, bksecct, wtsecct);
    }
    void dotrs_GoCrtLkOnGmRmOVR(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                const QString& wtnick, qint32 bklevel, qint32 wtlevel, const QString& winner,
                                const QString& winscor, const QList<TKQGoStone>& strec, const QStringList& uslist,
                                const QString& ownid) override
    {
        add("dotrs_GoCrtLkOnGmRmOVR", roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec, uslist,
            ownid);
    }
    void dotrs_GoRecGmConsultLKON(qint32 roomid, const QString& bkuserid, const QString& wtuserid,
                                  const TKQGOGameRuleInfo& gmrule) override
    {
        add("dotrs_GoRecGmConsultLKON", roomid, bkuserid, wtuserid, gmrule);
    }
    void dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KQGoSGF_Info>& sgflist) override
    {
        add("dts_GOSclRspQPLIST", usid, rmid, sgflist);
    }
    void dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo) override { add("dts_GOSclRspQPINFO", rmid, qpinfo); }
    void dts_GORspCrtVRGmRm(qint32 rmid) override { add("dts_GORspCrtVRGmRm", rmid); }
    void dts_GORspUPVRGmInfo(qint32 rmid, bool isok) override { add("dts_GORspUPVRGmInfo", rmid, isok); }
    void dts_GORspVRGmStart(qint32 rmid, bool isok) override { add("dts_GORspVRGmStart", rmid, isok); }
    void dts_GORspVRGmOver(qint32 rmid, bool isok) override { add("dts_GORspVRGmOver", rmid, isok); }
    void dts_GORspVRGmSvQP(qint32 rmid, bool isok) override { add("dts_GORspVRGmSvQP", rmid, isok); }
    void dts_GORspVRGmAuzhBocUsid(qint32 rmid, const QString& usid) override
    {
        add("dts_GORspVRGmAuzhBocUsid", rmid, usid);
    }
    void dts_GORspVRGmCmAgn(qint32 rmid, const QString& bkname, const QString& bkfcid, const QString& bklevel,
                            const QString& wtname, const QString& wtfcid, const QString& wtlevel, const QString& gmname,
                            qint32 lmtm, qint32 lmsec, qint32 secct, const QString& bkyet, const QString& gmotherinfo,
                            qint32 gmstmod, bool qpsvd, const QString& gmresult, const QString& aubocusid, qint32 bktm,
                            qint32 bksct, qint32 wttm, qint32 wtsct, const QList<TKQGoStone>& strec) override
    {
        add("dts_GORspVRGmCmAgn", rmid, bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname, lmtm, lmsec, secct,
            bkyet, gmotherinfo, gmstmod, qpsvd, gmresult, aubocusid, bktm, bksct, wttm, wtsct, strec);
    }
    void dotrs_GoUsCmBackToGmSelf(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                  const QString& turnuser, bool isowner, const QString& tgtuser, qint32 stfcut,
                                  const TKQGOGameRuleInfo& gmrule, const QList<TKQGoStone>& strec,
                                  const QStringList& uslist) override
    {
        add("dotrs_GoUsCmBackToGmSelf", rmid, bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut, gmrule,
            strec, uslist);
    }
    void dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                   const QString& rmowner, const QString& uslogin, const QString& turnuser) override
    {
        add("dotrs_GoUsCmBackToGmOther", rmid, bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
    }
    void dotrs_GoCrtLkOnGmRmRStdSng(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                    const QString& wtnick, qint32 bklevel, qint32 wtlevel, const QString& winner,
                                    const QString& winscor, const QList<TKQGoStone>& strec, const QStringList& uslist,
                                    const QString& rmowner, const QString& bdchuser, qint32 stidx) override
    {
        add("dotrs_GoCrtLkOnGmRmRStdSng", roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec,
            uslist, rmowner, bdchuser, stidx);
    }
    void dotrs_GoCrtLkOnGmRmRStdPly(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                    const QString& wtnick, qint32 bklevel, qint32 wtlevel, const QString& winner,
                                    const QString& winscor, const QList<TKQGoStone>& strec, const QStringList& uslist,
                                    const QString& rmowner, const QString& bdchuser, qint32 stidx,
                                    const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd) override
    {
        add("dotrs_GoCrtLkOnGmRmRStdPly", roomid, gmrule, bknick, wtnick, bklevel, wtlevel, winner, winscor, strec,
            uslist, rmowner, bdchuser, stidx, strecd, mkrecd);
    }
    void dts_GOCrtVRBocRoom(qint32 rlyrmid, qint32 rmid, const QString& bknick, const QString& bkfaceid,
                            const QString& bklevel, const QString& wtnick, const QString& wtfaceid,
                            const QString& wtlevel, const QString& gmname, qint32 gmlmtm, qint32 gmlmsec,
                            qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo, qint32 gmnowstatus,
                            const QList<TKQGoStone>& strec, qint32 bklftm, qint32 bksct, qint32 wtlftm, qint32 wtsct,
                            const QList<TKQZerinSmcDgm>& bcsdgmlist) override
    {
        add("dts_GOCrtVRBocRoom", rlyrmid, rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm,
            gmlmsec, gmsecct, bkyet, gmotherinfo, gmnowstatus, strec, bklftm, bksct, wtlftm, wtsct, bcsdgmlist);
    }
    void dts_GORspBocMngCnBoc(qint32 rlyrmid, qint32 rmid, const QString& bknick, const QString& bkfaceid,
                              const QString& bklevel, const QString& wtnick, const QString& wtfaceid,
                              const QString& wtlevel, const QString& gmname, qint32 gmlmtm, qint32 gmlmsec,
                              qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo,
                              const QString& gmrstinfo, qint32 gmnowstatus, const QStringList& uslist,
                              const QList<TKQGoStone>& strec, qint32 bklftm, qint32 bksct, qint32 wtlftm, qint32 wtsct,
                              const QList<TKQZerinSmcDgm>& bcsdgmlist) override
    {
        add("dts_GORspBocMngCnBoc", rlyrmid, rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm,
            gmlmsec, gmsecct, bkyet, gmotherinfo, gmrstinfo, gmnowstatus, uslist, strec, bklftm, bksct, wtlftm, wtsct,
            bcsdgmlist);
    }
    void dts_GOCrtVRBocLkOnRoom(qint32 rlyrmid, qint32 rmid, const QString& bknick, const QString& bkfaceid,
                                const QString& bklevel, const QString& wtnick, const QString& wtfaceid,
                                const QString& wtlevel, const QString& gmname, qint32 gmlmtm, qint32 gmlmsec,
                                qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo,
                                const QString& gmrstinfo, qint32 gmnowstatus, const QString& bcmngid,
                                const QString& bcmngnick, qint32 bcmnglevel, qint32 bcmngmod, qint32 bcmngstidx,
                                const QList<TKQGoStone>& bcstlist, const QList<Stone_Mark>& mkrecd,
                                const QStringList& uslist, const QList<TKQGoStone>& strec, qint32 bklftm, qint32 bksct,
                                qint32 wtlftm, qint32 wtsct, const QList<TKQZerinSmcDgm>& bcsdgmlist) override
    {
        add("dts_GOCrtVRBocLkOnRoom", rlyrmid, rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname,
            gmlmtm, gmlmsec, gmsecct, bkyet, gmotherinfo, gmrstinfo, gmnowstatus, bcmngid, bcmngnick, bcmnglevel,
            bcmngmod, bcmngstidx, bcstlist, mkrecd, uslist, strec, bklftm, bksct, wtlftm, wtsct, bcsdgmlist);
    }
    void dts_GORspBOCGmInfoChange(qint32 rmid, const QString& bknick, const QString& bkfaceid, const QString& bklevel,
                                  const QString& wtnick, const QString& wtfaceid, const QString& wtlevel,
                                  const QString& gmname, qint32 gmlmtm, qint32 gmlmsec, qint32 gmsecct,
                                  const QString& bkyet, const QString& gmotherinfo) override
    {
        add("dts_GORspBOCGmInfoChange", rmid, bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname, gmlmtm,
            gmlmsec, gmsecct, bkyet, gmotherinfo);
    }
    void dts_GORspBOCGmStart(qint32 rmid) override { add("dts_GORspBOCGmStart", rmid); }
    void dts_GORspBOCGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 bklftm, qint32 bksct,
                            qint32 wtlftm, qint32 wtsct) override
    {
        add("dts_GORspBOCGoStep", rmid, posx, posy, stcol, bklftm, bksct, wtlftm, wtsct);
    }
    void dts_GORspBOCRegtOne(qint32 rmid) override { add("dts_GORspBOCRegtOne", rmid); }
    void dts_GORspBOCPassOne(qint32 rmid) override { add("dts_GORspBOCPassOne", rmid); }
    void dts_GORspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo) override
    {
        add("dts_GORspBocGmOver", rmid, gmrst, gmotherinfo);
    }
    void dts_GORspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) override
    {
        add("dts_GORspBOCMngChgSts", rmid, nowsts, stidx);
    }
    void dts_GORspBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) override
    {
        add("dts_GORspBOCMngGoStep", rmid, posx, posy, stcol);
    }
    void dts_GORspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, QChar admk) override
    {
        add("dts_GORspBOCMngAddMark", rmid, posx, posy, admk);
    }
    void dts_GORspBOCMngClrMark(qint32 rmid) override { add("dts_GORspBOCMngClrMark", rmid); }
    void dts_GORspBOCMngBkOne(qint32 rmid, qint32 stidx) override { add("dts_GORspBOCMngBkOne", rmid, stidx); }
    void dts_GORspBOCMngBk5(qint32 rmid, qint32 stidx) override { add("dts_GORspBOCMngBk5", rmid, stidx); }
    void dts_GORspBOCMngBkSt(qint32 rmid) override { add("dts_GORspBOCMngBkSt", rmid); }
    void dts_GORspBOCMngGNOne(qint32 rmid, qint32 stidx) override { add("dts_GORspBOCMngGNOne", rmid, stidx); }
    void dts_GORspBOCMngGN5(qint32 rmid, qint32 stidx) override { add("dts_GORspBOCMngGN5", rmid, stidx); }
    void dts_GORspBOCMngGNLst(qint32 rmid, qint32 stidx) override { add("dts_GORspBOCMngGNLst", rmid, stidx); }
    void dts_GORspBOCMngJump(qint32 rmid, qint32 stidx) override { add("dts_GORspBOCMngJump", rmid, stidx); }
    void dts_GORspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) override
    {
        add("dts_GORspBOCMngScmDgm", rmid, sminfo);
    }
    void dts_GORspBOCMngMtExtRm(qint32 rmid) override { add("dts_GORspBOCMngMtExtRm", rmid); }
    void dts_GORspBOCMngDelExtRm(qint32 rmid) override { add("dts_GORspBOCMngDelExtRm", rmid); }
    void dts_GORspBOCMngCnBocLkOn(qint32 rmid, const QString& usid) override
    {
        add("dts_GORspBOCMngCnBocLkOn", rmid, usid);
    }
    void dts_GORspVRGmQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist) override
    {
        add("dts_GORspVRGmQPList", rmid, sgflist);
    }
    void dts_GORspBocQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist) override
    {
        add("dts_GORspBocQPList", rmid, sgflist);
    }
    void dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) override
    {
        add("dts_GORspVRGmQPInfo", rmid, qpinfo, bcsdgmlist);
    }
    void dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) override
    {
        add("dts_GORspBocQPInfo", rmid, qpinfo, bcsdgmlist);
    }
};
