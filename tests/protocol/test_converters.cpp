// Record converters between received Sequences and the hall's records.
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETSERCodeUtils.h"
#include "protocol/CKQTrsBodyReader.h"
#include "protocol/CKQTrsConverters.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

// A user Sequence with its first n elements.
std::unique_ptr<TKQGONETSERSequenceObject> userSeq(int n)
{
    // The whole record of 26 elements is built first and cut afterwards, so an element keeps its
    // index whatever n is. The tests below replace elements by these indexes; inserting one in the
    // middle would shift them.
    std::vector<TKQSERObjectPtr> all;
    all.push_back(wStr("u1"));
    all.push_back(wStr("Nick"));
    for (qint32 v : {20, 7, 3})
        all.push_back(wInt(v));
    all.push_back(wBool(true));
    for (qint32 v : {5, 1, 2})
        all.push_back(wInt(v));
    all.push_back(wBool(true));
    for (qint32 v : {6, 4, 4})
        all.push_back(wInt(v));
    all.push_back(wBool(false));
    all.push_back(wInt(1));          // 14 user_act
    all.push_back(wStr("000010"));   // 15 user_typestr
    all.push_back(wInt(86));         // 16 user_countryid
    all.push_back(wInt(512));        // 17 user_orgid
    all.push_back(wStr("10.0.0.1")); // 18 user_ip
    all.push_back(wStr("f12"));      // 19 user_faceid
    all.push_back(wInt(2));          // 20 user_sex
    all.push_back(wBool(true));      // 21 usScore_IsIni
    for (qint32 v : {1500, 1400, 1300})
        all.push_back(wInt(v));  // 22-24 scores
    all.push_back(wBool(false)); // 25 us_acptgrpct
    // n must lie between 0 and 26: a larger n would pad the vector with null pointers instead of
    // elements.
    all.resize(size_t(n));
    return std::make_unique<TKQGONETSERSequenceObject>(std::move(all));
}

TEST(Converters, UserRecordWholeAndPartly)
{
    auto full = get_UserInfoBySERSeq(userSeq(26).get());
    EXPECT_EQ(full->user_id, QStringLiteral("u1"));
    EXPECT_EQ(full->user_orgid, 512);
    EXPECT_EQ(full->usScore_IC, 1300);
    EXPECT_FALSE(full->us_acptgrpct);
    EXPECT_FALSE(full->us_ichs_isinvated);
    EXPECT_TRUE(full->us_cchs_isinvated);

    auto no25 = get_UserInfoBySERSeq(userSeq(25).get());
    EXPECT_EQ(no25->usScore_IC, 1300);
    EXPECT_TRUE(no25->us_acptgrpct); // optional element missing: true

    // Ten elements are the indexes 0 to 9, so the reading ends in the middle of the record and the
    // fields filled so far are kept.
    auto ten = get_UserInfoBySERSeq(userSeq(10).get());
    EXPECT_TRUE(ten->us_cchs_isinvated); // element 9
    EXPECT_EQ(ten->us_ichs_level, 0);    // element 10 missing: default
    EXPECT_EQ(ten->user_typestr, QString());
    // The default of true holds only when the reading gets as far as element 25. A body that ends
    // earlier leaves the flag false, unlike the one of 25 elements above.
    EXPECT_FALSE(ten->us_acptgrpct);

    auto s = userSeq(26);
    s->the_value[3] = wStr("7"); // wrong kind ends the reading there
    auto wrong = get_UserInfoBySERSeq(s.get());
    // Element 2 was read before the String at index 3 stopped the reading. Element 17 is intact in
    // the body, yet user_orgid stays 0 because nothing behind the wrong element is read.
    EXPECT_EQ(wrong->user_level, 20);
    EXPECT_EQ(wrong->user_wins, 0);
    EXPECT_EQ(wrong->user_orgid, 0);

    // Without an input the converter still returns a record, with its defaults, so it can be
    // dereferenced without a check.
    auto none = get_UserInfoBySERSeq(nullptr);
    EXPECT_EQ(none->user_id, QString());
}

