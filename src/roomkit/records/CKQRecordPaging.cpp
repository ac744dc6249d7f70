/*
 * Builds the record lists' messages from the language texts, filling in the sizes for a recording
 * that is too long.
 */
#include "roomkit/records/CKQRecordPaging.h"

#include "core/CKQCoreServices.h"
#include "protocol/CKQGONETFrameCutter.h"
#include "resources/CKQGOLangDic.h"

QString KQRecordListNoAnswerText()
{
    return KQLang().MSG_RECLIST_NOANSWER;
}

QString KQRecordingTooLongText(qint64 bytes)
{
    constexpr qint64 mib = 1024 * 1024;
    // Adding mib - 1 rounds up: 10 MiB and one byte gives 101 tenths, shown as 10.1.
    const qint64 tenths = (bytes * 10 + mib - 1) / mib;
    return QString(KQLang().MSG_VID_TOOLONG)
        .replace(QLatin1String("%1%"), QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10))
        .replace(QLatin1String("%2%"), QString::number(KQ_MAX_FRAME_LENGTH / mib));
}
