// Wire values and messages against literal bytes, and the decoder's refusals.
#include "KQWireTestUtil.h"
#include "protocol/CKQGONETSERCodeUtils.h"
#include "protocol/CKQGONETUtils.h"

#include <gtest/gtest.h>

namespace {

// A frame is a 4-byte big-endian length followed by one Sequence (tag 30) of type, head, body and
// attachment; every value is a tag byte, a 4-byte length and its payload. Here the elements take 9
// + 14 + 9 + 5 = 37 bytes (25 hex). The Sequence header adds 5, so the prefix says 42 (2A hex),
// not counting its own 4 bytes. The operation 2102 is 836 hex, inside the head.
const char* const kHeartBeatFrame = "0000002A 30 00000025 02 00000004 00000000 30 00000009 02 00000004 00000836"
                                    " 02 00000004 00000001 05 00000000";
// With a Null body of 5 bytes in place of the 9-byte Integer, each length is 4 less than in the
// heartbeat: 33 (21 hex) inside and 38 (26 hex) in the prefix.
const char* const kLogoutFrame = "00000026 30 00000021 02 00000004 00000000 30 00000009 02 00000004 00000002"
                                 " 05 00000000 05 00000000";

// The cast is unchecked, so the caller must already know that the value is a Sequence. The result
// still belongs to that Sequence and must not be used after it is gone.
const TKQGONETSERObject* elem(const TKQGONETSERObject* seq, int i)
{
    return static_cast<const TKQGONETSERSequenceObject*>(seq)->at(i);
}

TEST(WireValues, EncodeToLiteralBytes)
{
    EXPECT_EQ(encodedOf(TKQGONETSERIntegerObject(-1)), hexBytes("02 00000004 FFFFFFFF"));
    EXPECT_EQ(encodedOf(TKQGONETSERIntegerObject(0x01020304)), hexBytes("02 00000004 01020304"));
    EXPECT_EQ(encodedOf(TKQGONETSERBooleanObject(true)), hexBytes("01 00000001 01"));
    EXPECT_EQ(encodedOf(TKQGONETSERBooleanObject(false)), hexBytes("01 00000001 00"));
    // An empty text is a bare header with length 0. It stays a String and does not turn into Null,
    // which has tag 05.
    EXPECT_EQ(encodedOf(TKQGONETSERStringObject(QString())), hexBytes("04 00000000"));
    EXPECT_EQ(encodedOf(TKQGONETSERStringObject(QStringLiteral("ab"))), hexBytes("04 00000002 6162"));
    // The length counts UTF-8 bytes, not characters: this one character takes three.
    EXPECT_EQ(encodedOf(TKQGONETSERStringObject(QStringLiteral("\u68cb"))), hexBytes("04 00000003 E6A38B"));
    EXPECT_EQ(encodedOf(TKQGONETSERNullObject()), hexBytes("05 00000000"));
    EXPECT_EQ(encodedOf(TKQGONETSERSequenceObject()), hexBytes("30 00000000"));
    // The payload is 9 for the Integer, 5 + 6 = 11 for the inner Sequence and 5 for the Null, 25
    // in all (19 hex). encodedSize also counts the value's own 5-byte header, hence 30.
    auto nested = seqOf(wInt(7), seqOf(wBool(true)), wNull());
    EXPECT_EQ(encodedOf(*nested), hexBytes("30 00000019 02 00000004 00000007 30 00000006 01 00000001 01 05 00000000"));
    EXPECT_EQ(nested->encodedSize(), 30);
}

TEST(WireValues, RawBytesStringTravelsByteForByte)
{
    // C3 opens a two-byte character that 28 cannot complete, so a detour through QString would
    // change these bytes. A String built from a QByteArray has to skip that conversion.
    const QByteArray raw = hexBytes("00 FF C3 28 80"); // not UTF-8
    EXPECT_EQ(encodedOf(TKQGONETSERStringObject(raw)), hexBytes("04 00000005") + raw);
}

TEST(WireValues, BigEndianHelpers)
{
    EXPECT_EQ(TKQGONETSERObject::writeByteLength(0x2A), hexBytes("0000002A"));
    // Lengths are read as signed, so anything from 80000000 upward comes out negative. The
    // decoder's refusal of negative lengths relies on this.
    EXPECT_EQ(TKQGONETSERObject::readByteLength(hexBytes("FFFFFFFE")), -2);
}

TEST(WireMessage, HeartBeatAndLogoutFrames)
{
    auto hb = TKQGONETSERMessage::make(0, 2102, wInt(1));
    qint32 n = 0;
    EXPECT_EQ(hb->create_NETMessage(n), hexBytes(kHeartBeatFrame));
    // The count covers the whole frame with its prefix: 4 + 42 = 46.
    EXPECT_EQ(n, 46);
    auto lo = TKQGONETSERMessage::make(0, 2, wNull());
    EXPECT_EQ(lo->create_NETMessage(n), hexBytes(kLogoutFrame));
    EXPECT_EQ(n, 42);
}

TEST(WireMessage, MissingPartEncodesToNothing)
{
    auto m = TKQGONETSERMessage::make(0, 2, wNull());
    // An absent part differs from a Null value: the Null would be encoded as 05 00000000, while a
    // missing pointer makes the whole message unencodable.
    m->MSG_Body_ATTTCH.reset();
    // Starting from 99 shows that the count is really set to 0 on failure and not left untouched.
    qint32 n = 99;
    EXPECT_TRUE(m->create_NETMessage(n).isEmpty());
    EXPECT_EQ(n, 0);
    TKQGONETSERMessage empty;
    EXPECT_TRUE(empty.create_NETMessage().isEmpty());
    EXPECT_EQ(empty.MSG_STATUS, TKQGONETSERMessage::STATUS_UNUSABLE);
    EXPECT_EQ(empty.get_Head_Operation(), -1);
}

TEST(WireMessage, DecodeHeartBeatFrame)
{
    TKQGONETSERMessage m(hexBytes(kHeartBeatFrame));
    ASSERT_EQ(m.MSG_STATUS, TKQGONETSERMessage::STATUS_DECODED);
    EXPECT_EQ(m.get_Type(), 0);
    EXPECT_EQ(m.get_Head_Operation(), 2102);
    // This must be a fatal check, because the cast on the next line is only valid for an Integer.
    ASSERT_EQ(m.MSG_Body->get_Type(), KQWireTag::Integer);
    EXPECT_EQ(static_cast<const TKQGONETSERIntegerObject&>(*m.MSG_Body).get_Value(), 1);
    EXPECT_EQ(m.MSG_Body_ATTTCH->get_Type(), KQWireTag::Null);
}

TEST(WireMessage, DecodedValuesOutliveTheCallersBytes)
{
    auto src = TKQGONETSERMessage::make(1, 7, seqOf(wStr(QStringLiteral("kept text"))));
    std::unique_ptr<TKQGONETSERMessage> m;
    {
        QByteArray owned = src->create_NETMessage();
        // fromRawData does not copy, so the message is handed a view of the buffer. The buffer is
        // then zeroed and freed before the text is read; the test passes only if decoding made its
        // own copy.
        m = std::make_unique<TKQGONETSERMessage>(QByteArray::fromRawData(owned.constData(), owned.size()));
        owned.fill('\0');
    }
    ASSERT_TRUE(m->isDecoded());
    EXPECT_EQ(static_cast<const TKQGONETSERStringObject*>(elem(m->MSG_Body.get(), 0))->get_Value(),
              QStringLiteral("kept text"));
}

TEST(WireMessage, RoundTripWithAttachmentAndTexts)
{
    // The last character lies outside the 16-bit range: two QChars in memory, four bytes in UTF-8.
    // It would show a conversion that works on one QChar at a time.
    const QString text = QStringLiteral("\u56f4\u68cb go \U0001F600");
    auto m = TKQGONETSERMessage::make(1, 4529, seqOf(wStr(text), wStr(QString()), wBool(false), wInt(-7)),
                                      seqOf(wInt(3), wStr(QStringLiteral("x"))));
    const QByteArray f = m->create_NETMessage();
    TKQGONETSERMessage d(f);
    ASSERT_TRUE(d.isDecoded());
    EXPECT_EQ(d.get_Type(), 1);
    EXPECT_EQ(d.get_Head_Operation(), 4529);
    // Encoding the decoded message again must give identical bytes, lengths and attachment
    // included.
    EXPECT_EQ(d.create_NETMessage(), f);
    const auto* s0 = static_cast<const TKQGONETSERStringObject*>(elem(d.MSG_Body.get(), 0));
    EXPECT_EQ(s0->get_Value(), text);
    EXPECT_EQ(static_cast<const TKQGONETSERStringObject*>(elem(d.MSG_Body.get(), 1))->get_Value(), QString());
    EXPECT_FALSE(static_cast<const TKQGONETSERBooleanObject*>(elem(d.MSG_Body.get(), 2))->get_Value());
    EXPECT_EQ(static_cast<const TKQGONETSERIntegerObject*>(elem(d.MSG_Body.get(), 3))->get_Value(), -7);
    EXPECT_EQ(static_cast<const TKQGONETSERIntegerObject*>(elem(d.MSG_Body_ATTTCH.get(), 0))->get_Value(), 3);
}

// Frames the decoder accepts although they bend the rules.
TEST(WireMessage, TolerantDecoding)
{
    // A fifth top element is ignored; bytes after the frame are not looked at.
    TKQGONETSERMessage five(hexBytes("0000002B 30 00000026 02 00000004 00000001 30 00000009 02 00000004 00000001"
                                     " 05 00000000 05 00000000 05 00000000 EEEE"));
    EXPECT_TRUE(five.isDecoded());
    // A Sequence payload of 1 to 4 bytes is an empty Sequence; an empty head gives -1.
    TKQGONETSERMessage shortSeq(hexBytes("00000020 30 0000001B 02 00000004 00000001 30 00000000"
                                         " 30 00000003 AABBCC 05 00000000"));
    ASSERT_TRUE(shortSeq.isDecoded());
    // An element header alone needs 5 bytes, so the 3 bytes AABBCC cannot hold one. The message
    // stays usable, and the attachment is still found because the outer split goes by the body's
    // stated length.
    EXPECT_EQ(static_cast<const TKQGONETSERSequenceObject&>(*shortSeq.MSG_Body).count(), 0);
    EXPECT_EQ(shortSeq.get_Head_Operation(), -1);
    // An Integer payload longer than 4 bytes is read from its first 4 bytes.
    TKQGONETSERMessage longInt(hexBytes("0000002C 30 00000027 02 00000004 00000000 30 0000000B 02 00000006 0000006F"
                                        "FFFF 02 00000004 00000001 05 00000000"));
    ASSERT_TRUE(longInt.isDecoded());
    // The head's Integer claims 6 bytes, 0000006F FFFF, and the first four give 111. A payload
    // under 4 bytes is refused instead, as the table of bad frames shows.
    EXPECT_EQ(longInt.get_Head_Operation(), 111);
    // An element running past the end of its Sequence ends that Sequence there.
    TKQGONETSERMessage cut(hexBytes("00000035 30 00000030 02 00000004 00000000 30 00000009 02 00000004 00000001"
                                    " 30 0000000F 02 00000004 00000009 04 00000009 41 05 00000000"));
    ASSERT_TRUE(cut.isDecoded());
    const auto& body = static_cast<const TKQGONETSERSequenceObject&>(*cut.MSG_Body);
    // The body has 15 bytes: 9 for the Integer and 6 for a String that claims 9 bytes but has one.
    // The Integer before it is kept and the broken String is dropped.
    ASSERT_EQ(body.count(), 1);
    EXPECT_EQ(static_cast<const TKQGONETSERIntegerObject*>(body.at(0))->get_Value(), 9);
}

struct BadFrame
{
    const char* name;
    QByteArray bytes;
};

// Wraps an Integer in the given number of Sequences. The frame's outer Sequence comes on top of
// that number.
QByteArray nested(int depth)
{
    TKQSERObjectPtr v = wInt(1);
    for (int i = 0; i < depth; ++i)
        v = seqOf(std::move(v));
    return TKQGONETSERMessage::make(0, 5, std::move(v))->create_NETMessage();
}

TEST(WireMessage, RefusedFramesAreUnusable)
{
    const QByteArray hb = hexBytes(kHeartBeatFrame);
    QByteArray negInner = hb;
    // Offset 33 follows from the layout: prefix 4, outer header 5, type 9, head 14 and the body's
    // tag 1. The length becomes FF000004.
    negInner[33] = char(0xFF); // the body Integer's length turns negative
    QByteArray negTop = hb;
    // Offset 5 is the first byte of the outer Sequence's length, just behind the prefix and the
    // tag.
    negTop[5] = char(0x80);
    // Each row breaks one rule. The huge prefix 7FFFFFFF is still positive, so a sign check does
    // not catch it, and adding 4 to it would overflow 32 bits. An unknown tag is fatal as the
    // body, although inside a Sequence it merely leaves an empty place.
    const BadFrame cases[] = {
        {"empty", QByteArray()},
        {"8 bytes", hexBytes("00000004 30000000")},
        {"prefix says 4", hexBytes("00000004 30 00000000")},
        {"prefix beyond the bytes", hb.left(45)},
        {"prefix negative", hexBytes("FFFFFFFF 30 00000000 00")},
        {"prefix huge", hexBytes("7FFFFFFF 30 00000025 02")},
        {"first value runs past the frame", hexBytes("0000000A 30 00000010 05 00000000 00")},
        {"first value not a Sequence", hexBytes("00000009 02 00000004 00000001")},
        {"three elements", hexBytes("00000021 30 0000001C 02 00000004 00000000 30 00000009 02 00000004 00000001"
                                    " 05 00000000")},
        {"negative length inside", negInner},
        {"negative top length", negTop},
        {"Boolean without payload", hexBytes("00000026 30 00000021 02 00000004 00000000 30 00000009 02 00000004"
                                             " 00000001 01 00000000 05 00000000")},
        {"Integer of 2 bytes", hexBytes("00000028 30 00000023 02 00000004 00000000 30 00000009 02 00000004"
                                        " 00000001 02 00000002 0001 05 00000000")},
        {"unknown tag as body", hexBytes("00000026 30 00000021 02 00000004 00000000 30 00000009 02 00000004"
                                         " 00000001 09 00000000 05 00000000")},
        {"type not an Integer", hexBytes("00000023 30 0000001E 04 00000001 41 30 00000009 02 00000004 00000001"
                                         " 05 00000000 05 00000000")},
        {"head not a Sequence", hexBytes("00000026 30 00000021 02 00000004 00000000 02 00000004 00000001"
                                         " 05 00000000 05 00000000 05 00000000")},
        {"nesting too deep", nested(KQ_WIRE_MAX_DEPTH + 1)},
    };
    for (const BadFrame& c : cases) {
        TKQGONETSERMessage m(c.bytes);
        EXPECT_EQ(m.MSG_STATUS, TKQGONETSERMessage::STATUS_UNUSABLE) << c.name;
        // A refused message must not keep the parts decoded before the error, so callers never see
        // half a message.
        EXPECT_FALSE(m.MSG_Type || m.MSG_Head || m.MSG_Body || m.MSG_Body_ATTTCH) << c.name;
    }
    EXPECT_TRUE(TKQGONETSERMessage(nested(KQ_WIRE_MAX_DEPTH - 1)).isDecoded());
}

TEST(WireMessage, EveryTruncationOfAFrameIsRefusedSafely)
{
    auto m = TKQGONETSERMessage::make(1, 3, seqOf(wStr(QStringLiteral("abc")), seqOf(wInt(1), wBool(true))));
    const QByteArray f = m->create_NETMessage();
    // The loop stops before the full size, since the complete frame is valid. From 4 bytes on, the
    // prefix is intact and promises more than is there; below that, not even the prefix is
    // complete.
    for (qsizetype n = 0; n < f.size(); ++n) {
        // A copy of exactly n bytes, so that a read past the end would be caught by sanitizers.
        const QByteArray part = f.left(n);
        EXPECT_FALSE(TKQGONETSERMessage(part).isDecoded()) << n;
    }
}

TEST(WireCodeUtils, SplitAndDecode)
{
    // The final 01 is too short to be a header and is ignored, so two parts remain. No value at
    // all comes back when not even the first element can be cut out, as in the two calls further
    // down.
    const QByteArray payload = hexBytes("05 00000000 02 00000004 00000001 01");
    auto parts = TKQGONETSERCodeUtils::splitSEROBJString(payload);
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 2u);
    EXPECT_EQ((*parts)[1].toByteArray(), hexBytes("02 00000004 00000001"));
    EXPECT_FALSE(TKQGONETSERCodeUtils::splitSEROBJString(hexBytes("05 0000")).has_value());
    EXPECT_FALSE(TKQGONETSERCodeUtils::splitSEROBJString(hexBytes("04 00000009 41")).has_value());
    // A null result has two meanings, and the flag tells them apart: an unknown tag leaves it
    // false, while a malformed value, here with a negative length, sets it.
    bool refused = false;
    EXPECT_EQ(TKQGONETSERCodeUtils::decodeSEROBJ(hexBytes("07 00000000"), &refused), nullptr);
    EXPECT_FALSE(refused);
    EXPECT_EQ(TKQGONETSERCodeUtils::decodeSEROBJ(hexBytes("04 80000000"), &refused), nullptr);
    EXPECT_TRUE(refused);
    // An unknown kind inside a Sequence keeps its place, empty.
    auto seq = TKQGONETSERCodeUtils::decodeSEROBJ(hexBytes("30 0000000A 07 00000000 05 00000000"));
    ASSERT_TRUE(seq);
    const auto& s = static_cast<const TKQGONETSERSequenceObject&>(*seq);
    ASSERT_EQ(s.count(), 2);
    // Code that walks a received Sequence must therefore test an element for null before asking
    // its type.
    EXPECT_EQ(s.at(0), nullptr);
    EXPECT_EQ(s.at(1)->get_Type(), KQWireTag::Null);
    EXPECT_EQ(TKQGONETSERCodeUtils::transByteToString(QByteArrayView()), QString());
    EXPECT_EQ(TKQGONETSERCodeUtils::transStringToBytes(QStringLiteral("\u00e9")), hexBytes("C3A9"));
}

