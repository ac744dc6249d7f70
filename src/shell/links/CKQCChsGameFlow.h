#pragma once
// The hall-level course of a Chinese-chess game, as the main window runs it: a game
// request and its answer, the play room the server opens for both, the rule proposal
// and its answers, the start with the drawn colour, the game's messages handed to the
// play room, watchers' entries, rematches, the post-game review and disconnections.
// Windows (dialogs, tabs, the hall) are reached through IKQCChsGameFlowHost; dialogs
// answer later through a callback, so that no network handler waits inside one.
#include "cchess/CKQCCHistory.h"
#include "ccroom/play/CKQCCPlayRules.h"
#include "protocol/CKQTrsIds.h"
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQChessGameFlowBase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TFrameCCHSPlayRoom;
class TKQCChsTrsBean;
class TKQGOLangDic;
class TKQGoUserInfo;

class IKQCChsGameFlowHost : public IKQChessGameFlowHost<TFrameCCHSPlayRoom, TKQCChsGameRuleInfo>
{
public:
};

namespace KQCChsFlow {
using namespace KQChessFlow;
} // namespace KQCChsFlow

// What sets the Chinese-chess game apart in the shared course of a game.
struct KQCChsFlowGame : KQCCUserFigures
{
    using Room = TFrameCCHSPlayRoom;
    using Rule = TKQCChsGameRuleInfo;
    using Bean = TKQCChsTrsBean;
    static QString roomName(const TKQGOLangDic& lang);
    static void apply(Bean& bean, const QString& userid);
    static void answerApply(Bean& bean, qint32 answer, const QString& asker);
    static void gameType(Bean& bean, qint32 gmtp, const QString& userid);
    static void consult(Bean& bean, qint32 roomid, const Rule& rule);
    static void editConsult(Bean& bean, qint32 roomid, const Rule& rule);
    static void consultResult(Bean& bean, bool refused, qint32 roomid);
    static void playStart(Bean& bean, qint32 roomid, const QString& first);
    static void ownerAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct);
    static void rivalAnswersRematch(Bean& bean, qint32 rmid, bool yes, bool ct);
    static void rematchStart(Bean& bean, qint32 rmid, bool ct);
    template <class Nav>
    static void navTo(Room& room, Nav nav, qint32 stdx);
    static constexpr KQTrs RivalTrs = KQTrs::TKQAct_CCHSCRTGMRmRival;
    static constexpr bool ReleaseOnNoTab = false;
    static constexpr bool RefuseRematchWithoutRival = false;
    static constexpr bool TellRematchRefusal = false;
};

