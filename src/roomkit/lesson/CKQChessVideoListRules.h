#pragma once
// The recorded-lesson lists of both chess games, without a window: the list by type and
// the list of a keyword search, each filled page by page; which page a search, a type or
// a scroll to the end asks for, what a page that arrives does (the first page replaces
// the rows, a page shorter than a full one, an empty one too, ends its list), and the one
// request under way at a time, which gives the controls back when its answer or its
// time-out comes.
#include "roomkit/records/CKQRecordPaging.h"

#include <QString>

namespace KQVideoList {
enum List { Type, Search, ListCount };
// Search keys, the first value of a list request.
constexpr qint32 KeyType = 1000, KeyId = 1002, KeyAll = 1003, KeyNick = 1004;
// The key of an entry of the search-key combo (all, by uploader, by id).
qint32 searchKey(int entry);
// A page to ask for.
struct Ask
{
    qint32 key = KeyAll;
    QString text;
    qint32 page = 0;
    bool operator==(const Ask&) const = default;
};
} // namespace KQVideoList

class TKQChessVideoListRules
{
public:
    using List = KQVideoList::List;
    using Ask = KQVideoList::Ask;

    enum class Search { Asked, InputError, Nothing };
    // The search button with a key entry and the typed text (trimmed here): the first
    // page of a new search; an input error (an empty text with a key other than "all");
    // nothing for the current search again or while a request is under way.
    Search search(int entry, const QString& text, Ask& ask);
    // A type chosen in the tree: the first page of its list; false for the current
    // type, an empty key or while a request is under way.
    bool openType(const QString& typekey, Ask& ask);
    // The list scrolled to its end: true with the next page to ask for.
    bool scrolledToEnd(List list, Ask& ask);

    // What a page that arrived for key srchkey does.
    struct Page
    {
        List list = KQVideoList::Search;
        bool replace = false; // the rows shown go first (a first page)
        bool noMore = false;  // an empty page: told, and the list is complete
    };
    Page arrived(qint32 srchkey, qsizetype count);

    // A recording is asked for (the controls wait until it comes or the time-out).
    void recordingAsked()
    {
        m_inreq = true;
        m_pending = -1;
    }
    // The answer (a recording) gives the controls back.
    void answered() { m_inreq = false; }
    // The time-out: true when a request was under way (then told, controls given back).
    bool timedOut();
    bool inRequest() const { return m_inreq; }
    const TKQRecordPaging& paging(List list) const { return m_lists[list].paging; }
    const QString& text(List list) const { return m_lists[list].text; }
    qint32 key(List list) const { return m_lists[list].key; }

private:
    struct State
    {
        TKQRecordPaging paging;
        qint32 key = 0;
        QString text;
        bool started = false;
    };
    Ask start(List list, qint32 key, const QString& text);

    State m_lists[KQVideoList::ListCount];
    bool m_inreq = false;
    int m_pending = -1; // the list whose page is under way
};
