/*
 * Adapts the shared chess game flow to Chinese chess. Macros generate the handlers both games have
 * in common, while the handlers written out here look up the play room by number through inRoom
 * and pass the message on to it.
 */
#include "shell/links/CKQCChsGameFlow.h"

#include "beans/CKQCChsTrsBean.h"
#include "ccroom/play/CKQFrameCCHSPlayRoom.h"
#include "core/CKQGoUserInfo.h"
#include "resources/CKQGOLangDic.h"

// ---- what sets this game apart --------------------------------------------------------

KQ_CHS_FLOW_GAME_DEFINE(KQCChsFlowGame, C)

template <class Nav>
void KQCChsFlowGame::navTo(Room& room, Nav nav, qint32)
{
    // The room steps from its own position.
    room.fp_Nav(nav, true);
}

TKQCChsGameFlow::TKQCChsGameFlow(IKQCChsGameFlowHost& host, TKQCChsTrsBean& bean) : TKQChessGameFlowBase(host, bean) {}

TKQCChsGameFlow::~TKQCChsGameFlow() = default;

KQ_CHS_FLOW_DEFINE_ALL(TKQCChsGameFlow, C)

// ---- disconnection ------------------------------------------------------------------

void TKQCChsGameFlow::dotrs_CChsSNDisConnect(qint32 roomid, const QString& usid, const QString& usnick)
{
    userDisconnected(roomid, usid, usnick);
}

// ---- a manager's verdict and moves --------------------------------------------------

bool TKQCChsGameFlow::dts_CChsGMRMNtMngResult(qint32 rmid, qint32 resid)
{
    // Stays false unless inRoom runs the callback, which is how the caller learns that no such
    // play room exists. The callback captures locals by reference, so it must run before inRoom
    // returns.
    bool found = false;
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) {
        found = true;
        r.do_RecGmOverRst(QString(), KQCCPlayRules::verdictResult(resid));
    });
    return found;
}

void TKQCChsGameFlow::dotrs_CChsGMGoStoneByOther(const QString& usid, qint32 roomid, qint32 lefttime,
                                                 const QPoint& srcpt, const QPoint& dstpt)
{
    // The user's own move is dropped before the room lookup; only another player's move reaches
    // doother_GoStone.
    if (isOwn(usid))
        return;
    inRoom(roomid, [&](TFrameCCHSPlayRoom& r) { r.doother_GoStone(usid, srcpt, dstpt, lefttime); });
}

// This message carries no user id, so unlike the handler above it cannot filter out own moves.
void TKQCChsGameFlow::dts_CChsRecMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt)
{
    inRoom(rmid, [&](TFrameCCHSPlayRoom& r) { r.fp_RecMoveStone(srcpt, dstpt); });
}
