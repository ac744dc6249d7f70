#pragma once
// How the main window shows a user's record list of either chess game and the record
// opened from it: the list is made once and brings the user card back when it closes;
// a page shows the list (an empty first page only tells that there is nothing); a record
// replaces the study window opened before it, hides the list while it is open and
// brings the list back when it closes.
#include "roomkit/records/CKQUserRecordsDlg.h"

#include <QPointer>
#include <functional>

class TKQRoomHost;

namespace KQUserRecordsShow {

// A newly made list dialog of any game: closing it brings back the user card it came from
// (card gives it, or none).
void backToCard(std::function<QWidget*()> card, QDialog* dlg);
// A page of the user is asked for; page 0 starts the paging again.
void asking(TKQUserRecordsDlg* dlg, const QString& usid, const QString& usnick, qint32 pgidx);
// After a page of count entries was added (first: it was the first page).
void pageShown(TKQRoomHost& host, TKQUserRecordsDlg* dlg, bool first, qsizetype count);
// The study window made for a record that arrived, named name: shown instead of the
// list and instead of the study window before it (slot).
void recordShown(TKQRoomHost& host, TKQUserRecordsDlg* dlg, QPointer<QDialog>& slot, QDialog* study,
                 const QString& name);

} // namespace KQUserRecordsShow