TEST(WireCodeUtils, ReceivedStringIsConvertedOnFirstRead)
{
    auto v = TKQGONETSERCodeUtils::decodeSEROBJ(hexBytes("04 00000003 E6A38B"));
    ASSERT_TRUE(v);
    const auto& s = static_cast<const TKQGONETSERStringObject&>(*v);
    // The bytes are compared before the first get_Value and the encoding after it, so the
    // conversion to text must leave the stored bytes as they came.
    EXPECT_EQ(s.get_Bytes(), hexBytes("E6A38B"));
    EXPECT_EQ(s.get_Value(), QStringLiteral("\u68cb"));
    EXPECT_EQ(encodedOf(s), hexBytes("04 00000003 E6A38B"));
}

// Send utilities.

struct TRecordingSender : TKQNetMsgSender
{
    // Holds the first Count bytes of each send, so a wrong count shows up as a wrong frame.
    // Refused sends must leave the list's size unchanged.
    QList<QByteArray> sent;
    void net_SendMsg(const QByteArray& Buf, qint32 Count) override { sent.append(Buf.left(Count)); }
};

// The message in keep owns the returned body, so the pointer is valid until keep is reset or
// reassigned. A frame that does not decode gives null.
const TKQGONETSERObject* bodyOf(const QByteArray& frame, std::unique_ptr<TKQGONETSERMessage>& keep)
{
    keep = std::make_unique<TKQGONETSERMessage>(frame);
    return keep->isDecoded() ? keep->MSG_Body.get() : nullptr;
}

