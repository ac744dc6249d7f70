// The local server writes the users and rooms of its login answer straight into bytes: they
// must be the bytes of the records and frames built as wire values, for any user or room.
#include "kqserver/CKQLocalHall.h"
#include "kqserver/CKQLocalWire.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Each user is encoded twice, once through the value tree of wire() and once by appendWire(), and
// the two byte strings are compared. The tree's bytes are then framed and checked against
// KQWire::frame().
TEST(LocalUserWire, WrittenBytesAreTheEncodedRecord)
{
    struct TCase
    {
        const char* name;
        QString id, nick, flags;
        qint32 level, act, group;
    };
    // The rows cover where two encoders could drift apart: empty texts, markup characters, text
    // outside the basic plane, an unpaired surrogate (no valid UTF-8 form) and both ends of
    // qint32.
    const TCase cases[] = {
        {"plain", QStringLiteral("sample01"), QStringLiteral("Sample 01"), QStringLiteral("000000"), 10, 1, 0},
        {"empty texts", QString(), QString(), QString(), 0, 0, 0},
        {"markup and wide characters", QStringLiteral("u<b>&"), QStringLiteral("棋手 \U0001F600 <script>"),
         QStringLiteral("001100"), -3, 3, 77},
        {"a lone surrogate", QString(QChar(0xD800)), QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"),
         QStringLiteral("0"), 1, 1, 1},
        {"extreme numbers", QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"), INT32_MAX, INT32_MIN, -1},
    };
    // One framer serves all cases, so a header changed by one append would show in the next case.
    // Its 2 and 105 must match those given to KQWire::frame() below.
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
        // Starting from a filled buffer shows that appendWire() adds at the end and keeps what is
        // there.
        QByteArray written("prefix");
        u.appendWire(written);
        EXPECT_EQ(written, "prefix" + tree);
        QByteArray framed("prefix");
        framer.append(framed, tree);
        EXPECT_EQ(framed, "prefix" + KQWire::frame(2, 105, u.wire()));
    }
}

TEST(LocalRoomWire, WrittenBytesAreTheEncodedRecord)
{
    // Only p1 is known, so "stranger" and "p2" exercise a room naming users the map lacks.
    QMap<QString, TKQLocalUser> known;
    TKQLocalUser player;
    player.id = QStringLiteral("p1");
    player.nick = QStringLiteral("Player \u68cb");
    player.level = 7;
    // Differs from level (7), so a writer taking one for the other would change the bytes.
    player.chessLevel = 4;
    known.insert(player.id, player);
    struct TCase
    {
        const char* name;
        std::function<void(TKQLocalRoom&)> make;
    };
    const TCase cases[] = {
        {"empty waiting room", [](TKQLocalRoom&) {}},
        {"known owner, unknown challenger, Go",
         [](TKQLocalRoom& r) {
             r.owner = QStringLiteral("p1");
             r.challenger = QStringLiteral("stranger");
             r.users = {QStringLiteral("p1"), QStringLiteral("stranger")};
         }},
        {"chess game by colour, password, voice, contest",
         [](TKQLocalRoom& r) {
             r.chess = KQChessType::Chess;
             r.type = KQRoomType::Contest;
             r.black = QStringLiteral("p1");
             r.white = QStringLiteral("p2");
             r.pwd = QStringLiteral("x");
             r.sound = true;
             r.status = KQRoomStatus::Playing;
             r.contestGame = QStringLiteral("g-1");
             r.msg = QStringLiteral("<b>notice</b> \U0001F600");
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh room for each case: make() sets only some fields, and the rest must keep their
        // defaults.
        TKQLocalRoom r;
        r.num = 42;
        c.make(r);
        QByteArray tree;
        r.wire(known)->appendEncoded(tree);
        QByteArray written("prefix");
        r.appendWire(written, known);
        EXPECT_EQ(written, "prefix" + tree);
    }
}

} // namespace
