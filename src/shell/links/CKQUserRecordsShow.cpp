#include "shell/links/CKQUserRecordsShow.h"

#include "lobby/CDialogUserInfo.h"
#include "lobby/CFrameHall.h"
#include "resources/CKQGOLangDic.h"
#include "shell/window/CKQZRMForm.h"

namespace KQUserRecordsShow {

void backToCard(TZRMForm& form, TKQUserRecordsDlg* dlg)
{
    QObject::connect(dlg, &QDialog::finished, dlg, [&form] {
        if (TFrameHall* hall = form.hall(); hall && hall->userInfoDialog())
            hall->userInfoDialog()->show();
    });
}

void asking(TKQUserRecordsDlg* dlg, const QString& usid, const QString& usnick, qint32 pgidx)
{
    dlg->set_UserID(usid);
    dlg->set_UserNick(usnick);
    if (pgidx == 0)
        dlg->start_Paging();
}

void pageShown(TZRMForm& form, TKQUserRecordsDlg* dlg, bool first, qsizetype count)
{
    // An empty page ends the list; only an empty first page means there is nothing.
    if (count == 0) {
        if (first)
            form.Show_KQFMsgDlg(form.LANG_DIC().MSG_NOQPLISTINFO);
        return;
    }
    if (!dlg->isVisible())
        form.showDlg_InCenter(dlg);
}

void recordShown(TZRMForm& form, TKQUserRecordsDlg* dlg, QPointer<QDialog>& slot, QDialog* study, const QString& name)
{
    dlg->set_ListEnable(true);
    delete slot.data();
    study->setAttribute(Qt::WA_DeleteOnClose);
    study->setObjectName(name);
    slot = study;
    // Closing the record brings the list back.
    QPointer<TKQUserRecordsDlg> list = dlg;
    QObject::connect(study, &QDialog::finished, dlg, [list] {
        if (!list)
            return;
        list->set_ListEnable(true);
        list->show();
    });
    dlg->hide();
    form.showDlg_InCenter(study);
}

} // namespace KQUserRecordsShow
