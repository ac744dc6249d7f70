/*
 * Checks two typed group ids and decides what confirming them does. The result of checkIds() is
 * passed to confirm(), which relies on its ok flag before it looks at the ids. Nothing is sent
 * here: the caller gets a kind with either a message or the request's values.
 */
#include "contest/CKQZRCsmLmtRules.h"

#include "contest/CKQZRContestOBJ.h"

TKQZRCsmLmtRules::TIds TKQZRCsmLmtRules::checkIds(const QString& text1, const QString& text2,
                                                  const std::function<QString(qint32)>& groupName)
{
    TIds r;
    // Returns a copy of r as filled so far: ok stays false and both ids stay 0, but a name already
    // found goes along.
    const auto refuse = [&](const QString& what) {
        r.errmsg = kqCntFill("ZRCSMCT_MNG_GPIDERR", {what});
        return r;
    };
    // Both texts must read as numbers before a group is looked up, so a bad second id is reported
    // ahead of an unknown first group.
    bool ok1 = false, ok2 = false;
    const qint32 id1 = text1.trimmed().toInt(&ok1);
    if (!ok1)
        return refuse(text1.trimmed());
    const qint32 id2 = text2.trimmed().toInt(&ok2);
    if (!ok2)
        return refuse(text2.trimmed());
    r.name1 = groupName ? groupName(id1) : QString();
    if (r.name1.isEmpty())
        return refuse(text1);
    r.name2 = groupName ? groupName(id2) : QString();
    if (r.name2.isEmpty())
        return refuse(text2);
    r.ok = true;
    r.gpid1 = id1;
    r.gpid2 = id2;
    return r;
}

TKQZRCsmLmtRules::TConfirm TKQZRCsmLmtRules::confirm(qint32 orivdst, const QString& cntid, qint32 origpid1,
                                                     qint32 origpid2, bool includeVd, const TIds& ids)
{
    TConfirm c;
    if (orivdst < 0 || cntid.isEmpty()) {
        c.kind = TConfirm::LostData;
        c.text = kqCntText("USGP_CNT_SCRDATALOSE");
        return c;
    }
    // The kind is Refused from the start, so the refusals set only their text.
    if (!ids.ok) {
        c.text = ids.errmsg;
        return c;
    }
    // Compared side by side: with 5 and 7 before, 7 and 5 count as a change.
    if (ids.gpid1 == origpid1 && ids.gpid2 == origpid2) {
        c.text = kqCntText("ZRCSMCT_MNG_RGSREQ");
        return c;
    }
    // One group on both sides is refused only if the resulting operation mark would be 1.
    if (ids.gpid1 == ids.gpid2 && (includeVd || orivdst == 1)) {
        c.text = kqCntText("ZRCSMCT_MNG_VDGPEQ");
        return c;
    }
    c.kind = TConfirm::Send;
    c.opemark = includeVd ? 1 : orivdst;
    c.gpids = {ids.gpid1, ids.gpid2};
    return c;
}
