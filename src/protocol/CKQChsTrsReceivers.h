// The receiving operations of the two chess transaction beans: one list and one
// interface a message family of each game, every operation pure (the games are
// twins: the lists differ in the game letter, the first side's colour and the
// promotion code of the international-chess moves). Each entry is X(name,
// (parameters), (argument names)), so that a class implementing the operations (a
// recorder, say) can be made from the same lists; KQ_CCHS_RECEIVER_LIST and
// KQ_ICHS_RECEIVER_LIST hold every family of a game, KQ_CHS_FAMILIES every family.
// An operation of ten values or more takes them as one record (protocol/CKQTrsRecord.h),
// defined before its list; both games' records come from one field list, KQ_CHS_*_FIELDS(X,
// T), T the game's types and fst the first side (red, white). Records and lists are the
// caller's; a receiver copies what it keeps.
#pragma once

#include "cchess/CKQCCHistory.h"
#include "chess/CKQIChsGameRuleInfo.h"
#include "chess/CKQICLogicDef.h"
#include "core/CKQZerinSmcDgm.h"
#include "protocol/CKQChsListRecords.h"
#include "protocol/CKQTrsRecord.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>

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

// A watched game in play.
#define KQ_CHS_WATCHPLAYING_FIELDS(X, T)                                                                               \
    X(qint32, roomid)                                                                                                  \
    X(T::Rule, gmrule)                                                                                                 \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)                                                                                             \
    X(QString, rmowner)                                                                                                \
    X(QString, rmrival)                                                                                                \
    X(QString, fstnick)                                                                                                \
    X(QString, bknick)                                                                                                 \
    X(qint32, fstlev)                                                                                                  \
    X(qint32, bklev)                                                                                                   \
    X(bool, owisFirst)                                                                                                 \
    X(qint32, owlftm)                                                                                                  \
    X(qint32, rvlftm)
#define KQ_CCHS_WATCHPLAYING_FIELDS(X) KQ_CHS_WATCHPLAYING_FIELDS(X, TKQCChsTypes)
struct TKQCChsWatchPlaying
{
    KQ_TRS_RECORD(KQ_CCHS_WATCHPLAYING_FIELDS)
};

// A watched game that is over.
#define KQ_CHS_WATCHOVER_FIELDS(X, T)                                                                                  \
    X(qint32, roomid)                                                                                                  \
    X(T::Rule, gmrule)                                                                                                 \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)                                                                                             \
    X(QString, fstnick)                                                                                                \
    X(QString, bknick)                                                                                                 \
    X(qint32, fstlevel)                                                                                                \
    X(qint32, bklevel)                                                                                                 \
    X(QString, ovrst)                                                                                                  \
    X(QString, usownerid)
#define KQ_CCHS_WATCHOVER_FIELDS(X) KQ_CHS_WATCHOVER_FIELDS(X, TKQCChsTypes)
struct TKQCChsWatchOver
{
    KQ_TRS_RECORD(KQ_CCHS_WATCHOVER_FIELDS)
};

// The own game on coming back.
#define KQ_CHS_OWNCOMEBACK_FIELDS(X, T)                                                                                \
    X(qint32, roomid)                                                                                                  \
    X(qint32, fstlftm)                                                                                                 \
    X(qint32, bklftm)                                                                                                  \
    X(QString, ownerid)                                                                                                \
    X(QString, rivalid)                                                                                                \
    X(bool, ownisbk)                                                                                                   \
    X(qint32, regrmct)                                                                                                 \
    X(qint32, stfcut)                                                                                                  \
    X(T::Rule, gmrule)                                                                                                 \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)
#define KQ_CCHS_OWNCOMEBACK_FIELDS(X) KQ_CHS_OWNCOMEBACK_FIELDS(X, TKQCChsTypes)
struct TKQCChsOwnComeBack
{
    KQ_TRS_RECORD(KQ_CCHS_OWNCOMEBACK_FIELDS)
};

