// The record cursor and the element readers of the record-carrying messages.
#include "KQWireTestUtil.h"
#include "protocol/CKQTrsLayout.h"
#include "protocol/CKQTrsRecReader.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordCursor, FillsUntilTheFirstMissingOrWrongKindElement)
{
    const auto s = seqOf(wStr("a"), wInt(7), wBool(true), wInt(8), wStr("b"));
    QString a, b = "keep";
    qint32 i = 0, j = 0;
    bool f = false;
    TKQTrsRecCursor c(s.get());
    c(a)(i)(f)(b)(j); // element 3 is an Integer, not a String
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(c.next(), 3);
    EXPECT_EQ(a, "a");
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(f);
    EXPECT_EQ(b, "keep");
    EXPECT_EQ(j, 0); // nothing read after the failure
}

TEST(RecordCursor, MoneyTextsAndTextLists)
{
    const struct
    {
        const char* name;
        const char* text; // nullptr: an Integer element
        qint64 fund;
        bool ok;
    } cases[] = {
        {"largest", "9223372036854775807", Q_INT64_C(9223372036854775807), true},
        {"negative", "-5000000000", Q_INT64_C(-5000000000), true},
        {"no number", "12a", 0, true},
        {"too large", "9223372036854775808", 0, true},
        {"integer kind", nullptr, -1, false},
    };
    for (const auto& c : cases) {
        const auto seq = seqOf(c.text ? wStr(QString::fromLatin1(c.text)) : wInt(5));
        qint64 fund = -1;
        TKQTrsRecCursor cur(seq.get());
        cur.int64Text(fund);
        EXPECT_EQ(cur.ok(), c.ok) << c.name;
        EXPECT_EQ(fund, c.fund) << c.name;
    }

    const auto s = seqOf(seqOf(wStr("x"), wStr("y"), wInt(1), wStr("z")), wStr("not a list"));
    QStringList texts{"old"};
    TKQTrsRecCursor c(s.get());
    c.strs(texts).strs(texts);
    EXPECT_EQ(texts, QStringList({"old", "x", "y"}));
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(c.next(), 1);
}

std::unique_ptr<QString> firstText(const TKQGONETSERObject* seq)
{
    const std::optional<QString> t = TKQTrsBodyReader(seq).get<QString>(0);
    return t ? std::make_unique<QString>(*t) : nullptr;
}

TEST(RecordReaders, ListsSkipOrRefuseChildren)
{
    const auto list = seqOf(seqOf(wStr("a")), wInt(3), seqOf(wInt(4)), seqOf(wStr("b")));
    EXPECT_EQ((KQLay::List<QString, firstText>::from(list.get())), QList<QString>({"a", "b"}));
    EXPECT_FALSE((KQLay::ListAll<QString, firstText>::from(list.get())));
    EXPECT_EQ((KQLay::ListAll<QString, firstText>::from(seqOf(seqOf(wStr("a"))).get())), QList<QString>{"a"});
    EXPECT_FALSE((KQLay::List<QString, firstText>::from(wStr("a").get())));
    EXPECT_FALSE((KQLay::List<QString, firstText>::from(nullptr)));

    EXPECT_EQ(KQLay::Read<QStringList>::from(seqOf(wStr("a"), wStr("b")).get()), QStringList({"a", "b"}));
    EXPECT_FALSE(KQLay::Read<QStringList>::from(seqOf(wStr("a"), wInt(1)).get()));
    EXPECT_EQ(KQLay::StrsCut::from(seqOf(wStr("a"), wInt(1), wStr("c")).get()), QStringList{"a"});
    EXPECT_EQ(KQLay::IntOr<0>::from(nullptr), 0);
    EXPECT_EQ(KQLay::IntOr<0>::from(wStr("7").get()), 0);
    EXPECT_EQ(KQLay::IntOr<0>::from(wInt(7).get()), 7);
}

} // namespace
