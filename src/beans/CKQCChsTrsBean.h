#pragma once
// The Chinese-chess transaction bean's sending half for the play road: game requests
// and their answers, the rule proposals, the start of a game with its drawn colour,
// rematches, the draw by rule, the disconnection time-out, the post-game review, the
// broadcasts, the record lists, the relayed-game console and the lesson board. The
// texts are built by the shared base; this class names the Chinese-chess transactions
// (their shared list in the base).
#include "beans/CKQChsTrsBeanBase.h"
#include "cchess/CKQCCHistory.h"

class TKQCChsTrsBean : public TKQChsTrsBeanOf<TKQCChsTrsBean>
{
public:
    using TKQChsTrsBeanOf::TKQChsTrsBeanOf;
    KQ_CHS_BEAN_GAME(C)

    // ---- the moves: a study move of the review, a commentator's variation move, a move
    // of the relayed-game console ----
    void dts_CChsAppMoveStone_FP(qint32 rmid, const QPoint& srcpt, const QPoint& dstpt)
    {
        reviewMove(rmid, srcpt, dstpt);
    }
    void dts_CCAppBOCMngGoStep(qint32 rmid, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
    {
        bocMove(rmid, QPoint(srcx, srcy), QPoint(dstx, dsty));
    }
    // A move with both clocks after it (red's main time and periods, then black's).
    void dts_CCAppVRGmGoSt(qint32 rmid, const QPoint& src, const QPoint& dst, qint32 rdtm, qint32 rdsct, qint32 bktm,
                           qint32 bksct)
    {
        relayedMove(rmid, src, dst, {}, rdtm, rdsct, bktm, bksct);
    }
};

// The program's one Chinese-chess bean, installed by the main window; none until then.
inline TKQCChsTrsBean* KQCChsTrsBean()
{
    return TKQCChsTrsBean::installed();
}
inline void KQSetCChsTrsBean(TKQCChsTrsBean* bean)
{
    TKQCChsTrsBean::install(bean);
}