// Every field a user body sets, as text.
QString userFields(const TKQGoUserInfo& u)
{
    // The order is by kind, not by position in the body. That is enough because the text is only
    // compared with another one made here; a field left out of these lists could differ without
    // failing a test.
    QStringList f{u.user_id, u.user_nickname, u.user_typestr, u.user_ip, u.user_faceid};
    for (qint32 v : {u.user_level, u.user_wins, u.user_fails, u.us_cchs_level, u.us_cchs_wins, u.us_cchs_fails,
                     u.us_ichs_level, u.us_ichs_wins, u.us_ichs_fails, u.user_act, u.user_countryid, u.user_orgid,
                     u.user_sex, u.usScore_GO, u.usScore_CC, u.usScore_IC})
        f << QString::number(v);
    for (bool v : {u.is_invated, u.us_cchs_isinvated, u.us_ichs_isinvated, u.usScore_IsIni, u.us_acptgrpct})
        f << QString(QChar(v ? u'T' : u'F'));
    return f.join(u'/');
}

// Serves both as the length and as the value of an element, so the tests can write encodings that
// the wInt and seqOf helpers do not produce.
QByteArray int32Bytes(qint32 v)
{
    QByteArray b;
    TKQGONETSERObject::appendInt32(b, v);
    return b;
}

// An encoded Sequence around encoded elements.
QByteArray seqBytes(const QByteArray& elements)
{
    // The length counts the elements only, not the tag or itself. The elements are taken as they
    // are, which lets a caller put a stray byte or an odd Integer inside a Sequence whose own
    // length is still right.
    return char(KQWireTag::Sequence) + int32Bytes(qint32(elements.size())) + elements;
}

