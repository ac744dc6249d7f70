#pragma once
// The server's Chinese-chess game records of one user (`TDlgCChsUsQPList`): the shared
// user record list with the Chinese-chess columns (red and black).
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQUserRecordsDlg.h"

// What the dialog asks of the main window.
class IKQCChsUserRecordRequests
{
public:
    virtual ~IKQCChsUserRecordRequests() = default;
    virtual void dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void dts_CChsAppUserQPInfo(const QString& qpid) = 0;
};

class TDlgCChsUsQPList : public TKQUserRecordsDlg
{
public:
    TDlgCChsUsQPList(TKQRoomHost* host, IKQCChsUserRecordRequests* requests, QWidget* parent = nullptr);

    // A page arrived: a first page replaces the rows; a short or empty page ends paging.
    void add_SgfListInToLv(const QList<KQCChsQPList_Info>& sgflist);

protected:
    void askPage(const QString& usid, const QString& usnick, qint32 pgidx) override;
    void askRecord(const QString& qpid) override;

private:
    IKQCChsUserRecordRequests* m_requests;
};
