#pragma once
// The server record lists of the chess rooms, without a window: four lists (the user's
// own stored records, stored records found by a search, relayed-game records and
// broadcast records), each filled page by page; which page a scroll, a search or the
// showing of the dialog asks for, what a page that arrives does to the rows, when a list
// is complete, and which request opens a record. One request of the dialog is under way
// at a time; one that is not answered in time gives the controls back.
#include "roomkit/records/CKQRecordPaging.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace KQServerRecords {

enum List { Own, Search, Relayed, Broadcast, ListCount };

// Search keys, the first value of every list request.
constexpr qint32 KeyOwn = 1001, KeyId = 1002, KeyAll = 1003, KeyName = 1004;
// The key of an entry of the search-key combo (all, by name, by id).
qint32 searchKey(int entry);
// The list that a record type of the type combo searches (0 stored, 1 relayed, 2 broadcast).
List listOfType(int type);

// The request that opens a record of a list for a room.
enum class RecordAsk {
    None,            // nothing is sent
    StoredForReview, // the review room's stored record
    Stored,          // a room's stored record
    RelayedForReview,
    Relayed,
    BroadcastForReview,
};
RecordAsk recordAsk(List list, qint32 rmid);

// A page to ask for.
struct Ask
{
    List list = Own;
    qint32 key = KeyOwn;
    QString text;
    qint32 page = 0;
};

} // namespace KQServerRecords

class TKQServerRecordLists
{
public:
    using List = KQServerRecords::List;
    using Ask = KQServerRecords::Ask;

    // The dialog shown: the first own page, unless it was asked for already and more came,
    // or the own list is complete.
    bool onShow(const QString& ownId, Ask& ask);

    enum class Search { Asked, InputError, OwnTab };
    // The search button with a record type, a key entry and the typed text: the first page
    // of the searched list (which starts again), an input error (an empty text with a key
    // other than "all"), or the own tab (a search by name for one's own nickname).
    Search search(int type, int entry, const QString& text, const QString& ownNick, Ask& ask);

    // The list scrolled to its last row: true with the next page to ask for.
    bool scrolledToEnd(List list, Ask& ask);

    // What a page that arrived does.
    struct Page
    {
        bool replace = false;   // the rows shown go first (a first page)
        bool noRecords = false; // an empty page of a list other than the own one: told
        QList<int> added;       // indexes of the entries to add, in order (known ids skipped)
    };
    Page arrived(List list, const QStringList& ids);

    // A request goes out and the controls wait; the answer (or the time-out) gives them
    // back. timedOut: true when a request was under way.
    void requestSent() { m_inreq = true; }
    void answered() { m_inreq = false; }
    bool timedOut();
    bool inRequest() const { return m_inreq; }

    // The search text and key of a list (the owner of the searched rows' colours).
    const QString& text(List list) const { return m_lists[list].text; }
    qint32 key(List list) const { return m_lists[list].key; }
    const TKQRecordPaging& paging(List list) const { return m_lists[list].paging; }
    bool contains(List list, const QString& id) const { return m_lists[list].ids.contains(id); }
    qsizetype count(List list) const { return m_lists[list].ids.size(); }

private:
    struct State
    {
        TKQRecordPaging paging;
        qint32 key = 0;
        QString text;
        QSet<QString> ids;
        bool asked = false; // a page was ever asked for
    };
    Ask start(List list, qint32 key, const QString& text);

    State m_lists[KQServerRecords::ListCount];
    bool m_inreq = false;
    int m_pending = -1; // the list whose page is under way
};