// A user read straight from its encoded body is the user the decoded body gives; a
// body not exactly in that form is left to the decoded reading.
TEST(Converters, UserStraightFromTheWireOrLeftToTheTree)
{
    // Takes the first n elements, lets the change work on them in place and encodes the result, so
    // each case states only how it departs from the ordinary body.
    auto with = [](int n, auto&& change) {
        auto s = userSeq(n);
        change(*s);
        return encodedOf(*s);
    };
    const QByteArray plain = encodedOf(*userSeq(26));
    // Without the tag and length of the outer Sequence, so that the elements can be cut and
    // wrapped again under a new length.
    const QByteArray plainElements = plain.sliced(KQ_WIRE_HEADER_SIZE);
    // element 2 (user_level) as an Integer of 8 bytes, which the decoded reading takes
    const QByteArray first2 = encodedOf(*userSeq(2)).sliced(KQ_WIRE_HEADER_SIZE);
    // The length says 8, the first four bytes hold the usual level 20 and the next four hold 99.
    // In its case this replaces element 2: first2 supplies elements 0 and 1, and the rest of the
    // plain body is taken up 9 bytes later, past the tag, length and value of the ordinary
    // Integer.
    const QByteArray longInt = char(KQWireTag::Integer) + int32Bytes(8) + int32Bytes(20) + int32Bytes(99);
    struct TCase
    {
        const char* name;
        QByteArray body;
        // True when get_UserInfoByWire must return a record, false when it must return null and
        // leave the body to the decoded reading.
        bool straight;
    };
    // Only bodies of 25 or 26 elements with the expected kinds are read straight. Shorter ones are
    // refused although the decoded reading would fill a record from them, and so is a longer one,
    // where an extra field follows.
    const TCase cases[] = {
        {"ordinary", plain, true},
        {"without the last field", encodedOf(*userSeq(25)), true},
        {"empty texts", with(26, [](auto& s) { s.the_value[1] = wStr(QString()), s.the_value[18] = wStr(""); }), true},
        {"non-ASCII nickname",
         with(26, [](auto& s) { s.the_value[1] = wStr(QString::fromUtf8("棋手\xf0\x9f\x98\x80 é")); }), true},
        {"extreme numbers",
         with(26,
              [](auto& s) {
                  // The two limits and -1 show that the sign and the full 32 bits survive the
                  // direct reading. Index 24 is the last score, so the highest and the lowest
                  // value also stand far apart in the body.
                  s.the_value[2] = wInt(std::numeric_limits<qint32>::max());
                  s.the_value[24] = wInt(std::numeric_limits<qint32>::min());
                  s.the_value[4] = wInt(-1);
              }),
         true},
        {"a field of the wrong kind", with(26, [](auto& s) { s.the_value[3] = wStr("7"); }), false},
        {"the last field of the wrong kind", with(26, [](auto& s) { s.the_value[25] = wInt(0); }), false},
        {"a short body", encodedOf(*userSeq(10)), false},
        {"an empty body", encodedOf(*userSeq(0)), false},
        {"an extra field", with(26, [](auto& s) { s.append(wStr("more")); }), false},
        {"an empty element", with(26, [](auto& s) { s.the_value[19] = wNull(); }), false},
        {"an Integer longer than 4 bytes", seqBytes(first2 + longInt + plainElements.sliced(first2.size() + 9)), false},
        {"bytes after the last field", seqBytes(plainElements + "\x05"), false},
        {"not a Sequence", encodedOf(*wStr("u1")), false},
    };
    QByteArray readable, all; // the bodies as elements of a list of users
    for (const TCase& c : cases) {
        // The tree is the reference. It is required only when the direct reading succeeds, since a
        // body read straight must also be one that decodes.
        const TKQSERObjectPtr tree = TKQGONETSERCodeUtils::decodeSEROBJ(c.body);
        const std::unique_ptr<TKQGoUserInfo> straight = get_UserInfoByWire(c.body);
        EXPECT_EQ(straight != nullptr, c.straight) << c.name;
        if (straight) {
            ASSERT_TRUE(tree) << c.name;
            EXPECT_EQ(userFields(*straight), userFields(*get_UserInfoBySERSeq(tree.get()))) << c.name;
            // Collects just the bodies read straight, while the line after the block adds each
            // body to the other list. The first must pass as a list of users and the second must
            // fail.
            readable += c.body;
        }
        all += c.body;
    }

    // A list is read straight only when every user in it is.
    const std::optional<std::vector<std::unique_ptr<TKQGoUserInfo>>> list = get_UserListByWire(seqBytes(readable));
    // The list is dereferenced below, so the test has to end here if it was refused.
    ASSERT_TRUE(list);
    const TKQSERObjectPtr tree = TKQGONETSERCodeUtils::decodeSEROBJ(seqBytes(readable));
    // The reader works on the tree through a plain pointer, so the tree is kept in a local that
    // outlives it.
    const TKQTrsBodyReader b(tree.get());
    // An assertion, not an expectation, because the loop counts by the reader and indexes the
    // list: with fewer users in the list it would run past its end.
    ASSERT_EQ(qsizetype(list->size()), qsizetype(b.count()));
    for (int i = 0; i < b.count(); ++i)
        EXPECT_EQ(userFields(*(*list)[size_t(i)]), userFields(*get_UserInfoBySERSeq(b.at(i)))) << i;
    // One refused user is enough to refuse the list; the readable ones are not returned on their
    // own.
    EXPECT_FALSE(get_UserListByWire(seqBytes(all)));
    // seqBytes counts the stray byte in the length, so the outer Sequence is consistent and the
    // fault lies behind the last user.
    EXPECT_FALSE(get_UserListByWire(seqBytes(readable + "\x05")));
    // The last byte is cut off while the length in the header stays, so the Sequence claims one
    // byte more than there is.
    EXPECT_FALSE(get_UserListByWire(plain.first(plain.size() - 1)));
}

// A hall room Sequence with its first n elements.
std::unique_ptr<TKQGONETSERSequenceObject> roomSeq(int n)
{
    // Seventeen elements, indexes 0 to 16, cut to n at the end as in userSeq; n must not exceed
    // 17.
    std::vector<TKQSERObjectPtr> all;
    for (qint32 v : {17, 3, 2, 1})
        all.push_back(wInt(v)); // number, type, users, game
    all.push_back(wStr("Black"));
    all.push_back(wStr("12"));
    all.push_back(wInt(401));
    all.push_back(wStr(QString::fromUtf8("白方")));
    all.push_back(wStr("9"));
    all.push_back(wInt(0));
    all.push_back(wInt(1)); // status
    all.push_back(wStr("a room's notice"));
    all.push_back(wBool(true));
    all.push_back(wBool(false));
    all.push_back(wInt(2));    // bet
    all.push_back(wStr("g7")); // contest game
    all.push_back(wBool(true));
    all.resize(size_t(n));
    return std::make_unique<TKQGONETSERSequenceObject>(std::move(all));
}

