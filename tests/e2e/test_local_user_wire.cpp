// The local server writes the users of its login answer straight into bytes: they must be
// the bytes of the records and frames built as wire values, for any user.
#include "kqserver/CKQLocalHall.h"
#include "kqserver/CKQLocalWire.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalUserWire, WrittenBytesAreTheEncodedRecord)
{
    struct TCase
    {
        const char* name;
        QString id, nick, flags;
        qint32 level, act, group;
    };
    const TCase cases[] = {
        {"plain", QStringLiteral("sample01"), QStringLiteral("Sample 01"), QStringLiteral("000000"), 10, 1, 0},
        {"empty texts", QString(), QString(), QString(), 0, 0, 0},
        {"markup and wide characters", QStringLiteral("u<b>&"), QStringLiteral("棋手 \U0001F600 <script>"),
         QStringLiteral("001100"), -3, 3, 77},
        {"a lone surrogate", QString(QChar(0xD800)), QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"),
         QStringLiteral("0"), 1, 1, 1},
        {"extreme numbers", QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"), INT32_MAX, INT32_MIN, -1},
    };
    const KQWire::TFramer framer(2, 105);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TKQLocalUser u;
        u.id = c.id;
        u.nick = c.nick;
        u.typeFlags = c.flags;
        u.level = c.level;
        u.act = c.act;
        u.group = c.group;
        QByteArray tree;
        u.wire()->appendEncoded(tree);
        QByteArray written("prefix");
        u.appendWire(written);
        EXPECT_EQ(written, "prefix" + tree);
        QByteArray framed("prefix");
        framer.append(framed, tree);
        EXPECT_EQ(framed, "prefix" + KQWire::frame(2, 105, u.wire()));
    }
}

} // namespace
