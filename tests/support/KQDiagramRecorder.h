// Where a study window posts diagrams, recorded: each post as one line with its kind
// ("room" or "post"), its destination, its game, its note (line breaks as "|") and
// whether it holds a position.
#pragma once

#include "core/CKQZerinSmcDgm.h"
#include "roomkit/host/CKQDiagramSender.h"

#include <QStringList>

struct TKQDiagramRecorder : IKQDiagramSender
{
    QStringList posts;
    qint32 group = 0;
    void dts_SdSmcDgm(qint32 rmid, const TKQZerinSmcDgm& d) override { posts << line("room", rmid, d); }
    void dSnd_HGpSmcDgm(qint32 todest, const TKQZerinSmcDgm& d) override { posts << line("post", todest, d); }
    qint32 ownGroupId() const override { return group; }
    static QString line(const char* kind, qint32 to, const TKQZerinSmcDgm& d)
    {
        return QStringLiteral("%1 %2 type=%3 note=%4 position=%5")
            .arg(QLatin1String(kind))
            .arg(to)
            .arg(d.sdgm_chstype)
            .arg(QString(d.sdgm_note).replace(QLatin1String("\r\n"), QLatin1String("|")))
            .arg(d.sdgm_qpinfo.isEmpty() ? QStringLiteral("none") : QStringLiteral("some"));
    }
};
