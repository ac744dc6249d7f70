// The receiving operations of the two chess transaction beans: one list and one
// interface a message family of each game, every operation pure (the games are
// twins: the lists differ in the game letter, the first side's colour and the
// promotion code of the international-chess moves). Each entry is X(name,
// (parameters), (argument names)), so that a class implementing the operations (a
// recorder, say) can be made from the same lists; KQ_CCHS_RECEIVER_LIST and
// KQ_ICHS_RECEIVER_LIST hold every family of a game.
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

// Game set-up.
#define KQ_CCHS_SETUP_LIST(X)                                                                                          \
    X(dotrs_CChsRecGMApply, (const QString& userid), (userid))                                                         \
    X(dotrs_CChsRecGMResponse, (qint32 resint, const QString& useid, bool candbscr), (resint, useid, candbscr))        \
    X(dotrs_CrtCChsGameRoom,                                                                                           \
      (qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger),                      \
      (roomid, gametype, user_room, user_challenger))                                                                  \
    X(dotrs_CChsRecGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                               \
    X(dotrs_CChsRecEditGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                           \
    X(dotrs_CChsRecGmConsultResult, (qint32 roomid, bool rst), (roomid, rst))                                          \
    X(dotrs_CChsRecStCol, (qint32 roomid, const QString& firstuser), (roomid, firstuser))

// Play: take-back and draw (the forms with a user id go to watchers), result.
#define KQ_CCHS_PLAY_LIST(X)                                                                                           \
    X(dotrs_CChsRecRegApp, (qint32 roomid), (roomid))                                                                  \
    X(dotrs_CChsRecRegApp, (qint32 roomid, const QString& userid), (roomid, userid))                                   \
    X(dotrs_CChsRecRegRst, (qint32 roomid, bool isgree), (roomid, isgree))                                             \
    X(dotrs_CChsRecRegRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))              \
    X(dotrs_CChsRecStdOffApp, (qint32 roomid), (roomid))                                                               \
    X(dotrs_CChsRecStdOffApp, (qint32 roomid, const QString& userid), (roomid, userid))                                \
    X(dotrs_CChsRecStdOffRst, (qint32 roomid, bool isgree), (roomid, isgree))                                          \
    X(dotrs_CChsRecStdOffRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))           \
    X(dotrs_CChsRecGmOver, (qint32 roomid, const QString& userid, const QString& overrst), (roomid, userid, overrst))

// Play rooms and watcher views.
#define KQ_CCHS_ROOMS_LIST(X)                                                                                          \
    X(dotrs_CChsCrtGmRm, (qint32 roomid), (roomid))                                                                    \
    X(dotrs_CChsSetGmRmRival, (qint32 roomid, qint32 isok), (roomid, isok))                                            \
    X(dotrs_CChsRecGmConsultLKON,                                                                                      \
      (qint32 roomid, const QString& rduserid, const QString& bkuserid, const Rule& ruleinfo),                         \
      (roomid, rduserid, bkuserid, ruleinfo))                                                                          \
    X(dotrs_CChsCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& usownerid),                  \
      (roomid, uslist, usownerid))                                                                                     \
    X(dotrs_CChsCrtLkOnGmRmSAT,                                                                                        \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& rmowner,    \
       const QString& rmrival, const QString& rdnick, const QString& bknick, qint32 rdlev, qint32 bklev, bool owisRed, \
       qint32 owlftm, qint32 rvlftm),                                                                                  \
      (roomid, gmrule, strec, uslist, rmowner, rmrival, rdnick, bknick, rdlev, bklev, owisRed, owlftm, rvlftm))        \
    X(dotrs_CChsCrtLkOnGmRmOVR,                                                                                        \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& rdnick,     \
       const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst, const QString& usownerid),         \
      (roomid, gmrule, strec, uslist, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid))                             \
    X(dotrs_CChsUsCmBackToGmSelf,                                                                                      \
      (qint32 roomid, qint32 rdlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid, bool ownisbk,      \
       qint32 regrmct, qint32 stfcut, const Rule& gmrule, const MoveList& strec, const QStringList& uslist),           \
      (roomid, rdlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist))                     \
    X(dotrs_CChsUsCmBackToGmOther,                                                                                     \
      (qint32 roomid, const QString& usid, bool usisown, bool ownisred, qint32 rdlftm, qint32 bklftm),                 \
      (roomid, usid, usisown, ownisred, rdlftm, bklftm))

// Rematch.
#define KQ_CCHS_REMATCH_LIST(X)                                                                                        \
    X(dotrs_CChsRecQyReGm, (qint32 rmid, qint32 gmtp), (rmid, gmtp))                                                   \
    X(dotrs_CChsRecQyReGm_CT, (qint32 rmid, const QString& redusid), (rmid, redusid))                                  \
    X(dotrs_CChsRecRspReGm, (qint32 rmid, bool isok), (rmid, isok))                                                    \
    X(dotrs_CChsRecRspReGm_CT, (qint32 rmid, bool isok), (rmid, isok))                                                 \
    X(dotrs_CChsRecReGmStart, (qint32 rmid), (rmid))                                                                   \
    X(dotrs_CChsRecReGmStart_CT, (qint32 rmid), (rmid))                                                                \
    X(dotrs_CChsRecReGmStartLKOn, (qint32 rmid, qint32 gmtp, const QString& rdusid, const QString& bkusid),            \
      (rmid, gmtp, rdusid, bkusid))                                                                                    \
    X(dotrs_CChsRecReGmStartLKOn_CT, (qint32 rmid, const QString& redusid, const QString& bkusid),                     \
      (rmid, redusid, bkusid))

