#include "shell/links/CKQIChsContestLink.h"

#include "icroom/contest/CDlgCtGmFullScrIC.h"
#include "icroom/records/CDlgIChsQPStudy.h"
#include "session/CKQSession.h"
#include "shell/links/CKQChessContestLinkOfImpl.h"

template class TKQChessContestLinkOf<KQIChsContestLinkGame>;

void TKQIChsContestLink::recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src,
                                 const QPoint& dst, qint32 code)
{
    // A move for a room that is not a chess contest room is dropped.
    if (TFmICZRCntGmRm* r = room(rmid))
        r->dts_RecGoStone(usid, src.x(), src.y(), dst.x(), dst.y(), code, lefttime);
}
