/*
 * Looks a contest game up by id in the area's model and words it with the contest texts, falling
 * back when area or game is unknown.
 */
#include "shell/links/CKQContestGameNotes.h"

#include "contest/CKQZRGameTexts.h"
#include "shell/links/CKQContestLink.h"

namespace KQContestGameNotes {

QString gameLine(TKQContestLink* area, const QString& gmid)
{
    if (area) {
        TKQZRCntGmMng& mng = area->model().ZRCnt_Mng;
        // A null result, for an id the list does not hold, falls through to the id-only line.
        if (TKQZRGameInfo* g = mng.cntlistmng.get_GameInfo(gmid))
            return get_GmCntInfo(*g, mng);
    }
    return TKQZRGameInfo::get_GmShowStr(gmid);
}

QString standOffNote(TKQContestLink* area, const QString& gmid, bool isaddgm)
{
    if (area) {
        TKQZRCntGmMng& mng = area->model().ZRCnt_Mng;
        if (TKQZRGameInfo* g = mng.cntlistmng.get_GameInfo(gmid))
            return get_GmStdOff_OpeShowStr(*g, mng, isaddgm);
    }
    return {};
}

} // namespace KQContestGameNotes
