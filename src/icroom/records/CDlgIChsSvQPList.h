#pragma once
// The chess server record list (`TDlgIChsSvQPList`): the chess rooms' shared
// server record list with the chess columns (white and black) and rows.
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQServerRecordsDlg.h"

class TDlgIChsSvQPList : public TKQServerRecordsDlg
{
    Q_OBJECT
public:
    TDlgIChsSvQPList(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent = nullptr);

    // The rows of a page of stored records, and of relayed games or broadcasts.
    using StoredRows = QList<KQIChsQPList_Info>;
    using RelayedRows = QList<KQICVRGmQPList_Info>;

    // A page of stored records of usid: the own list when usid is the own user, else the
    // search list (whose tab is then shown and chosen).
    void add_SgfListInfo(const QString& usid, const QList<KQIChsQPList_Info>& sgflist);
    void add_VRGmQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist);
    void add_BocQPListInfo(const QList<KQICVRGmQPList_Info>& sgflist);

private:
    QList<Row> relayedRows(const QList<KQICVRGmQPList_Info>& sgflist) const;
};
