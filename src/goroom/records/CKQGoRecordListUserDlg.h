#pragma once
// The server's game records of one user (`TDialogUserSGF`), page by page as the user
// scrolls; a double click asks the main window for one record, which it shows in the
// look-on dialog. While a record is fetched the list is disabled; an answer that
// never comes gives the list back with a message.
#include "core/CKQGoLogicInfo.h"

#include <QDialog>
#include <QHash>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKQRoomHost;

// What the dialog asks of the main window.
class TKQGoUserRecordRequests
{
public:
    virtual ~TKQGoUserRecordRequests() = default;
    virtual void dotrs_ReqUserSGFListSingle(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void dotrs_ReqUserSGFInfoSingle(const QString& sgfid) = 0;
};

class TDialogUserSGF : public QDialog
{
    Q_OBJECT
public:
    TDialogUserSGF(TKQRoomHost* host, TKQGoUserRecordRequests* requests, QWidget* parent = nullptr);
    ~TDialogUserSGF() override;

    void set_UserID(const QString& usid) { user_id = usid; }
    // A non-empty nickname is kept and named in the caption.
    void set_UserNick(const QString& usnick);
    // Page 0 starts the paging again.
    void set_PageIndex(qint32 pgidx);
    void add_SgfListInfo(const QList<KQGoSGF_Info>& sgflist);
    void clr_allList();
    void set_ListEnable(bool iseb);
    void set_RequestTimeout(qint32 ms);

    QTreeWidget* listView() const { return LstVw_UserSGF; }
    bool is_Enough() const { return is_enough; }
    bool is_InRequest() const { return is_inreq; }
    void dotrs_ReqMoreSGF();
    void openRow(QTreeWidgetItem* row);

private:
    QColor get_ItemFontColor(const KQGoSGF_Info& info) const;

    TKQRoomHost* m_host;
    TKQGoUserRecordRequests* m_requests;
    QTreeWidget* LstVw_UserSGF = nullptr;
    QString user_id, user_nick;
    qint32 page_index = 0;
    bool is_enough = false;
    bool is_inreq = false;
    QHash<QString, KQGoSGF_Info> SSgf_ListMap;
    QTimer* m_overdue = nullptr;
};