// Play rooms and watcher views.
#define KQ_CCHS_ROOMS_LIST(X)                                                                                          \
    X(dotrs_CChsCrtGmRm, (qint32 roomid), (roomid))                                                                    \
    X(dotrs_CChsSetGmRmRival, (qint32 roomid, qint32 isok), (roomid, isok))                                            \
    X(dotrs_CChsRecGmConsultLKON,                                                                                      \
      (qint32 roomid, const QString& rduserid, const QString& bkuserid, const Rule& ruleinfo),                         \
      (roomid, rduserid, bkuserid, ruleinfo))                                                                          \
    X(dotrs_CChsCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& usownerid),                  \
      (roomid, uslist, usownerid))                                                                                     \
    X(dotrs_CChsCrtLkOnGmRmSAT, (const TKQCChsWatchPlaying& st), (st))                                                 \
    X(dotrs_CChsCrtLkOnGmRmOVR, (const TKQCChsWatchOver& st), (st))                                                    \
    X(dotrs_CChsUsCmBackToGmSelf, (const TKQCChsOwnComeBack& st), (st))                                                \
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

// A review room while the game's moves are shown.
#define KQ_CHS_REVIEW_FIELDS(X, T)                                                                                     \
    KQ_CHS_WATCHOVER_FIELDS(X, T)                                                                                      \
    X(QString, dschgusid)                                                                                              \
    X(qint32, stdx)
#define KQ_CCHS_REVIEW_FIELDS(X) KQ_CHS_REVIEW_FIELDS(X, TKQCChsTypes)
struct TKQCChsReviewState
{
    KQ_TRS_RECORD(KQ_CCHS_REVIEW_FIELDS)
};

// A review room in study mode, with the study moves and marks.
#define KQ_CHS_REVIEWSTUDY_FIELDS(X, T)                                                                                \
    KQ_CHS_REVIEW_FIELDS(X, T)                                                                                         \
    X(T::MoveList, stdyrec)                                                                                            \
    X(T::MarkList, mkrec)
#define KQ_CCHS_REVIEWSTUDY_FIELDS(X) KQ_CHS_REVIEWSTUDY_FIELDS(X, TKQCChsTypes)
struct TKQCChsReviewStudyState
{
    KQ_TRS_RECORD(KQ_CCHS_REVIEWSTUDY_FIELDS)
};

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
    X(dotrs_CChsCrtLkOnGmRmFP_Sgl, (const TKQCChsReviewState& st), (st))                                               \
    X(dotrs_CChsCrtLkOnGmRmFP_Sty, (const TKQCChsReviewStudyState& st), (st))

// The teacher's lesson room again, with its whole state.
#define KQ_CHS_LESSONROOM_FIELDS(X, T)                                                                                 \
    X(qint32, roomid)                                                                                                  \
    X(bool, issound)                                                                                                   \
    X(bool, candgm)                                                                                                    \
    X(bool, canhnd)                                                                                                    \
    X(qint32, rmmode)                                                                                                  \
    X(QString, qpinfo)                                                                                                 \
    X(qint32, nowstpidx)                                                                                               \
    X(QStringList, uslist)                                                                                             \
    X(QStringList, ushndlst)                                                                                           \
    X(T::StoneList, addstlist)                                                                                         \
    X(T::MarkList, admklist)                                                                                           \
    X(T::MoveList, stplaymvlist)                                                                                       \
    X(T::MoveList, ststdymvlist)                                                                                       \
    X(T::MarkList, stdymklist)
#define KQ_CCHS_LESSONROOM_FIELDS(X) KQ_CHS_LESSONROOM_FIELDS(X, TKQCChsTypes)
struct TKQCChsLessonRoomState
{
    KQ_TRS_RECORD(KQ_CCHS_LESSONROOM_FIELDS)
};

// A pupil's lesson room, the full state.
#define KQ_CHS_PUPILROOM_FIELDS(X, T)                                                                                  \
    X(qint32, rmid)                                                                                                    \
    X(bool, issound)                                                                                                   \
    X(QString, owner_id)                                                                                               \
    X(QString, owner_nick)                                                                                             \
    X(qint32, owner_level)                                                                                             \
    X(QString, micuserid)                                                                                              \
    X(qint32, disnettm)                                                                                                \
    X(bool, candgm)                                                                                                    \
    X(bool, canhnd)                                                                                                    \
    X(qint32, rmmode)                                                                                                  \
    X(QString, qpinfo)                                                                                                 \
    X(qint32, nowstpidx)                                                                                               \
    X(QStringList, uslist)                                                                                             \
    X(QStringList, ushndlst)                                                                                           \
    X(T::StoneList, addstlist)                                                                                         \
    X(T::MarkList, admklist)                                                                                           \
    X(T::MoveList, stplaymvlist)                                                                                       \
    X(T::MoveList, ststdymvlist)                                                                                       \
    X(T::MarkList, stdymklist)
