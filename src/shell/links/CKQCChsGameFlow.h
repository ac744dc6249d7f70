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
#include "shell/links/CKQChessGameFlowOps.h"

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

// What sets the Chinese-chess game apart in the shared course of a game.
struct KQCChsFlowGame
    : KQChessFlowGameOf<TFrameCCHSPlayRoom, TKQCChsGameRuleInfo, TKQCChsTrsBean, KQCCUserFigures, KQChessFlowPolicy{}>
{
    KQ_CHS_FLOW_GAME_DECLARE(C)
};

class TKQCChsGameFlow : public TKQChessGameFlowBase<KQCChsFlowGame, IKQCChsGameFlowHost>,
                        public KQ_CHS_FLOW_RECEIVER_BASES(C)
{
public:
    TKQCChsGameFlow(IKQCChsGameFlowHost& host, TKQCChsTrsBean& bean);
    ~TKQCChsGameFlow() override;

    // The user's requests and the messages both games take alike.
    KQ_CHS_FLOW_DECLARE_ALL(C)
    // ---- disconnection ----
    void dotrs_CChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick) override;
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
