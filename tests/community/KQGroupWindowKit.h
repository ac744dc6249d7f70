#pragma once
// What the group window tests share: the shipped dictionary, message boxes that only
// record their text, a sender that records each request as "id param|param|...", and
// members and branches of a sample group.
#include "beans/CKQTrsSendPort.h"
#include "controls/CDialogSysInfoQuery.h"
#include "controls/CKQDlgRpSkinIntface.h"
#include "controls/CKQWrdLabel.h"
#include "protocol/CKQUsGrpInfo.h"
#include "support/KQShippedLang.h"

#include <QStringList>

inline QStringList& kqGroupBoxes()
{
    static QStringList boxes;
    return boxes;
}

inline int kqRecordBox(TDialogSysInfoQuery* box)
{
    kqGroupBoxes() << box->Label_Info->Caption().mid(4);
    return 1;
}

struct TKQRecordingPort : TKQTrsSendPort
{
    QStringList sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override
    {
        sent << QString::number(qint32(id)) + QLatin1Char(' ') + p.join(QLatin1Char('|'));
    }
};

inline KQUsGrp_GUser kqMember(const QString& id, qint32 bch, const QString& role = "100", bool online = true)
{
    KQUsGrp_GUser u;
    u.guser_id = id;
    u.guser_name = id.toUpper();
    u.guser_gunit = bch;
    u.guser_ctype = role;
    u.guser_iscnt = online;
    return u;
}

inline KQUsGrp_GUnit kqBranch(qint32 id, const QString& name, qint32 level = 1)
{
    KQUsGrp_GUnit b;
    b.gunit_id = id;
    b.gunit_name = name;
    b.gunit_level = level;
    return b;
}