// Every field a room body sets, as text.
QString roomFields(const TKQGoRoomInfo& r)
{
    QStringList f{r.room_bknickname, r.room_bklevel, r.room_wtnickname, r.room_wtlevel, r.room_msg, r.room_zrcnt_gmid};
    // room_type is cast because the values in the braces must share one type for the loop to
    // deduce it.
    for (qint32 v : {r.room_num, qint32(r.room_type), r.room_users, r.chess_type, r.room_bkorgid, r.room_wtorgid,
                     r.room_status, r.is_bet})
        f << QString::number(v);
    for (bool v : {r.is_lock, r.is_sound, r.is_delpreang})
        f << QString(QChar(v ? u'T' : u'F'));
    return f.join(u'/');
}

// A room read from its encoded bytes is the room decoding them gives, whatever their
// form: read straight when whole, through the decoded values otherwise.
TEST(Converters, RoomFromTheWireAsFromTheTree)
{
    auto with = [](int n, auto&& change) {
        auto s = roomSeq(n);
        change(*s);
        return encodedOf(*s);
    };
    const QByteArray first2 = encodedOf(*roomSeq(2)).sliced(KQ_WIRE_HEADER_SIZE);
    // Skips the outer header, elements 0 and 1, and the 9 bytes of the ordinary element 2, so that
    // the long Integer can take its place between first2 and this rest.
    const QByteArray rest = encodedOf(*roomSeq(17)).sliced(KQ_WIRE_HEADER_SIZE + first2.size() + 9);
    // The first four value bytes hold 2, the user count of the ordinary room, and the other four
    // hold 99, a value that would show up if the wrong half were read.
    const QByteArray longInt = char(KQWireTag::Integer) + int32Bytes(8) + int32Bytes(2) + int32Bytes(99);
    const struct
    {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"ordinary", encodedOf(*roomSeq(17))},
        {"a short body", encodedOf(*roomSeq(9))},
        {"an empty body", encodedOf(*roomSeq(0))},
        {"a field of the wrong kind", with(17, [](auto& s) { s.the_value[2] = wStr("2"); })},
        {"the last field of the wrong kind", with(17, [](auto& s) { s.the_value[16] = wInt(1); })},
        {"an extra field", with(17, [](auto& s) { s.append(wStr("more")); })},
        {"an empty element", with(17, [](auto& s) { s.the_value[11] = wNull(); })},
        {"extreme numbers", with(17, [](auto& s) { s.the_value[0] = wInt(std::numeric_limits<qint32>::min()); })},
        {"an Integer longer than 4 bytes", seqBytes(first2 + longInt + rest)},
    };
    for (const auto& c : cases) {
        const TKQSERObjectPtr tree = TKQGONETSERCodeUtils::decodeSEROBJ(c.body);
        ASSERT_TRUE(tree) << c.name;
        // The result is dereferenced unchecked: unlike get_UserInfoByWire, which returns null for
        // a form it does not read, the room converter has to give a record for each of these
        // bodies, even the empty one.
        EXPECT_EQ(roomFields(*get_RoomInfoByWire(c.body)), roomFields(*get_RoomInfoBySERSeq(tree.get()))) << c.name;
    }
    // The loop only shows that both ways agree. This compares with the known text, so an error
    // common to both would still be found.
    EXPECT_EQ(get_RoomInfoByWire(encodedOf(*roomSeq(17)))->room_wtnickname, QString::fromUtf8("白方"));
}

