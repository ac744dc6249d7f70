#pragma once
// The server's chess game records of one user (`TDlgIChsUsQPList`): the shared user
// record list with the chess columns (white and black).
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQUserRecordsDlg.h"

// What the dialog asks of the main window.
class IKQIChsUserRecordRequests
{
public:
    virtual ~IKQIChsUserRecordRequests() = default;
    virtual void dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void dts_IChsAppUserQPInfo(const QString& qpid) = 0;
};

class TDlgIChsUsQPList : public TKQUserRecordsDlg
{
public:
    TDlgIChsUsQPList(TKQRoomHost* host, IKQIChsUserRecordRequests* requests, QWidget* parent = nullptr);

    // A page arrived: a first page replaces the rows; a short or empty page ends paging.
    void add_SgfListInToLv(const QList<KQIChsQPList_Info>& sgflist);

protected:
    void askPage(const QString& usid, const QString& usnick, qint32 pgidx) override;
    void askRecord(const QString& qpid) override;

private:
    IKQIChsUserRecordRequests* m_requests;
};
