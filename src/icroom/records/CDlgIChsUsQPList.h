#pragma once
// The server's chess game records of one user (`TDlgIChsUsQPList`): the shared user
// record list with the chess columns (white and black).
#include "icroom/records/CKQICRecordRows.h"
#include "roomkit/records/CKQChessRecordLists.h"

// What the dialog asks of the main window.
class IKQIChsUserRecordRequests
{
public:
    virtual ~IKQIChsUserRecordRequests() = default;
    virtual void dts_IChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void dts_IChsAppUserQPInfo(const QString& qpid) = 0;
};

struct TKQICUserRecordRows : TKQICRecordRows
{
    using Requests = IKQIChsUserRecordRequests;
    static QStringList userHeaders(const TKQGOLangDic& L);
    static void askPage(Requests* q, const QString& usid, const QString& usnick, qint32 pgidx)
    {
        q->dts_IChsAppUserQPList(usid, usnick, pgidx);
    }
    static void askRecord(Requests* q, const QString& qpid) { q->dts_IChsAppUserQPInfo(qpid); }
};

class TDlgIChsUsQPList : public TKQChessUserRecordsDlg<TKQICUserRecordRows>
{
public:
    TDlgIChsUsQPList(TKQRoomHost* host, IKQIChsUserRecordRequests* requests, QWidget* parent = nullptr);
};