// A message asked to hold the body of its operations holds it only when the frame is
// in its plain form with a flat body (a user) or a body of flat records (a list of
// users), each for its own operation; decoded later, the body and every other part
// are what decoding the frame whole gives, and a frame decoding refuses stays refused;
// alike when the frame is shared inside longer bytes instead of copied.
TEST(Converters, MessageHoldsAPlainFlatBodyOnly)
{
    // A frame is a length and one Sequence of parts; the length counts that Sequence with its
    // header but not its own four bytes. The parts are joined unchecked, so cases can add a fifth
    // one or a stray byte.
    auto partsFrame = [](const QByteArray& parts) {
        const QByteArray top = seqBytes(parts);
        return int32Bytes(qint32(top.size())) + top;
    };
    // The parts come in the order type, head, body, attachment. The first value in the head is the
    // operation: 105 may hold a single user here and 101 a list of users, the two numbers passed
    // to the messages below.
    const QByteArray type = encodedOf(*wInt(2));
    const QByteArray head = encodedOf(*seqOf(wInt(105)));
    const QByteArray listHead = encodedOf(*seqOf(wInt(101)));
    const QByteArray body = encodedOf(*userSeq(26));
    const QByteArray null = encodedOf(*wNull());
    // Tag and length agree with the three bytes that follow, but an Integer of three bytes is one
    // that decoding refuses.
    const QByteArray badInt = char(KQWireTag::Integer) + int32Bytes(3) + QByteArray(3, '\0');
    struct TCase
    {
        const char* name;
        QByteArray frame;
        bool held;
    };
    const TCase cases[] = {
        {"plain", partsFrame(type + head + body + null), true},
        {"another operation", partsFrame(type + encodedOf(*seqOf(wInt(106))) + body + null), false},
        {"a head of more values", partsFrame(type + encodedOf(*seqOf(wInt(105), wStr("x"))) + body + null), true},
        {"a nested body", partsFrame(type + head + encodedOf(*seqOf(wStr("u1"), seqOf(wInt(1)))) + null), false},
        {"a fifth part", partsFrame(type + head + body + null + null), false},
        {"bytes after the parts", partsFrame(type + head + body + null + "\x01"), false},
        {"a refused Integer in the body", partsFrame(type + head + seqBytes(encodedOf(*wStr("u1")) + badInt) + null),
         false},
        {"a refused Integer in the fifth part", partsFrame(type + head + body + null + badInt), false},
        {"a nested attachment", partsFrame(type + head + body + encodedOf(*seqOf(seqOf(wInt(1))))), false},
        {"a head with a Sequence", partsFrame(type + encodedOf(*seqOf(wInt(105), seqOf())) + body + null), false},
        {"a list", partsFrame(type + listHead + seqBytes(body + body) + null), true},
        {"a list under the user's operation", partsFrame(type + head + seqBytes(body + body) + null), false},
        {"a user under the list's operation", partsFrame(type + listHead + body + null), false},
        {"a list with a nested record",
         partsFrame(type + listHead + seqBytes(body + encodedOf(*seqOf(seqOf(wInt(1))))) + null), false},
        {"a list with a value not a record", partsFrame(type + listHead + seqBytes(body + encodedOf(*wInt(3))) + null),
         false},
        {"a list with a refused Integer",
         partsFrame(type + listHead + seqBytes(body + seqBytes(encodedOf(*wStr("u1")) + badInt)) + null), false},
        {"an empty list", partsFrame(type + listHead + seqBytes({}) + null), false},
    };
    for (const TCase& c : cases) {
        // Decoded at once without any operation to hold for; the other two messages are measured
        // against it.
        TKQGONETSERMessage whole{QByteArrayView(c.frame)};
        // the frame copied, and the frame inside bytes that go on before and after it, shared
        const QByteArray around = QByteArray(10, 'x') + c.frame + QByteArray(8, 'y');
        TKQGONETSERMessage copied(QByteArrayView(c.frame), 105, 101);
        // The frame starts at offset 10, behind the x bytes. Its own length has to end it, as the
        // y bytes follow directly.
        TKQGONETSERMessage shared(around, 10, 105, 101, -1);
        for (TKQGONETSERMessage* held : {&copied, &shared}) {
            const char* const form = held == &copied ? " (copied)" : " (shared)";
            EXPECT_EQ(!held->heldBody().isEmpty(), c.held) << c.name << form;
            // Checked before ensureBody, so a message that still holds its body undecoded must
            // already give the same answer as the one decoded whole.
            EXPECT_EQ(held->isDecoded(), whole.isDecoded()) << c.name << form;
            if (held == &shared && c.held) {
                // A held body must point into the surrounding bytes, between the start and the end
                // of the frame; a pointer elsewhere would mean that it was copied.
                EXPECT_GE(held->heldBody().data(), around.constData() + 10) << c.name << form;
                EXPECT_LE(held->heldBody().data() + held->heldBody().size(), around.constData() + 10 + c.frame.size())
                    << c.name << form;
            }
            // Also called when nothing is held, where it must leave the message as it was.
            // Afterwards the held bytes are gone and the parts can be compared.
            held->ensureBody();
            EXPECT_TRUE(held->heldBody().isEmpty()) << c.name << form;
            // A refused frame has no parts to compare, so the pointers below are not touched for
            // it.
            if (!whole.isDecoded())
                continue;
            EXPECT_EQ(held->get_Type(), whole.get_Type()) << c.name << form;
            // The parts are compared by their encodings, which covers nested values and their
            // kinds in one step.
            EXPECT_EQ(encodedOf(*held->MSG_Head), encodedOf(*whole.MSG_Head)) << c.name << form;
            EXPECT_EQ(encodedOf(*held->MSG_Body), encodedOf(*whole.MSG_Body)) << c.name << form;
            EXPECT_EQ(encodedOf(*held->MSG_Body_ATTTCH), encodedOf(*whole.MSG_Body_ATTTCH)) << c.name << form;
        }
    }
    // an offset past the bytes, or at no whole frame, decodes nothing
    const QByteArray plain = partsFrame(type + head + body + null);
    EXPECT_FALSE(TKQGONETSERMessage(plain, plain.size() + 1, 105, 101, -1).isDecoded());
    // From offset 1 the length is read one byte late: with the high bytes 0, it comes out more
    // than 256 times too large and cannot fit the bytes left.
    EXPECT_FALSE(TKQGONETSERMessage(plain, 1, 105, 101, -1).isDecoded());
}

