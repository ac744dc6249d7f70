#pragma once
// The hall-level course of a chess game, as the main window runs it: a game
// request and its answer, the play room the server opens for both, the rule proposal
// and its answers, the start with the drawn colour, the game's messages handed to the
// play room, watchers' entries, rematches, the post-game review and disconnections.
// Windows (dialogs, tabs, the hall) are reached through IKQIChsGameFlowHost; dialogs
// answer later through a callback, so that no network handler waits inside one.
#include "chess/CKQIChsGameRuleInfo.h"
#include "icroom/play/CKQICPlayRules.h"
#include "protocol/CKQTrsIds.h"
#include "protocol/CKQTrsReceivers.h"
#include "roomkit/host/CKQHallFrameInterface.h"
#include "roomkit/host/CKQNotAvailable.h"
#include "shell/links/CKQChessGameFlowBase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TFrameICHSPlayRoom;
class TKQIChsTrsBean;
class TKQGOLangDic;
class TKQGoUserInfo;

class IKQIChsGameFlowHost : public IKQChessGameFlowHost<TFrameICHSPlayRoom, TKQIChsGameRuleInfo>
{
public:
};

namespace KQIChsFlow {
using namespace KQChessFlow;
} // namespace KQIChsFlow

// What sets the chess game apart in the shared course of a game.
struct KQIChsFlowGame : KQICUserFigures
{
    using Room = TFrameICHSPlayRoom;
    using Rule = TKQIChsGameRuleInfo;
    using Bean = TKQIChsTrsBean;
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
    static constexpr KQTrs RivalTrs = KQTrs::TKQAct_ICHSCRTGMRmRival;
    static constexpr bool ReleaseOnNoTab = true;
    static constexpr bool RefuseRematchWithoutRival = true;
    static constexpr bool TellRematchRefusal = true;
};