#define KQ_CCHS_PUPILROOM_FIELDS(X) KQ_CHS_PUPILROOM_FIELDS(X, TKQCChsTypes)
struct TKQCChsPupilRoomState
{
    KQ_TRS_RECORD(KQ_CCHS_PUPILROOM_FIELDS)
};

// Lesson rooms.
#define KQ_CCHS_LESSON_LIST(X)                                                                                         \
    X(dotrs_CChsCrtSCLRm, (qint32 roomid, bool issound), (roomid, issound))                                            \
    X(dotrs_CChsCrtSCLRm, (const TKQCChsLessonRoomState& st), (st))                                                    \
    X(dts_CChsSclRspCMIN, (const TKQCChsPupilRoomState& st), (st))                                                     \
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

// A virtual game room entered again.
#define KQ_CHS_VIRTUALGAME_FIELDS(X, T)                                                                                \
    X(qint32, rmid)                                                                                                    \
    X(QString, fstname)                                                                                                \
    X(QString, fstfcid)                                                                                                \
    X(QString, fstlevel)                                                                                               \
    X(QString, bkname)                                                                                                 \
    X(QString, bkfcid)                                                                                                 \
    X(QString, bklevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, lmtm)                                                                                                    \
    X(qint32, lmstptm)                                                                                                 \
    X(qint32, lmsec)                                                                                                   \
    X(qint32, secct)                                                                                                   \
    X(QString, gmotherinfo)                                                                                            \
    X(qint32, gmstmod)                                                                                                 \
    X(bool, qpsvd)                                                                                                     \
    X(QString, gmresult)                                                                                               \
    X(QString, aubocusid)                                                                                              \
    X(qint32, fsttm)                                                                                                   \
    X(qint32, fstsct)                                                                                                  \
    X(qint32, bktm)                                                                                                    \
    X(qint32, bksct)                                                                                                   \
    X(T::MoveList, strec)
#define KQ_CCHS_VIRTUALGAME_FIELDS(X) KQ_CHS_VIRTUALGAME_FIELDS(X, TKQCChsTypes)
struct TKQCChsVirtualGameState
{
    KQ_TRS_RECORD(KQ_CCHS_VIRTUALGAME_FIELDS)
};

// Virtual games.
#define KQ_CCHS_VIRTUALGAME_LIST(X)                                                                                    \
    X(dts_CCRspCrtVRGmRm, (qint32 rmid), (rmid))                                                                       \
    X(dts_CCRspVRGmCmAgn, (const TKQCChsVirtualGameState& st), (st))                                                   \
    X(dts_CCRspUPVRGmInfo, (qint32 rmid, bool isok), (rmid, isok))                                                     \
    X(dts_CCRspVRGmStart, (qint32 rmid, bool isok), (rmid, isok))                                                      \
    X(dts_CCRspVRGmOver, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_CCRspVRGmSvQP, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_CCRspVRGmAuzhBocUsid, (qint32 rmid, const QString& usid), (rmid, usid))

// A broadcast room.
#define KQ_CHS_BOCROOM_FIELDS(X, T)                                                                                    \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    X(QString, fstnick)                                                                                                \
    X(QString, fstfaceid)                                                                                              \
    X(QString, fstlevel)                                                                                               \
    X(QString, bknick)                                                                                                 \
    X(QString, bkfaceid)                                                                                               \
    X(QString, bklevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, gmlmtm)                                                                                                  \
    X(qint32, gmstptm)                                                                                                 \
    X(qint32, gmlmsec)                                                                                                 \
    X(qint32, gmsecct)                                                                                                 \
    X(QString, gmotherinfo)                                                                                            \
    X(qint32, gmnowstatus)                                                                                             \
    X(T::MoveList, strec)                                                                                              \
    X(qint32, fstlftm)                                                                                                 \
    X(qint32, fstsct)                                                                                                  \
    X(qint32, bklftm)                                                                                                  \
    X(qint32, bksct)                                                                                                   \
    X(T::DgmList, bcsdgmlist)
