// The receiving operations of the two chess transaction beans. The games are twins:
// every operation that both have with the same arguments is listed once, in
// KQ_CHS_TWIN_RECEIVER_LIST, for the game letter G (C Chinese chess, I international
// chess): dotrs_##G##ChsRecGMApply is dotrs_CChsRecGMApply or dotrs_IChsRecGMApply,
// dts_##G##CRspVIDLIST is dts_CCRspVIDLIST or dts_ICRspVIDLIST. The operations whose
// international-chess form carries a promotion code have a list of each game. Each
// entry is X(name, (parameters), (argument names)), so that a class implementing the
// operations (a recorder, say) can be made from the same lists.
// Records and lists are the caller's; a receiver copies what it keeps.
#pragma once

#include "cchess/CKQCCHistory.h"
#include "chess/CKQIChsGameRuleInfo.h"
#include "chess/CKQICLogicDef.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQChsListRecords.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

// The empty default bodies leave their parameters unused on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// FS is the first side's value prefix (rd, wt), FSL and FSC its colour word in
// lower case and capitalised (red/Red, white/White).
#define KQ_CHS_TWIN_RECEIVER_LIST(X, G, FS, FSL, FSC)                                                                  \
    /* Game set-up. */                                                                                                 \
    X(dotrs_##G##ChsRecGMApply, (const QString& userid), (userid))                                                     \
    X(dotrs_##G##ChsRecGMResponse, (qint32 resint, const QString& useid, bool candbscr), (resint, useid, candbscr))    \
    X(dotrs_Crt##G##ChsGameRoom,                                                                                       \
      (qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger),                      \
      (roomid, gametype, user_room, user_challenger))                                                                  \
    X(dotrs_##G##ChsRecGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                           \
    X(dotrs_##G##ChsRecEditGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                       \
    X(dotrs_##G##ChsRecGmConsultResult, (qint32 roomid, bool rst), (roomid, rst))                                      \
    X(dotrs_##G##ChsRecStCol, (qint32 roomid, const QString& firstuser), (roomid, firstuser))                          \
    /* Play: take-back and draw (the forms with a user id go to watchers), result. */                                  \
    X(dotrs_##G##ChsRecRegApp, (qint32 roomid), (roomid))                                                              \
    X(dotrs_##G##ChsRecRegApp, (qint32 roomid, const QString& userid), (roomid, userid))                               \
    X(dotrs_##G##ChsRecRegRst, (qint32 roomid, bool isgree), (roomid, isgree))                                         \
    X(dotrs_##G##ChsRecRegRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))          \
    X(dotrs_##G##ChsRecStdOffApp, (qint32 roomid), (roomid))                                                           \
    X(dotrs_##G##ChsRecStdOffApp, (qint32 roomid, const QString& userid), (roomid, userid))                            \
    X(dotrs_##G##ChsRecStdOffRst, (qint32 roomid, bool isgree), (roomid, isgree))                                      \
    X(dotrs_##G##ChsRecStdOffRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))       \
    X(dotrs_##G##ChsRecGmOver, (qint32 roomid, const QString& userid, const QString& overrst),                         \
      (roomid, userid, overrst))                                                                                       \
    /* Play rooms and watcher views. */                                                                                \
    X(dotrs_##G##ChsCrtGmRm, (qint32 roomid), (roomid))                                                                \
    X(dotrs_##G##ChsSetGmRmRival, (qint32 roomid, qint32 isok), (roomid, isok))                                        \
    X(dotrs_##G##ChsRecGmConsultLKON,                                                                                  \
      (qint32 roomid, const QString& FS##userid, const QString& bkuserid, const Rule& ruleinfo),                       \
      (roomid, FS##userid, bkuserid, ruleinfo))                                                                        \
    X(dotrs_##G##ChsCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& usownerid),              \
      (roomid, uslist, usownerid))                                                                                     \
    X(dotrs_##G##ChsCrtLkOnGmRmSAT,                                                                                    \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& rmowner,    \
       const QString& rmrival, const QString& FS##nick, const QString& bknick, qint32 FS##lev, qint32 bklev,           \
       bool owis##FSC, qint32 owlftm, qint32 rvlftm),                                                                  \
      (roomid, gmrule, strec, uslist, rmowner, rmrival, FS##nick, bknick, FS##lev, bklev, owis##FSC, owlftm, rvlftm))  \
    X(dotrs_##G##ChsCrtLkOnGmRmOVR,                                                                                    \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& FS##nick,   \
       const QString& bknick, qint32 FS##level, qint32 bklevel, const QString& ovrst, const QString& usownerid),       \
      (roomid, gmrule, strec, uslist, FS##nick, bknick, FS##level, bklevel, ovrst, usownerid))                         \
    X(dotrs_##G##ChsUsCmBackToGmSelf,                                                                                  \
      (qint32 roomid, qint32 FS##lftm, qint32 bklftm, const QString& ownerid, const QString& rivalid, bool ownisbk,    \
       qint32 regrmct, qint32 stfcut, const Rule& gmrule, const MoveList& strec, const QStringList& uslist),           \
      (roomid, FS##lftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist))                   \
    X(dotrs_##G##ChsUsCmBackToGmOther,                                                                                 \
      (qint32 roomid, const QString& usid, bool usisown, bool ownis##FSL, qint32 FS##lftm, qint32 bklftm),             \
      (roomid, usid, usisown, ownis##FSL, FS##lftm, bklftm))                                                           \
    /* Rematch. */                                                                                                     \
    X(dotrs_##G##ChsRecQyReGm, (qint32 rmid, qint32 gmtp), (rmid, gmtp))                                               \
    X(dotrs_##G##ChsRecQyReGm_CT, (qint32 rmid, const QString& FSL##usid), (rmid, FSL##usid))                          \
    X(dotrs_##G##ChsRecRspReGm, (qint32 rmid, bool isok), (rmid, isok))                                                \
    X(dotrs_##G##ChsRecRspReGm_CT, (qint32 rmid, bool isok), (rmid, isok))                                             \
    X(dotrs_##G##ChsRecReGmStart, (qint32 rmid), (rmid))                                                               \
    X(dotrs_##G##ChsRecReGmStart_CT, (qint32 rmid), (rmid))                                                            \
    X(dotrs_##G##ChsRecReGmStartLKOn, (qint32 rmid, qint32 gmtp, const QString& FS##usid, const QString& bkusid),      \
      (rmid, gmtp, FS##usid, bkusid))                                                                                  \
    X(dotrs_##G##ChsRecReGmStartLKOn_CT, (qint32 rmid, const QString& FSL##usid, const QString& bkusid),               \
      (rmid, FSL##usid, bkusid))                                                                                       \
    /* Post-game review. */                                                                                            \
    X(dts_##G##ChsRecSvCFP_FP, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##ChsRecStartFP_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecBKOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                               \
    X(dts_##G##ChsRecBK5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                 \
    X(dts_##G##ChsRecBKST_FP, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##ChsRecFDOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                               \
    X(dts_##G##ChsRecFD5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                 \
    X(dts_##G##ChsRecFDED_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                \
    X(dts_##G##ChsRecStdyBgn_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecStdyOvr_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecSelDsChgUs_FP, (qint32 rmid, const QString& usid), (rmid, usid))                                  \
    X(dts_##G##ChsRecWDChgPower_FP, (qint32 rmid), (rmid))                                                             \
    X(dts_##G##ChsRecAddMark_FP, (qint32 rmid, const QPoint& srcpt, const QString& admk), (rmid, srcpt, admk))         \
    X(dts_##G##ChsRecClrMark_FP, (qint32 rmid), (rmid))                                                                \
    X(dts_##G##ChsRecEndFP_FP, (qint32 rmid), (rmid))                                                                  \
    X(dotrs_##G##ChsCrtLkOnGmRmFP_Sgl,                                                                                 \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& FS##nick,   \
       const QString& bknick, qint32 FS##level, qint32 bklevel, const QString& ovrst, const QString& usownerid,        \
       const QString& dschgusid, qint32 stdx),                                                                         \
      (roomid, gmrule, strec, uslist, FS##nick, bknick, FS##level, bklevel, ovrst, usownerid, dschgusid, stdx))        \
    X(dotrs_##G##ChsCrtLkOnGmRmFP_Sty,                                                                                 \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& FS##nick,   \
       const QString& bknick, qint32 FS##level, qint32 bklevel, const QString& ovrst, const QString& usownerid,        \
       const QString& dschgusid, qint32 stdx, const MoveList& stdyrec, const MarkList& mkrec),                         \
      (roomid, gmrule, strec, uslist, FS##nick, bknick, FS##level, bklevel, ovrst, usownerid, dschgusid, stdx,         \
       stdyrec, mkrec))                                                                                                \
    /* Lesson rooms. */                                                                                                \
    X(dotrs_##G##ChsCrtSCLRm, (qint32 roomid, bool issound), (roomid, issound))                                        \
    X(dotrs_##G##ChsCrtSCLRm,                                                                                          \
      (qint32 roomid, bool issound, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,  \
       const QStringList& uslist, const QStringList& ushndlst, const StoneList& addstlist, const MarkList& admklist,   \
       const MoveList& stplaymvlist, const MoveList& ststdymvlist, const MarkList& stdymklist),                        \
      (roomid, issound, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,              \
       stplaymvlist, ststdymvlist, stdymklist))                                                                        \
    X(dts_##G##ChsSclRspCMIN,                                                                                          \
      (qint32 rmid, bool issound, const QString& owner_id, const QString& owner_nick, qint32 owner_level,              \
       const QString& micuserid, qint32 disnettm, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,      \
       qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst, const StoneList& addstlist,           \
       const MarkList& admklist, const MoveList& stplaymvlist, const MoveList& ststdymvlist,                           \
       const MarkList& stdymklist),                                                                                    \
      (rmid, issound, owner_id, owner_nick, owner_level, micuserid, disnettm, candgm, canhnd, rmmode, qpinfo,          \
       nowstpidx, uslist, ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist))                      \
    X(dts_##G##ChsSclRspCLBD, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##ChsSclRspCBADMD, (qint32 rmid), (rmid))                                                                 \
    X(dts_##G##ChsSclRspCBPYMD, (qint32 rmid), (rmid))                                                                 \
    X(dts_##G##ChsSclRspNBPYMD, (qint32 rmid), (rmid))                                                                 \
    X(dts_##G##ChsSclRspCLMK, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##ChsSclRspSTDBG, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##ChsSclRspSTDED, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##ChsSclRspCBADST, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype),                  \
      (rmid, posx, posy, stcol, sttype))                                                                               \
    X(dts_##G##ChsSclRspCBADMK, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk),                          \
      (rmid, posx, posy, admk))                                                                                        \
    X(dts_##G##ChsSclRspLDQP, (qint32 rmid, const QString& qpstr), (rmid, qpstr))                                      \
    X(dts_##G##ChsSclRspGONEXT, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                          \
    X(dts_##G##ChsSclRspGONEXT5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                         \
    X(dts_##G##ChsSclRspGOEND, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                           \
    X(dts_##G##ChsSclRspGOPRES, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                          \
    X(dts_##G##ChsSclRspGOPRES5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                         \
    X(dts_##G##ChsSclRspGOSTART, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                         \
    /* Records and recorded lessons. */                                                                                \
    X(dts_##G##ChsRspUserQPList, (const QPList& sgflist), (sgflist))                                                   \
    X(dts_##G##ChsRspUserQPInfo, (const QString& sgfinfo), (sgfinfo))                                                  \
    X(dts_##G##ChsSclRspQPLIST, (const QString& usid, qint32 rmid, const QPList& sgflist), (usid, rmid, sgflist))      \
    X(dts_##G##ChsSclRspQPINFO, (qint32 rmid, const QString& qpinfo), (rmid, qpinfo))                                  \
    X(dts_##G##CRspVRGmQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                              \
    X(dts_##G##CRspBocQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                               \
    X(dts_##G##CRspVRGmQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist),                        \
      (rmid, qpinfo, bcsdgmlist))                                                                                      \
    X(dts_##G##CRspBocQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist),                         \
      (rmid, qpinfo, bcsdgmlist))                                                                                      \
    X(dts_##G##CRspVIDLIST, (qint32 srchkey, const VidList& vidlist), (srchkey, vidlist))                              \
    X(dts_##G##CRspVIDINFO, (const QByteArray& vidinfo), (vidinfo))                                                    \
    X(dts_##G##CRspSGFUNLIST, (qint32 srchkey, const SgfUnList& sgfunlist), (srchkey, sgfunlist))                      \
    X(dts_##G##CRspSGFUNINFO, (const QString& sgfuninfo), (sgfuninfo))                                                 \
    /* Virtual games. */                                                                                               \
    X(dts_##G##CRspCrtVRGmRm, (qint32 rmid), (rmid))                                                                   \
    X(dts_##G##CRspVRGmCmAgn,                                                                                          \
      (qint32 rmid, const QString& FS##name, const QString& FS##fcid, const QString& FS##level, const QString& bkname, \
       const QString& bkfcid, const QString& bklevel, const QString& gmname, qint32 lmtm, qint32 lmstptm,              \
       qint32 lmsec, qint32 secct, const QString& gmotherinfo, qint32 gmstmod, bool qpsvd, const QString& gmresult,    \
       const QString& aubocusid, qint32 FS##tm, qint32 FS##sct, qint32 bktm, qint32 bksct, const MoveList& strec),     \
      (rmid, FS##name, FS##fcid, FS##level, bkname, bkfcid, bklevel, gmname, lmtm, lmstptm, lmsec, secct, gmotherinfo, \
       gmstmod, qpsvd, gmresult, aubocusid, FS##tm, FS##sct, bktm, bksct, strec))                                      \
    X(dts_##G##CRspUPVRGmInfo, (qint32 rmid, bool isok), (rmid, isok))                                                 \
    X(dts_##G##CRspVRGmStart, (qint32 rmid, bool isok), (rmid, isok))                                                  \
    X(dts_##G##CRspVRGmOver, (qint32 rmid, bool isok), (rmid, isok))                                                   \
    X(dts_##G##CRspVRGmSvQP, (qint32 rmid, bool isok), (rmid, isok))                                                   \
    X(dts_##G##CRspVRGmAuzhBocUsid, (qint32 rmid, const QString& usid), (rmid, usid))                                  \
    /* Broadcast rooms: the room states, the live game, the commentary board. */                                       \
    X(dts_##G##CCrtVRBocRoom,                                                                                          \
      (qint32 rlyrmid, qint32 rmid, const QString& FS##nick, const QString& FS##faceid, const QString& FS##level,      \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, qint32 gmnowstatus,                 \
       const MoveList& strec, qint32 FS##lftm, qint32 FS##sct, qint32 bklftm, qint32 bksct,                            \
       const DgmList& bcsdgmlist),                                                                                     \
      (rlyrmid, rmid, FS##nick, FS##faceid, FS##level, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec,    \
       gmsecct, gmotherinfo, gmnowstatus, strec, FS##lftm, FS##sct, bklftm, bksct, bcsdgmlist))                        \
    X(dts_##G##CRspBocMngCnBoc,                                                                                        \
      (qint32 rlyrmid, qint32 rmid, const QString& FS##nick, const QString& FS##faceid, const QString& FS##level,      \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, const QString& gmrstinfo,           \
       qint32 gmnowstatus, const QStringList& uslist, const MoveList& strec, qint32 FS##lftm, qint32 FS##sct,          \
       qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist),                                                        \
      (rlyrmid, rmid, FS##nick, FS##faceid, FS##level, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec,    \
       gmsecct, gmotherinfo, gmrstinfo, gmnowstatus, uslist, strec, FS##lftm, FS##sct, bklftm, bksct, bcsdgmlist))     \
    X(dts_##G##CCrtVRBocLkOnRoom,                                                                                      \
      (qint32 rlyrmid, qint32 rmid, const QString& FS##nick, const QString& FS##faceid, const QString& FS##level,      \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, const QString& gmrstinfo,           \
       qint32 gmnowstatus, const QString& bcmngid, const QString& bcmngnick, qint32 bcmnglevel, qint32 bcmngmod,       \
       qint32 bcmngstidx, const MoveList& bcstlist, const MarkList& mkrecd, const QStringList& uslist,                 \
       const MoveList& strec, qint32 FS##lftm, qint32 FS##sct, qint32 bklftm, qint32 bksct,                            \
       const DgmList& bcsdgmlist),                                                                                     \
      (rlyrmid, rmid, FS##nick, FS##faceid, FS##level, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec,    \
       gmsecct, gmotherinfo, gmrstinfo, gmnowstatus, bcmngid, bcmngnick, bcmnglevel, bcmngmod, bcmngstidx, bcstlist,   \
       mkrecd, uslist, strec, FS##lftm, FS##sct, bklftm, bksct, bcsdgmlist))                                           \
    X(dts_##G##CRspBOCGmInfoChange,                                                                                    \
      (qint32 rmid, const QString& FS##nick, const QString& FS##faceid, const QString& FS##level,                      \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo),                                    \
      (rmid, FS##nick, FS##faceid, FS##level, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct,    \
       gmotherinfo))                                                                                                   \
    X(dts_##G##CRspBOCGmStart, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##CRspBOCRegtOne, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##CRspBocGmOver, (qint32 rmid, const QString& gmrst, const QString& gmotherinfo),                         \
      (rmid, gmrst, gmotherinfo))                                                                                      \
    X(dts_##G##CRspBOCMngScmDgm, (qint32 rmid, const TKQZerinSmcDgm& sminfo), (rmid, sminfo))                          \
    X(dts_##G##CRspBOCMngChgSts, (qint32 rmid, qint32 nowsts, qint32 stidx), (rmid, nowsts, stidx))                    \
    X(dts_##G##CRspBOCMngAddMark, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk),                        \
      (rmid, posx, posy, admk))                                                                                        \
    X(dts_##G##CRspBOCMngClrMark, (qint32 rmid), (rmid))                                                               \
    X(dts_##G##CRspBOCMngBkOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                            \
    X(dts_##G##CRspBOCMngBk5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                              \
    X(dts_##G##CRspBOCMngBkSt, (qint32 rmid), (rmid))                                                                  \
    X(dts_##G##CRspBOCMngGNOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                            \
    X(dts_##G##CRspBOCMngGN5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                              \
    X(dts_##G##CRspBOCMngGNLst, (qint32 rmid, qint32 stidx), (rmid, stidx))                                            \
    X(dts_##G##CRspBOCMngJump, (qint32 rmid, qint32 stidx), (rmid, stidx))                                             \
    X(dts_##G##CRspBOCMngMtExtRm, (qint32 rmid), (rmid))                                                               \
    X(dts_##G##CRspBOCMngDelExtRm, (qint32 rmid), (rmid))                                                              \
    X(dts_##G##CRspBOCMngCnBocLkOn, (qint32 rmid, const QString& usid), (rmid, usid))                                  \
    /* Contest games. */                                                                                               \
    X(dts_GoZRGm_CmStRm,                                                                                               \
      (qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id, const QString& us1nick,           \
       qint32 us1lev, qint32 us1score, const QString& us2id, const QString& us2nick, qint32 us2lev, qint32 us2score,   \
       bool us1isfst, bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct,                \
       qint32 us2dsct, qint32 us1apstct, qint32 us2apstct, qint32 actvus, qint32 gmstus, qint32 gmwiner,               \
       const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, qint32 stmsnd, qint32 stmcut,                \
       const MoveList& strec, const QStringList& uslist),                                                              \
      (rmid, cntid, gmid, us1id, us1nick, us1lev, us1score, us2id, us2nick, us2lev, us2score, us1isfst, us1isdsnet,    \
       us2isdsnet, us1lftm, us2lftm, us1dsct, us2dsct, us1apstct, us2apstct, actvus, gmstus, gmwiner, winscr, isaddgm, \
       stmall, stmstp, stmsnd, stmcut, strec, uslist))                                                                 \
    X(dts_##G##CZRGm_RecStdOff, (qint32 rmid, const QString& usid), (rmid, usid))                                      \
    X(dts_##G##CZRGm_RecRspStdOff, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))            \
    X(dts_##G##CZRGm_RecGameOver, (qint32 rmid, qint32 winner, const QString& winscr), (rmid, winner, winscr))         \
    X(dts_##G##CZRGm_RecGmUsComBack,                                                                                   \
      (qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,             \
       qint32 us1dsct, qint32 us2dsct, qint32 actvus),                                                                 \
      (rmid, usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus))                                \
    /* Disconnection notices of the play and contest rooms. */                                                         \
    X(dotrs_##G##ChsSNDisConnect, (qint32 roomid, const QString& usid, const QString& usnick), (roomid, usid, usnick)) \
    X(dotrs_##G##ChsRecUsDisconTmFlow, (qint32 roomid, const QString& usid, const QString& usnick),                    \
      (roomid, usid, usnick))                                                                                          \
    X(dotrs_##G##ChsRecGmInvalidByDiscont, (qint32 roomid), (roomid))

// The operations whose international-chess form carries the promotion code (pwchg,
// bgchg: -1 none, 10 queen, 11 rook, 12 knight, 13 bishop); the points are those
// of each game's board model.
#define KQ_CCHS_OWN_RECEIVER_LIST(X)                                                                                   \
    X(dotrs_CChsGMGoStoneByOther,                                                                                      \
      (const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt),                 \
      (usid, roomid, lefttime, srcpt, dstpt))                                                                          \
    X(dts_CChsRecMoveStone_FP, (qint32 rmid, const QPoint& srcpt, const QPoint& dstpt), (rmid, srcpt, dstpt))          \
    X(dts_CChsSclRspGOSTEP, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty),                         \
      (rmid, srcx, srcy, dstx, dsty))                                                                                  \
    X(dts_CCRspBOCGoStep,                                                                                              \
      (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm, qint32 rdsct, qint32 bklftm,    \
       qint32 bksct),                                                                                                  \
      (rmid, srcx, srcy, dstx, dsty, rdlftm, rdsct, bklftm, bksct))                                                    \
    X(dts_CCRspBOCMngGoStep, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty),                        \
      (rmid, srcx, srcy, dstx, dsty))                                                                                  \
    X(dts_CCZRCntGm_RecStepGo,                                                                                         \
      (qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt),                 \
      (roomid, usid, lefttime, srcpt, dstpt))

#define KQ_ICHS_OWN_RECEIVER_LIST(X)                                                                                   \
    X(dotrs_IChsGMGoStoneByOther,                                                                                      \
      (const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),   \
      (usid, roomid, lefttime, srcpt, dstpt, pwchg))                                                                   \
    X(dts_IChsRecMoveStone_FP, (qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),                  \
      (rmid, srcpt, dstpt, pwchg))                                                                                     \
    X(dts_IChsSclRspGOSTEP, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg),           \
      (rmid, srcx, srcy, dstx, dsty, bgchg))                                                                           \
    X(dts_ICRspBOCGoStep,                                                                                              \
      (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg, qint32 wtlftm, qint32 wtsct,     \
       qint32 bklftm, qint32 bksct),                                                                                   \
      (rmid, srcx, srcy, dstx, dsty, bgchg, wtlftm, wtsct, bklftm, bksct))                                             \
    X(dts_ICRspBOCMngGoStep, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg),          \
      (rmid, srcx, srcy, dstx, dsty, bgchg))                                                                           \
    X(dts_ICZRCntGm_RecStepGo,                                                                                         \
      (qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),   \
      (roomid, usid, lefttime, srcpt, dstpt, pwchg))

#define KQ_CHS_DECLARE(name, params, args)                                                                             \
    virtual void name params {}

// The Chinese-chess transaction bean (`TKQCChsTrsBean`). Every operation does
// nothing by default, so that a bean implements only those it needs.
class TKQCChsTrsReceiver
{
public:
    using Rule = TKQCChsGameRuleInfo;
    using MoveList = TKQCCMovPsList;
    using MarkList = TKQCCMarkList;
    using StoneList = TKQCCStoneList;
    using DgmList = QList<TKQZerinSmcDgm>;
    using QPList = QList<KQCChsQPList_Info>;
    using VRGmQPList = QList<KQCCVRGmQPList_Info>;
    using SgfUnList = QList<KQCCSGFUN_Info>;
    using VidList = QList<KQCCVid_Info>;

    virtual ~TKQCChsTrsReceiver() = default;
    KQ_CHS_TWIN_RECEIVER_LIST(KQ_CHS_DECLARE, C, rd, red, Red)
    KQ_CCHS_OWN_RECEIVER_LIST(KQ_CHS_DECLARE)
};

// The international-chess transaction bean (`TKQIChsTrsBean`). Every operation does
// nothing by default, so that a bean implements only those it needs.
class TKQIChsTrsReceiver
{
public:
    using Rule = TKQIChsGameRuleInfo;
    using MoveList = QList<KQIC_MOVPOS>;
    using MarkList = QList<KQIC_MARK>;
    using StoneList = QList<KQIC_Stone>;
    using DgmList = QList<TKQZerinSmcDgm>;
    using QPList = QList<KQIChsQPList_Info>;
    using VRGmQPList = QList<KQICVRGmQPList_Info>;
    using SgfUnList = QList<KQICSGFUN_Info>;
    using VidList = QList<KQICVid_Info>;

    virtual ~TKQIChsTrsReceiver() = default;
    KQ_CHS_TWIN_RECEIVER_LIST(KQ_CHS_DECLARE, I, wt, white, White)
    KQ_ICHS_OWN_RECEIVER_LIST(KQ_CHS_DECLARE)
};

#undef KQ_CHS_DECLARE
#pragma GCC diagnostic pop