class TKQIChsGameFlow : public TKQChessGameFlowBase<KQIChsFlowGame, IKQIChsGameFlowHost>,
                        public TKQIChsSetupReceiver,
                        public TKQIChsPlayReceiver,
                        public TKQIChsRoomsReceiver,
                        public TKQIChsRematchReceiver,
                        public TKQIChsReviewReceiver,
                        public TKQIChsDisconnectReceiver,
                        public TKQIChsMovesReceiver
{
public:
    TKQIChsGameFlow(IKQIChsGameFlowHost& host, TKQIChsTrsBean& bean);
    ~TKQIChsGameFlow() override;

    // A referee's verdict on a game: 3 a draw ("SJT"), 1 black wins ("WJ-"), otherwise
    // white wins ("WJ+").
    void dts_IChsGMRMNtMngResult(qint32 rmid, qint32 verdict);
    static QString verdictResult(qint32 verdict);

    // ---- requests of the user ----
    void dotrs_IChsGMApply(const QString& userid);
    void dotrs_GMPlayStart(qint32 roomid);
    // The owner makes a user of his room its rival (30042), unless the user is blocked.
    void dotrs_IChsAppSetGmRmRival(qint32 roomid, const QString& usid) { chooseRival(roomid, usid); }
    void dotrs_IChsFirstShowGmConsultDlg(qint32 roomid, qint32 gametype, const QString& userother);
    void dotrs_IChsGMBegin(qint32 roomid, const QString& firstuser);

    // ---- setup ----
    void dotrs_IChsRecGMApply(const QString& userid) override;
    void dotrs_IChsRecGMResponse(qint32 resint, const QString& useid, bool candbscr) override;
    void dotrs_CrtIChsGameRoom(qint32 roomid, qint32 gametype, const QString& user_room,
                               const QString& user_challenger) override;
    void dotrs_IChsRecGmConsult(qint32 roomid, const Rule& ruleinfo) override;
    void dotrs_IChsRecEditGmConsult(qint32 roomid, const Rule& ruleinfo) override;
    void dotrs_IChsRecGmConsultResult(qint32 roomid, bool rst) override;
    void dotrs_IChsRecStCol(qint32 roomid, const QString& firstuser) override;
    // ---- play ----
    void dotrs_IChsRecRegApp(qint32 roomid) override;
    void dotrs_IChsRecRegApp(qint32 roomid, const QString& userid) override;
    void dotrs_IChsRecRegRst(qint32 roomid, bool isgree) override;
    void dotrs_IChsRecRegRst(qint32 roomid, const QString& userid, bool isgree) override;
    void dotrs_IChsRecStdOffApp(qint32 roomid) override;
    void dotrs_IChsRecStdOffApp(qint32 roomid, const QString& userid) override;
    void dotrs_IChsRecStdOffRst(qint32 roomid, bool isgree) override;
    void dotrs_IChsRecStdOffRst(qint32 roomid, const QString& userid, bool isgree) override;
    void dotrs_IChsRecGmOver(qint32 roomid, const QString& userid, const QString& overrst) override;
    // ---- rooms ----
    void dotrs_IChsCrtGmRm(qint32 roomid) override;
    void dotrs_IChsSetGmRmRival(qint32 roomid, qint32 isok) override;
    void dotrs_IChsRecGmConsultLKON(qint32 roomid, const QString& wtuserid, const QString& bkuserid,
                                    const Rule& ruleinfo) override;
    void dotrs_IChsCrtLkOnGmRmRDY(qint32 roomid, const QStringList& uslist, const QString& usownerid) override;
    void dotrs_IChsCrtLkOnGmRmSAT(const TKQIChsWatchPlaying& st) override;
    void dotrs_IChsCrtLkOnGmRmOVR(const TKQIChsWatchOver& st) override;
    void dotrs_IChsUsCmBackToGmSelf(const TKQIChsOwnComeBack& st) override;
    void dotrs_IChsUsCmBackToGmOther(qint32 roomid, const QString& usid, bool usisown, bool ownisWhite, qint32 wtlftm,
                                     qint32 bklftm) override;
    // ---- rematch ----
    void dotrs_IChsRecQyReGm(qint32 rmid, qint32 gmtp) override;
    void dotrs_IChsRecQyReGm_CT(qint32 rmid, const QString& whiteusid) override;
    void dotrs_IChsRecRspReGm(qint32 rmid, bool isok) override;
    void dotrs_IChsRecRspReGm_CT(qint32 rmid, bool isok) override;
    void dotrs_IChsRecReGmStart(qint32 rmid) override;
    void dotrs_IChsRecReGmStart_CT(qint32 rmid) override;
    void dotrs_IChsRecReGmStartLKOn(qint32 rmid, qint32 gmtp, const QString& wtusid, const QString& bkusid) override;
    void dotrs_IChsRecReGmStartLKOn_CT(qint32 rmid, const QString& whiteusid, const QString& bkusid) override;
    // ---- review ----
    void dts_IChsRecSvCFP_FP(qint32 rmid) override;
    void dts_IChsRecStartFP_FP(qint32 rmid) override;
    void dts_IChsRecBKOne_FP(qint32 rmid, qint32 stdx) override;
    void dts_IChsRecBK5_FP(qint32 rmid, qint32 stdx) override;
    void dts_IChsRecBKST_FP(qint32 rmid) override;
    void dts_IChsRecFDOne_FP(qint32 rmid, qint32 stdx) override;
    void dts_IChsRecFD5_FP(qint32 rmid, qint32 stdx) override;
    void dts_IChsRecFDED_FP(qint32 rmid, qint32 stdx) override;
    void dts_IChsRecStdyBgn_FP(qint32 rmid) override;
    void dts_IChsRecStdyOvr_FP(qint32 rmid) override;
    void dts_IChsRecSelDsChgUs_FP(qint32 rmid, const QString& usid) override;
    void dts_IChsRecWDChgPower_FP(qint32 rmid) override;
    void dts_IChsRecAddMark_FP(qint32 rmid, const QPoint& srcpt, const QString& admk) override;
    void dts_IChsRecClrMark_FP(qint32 rmid) override;
    void dts_IChsRecEndFP_FP(qint32 rmid) override;
    void dotrs_IChsCrtLkOnGmRmFP_Sgl(const TKQIChsReviewState& st) override;
    void dotrs_IChsCrtLkOnGmRmFP_Sty(const TKQIChsReviewStudyState& st) override;
    // ---- disconnection ----
    void dotrs_IChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) override;
    void dotrs_IChsRecUsDisconTmFlow(qint32 roomid, const QString& usid, const QString& usnick) override;
    void dotrs_IChsRecGmInvalidByDiscont(qint32 roomid) override;
    // ---- moves (only the play room's and its review's are this flow's) ----
    void dotrs_IChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime, const QPoint& srcpt,
                                    const QPoint& dstpt, qint32 pwchg) override;
    void dts_IChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg) override;
    // A relayed move of a lesson's teacher goes to the lesson rooms' link.
    void dts_IChsSclRspGOSTEP(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) override
    {
        if (lessonStep)
            lessonStep(rmid, {QString::number(srcx), QString::number(srcy), QString::number(dstx),
                              QString::number(dsty), QString::number(bgchg)});
    }
    std::function<void(qint32 rmid, const QStringList& values)> lessonStep;
    // A live move of a broadcast and a commentator's variation move (with their promotion
    // codes) go to the broadcast rooms' link.
    std::function<void(qint32, qint32, qint32, qint32, qint32, qint32)> bocLiveStep, bocStudyStep;
    void dts_ICRspBOCGoStep(const TKQIChsBocMove& st) override
    {
        if (bocLiveStep)
            bocLiveStep(st.rmid, st.srcx, st.srcy, st.dstx, st.dsty, st.bgchg);
        else
            TKQNotAvailable::log("chess broadcast room");
    }
    void dts_ICRspBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty, qint32 bgchg) override
    {
        if (bocStudyStep)
            bocStudyStep(rmid, srcx, srcy, dstx, dsty, bgchg);
        else
            TKQNotAvailable::log("chess broadcast room");
    }
    // A contest game's move goes to the main window's contest link.
    void dts_ICZRCntGm_RecStepGo(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src,
                                 const QPoint& dst, qint32 code) override
    {
        if (contestStep)
            contestStep(rmid, usid, lefttime, src, dst, code);
    }
    std::function<void(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src, const QPoint& dst,
                       qint32 code)>
        contestStep;
    // A disconnection in a contest room (false: no contest room of that number).
    std::function<bool(qint32 rmid, const QString& usid, const QString& usnick)> contestDisconnect;
};
