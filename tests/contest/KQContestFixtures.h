#pragma once
// Small records for the contest tests.
#include "contest/CKQZRContestInfo.h"

// A registrant of a custom contest: nickname the upper-case id, on side "1" to "4".
inline TKQZRCsmCntUserInfo kqRegistrant(const QString& id, const QString& side)
{
    TKQZRCsmCntUserInfo u;
    u.csmctuser_id = id;
    u.csmctuser_nick = id.toUpper();
    u.csmctuser_appwhich = side;
    return u;
}
