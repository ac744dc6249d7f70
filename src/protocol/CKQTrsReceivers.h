// The receivers of the actions: the main window's handlers and the four
// transaction beans, as interfaces implemented above this layer, one a message
// family, each listing the operations of its family with decoded values.
#pragma once

#include "protocol/CKQGONETUtils.h"
#include "protocol/CKQTrsRecordsFwd.h"
#include "protocol/CKQZRContestInfo.h"
#include "core/CKQSelfLotteryStatsInfo.h"

// Records of the Go games, hall and rooms.
#include "core/CKQGOGameRuleInfo.h"
#include "core/CKQGoRoomInfo.h"
#include "core/CKQGoUserInfo.h"
#include "core/CKQZerinSmcDgm.h"
#include "core/CKQGoLogicInfo.h"
#include "protocol/CKQGoListRecords.h"

#include <QByteArray>
#include <QStringList>

#include <exception>
#include <tuple>
#include <type_traits>

// The handlers of the actions, one interface a message family. Every operation is pure:
// a window or bean derives from the families it serves and implements each of their
// operations, so that no message is dropped for want of one. Records and lists are the
// caller's; a receiver copies what it keeps.

// ---- the main window ----

// Login, heartbeat and connection.
class TKQMainLoginReceiver
{
public:
    virtual ~TKQMainLoginReceiver() = default;
    virtual void dotrs_Login_SRtn(qint32 lgrst, qint32 pmtm) = 0;
    virtual void dts_Rec_SpUsRgsIf(qint32 itmk) = 0;
    virtual void dts_Rec_SpUsRgsIf_Err(qint32 errcode) = 0;
    virtual void do_ReceiveUsCmd(const QString& userid, const QString& cmdmsg) = 0;
    virtual void dotrs_UDPOK() = 0;
    virtual void dts_RecServerHeartBeatInfo() = 0;
    virtual void dts_AbnormalDisConnect() = 0;
};

// Go game request, arrangement and start.
class TKQMainGoGameReceiver
{
public:
    virtual ~TKQMainGoGameReceiver() = default;
    virtual void dotrs_RecGMApply(const QString& userid) = 0;
    virtual void dotrs_RecGMResponse(qint32 resint, const QString& useid, bool candbscr) = 0;
    virtual void dts_RecUsCNotRspGmAppByRmOvFw(const QString& useid) = 0;
    virtual void dts_RecRmOvFwByGmApp(const QString& useid, qint32 chesstype) = 0;
    // The own empty play room.
    virtual void dotrs_CrtGameRoom(qint32 roomid) = 0;
    // The play room of an accepted request.
    virtual void dotrs_CrtGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                                   const QString& user_challenger) = 0;
    virtual void dotrs_ShowGmReqDlg(qint32 roomid, const TKQGOGameRuleInfo& ruleinfo) = 0;
    virtual void dotrs_GMPlayOK(qint32 roomid) = 0;
    virtual void dotrs_GMPlayCancel(qint32 roomid) = 0;
    virtual void dotrs_GMBegin(qint32 roomid, const QString& black_userid, bool isnet) = 0;
    virtual void dotrs_SetGmRmChallanger(qint32 roomid, qint32 isok) = 0;
};

// Go play.
class TKQMainGoPlayReceiver
{
public:
    virtual ~TKQMainGoPlayReceiver() = default;
    virtual void dotrs_PlayGoStone(const QString& usid, qint32 roomid, qint32 posx, qint32 posy, qint32 stcol,
                                   qint32 bstime, qint32 secct) = 0;
    virtual void dotrs_PlayPassOne(const QString& usid, qint32 roomid, qint32 bstime, qint32 secct) = 0;
    virtual void dotrs_GMRegRequest(qint32 roomid) = 0;
    virtual void dotrs_GMRegResponse(qint32 roomid, bool isagree) = 0;
    virtual void dotrs_GMStdOffRequest(qint32 roomid) = 0;
    virtual void dotrs_GMStdOffResponse(qint32 roomid, bool isagree) = 0;
    virtual void dotrs_GMSurrend(qint32 roomid) = 0;
    virtual void dotrs_GMTimeFlow(qint32 roomid) = 0;
};

// Go counting.
class TKQMainGoCountReceiver
{
public:
    virtual ~TKQMainGoCountReceiver() = default;
    virtual void dotrs_GMAPPCalcReq(qint32 rmid) = 0;
    virtual void dotrs_GMAPPCalcRsp(qint32 roomid, bool isagree) = 0;
    virtual void dotrs_GMCalcDeadStone(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void dotrs_GMCalcDBAlive(qint32 roomid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void dotrs_GMCalOVERReq(qint32 rmid) = 0;
    virtual void dotrs_GMCalResultReq(qint32 rmid, const QString& winner, const QString& score) = 0;
    virtual void dotrs_GMCalAgreeRst(qint32 rmid) = 0;
    virtual void dotrs_GMContinue(qint32 roomid) = 0;
};

// Hall lists, rooms and chat.
class TKQMainHallReceiver
{
public:
    virtual ~TKQMainHallReceiver() = default;
    // USER_INFO.update_User: the current user's record takes the values of usinfo.
    virtual void update_OwnUserInfo(const TKQGoUserInfo& usinfo) = 0;
    virtual void dotrs_UserEnterRoom(qint32 roomid, const QString& usid) = 0;
    virtual void dotrs_UserExitRoom(qint32 roomid, const QString& usid) = 0;
    virtual void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, const QString& msg) = 0;
    // A prepared phrase by number.
    virtual void dotrs_ShowChatMsg(qint32 roomid, const QString& userid, qint32 msgid) = 0;
    virtual void dts_RecSmcDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) = 0;
};

// Go onlooker relays.
class TKQMainGoWatchReceiver
{
public:
    virtual ~TKQMainGoWatchReceiver() = default;
    virtual void net_LKONGoStone(qint32 rmid, qint32 lefttime, qint32 secct, qint32 posx, qint32 posy,
                                 qint32 stcol) = 0;
    virtual void net_LKONGoPass(qint32 rmid, const QString& usid, qint32 bstime, qint32 secct) = 0;
    virtual void net_LKONAppRegRet(qint32 rmid, const QString& usid) = 0;
    virtual void net_LKONRespRegRet(qint32 rmid, const QString& usid, bool isagree) = 0;
    virtual void net_LKONGMSurrend(qint32 rmid, const QString& usid) = 0;
    virtual void net_LKONAppStdOff(qint32 rmid, const QString& usid) = 0;
    virtual void net_LKONRespStdOff(qint32 rmid, const QString& usid, bool isagree) = 0;
    virtual void net_LKONGMTimeFlow(qint32 rmid, const QString& usid) = 0;
    virtual void net_LKONAPPCalc(qint32 rmid, const QString& usid) = 0;
    virtual void net_LKONRespCalc(qint32 rmid, const QString& usid, bool isagree) = 0;
    virtual void net_LKONStoneMarkDead(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void net_LKONCalcOver(qint32 rmid, const QString& usid) = 0;
    virtual void net_LKONCalcResult(qint32 rmid, const QString& winner, const QString& winscore) = 0;
    virtual void net_LKONCancelCalc(qint32 rmid, const QString& usid) = 0;
    virtual void net_LKONStoneMarkDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) = 0;
};

