#pragma once
// The chess transaction bean's sending half for the play road: game requests
// and their answers, the rule proposals, the start of a game with its drawn colour,
// rematches, the draw by rule, the disconnection time-out, the post-game review, the
// broadcasts, the record lists, the relayed-game console and the lesson board. The
// texts are built by the shared base; this class names the chess transactions
// (their shared list in the base).
#include "beans/CKQChsTrsBeanBase.h"
#include "chess/CKQIChsGameRuleInfo.h"

class TKQIChsTrsBean : public TKQChsTrsBeanOf<TKQIChsTrsBean>
{
public:
    using TKQChsTrsBeanOf::TKQChsTrsBeanOf;
    KQ_CHS_BEAN_GAME(I)

    // ---- the moves: a study move of the review, a commentator's variation move, a move
    // of the relayed-game console ----
    void dts_IChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt, qint32 pwchg)
    {
        reviewMove(rmid, srcpt, dstpt, {num(pwchg)});
    }
    void dts_ICAppBOCMngGoStep(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code)
    {
        bocMove(rmid, src, dst, {num(code)});
    }
    // A move with its promotion code (-1 none) and both clocks after it (white's main time
    // and periods, then black's).
    void dts_ICAppVRGmGoSt(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 code, qint32 wttm, qint32 wtsct,
                           qint32 bktm, qint32 bksct)
    {
        relayedMove(rmid, src, dst, {num(code)}, wttm, wtsct, bktm, bksct);
    }
};

// The program's one chess bean, installed by the main window; none until then.
inline TKQIChsTrsBean* KQIChsTrsBean()
{
    return TKQIChsTrsBean::installed();
}
inline void KQSetIChsTrsBean(TKQIChsTrsBean* bean)
{
    TKQIChsTrsBean::install(bean);
}
