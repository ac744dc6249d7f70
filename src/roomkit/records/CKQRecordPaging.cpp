#include "roomkit/records/CKQRecordPaging.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

QString KQRecordListNoAnswerText()
{
    return KQLang().MSG_RECLIST_NOANSWER;
}
