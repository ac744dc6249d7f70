/*
 * Fits the shared course of a game to chess. Macros supply the common handlers, while verdicts,
 * disconnections and moves, which carry a promotion code, are written out here. Moves and verdicts
 * go through inRoom, which picks the play room by its number.
 */
#include "shell/links/CKQIChsGameFlow.h"

#include "beans/CKQIChsTrsBean.h"
#include "icroom/play/CKQFrameICHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

#include <algorithm>

// ---- what sets this game apart --------------------------------------------------------

KQ_CHS_FLOW_GAME_DEFINE(KQIChsFlowGame, I)

template <class Nav>
void KQIChsFlowGame::navTo(Room& room, Nav nav, qint32 stdx)
{
    room.fp_NavTo(nav, stdx);
}

TKQIChsGameFlow::TKQIChsGameFlow(IKQIChsGameFlowHost& host, TKQIChsTrsBean& bean) : TKQChessGameFlowBase(host, bean) {}

TKQIChsGameFlow::~TKQIChsGameFlow() = default;

QString TKQIChsGameFlow::verdictResult(qint32 verdict)
{
    // There is no error value: every number other than 3 and 1, such as 0 or 2, gives "WJ+".
    return verdict == 3 ? QStringLiteral("SJT") : verdict == 1 ? QStringLiteral("WJ-") : QStringLiteral("WJ+");
}

void TKQIChsGameFlow::dts_IChsGMRMNtMngResult(qint32 rmid, qint32 verdict)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.do_RecGmOverRst(QString(), verdictResult(verdict)); });
}

KQ_CHS_FLOW_DEFINE_ALL(TKQIChsGameFlow, I)

// ---- disconnection ------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick)
{
    // The contest side is asked first. Only if it returns false, or no callback is set, does the
    // shared handling run, so one disconnection is not handled twice.
    if (contestDisconnect && contestDisconnect(roomid, usid, usnick))
        return;
    userDisconnected(roomid, usid, usnick);
}

// ---- moves --------------------------------------------------------------------------

void TKQIChsGameFlow::dotrs_IChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime,
                                                 const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
{
    inRoom(roomid, [&](TFrameICHSPlayRoom& r) { r.doother_GoStone(usid, srcpt, dstpt, lefttime, pwchg); });
}

void TKQIChsGameFlow::dts_IChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
{
    inRoom(rmid, [&](TFrameICHSPlayRoom& r) { r.fp_RecMoveStone(srcpt, dstpt, pwchg); });
}
