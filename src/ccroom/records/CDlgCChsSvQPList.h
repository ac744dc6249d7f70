#pragma once
// The Chinese-chess server record list (`TDlgCChsSvQPList`): the chess rooms' shared
// server record list with the Chinese-chess columns (red and black) and rows.
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQServerRecordsDlg.h"

class TDlgCChsSvQPList : public TKQServerRecordsDlg
{
    Q_OBJECT
public:
    TDlgCChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);

    // The rows of a page of stored records, and of relayed games or broadcasts.
    using StoredRows = QList<KQCChsQPList_Info>;
    using RelayedRows = QList<KQCCVRGmQPList_Info>;

    // A page of stored records of usid: the own list when usid is the own user, else the
    // search list (whose tab is then shown and chosen).
    void add_SgfListInfo(const QString& usid, const QList<KQCChsQPList_Info>& sgflist);
    void add_VRGmQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist);
    void add_BocQPListInfo(const QList<KQCCVRGmQPList_Info>& sgflist);

private:
    QList<Row> relayedRows(const QList<KQCCVRGmQPList_Info>& sgflist) const;
};
