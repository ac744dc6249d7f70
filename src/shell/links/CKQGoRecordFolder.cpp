/*
 * Tells finished games where their records go by asking the window host for the folder on each
 * call, and runs the save dialog for them. One object fills both record host slots from
 * construction to destruction.
 */
#include "shell/links/CKQGoRecordFolder.h"

#include <QDir>
#include <QFileDialog>

TKQGoRecordFolder::TKQGoRecordFolder(IKQRecordFolderHost& host) : m_host(host)
{
    TKQGoRecordHost::set_Host(this);
    TKQChessRecordHost::set_Host(this);
}

TKQGoRecordFolder::~TKQGoRecordFolder()
{
    // A slot is cleared only while it still points here, so a host registered later stays in
    // place.
    if (TKQGoRecordHost::host() == this)
        TKQGoRecordHost::set_Host(nullptr);
    if (TKQChessRecordHost::host() == this)
        TKQChessRecordHost::set_Host(nullptr);
}

QString TKQGoRecordFolder::get_QiPuRtPath_Go()
{
    return m_host.goRecordsFolder();
}

QString TKQGoRecordFolder::get_QiPuRtPath_CChs()
{
    return m_host.cchsRecordsFolder();
}

QString TKQGoRecordFolder::get_QiPuRtPath_IChs()
{
    return m_host.ichsRecordsFolder();
}

QString TKQGoRecordFolder::ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                                            const QString& proposedName)
{
    // QDir::filePath returns an absolute proposedName unchanged, so folder counts only for a
    // relative one.
    QFileDialog dlg(m_host.dialogParent(), QString(), QDir(folder).filePath(proposedName),
                    filter.section(QLatin1Char('|'), 0, 0));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(defExt);
    // Cancelling gives an empty string.
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
}