// Post-game review.
#define KQ_CCHS_REVIEW_LIST(X)                                                                                         \
    X(dts_CChsRecSvCFP_FP, (qint32 rmid), (rmid))                                                                      \
    X(dts_CChsRecStartFP_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_CChsRecBKOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                   \
    X(dts_CChsRecBK5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                     \
    X(dts_CChsRecBKST_FP, (qint32 rmid), (rmid))                                                                       \
    X(dts_CChsRecFDOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                   \
    X(dts_CChsRecFD5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                     \
    X(dts_CChsRecFDED_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                    \
    X(dts_CChsRecStdyBgn_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_CChsRecStdyOvr_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_CChsRecSelDsChgUs_FP, (qint32 rmid, const QString& usid), (rmid, usid))                                      \
    X(dts_CChsRecWDChgPower_FP, (qint32 rmid), (rmid))                                                                 \
    X(dts_CChsRecAddMark_FP, (qint32 rmid, const QPoint& srcpt, const QString& admk), (rmid, srcpt, admk))             \
    X(dts_CChsRecClrMark_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_CChsRecEndFP_FP, (qint32 rmid), (rmid))                                                                      \
    X(dotrs_CChsCrtLkOnGmRmFP_Sgl,                                                                                     \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& rdnick,     \
       const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst, const QString& usownerid,          \
       const QString& dschgusid, qint32 stdx),                                                                         \
      (roomid, gmrule, strec, uslist, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx))            \
    X(dotrs_CChsCrtLkOnGmRmFP_Sty,                                                                                     \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& rdnick,     \
       const QString& bknick, qint32 rdlevel, qint32 bklevel, const QString& ovrst, const QString& usownerid,          \
       const QString& dschgusid, qint32 stdx, const MoveList& stdyrec, const MarkList& mkrec),                         \
      (roomid, gmrule, strec, uslist, rdnick, bknick, rdlevel, bklevel, ovrst, usownerid, dschgusid, stdx, stdyrec,    \
       mkrec))

// Lesson rooms.
#define KQ_CCHS_LESSON_LIST(X)                                                                                         \
    X(dotrs_CChsCrtSCLRm, (qint32 roomid, bool issound), (roomid, issound))                                            \
    X(dotrs_CChsCrtSCLRm,                                                                                              \
      (qint32 roomid, bool issound, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,  \
       const QStringList& uslist, const QStringList& ushndlst, const StoneList& addstlist, const MarkList& admklist,   \
       const MoveList& stplaymvlist, const MoveList& ststdymvlist, const MarkList& stdymklist),                        \
      (roomid, issound, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,              \
       stplaymvlist, ststdymvlist, stdymklist))                                                                        \
    X(dts_CChsSclRspCMIN,                                                                                              \
      (qint32 rmid, bool issound, const QString& owner_id, const QString& owner_nick, qint32 owner_level,              \
       const QString& micuserid, qint32 disnettm, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,      \
       qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst, const StoneList& addstlist,           \
       const MarkList& admklist, const MoveList& stplaymvlist, const MoveList& ststdymvlist,                           \
       const MarkList& stdymklist),                                                                                    \
      (rmid, issound, owner_id, owner_nick, owner_level, micuserid, disnettm, candgm, canhnd, rmmode, qpinfo,          \
       nowstpidx, uslist, ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist))                      \
    X(dts_CChsSclRspCLBD, (qint32 rmid), (rmid))                                                                       \
    X(dts_CChsSclRspCBADMD, (qint32 rmid), (rmid))                                                                     \
    X(dts_CChsSclRspCBPYMD, (qint32 rmid), (rmid))                                                                     \
    X(dts_CChsSclRspNBPYMD, (qint32 rmid), (rmid))                                                                     \
    X(dts_CChsSclRspCLMK, (qint32 rmid), (rmid))                                                                       \
    X(dts_CChsSclRspSTDBG, (qint32 rmid), (rmid))                                                                      \
    X(dts_CChsSclRspSTDED, (qint32 rmid), (rmid))                                                                      \
    X(dts_CChsSclRspCBADST, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype),                      \
      (rmid, posx, posy, stcol, sttype))                                                                               \
    X(dts_CChsSclRspCBADMK, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk), (rmid, posx, posy, admk))    \
    X(dts_CChsSclRspLDQP, (qint32 rmid, const QString& qpstr), (rmid, qpstr))                                          \
    X(dts_CChsSclRspGONEXT, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                              \
    X(dts_CChsSclRspGONEXT5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                             \
    X(dts_CChsSclRspGOEND, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                               \
    X(dts_CChsSclRspGOPRES, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                              \
    X(dts_CChsSclRspGOPRES5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                             \
    X(dts_CChsSclRspGOSTART, (qint32 rmid, qint32 stpidx), (rmid, stpidx))

// Records and recorded lessons.
#define KQ_CCHS_RECORDS_LIST(X)                                                                                        \
    X(dts_CChsRspUserQPList, (const QPList& sgflist), (sgflist))                                                       \
    X(dts_CChsRspUserQPInfo, (const QString& sgfinfo), (sgfinfo))                                                      \
    X(dts_CChsSclRspQPLIST, (const QString& usid, qint32 rmid, const QPList& sgflist), (usid, rmid, sgflist))          \
    X(dts_CChsSclRspQPINFO, (qint32 rmid, const QString& qpinfo), (rmid, qpinfo))                                      \
    X(dts_CCRspVRGmQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                                  \
    X(dts_CCRspBocQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                                   \
    X(dts_CCRspVRGmQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist),                            \
      (rmid, qpinfo, bcsdgmlist))                                                                                      \
    X(dts_CCRspBocQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist), (rmid, qpinfo, bcsdgmlist)) \
    X(dts_CCRspVIDLIST, (qint32 srchkey, const VidList& vidlist), (srchkey, vidlist))                                  \
    X(dts_CCRspVIDINFO, (const QByteArray& vidinfo), (vidinfo))                                                        \
    X(dts_CCRspSGFUNLIST, (qint32 srchkey, const SgfUnList& sgfunlist), (srchkey, sgfunlist))                          \
    X(dts_CCRspSGFUNINFO, (const QString& sgfuninfo), (sgfuninfo))

// Virtual games.
#define KQ_CCHS_VIRTUALGAME_LIST(X)                                                                                    \
    X(dts_CCRspCrtVRGmRm, (qint32 rmid), (rmid))                                                                       \
    X(dts_CCRspVRGmCmAgn,                                                                                              \
      (qint32 rmid, const QString& rdname, const QString& rdfcid, const QString& rdlevel, const QString& bkname,       \
       const QString& bkfcid, const QString& bklevel, const QString& gmname, qint32 lmtm, qint32 lmstptm,              \
       qint32 lmsec, qint32 secct, const QString& gmotherinfo, qint32 gmstmod, bool qpsvd, const QString& gmresult,    \
       const QString& aubocusid, qint32 rdtm, qint32 rdsct, qint32 bktm, qint32 bksct, const MoveList& strec),         \
      (rmid, rdname, rdfcid, rdlevel, bkname, bkfcid, bklevel, gmname, lmtm, lmstptm, lmsec, secct, gmotherinfo,       \
       gmstmod, qpsvd, gmresult, aubocusid, rdtm, rdsct, bktm, bksct, strec))                                          \
    X(dts_CCRspUPVRGmInfo, (qint32 rmid, bool isok), (rmid, isok))                                                     \
    X(dts_CCRspVRGmStart, (qint32 rmid, bool isok), (rmid, isok))                                                      \
    X(dts_CCRspVRGmOver, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_CCRspVRGmSvQP, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_CCRspVRGmAuzhBocUsid, (qint32 rmid, const QString& usid), (rmid, usid))

// Broadcast rooms: the room states, the live game, the commentary board.
#define KQ_CCHS_BROADCAST_LIST(X)                                                                                      \
    X(dts_CCCrtVRBocRoom,                                                                                              \
      (qint32 rlyrmid, qint32 rmid, const QString& rdnick, const QString& rdfaceid, const QString& rdlevel,            \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, qint32 gmnowstatus,                 \
       const MoveList& strec, qint32 rdlftm, qint32 rdsct, qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist),    \
      (rlyrmid, rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct, \
       gmotherinfo, gmnowstatus, strec, rdlftm, rdsct, bklftm, bksct, bcsdgmlist))                                     \
    X(dts_CCRspBocMngCnBoc,                                                                                            \
      (qint32 rlyrmid, qint32 rmid, const QString& rdnick, const QString& rdfaceid, const QString& rdlevel,            \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, const QString& gmrstinfo,           \
       qint32 gmnowstatus, const QStringList& uslist, const MoveList& strec, qint32 rdlftm, qint32 rdsct,              \
       qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist),                                                        \
      (rlyrmid, rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct, \
       gmotherinfo, gmrstinfo, gmnowstatus, uslist, strec, rdlftm, rdsct, bklftm, bksct, bcsdgmlist))                  \
    X(dts_CCCrtVRBocLkOnRoom,                                                                                          \
      (qint32 rlyrmid, qint32 rmid, const QString& rdnick, const QString& rdfaceid, const QString& rdlevel,            \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, const QString& gmrstinfo,           \
       qint32 gmnowstatus, const QString& bcmngid, const QString& bcmngnick, qint32 bcmnglevel, qint32 bcmngmod,       \
       qint32 bcmngstidx, const MoveList& bcstlist, const MarkList& mkrecd, const QStringList& uslist,                 \
       const MoveList& strec, qint32 rdlftm, qint32 rdsct, qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist),    \
      (rlyrmid, rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct, \
       gmotherinfo, gmrstinfo, gmnowstatus, bcmngid, bcmngnick, bcmnglevel, bcmngmod, bcmngstidx, bcstlist, mkrecd,    \
       uslist, strec, rdlftm, rdsct, bklftm, bksct, bcsdgmlist))                                                       \
    X(dts_CCRspBOCGmInfoChange,                                                                                        \
      (qint32 rmid, const QString& rdnick, const QString& rdfaceid, const QString& rdlevel, const QString& bknick,     \
       const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm, qint32 gmstptm,          \
       qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo),                                                    \
      (rmid, rdnick, rdfaceid, rdlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct,          \
       gmotherinfo))                                                                                                   \
    X(dts_CCRspBOCGmStart, (qint32 rmid), (rmid))                                                                      \
    X(dts_CCRspBOCRegtOne, (qint32 rmid), (rmid))                                                                      \
    X(dts_CCRspBocGmOver, (qint32 rmid, const QString& gmrst, const QString& gmotherinfo), (rmid, gmrst, gmotherinfo)) \
    X(dts_CCRspBOCMngScmDgm, (qint32 rmid, const TKQZerinSmcDgm& sminfo), (rmid, sminfo))                              \
    X(dts_CCRspBOCMngChgSts, (qint32 rmid, qint32 nowsts, qint32 stidx), (rmid, nowsts, stidx))                        \
    X(dts_CCRspBOCMngAddMark, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk), (rmid, posx, posy, admk))  \
    X(dts_CCRspBOCMngClrMark, (qint32 rmid), (rmid))                                                                   \
    X(dts_CCRspBOCMngBkOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_CCRspBOCMngBk5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                  \
    X(dts_CCRspBOCMngBkSt, (qint32 rmid), (rmid))                                                                      \
    X(dts_CCRspBOCMngGNOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_CCRspBOCMngGN5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                  \
    X(dts_CCRspBOCMngGNLst, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_CCRspBOCMngJump, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                 \
    X(dts_CCRspBOCMngMtExtRm, (qint32 rmid), (rmid))                                                                   \
    X(dts_CCRspBOCMngDelExtRm, (qint32 rmid), (rmid))                                                                  \
    X(dts_CCRspBOCMngCnBocLkOn, (qint32 rmid, const QString& usid), (rmid, usid))

// Contest games.
#define KQ_CCHS_CONTEST_LIST(X)                                                                                        \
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
    X(dts_CCZRGm_RecStdOff, (qint32 rmid, const QString& usid), (rmid, usid))                                          \
    X(dts_CCZRGm_RecRspStdOff, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))                \
    X(dts_CCZRGm_RecGameOver, (qint32 rmid, qint32 winner, const QString& winscr), (rmid, winner, winscr))             \
    X(dts_CCZRGm_RecGmUsComBack,                                                                                       \
      (qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,             \
       qint32 us1dsct, qint32 us2dsct, qint32 actvus),                                                                 \
      (rmid, usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus))

// Disconnection notices of the play and contest rooms.
#define KQ_CCHS_DISCONNECT_LIST(X)                                                                                     \
    X(dotrs_CChsSNDisConnect, (qint32 roomid, const QString& usid, const QString& usnick), (roomid, usid, usnick))     \
    X(dotrs_CChsRecUsDisconTmFlow, (qint32 roomid, const QString& usid, const QString& usnick),                        \
      (roomid, usid, usnick))                                                                                          \
    X(dotrs_CChsRecGmInvalidByDiscont, (qint32 roomid), (roomid))

// The moves.
#define KQ_CCHS_MOVES_LIST(X)                                                                                          \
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

#define KQ_CCHS_RECEIVER_LIST(X)                                                                                       \
    KQ_CCHS_SETUP_LIST(X)                                                                                              \
    KQ_CCHS_PLAY_LIST(X)                                                                                               \
    KQ_CCHS_ROOMS_LIST(X)                                                                                              \
    KQ_CCHS_REMATCH_LIST(X)                                                                                            \
    KQ_CCHS_REVIEW_LIST(X)                                                                                             \
    KQ_CCHS_LESSON_LIST(X)                                                                                             \
    KQ_CCHS_RECORDS_LIST(X)                                                                                            \
    KQ_CCHS_VIRTUALGAME_LIST(X)                                                                                        \
    KQ_CCHS_BROADCAST_LIST(X)                                                                                          \
    KQ_CCHS_CONTEST_LIST(X)                                                                                            \
    KQ_CCHS_DISCONNECT_LIST(X)                                                                                         \
    KQ_CCHS_MOVES_LIST(X)

// The international-chess bean's operations; the moves carry the promotion code
// (pwchg, bgchg: -1 none, 10 queen, 11 rook, 12 knight, 13 bishop).
// Game set-up.
#define KQ_ICHS_SETUP_LIST(X)                                                                                          \
    X(dotrs_IChsRecGMApply, (const QString& userid), (userid))                                                         \
    X(dotrs_IChsRecGMResponse, (qint32 resint, const QString& useid, bool candbscr), (resint, useid, candbscr))        \
    X(dotrs_CrtIChsGameRoom,                                                                                           \
      (qint32 roomid, qint32 gametype, const QString& user_room, const QString& user_challenger),                      \
      (roomid, gametype, user_room, user_challenger))                                                                  \
    X(dotrs_IChsRecGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                               \
    X(dotrs_IChsRecEditGmConsult, (qint32 roomid, const Rule& ruleinfo), (roomid, ruleinfo))                           \
    X(dotrs_IChsRecGmConsultResult, (qint32 roomid, bool rst), (roomid, rst))                                          \
    X(dotrs_IChsRecStCol, (qint32 roomid, const QString& firstuser), (roomid, firstuser))

// Play: take-back and draw (the forms with a user id go to watchers), result.
#define KQ_ICHS_PLAY_LIST(X)                                                                                           \
    X(dotrs_IChsRecRegApp, (qint32 roomid), (roomid))                                                                  \
    X(dotrs_IChsRecRegApp, (qint32 roomid, const QString& userid), (roomid, userid))                                   \
    X(dotrs_IChsRecRegRst, (qint32 roomid, bool isgree), (roomid, isgree))                                             \
    X(dotrs_IChsRecRegRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))              \
    X(dotrs_IChsRecStdOffApp, (qint32 roomid), (roomid))                                                               \
    X(dotrs_IChsRecStdOffApp, (qint32 roomid, const QString& userid), (roomid, userid))                                \
    X(dotrs_IChsRecStdOffRst, (qint32 roomid, bool isgree), (roomid, isgree))                                          \
    X(dotrs_IChsRecStdOffRst, (qint32 roomid, const QString& userid, bool isgree), (roomid, userid, isgree))           \
    X(dotrs_IChsRecGmOver, (qint32 roomid, const QString& userid, const QString& overrst), (roomid, userid, overrst))

// Play rooms and watcher views.
#define KQ_ICHS_ROOMS_LIST(X)                                                                                          \
    X(dotrs_IChsCrtGmRm, (qint32 roomid), (roomid))                                                                    \
    X(dotrs_IChsSetGmRmRival, (qint32 roomid, qint32 isok), (roomid, isok))                                            \
    X(dotrs_IChsRecGmConsultLKON,                                                                                      \
      (qint32 roomid, const QString& wtuserid, const QString& bkuserid, const Rule& ruleinfo),                         \
      (roomid, wtuserid, bkuserid, ruleinfo))                                                                          \
    X(dotrs_IChsCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& usownerid),                  \
      (roomid, uslist, usownerid))                                                                                     \
    X(dotrs_IChsCrtLkOnGmRmSAT,                                                                                        \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& rmowner,    \
       const QString& rmrival, const QString& wtnick, const QString& bknick, qint32 wtlev, qint32 bklev,               \
       bool owisWhite, qint32 owlftm, qint32 rvlftm),                                                                  \
      (roomid, gmrule, strec, uslist, rmowner, rmrival, wtnick, bknick, wtlev, bklev, owisWhite, owlftm, rvlftm))      \
    X(dotrs_IChsCrtLkOnGmRmOVR,                                                                                        \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& wtnick,     \
       const QString& bknick, qint32 wtlevel, qint32 bklevel, const QString& ovrst, const QString& usownerid),         \
      (roomid, gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid))                             \
    X(dotrs_IChsUsCmBackToGmSelf,                                                                                      \
      (qint32 roomid, qint32 wtlftm, qint32 bklftm, const QString& ownerid, const QString& rivalid, bool ownisbk,      \
       qint32 regrmct, qint32 stfcut, const Rule& gmrule, const MoveList& strec, const QStringList& uslist),           \
      (roomid, wtlftm, bklftm, ownerid, rivalid, ownisbk, regrmct, stfcut, gmrule, strec, uslist))                     \
    X(dotrs_IChsUsCmBackToGmOther,                                                                                     \
      (qint32 roomid, const QString& usid, bool usisown, bool owniswhite, qint32 wtlftm, qint32 bklftm),               \
      (roomid, usid, usisown, owniswhite, wtlftm, bklftm))

// Rematch.
#define KQ_ICHS_REMATCH_LIST(X)                                                                                        \
    X(dotrs_IChsRecQyReGm, (qint32 rmid, qint32 gmtp), (rmid, gmtp))                                                   \
    X(dotrs_IChsRecQyReGm_CT, (qint32 rmid, const QString& whiteusid), (rmid, whiteusid))                              \
    X(dotrs_IChsRecRspReGm, (qint32 rmid, bool isok), (rmid, isok))                                                    \
    X(dotrs_IChsRecRspReGm_CT, (qint32 rmid, bool isok), (rmid, isok))                                                 \
    X(dotrs_IChsRecReGmStart, (qint32 rmid), (rmid))                                                                   \
    X(dotrs_IChsRecReGmStart_CT, (qint32 rmid), (rmid))                                                                \
    X(dotrs_IChsRecReGmStartLKOn, (qint32 rmid, qint32 gmtp, const QString& wtusid, const QString& bkusid),            \
      (rmid, gmtp, wtusid, bkusid))                                                                                    \
    X(dotrs_IChsRecReGmStartLKOn_CT, (qint32 rmid, const QString& whiteusid, const QString& bkusid),                   \
      (rmid, whiteusid, bkusid))

// Post-game review.
#define KQ_ICHS_REVIEW_LIST(X)                                                                                         \
    X(dts_IChsRecSvCFP_FP, (qint32 rmid), (rmid))                                                                      \
    X(dts_IChsRecStartFP_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_IChsRecBKOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                   \
    X(dts_IChsRecBK5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                     \
    X(dts_IChsRecBKST_FP, (qint32 rmid), (rmid))                                                                       \
    X(dts_IChsRecFDOne_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                   \
    X(dts_IChsRecFD5_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                     \
    X(dts_IChsRecFDED_FP, (qint32 rmid, qint32 stdx), (rmid, stdx))                                                    \
    X(dts_IChsRecStdyBgn_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_IChsRecStdyOvr_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_IChsRecSelDsChgUs_FP, (qint32 rmid, const QString& usid), (rmid, usid))                                      \
    X(dts_IChsRecWDChgPower_FP, (qint32 rmid), (rmid))                                                                 \
    X(dts_IChsRecAddMark_FP, (qint32 rmid, const QPoint& srcpt, const QString& admk), (rmid, srcpt, admk))             \
    X(dts_IChsRecClrMark_FP, (qint32 rmid), (rmid))                                                                    \
    X(dts_IChsRecEndFP_FP, (qint32 rmid), (rmid))                                                                      \
    X(dotrs_IChsCrtLkOnGmRmFP_Sgl,                                                                                     \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& wtnick,     \
       const QString& bknick, qint32 wtlevel, qint32 bklevel, const QString& ovrst, const QString& usownerid,          \
       const QString& dschgusid, qint32 stdx),                                                                         \
      (roomid, gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx))            \
    X(dotrs_IChsCrtLkOnGmRmFP_Sty,                                                                                     \
      (qint32 roomid, const Rule& gmrule, const MoveList& strec, const QStringList& uslist, const QString& wtnick,     \
       const QString& bknick, qint32 wtlevel, qint32 bklevel, const QString& ovrst, const QString& usownerid,          \
       const QString& dschgusid, qint32 stdx, const MoveList& stdyrec, const MarkList& mkrec),                         \
      (roomid, gmrule, strec, uslist, wtnick, bknick, wtlevel, bklevel, ovrst, usownerid, dschgusid, stdx, stdyrec,    \
       mkrec))

// Lesson rooms.
#define KQ_ICHS_LESSON_LIST(X)                                                                                         \
    X(dotrs_IChsCrtSCLRm, (qint32 roomid, bool issound), (roomid, issound))                                            \
    X(dotrs_IChsCrtSCLRm,                                                                                              \
      (qint32 roomid, bool issound, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo, qint32 nowstpidx,  \
       const QStringList& uslist, const QStringList& ushndlst, const StoneList& addstlist, const MarkList& admklist,   \
       const MoveList& stplaymvlist, const MoveList& ststdymvlist, const MarkList& stdymklist),                        \
      (roomid, issound, candgm, canhnd, rmmode, qpinfo, nowstpidx, uslist, ushndlst, addstlist, admklist,              \
       stplaymvlist, ststdymvlist, stdymklist))                                                                        \
    X(dts_IChsSclRspCMIN,                                                                                              \
      (qint32 rmid, bool issound, const QString& owner_id, const QString& owner_nick, qint32 owner_level,              \
       const QString& micuserid, qint32 disnettm, bool candgm, bool canhnd, qint32 rmmode, const QString& qpinfo,      \
       qint32 nowstpidx, const QStringList& uslist, const QStringList& ushndlst, const StoneList& addstlist,           \
       const MarkList& admklist, const MoveList& stplaymvlist, const MoveList& ststdymvlist,                           \
       const MarkList& stdymklist),                                                                                    \
      (rmid, issound, owner_id, owner_nick, owner_level, micuserid, disnettm, candgm, canhnd, rmmode, qpinfo,          \
       nowstpidx, uslist, ushndlst, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist))                      \
    X(dts_IChsSclRspCLBD, (qint32 rmid), (rmid))                                                                       \
    X(dts_IChsSclRspCBADMD, (qint32 rmid), (rmid))                                                                     \
    X(dts_IChsSclRspCBPYMD, (qint32 rmid), (rmid))                                                                     \
    X(dts_IChsSclRspNBPYMD, (qint32 rmid), (rmid))                                                                     \
    X(dts_IChsSclRspCLMK, (qint32 rmid), (rmid))                                                                       \
    X(dts_IChsSclRspSTDBG, (qint32 rmid), (rmid))                                                                      \
    X(dts_IChsSclRspSTDED, (qint32 rmid), (rmid))                                                                      \
    X(dts_IChsSclRspCBADST, (qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype),                      \
      (rmid, posx, posy, stcol, sttype))                                                                               \
    X(dts_IChsSclRspCBADMK, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk), (rmid, posx, posy, admk))    \
    X(dts_IChsSclRspLDQP, (qint32 rmid, const QString& qpstr), (rmid, qpstr))                                          \
    X(dts_IChsSclRspGONEXT, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                              \
    X(dts_IChsSclRspGONEXT5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                             \
    X(dts_IChsSclRspGOEND, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                               \
    X(dts_IChsSclRspGOPRES, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                              \
    X(dts_IChsSclRspGOPRES5, (qint32 rmid, qint32 stpidx), (rmid, stpidx))                                             \
    X(dts_IChsSclRspGOSTART, (qint32 rmid, qint32 stpidx), (rmid, stpidx))

// Records and recorded lessons.
#define KQ_ICHS_RECORDS_LIST(X)                                                                                        \
    X(dts_IChsRspUserQPList, (const QPList& sgflist), (sgflist))                                                       \
    X(dts_IChsRspUserQPInfo, (const QString& sgfinfo), (sgfinfo))                                                      \
    X(dts_IChsSclRspQPLIST, (const QString& usid, qint32 rmid, const QPList& sgflist), (usid, rmid, sgflist))          \
    X(dts_IChsSclRspQPINFO, (qint32 rmid, const QString& qpinfo), (rmid, qpinfo))                                      \
    X(dts_ICRspVRGmQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                                  \
    X(dts_ICRspBocQPList, (qint32 rmid, const VRGmQPList& sgflist), (rmid, sgflist))                                   \
    X(dts_ICRspVRGmQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist),                            \
      (rmid, qpinfo, bcsdgmlist))                                                                                      \
    X(dts_ICRspBocQPInfo, (qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist), (rmid, qpinfo, bcsdgmlist)) \
    X(dts_ICRspVIDLIST, (qint32 srchkey, const VidList& vidlist), (srchkey, vidlist))                                  \
    X(dts_ICRspVIDINFO, (const QByteArray& vidinfo), (vidinfo))                                                        \
    X(dts_ICRspSGFUNLIST, (qint32 srchkey, const SgfUnList& sgfunlist), (srchkey, sgfunlist))                          \
    X(dts_ICRspSGFUNINFO, (const QString& sgfuninfo), (sgfuninfo))

// Virtual games.
#define KQ_ICHS_VIRTUALGAME_LIST(X)                                                                                    \
    X(dts_ICRspCrtVRGmRm, (qint32 rmid), (rmid))                                                                       \
    X(dts_ICRspVRGmCmAgn,                                                                                              \
      (qint32 rmid, const QString& wtname, const QString& wtfcid, const QString& wtlevel, const QString& bkname,       \
       const QString& bkfcid, const QString& bklevel, const QString& gmname, qint32 lmtm, qint32 lmstptm,              \
       qint32 lmsec, qint32 secct, const QString& gmotherinfo, qint32 gmstmod, bool qpsvd, const QString& gmresult,    \
       const QString& aubocusid, qint32 wttm, qint32 wtsct, qint32 bktm, qint32 bksct, const MoveList& strec),         \
      (rmid, wtname, wtfcid, wtlevel, bkname, bkfcid, bklevel, gmname, lmtm, lmstptm, lmsec, secct, gmotherinfo,       \
       gmstmod, qpsvd, gmresult, aubocusid, wttm, wtsct, bktm, bksct, strec))                                          \
    X(dts_ICRspUPVRGmInfo, (qint32 rmid, bool isok), (rmid, isok))                                                     \
    X(dts_ICRspVRGmStart, (qint32 rmid, bool isok), (rmid, isok))                                                      \
    X(dts_ICRspVRGmOver, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_ICRspVRGmSvQP, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_ICRspVRGmAuzhBocUsid, (qint32 rmid, const QString& usid), (rmid, usid))

// Broadcast rooms: the room states, the live game, the commentary board.
#define KQ_ICHS_BROADCAST_LIST(X)                                                                                      \
    X(dts_ICCrtVRBocRoom,                                                                                              \
      (qint32 rlyrmid, qint32 rmid, const QString& wtnick, const QString& wtfaceid, const QString& wtlevel,            \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, qint32 gmnowstatus,                 \
       const MoveList& strec, qint32 wtlftm, qint32 wtsct, qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist),    \
      (rlyrmid, rmid, wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct, \
       gmotherinfo, gmnowstatus, strec, wtlftm, wtsct, bklftm, bksct, bcsdgmlist))                                     \
    X(dts_ICRspBocMngCnBoc,                                                                                            \
      (qint32 rlyrmid, qint32 rmid, const QString& wtnick, const QString& wtfaceid, const QString& wtlevel,            \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, const QString& gmrstinfo,           \
       qint32 gmnowstatus, const QStringList& uslist, const MoveList& strec, qint32 wtlftm, qint32 wtsct,              \
       qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist),                                                        \
      (rlyrmid, rmid, wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct, \
       gmotherinfo, gmrstinfo, gmnowstatus, uslist, strec, wtlftm, wtsct, bklftm, bksct, bcsdgmlist))                  \
    X(dts_ICCrtVRBocLkOnRoom,                                                                                          \
      (qint32 rlyrmid, qint32 rmid, const QString& wtnick, const QString& wtfaceid, const QString& wtlevel,            \
       const QString& bknick, const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm,   \
       qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo, const QString& gmrstinfo,           \
       qint32 gmnowstatus, const QString& bcmngid, const QString& bcmngnick, qint32 bcmnglevel, qint32 bcmngmod,       \
       qint32 bcmngstidx, const MoveList& bcstlist, const MarkList& mkrecd, const QStringList& uslist,                 \
       const MoveList& strec, qint32 wtlftm, qint32 wtsct, qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist),    \
      (rlyrmid, rmid, wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct, \
       gmotherinfo, gmrstinfo, gmnowstatus, bcmngid, bcmngnick, bcmnglevel, bcmngmod, bcmngstidx, bcstlist, mkrecd,    \
       uslist, strec, wtlftm, wtsct, bklftm, bksct, bcsdgmlist))                                                       \
    X(dts_ICRspBOCGmInfoChange,                                                                                        \
      (qint32 rmid, const QString& wtnick, const QString& wtfaceid, const QString& wtlevel, const QString& bknick,     \
       const QString& bkfaceid, const QString& bklevel, const QString& gmname, qint32 gmlmtm, qint32 gmstptm,          \
       qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo),                                                    \
      (rmid, wtnick, wtfaceid, wtlevel, bknick, bkfaceid, bklevel, gmname, gmlmtm, gmstptm, gmlmsec, gmsecct,          \
       gmotherinfo))                                                                                                   \
    X(dts_ICRspBOCGmStart, (qint32 rmid), (rmid))                                                                      \
    X(dts_ICRspBOCRegtOne, (qint32 rmid), (rmid))                                                                      \
    X(dts_ICRspBocGmOver, (qint32 rmid, const QString& gmrst, const QString& gmotherinfo), (rmid, gmrst, gmotherinfo)) \
    X(dts_ICRspBOCMngScmDgm, (qint32 rmid, const TKQZerinSmcDgm& sminfo), (rmid, sminfo))                              \
    X(dts_ICRspBOCMngChgSts, (qint32 rmid, qint32 nowsts, qint32 stidx), (rmid, nowsts, stidx))                        \
    X(dts_ICRspBOCMngAddMark, (qint32 rmid, qint32 posx, qint32 posy, const QString& admk), (rmid, posx, posy, admk))  \
    X(dts_ICRspBOCMngClrMark, (qint32 rmid), (rmid))                                                                   \
    X(dts_ICRspBOCMngBkOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_ICRspBOCMngBk5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                  \
    X(dts_ICRspBOCMngBkSt, (qint32 rmid), (rmid))                                                                      \
    X(dts_ICRspBOCMngGNOne, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_ICRspBOCMngGN5, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                  \
    X(dts_ICRspBOCMngGNLst, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                \
    X(dts_ICRspBOCMngJump, (qint32 rmid, qint32 stidx), (rmid, stidx))                                                 \
    X(dts_ICRspBOCMngMtExtRm, (qint32 rmid), (rmid))                                                                   \
    X(dts_ICRspBOCMngDelExtRm, (qint32 rmid), (rmid))                                                                  \
    X(dts_ICRspBOCMngCnBocLkOn, (qint32 rmid, const QString& usid), (rmid, usid))

// Contest games.
#define KQ_ICHS_CONTEST_LIST(X)                                                                                        \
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
    X(dts_ICZRGm_RecStdOff, (qint32 rmid, const QString& usid), (rmid, usid))                                          \
    X(dts_ICZRGm_RecRspStdOff, (qint32 rmid, const QString& usid, bool isagree), (rmid, usid, isagree))                \
    X(dts_ICZRGm_RecGameOver, (qint32 rmid, qint32 winner, const QString& winscr), (rmid, winner, winscr))             \
    X(dts_ICZRGm_RecGmUsComBack,                                                                                       \
      (qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet, qint32 us1lftm, qint32 us2lftm,             \
       qint32 us1dsct, qint32 us2dsct, qint32 actvus),                                                                 \
      (rmid, usid, us1isdcnet, us2isdcnet, us1lftm, us2lftm, us1dsct, us2dsct, actvus))

// Disconnection notices of the play and contest rooms.
#define KQ_ICHS_DISCONNECT_LIST(X)                                                                                     \
    X(dotrs_IChsSNDisConnect, (qint32 roomid, const QString& usid, const QString& usnick), (roomid, usid, usnick))     \
    X(dotrs_IChsRecUsDisconTmFlow, (qint32 roomid, const QString& usid, const QString& usnick),                        \
      (roomid, usid, usnick))                                                                                          \
    X(dotrs_IChsRecGmInvalidByDiscont, (qint32 roomid), (roomid))

// The moves.
#define KQ_ICHS_MOVES_LIST(X)                                                                                          \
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

#define KQ_ICHS_RECEIVER_LIST(X)                                                                                       \
    KQ_ICHS_SETUP_LIST(X)                                                                                              \
    KQ_ICHS_PLAY_LIST(X)                                                                                               \
    KQ_ICHS_ROOMS_LIST(X)                                                                                              \
    KQ_ICHS_REMATCH_LIST(X)                                                                                            \
    KQ_ICHS_REVIEW_LIST(X)                                                                                             \
    KQ_ICHS_LESSON_LIST(X)                                                                                             \
    KQ_ICHS_RECORDS_LIST(X)                                                                                            \
    KQ_ICHS_VIRTUALGAME_LIST(X)                                                                                        \
    KQ_ICHS_BROADCAST_LIST(X)                                                                                          \
    KQ_ICHS_CONTEST_LIST(X)                                                                                            \
    KQ_ICHS_DISCONNECT_LIST(X)                                                                                         \
    KQ_ICHS_MOVES_LIST(X)

#define KQ_CHS_DECLARE(name, params, args) virtual void name params = 0;

// The types the Chinese-chess operations take.
struct TKQCChsTypes
{
    using Rule = TKQCChsGameRuleInfo;
    using MoveList = TKQCCMovPsList;
    using MarkList = TKQCCMarkList;
    using StoneList = TKQCCStoneList;
    using DgmList = QList<TKQZerinSmcDgm>;
    using QPList = QList<KQCChsQPList_Info>;
    using VRGmQPList = QList<KQCCVRGmQPList_Info>;
    using SgfUnList = QList<KQCCSGFUN_Info>;
    using VidList = QList<KQCCVid_Info>;
};

class TKQCChsSetupReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsSetupReceiver() = default;
    KQ_CCHS_SETUP_LIST(KQ_CHS_DECLARE)
};
class TKQCChsPlayReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsPlayReceiver() = default;
    KQ_CCHS_PLAY_LIST(KQ_CHS_DECLARE)
};
class TKQCChsRoomsReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsRoomsReceiver() = default;
    KQ_CCHS_ROOMS_LIST(KQ_CHS_DECLARE)
};
class TKQCChsRematchReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsRematchReceiver() = default;
    KQ_CCHS_REMATCH_LIST(KQ_CHS_DECLARE)
};
class TKQCChsReviewReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsReviewReceiver() = default;
    KQ_CCHS_REVIEW_LIST(KQ_CHS_DECLARE)
};
class TKQCChsLessonReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsLessonReceiver() = default;
    KQ_CCHS_LESSON_LIST(KQ_CHS_DECLARE)
};
class TKQCChsRecordsReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsRecordsReceiver() = default;
    KQ_CCHS_RECORDS_LIST(KQ_CHS_DECLARE)
};
class TKQCChsVirtualGameReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsVirtualGameReceiver() = default;
    KQ_CCHS_VIRTUALGAME_LIST(KQ_CHS_DECLARE)
};
class TKQCChsBroadcastReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsBroadcastReceiver() = default;
    KQ_CCHS_BROADCAST_LIST(KQ_CHS_DECLARE)
};
class TKQCChsContestReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsContestReceiver() = default;
    KQ_CCHS_CONTEST_LIST(KQ_CHS_DECLARE)
};
class TKQCChsDisconnectReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsDisconnectReceiver() = default;
    KQ_CCHS_DISCONNECT_LIST(KQ_CHS_DECLARE)
};
class TKQCChsMovesReceiver : public TKQCChsTypes
{
public:
    virtual ~TKQCChsMovesReceiver() = default;
    KQ_CCHS_MOVES_LIST(KQ_CHS_DECLARE)
};

// The Chinese-chess transaction bean (`TKQCChsTrsBean`): every family it serves.
class TKQCChsTrsReceiver : public TKQCChsSetupReceiver,
                           public TKQCChsPlayReceiver,
                           public TKQCChsRoomsReceiver,
                           public TKQCChsRematchReceiver,
                           public TKQCChsReviewReceiver,
                           public TKQCChsLessonReceiver,
                           public TKQCChsRecordsReceiver,
                           public TKQCChsVirtualGameReceiver,
                           public TKQCChsBroadcastReceiver,
                           public TKQCChsContestReceiver,
                           public TKQCChsDisconnectReceiver,
                           public TKQCChsMovesReceiver
{};

// The types the international-chess operations take.
struct TKQIChsTypes
{
    using Rule = TKQIChsGameRuleInfo;
    using MoveList = QList<KQIC_MOVPOS>;
    using MarkList = QList<KQIC_MARK>;
    using StoneList = QList<KQIC_Stone>;
    using DgmList = QList<TKQZerinSmcDgm>;
    using QPList = QList<KQIChsQPList_Info>;
    using VRGmQPList = QList<KQICVRGmQPList_Info>;
    using SgfUnList = QList<KQICSGFUN_Info>;
    using VidList = QList<KQICVid_Info>;
};

class TKQIChsSetupReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsSetupReceiver() = default;
    KQ_ICHS_SETUP_LIST(KQ_CHS_DECLARE)
};
class TKQIChsPlayReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsPlayReceiver() = default;
    KQ_ICHS_PLAY_LIST(KQ_CHS_DECLARE)
};
class TKQIChsRoomsReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsRoomsReceiver() = default;
    KQ_ICHS_ROOMS_LIST(KQ_CHS_DECLARE)
};
class TKQIChsRematchReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsRematchReceiver() = default;
    KQ_ICHS_REMATCH_LIST(KQ_CHS_DECLARE)
};
class TKQIChsReviewReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsReviewReceiver() = default;
    KQ_ICHS_REVIEW_LIST(KQ_CHS_DECLARE)
};
class TKQIChsLessonReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsLessonReceiver() = default;
    KQ_ICHS_LESSON_LIST(KQ_CHS_DECLARE)
};
class TKQIChsRecordsReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsRecordsReceiver() = default;
    KQ_ICHS_RECORDS_LIST(KQ_CHS_DECLARE)
};
class TKQIChsVirtualGameReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsVirtualGameReceiver() = default;
    KQ_ICHS_VIRTUALGAME_LIST(KQ_CHS_DECLARE)
};
class TKQIChsBroadcastReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsBroadcastReceiver() = default;
    KQ_ICHS_BROADCAST_LIST(KQ_CHS_DECLARE)
};
class TKQIChsContestReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsContestReceiver() = default;
    KQ_ICHS_CONTEST_LIST(KQ_CHS_DECLARE)
};
class TKQIChsDisconnectReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsDisconnectReceiver() = default;
    KQ_ICHS_DISCONNECT_LIST(KQ_CHS_DECLARE)
};
class TKQIChsMovesReceiver : public TKQIChsTypes
{
public:
    virtual ~TKQIChsMovesReceiver() = default;
    KQ_ICHS_MOVES_LIST(KQ_CHS_DECLARE)
};

// The international-chess transaction bean (`TKQIChsTrsBean`): every family it serves.
class TKQIChsTrsReceiver : public TKQIChsSetupReceiver,
                           public TKQIChsPlayReceiver,
                           public TKQIChsRoomsReceiver,
                           public TKQIChsRematchReceiver,
                           public TKQIChsReviewReceiver,
                           public TKQIChsLessonReceiver,
                           public TKQIChsRecordsReceiver,
                           public TKQIChsVirtualGameReceiver,
                           public TKQIChsBroadcastReceiver,
                           public TKQIChsContestReceiver,
                           public TKQIChsDisconnectReceiver,
                           public TKQIChsMovesReceiver
{};

#undef KQ_CHS_DECLARE
