#include "area/CKQZRGrpRgsNotice.h"

#include "contest/CKQZRContestOBJ.h"

bool TKQZRGrpRgsNotice::shown(bool remindSetting, const QStringList& registered, const QString& ownid)
{
    return remindSetting && !ownid.isEmpty() && registered.contains(ownid);
}

QString TKQZRGrpRgsNotice::closeCaption(int secondsLeft)
{
    return kqCntText("CAP_CLOSE") + QStringLiteral(" (  ") + QString::number(secondsLeft) + QStringLiteral("  )");
}

TKQZRGrpRgsNotice::TOutcome TKQZRGrpRgsNotice::outcome(bool ok, bool keepNotice, bool acceptGroupContests,
                                                       bool acceptedBefore)
{
    if (!ok || (keepNotice && acceptGroupContests))
        return {};
    return {true, keepNotice, acceptGroupContests, acceptGroupContests != acceptedBefore};
}
