#pragma once
// A stand-in for the main window's part of the chess server record lists: it writes each
// list and record request as one line, and the program's language file for the dialogs.
#include "roomkit/records/CKQServerRecordsDlg.h"

#include <QFile>
#include <QStringList>

struct TKQServerRecordRequestsStandIn : IKQServerRecordRequests
{
    QStringList asked;
    QString nick = QStringLiteral("Me");
    // "list <list> <key> '<text>' <room> <page>"
    void askRecordList(KQServerRecords::List list, qint32 key, const QString& text, qint32 rmid, qint32 page) override
    {
        asked << QStringLiteral("list %1 %2 '%3' %4 %5").arg(int(list)).arg(key).arg(text).arg(rmid).arg(page);
    }
    // "record <ask> <room> <id>"
    void askRecord(KQServerRecords::RecordAsk ask, qint32 rmid, const QString& id) override
    {
        asked << QStringLiteral("record %1 %2 %3").arg(int(ask)).arg(rmid).arg(id);
    }
    QString ownNick() const override { return nick; }
};

// The program's own language file.
inline QString kqProgramLangText()
{
    QFile f(QStringLiteral(KQ_SOURCE_DIR "/assets/lang.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