#define KQ_CCHS_BOCROOM_FIELDS(X) KQ_CHS_BOCROOM_FIELDS(X, TKQCChsTypes)
struct TKQCChsBocRoom
{
    KQ_TRS_RECORD(KQ_CCHS_BOCROOM_FIELDS)
};

// A broadcast room as its commentator enters again.
#define KQ_CHS_BOCMANAGER_FIELDS(X, T)                                                                                 \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    X(QString, fstnick)                                                                                                \
    X(QString, fstfaceid)                                                                                              \
    X(QString, fstlevel)                                                                                               \
    X(QString, bknick)                                                                                                 \
    X(QString, bkfaceid)                                                                                               \
    X(QString, bklevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, gmlmtm)                                                                                                  \
    X(qint32, gmstptm)                                                                                                 \
    X(qint32, gmlmsec)                                                                                                 \
    X(qint32, gmsecct)                                                                                                 \
    X(QString, gmotherinfo)                                                                                            \
    X(QString, gmrstinfo)                                                                                              \
    X(qint32, gmnowstatus)                                                                                             \
    X(QStringList, uslist)                                                                                             \
    X(T::MoveList, strec)                                                                                              \
    X(qint32, fstlftm)                                                                                                 \
    X(qint32, fstsct)                                                                                                  \
    X(qint32, bklftm)                                                                                                  \
    X(qint32, bksct)                                                                                                   \
    X(T::DgmList, bcsdgmlist)
#define KQ_CCHS_BOCMANAGER_FIELDS(X) KQ_CHS_BOCMANAGER_FIELDS(X, TKQCChsTypes)
struct TKQCChsBocManagerRoom
{
    KQ_TRS_RECORD(KQ_CCHS_BOCMANAGER_FIELDS)
};

// A broadcast room of the audience, with the commentator's board.
#define KQ_CHS_BOCAUDIENCE_FIELDS(X, T)                                                                                \
    X(qint32, rlyrmid)                                                                                                 \
    X(qint32, rmid)                                                                                                    \
    X(QString, fstnick)                                                                                                \
    X(QString, fstfaceid)                                                                                              \
    X(QString, fstlevel)                                                                                               \
    X(QString, bknick)                                                                                                 \
    X(QString, bkfaceid)                                                                                               \
    X(QString, bklevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, gmlmtm)                                                                                                  \
    X(qint32, gmstptm)                                                                                                 \
    X(qint32, gmlmsec)                                                                                                 \
    X(qint32, gmsecct)                                                                                                 \
    X(QString, gmotherinfo)                                                                                            \
    X(QString, gmrstinfo)                                                                                              \
    X(qint32, gmnowstatus)                                                                                             \
    X(QString, bcmngid)                                                                                                \
    X(QString, bcmngnick)                                                                                              \
    X(qint32, bcmnglevel)                                                                                              \
    X(qint32, bcmngmod)                                                                                                \
    X(qint32, bcmngstidx)                                                                                              \
    X(T::MoveList, bcstlist)                                                                                           \
    X(T::MarkList, mkrecd)                                                                                             \
    X(QStringList, uslist)                                                                                             \
    X(T::MoveList, strec)                                                                                              \
    X(qint32, fstlftm)                                                                                                 \
    X(qint32, fstsct)                                                                                                  \
    X(qint32, bklftm)                                                                                                  \
    X(qint32, bksct)                                                                                                   \
    X(T::DgmList, bcsdgmlist)
#define KQ_CCHS_BOCAUDIENCE_FIELDS(X) KQ_CHS_BOCAUDIENCE_FIELDS(X, TKQCChsTypes)
struct TKQCChsBocAudienceRoom
{
    KQ_TRS_RECORD(KQ_CCHS_BOCAUDIENCE_FIELDS)
};

