#include "shell/links/CKQGoRecordFolder.h"

#include "shell/window/CKQZRMForm.h"

#include <QDir>
#include <QFileDialog>

TKQGoRecordFolder::TKQGoRecordFolder(TZRMForm& form) : m_form(form)
{
    TKQGoRecordHost::set_Host(this);
    TKQChessRecordHost::set_Host(this);
}

TKQGoRecordFolder::~TKQGoRecordFolder()
{
    if (TKQGoRecordHost::host() == this)
        TKQGoRecordHost::set_Host(nullptr);
    if (TKQChessRecordHost::host() == this)
        TKQChessRecordHost::set_Host(nullptr);
}

QString TKQGoRecordFolder::get_QiPuRtPath_Go()
{
    return m_form.get_QiPuRtPath_Go();
}

QString TKQGoRecordFolder::get_QiPuRtPath_CChs()
{
    return m_form.get_QiPuRtPath_CChs();
}

QString TKQGoRecordFolder::get_QiPuRtPath_IChs()
{
    return m_form.get_QiPuRtPath_IChs();
}

QString TKQGoRecordFolder::ask_SaveFileName(const QString& folder, const QString& filter, const QString& defExt,
                                            const QString& proposedName)
{
    QFileDialog dlg(&m_form, QString(), QDir(folder).filePath(proposedName), filter.section(QLatin1Char('|'), 0, 0));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(defExt);
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first() : QString();
}
