// The paging of the chess recorded-lesson lists without a window: the first search, a
// search repeated or changed, a type chosen, pages asked for by scrolling, a short or an
// empty page that ends a list, a first page that replaces the rows, and a request that is
// not answered in time.
#include "roomkit/lesson/CKQChessVideoListRules.h"

#include <QList>
#include <gtest/gtest.h>

using namespace KQVideoList;
using Rules = TKQChessVideoListRules;

TEST(ChessVideoList, SearchesAndTypes)
{
    Rules r;
    Ask a;
    // The first show: all recordings, page 0.
    ASSERT_EQ(r.search(0, QString(), a), Rules::Search::Asked);
    EXPECT_EQ(a, (Ask{KeyAll, QString(), 0}));
    EXPECT_TRUE(r.inRequest());
    // One request at a time.
    EXPECT_EQ(r.search(1, QStringLiteral("bob"), a), Rules::Search::Nothing);
    EXPECT_FALSE(r.openType(QStringLiteral("T20001"), a));
    EXPECT_TRUE(r.arrived(KeyAll, 3).replace);
    EXPECT_FALSE(r.inRequest());
    // The same search again sends nothing; another key or text starts at page 0.
    EXPECT_EQ(r.search(0, QStringLiteral("  "), a), Rules::Search::Nothing);
    ASSERT_EQ(r.search(1, QStringLiteral(" bob "), a), Rules::Search::Asked);
    EXPECT_EQ(a, (Ask{KeyNick, QStringLiteral("bob"), 0}));
    r.arrived(KeyNick, 0);
    ASSERT_EQ(r.search(2, QStringLiteral("V7"), a), Rules::Search::Asked);
    EXPECT_EQ(a, (Ask{KeyId, QStringLiteral("V7"), 0}));
    r.arrived(KeyId, 1);
    // An empty text is an input error for every key but "all".
    EXPECT_EQ(r.search(1, QString(), a), Rules::Search::InputError);
    EXPECT_EQ(r.search(2, QStringLiteral(" "), a), Rules::Search::InputError);
    // A type: page 0 with key 1000; the same type twice sends one request.
    ASSERT_TRUE(r.openType(QStringLiteral("T20001"), a));
    EXPECT_EQ(a, (Ask{KeyType, QStringLiteral("T20001"), 0}));
    const Rules::Page p = r.arrived(KeyType, 28);
    EXPECT_EQ(p.list, Type);
    EXPECT_TRUE(p.replace);
    EXPECT_FALSE(r.openType(QStringLiteral("T20001"), a));
    EXPECT_FALSE(r.openType(QString(), a));
}

TEST(ChessVideoList, PagesEndWithAShortOrAnEmptyPage)
{
    struct Case
    {
        const char* name;
        QList<qsizetype> pages; // the counts that arrive, in turn
        int asked;              // pages asked for by scrolling after the first
        bool noMoreTold;        // the last page was empty
    };
    const QList<Case> cases = {
        {"one short page", {5}, 0, false},
        {"full, then short", {28, 3}, 1, false},
        {"full, full, then empty", {28, 28, 0}, 2, true},
        {"an empty first page", {0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rules r;
        Ask a;
        ASSERT_EQ(r.search(0, QString(), a), Rules::Search::Asked);
        int asked = 0;
        Rules::Page last;
        for (int i = 0; i < c.pages.size(); ++i) {
            last = r.arrived(KeyAll, c.pages[i]);
            EXPECT_EQ(last.replace, i == 0); // only the first page replaces the rows
            if (r.scrolledToEnd(Search, a)) {
                ++asked;
                EXPECT_EQ(a.page, asked);
                EXPECT_EQ(a.key, KeyAll);
            }
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(last.noMore, c.noMoreTold);
        // The list is complete: scrolling asks again never.
        EXPECT_FALSE(r.scrolledToEnd(Search, a));
        EXPECT_TRUE(r.paging(Search).enough());
    }
}

TEST(ChessVideoList, ARequestWithoutAnswerGivesTheControlsBack)
{
    Rules r;
    Ask a;
    EXPECT_FALSE(r.timedOut()); // nothing under way
    ASSERT_EQ(r.search(0, QString(), a), Rules::Search::Asked);
    EXPECT_TRUE(r.timedOut());
    EXPECT_FALSE(r.inRequest());
    // The first page that did not come is asked for again by the same search.
    ASSERT_EQ(r.search(0, QString(), a), Rules::Search::Asked);
    EXPECT_EQ(a.page, 0);
    r.arrived(KeyAll, 28);
    ASSERT_TRUE(r.scrolledToEnd(Search, a));
    EXPECT_EQ(a.page, 1);
    EXPECT_FALSE(r.scrolledToEnd(Search, a)); // one at a time
    EXPECT_TRUE(r.timedOut());
    // The page that did not come is the one asked for again.
    ASSERT_TRUE(r.scrolledToEnd(Search, a));
    EXPECT_EQ(a.page, 1);
    r.arrived(KeyAll, 2);
    // A recording asked for waits too, and its time-out gives the controls back.
    r.recordingAsked();
    EXPECT_TRUE(r.inRequest());
    EXPECT_EQ(r.search(1, QStringLiteral("x"), a), Rules::Search::Nothing);
    EXPECT_TRUE(r.timedOut());
    r.recordingAsked();
    r.answered();
    EXPECT_FALSE(r.inRequest());
}
