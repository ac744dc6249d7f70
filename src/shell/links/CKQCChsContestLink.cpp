#include "shell/links/CKQCChsContestLink.h"

#include "ccroom/contest/CDlgCtGmFullScrCC.h"
#include "ccroom/records/CDlgCChsQPStudy.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChessContestLinkOfImpl.h"

template class TKQChessContestLinkOf<KQCChsContestLinkGame>;

void TKQCChsContestLink::recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src,
                                 const QPoint& dst)
{
    if (TFmCCZRCntGmRm* r = room(rmid))
        r->dts_RecGoStone(usid, src.x(), src.y(), dst.x(), dst.y(), lefttime);
}