// A broadcast game's players and clock settings.
#define KQ_CHS_BOCGAMEINFO_FIELDS(X, T)                                                                                \
    X(qint32, rmid)                                                                                                    \
    X(QString, fstnick)                                                                                                \
    X(QString, fstfaceid)                                                                                              \
    X(QString, fstlevel)                                                                                               \
    X(QString, bknick)                                                                                                 \
    X(QString, bkfaceid)                                                                                               \
    X(QString, bklevel)                                                                                                \
    X(QString, gmname)                                                                                                 \
    X(qint32, gmlmtm)                                                                                                  \
    X(qint32, gmstptm)                                                                                                 \
    X(qint32, gmlmsec)                                                                                                 \
    X(qint32, gmsecct)                                                                                                 \
    X(QString, gmotherinfo)
#define KQ_CCHS_BOCGAMEINFO_FIELDS(X) KQ_CHS_BOCGAMEINFO_FIELDS(X, TKQCChsTypes)
struct TKQCChsBocGameInfo
{
    KQ_TRS_RECORD(KQ_CCHS_BOCGAMEINFO_FIELDS)
};

// Broadcast rooms: the room states, the live game, the commentary board.
#define KQ_CCHS_BROADCAST_LIST(X)                                                                                      \
    X(dts_CCCrtVRBocRoom, (const TKQCChsBocRoom& st), (st))                                                            \
    X(dts_CCRspBocMngCnBoc, (const TKQCChsBocManagerRoom& st), (st))                                                   \
    X(dts_CCCrtVRBocLkOnRoom, (const TKQCChsBocAudienceRoom& st), (st))                                                \
    X(dts_CCRspBOCGmInfoChange, (const TKQCChsBocGameInfo& st), (st))                                                  \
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

// A contest play room's state.
#define KQ_CHS_CONTESTROOM_FIELDS(X, T)                                                                                \
    X(qint32, rmid)                                                                                                    \
    X(QString, cntid)                                                                                                  \
    X(QString, gmid)                                                                                                   \
    X(QString, us1id)                                                                                                  \
    X(QString, us1nick)                                                                                                \
    X(qint32, us1lev)                                                                                                  \
    X(qint32, us1score)                                                                                                \
    X(QString, us2id)                                                                                                  \
    X(QString, us2nick)                                                                                                \
    X(qint32, us2lev)                                                                                                  \
    X(qint32, us2score)                                                                                                \
    X(bool, us1isfst)                                                                                                  \
    X(bool, us1isdsnet)                                                                                                \
    X(bool, us2isdsnet)                                                                                                \
    X(qint32, us1lftm)                                                                                                 \
    X(qint32, us2lftm)                                                                                                 \
    X(qint32, us1dsct)                                                                                                 \
    X(qint32, us2dsct)                                                                                                 \
    X(qint32, us1apstct)                                                                                               \
    X(qint32, us2apstct)                                                                                               \
    X(qint32, actvus)                                                                                                  \
    X(qint32, gmstus)                                                                                                  \
    X(qint32, gmwiner)                                                                                                 \
    X(QString, winscr)                                                                                                 \
    X(bool, isaddgm)                                                                                                   \
    X(qint32, stmall)                                                                                                  \
    X(qint32, stmstp)                                                                                                  \
    X(qint32, stmsnd)                                                                                                  \
    X(qint32, stmcut)                                                                                                  \
    X(T::MoveList, strec)                                                                                              \
    X(QStringList, uslist)
#define KQ_CCHS_CONTESTROOM_FIELDS(X) KQ_CHS_CONTESTROOM_FIELDS(X, TKQCChsTypes)
struct TKQCChsContestRoomState
{
    KQ_TRS_RECORD(KQ_CCHS_CONTESTROOM_FIELDS)
};

// Contest games.
#define KQ_CCHS_CONTEST_LIST(X)                                                                                        \
    X(dts_GoZRGm_CmStRm, (const TKQCChsContestRoomState& st), (st))                                                    \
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
    KQ_CCHS_BROADCAST_LIST(X) KQ_CCHS_CONTEST_LIST(X) KQ_CCHS_DISCONNECT_LIST(X) KQ_CCHS_MOVES_LIST(X)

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

