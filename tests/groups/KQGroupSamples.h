#pragma once
// Members and branches of the sample groups the group model tests build, and the host
// of a group model seen by its creator.
#include "groups/CKQUserGroup.h"
#include "protocol/CKQUsGrpInfo.h"

inline KQUsGrp_GUser kqSampleMember(const QString& id, qint32 bch, const QString& role = "100", qint32 sex = 0)
{
    KQUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_gunit = bch;
    u.guser_ctype = role;
    u.guser_sex = sex;
    return u;
}

inline KQUsGrp_GUnit kqSampleBranch(qint32 id, const QString& name, qint32 level = 1, qint32 chs = 0)
{
    KQUsGrp_GUnit b;
    b.gunit_id = id;
    b.gunit_name = name;
    b.gunit_level = level;
    b.gunit_chstype = chs;
    return b;
}

// The own user is "boss" ("BOSS"), in the group, and the hall lists every member.
inline TKQUserGroup::THost kqBossHost()
{
    return {[](const QString&) { return true; },
            [] { return QStringLiteral("boss"); },
            [] { return QStringLiteral("BOSS"); },
            [] { return true; },
            [](bool) {},
            [] { return QStringLiteral("Default"); }};
}
