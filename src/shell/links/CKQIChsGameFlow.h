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
#include "shell/links/CKQChessGameFlowOps.h"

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

// What sets the chess game apart in the shared course of a game.
struct KQIChsFlowGame
    : KQChessFlowGameOf<TFrameICHSPlayRoom, TKQIChsGameRuleInfo, TKQIChsTrsBean, KQICUserFigures,
                        KQChessFlowPolicy{
                            .releaseOnNoTab = true, .refuseRematchWithoutRival = true, .tellRematchRefusal = true}>
{
    KQ_CHS_FLOW_GAME_DECLARE(I)
};

class TKQIChsGameFlow : public TKQChessGameFlowBase<KQIChsFlowGame, IKQIChsGameFlowHost>,
                        public KQ_CHS_FLOW_RECEIVER_BASES(I)
{
public:
    TKQIChsGameFlow(IKQIChsGameFlowHost& host, TKQIChsTrsBean& bean);
    ~TKQIChsGameFlow() override;

    // A referee's verdict on a game: 3 a draw ("SJT"), 1 black wins ("WJ-"), otherwise
    // white wins ("WJ+").
    void dts_IChsGMRMNtMngResult(qint32 rmid, qint32 verdict);
    static QString verdictResult(qint32 verdict);

    // The user's requests and the messages both games take alike.
    KQ_CHS_FLOW_DECLARE_ALL(I)
    // ---- disconnection ----
    void dotrs_IChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) override;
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
