/*
 * Links the record list, the user card it came from and the study window of an opened record
 * through their finished signals, so that closing one window brings back the one before it.
 */
#include "shell/links/CKQUserRecordsShow.h"

#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"

namespace KQUserRecordsShow {

void backToCard(std::function<QWidget*()> card, QDialog* dlg)
{
    // card is called when the dialog closes, not now, so it can answer none if the card has gone
    // by then.
    QObject::connect(dlg, &QDialog::finished, dlg, [card = std::move(card)] {
        if (QWidget* c = card())
            c->show();
    });
}

void asking(TKQUserRecordsDlg* dlg, const QString& usid, const QString& usnick, qint32 pgidx)
{
    dlg->set_UserID(usid);
    dlg->set_UserNick(usnick);
    if (pgidx == 0)
        dlg->start_Paging();
}

void pageShown(TKQRoomHost& host, TKQUserRecordsDlg* dlg, bool first, qsizetype count)
{
    // An empty page ends the list; only an empty first page means there is nothing.
    if (count == 0) {
        if (first)
            host.Show_KQFMsgDlg(host.LANG_DIC().MSG_NOQPLISTINFO);
        return;
    }
    // A list already on screen is not centred again when later pages arrive.
    if (!dlg->isVisible())
        host.showDlg_InCenter(dlg);
}

void recordShown(TKQRoomHost& host, TKQUserRecordsDlg* dlg, QPointer<QDialog>& slot, QDialog* study,
                 const QString& name)
{
    dlg->set_ListEnable(true);
    // Deleting clears the QPointer, and a null slot is harmless here. The slot must be emptied
    // before it takes the new window, or the old one would be lost track of.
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
    host.showDlg_InCenter(study);
}

} // namespace KQUserRecordsShow
