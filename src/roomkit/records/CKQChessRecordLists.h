#pragma once
// The server record list and a user's record list of a chess game over the game's record
// rows R, a struct of static members:
//   Stored, Relayed        the list entries of a stored game and of a relayed game or broadcast;
//   id(s), texts(s)        a stored game's id and its columns after the empty first one;
//   outcome(usid, s)       the stored game's outcome for usid (1 won, 3 a draw, 2 otherwise);
//   relayedTexts(r)        a relayed game's id (r's first column) and columns;
//   serverTexts(L)         the server list's caption, columns and search field;
//   userHeaders(L)         the user list's columns;
//   Requests, askPage(q, usid, usnick, pgidx), askRecord(q, qpid)  what the user list asks
//                          of the main window.
#include "resources/CKQGOLangDic.h"
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/records/CKQServerRecordsDlg.h"
#include "roomkit/records/CKQUserRecordsDlg.h"

template <class R>
class TKQChessServerRecordsDlg : public TKQServerRecordsDlg
{
public:
    // The rows of a page of stored records, and of relayed games or broadcasts.
    using StoredRows = QList<typename R::Stored>;
    using RelayedRows = QList<typename R::Relayed>;

    TKQChessServerRecordsDlg(TKQRoomHost* host, IKQServerRecordRequests* requests, QWidget* parent)
        : TKQServerRecordsDlg(host, requests, R::serverTexts(host->LANG_DIC()), parent)
    {}

    // A page of stored records of usid: the own list when usid is the own user, else the
    // search list (whose tab is then shown and chosen).
    void add_SgfListInfo(const QString& usid, const StoredRows& sgflist)
    {
        const QString owner = usid == ownId() ? usid : ownerOf(KQServerRecords::Search);
        QList<Row> rows;
        for (const typename R::Stored& info : sgflist)
            rows.append({R::id(info), R::texts(info), KQUserRecordRows::colour(R::outcome(owner, info))});
        add_StoredPage(usid, rows);
    }
    void add_VRGmQPListInfo(const RelayedRows& sgflist)
    {
        add_RelayedPage(KQServerRecords::Relayed, relayedRows(sgflist));
    }
    void add_BocQPListInfo(const RelayedRows& sgflist)
    {
        add_RelayedPage(KQServerRecords::Broadcast, relayedRows(sgflist));
    }

private:
    static QList<Row> relayedRows(const RelayedRows& sgflist)
    {
        QList<Row> rows;
        for (const typename R::Relayed& info : sgflist) {
            const QStringList texts = R::relayedTexts(info);
            rows.append({texts.first(), texts, PlainText});
        }
        return rows;
    }
};

template <class R>
class TKQChessUserRecordsDlg : public TKQUserRecordsDlg
{
public:
    TKQChessUserRecordsDlg(TKQRoomHost* host, const QString& name, typename R::Requests* requests, QWidget* parent)
        : TKQUserRecordsDlg(host, name, R::userHeaders(host->LANG_DIC()), parent)
        , m_requests(requests)
    {}

    // A page arrived: a first page replaces the rows; a short or empty page ends paging.
    void add_SgfListInToLv(const QList<typename R::Stored>& sgflist)
    {
        QList<Row> rows;
        for (const typename R::Stored& info : sgflist)
            rows.append({R::id(info), R::texts(info), KQUserRecordRows::colour(R::outcome(get_UserID(), info))});
        add_Rows(rows);
    }

protected:
    void askPage(const QString& usid, const QString& usnick, qint32 pgidx) override
    {
        R::askPage(m_requests, usid, usnick, pgidx);
    }
    void askRecord(const QString& qpid) override { R::askRecord(m_requests, qpid); }

private:
    typename R::Requests* m_requests;
};