// Go lesson rooms.
class TKQMainLessonReceiver
{
public:
    virtual ~TKQMainLessonReceiver() = default;
    // The teacher's own new lesson room.
    virtual void dotrs_CrtSchoolRoom(qint32 roomid, bool issound) = 0;
    // The teacher's lesson room again, with its whole state.
    virtual void dotrs_CrtSchoolRoom(qint32 roomid, bool issound, qint32 bdsz, bool candgm, bool canhnd, qint32 sclsts,
                                     const QString& sgfstring, qint32 sdindex, const QStringList& uslist,
                                     const QStringList& ushndlst, const QList<TKQGoStone>& strecd,
                                     const QList<Stone_Mark>& mkrecd, const QList<TKQGoStone>& stdystlist,
                                     const QList<Stone_Mark>& stdymklist) = 0;
    virtual void dotrs_SclLkOnRmGoStone(qint32 rmid, qint32 x, qint32 y, qint32 col) = 0;
    virtual void dotrs_SclLkOnRmGoMark(qint32 rmid, qint32 x, qint32 y, QChar chr) = 0;
    virtual void dotrs_SclLkOnRmClrMark(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoPres(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoPres5(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoStart(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoNext(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoNext5(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmClrSGF(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmBgPlay(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmEndPlay(qint32 rmid) = 0;
    virtual void dotrs_SclLkOnRmGoJump(qint32 rmid, qint32 stnum) = 0;
    virtual void dotrs_SclLkOnRmRBdSz(qint32 rmid, qint32 bdsz) = 0;
    virtual void dotrs_SclLkOnRmLoadSGF(qint32 rmid, const QString& sgfstring) = 0;
    virtual void dotrs_CmUserToSCLRM(qint32 roomid, const QString& usid, qint32 usport) = 0;
    // A pupil's lesson room, one form per room-state message: a record at a move;
    virtual void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room,
                                        qint32 usport, const QStringList& uslist, qint32 sdindex) = 0;
    // the same with stones and marks;
    virtual void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& sgfstring, const QString& user_room,
                                        qint32 usport, const QStringList& uslist, qint32 sdindex,
                                        const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd) = 0;
    // a board size with stones and marks;
    virtual void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, qint32 bdsize, const QString& user_room,
                                        qint32 usport, const QStringList& uslist, const QList<TKQGoStone>& strecd,
                                        const QList<Stone_Mark>& mkrecd) = 0;
    // the same with the study variation;
    virtual void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, qint32 bdsize, const QString& user_room,
                                        qint32 usport, const QStringList& uslist, const QList<TKQGoStone>& strecd,
                                        const QList<TKQGoStone>& stdystlist, const QList<Stone_Mark>& mkrecd,
                                        const QList<Stone_Mark>& stdymklist) = 0;
    // the full state.
    virtual void dotrs_CrtStudyLookOnRM(qint32 roomid, bool issound, const QString& ownid, const QString& ownnick,
                                        qint32 bdsz, const QString& micuserid, qint32 disnettm, bool candgm,
                                        bool canhnd, qint32 sclsts, const QString& sgfstring, qint32 sdindex,
                                        const QStringList& uslist, const QStringList& ushndlst,
                                        const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd,
                                        const QList<TKQGoStone>& stdystlist, const QList<Stone_Mark>& stdymklist) = 0;
    // Lesson voice.
    virtual void doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata) = 0;
};

// User information and friends.
class TKQMainUserInfoReceiver
{
public:
    virtual ~TKQMainUserInfoReceiver() = default;
    virtual void dotrs_RspAddUserToSAct(qint32 usertype, const TKQGoUserInfo& usinfo) = 0;
    virtual void dotrs_RspDelUserToSAct(qint32 usertype, const QString& usid) = 0;
    virtual void dotrs_RspUserSetInfo(const USER_SETTING& ust_info) = 0;
};

// Record lists.
class TKQMainRecordsReceiver
{
public:
    virtual ~TKQMainRecordsReceiver() = default;
    virtual void dotrs_GetRspUserSGFListSingle(const QList<KQGoSGF_Info>& sgflist) = 0;
    virtual void dotrs_GetRspUserSGFInfoSingle(const QString& sgfinfo) = 0;
    virtual void dotrs_RspSRVSGFUNLIST(qint32 srchkey, const QList<KQGoSGFUN_Info>& sgfunlist) = 0;
    virtual void dotrs_RspSRVSGFUNINFO(const QString& sgfuninfo) = 0;
    virtual void dotrs_RspSRVVIDLIST(qint32 srchkey, const QList<KQGoVid_Info>& vidlist) = 0;
    virtual void dotrs_RspSRVVIDINFO(const QByteArray& vidinfo) = 0;
};

// Go re-game.
class TKQMainReGameReceiver
{
public:
    virtual ~TKQMainReGameReceiver() = default;
    virtual void dotrs_RecRMReGMQuery(qint32 rmid, qint32 regmstus) = 0;
    virtual void dotrs_RecCHRspReGM(qint32 rmid, bool isagree) = 0;
    // The new game in the players' room.
    virtual void dotrs_RspReGM(qint32 rmid) = 0;
    // The new game in a watching room.
    virtual void dotrs_RspReGM(qint32 rmid, const QString& blackuser) = 0;
};

// Short messages, room owners and managers.
class TKQMainShortMsgReceiver
{
public:
    virtual ~TKQMainShortMsgReceiver() = default;
    virtual void dotrs_UserRecSendShortMsg(const QString& usid, const QString& shdmsg) = 0;
    virtual void dotrs_UserRecTickOffRm(qint32 rmid, bool isrmowner) = 0;
    virtual void dotrs_UserRecForbidMsg(qint32 rmid, bool isrmowner) = 0;
    virtual void dotrs_UserRecPermitMsg(qint32 rmid) = 0;
    virtual void dts_RecIsTickOffPtFm(qint32 pmttm, bool istick) = 0;
    virtual void dts_RecIsFbtMsgAll(qint32 pmttm, bool isfbt, bool ismngope) = 0;
    virtual void net_GMRMNtMngResult(qint32 rmid, qint32 resid) = 0;
    virtual void dotrs_NtMngBeCalled(qint32 rmid, const QString& usid, qint32 callrst) = 0;
};

// Disconnection and game validity.
class TKQMainDisconnectReceiver
{
public:
    virtual ~TKQMainDisconnectReceiver() = default;
    virtual void dotrs_DisConnectSomeOne(qint32 rmid, const QString& usid, const QString& usnick) = 0;
    virtual void dotrs_DisConnectUserGmLose(qint32 rmid, const QString& loseusid, const QString& loseusnick) = 0;
    virtual void dotrs_GmFailByDisconnect(qint32 rmid) = 0;
    virtual void dotrs_GMNotValid(qint32 rmid) = 0;
};

// Go game review.
class TKQMainGoReviewReceiver
{
public:
    virtual ~TKQMainGoReviewReceiver() = default;
    virtual void fupan_RecCanDiscuss(qint32 rmnum) = 0;
    virtual void fupan_RecToDiscuss(qint32 rmnum, bool isdis) = 0;
    virtual void fupan_RecDSGoPres(qint32 rmnum) = 0;
    virtual void fupan_RecDSGoPres5(qint32 rmnum) = 0;
    virtual void fupan_RecDSGoStart(qint32 rmnum) = 0;
    virtual void fupan_RecDSGoNext(qint32 rmnum) = 0;
    virtual void fupan_RecDSGoNext5(qint32 rmnum) = 0;
    virtual void fupan_RecDSGoJump(qint32 rmnum, qint32 stdx) = 0;
    virtual void fupan_RecDSToStudyPlay(qint32 rmnum) = 0;
    virtual void fupan_RecDSToStudyOnly(qint32 rmnum) = 0;
    virtual void fupan_RecDSAddStone(qint32 rmnum, qint32 x, qint32 y, qint32 col) = 0;
    virtual void fupan_RecDSAddMark(qint32 rmnum, qint32 x, qint32 y, QChar chr) = 0;
    virtual void fupan_RecDSClrMarks(qint32 rmnum) = 0;
    virtual void fupan_RecToOwnDiscuss(qint32 rmnum, const QString& usid) = 0;
    virtual void fupan_RecUsOwnerRecPower(qint32 rmnum) = 0;
};

// Mail.
class TKQMainMailReceiver
{
public:
    virtual ~TKQMainMailReceiver() = default;
    virtual void dts_RecSysMail(const QList<KQZRSysMail_Info>& maillist) = 0;
    virtual void dts_RecDelMailIsOk(bool isok) = 0;
    virtual void dts_RecNewSysMail(const KQZRSysMail_Info& minfo) = 0;
};

// Money and bets (amounts as decimal texts).
class TKQMainMoneyReceiver
{
public:
    virtual ~TKQMainMoneyReceiver() = default;
    virtual void dts_ZRMny_RspUserHold(const QString& usid, const QString& goldmy, const QString& silvermy,
                                       const QString& coppermy) = 0;
    virtual void dts_ZRMny_RspTrsMny(const QString& usid, const QString& goldmy, const QString& silvermy,
                                     const QString& coppermy) = 0;
    virtual void dts_ZRMny_RspSendMny(const QString& usid, qint32 whatmy, const QString& howmuch, const QString& goldmy,
                                      const QString& silvermy, const QString& coppermy, const QString& cmsnct) = 0;
    virtual void dts_ZRMny_RspRecMny(const QString& fmusid, qint32 whatmy, const QString& howmuch,
                                     const QString& goldmy, const QString& silvermy, const QString& coppermy,
                                     const QString& cmsnct) = 0;
    virtual void dts_ZRMny_RspRmBetInfo(qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet,
                                        const QString& fstbet) = 0;
    virtual void dts_ZRMny_RspRmidBtClrInfo(qint32 rmid, qint32 betstus, qint32 whatmy, const QString& allbet,
                                            const QString& fstbet, const QString& selfbetfst,
                                            const QString& selfbetsct) = 0;
    virtual void dts_ZRMny_RspRmidToBet(qint32 rmid, qint32 whichstn, qint32 whatmny, const QString& howmuch,
                                        const QString& goldmy, const QString& silvermy, const QString& coppermy,
                                        qint32 errcode) = 0;
    virtual void dts_ZRMny_RecBetPftLos(qint32 rmid, qint32 iswin, qint32 whatmny, const QString& howbet,
                                        const QString& howern, const QString& gmearn, const QString& goldmy,
                                        const QString& silvermy, const QString& coppermy) = 0;
};

// ---- the general transaction bean (`TKQGnrlTrsBean`) ----

// Login and connection.
class TKQGnrlLoginReceiver
{
public:
    virtual ~TKQGnrlLoginReceiver() = default;
    virtual void dRec_Grl_LoginSussIfOver() = 0;
    virtual void dRec_Grl_UsCmptId(bool issysrec) = 0;
};

// Go game request and hall readiness.
class TKQGnrlGoGameReceiver
{
public:
    virtual ~TKQGnrlGoGameReceiver() = default;
    virtual void dRec_GmRdy_UsCount(qint32 chstype, qint32 uscount) = 0;
    virtual void dRec_GmRdy_UsCount(qint32 uscutgo, qint32 uscutcc, qint32 uscutic) = 0;
    virtual void dRec_NmGmRwdInfo(qint32 rmid, qint32 gmrst, qint32 copct, qint32 dmdct) = 0;
};

// Hall lists; the managers stay the caller's.
class TKQGnrlHallReceiver
{
public:
    virtual ~TKQGnrlHallReceiver() = default;
    virtual void dRec_Grl_RoomList(const TKQGoRoomListManager& listmng_room) = 0;
    virtual void dRec_Grl_UserList(qint32 ustype, const TKQGoUserListManager& listmng_user) = 0;
    virtual void dRec_Grl_UserLgInOrUpd(const TKQGoUserInfo& newuser) = 0;
    virtual void dRec_Grl_UserLgOut(const QString& userid) = 0;
    virtual void dRec_Grl_RoomCrtOrUpd(const TKQGoRoomInfo& newroom) = 0;
    virtual void dRec_Grl_RoomDestroy(qint32 rmid) = 0;
};

// Lesson room control.
class TKQGnrlLessonReceiver
{
public:
    virtual ~TKQGnrlLessonReceiver() = default;
    virtual void doRsp_Scl_NowMicUser(qint32 rmid, const QString& usid, qint32 opmark) = 0;
    virtual void doRsp_Scl_OnOffDgm(qint32 rmid, bool isdon) = 0;
    virtual void doRsp_Scl_OnOffHnd(qint32 rmid, bool isdon) = 0;
    virtual void doRsp_Scl_UsDoHnd(qint32 rmid, const QString& usid, bool isdon) = 0;
    virtual void doRsp_Scl_OwnDisNet(qint32 rmid, qint32 wtsnd) = 0;
    virtual void doRsp_Scl_WorkOff(qint32 rmid) = 0;
};

// The user-information card, its values in card order.
class TKQGnrlUserInfoReceiver
{
public:
    virtual ~TKQGnrlUserInfoReceiver() = default;
    virtual void dRec_Grl_UserClrInfo(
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
        const QString& usposid, const QList<UserPos_Info>& posinfo, qint32 usopemark) = 0;
};

// Managers.
class TKQGnrlManagerReceiver
{
public:
    virtual ~TKQGnrlManagerReceiver() = default;
    virtual void dRec_MngOpeRst(qint32 rstmk, qint32 opemk, const QString& usid, const QString& usnick,
                                qint32 optm) = 0;
    virtual void dRec_MngSysMsg(bool isonlyhall, bool isrmidcm, qint32 rmid, const QString& webmsg) = 0;
};

// Web broadcast rooms.
class TKQGnrlBroadcastReceiver
{
public:
    virtual ~TKQGnrlBroadcastReceiver() = default;
    virtual void doRec_CrtNetBocRm(qint32 rmid, qint32 chstype, const QString& neturl, const QString& rmmsg) = 0;
};

// Mail.
class TKQGnrlMailReceiver
{
public:
    virtual ~TKQGnrlMailReceiver() = default;
    virtual void dRec_MailFstReq(const QList<TKQUsMailInfo>& mlist_rec, const QList<TKQUsMailInfo>& mlist_sys,
                                 const QList<TKQUsMailInfo>& mlist_grp, const QList<TKQUsMailInfo>& mlist_fav,
                                 const QList<TKQUsMailInfo>& mlist_snd) = 0;
    virtual void dRec_MailReqMore(qint32 maildir, const QList<TKQUsMailInfo>& mailst) = 0;
    virtual void dRec_MailClrCont(qint32 retcode, qint32 maildir, const QString& mailid, const QString& mailcont) = 0;
    virtual void dRec_MailSend(qint32 retcode, const QString& mailid, bool isusnick, const QString& dusid,
                               const QString& dusnick, const QString& mailtitle, const QString& mailcont) = 0;
    virtual void dRec_MailNew(const TKQUsMailInfo& newmail) = 0;
    virtual void dRec_MailToFav(qint32 retcode, qint32 maildir, const QString& mailid) = 0;
    virtual void dRec_MailToRpt(qint32 retcode, qint32 maildir, const QString& mailid) = 0;
    virtual void dRec_MailBoxSelDel(qint32 retcode, qint32 maildir, const QStringList& mailidlst) = 0;
    virtual void dRec_MailBoxAllDel(qint32 retcode, qint32 maildir) = 0;
    virtual void dRec_GrpMultMail(qint32 retcode, qint32 csmcount) = 0;
};

// User groups.
class TKQGnrlGroupReceiver
{
public:
    virtual ~TKQGnrlGroupReceiver() = default;
    virtual void dRec_GnGrp_InfoList(const QList<KQUsGrp_GrpInfo>& gplist) = 0;
    virtual void dRec_GnGrp_AppOrVteInfoList(qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist) = 0;
    virtual void dRec_GnGrp_ApVtGpClrList(qint32 opetype, const QList<KQUsGrp_AppOrVteInfo>& gpoplist,
                                          const QList<KQUsGrp_GrpInfo>& gplist) = 0;
    virtual void dRec_GnGrp_SfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt, const QString& gpfndmnger,
                                   const QList<KQUsGrp_GUnit>& gutlist, const QList<KQUsGrp_GUser>& guslist) = 0;
    virtual void dRec_GnGrp_NewSfInfo(qint32 gid, const QString& gname, const QString& gpfndcnt,
                                      const QString& gpfndmnger, const QList<KQUsGrp_GUnit>& gutlist,
                                      const QList<KQUsGrp_GUser>& guslist) = 0;
    virtual void dRec_GnGrp_CrtNewBranch(const KQUsGrp_GUnit& newbch) = 0;
    virtual void dRec_GnGrp_DelBranch(qint32 bchid) = 0;
    virtual void dRec_GnGrp_NewAppInfo(qint32 gpid, const QString& usid, const QString& usnick,
                                       const QString& appnote) = 0;
    virtual void dRec_GnGrp_NewVteInfo(qint32 grpid, const QString& vtnte) = 0;
    virtual void dRec_GnGrp_NewPeopleCmIn(const KQUsGrp_GUser& newus) = 0;
    virtual void dRec_GnGrp_MvUserToBranch(qint32 srcbchid, qint32 dstbchid, const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_AsDpMng(const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_RvkDpMng(const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_AsOrRvkBchMng(qint32 bchid, const QString& usid) = 0;
    virtual void dRec_GnGrp_RenBchName(qint32 bchid, const QString& newname) = 0;
    virtual void dRec_GnGrp_TickOffUser(const QStringList& usidlist) = 0;
    virtual void dRec_GnGrp_UserLeave(const QString& usid) = 0;
    virtual void dRec_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& sminfo) = 0;
    virtual void dRec_GnGrp_ErrCrtBch(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrDelBch(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrMvUsToBh(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrAsgDpMng(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrDelDpMng(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrBhMngAsg(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrBhRenNM(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrTckOffUs(qint32 errcode) = 0;
    virtual void dRec_GnGrp_ErrSelfLeave(qint32 errcode) = 0;
};

// Group money (amounts as decimal texts).
class TKQGnrlGroupMoneyReceiver
{
public:
    virtual ~TKQGnrlGroupMoneyReceiver() = default;
    virtual void dRec_GnGrp_GpFndChg(const QString& nowfdct) = 0;
    virtual void dRec_GnGrp_UsSdMnyToGrp(const TKQZRGroupRcMnyObj& sdmobj, const QString& nowfdct,
                                         const QString& cmsnct, qint32 grpid, qint32 opemark) = 0;
    virtual void dRec_GnGrp_ErrUsSdMnyToGrp(qint32 errint) = 0;
    virtual void dRec_GnGrp_HisRcMnyRcd(const QList<TKQZRGroupRcMnyObj>& rcmnylst) = 0;
    virtual void dRec_GnGrp_HisWnCntRcd(const QList<TKQZRGroupWinCntObj>& winctlst) = 0;
    virtual void dRec_GnGrp_HisBetRsRcd(const QList<TKQZRGroupBetObj>& betrslst) = 0;
    virtual void dRec_GnGrp_HisCumstRcd(const QList<TKQZRGroupCstmObj>& cumstlst) = 0;
    virtual void dRec_GnGrp_HisDpMnyRcd(const QList<TKQZRGroupDspMnyObj>& dpmnylst) = 0;
    virtual void dRec_GnGrp_DspMnyOpeOk(const TKQZRGroupDspMnyObj& sobj) = 0;
    virtual void dRec_GnGrp_ErrDspMnyOpe(qint32 errint) = 0;
    virtual void dRec_GnGrp_DspMnyOthUsOk(qint32 grpid, const TKQZRGroupDspMnyObj& sobj) = 0;
    virtual void dRec_GnGrp_DspMnyOthUsErr(qint32 errint) = 0;
    virtual void dRec_GnGrp_VdMnyOpeUser(const QString& usid) = 0;
    virtual void dRec_GnGrp_ErrVdMnyOpeUser(qint32 errint) = 0;
};

// Custom contests (records and lists stay the caller's).
class TKQGnrlCustomContestReceiver
{
public:
    virtual ~TKQGnrlCustomContestReceiver() = default;
    virtual void dRec_CmC_AppCrt(const TKQZRContestInfo& cmcobj) = 0;
    virtual void dRec_CmC_AppCrt_Err(qint32 cnttype, qint32 errcd) = 0;
    virtual void dRec_CmC_ApClrIf(qint32 reqidx, const TKQZRCsmCntClrInfo& cmclrobj) = 0;
    virtual void dRec_CmC_ApClrIf_Err(qint32 reqidx, qint32 errcd) = 0;
    virtual void dRec_CmC_Ope(const QString& cntid, qint32 opemark, qint32 ctnowstg, qint32 ctnowtrn, bool stgisactv,
                              const QString& gpgsetord) = 0;
    virtual void dRec_CmC_OpeError(const QString& cntid, qint32 opemark, qint32 errcode) = 0;
    virtual void dRec_CmC_RgsUsUpd(const QString& cntid, qint32 opemk, const QStringList& mvuslst) = 0;
    virtual void dRec_CmC_RgsUsUpdErr(qint32 errcode) = 0;
    virtual void dRec_CmC_RgsUsMove(const QString& cntid, qint32 oriset, qint32 newset, const QStringList& mvuslst) = 0;
    virtual void dRec_CmC_RgsUsMoveErr(qint32 errcode) = 0;
    virtual void dRec_CmC_AppRgs(const QString& cntid, const QString& usid, const QString& usnick, qint32 rgsset) = 0;
    virtual void dRec_CmC_AppRgsErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_CmC_AddIvt(const QString& cntid, qint32 clintmk, const QString& ivtusid, const QString& ivtusnick,
                                 const QString& ivtcount, const QString& assigwin) = 0;
    virtual void dRec_CmC_AddIvtErr(const QString& cntid, qint32 clintmk, qint32 errcode) = 0;
    virtual void dRec_CmC_UpdIvt(const QString& cntid, const QString& assigwin, qint32 minvtct) = 0;
    virtual void dRec_CmC_UpdIvtErr(qint32 errcode) = 0;
    virtual void dRed_Cmc_MngVdCnt(const QString& cntid, qint32 opemark, const QList<qint32>& gpidlst) = 0;
    virtual void dRed_Cmc_MngVdCntErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_Cmc_MngRmDel(const QString& cntid, qint32 retcode) = 0;
    virtual void dRec_CmC_CsVtbLstOk(const QString& cntid, qint32 opmark, const QList<TKQZRCntUsVsTableInfo>& newvtblst,
                                     const QList<TDbListStrPkg>& usgmvtlst) = 0;
    virtual void dRec_CmC_CsVtbLstErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_CmC_CsToNextRnd(const QString& cntid, const QList<TKQZRCntUsVsTableInfo>& newvtblst) = 0;
    virtual void dRec_CmC_VtbOpe(const QString& cntid, qint32 opmark, bool issysauto, const QString& vtbnote,
                                 const QStringList& gmidlst) = 0;
    virtual void dRec_CmC_VtbOpeErr(qint32 errcode) = 0;
    virtual void dRec_CmC_StgIfUpd(const QString& cntid, const QString& newstgif) = 0;
    virtual void dRec_CmC_StgIfUpd_Err(qint32 errcode) = 0;
    virtual void dRec_CmC_GmTmUpd(const QString& cntid, qint32 alltm, qint32 stptm, qint32 sndtm, qint32 sdct) = 0;
    virtual void dRec_CmC_GmTmUpd_Err(qint32 errcode) = 0;
};

// New contest games, and games whose rooms are gone (also of the leagues).
class TKQGnrlContestGameReceiver
{
public:
    virtual ~TKQGnrlContestGameReceiver() = default;
    virtual void dRec_JSPSCnt_NewCntGame(const QList<TKQZRGameInfo>& gmlst) = 0;
    virtual void dRec_JSPSCnt_CntGmDel(const QString& rootid, const QString& cntseqid, bool isdelprang,
                                       const QStringList& gmidlst) = 0;
};

// Custom contest games: results, deletion, registration management and players.
class TKQGnrlCustomContestGameReceiver
{
public:
    virtual ~TKQGnrlCustomContestGameReceiver() = default;
    virtual void dRec_CmC_GdbNmOverOk(const QString& cntid, const QString& winner, const QString& winscr,
                                      qint32 overmark) = 0;
    virtual void dRec_CmC_GdbNmOverErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_Cmc_MngPreDelOk(const QString& cntid, const QString& predelnote) = 0;
    virtual void dRec_Cmc_MngPreDelErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_Cmc_MngDestroyOk(const QString& cntid) = 0;
    virtual void dRec_Cmc_MngDestroyErr(const QString& cntid, qint32 errcode) = 0;
    virtual void dRec_Cmc_MngURgsOpe(const QString& cntid, qint32 rgsset, qint32 errcode, const QStringList& unklstok,
                                     const QStringList& unklstfa) = 0;
    virtual void dRec_Cmc_MngURgs(const QString& cntid, qint32 rgsset, const QStringList& unidlst,
                                  const QStringList& usnklst) = 0;
    virtual void dRec_Cmc_PlgRdyOrNotGm(const QString& cntid, bool isdordy, qint32 retcode) = 0;
    virtual void dRec_Cmc_PlgActvGm(const QString& cntid, bool isdordy, qint32 retcode) = 0;
    virtual void dRec_Cmc_PlgUsStChg(const QString& cntid, const QString& usid, qint32 ctwin, qint32 ctlos,
                                     qint32 ctstf, qint32 ctlev, qint32 usscr, qint32 usseq, qint32 nowstg,
                                     qint32 hisstg, qint32 ussts) = 0;
};

// Lottery and reward rooms (money as decimal texts; lists stay the caller's).
class TKQGnrlLotteryReceiver
{
public:
    virtual ~TKQGnrlLotteryReceiver() = default;
    virtual void dRec_CmInLotteryRm(qint32 rmid, qint32 nowst, bool cancbuy, qint32 lststn, qint32 opstdwtm,
                                    const QStringList& rmuslist, const QList<TKQSelfLotteryInfo>& allbuyst,
                                    const QList<TKQSelfLotteryInfo>& selfbulist) = 0;
    virtual void dRec_BuyLottery(qint32 rmid, qint32 stntype, qint32 stncount, const QString& sfgd, const QString& sgsv,
                                 const QString& sgcp) = 0;
    virtual void dRec_BuyLottery_Error(qint32 rmid, qint32 errcode) = 0;
    virtual void dRec_LotRmChged(qint32 rmid, bool cancbuy, const QList<TKQSelfLotteryInfo>& allbuyst) = 0;
    virtual void dRec_LotSelfRwd(qint32 rmid, qint32 nowst, qint32 stntype, qint32 wincop, const QString& sfgd,
                                 const QString& sgsv, const QString& sgcp) = 0;
    virtual void dRec_LotStgOver(qint32 rmid, qint32 nowst, qint32 stntype, qint32 dwnxtm,
                                 const QList<TKQSelfLotteryInfo>& allbuyst) = 0;
    virtual void dRec_LotRmDel(qint32 rmid) = 0;
    virtual void dRec_CmInReWardRm(qint32 rmid, qint32 nowst, qint32 allbox, qint32 rmdbox, const QStringList& rmuslist,
                                   const QList<TKQUserRewardInfo>& rwduslist) = 0;
    virtual void dRec_OpenBox(qint32 rmid, qint32 nowst, qint32 rwdcount, const QString& sfgd, const QString& sgsv,
                              const QString& sgcp) = 0;
    virtual void dRec_OpenBox_Error(qint32 rmid, qint32 errcode) = 0;
    virtual void dRec_RewardRmChged(qint32 rmid, qint32 nowst, qint32 rmdbox, qint32 uscouty, qint32 usgrp,
                                    const QString& usnick, qint32 usrwdcount) = 0;
    virtual void dRec_RewardRmDel(qint32 rmid) = 0;
    virtual void dRec_RewardRmNewOpen(qint32 rmid, qint32 nowst, qint32 allbox) = 0;
    virtual void dRec_RWOVTMCT(qint32 tmct, qint32 rwdcount, const QString& sfgd, const QString& sgsv,
                               const QString& sgcp) = 0;
};

// Score contests and statistics (amounts as decimal texts).
class TKQGnrlScoreContestReceiver
{
public:
    virtual ~TKQGnrlScoreContestReceiver() = default;
    virtual void dRec_IniScoreUs(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr) = 0;
    virtual void dRec_IniScoreUs_Error(qint32 errcode) = 0;
    virtual void rec_RgsStcInfo(const QList<TZrCtRgsStsInfo>& rgslst) = 0;
    virtual void rec_RgsStcInfo(const TZrCtRgsStsInfo& rgsif) = 0;
    virtual void dRec_ScrCnt_Active(bool isactive) = 0;
    virtual void dRec_ScrCnt_AppPtp(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                    const QString& svmny, const QString& cpmny, bool issyssdmny, qint32 sysusidallct,
                                    qint32 sysusidrmct, qint32 sysallsdct, qint32 sysnowsdct, qint32 rgsuscount) = 0;
    virtual void dRec_ScrCnt_AppPtpError(qint32 chstype, qint32 errcode) = 0;
    virtual void dRec_ScrCnt_Cancel(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                    const QString& svmny, const QString& cpmny) = 0;
    virtual void dRec_ScrCnt_CancelError(qint32 chstype, qint32 errcode) = 0;
    virtual void dRec_ScrCnt_NewPsCnt(const QString& cntid, qint32 nowrd, const QList<TKQZRGameInfo>& gmlst_1,
                                      const QList<TKQZRGameInfo>& gmlst_2, const QList<TKQZRGameInfo>& gmlst_3) = 0;
    virtual void dRec_ScrCnt_StgOver(const QString& cntseqid, qint32 cntstg, bool islststg, bool isupd, qint32 uscntseq,
                                     qint32 usowmnytp, const QString& cntmny, const QString& gdmny,
                                     const QString& svmny, const QString& cpmny, qint32 rwddmd) = 0;
    virtual void dRec_CntNm_CngGmStsChange(const QString& cntid, const QString& gmseqid, qint32 gmsts, qint32 winner,
                                           const QString& winscr) = 0;
    virtual void dRec_PsScrCnt_Over(const QString& cntid) = 0;
    virtual void dRec_GrpCnt_AppScrCt(qint32 bchid, qint32 mnytp, const QString& mnycpt, const QString& nowfdct,
                                      const QStringList& uslist, qint32 rgscount) = 0;
    virtual void dRec_GrpCnt_AppScrCtError(qint32 errcode) = 0;
    virtual void dRec_GrpCnt_CnlScrCt(qint32 bchid, qint32 mnytp, const QString& mnycpt, const QString& nowfdct) = 0;
    virtual void dRec_GrpCnt_CnlScrCtError(qint32 errcode) = 0;
    virtual void dRec_GrpScrCnt_NewCt(const QString& cntid, qint32 nowrd, bool stgover,
                                      const QList<TKQZRCntGroupPtInfo>& gmlst_1,
                                      const QList<TKQZRCntGroupPtInfo>& gmlst_2) = 0;
    virtual void dRec_GrpScrCnt_CtSfWin(const QString& cntid, qint32 bchid, qint32 winseq, qint32 mnytp,
                                        const QString& winmny, const QString& nowfd, qint32 rwddmd) = 0;
};

// Personal leagues.
class TKQGnrlLeagueReceiver
{
public:
    virtual ~TKQGnrlLeagueReceiver() = default;
    virtual void dRec_JSPSCnt_InfoLst(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist) = 0;
    virtual void dRec_JSPSCnt_CreateError(qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel) = 0;
    virtual void dRec_JSPSCnt_DelError(qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid) = 0;
    virtual void dRec_JSPSCnt_StgMngError(qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_GMActive(const QString& rootseqid, const QString& subseqid, qint32 opeid) = 0;
    virtual void dRec_JSPSCnt_GMActiveError(qint32 errcode) = 0;
    virtual void dRec_JSCnt_UpdInfo(const QString& ctrootseqid, const QString& ctsubseqid, const QString& allinfo,
                                    const QString& stginfo, const QString& subinfo) = 0;
    virtual void dRec_JSCnt_UpdInfoError(qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_VtIfLst(const QString& rootseqid, const QString& subseqid,
                                      const QList<TKQZRCntUsVsTableInfo>& usvtlst) = 0;
    virtual void dRec_JSPSCnt_VtIfLstError(qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk,
                                      const QString& vtnote, const QStringList& vtidlst) = 0;
    virtual void dRec_JSPSCnt_VtIfOpeError(qint32 errcode) = 0;
    virtual void dRec_JSCnt_UsPtpInfo(const QString& usid, const QString& usnick,
                                      const QList<TKQZRCntUserJSClrPtInfo>& ciflst) = 0;
    virtual void dRec_JSCnt_UsPtpInfoError(qint32 errcode) = 0;
    virtual void dRec_JSCnt_UpdUsPtpInfo(const QString& usid, const QString& usnick,
                                         const TKQZRCntUserJSClrPtInfo& cif) = 0;
    virtual void dRec_JSPSCnt_AppPt(const QString& rootid, const QString& ctseqid) = 0;
    virtual void dRec_JSPSCnt_AppPtError(const QString& rootid, qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_RdyGm(const QString& ctseqid) = 0;
    virtual void dRec_JSPSCnt_RdyGmError(const QString& ctseqid, qint32 errcode) = 0;
    virtual void dRec_JSPSCnt_CnclRdyGm(const QString& ctseqid) = 0;
    virtual void dRec_JSPSCnt_CnclRdyGmError(const QString& ctseqid, qint32 errcode) = 0;
};

// Contest user, result and registration lists (records and lists stay the caller's).
class TKQGnrlContestListReceiver
{
public:
    virtual ~TKQGnrlContestListReceiver() = default;
    virtual void dRec_CntUsListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst) = 0;
    virtual void dRec_CntJSPSRstListInfo(const QString& cntid, const QList<TKQZRCsmCntUserInfo>& uslst) = 0;
    virtual void dRec_CntJSGRPRstListInfo(const QString& cntid, const QList<TKQZRCntUntJSGrpInfo>& uslst) = 0;
    virtual void dRec_ZRCntPSJSUpdAt(const TKQZRContestInfo& subcntinfo) = 0;
    virtual void dRec_JSCnt_PSLastGmOverChpIf(const QString& cntid, const TKQZRCsmCntUserInfo& us1obj,
                                              const TKQZRCsmCntUserInfo& us2obj) = 0;
    virtual void dRec_GrpScrRgsList(const QList<TZrGrpCtRgsInfo>& rgslst) = 0;
};

// Contest games: flow (lists stay the caller's).
class TKQGnrlContestFlowReceiver
{
public:
    virtual ~TKQGnrlContestFlowReceiver() = default;
    virtual void dRec_ZRGm_GmReady(qint32 rmid, qint32 sctm, bool isaddgm) = 0;
    virtual void dRec_ZRGm_GmGusFst(qint32 rmid, bool isptqst) = 0;
    virtual void dRec_ZRGm_GmStart(qint32 rmid, const QString& gmid, const QString& fstuser, bool isaddgm,
                                   qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut) = 0;
    virtual void dRec_ZRGm_GmRmNotSt(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                     const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                     const QString& us2nick, qint32 us2lev, qint32 us2score, qint32 dwsdct,
                                     bool iaaddgm, bool isneedag, const QStringList& uslist) = 0;
};

// Group leagues and group contest entries.
class TKQGnrlGroupLeagueReceiver
{
public:
    virtual ~TKQGnrlGroupLeagueReceiver() = default;
    virtual void dRec_JSGrpCnt_InfoLst(const TKQZRContestInfo& cntinfo, const QList<TKQZRContestInfo>& ctslist) = 0;
    virtual void dRec_JSGrpCnt_CreateError(qint32 errcode) = 0;
    virtual void dRec_JSGRPCnt_GRPVtRstIf(const QString& cntid, const QString& gpvtseqid, qint32 vtstus,
                                          qint32 vtwinner, const QString& winscr) = 0;
    virtual void dRec_JSGRPCnt_Del(const QString& rootseqid, const QString& subseqid, bool allsubdel, bool jsdel) = 0;
    virtual void dRec_JSGRPCnt_DelError(qint32 errcode) = 0;
    virtual void dRec_JSGRPCnt_StgMng(const QString& rootseqid, const QString& subseqid, qint32 opeid) = 0;
    virtual void dRec_JSGRPCnt_StgMngError(qint32 errcode) = 0;
    virtual void dRec_JSGRPCnt_VtIfLst(const QString& rootseqid, const QString& subseqid,
                                       const QList<TKQZRCntGrpVsTableInfo>& usvtlst) = 0;
    virtual void dRec_JSGRPCnt_VtIfLstError(qint32 errcode) = 0;
    virtual void dRec_JsCtGrpVt_ClrUsVtInfo(const QString& cntid, const QString& gpvtbid,
                                            const QList<TKQZRCntUsVsTableInfo>& usvtlst) = 0;
    virtual void dRec_JSGRPCnt_VtIfOpe(const QString& rootseqid, const QString& subseqid, qint32 opmk,
                                       const QString& vtnote, const QStringList& vtidlst) = 0;
    virtual void dRec_JSGRPCnt_VtIfOpeError(qint32 errcode) = 0;
    virtual void dRec_JSGRPCnt_VtIfChg(const QString& rootid, const QString& cntseqid, const QString& vtbseqid,
                                       qint32 winner, const QString& winscr) = 0;
    virtual void dRec_GrpCnt_JSCtInfo(const QList<TKQGrpBchCntClrInfo>& grpnwlst) = 0;
    virtual void dRec_GrpCnt_HisInfo(const TKQGrpCntHisInfo& grphisinfo) = 0;
    virtual void dRec_GrpCnt_AppJSPtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid) = 0;
    virtual void dRec_GrpCnt_AppJSPtpError(qint32 errcode) = 0;
    virtual void dRec_GrpCnt_AppUsVtp(const QString& rootid, const QString& cnid, qint32 grpid, qint32 bchid,
                                      const QStringList& usidlst) = 0;
    virtual void dRec_GrpCnt_AppUsVtpError(qint32 errcode) = 0;
};

// Double-score contests and the user's contest state (money as decimal texts;
// records and lists stay the caller's).
class TKQGnrlDoubleScoreReceiver
{
public:
    virtual ~TKQGnrlDoubleScoreReceiver() = default;
    virtual void dRec_DBScrCnt_AppPtp(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                      const QString& svmny, const QString& cpmny, bool issyssdmny, qint32 sysallsdct,
                                      qint32 sysnowsdct) = 0;
    // Registration accepted, without money details.
    virtual void dRec_DBScrCnt_AppPtp(qint32 chstype) = 0;
    virtual void dRec_DBScrCnt_AppPtpError(qint32 chstype, qint32 errcode) = 0;
    virtual void dRec_DBScrCnt_Cancel(qint32 chstype, qint32 mnytype, const QString& cntmny, const QString& gdmny,
                                      const QString& svmny, const QString& cpmny) = 0;
    // Cancellation accepted, without money details.
    virtual void dRec_DBScrCnt_Cancel(qint32 chstype) = 0;
    virtual void dRec_DBScrCnt_CancelError(qint32 chstype, qint32 errcode) = 0;
    virtual void dRec_NewDBScrCnt(const TKQZRContestInfo& dbcntif, const TKQZRGameInfo& dbgminfo) = 0;
    virtual void dRec_SelfDBScrCntOver(const QString& cntseqid, const QString& gmid, qint32 selfiswin, qint32 usowmnytp,
                                       const QString& cntmny, const QString& gdmny, const QString& svmny,
                                       const QString& cpmny) = 0;
    virtual void dRec_DBScrCnt_Over(const QString& cntid) = 0;
    virtual void dRec_GrpScrCnt_DelCt(const QString& cntid) = 0;
    virtual void dRec_ZRCnt_AllNowIfUsLogin(
        const QList<TKQZRCntData_PSScrCnt>& psscrctlst, const QList<TKQZRCntData_GRPScrCnt>& grpscrctlst,
        const QList<TKQZRCntData_PSJSCnt>& psjsctlst, const QList<TKQZRCntData_GrpJSCnt>& grpjsctlst,
        const QList<TKQZRGameInfo>& psjsgmlst, const QList<TKQZRGameInfo>& grpjsgmlst,
        const QList<TKQZRCntUserJSClrPtInfo>& selfpsjsctptlst, const QList<TKQZRContestInfo>& csmctlst,
        const QList<TKQZRGameInfo>& csmgmlst) = 0;
    virtual void dRec_PsScrCnt_SelfCtScrChg(qint32 chstype, qint32 nowscr) = 0;
    virtual void dRec_JSPSCnt_PtpSelfChange(const QString& rootid, const QString& cntid, qint32 gmscr,
                                            qint32 jsscr) = 0;
    // The opponent refused the double-score game of room rmid.
    virtual void dRec_UsRjtGm(qint32 rmid, const QString& ctseqid) = 0;
};

// ---- the Go transaction bean (`TKQGoTrsBean`) ----

// Watch rooms.
class TKQGoWatchReceiver
{
public:
    virtual ~TKQGoWatchReceiver() = default;
    virtual void dotrs_GoCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& ownid) = 0;
    virtual void dotrs_GoCrtLkOnGmRmSAT(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QList<TKQGoStone>& strec,
                                        const QStringList& uslist, const QString& rmowner, const QString& rmrival,
                                        const QString& bknick, const QString& wtnick, qint32 bklevel, qint32 wtlevel,
                                        bool owisBlack, qint32 bkbstm, qint32 wtbstm, qint32 bksecct,
                                        qint32 wtsecct) = 0;
    virtual void dotrs_GoCrtLkOnGmRmOVR(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                        const QString& wtnick, qint32 bklevel, qint32 wtlevel, const QString& winner,
                                        const QString& winscor, const QList<TKQGoStone>& strec,
                                        const QStringList& uslist, const QString& ownid) = 0;
    virtual void dotrs_GoRecGmConsultLKON(qint32 roomid, const QString& bkuserid, const QString& wtuserid,
                                          const TKQGOGameRuleInfo& gmrule) = 0;
};

// Record lists of a room.
class TKQGoRoomRecordsReceiver
{
public:
    virtual ~TKQGoRoomRecordsReceiver() = default;
    virtual void dts_GOSclRspQPLIST(const QString& usid, qint32 rmid, const QList<KQGoSGF_Info>& sgflist) = 0;
    virtual void dts_GOSclRspQPINFO(qint32 rmid, const QString& qpinfo) = 0;
};

// Virtual games.
class TKQGoVirtualGameReceiver
{
public:
    virtual ~TKQGoVirtualGameReceiver() = default;
    virtual void dts_GORspCrtVRGmRm(qint32 rmid) = 0;
    virtual void dts_GORspUPVRGmInfo(qint32 rmid, bool isok) = 0;
    virtual void dts_GORspVRGmStart(qint32 rmid, bool isok) = 0;
    virtual void dts_GORspVRGmOver(qint32 rmid, bool isok) = 0;
    virtual void dts_GORspVRGmSvQP(qint32 rmid, bool isok) = 0;
    virtual void dts_GORspVRGmAuzhBocUsid(qint32 rmid, const QString& usid) = 0;
    virtual void dts_GORspVRGmCmAgn(qint32 rmid, const QString& bkname, const QString& bkfcid, const QString& bklevel,
                                    const QString& wtname, const QString& wtfcid, const QString& wtlevel,
                                    const QString& gmname, qint32 lmtm, qint32 lmsec, qint32 secct,
                                    const QString& bkyet, const QString& gmotherinfo, qint32 gmstmod, bool qpsvd,
                                    const QString& gmresult, const QString& aubocusid, qint32 bktm, qint32 bksct,
                                    qint32 wttm, qint32 wtsct, const QList<TKQGoStone>& strec) = 0;
};

// Disconnection.
class TKQGoDisconnectReceiver
{
public:
    virtual ~TKQGoDisconnectReceiver() = default;
    virtual void dotrs_GoUsCmBackToGmSelf(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                          const QString& turnuser, bool isowner, const QString& tgtuser, qint32 stfcut,
                                          const TKQGOGameRuleInfo& gmrule, const QList<TKQGoStone>& strec,
                                          const QStringList& uslist) = 0;
    virtual void dotrs_GoUsCmBackToGmOther(qint32 rmid, qint32 bkltm, qint32 bklsct, qint32 wtltm, qint32 wtlsct,
                                           const QString& rmowner, const QString& uslogin, const QString& turnuser) = 0;
};

// Review state for a user entering.
class TKQGoReviewReceiver
{
public:
    virtual ~TKQGoReviewReceiver() = default;
    virtual void dotrs_GoCrtLkOnGmRmRStdSng(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                            const QString& wtnick, qint32 bklevel, qint32 wtlevel,
                                            const QString& winner, const QString& winscor,
                                            const QList<TKQGoStone>& strec, const QStringList& uslist,
                                            const QString& rmowner, const QString& bdchuser, qint32 stidx) = 0;
    virtual void dotrs_GoCrtLkOnGmRmRStdPly(qint32 roomid, const TKQGOGameRuleInfo& gmrule, const QString& bknick,
                                            const QString& wtnick, qint32 bklevel, qint32 wtlevel,
                                            const QString& winner, const QString& winscor,
                                            const QList<TKQGoStone>& strec, const QStringList& uslist,
                                            const QString& rmowner, const QString& bdchuser, qint32 stidx,
                                            const QList<TKQGoStone>& strecd, const QList<Stone_Mark>& mkrecd) = 0;
};

// Broadcast rooms.
class TKQGoBroadcastReceiver
{
public:
    virtual ~TKQGoBroadcastReceiver() = default;
    virtual void dts_GOCrtVRBocRoom(qint32 rlyrmid, qint32 rmid, const QString& bknick, const QString& bkfaceid,
                                    const QString& bklevel, const QString& wtnick, const QString& wtfaceid,
                                    const QString& wtlevel, const QString& gmname, qint32 gmlmtm, qint32 gmlmsec,
                                    qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo,
                                    qint32 gmnowstatus, const QList<TKQGoStone>& strec, qint32 bklftm, qint32 bksct,
                                    qint32 wtlftm, qint32 wtsct, const QList<TKQZerinSmcDgm>& bcsdgmlist) = 0;
    virtual void dts_GORspBocMngCnBoc(qint32 rlyrmid, qint32 rmid, const QString& bknick, const QString& bkfaceid,
                                      const QString& bklevel, const QString& wtnick, const QString& wtfaceid,
                                      const QString& wtlevel, const QString& gmname, qint32 gmlmtm, qint32 gmlmsec,
                                      qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo,
                                      const QString& gmrstinfo, qint32 gmnowstatus, const QStringList& uslist,
                                      const QList<TKQGoStone>& strec, qint32 bklftm, qint32 bksct, qint32 wtlftm,
                                      qint32 wtsct, const QList<TKQZerinSmcDgm>& bcsdgmlist) = 0;
    virtual void dts_GOCrtVRBocLkOnRoom(qint32 rlyrmid, qint32 rmid, const QString& bknick, const QString& bkfaceid,
                                        const QString& bklevel, const QString& wtnick, const QString& wtfaceid,
                                        const QString& wtlevel, const QString& gmname, qint32 gmlmtm, qint32 gmlmsec,
                                        qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo,
                                        const QString& gmrstinfo, qint32 gmnowstatus, const QString& bcmngid,
                                        const QString& bcmngnick, qint32 bcmnglevel, qint32 bcmngmod, qint32 bcmngstidx,
                                        const QList<TKQGoStone>& bcstlist, const QList<Stone_Mark>& mkrecd,
                                        const QStringList& uslist, const QList<TKQGoStone>& strec, qint32 bklftm,
                                        qint32 bksct, qint32 wtlftm, qint32 wtsct,
                                        const QList<TKQZerinSmcDgm>& bcsdgmlist) = 0;
    virtual void dts_GORspBOCGmInfoChange(qint32 rmid, const QString& bknick, const QString& bkfaceid,
                                          const QString& bklevel, const QString& wtnick, const QString& wtfaceid,
                                          const QString& wtlevel, const QString& gmname, qint32 gmlmtm, qint32 gmlmsec,
                                          qint32 gmsecct, const QString& bkyet, const QString& gmotherinfo) = 0;
    virtual void dts_GORspBOCGmStart(qint32 rmid) = 0;
    virtual void dts_GORspBOCGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 bklftm, qint32 bksct,
                                    qint32 wtlftm, qint32 wtsct) = 0;
    virtual void dts_GORspBOCRegtOne(qint32 rmid) = 0;
    virtual void dts_GORspBOCPassOne(qint32 rmid) = 0;
    virtual void dts_GORspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo) = 0;
    virtual void dts_GORspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) = 0;
    virtual void dts_GORspBOCMngGoStep(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void dts_GORspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, QChar admk) = 0;
    virtual void dts_GORspBOCMngClrMark(qint32 rmid) = 0;
    virtual void dts_GORspBOCMngBkOne(qint32 rmid, qint32 stidx) = 0;
    virtual void dts_GORspBOCMngBk5(qint32 rmid, qint32 stidx) = 0;
    virtual void dts_GORspBOCMngBkSt(qint32 rmid) = 0;
    virtual void dts_GORspBOCMngGNOne(qint32 rmid, qint32 stidx) = 0;
    virtual void dts_GORspBOCMngGN5(qint32 rmid, qint32 stidx) = 0;
    virtual void dts_GORspBOCMngGNLst(qint32 rmid, qint32 stidx) = 0;
    virtual void dts_GORspBOCMngJump(qint32 rmid, qint32 stidx) = 0;
    virtual void dts_GORspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) = 0;
    virtual void dts_GORspBOCMngMtExtRm(qint32 rmid) = 0;
    virtual void dts_GORspBOCMngDelExtRm(qint32 rmid) = 0;
    virtual void dts_GORspBOCMngCnBocLkOn(qint32 rmid, const QString& usid) = 0;
};

// Relayed-game records.
class TKQGoRelayedRecordsReceiver
{
public:
    virtual ~TKQGoRelayedRecordsReceiver() = default;
    virtual void dts_GORspVRGmQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist) = 0;
    virtual void dts_GORspBocQPList(qint32 rmid, const QList<KQGoVRGmQPList_Info>& sgflist) = 0;
    virtual void dts_GORspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) = 0;
    virtual void dts_GORspBocQPInfo(qint32 rmid, const QString& qpinfo, const QList<TKQZerinSmcDgm>& bcsdgmlist) = 0;
};

// Contest games of Go (stones and lists stay the caller's).
class TKQGoContestGameReceiver
{
public:
    virtual ~TKQGoContestGameReceiver() = default;
    virtual void dts_GoZRGm_CmStRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,
                                   const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,
                                   const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,
                                   bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1sdct,
                                   qint32 us2sdct, qint32 us1dsct, qint32 us2dsct, qint32 us1apstct, qint32 us2apstct,
                                   qint32 actvus, qint32 gmstus, qint32 gmwiner, const QString& winscr, bool isaddgm,
                                   qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut,
                                   const QList<TKQGoStone>& stids, const QStringList& uslist) = 0;
    virtual void dts_GoZRGm_RecGoStone(qint32 rmid, const QString& usid, qint32 posx, qint32 posy, qint32 stcol,
                                       qint32 bstime, qint32 secct) = 0;
    virtual void dts_GoZRGm_RecCalcReq(qint32 rmid, const QString& usid) = 0;
    virtual void dts_GoZRGm_RecCalcRsp(qint32 rmid, bool isagree, const QString& usid) = 0;
    virtual void dts_GoZRGm_RecCalcDdStn(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void dts_GoZRGm_RecCalcDBAlive(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol) = 0;
    virtual void dts_GoZRGm_RecCalOver(qint32 rmid, const QString& usid) = 0;
    virtual void dts_GoZRGm_RecResult(qint32 rmid, const QString& winner, const QString& score) = 0;
    virtual void dts_GoZRGm_RecGmCtn(qint32 rmid, const QString& usid) = 0;
    virtual void dts_GoZRGm_RecGameOver(qint32 rmid, const QString& winner, const QString& winscr) = 0;
    virtual void dts_GoZRGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,
                                           qint32 us1lftm, qint32 us2lftm, qint32 us1lfsdct, qint32 us2lfsdct,
                                           qint32 us1dsct, qint32 us2dsct, qint32 actvus) = 0;
    virtual void dts_GoZRGm_RecStdOff(qint32 rmid, const QString& usid) = 0;
    virtual void dts_GoZRGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree) = 0;
};

// The main window's side of the protocol that every action uses: the connection it
// sends on, the current user and the error reports.
class TKQMainFormReceiver : public TKQNetMsgSender
{
public:
    // The current user's id (USER_INFO.user_id).
    virtual QString get_OwnUserId() const = 0;
    // A server or action error: result code errorcode for operation msghead.
    virtual void opt_Error(qint32 msghead, qint32 errorcode) = 0;
    // An exception raised while a received message was handled.
    virtual void KQGlobExceptionHandler(const std::exception& EInstance, qint32 msghd) = 0;
};

// Every family of the main window.
class TKQMainFormHandlers : public TKQMainLoginReceiver,
                            public TKQMainGoGameReceiver,
                            public TKQMainGoPlayReceiver,
                            public TKQMainGoCountReceiver,
                            public TKQMainHallReceiver,
                            public TKQMainGoWatchReceiver,
                            public TKQMainLessonReceiver,
                            public TKQMainUserInfoReceiver,
                            public TKQMainRecordsReceiver,
                            public TKQMainReGameReceiver,
                            public TKQMainShortMsgReceiver,
                            public TKQMainDisconnectReceiver,
                            public TKQMainGoReviewReceiver,
                            public TKQMainMailReceiver,
                            public TKQMainMoneyReceiver
{};

// The general transaction bean: every family it serves.
class TKQGnrlTrsReceiver : public TKQGnrlLoginReceiver,
                           public TKQGnrlGoGameReceiver,
                           public TKQGnrlHallReceiver,
                           public TKQGnrlLessonReceiver,
                           public TKQGnrlUserInfoReceiver,
                           public TKQGnrlManagerReceiver,
                           public TKQGnrlBroadcastReceiver,
                           public TKQGnrlMailReceiver,
                           public TKQGnrlGroupReceiver,
                           public TKQGnrlGroupMoneyReceiver,
                           public TKQGnrlCustomContestReceiver,
                           public TKQGnrlContestGameReceiver,
                           public TKQGnrlCustomContestGameReceiver,
                           public TKQGnrlLotteryReceiver,
                           public TKQGnrlScoreContestReceiver,
                           public TKQGnrlLeagueReceiver,
                           public TKQGnrlContestListReceiver,
                           public TKQGnrlContestFlowReceiver,
                           public TKQGnrlGroupLeagueReceiver,
                           public TKQGnrlDoubleScoreReceiver
{};

// The Go transaction bean: every family it serves.
class TKQGoTrsReceiver : public TKQGoWatchReceiver,
                         public TKQGoRoomRecordsReceiver,
                         public TKQGoVirtualGameReceiver,
                         public TKQGoDisconnectReceiver,
                         public TKQGoReviewReceiver,
                         public TKQGoBroadcastReceiver,
                         public TKQGoRelayedRecordsReceiver,
                         public TKQGoContestGameReceiver
{};

// The Chinese-chess and international-chess transaction beans (`TKQCChsTrsBean`,
// `TKQIChsTrsBean`): TKQCChsTrsReceiver and TKQIChsTrsReceiver.
#include "protocol/CKQChsTrsReceivers.h"

// Where the actions deliver: the main window's side, and one receiver a family; a
// family without a receiver makes its actions do nothing.
struct TKQTrsReceivers
{
    TKQMainFormReceiver* main = nullptr;

    // The receiver of family F, or nullptr.
    template <class F>
    F* get() const
    {
        return std::get<F*>(m_families);
    }
    // r receives every family it implements (and is the main window's side when it
    // is one); the other families keep their receivers.
    template <class R>
    TKQTrsReceivers& set(R* r)
    {
        if constexpr (std::is_base_of_v<TKQMainFormReceiver, R>)
            main = r;
        std::apply([r](auto*&... f) { (assignIf(f, r), ...); }, m_families);
        return *this;
    }
    // Calls fn with the receiver pointer of every family (nullptr for none), in the order
    // of the families; fn tells the family by the pointer's type.
    template <class Fn>
    void forEachFamily(Fn&& fn) const
    {
        std::apply([&fn](auto*... f) { (fn(f), ...); }, m_families);
    }

private:
    template <class F, class R>
    static void assignIf(F*& f, R* r)
    {
        if constexpr (std::is_base_of_v<F, R>)
            f = r;
    }

    std::tuple<TKQMainLoginReceiver*, TKQMainGoGameReceiver*, TKQMainGoPlayReceiver*, TKQMainGoCountReceiver*,
               TKQMainHallReceiver*, TKQMainGoWatchReceiver*, TKQMainLessonReceiver*, TKQMainUserInfoReceiver*,
               TKQMainRecordsReceiver*, TKQMainReGameReceiver*, TKQMainShortMsgReceiver*, TKQMainDisconnectReceiver*,
               TKQMainGoReviewReceiver*, TKQMainMailReceiver*, TKQMainMoneyReceiver*, TKQGnrlLoginReceiver*,
               TKQGnrlGoGameReceiver*, TKQGnrlHallReceiver*, TKQGnrlLessonReceiver*, TKQGnrlUserInfoReceiver*,
               TKQGnrlManagerReceiver*, TKQGnrlBroadcastReceiver*, TKQGnrlMailReceiver*, TKQGnrlGroupReceiver*,
               TKQGnrlGroupMoneyReceiver*, TKQGnrlCustomContestReceiver*, TKQGnrlContestGameReceiver*,
               TKQGnrlCustomContestGameReceiver*, TKQGnrlLotteryReceiver*, TKQGnrlScoreContestReceiver*,
               TKQGnrlLeagueReceiver*, TKQGnrlContestListReceiver*, TKQGnrlContestFlowReceiver*,
               TKQGnrlGroupLeagueReceiver*, TKQGnrlDoubleScoreReceiver*, TKQGoWatchReceiver*, TKQGoRoomRecordsReceiver*,
               TKQGoVirtualGameReceiver*, TKQGoDisconnectReceiver*, TKQGoReviewReceiver*, TKQGoBroadcastReceiver*,
               TKQGoRelayedRecordsReceiver*, TKQGoContestGameReceiver*, TKQCChsSetupReceiver*, TKQCChsPlayReceiver*,
               TKQCChsRoomsReceiver*, TKQCChsRematchReceiver*, TKQCChsReviewReceiver*, TKQCChsLessonReceiver*,
               TKQCChsRecordsReceiver*, TKQCChsVirtualGameReceiver*, TKQCChsBroadcastReceiver*, TKQCChsContestReceiver*,
               TKQCChsDisconnectReceiver*, TKQCChsMovesReceiver*, TKQIChsSetupReceiver*, TKQIChsPlayReceiver*,
               TKQIChsRoomsReceiver*, TKQIChsRematchReceiver*, TKQIChsReviewReceiver*, TKQIChsLessonReceiver*,
               TKQIChsRecordsReceiver*, TKQIChsVirtualGameReceiver*, TKQIChsBroadcastReceiver*, TKQIChsContestReceiver*,
               TKQIChsDisconnectReceiver*, TKQIChsMovesReceiver*>
        m_families{};
};
