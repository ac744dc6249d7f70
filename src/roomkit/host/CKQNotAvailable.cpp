/*
 * Both tell and log pass the operation name through remember into one shared list; only tell then
 * shows the message box.
 */
#include "roomkit/host/CKQNotAvailable.h"

#include "core/CKQCoreServices.h"
#include "resources/CKQGOLangDic.h"

namespace {
QStringList& notServed()
{
    static QStringList list;
    return list;
}

void remember(const char* operation)
{
    QStringList& list = notServed();
    list << QString::fromLatin1(operation);
    // Names may repeat; a 101st entry pushes out the first.
    while (list.size() > 100)
        list.removeFirst();
    qInfo("KQGo: %s is not available in this version", operation);
}
} // namespace

void TKQNotAvailable::tell(const char* operation)
{
    // Recorded first, so the entry exists before the box appears.
    remember(operation);
    KQCoreSvc().Show_KQFMsgDlg(text());
}

void TKQNotAvailable::log(const char* operation)
{
    remember(operation);
}

QStringList TKQNotAvailable::history()
{
    return notServed();
}

QString TKQNotAvailable::text()
{
    return KQLang().MSG_NOTAVAILABLE;
}