TEST(WireSendUtils, OneValueForm)
{
    TRecordingSender net;
    EXPECT_EQ(TKQGONETUtils::do_SendMsg(net, 0, 2102, QStringLiteral("-1"), TKQGONETUtils::KIND_INTEGER),
              TKQSendResult::Sent);
    ASSERT_EQ(net.sent.size(), 1);
    EXPECT_TRUE(net.sent[0].endsWith(hexBytes("02 00000004 FFFFFFFF 05 00000000")));
    // Kind 3 carries no value, so there is nothing to send in this form; in the list form it drops
    // its text.
    EXPECT_EQ(TKQGONETUtils::do_SendMsg(net, 0, 1, QStringLiteral("x"), 3), TKQSendResult::NotSent);
    EXPECT_EQ(TKQGONETUtils::do_SendMsg(net, 0, 1, QStringLiteral("1a"), TKQGONETUtils::KIND_INTEGER),
              TKQSendResult::BadParameter);
    EXPECT_EQ(net.sent.size(), 1);
    EXPECT_EQ(TKQGONETUtils::crt_SERBooleanStrPmt(true), QStringLiteral("1"));
    EXPECT_EQ(TKQGONETUtils::crt_SERBooleanStrPmt(false), QStringLiteral("0"));
}

TEST(WireSendUtils, BooleanTextIsFalseOnlyForZero)
{
    const struct
    {
        const char* text;
        bool value;
    } cases[] = {{"0", false}, {"1", true}, {"false", true}, {"", true}, {"00", true}};
    // Only the exact text "0" is false. Even "false", "00" and the empty text are true, so callers
    // should produce flags with crt_SERBooleanStrPmt, which gives "1" or "0".
    for (const auto& c : cases) {
        std::unique_ptr<TKQGONETSERMessage> keep;
        const auto* b =
            bodyOf(TKQGONETUtils::crt_NormMsg(0, 9, QString::fromLatin1(c.text), TKQGONETUtils::KIND_BOOLEAN), keep);
        ASSERT_TRUE(b) << c.text;
        EXPECT_EQ(static_cast<const TKQGONETSERBooleanObject*>(b)->get_Value(), c.value) << c.text;
    }
}

