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
    return QString(KQLang().MSG_VID_TOOLONG)
        .replace(QLatin1String("%1%"), QString::number((bytes + mib - 1) / mib))
        .replace(QLatin1String("%2%"), QString::number(KQ_MAX_FRAME_LENGTH / mib));
}