class TKQCChsGameFlow : public TKQChessGameFlowBase<KQCChsFlowGame, IKQCChsGameFlowHost>,
                        public TKQCChsSetupReceiver,
                        public TKQCChsPlayReceiver,
                        public TKQCChsRoomsReceiver,
                        public TKQCChsRematchReceiver,
                        public TKQCChsReviewReceiver,
                        public TKQCChsDisconnectReceiver,
                        public TKQCChsMovesReceiver
{
public:
    TKQCChsGameFlow(IKQCChsGameFlowHost& host, TKQCChsTrsBean& bean);
    ~TKQCChsGameFlow() override;

    // ---- requests of the user ----
    void dotrs_CChsGMApply(const QString& userid);
    void dotrs_GMPlayStart(qint32 roomid);
    // The owner makes a user of his room its rival (20042), unless the user is blocked.
    void dotrs_CChsAppSetGmRmRival(qint32 roomid, const QString& usid) { chooseRival(roomid, usid); }
    void dotrs_CChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother);
    void dotrs_CChsGMBegin(qint32 roomid, const QString& firstuser);

    // ---- setup ----
    void dotrs_CChsRecGMApply(const QString& userid) override;
    void dotrs_CChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr) override;
    void dotrs_CrtCChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                               const QString& user_challenger) override;
    void dotrs_CChsRecGmConsult(qint32 roomid, const Rule& ruleinfo) override;
    void dotrs_CChsRecEditGmConsult(qint32 roomid, const Rule& ruleinfo) override;
    void dotrs_CChsRecGmConsultResult(qint32 roomid, bool rst) override;
    void dotrs_CChsRecStCol(qint32 roomid, const QString& firstuser) override;
    // ---- play ----
    void dotrs_CChsRecRegApp(qint32 roomid) override;
    void dotrs_CChsRecRegApp(qint32 roomid, const QString& userid) override;
    void dotrs_CChsRecRegRst(qint32 roomid, bool isgree) override;
    void dotrs_CChsRecRegRst(qint32 roomid, const QString& userid, bool isgree) override;
    void dotrs_CChsRecStdOffApp(qint32 roomid) override;
    void dotrs_CChsRecStdOffApp(qint32 roomid, const QString& userid) override;
    void dotrs_CChsRecStdOffRst(qint32 roomid, bool isgree) override;
    void dotrs_CChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree) override;
    void dotrs_CChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst) override;
    // ---- rooms ----
    void dotrs_CChsCrtGmRm(qint32 roomid) override;
    void dotrs_CChsSetGmRmRival(qint32 roomid, qint32 isok) override;
    void dotrs_CChsRecGmConsultLKON(qint32 roomid, const QString& rduserid, const QString& bkuserid,
                                    const Rule& ruleinfo) override;
    void dotrs_CChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid) override;
    void dotrs_CChsCrtLkOnGmRmSAT(const TKQCChsWatchPlaying& st) override;
    void dotrs_CChsCrtLkOnGmRmOVR(const TKQCChsWatchOver& st) override;
    void dotrs_CChsUsCmBackToGmSelf(const TKQCChsOwnComeBack& st) override;
    void dotrs_CChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisred, qint32 rdlftm,
                                     qint32 bklftm) override;
    // ---- rematch ----
    void dotrs_CChsRecQyReGm(qint32 rmid, qint32 gmtp) override;
    void dotrs_CChsRecQyReGm_CT(qint32 rmid, const QString& redusid) override;
    void dotrs_CChsRecRspReGm(qint32 rmid, bool isok) override;
    void dotrs_CChsRecRspReGm_CT(qint32 rmid, bool isok) override;
    void dotrs_CChsRecReGmStart(qint32 rmid) override;
    void dotrs_CChsRecReGmStart_CT(qint32 rmid) override;
    void dotrs_CChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& rdusid, const QString& bkusid) override;
    void dotrs_CChsRecReGmStartLKOn_CT(qint32 rmid, const QString& redusid, const QString& bkusid) override;
    // ---- review ----
    void dts_CChsRecSvCFP_FP(qint32 rmid) override;
    void dts_CChsRecStartFP_FP(qint32 rmid) override;
    void dts_CChsRecBKOne_FP(qint32 rmid, qint32 stdx) override;
    void dts_CChsRecBK5_FP(qint32 rmid, qint32 stdx) override;
    void dts_CChsRecBKST_FP(qint32 rmid) override;
    void dts_CChsRecFDOne_FP(qint32 rmid, qint32 stdx) override;
    void dts_CChsRecFD5_FP(qint32 rmid, qint32 stdx) override;
    void dts_CChsRecFDED_FP(qint32 rmid, qint32 stdx) override;
    void dts_CChsRecStdyBgn_FP(qint32 rmid) override;
    void dts_CChsRecStdyOvr_FP(qint32 rmid) override;
    void dts_CChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid) override;
    void dts_CChsRecWDChgPower_FP(qint32 rmid) override;
    void dts_CChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) override;
    void dts_CChsRecClrMark_FP(qint32 rmid) override;
    void dts_CChsRecEndFP_FP(qint32 rmid) override;
    void dotrs_CChsCrtLkOnGmRmFP_Sgl(const TKQCChsReviewState& st) override;
    void dotrs_CChsCrtLkOnGmRmFP_Sty(const TKQCChsReviewStudyState& st) override;
    // ---- disconnection ----
    void dotrs_CChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) override;
    void dotrs_CChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick) override;
    void dotrs_CChsRecGmInvalidByDiscont(qint32 roomid) override;
    // A manager's verdict on the game of a play room (1 black wins, 3 draw, else red wins);
    // false when no Chinese-chess play room has that number.
    bool dts_CChsGMRMNtMngResult(qint32 rmid, qint32 resid);
    // ---- moves (only the play room's and its review's are this flow's) ----
    void dotrs_CChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt,
                                    const QPoint& dstpt) override;
    void dts_CChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt) override;
    // A relayed move of a lesson's teacher goes to the lesson rooms' link.
    void dts_CChsSclRspGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override
    {
        if (lessonStep)
            lessonStep(rmid,
                       {QString::number(srcx), QString::number(srcy), QString::number(dstx), QString::number(dsty)});
    }
    std::function<void(qint32 rmid, const QStringList& values)> lessonStep;
    // A live move of a broadcast and a commentator's variation move go to the broadcast
    // rooms' link.
    std::function<void(qint32, qint32, qint32, qint32, qint32)> bocLiveStep, bocStudyStep;
    void dts_CCRspBOCGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32, qint32, qint32,
                            qint32) override
    {
        if (bocLiveStep)
            bocLiveStep(rmid, srcx, srcy, dstx, dsty);
        else
            TKQNotAvailable::log("Chinese-chess broadcast room");
    }
    void dts_CCRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty) override
    {
        if (bocStudyStep)
            bocStudyStep(rmid, srcx, srcy, dstx, dsty);
        else
            TKQNotAvailable::log("Chinese-chess broadcast room");
    }
    // A move of a contest game goes to the contest room's link.
    std::function<void(qint32, const QString&, qint32, const QPoint&, const QPoint&)> contestStep;
    void dts_CCZRCntGm_RecStepGo(qint32 roomid, const QString& usid, qint32 lefttime, const QPoint& srcpt,
                                 const QPoint& dstpt) override
    {
        if (contestStep)
            contestStep(roomid, usid, lefttime, srcpt, dstpt);
        else
            TKQNotAvailable::log("Chinese-chess contest room");
    }
};
