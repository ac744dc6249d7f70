#pragma once
// The server's Chinese-chess game records of one user (`TDlgCChsUsQPList`): the shared
// user record list with the Chinese-chess columns (red and black).
#include "ccroom/records/CKQCCRecordLists.h"
#include "roomkit/records/CKQChessRecordLists.h"

// What the dialog asks of the main window.
class IKQCChsUserRecordRequests
{
public:
    virtual ~IKQCChsUserRecordRequests() = default;
    virtual void dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void dts_CChsAppUserQPInfo(const QString& qpid) = 0;
};

struct TKQCCUserRecordRows : TKQCCRecordRows
{
    using Requests = IKQCChsUserRecordRequests;
    static QStringList userHeaders(const TKQGOLangDic& L);
    static void askPage(Requests* q, const QString& usid, const QString& usnick, qint32 pgidx)
    {
        q->dts_CChsAppUserQPList(usid, usnick, pgidx);
    }
    static void askRecord(Requests* q, const QString& qpid) { q->dts_CChsAppUserQPInfo(qpid); }
};

class TDlgCChsUsQPList : public TKQChessUserRecordsDlg<TKQCCUserRecordRows>
{
public:
    TDlgCChsUsQPList(TKQRoomHost* host, IKQCChsUserRecordRequests* requests, QWidget* parent = nullptr);
};
