#pragma once
// The server's game records of one user, page by page as the user scrolls, shared by the
// record lists of the two chess games; a double click asks for one record, which the main
// window opens in a record study window. While a record or a page is fetched the list
// waits; an answer that never comes gives the list back with a message. The game's list
// says how its entries read and sends the requests.
#include "roomkit/records/CKQRecordPaging.h"

#include <QColor>
#include <QDialog>
#include <QSet>
#include <QStringList>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKQRoomHost;

class TKQUserRecordsDlg : public QDialog
{
public:
    // One row: the record id, the column texts after the empty first one (the id first),
    // and the colour of the result (0x00BBGGRR; -1 for the system's grey text).
    struct Row
    {
        QString id;
        QStringList texts;
        qint64 bgr = -1;
    };

    // headers: the column captions after the empty first one.
    TKQUserRecordsDlg(TKQRoomHost* host, const QString& name, const QStringList& headers, QWidget* parent = nullptr);
    ~TKQUserRecordsDlg() override;

    void set_UserID(const QString& usid) { user_id = usid; }
    const QString& get_UserID() const { return user_id; }
    // A non-empty nickname is kept and named in the caption.
    void set_UserNick(const QString& usnick);
    // The first page of the user is asked for: paging starts again.
    void start_Paging();
    void clr_allList();
    void set_ListEnable(bool iseb);
    void set_RequestTimeout(qint32 ms);

    QTreeWidget* listView() const { return LstVw_UserSGF; }
    const TKQRecordPaging& paging() const { return m_paging; }
    void dotrs_ReqMoreSGF();
    void openRow(QTreeWidgetItem* row);

protected:
    // A page arrived: a first page replaces the rows; a short or empty page ends paging.
    void add_Rows(const QList<Row>& rows);
    virtual void askPage(const QString& usid, const QString& usnick, qint32 pgidx) = 0;
    virtual void askRecord(const QString& qpid) = 0;

private:
    TKQRoomHost* m_host;
    QTreeWidget* LstVw_UserSGF = nullptr;
    QString user_id, user_nick;
    TKQRecordPaging m_paging;
    QSet<QString> SSgf_Ids;
    QTimer* m_pageOverdue = nullptr;
    QTimer* m_openOverdue = nullptr;
};

namespace KQUserRecordRows {
// The outcome for usid of a game whose result for black is bkresult (1 black won, 3 a
// draw, 2 otherwise): 1 usid won, 3 a draw, 2 otherwise (and for no user).
int outcome(const QString& usid, const QString& bkuserid, int bkresult);
// The row colour of an outcome (0x00BBGGRR): maroon for a win, blue for a draw, -1 for
// the system's grey text otherwise.
qint64 colour(int outcome);
// The colour a row is drawn in: 0x00BBGGRR as it is; -1 the grey of grey text, as dark as
// the grey text of the platform's list views (109, 109, 109), which reads on a white list
// where the palette's disabled text is too pale to; PlainText (-2) the list's own text.
QColor textColour(qint64 bgr, const QColor& listText);
} // namespace KQUserRecordRows
