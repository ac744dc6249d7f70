#pragma once
// The server's Chinese-chess game records of one user, page by page as the user scrolls
// (`TDlgCChsUsQPList`); a double click asks for one record, which the main window opens
// in a record study window. While a record or a page is fetched the list waits; an
// answer that never comes gives the list back with a message.
#include "protocol/CKQChsListRecords.h"
#include "roomkit/CKQRecordPaging.h"

#include <QDialog>
#include <QSet>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKQRoomHost;

// What the dialog asks of the main window.
class IKQCChsUserRecordRequests
{
public:
    virtual ~IKQCChsUserRecordRequests() = default;
    virtual void dts_CChsAppUserQPList(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void dts_CChsAppUserQPInfo(const QString& qpid) = 0;
};

class TDlgCChsUsQPList : public QDialog
{
    Q_OBJECT
public:
    TDlgCChsUsQPList(TKQRoomHost* host, IKQCChsUserRecordRequests* requests, QWidget* parent = nullptr);
    ~TDlgCChsUsQPList() override;

    void set_UserID(const QString& usid) { user_id = usid; }
    const QString& get_UserID() const { return user_id; }
    // A non-empty nickname is kept and named in the caption.
    void set_UserNick(const QString& usnick);
    // The first page of the user is asked for: paging starts again.
    void start_Paging();
    // A page arrived: a first page replaces the rows; a short or empty page ends paging.
    void add_SgfListInToLv(const QList<KQCChsQPList_Info>& sgflist);
    void clr_allList();
    void set_ListEnable(bool iseb);
    void set_RequestTimeout(qint32 ms);

    QTreeWidget* listView() const { return LstVw_UserSGF; }
    const TKQRecordPaging& paging() const { return m_paging; }
    void dotrs_ReqMoreSGF();
    void openRow(QTreeWidgetItem* row);

private:
    TKQRoomHost* m_host;
    IKQCChsUserRecordRequests* m_requests;
    QTreeWidget* LstVw_UserSGF = nullptr;
    QString user_id, user_nick;
    TKQRecordPaging m_paging;
    QSet<QString> SSgf_Ids;
    QTimer* m_pageOverdue = nullptr;
    QTimer* m_openOverdue = nullptr;
};
