// The receiving operations of the two chess transaction beans. The games are twins:
// every operation that both have with the same arguments is declared once, in
// KQ_CHS_TWIN_RECEIVER_OPS, for the game letter G (C Chinese chess, I international
// chess): dotrs_##G##ChsRecGMApply is dotrs_CChsRecGMApply or dotrs_IChsRecGMApply,
// dts_##G##CRspVIDLIST is dts_CCRspVIDLIST or dts_ICRspVIDLIST. The operations whose
// international-chess form carries a promotion code are declared in each class.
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
#define KQ_CHS_TWIN_RECEIVER_OPS(G, FS, FSL, FSC)                                                                      \
    /* Game set-up. */                                                                                                \
    virtual void dotrs_##G##ChsRecGMApply(const QString& userid) {}                                                  \
    virtual void dotrs_##G##ChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr) {}                 \
    virtual void dotrs_Crt##G##ChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,                  \
                                           const QString& user_challenger) {}                                         \
    virtual void dotrs_##G##ChsRecGmConsult(qint32 roomid, const Rule& ruleinfo) {}                                   \
    virtual void dotrs_##G##ChsRecEditGmConsult(qint32 roomid, const Rule& ruleinfo) {}                               \
    virtual void dotrs_##G##ChsRecGmConsultResult(qint32 roomid, bool rst) {}                                         \
    virtual void dotrs_##G##ChsRecStCol(qint32 roomid, const QString& firstuser) {}                                   \
    /* Play: take-back and draw (the forms with a user id go to watchers), result. */                                 \
    virtual void dotrs_##G##ChsRecRegApp(qint32 roomid) {}                                                            \
    virtual void dotrs_##G##ChsRecRegApp(qint32 roomid, const QString& userid) {}                                     \
    virtual void dotrs_##G##ChsRecRegRst(qint32 roomid, bool isgree) {}                                               \
    virtual void dotrs_##G##ChsRecRegRst(qint32 roomid, const QString& userid, bool isgree) {}                        \
    virtual void dotrs_##G##ChsRecStdOffApp(qint32 roomid) {}                                                         \
    virtual void dotrs_##G##ChsRecStdOffApp(qint32 roomid, const QString& userid) {}                                  \
    virtual void dotrs_##G##ChsRecStdOffRst(qint32 roomid, bool isgree) {}                                            \
    virtual void dotrs_##G##ChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree) {}                     \
    virtual void dotrs_##G##ChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst) {}             \
    /* Play rooms and watcher views. */                                                                               \
    virtual void dotrs_##G##ChsCrtGmRm(qint32 roomid) {}                                                              \
    virtual void dotrs_##G##ChsSetGmRmRival(qint32 roomid, qint32 isok) {}                                            \
    virtual void dotrs_##G##ChsRecGmConsultLKON(qint32 roomid, const QString& FS##userid, const QString& bkuserid,    \
                                                const Rule& ruleinfo) {}                                              \
    virtual void dotrs_##G##ChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid) {}  \
    virtual void dotrs_##G##ChsCrtLkOnGmRmSAT(qint32 roomid, const Rule& gmrule, const MoveList& strec,              \
                                              const QStringList& uslist, const QString& rmowner,                      \
                                              const QString& rmrival, const QString& FS##nick, const QString& bknick, \
                                              qint32 FS##lev, qint32 bklev, bool owis##FSC, qint32 owlftm,            \
                                              qint32 rvlftm) {}                                                       \
    virtual void dotrs_##G##ChsCrtLkOnGmRmOVR(qint32 roomid, const Rule& gmrule, const MoveList& strec,              \
                                              const QStringList& uslist, const QString& FS##nick,                     \
                                              const QString& bknick, qint32 FS##level, qint32 bklevel,                \
                                              const QString& ovrst, const QString& usownerid) {}                      \
    virtual void dotrs_##G##ChsUsCmBackToGmSelf(qint32 roomid, qint32 FS##lftm, qint32 bklftm,                        \
                                                const QString& ownerid, const QString& rivalid, bool ownisbk,         \
                                                qint32 regrmct, qint32 stfcut, const Rule& gmrule,                    \
                                                const MoveList& strec, const QStringList& uslist) {}                  \
    virtual void dotrs_##G##ChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownis##FSL,  \
                                                 qint32 FS##lftm, qint32 bklftm) {}                                   \
    /* Rematch. */                                                                                                    \
    virtual void dotrs_##G##ChsRecQyReGm(qint32 rmid, qint32 gmtp) {}                                                 \
    virtual void dotrs_##G##ChsRecQyReGm_CT(qint32 rmid, const QString& FSL##usid) {}                                 \
    virtual void dotrs_##G##ChsRecRspReGm(qint32 rmid, bool isok) {}                                                  \
    virtual void dotrs_##G##ChsRecRspReGm_CT(qint32 rmid, bool isok) {}                                               \
    virtual void dotrs_##G##ChsRecReGmStart(qint32 rmid) {}                                                           \
    virtual void dotrs_##G##ChsRecReGmStart_CT(qint32 rmid) {}                                                        \
    virtual void dotrs_##G##ChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& FS##usid,                    \
                                                const QString& bkusid) {}                                             \
    virtual void dotrs_##G##ChsRecReGmStartLKOn_CT(qint32 rmid, const QString& FSL##usid, const QString& bkusid) {}   \
    /* Post-game review. */                                                                                           \
    virtual void dts_##G##ChsRecSvCFP_FP(qint32 rmid) {}                                                              \
    virtual void dts_##G##ChsRecStartFP_FP(qint32 rmid) {}                                                            \
    virtual void dts_##G##ChsRecBKOne_FP(qint32 rmid, qint32 stdx) {}                                                 \
    virtual void dts_##G##ChsRecBK5_FP(qint32 rmid, qint32 stdx) {}                                                   \
    virtual void dts_##G##ChsRecBKST_FP(qint32 rmid) {}                                                               \
    virtual void dts_##G##ChsRecFDOne_FP(qint32 rmid, qint32 stdx) {}                                                 \
    virtual void dts_##G##ChsRecFD5_FP(qint32 rmid, qint32 stdx) {}                                                   \
    virtual void dts_##G##ChsRecFDED_FP(qint32 rmid, qint32 stdx) {}                                                  \
    virtual void dts_##G##ChsRecStdyBgn_FP(qint32 rmid) {}                                                            \
    virtual void dts_##G##ChsRecStdyOvr_FP(qint32 rmid) {}                                                            \
    virtual void dts_##G##ChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid) {}                                    \
    virtual void dts_##G##ChsRecWDChgPower_FP(qint32 rmid) {}                                                         \
    virtual void dts_##G##ChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) {}                  \
    virtual void dts_##G##ChsRecClrMark_FP(qint32 rmid) {}                                                            \
    virtual void dts_##G##ChsRecEndFP_FP(qint32 rmid) {}                                                              \
    virtual void dotrs_##G##ChsCrtLkOnGmRmFP_Sgl(qint32 roomid, const Rule& gmrule, const MoveList& strec,           \
                                                 const QStringList& uslist, const QString& FS##nick,                  \
                                                 const QString& bknick, qint32 FS##level, qint32 bklevel,             \
                                                 const QString& ovrst, const QString& usownerid,                      \
                                                 const QString& dschgusid, qint32 stdx) {}                            \
    virtual void dotrs_##G##ChsCrtLkOnGmRmFP_Sty(qint32 roomid, const Rule& gmrule, const MoveList& strec,           \
                                                 const QStringList& uslist, const QString& FS##nick,                  \
                                                 const QString& bknick, qint32 FS##level, qint32 bklevel,             \
                                                 const QString& ovrst, const QString& usownerid,                      \
                                                 const QString& dschgusid, qint32 stdx, const MoveList& stdyrec,      \
                                                 const MarkList& mkrec) {}                                            \
    /* Lesson rooms. */                                                                                               \
    virtual void dotrs_##G##ChsCrtSCLRm(qint32 roomid, bool issound) {}                                               \
    virtual void dotrs_##G##ChsCrtSCLRm(qint32 roomid, bool issound, bool candgm, bool canhnd, qint32 rmmode,         \
                                        const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,           \
                                        const QStringList& ushndlst, const StoneList& addstlist,                      \
                                        const MarkList& admklist, const MoveList& stplaymvlist,                       \
                                        const MoveList& ststdymvlist, const MarkList& stdymklist) {}                  \
    virtual void dts_##G##ChsSclRspCMIN(qint32 rmid, bool issound, const QString& owner_id,                           \
                                        const QString& owner_nick, qint32 owner_level, const QString& micuserid,      \
                                        qint32 disnettm, bool candgm, bool canhnd, qint32 rmmode,                     \
                                        const QString& qpinfo, qint32 nowstpidx, const QStringList& uslist,           \
                                        const QStringList& ushndlst, const StoneList& addstlist,                      \
                                        const MarkList& admklist, const MoveList& stplaymvlist,                       \
                                        const MoveList& ststdymvlist, const MarkList& stdymklist) {}                  \
    virtual void dts_##G##ChsSclRspCLBD(qint32 rmid) {}                                                               \
    virtual void dts_##G##ChsSclRspCBADMD(qint32 rmid) {}                                                             \
    virtual void dts_##G##ChsSclRspCBPYMD(qint32 rmid) {}                                                             \
    virtual void dts_##G##ChsSclRspNBPYMD(qint32 rmid) {}                                                             \
    virtual void dts_##G##ChsSclRspCLMK(qint32 rmid) {}                                                               \
    virtual void dts_##G##ChsSclRspSTDBG(qint32 rmid) {}                                                              \
    virtual void dts_##G##ChsSclRspSTDED(qint32 rmid) {}                                                              \
    virtual void dts_##G##ChsSclRspCBADST(qint32 rmid, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) {}      \
    virtual void dts_##G##ChsSclRspCBADMK(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {}              \
    virtual void dts_##G##ChsSclRspLDQP(qint32 rmid, const QString& qpstr) {}                                         \
    virtual void dts_##G##ChsSclRspGONEXT(qint32 rmid, qint32 stpidx) {}                                              \
    virtual void dts_##G##ChsSclRspGONEXT5(qint32 rmid, qint32 stpidx) {}                                             \
    virtual void dts_##G##ChsSclRspGOEND(qint32 rmid, qint32 stpidx) {}                                               \
    virtual void dts_##G##ChsSclRspGOPRES(qint32 rmid, qint32 stpidx) {}                                              \
    virtual void dts_##G##ChsSclRspGOPRES5(qint32 rmid, qint32 stpidx) {}                                             \
    virtual void dts_##G##ChsSclRspGOSTART(qint32 rmid, qint32 stpidx) {}                                             \
    /* Records and recorded lessons. */                                                                               \
    virtual void dts_##G##ChsRspUserQPList(const QPList& sgflist) {}                                                  \
    virtual void dts_##G##ChsRspUserQPInfo(const QString& sgfinfo) {}                                                 \
    virtual void dts_##G##ChsSclRspQPLIST(const QString& usid, qint32 rmid, const QPList& sgflist) {}                 \
    virtual void dts_##G##ChsSclRspQPINFO(qint32 rmid, const QString& qpinfo) {}                                      \
    virtual void dts_##G##CRspVRGmQPList(qint32 rmid, const VRGmQPList& sgflist) {}                                   \
    virtual void dts_##G##CRspBocQPList(qint32 rmid, const VRGmQPList& sgflist) {}                                    \
    virtual void dts_##G##CRspVRGmQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) {}            \
    virtual void dts_##G##CRspBocQPInfo(qint32 rmid, const QString& qpinfo, const DgmList& bcsdgmlist) {}             \
    virtual void dts_##G##CRspVIDLIST(qint32 srchkey, const VidList& vidlist) {}                                      \
    virtual void dts_##G##CRspVIDINFO(const QByteArray& vidinfo) {}                                                   \
    virtual void dts_##G##CRspSGFUNLIST(qint32 srchkey, const SgfUnList& sgfunlist) {}                                \
    virtual void dts_##G##CRspSGFUNINFO(const QString& sgfuninfo) {}                                                  \
    /* Virtual games. */                                                                                              \
    virtual void dts_##G##CRspCrtVRGmRm(qint32 rmid) {}                                                               \
    virtual void dts_##G##CRspVRGmCmAgn(qint32 rmid, const QString& FS##name, const QString& FS##fcid,                \
                                        const QString& FS##level, const QString& bkname, const QString& bkfcid,       \
                                        const QString& bklevel, const QString& gmname, qint32 lmtm, qint32 lmstptm,   \
                                        qint32 lmsec, qint32 secct, const QString& gmotherinfo, qint32 gmstmod,       \
                                        bool qpsvd, const QString& gmresult, const QString& aubocusid,                \
                                        qint32 FS##tm, qint32 FS##sct, qint32 bktm, qint32 bksct,                     \
                                        const MoveList& strec) {}                                                     \
    virtual void dts_##G##CRspUPVRGmInfo(qint32 rmid, bool isok) {}                                                   \
    virtual void dts_##G##CRspVRGmStart(qint32 rmid, bool isok) {}                                                    \
    virtual void dts_##G##CRspVRGmOver(qint32 rmid, bool isok) {}                                                     \
    virtual void dts_##G##CRspVRGmSvQP(qint32 rmid, bool isok) {}                                                     \
    virtual void dts_##G##CRspVRGmAuzhBocUsid(qint32 rmid, const QString& usid) {}                                    \
    /* Broadcast rooms: the room states, the live game, the commentary board. */                                      \
    virtual void dts_##G##CCrtVRBocRoom(qint32 rlyrmid, qint32 rmid, const QString& FS##nick,                         \
                                        const QString& FS##faceid, const QString& FS##level, const QString& bknick,   \
                                        const QString& bkfaceid, const QString& bklevel, const QString& gmname,       \
                                        qint32 gmlmtm, qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct,                \
                                        const QString& gmotherinfo, qint32 gmnowstatus, const MoveList& strec,        \
                                        qint32 FS##lftm, qint32 FS##sct, qint32 bklftm, qint32 bksct,                 \
                                        const DgmList& bcsdgmlist) {}                                                 \
    virtual void dts_##G##CRspBocMngCnBoc(qint32 rlyrmid, qint32 rmid, const QString& FS##nick,                       \
                                          const QString& FS##faceid, const QString& FS##level, const QString& bknick, \
                                          const QString& bkfaceid, const QString& bklevel, const QString& gmname,     \
                                          qint32 gmlmtm, qint32 gmstptm, qint32 gmlmsec, qint32 gmsecct,              \
                                          const QString& gmotherinfo, const QString& gmrstinfo, qint32 gmnowstatus,   \
                                          const QStringList& uslist, const MoveList& strec, qint32 FS##lftm,          \
                                          qint32 FS##sct, qint32 bklftm, qint32 bksct, const DgmList& bcsdgmlist) {}  \
    virtual void dts_##G##CCrtVRBocLkOnRoom(qint32 rlyrmid, qint32 rmid, const QString& FS##nick,                     \
                                            const QString& FS##faceid, const QString& FS##level,                      \
                                            const QString& bknick, const QString& bkfaceid, const QString& bklevel,   \
                                            const QString& gmname, qint32 gmlmtm, qint32 gmstptm, qint32 gmlmsec,     \
                                            qint32 gmsecct, const QString& gmotherinfo, const QString& gmrstinfo,     \
                                            qint32 gmnowstatus, const QString& bcmngid, const QString& bcmngnick,     \
                                            qint32 bcmnglevel, qint32 bcmngmod, qint32 bcmngstidx,                    \
                                            const MoveList& bcstlist, const MarkList& mkrecd,                         \
                                            const QStringList& uslist, const MoveList& strec, qint32 FS##lftm,        \
                                            qint32 FS##sct, qint32 bklftm, qint32 bksct,                              \
                                            const DgmList& bcsdgmlist) {}                                             \
    virtual void dts_##G##CRspBOCGmInfoChange(qint32 rmid, const QString& FS##nick, const QString& FS##faceid,        \
                                              const QString& FS##level, const QString& bknick,                        \
                                              const QString& bkfaceid, const QString& bklevel,                        \
                                              const QString& gmname, qint32 gmlmtm, qint32 gmstptm,                   \
                                              qint32 gmlmsec, qint32 gmsecct, const QString& gmotherinfo) {}          \
    virtual void dts_##G##CRspBOCGmStart(qint32 rmid) {}                                                              \
    virtual void dts_##G##CRspBOCRegtOne(qint32 rmid) {}                                                              \
    virtual void dts_##G##CRspBocGmOver(qint32 rmid, const QString& gmrst, const QString& gmotherinfo) {}             \
    virtual void dts_##G##CRspBOCMngScmDgm(qint32 rmid, const TKQZerinSmcDgm& sminfo) {}                              \
    virtual void dts_##G##CRspBOCMngChgSts(qint32 rmid, qint32 nowsts, qint32 stidx) {}                               \
    virtual void dts_##G##CRspBOCMngAddMark(qint32 rmid, qint32 posx, qint32 posy, const QString& admk) {}            \
    virtual void dts_##G##CRspBOCMngClrMark(qint32 rmid) {}                                                           \
    virtual void dts_##G##CRspBOCMngBkOne(qint32 rmid, qint32 stidx) {}                                               \
    virtual void dts_##G##CRspBOCMngBk5(qint32 rmid, qint32 stidx) {}                                                 \
    virtual void dts_##G##CRspBOCMngBkSt(qint32 rmid) {}                                                              \
    virtual void dts_##G##CRspBOCMngGNOne(qint32 rmid, qint32 stidx) {}                                               \
    virtual void dts_##G##CRspBOCMngGN5(qint32 rmid, qint32 stidx) {}                                                 \
    virtual void dts_##G##CRspBOCMngGNLst(qint32 rmid, qint32 stidx) {}                                               \
    virtual void dts_##G##CRspBOCMngJump(qint32 rmid, qint32 stidx) {}                                                \
    virtual void dts_##G##CRspBOCMngMtExtRm(qint32 rmid) {}                                                           \
    virtual void dts_##G##CRspBOCMngDelExtRm(qint32 rmid) {}                                                          \
    virtual void dts_##G##CRspBOCMngCnBocLkOn(qint32 rmid, const QString& usid) {}                                    \
    /* Contest games. */                                                                                              \
    virtual void dts_GoZRGm_CmStRm(qint32 rmid, const QString& cntid, const QString& gmid, const QString& us1id,      \
                                   const QString& us1nick, qint32 us1lev, qint32 us1score, const QString& us2id,      \
                                   const QString& us2nick, qint32 us2lev, qint32 us2score, bool us1isfst,             \
                                   bool us1isdsnet, bool us2isdsnet, qint32 us1lftm, qint32 us2lftm, qint32 us1dsct,  \
                                   qint32 us2dsct, qint32 us1apstct, qint32 us2apstct, qint32 actvus, qint32 gmstus,  \
                                   qint32 gmwiner, const QString& winscr, bool isaddgm, qint32 stmall, qint32 stmstp, \
                                   qint32 stmsnd, qint32 stmcut, const MoveList& strec, const QStringList& uslist) {} \
    virtual void dts_##G##CZRGm_RecStdOff(qint32 rmid, const QString& usid) {}                                        \
    virtual void dts_##G##CZRGm_RecRspStdOff(qint32 rmid, const QString& usid, bool isagree) {}                       \
    virtual void dts_##G##CZRGm_RecGameOver(qint32 rmid, qint32 winner, const QString& winscr) {}                     \
    virtual void dts_##G##CZRGm_RecGmUsComBack(qint32 rmid, const QString& usid, bool us1isdcnet, bool us2isdcnet,    \
                                               qint32 us1lftm, qint32 us2lftm, qint32 us1dsct, qint32 us2dsct,        \
                                               qint32 actvus) {}                                                      \
    /* Disconnection notices of the play and contest rooms. */                                                        \
    virtual void dotrs_##G##ChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) {}             \
    virtual void dotrs_##G##ChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick) {}        \
    virtual void dotrs_##G##ChsRecGmInvalidByDiscont(qint32 roomid) {}