// A watched game in play.
#define KQ_ICHS_WATCHPLAYING_FIELDS(X) KQ_CHS_WATCHPLAYING_FIELDS(X, TKQIChsTypes)
struct TKQIChsWatchPlaying
{
    KQ_TRS_RECORD(KQ_ICHS_WATCHPLAYING_FIELDS)
};

// A watched game that is over.
#define KQ_ICHS_WATCHOVER_FIELDS(X) KQ_CHS_WATCHOVER_FIELDS(X, TKQIChsTypes)
struct TKQIChsWatchOver
{
    KQ_TRS_RECORD(KQ_ICHS_WATCHOVER_FIELDS)
};

// The own game on coming back.
#define KQ_ICHS_OWNCOMEBACK_FIELDS(X) KQ_CHS_OWNCOMEBACK_FIELDS(X, TKQIChsTypes)
struct TKQIChsOwnComeBack
{
    KQ_TRS_RECORD(KQ_ICHS_OWNCOMEBACK_FIELDS)
};

// Play rooms and watcher views.
#define KQ_ICHS_ROOMS_LIST(X)                                                                                          \
    X(dotrs_IChsCrtGmRm, (qint32 roomid), (roomid))                                                                    \
    X(dotrs_IChsSetGmRmRival, (qint32 roomid, qint32 isok), (roomid, isok))                                            \
    X(dotrs_IChsRecGmConsultLKON,                                                                                      \
      (qint32 roomid, const QString& wtuserid, const QString& bkuserid, const Rule& ruleinfo),                         \
      (roomid, wtuserid, bkuserid, ruleinfo))                                                                          \
    X(dotrs_IChsCrtLkOnGmRmRDY, (qint32 roomid, const QStringList& uslist, const QString& usownerid),                  \
      (roomid, uslist, usownerid))                                                                                     \
    X(dotrs_IChsCrtLkOnGmRmSAT, (const TKQIChsWatchPlaying& st), (st))                                                 \
    X(dotrs_IChsCrtLkOnGmRmOVR, (const TKQIChsWatchOver& st), (st))                                                    \
    X(dotrs_IChsUsCmBackToGmSelf, (const TKQIChsOwnComeBack& st), (st))                                                \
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

// A review room while the game's moves are shown.
#define KQ_ICHS_REVIEW_FIELDS(X) KQ_CHS_REVIEW_FIELDS(X, TKQIChsTypes)
struct TKQIChsReviewState
{
    KQ_TRS_RECORD(KQ_ICHS_REVIEW_FIELDS)
};

// A review room in study mode, with the study moves and marks.
#define KQ_ICHS_REVIEWSTUDY_FIELDS(X) KQ_CHS_REVIEWSTUDY_FIELDS(X, TKQIChsTypes)
struct TKQIChsReviewStudyState
{
    KQ_TRS_RECORD(KQ_ICHS_REVIEWSTUDY_FIELDS)
};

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
    X(dotrs_IChsCrtLkOnGmRmFP_Sgl, (const TKQIChsReviewState& st), (st))                                               \
    X(dotrs_IChsCrtLkOnGmRmFP_Sty, (const TKQIChsReviewStudyState& st), (st))

// The teacher's lesson room again, with its whole state.
#define KQ_ICHS_LESSONROOM_FIELDS(X) KQ_CHS_LESSONROOM_FIELDS(X, TKQIChsTypes)
struct TKQIChsLessonRoomState
{
    KQ_TRS_RECORD(KQ_ICHS_LESSONROOM_FIELDS)
};

// A pupil's lesson room, the full state.
#define KQ_ICHS_PUPILROOM_FIELDS(X) KQ_CHS_PUPILROOM_FIELDS(X, TKQIChsTypes)
struct TKQIChsPupilRoomState
{
    KQ_TRS_RECORD(KQ_ICHS_PUPILROOM_FIELDS)
};

// Lesson rooms.
#define KQ_ICHS_LESSON_LIST(X)                                                                                         \
    X(dotrs_IChsCrtSCLRm, (qint32 roomid, bool issound), (roomid, issound))                                            \
    X(dotrs_IChsCrtSCLRm, (const TKQIChsLessonRoomState& st), (st))                                                    \
    X(dts_IChsSclRspCMIN, (const TKQIChsPupilRoomState& st), (st))                                                     \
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

