/*
 * Decides, without any widget, which page to ask for and what an arriving page does to its list.
 * Each list keeps its own key, text and paging, while m_inreq and m_pending are shared, so one
 * open request blocks new pages for both. start and scrolledToEnd open a request; arrived,
 * answered and timedOut close it.
 */
#include "roomkit/lesson/CKQChessVideoListRules.h"

namespace KQVideoList {
// An index outside 0 to 2, such as a combo's -1 for no selection, counts as "all".
qint32 searchKey(int entry)
{
    static constexpr qint32 keys[] = {KeyAll, KeyNick, KeyId};
    return entry >= 0 && entry < 3 ? keys[entry] : KeyAll;
}
} // namespace KQVideoList

using namespace KQVideoList;

// Overwrites the list's state without a check, so callers test m_inreq first.
TKQChessVideoListRules::Ask TKQChessVideoListRules::start(List list, qint32 key, const QString& text)
{
    State& st = m_lists[list];
    st.key = key;
    st.text = text;
    st.started = true;
    st.paging.start();
    m_inreq = true;
    m_pending = list;
    return Ask{key, text, 0};
}

TKQChessVideoListRules::Search TKQChessVideoListRules::search(int entry, const QString& typed, Ask& ask)
{
    const qint32 key = searchKey(entry);
    const QString text = typed.trimmed();
    if (text.isEmpty() && key != KeyAll)
        return Search::InputError;
    const State& st = m_lists[KQVideoList::Search];
    if (m_inreq || (st.started && st.key == key && st.text == text))
        return Search::Nothing;
    ask = start(KQVideoList::Search, key, text);
    return Search::Asked;
}

bool TKQChessVideoListRules::openType(const QString& typekey, Ask& ask)
{
    const State& st = m_lists[Type];
    if (m_inreq || typekey.isEmpty() || (st.started && st.text == typekey))
        return false;
    ask = start(Type, KeyType, typekey);
    return true;
}

bool TKQChessVideoListRules::scrolledToEnd(List list, Ask& ask)
{
    State& st = m_lists[list];
    if (m_inreq || !st.started || !st.paging.wantsMore())
        return false;
    ask = Ask{st.key, st.text, st.paging.askNext()};
    m_inreq = true;
    m_pending = list;
    return true;
}

// The list follows from the key and not from m_pending: 1000 is the type list, any other key the
// search list.
TKQChessVideoListRules::Page TKQChessVideoListRules::arrived(qint32 srchkey, qsizetype count)
{
    Page p;
    p.list = srchkey == KeyType ? KQVideoList::Type : KQVideoList::Search;
    State& st = m_lists[p.list];
    m_inreq = false;
    m_pending = -1;
    p.replace = st.paging.arrived(count);
    p.noMore = count == 0;
    return p;
}

bool TKQChessVideoListRules::timedOut()
{
    if (!m_inreq)
        return false;
    m_inreq = false;
    // For a recording m_pending is -1, so its time-out leaves both lists' paging alone.
    if (m_pending >= 0) {
        State& st = m_lists[m_pending];
        st.paging.timedOut();
        // A first page that did not come may be asked for again by the same search.
        if (st.paging.page() == 0)
            st.started = false;
    }
    m_pending = -1;
    return true;
}