// The Chinese-chess transaction bean (`TKQCChsTrsBean`). Every operation does
// nothing by default, so that a bean implements only those it needs.
class TKQCChsTrsReceiver {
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
    KQ_CHS_TWIN_RECEIVER_OPS(C, rd, red, Red)

    // Moves: the points as the Chinese-chess board model numbers them.
    virtual void dotrs_CChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt,
                                            const QPoint& dstpt) {}
    virtual void dts_CChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt) {}
    virtual void dts_CChsSclRspGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {}
    virtual void dts_CCRspBOCGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 rdlftm,
                                    qint32 rdsct, qint32 bklftm, qint32 bksct) {}
    virtual void dts_CCRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) {}
    virtual void dts_CCZRCntGm_RecStepGo(qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt,
                                         const QPoint& dstpt) {}
};

// The international-chess transaction bean (`TKQIChsTrsBean`). Every operation does
// nothing by default, so that a bean implements only those it needs.
class TKQIChsTrsReceiver {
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
    KQ_CHS_TWIN_RECEIVER_OPS(I, wt, white, White)

    // Moves carry the promotion code (pwchg, bgchg): -1 none, 10 queen, 11 rook,
    // 12 knight, 13 bishop.
    virtual void dotrs_IChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt,
                                            const QPoint& dstpt, qint32 pwchg) {}
    virtual void dts_IChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) {}
    virtual void dts_IChsSclRspGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                      qint32 bgchg) {}
    virtual void dts_ICRspBOCGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg,
                                    qint32 wtlftm, qint32 wtsct, qint32 bklftm, qint32 bksct) {}
    virtual void dts_ICRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                       qint32 bgchg) {}
    virtual void dts_ICZRCntGm_RecStepGo(qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt,
                                         const QPoint& dstpt, qint32 pwchg) {}
};

#undef KQ_CHS_TWIN_RECEIVER_OPS
#pragma GCC diagnostic pop