// A virtual game room entered again.
#define KQ_ICHS_VIRTUALGAME_FIELDS(X) KQ_CHS_VIRTUALGAME_FIELDS(X, TKQIChsTypes)
struct TKQIChsVirtualGameState
{
    KQ_TRS_RECORD(KQ_ICHS_VIRTUALGAME_FIELDS)
};

// Virtual games.
#define KQ_ICHS_VIRTUALGAME_LIST(X)                                                                                    \
    X(dts_ICRspCrtVRGmRm, (qint32 rmid), (rmid))                                                                       \
    X(dts_ICRspVRGmCmAgn, (const TKQIChsVirtualGameState& st), (st))                                                   \
    X(dts_ICRspUPVRGmInfo, (qint32 rmid, bool isok), (rmid, isok))                                                     \
    X(dts_ICRspVRGmStart, (qint32 rmid, bool isok), (rmid, isok))                                                      \
    X(dts_ICRspVRGmOver, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_ICRspVRGmSvQP, (qint32 rmid, bool isok), (rmid, isok))                                                       \
    X(dts_ICRspVRGmAuzhBocUsid, (qint32 rmid, const QString& usid), (rmid, usid))

// A broadcast room.
#define KQ_ICHS_BOCROOM_FIELDS(X) KQ_CHS_BOCROOM_FIELDS(X, TKQIChsTypes)
struct TKQIChsBocRoom
{
    KQ_TRS_RECORD(KQ_ICHS_BOCROOM_FIELDS)
};

// A broadcast room as its commentator enters again.
#define KQ_ICHS_BOCMANAGER_FIELDS(X) KQ_CHS_BOCMANAGER_FIELDS(X, TKQIChsTypes)
struct TKQIChsBocManagerRoom
{
    KQ_TRS_RECORD(KQ_ICHS_BOCMANAGER_FIELDS)
};

// A broadcast room of the audience, with the commentator's board.
#define KQ_ICHS_BOCAUDIENCE_FIELDS(X) KQ_CHS_BOCAUDIENCE_FIELDS(X, TKQIChsTypes)
struct TKQIChsBocAudienceRoom
{
    KQ_TRS_RECORD(KQ_ICHS_BOCAUDIENCE_FIELDS)
};

// A broadcast game's players and clock settings.
#define KQ_ICHS_BOCGAMEINFO_FIELDS(X) KQ_CHS_BOCGAMEINFO_FIELDS(X, TKQIChsTypes)
struct TKQIChsBocGameInfo
{
    KQ_TRS_RECORD(KQ_ICHS_BOCGAMEINFO_FIELDS)
};

// Broadcast rooms: the room states, the live game, the commentary board.
#define KQ_ICHS_BROADCAST_LIST(X)                                                                                      \
    X(dts_ICCrtVRBocRoom, (const TKQIChsBocRoom& st), (st))                                                            \
    X(dts_ICRspBocMngCnBoc, (const TKQIChsBocManagerRoom& st), (st))                                                   \
    X(dts_ICCrtVRBocLkOnRoom, (const TKQIChsBocAudienceRoom& st), (st))                                                \
    X(dts_ICRspBOCGmInfoChange, (const TKQIChsBocGameInfo& st), (st))                                                  \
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

// A contest play room's state.
#define KQ_ICHS_CONTESTROOM_FIELDS(X) KQ_CHS_CONTESTROOM_FIELDS(X, TKQIChsTypes)
struct TKQIChsContestRoomState
{
    KQ_TRS_RECORD(KQ_ICHS_CONTESTROOM_FIELDS)
};

// Contest games.
#define KQ_ICHS_CONTEST_LIST(X)                                                                                        \
    X(dts_GoZRGm_CmStRm, (const TKQIChsContestRoomState& st), (st))                                                    \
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

// A broadcast move with the clocks.
#define KQ_ICHS_BOCMOVE_FIELDS(X)                                                                                      \
    X(qint32, rmid)                                                                                                    \
    X(qint32, srcx)                                                                                                    \
    X(qint32, srcy)                                                                                                    \
    X(qint32, dstx)                                                                                                    \
    X(qint32, dsty)                                                                                                    \
    X(qint32, bgchg)                                                                                                   \
    X(qint32, wtlftm)                                                                                                  \
    X(qint32, wtsct)                                                                                                   \
    X(qint32, bklftm)                                                                                                  \
    X(qint32, bksct)
