// The rules of the chess rooms' server record lists: what a search asks for (or refuses),
// which page a scroll asks for, what an arriving page does to the rows (a first page
// replaces them, known ids are skipped, an empty page ends the list and is told), a
// request that is never answered, and which request opens a record for which room.
#include "roomkit/records/CKQServerRecordLists.h"

#include <gtest/gtest.h>

using namespace KQServerRecords;

namespace {
QStringList ids(int from, int count)
{
    QStringList out;
    for (int i = from; i < from + count; ++i)
        out << QStringLiteral("R%1").arg(i);
    return out;
}
} // namespace

TEST(ServerRecordLists, Searches)
{
    using S = TKQServerRecordLists::Search;
    struct Case
    {
        const char* name;
        int type, entry;
        const char* text;
        S outcome;
        List list;
        qint32 key;
    };
    const Case cases[] = {
        {"all stored records with no text", 0, 0, "", S::Asked, Search, KeyAll},
        {"by nickname needs a text", 0, 1, "", S::InputError, Search, 0},
        {"by record id needs a text", 0, 2, "", S::InputError, Search, 0},
        {"by nickname", 0, 1, "Bob", S::Asked, Search, KeyName},
        {"one's own nickname shows the own tab", 0, 1, "Me", S::OwnTab, Search, 0},
        {"relayed games by player name", 1, 1, "Me", S::Asked, Relayed, KeyName},
        {"broadcasts by record id", 2, 2, "B7", S::Asked, Broadcast, KeyId},
        {"all broadcasts", 2, 0, "", S::Asked, Broadcast, KeyAll},
    };
    for (const Case& c : cases) {
        TKQServerRecordLists lists;
        Ask a;
        EXPECT_EQ(lists.search(c.type, c.entry, c.text, QStringLiteral("Me"), a), c.outcome) << c.name;
        EXPECT_EQ(lists.inRequest(), c.outcome == S::Asked) << c.name;
        if (c.outcome != S::Asked)
            continue;
        EXPECT_EQ(a.list, c.list) << c.name;
        EXPECT_EQ(a.key, c.key) << c.name;
        EXPECT_EQ(a.text, QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(a.page, 0) << c.name;
    }
}

TEST(ServerRecordLists, PagesArriveScrollAndEnd)
{
    TKQServerRecordLists lists;
    Ask a;
    ASSERT_TRUE(lists.onShow("me", a));
    EXPECT_EQ(a.list, Own);
    EXPECT_EQ(a.key, KeyOwn);
    EXPECT_EQ(a.text, "me");
    EXPECT_FALSE(lists.scrolledToEnd(Own, a)) << "nothing more while a page is under way";

    auto p = lists.arrived(Own, ids(0, 28));
    EXPECT_TRUE(p.replace);
    EXPECT_EQ(p.added.size(), 28);
    EXPECT_FALSE(lists.paging(Own).enough()) << "a full page leaves the list open";
    ASSERT_TRUE(lists.scrolledToEnd(Own, a));
    EXPECT_EQ(a.page, 1);
    EXPECT_EQ(a.key, KeyOwn);

    // The next page repeats two known records: they are skipped; the page is short, so last.
    p = lists.arrived(Own, ids(26, 5));
    EXPECT_FALSE(p.replace);
    EXPECT_EQ(p.added, (QList<int>{2, 3, 4}));
    EXPECT_FALSE(p.noRecords);
    EXPECT_TRUE(lists.paging(Own).enough());
    EXPECT_FALSE(lists.scrolledToEnd(Own, a));
    EXPECT_FALSE(lists.onShow("me", a)) << "a complete own list asks nothing when shown again";

    // A search: an empty page after a full one ends it and is told.
    ASSERT_EQ(lists.search(1, 0, "", "", a), TKQServerRecordLists::Search::Asked);
    lists.arrived(Relayed, ids(0, 28));
    ASSERT_TRUE(lists.scrolledToEnd(Relayed, a));
    EXPECT_EQ(a.list, Relayed);
    EXPECT_EQ(a.key, KeyAll);
    EXPECT_EQ(a.page, 1);
    p = lists.arrived(Relayed, {});
    EXPECT_TRUE(p.noRecords);
    EXPECT_TRUE(lists.paging(Relayed).enough());
    EXPECT_FALSE(lists.scrolledToEnd(Relayed, a)) << "an empty page ends the list";

    // A new search starts its list again: its first page replaces the earlier rows.
    ASSERT_EQ(lists.search(1, 1, "Kim", "", a), TKQServerRecordLists::Search::Asked);
    p = lists.arrived(Relayed, ids(0, 3));
    EXPECT_TRUE(p.replace);
    EXPECT_EQ(p.added.size(), 3) << "ids of the earlier search do not hide the new rows";
}

TEST(ServerRecordLists, ARequestThatIsNeverAnswered)
{
    TKQServerRecordLists lists;
    Ask a;
    EXPECT_FALSE(lists.timedOut()) << "nothing under way";
    ASSERT_TRUE(lists.onShow("me", a));
    EXPECT_TRUE(lists.timedOut());
    EXPECT_FALSE(lists.inRequest());
    // The first own page never came: showing the dialog again asks for it again.
    ASSERT_TRUE(lists.onShow("me", a));
    EXPECT_EQ(a.page, 0);
    lists.arrived(Own, ids(0, 28));
    ASSERT_TRUE(lists.scrolledToEnd(Own, a));
    ASSERT_TRUE(lists.timedOut());
    // The same page is asked for again by scrolling, not the one after it.
    ASSERT_TRUE(lists.scrolledToEnd(Own, a));
    EXPECT_EQ(a.page, 1);
    lists.arrived(Own, ids(28, 28));
    ASSERT_TRUE(lists.scrolledToEnd(Own, a));
    EXPECT_EQ(a.page, 2);
}

TEST(ServerRecordLists, RecordRequestByListAndRoom)
{
    struct Case
    {
        List list;
        qint32 rmid;
        RecordAsk ask;
    };
    const Case cases[] = {
        {Own, -202, RecordAsk::StoredForReview},
        {Search, -302, RecordAsk::StoredForReview},
        {Own, 0, RecordAsk::Stored},
        {Search, 17, RecordAsk::Stored},
        {Relayed, -202, RecordAsk::RelayedForReview},
        {Relayed, 0, RecordAsk::Relayed},
        {Broadcast, -1, RecordAsk::BroadcastForReview},
        {Broadcast, 0, RecordAsk::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordAsk(c.list, c.rmid), c.ask) << int(c.list) << " " << c.rmid;
    EXPECT_EQ(searchKey(0), KeyAll);
    EXPECT_EQ(searchKey(1), KeyName);
    EXPECT_EQ(searchKey(2), KeyId);
}