TEST(WireSendUtils, ListForm)
{
    TRecordingSender net;
    const QStringList three{QStringLiteral("7"), QStringLiteral("dropped"), QStringLiteral("u1")};
    // Texts and kinds are paired by position: 2 makes "7" an Integer, 3 uses up "dropped" without
    // sending it, and 4 makes "u1" a String. The body ends up with two elements.
    EXPECT_EQ(TKQGONETUtils::do_SendMsg(net, 0, 110, three, {2, 3, 4}), TKQSendResult::Sent);
    ASSERT_EQ(net.sent.size(), 1);
    std::unique_ptr<TKQGONETSERMessage> keep;
    const auto* body = static_cast<const TKQGONETSERSequenceObject*>(bodyOf(net.sent[0], keep));
    ASSERT_TRUE(body);
    ASSERT_EQ(body->count(), 2);
    EXPECT_EQ(static_cast<const TKQGONETSERIntegerObject*>(body->at(0))->get_Value(), 7);
    EXPECT_EQ(static_cast<const TKQGONETSERStringObject*>(body->at(1))->get_Value(), QStringLiteral("u1"));

    // Three texts against two kinds is refused before anything is sent. Two empty lists match in
    // size but are refused as well.
    EXPECT_EQ(TKQGONETUtils::do_SendMsg(net, 0, 110, three, {4, 4}), TKQSendResult::NotSent);
    EXPECT_EQ(TKQGONETUtils::do_SendMsg(net, 0, 110, QStringList(), QList<qint32>()), TKQSendResult::NotSent);
    // Kind 2 now meets "dropped", which is no number, and one bad text stops the whole message.
    EXPECT_EQ(TKQGONETUtils::do_SendMsg(net, 0, 110, three, {4, 2, 4}), TKQSendResult::BadParameter);
    EXPECT_EQ(net.sent.size(), 1);
}

} // namespace