struct TKQIChsBocMove
{
    KQ_TRS_RECORD(KQ_ICHS_BOCMOVE_FIELDS)
};

// The moves.
#define KQ_ICHS_MOVES_LIST(X)                                                                                          \
    X(dotrs_IChsGMGoStoneByOther,                                                                                      \
      (const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),   \
      (usid, roomid, lefttime, srcpt, dstpt, pwchg))                                                                   \
    X(dts_IChsRecMoveStone_FP, (qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg),                  \
      (rmid, srcpt, dstpt, pwchg))                                                                                     \
    X(dts_IChsSclRspGOSTEP, (qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg),           \
      (rmid, srcx, srcy, dstx, dsty, bgchg))                                                                           \
    X(dts_ICRspBOCGoStep, (const TKQIChsBocMove& st), (st))                                                            \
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
    KQ_ICHS_BROADCAST_LIST(X) KQ_ICHS_CONTEST_LIST(X) KQ_ICHS_DISCONNECT_LIST(X) KQ_ICHS_MOVES_LIST(X)

#define KQ_CHS_DECLARE(name, params, args) virtual void name params = 0;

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

// Every family of the two beans with its list.
#define KQ_CHS_FAMILIES(F)                                                                                             \
    F(TKQCChsSetupReceiver, KQ_CCHS_SETUP_LIST)                                                                        \
    F(TKQCChsPlayReceiver, KQ_CCHS_PLAY_LIST)                                                                          \
    F(TKQCChsRoomsReceiver, KQ_CCHS_ROOMS_LIST)                                                                        \
    F(TKQCChsRematchReceiver, KQ_CCHS_REMATCH_LIST)                                                                    \
    F(TKQCChsReviewReceiver, KQ_CCHS_REVIEW_LIST)                                                                      \
    F(TKQCChsLessonReceiver, KQ_CCHS_LESSON_LIST)                                                                      \
    F(TKQCChsRecordsReceiver, KQ_CCHS_RECORDS_LIST)                                                                    \
    F(TKQCChsVirtualGameReceiver, KQ_CCHS_VIRTUALGAME_LIST)                                                            \
    F(TKQCChsBroadcastReceiver, KQ_CCHS_BROADCAST_LIST)                                                                \
    F(TKQCChsContestReceiver, KQ_CCHS_CONTEST_LIST)                                                                    \
    F(TKQCChsDisconnectReceiver, KQ_CCHS_DISCONNECT_LIST)                                                              \
    F(TKQCChsMovesReceiver, KQ_CCHS_MOVES_LIST)                                                                        \
    F(TKQIChsSetupReceiver, KQ_ICHS_SETUP_LIST)                                                                        \
    F(TKQIChsPlayReceiver, KQ_ICHS_PLAY_LIST)                                                                          \
    F(TKQIChsRoomsReceiver, KQ_ICHS_ROOMS_LIST)                                                                        \
    F(TKQIChsRematchReceiver, KQ_ICHS_REMATCH_LIST)                                                                    \
    F(TKQIChsReviewReceiver, KQ_ICHS_REVIEW_LIST)                                                                      \
    F(TKQIChsLessonReceiver, KQ_ICHS_LESSON_LIST)                                                                      \
    F(TKQIChsRecordsReceiver, KQ_ICHS_RECORDS_LIST)                                                                    \
    F(TKQIChsVirtualGameReceiver, KQ_ICHS_VIRTUALGAME_LIST)                                                            \
    F(TKQIChsBroadcastReceiver, KQ_ICHS_BROADCAST_LIST)                                                                \
    F(TKQIChsContestReceiver, KQ_ICHS_CONTEST_LIST)                                                                    \
    F(TKQIChsDisconnectReceiver, KQ_ICHS_DISCONNECT_LIST)                                                              \
    F(TKQIChsMovesReceiver, KQ_ICHS_MOVES_LIST)