TEST(Converters, RoomAndGameTime)
{
    auto seq = seqOf(wInt(12), wInt(3), wInt(2), wInt(0), wStr("B"), wStr("20"), wInt(401), wStr("W"), wStr("19"),
                     wInt(0), wInt(1), wStr("notice"), wBool(true), wBool(false), wInt(2), wStr("g7"), wBool(true));
    auto room = get_RoomInfoBySERSeq(seq.get());
    EXPECT_EQ(room->room_num, 12);
    EXPECT_EQ(room->room_bkorgid, 401);
    EXPECT_EQ(room->room_wtlevel, QStringLiteral("19"));
    EXPECT_EQ(room->room_msg, QStringLiteral("notice"));
    EXPECT_TRUE(room->is_lock);
    EXPECT_EQ(room->is_bet, 2);
    EXPECT_EQ(room->room_zrcnt_gmid, QStringLiteral("g7"));
    EXPECT_TRUE(room->is_delpreang);

    // Keeps the indexes 0 to 4, so the black nickname is the last element read and the level
    // behind it stays empty.
    seq->the_value.resize(5);
    auto part = get_RoomInfoBySERSeq(seq.get());
    EXPECT_EQ(part->room_bknickname, QStringLiteral("B"));
    EXPECT_EQ(part->room_bklevel, QString());
    // A value that is no Sequence still gives a record. Its number is -1, which cannot be mistaken
    // for a room numbered 0.
    EXPECT_EQ(get_RoomInfoBySERSeq(wNull().get())->room_num, -1);

    auto tm = get_GmTmBySERSeq(seqOf(wInt(600), wInt(0), wInt(30), wInt(3)).get());
    EXPECT_EQ(tm->tm_all, 600);
    EXPECT_EQ(tm->tm_scount, 3);
}

TEST(Converters, TextLists)
{
    QStringList l{"old"};
    // The old entry is replaced, and the Integer ends the reading, so the d behind it is not taken
    // up.
    get_StrListBySERSeq(seqOf(wStr("a"), wStr("b"), wInt(3), wStr("d")).get(), &l);
    EXPECT_EQ(l, (QStringList{"a", "b"}));
    // Null leaves the target untouched instead of clearing it, so a caller that reuses a list
    // keeps its former content.
    get_StrListBySERSeq(nullptr, &l);
    EXPECT_EQ(l, (QStringList{"a", "b"}));
    // The length 0x0B is 11: 5 + 1 bytes for the first text and 5 + 0 for the second. An empty
    // text is thus sent as a String of length 0, not left out or sent as a null value.
    EXPECT_EQ(encodedOf(*crt_SERSeqByStrList({"a", ""})), hexBytes("30 0000000B 04 00000001 61 04 00000000"));
}

} // namespace
