/*
 * Keeps the state of the four record lists and decides which page is asked for next. Showing,
 * searching and scrolling fill an Ask for the caller to send and set m_inreq, which holds back
 * further pages until arrived, answered or timedOut clears it. search() does not test that flag
 * itself, so its caller must.
 */
#include "roomkit/records/CKQServerRecordLists.h"

namespace KQServerRecords {

qint32 searchKey(int entry)
{
    static const qint32 keys[] = {KeyAll, KeyName, KeyId};
    return entry >= 0 && entry < int(std::size(keys)) ? keys[entry] : KeyAll;
}

List listOfType(int type)
{
    switch (type) {
    case 1:
        return Relayed;
    case 2:
        return Broadcast;
    default:
        return Search;
    }
}

RecordAsk recordAsk(List list, qint32 rmid)
{
    // A negative room id stands for the review room; a broadcast record opens there but not in an
    // ordinary room.
    const bool review = rmid < 0;
    switch (list) {
    case Own:
    case Search:
        return review ? RecordAsk::StoredForReview : RecordAsk::Stored;
    case Relayed:
        return review ? RecordAsk::RelayedForReview : RecordAsk::Relayed;
    case Broadcast:
        return review ? RecordAsk::BroadcastForReview : RecordAsk::None;
    default:
        return RecordAsk::None;
    }
}

} // namespace KQServerRecords

using namespace KQServerRecords;

TKQServerRecordLists::Ask TKQServerRecordLists::start(List list, qint32 key, const QString& text)
{
    State& s = m_lists[list];
    s.paging.start();
    // Key and text are kept so that later pages repeat the same query.
    s.key = key;
    s.text = text;
    s.asked = true;
    m_pending = list;
    m_inreq = true;
    return Ask{list, key, text, 0};
}

bool TKQServerRecordLists::onShow(const QString& ownId, Ask& ask)
{
    const State& own = m_lists[Own];
    // With only page 0 asked for and not complete, showing the dialog asks for page 0 again and so
    // refreshes it. Once a later page was asked for, the rows stay.
    if (m_inreq || own.paging.enough() || (own.asked && own.paging.page() > 0))
        return false;
    ask = start(Own, KeyOwn, ownId);
    return true;
}

TKQServerRecordLists::Search TKQServerRecordLists::search(int type, int entry, const QString& text,
                                                          const QString& ownNick, Ask& ask)
{
    const qint32 key = searchKey(entry);
    if (text.isEmpty() && key != KeyAll)
        return Search::InputError;
    const List list = listOfType(type);
    // Returns before any state changes, so the searched list keeps its ids and its paging.
    if (list == KQServerRecords::Search && key == KeyName && !ownNick.isEmpty() && text == ownNick)
        return Search::OwnTab;
    // The dialog clears its rows as soon as the search is asked, so the ids must go now too, not
    // when the answer comes.
    m_lists[list].ids.clear();
    ask = start(list, key, text);
    return Search::Asked;
}

bool TKQServerRecordLists::scrolledToEnd(List list, Ask& ask)
{
    State& s = m_lists[list];
    if (m_inreq || !s.asked || !s.paging.wantsMore())
        return false;
    m_inreq = true;
    m_pending = list;
    ask = Ask{list, s.key, s.text, s.paging.askNext()};
    return true;
}

TKQServerRecordLists::Page TKQServerRecordLists::arrived(List list, const QStringList& ids)
{
    State& s = m_lists[list];
    Page page;
    m_inreq = false;
    if (m_pending == list)
        m_pending = -1;
    // The count includes known ids: 28 entries of which 3 are already listed still make a full
    // page, and paging goes on.
    page.replace = s.paging.arrived(ids.size());
    if (page.replace)
        s.ids.clear();
    page.noRecords = ids.isEmpty() && list != Own;
    for (int i = 0; i < ids.size(); ++i) {
        // Ids are inserted as the loop runs, so a repeat within the same page is dropped as well.
        if (s.ids.contains(ids[i]))
            continue;
        s.ids.insert(ids[i]);
        page.added << i;
    }
    return page;
}

bool TKQServerRecordLists::timedOut()
{
    if (!m_inreq)
        return false;
    m_inreq = false;
    // If page 2 timed out, the next scroll asks for page 2 again. With m_pending at -1, as when a
    // record is being opened, no list's paging changes.
    if (m_pending >= 0)
        m_lists[m_pending].paging.timedOut();
    m_pending = -1;
    return true;
}
