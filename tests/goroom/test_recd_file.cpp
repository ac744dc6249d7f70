// The lesson recording file: builders against literal bytes, write and read back for
// each game and sound type, conversions of older recordings, damaged data.
#include "roomkit/lesson/CKQGoRecdUtils.h"
#include "protocol/CKQTrsBodyReader.h"
#include "test_voice_support.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <climits>

namespace {

// Four bytes, highest first, as the format stores its lengths and times: be(62) gives 00 00 00 3E.
QByteArray be(qint32 v)
{
    char b[4];
    qToBigEndian<qint32>(v, b);
    return QByteArray(b, 4);
}
// The marker after the sound tells the readers which kind it is. checkDataType reports kGsm as 1,
// kPcm as 2 and kIlbc as 3.
const QByteArray kGsm = QByteArray::fromHex("0004B527");
const QByteArray kPcm = QByteArray::fromHex("013303D0");
const QByteArray kIlbc = QByteArray::fromHex("01332D27");

// Record data laid out by hand, with the sound length field given separately.
QByteArray rec(qint32 game, qint32 lenField, const QByteArray& sound, const QByteArray& marker, qint32 secs,
               const QByteArray& msgs)
{
    // The order is game byte, sound length, sound, marker, seconds, messages. Without sound and
    // messages that is 1 + 4 + 4 + 4 = 13 bytes, the shortest record the readers accept.
    return QByteArray(1, char(game)) + be(lenField) + sound + marker + be(secs) + msgs;
}
// The usual form, in which the length field agrees with the sound. Tests of damaged lengths call
// the other one.
QByteArray rec(qint32 game, const QByteArray& sound, const QByteArray& marker, qint32 secs, const QByteArray& msgs)
{
    return rec(game, qint32(sound.size()), sound, marker, secs, msgs);
}

// Four messages with the initial state first. Other tests rely on this order: the second is at
// time 12, and the third carries operation 117 with a text beyond ASCII.
QByteArray sampleMessages()
{
    const QList<TKQGoStone> stones{TKQGoStone(3, 3, 1), TKQGoStone(15, 15, 2)};
    return TKQGoRecdUtils::crtMsgBts_IniA(19, &stones, nullptr) + TKQGoRecdUtils::crtMsgBts_GoStone(12, 2, 16, 1) +
           TKQGoRecdUtils::crtMsgBts_ShowTxt(40, QStringLiteral("看这里 <b>")) + TKQGoRecdUtils::crtMsgBts_GoBack(41);
}

TEST(RecdBuilders, MatchTheWireBytesOfTheFormat)
{
    // Operation 104: time 5, head [104], body [3, 4, "A"], Null attachment.
    const QByteArray mark = QByteArray::fromHex("0000003E"
                                                "30000000390200000004000000053000000009020000000400000068"
                                                "3000000018020000000400000003020000000400000004040000000141"
                                                "0500000000");
    // The leading 3E is 62 and does not count its own four bytes: 5 for the outer tag and length,
    // then 9 for the time, 14 for the head, 29 for the body and 5 for the attachment.
    EXPECT_EQ(TKQGoRecdUtils::crtMsgBts_GoMark(5, 3, 4, QChar('A')).toHex(), mark.toHex());

    // In an initial state the mark entry is ["A", 3, 4]; absent lists are empty Sequences.
    const QList<Stone_Mark> marks{{3, 4, QChar('A'), 0}};
    // The builder's bytes are wrapped in a record without sound so that they come back through the
    // real reader.
    auto msgs = TKQGoRecdUtils::get_MSGData(rec(1, {}, kIlbc, 0, TKQGoRecdUtils::crtMsgBts_IniA(19, nullptr, &marks)));
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0]->get_Type(), 0);
    EXPECT_EQ(msgs[0]->get_Head_Operation(), 100);
    // The reader is given a plain pointer to a body that the message owns, so msgs has to stay
    // alive while it is used.
    TKQTrsBodyReader body(msgs[0]->MSG_Body.get());
    EXPECT_EQ(body.get<qint32>(0), 19);
    // The stones were passed as a null pointer and must still be present as an empty list, which
    // keeps the marks at index 2.
    EXPECT_EQ(body.sub(1).count(), 0);
    EXPECT_EQ(body.sub(2).sub(0).get<QString>(0), QStringLiteral("A"));
    EXPECT_EQ(body.sub(2).sub(0).get<qint32>(1), 3);
    EXPECT_EQ(body.sub(2).sub(0).get<qint32>(2), 4);
}

TEST(RecdBuilders, CodesTimesAndBodiesOfTheFamily)
{
    const TKQRecDgmInfo dgm{"d1", "u1", "qp", "mk", "note", "nick", "5d"};
    const QList<KQIC_MOVPOS> icMoves{{QPoint(4, 6), QPoint(4, 4), false, false, 0, {}}};
    struct Case
    {
        QByteArray bytes;
        // bodyCount is compared only when the body is a Sequence; the 0 in other rows is a filler.
        qint32 time, code, bodyTag, bodyCount;
    };
    // Codes for CC start at 1000 and those for IC at 2000, with the operation added: CLRBOARD
    // becomes 1001 and GOEND becomes 2010. Initial states carry a fixed time, 0 for the codes
    // around 100 and -1 for these two families.
    const Case cases[] = {
        {TKQGoRecdUtils::crtMsgBts_IniB("(;)", 7), 0, 101, KQWireTag::Sequence, 2},
        {TKQGoRecdUtils::crtMsgBts_IniC("(;)", 7, nullptr, nullptr), 0, 102, KQWireTag::Sequence, 4},
        {TKQGoRecdUtils::crtMsgBts_IniD(13, nullptr, nullptr, nullptr, nullptr), 0, 118, KQWireTag::Sequence, 5},
        {TKQGoRecdUtils::crtMsgBts_ClrMark(9), 9, 105, KQWireTag::Null, 0},
        {TKQGoRecdUtils::crtMsgBts_GoNext5(10), 10, 110, KQWireTag::Null, 0},
        {TKQGoRecdUtils::crtMsgBts_GoJump(11, 42), 11, 111, KQWireTag::Integer, 0},
        {TKQGoRecdUtils::crtMsgBts_ReSizeBd(12, 9), 12, 112, KQWireTag::Integer, 0},
        {TKQGoRecdUtils::crtMsgBts_LoadSGF(13, "(;SZ[19])"), 13, 113, KQWireTag::String, 0},
        {TKQGoRecdUtils::crtMsgBts_GoClrBoard(14), 14, 116, KQWireTag::Null, 0},
        {TKQGoRecdUtils::crtMsgBts_GO_SmcDgm(15, dgm), 15, 121, KQWireTag::Sequence, 7},
        {TKQGoRecdUtils::crtMB_CC_INI(1, "qp", 0, nullptr, nullptr, nullptr, nullptr, nullptr), -1, 1000,
         KQWireTag::Sequence, 8},
        {TKQGoRecdUtils::crtMB_IC_INI(1, "qp", 0, nullptr, nullptr, &icMoves, nullptr, nullptr), -1, 2000,
         KQWireTag::Sequence, 8},
        {TKQGoRecdUtils::crtMB_Chs_Plain(KQRecChs::CC, KQRecChs::CLRBOARD, 3), 3, 1001, KQWireTag::Integer, 0},
        {TKQGoRecdUtils::crtMB_Chs_Step(KQRecChs::IC, KQRecChs::GOEND, 4, 30), 4, 2010, KQWireTag::Integer, 0},
        {TKQGoRecdUtils::crtMB_CC_PYSTEP(5, 1, 2, 3, 4), 5, 1014, KQWireTag::Sequence, 4},
        {TKQGoRecdUtils::crtMB_IC_PYSTEP(6, 1, 6, 1, 7, 13), 6, 2014, KQWireTag::Sequence, 5},
        {TKQGoRecdUtils::crtMB_Chs_ADDMARK(KQRecChs::CC, 7, 2, 3, "X"), 7, 1004, KQWireTag::Sequence, 3},
        {TKQGoRecdUtils::crtMsgBts_IC_SmcDgm(8, dgm), 8, 2019, KQWireTag::Sequence, 7},
    };
    for (const Case& c : cases) {
        TKQGONETSERMessage m(c.bytes);
        // The head and body are read below, so a frame that did not decode has to stop the test
        // here.
        ASSERT_TRUE(m.isDecoded()) << c.code;
        EXPECT_EQ(m.get_Type(), c.time) << c.code;
        EXPECT_EQ(m.get_Head_Operation(), c.code);
        EXPECT_EQ(m.MSG_Body->get_Type(), c.bodyTag) << c.code;
        EXPECT_EQ(m.MSG_Body_ATTTCH->get_Type(), KQWireTag::Null) << c.code;
        if (c.bodyTag == KQWireTag::Sequence) {
            EXPECT_EQ(TKQTrsBodyReader(m.MSG_Body.get()).count(), c.bodyCount) << c.code;
        }
    }
    // The chess move entry carries the promotion code as its fifth element.
    TKQGONETSERMessage ini(cases[11].bytes);
    // Index 11 is the row built by crtMB_IC_INI, so a row inserted before it shifts this number.
    // The move list is the sixth element of that body, at index 5.
    EXPECT_EQ(TKQTrsBodyReader(ini.MSG_Body.get()).sub(5).sub(0).count(), 5);
}

TEST(RecdWriter, LaysOutTheRecordData)
{
    const QByteArray msgs = TKQGoRecdUtils::crtMsgBts_GoBack(3);
    // The last argument says how much of the sound buffer is in use. Only "abcd" of the six bytes
    // may reach the file, and the length field must say 4.
    const QByteArray file = TKQGoRecdUtils::crt_ZerinRecData(2, "abcdef", msgs, 7, 4);
    // zlib wrapper, best compression
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(quint8(file[0]), 0x78);
    EXPECT_EQ(quint8(file[1]), 0xDA);
    EXPECT_EQ(TKQGoRecdUtils::crt_DeCompsMsgData(file).toHex(),
              (QByteArray::fromHex("0200000004") + "abcd" + kIlbc + be(7) + msgs).toHex());
    // Games run from 1 to 3. For a number outside that range, or a used length greater than the
    // buffer, the writer returns an empty array instead of a file.
    EXPECT_TRUE(TKQGoRecdUtils::crt_ZerinRecData(0, "ab", msgs, 1, 2).isEmpty());
    EXPECT_TRUE(TKQGoRecdUtils::crt_ZerinRecData(4, "ab", msgs, 1, 2).isEmpty());
    EXPECT_TRUE(TKQGoRecdUtils::crt_ZerinRecData(1, "ab", msgs, 1, 3).isEmpty()); // past the sound given
    // Joins the first argument with as many bytes of the second as the number says. A number past
    // the end takes what there is: 9 asked of "cd" gives both bytes.
    EXPECT_EQ(TKQGoRecdUtils::crt_KQGOMsgUnit("ab", "cdef", 2), QByteArray("abcd"));
    EXPECT_EQ(TKQGoRecdUtils::crt_KQGOMsgUnit("ab", "cd", 9), QByteArray("abcd"));
}

TEST(RecdReaders, ReadBackEachGameAndSoundType)
{
    const QByteArray msgs = sampleMessages();
    // The array is indexed by sound type, and its first entry only fills index 0. The sizes are
    // whole blocks of each type: two of 1625, two of 320 and ten of 38 bytes.
    const QByteArray sound[] = {QByteArray(), QByteArray(2 * 1625, '\x11'), QByteArray(640, '\x22'),
                                QByteArray(380, '\x33')};
    for (qint32 game = 1; game <= 3; ++game) {
        for (qint32 type = 1; type <= 3; ++type) {
            const QByteArray marker = type == 1 ? kGsm : type == 2 ? kPcm : kIlbc;
            // The writer has no argument for the sound type and always puts in kIlbc. The other
            // two types are laid out by hand and compressed separately.
            const QByteArray file = type == 3
                                        ? TKQGoRecdUtils::crt_ZerinRecData(game, sound[3], msgs, 62, 380)
                                        : TKQGoRecdUtils::crt_CompsMsgData(rec(game, sound[type], marker, 62, msgs));
            const QByteArray data = TKQGoRecdUtils::crt_DeCompsMsgData(file);
            // Filled in by checkDataType, whose return value is the game, so one call yields both.
            qint32 sdtype = 0;
            EXPECT_EQ(TKQGoRecdUtils::checkDataType(data, sdtype), game);
            EXPECT_EQ(sdtype, type);
            EXPECT_EQ(TKQGoRecdUtils::get_SoundData(data, sdtype), sound[type]);
            EXPECT_EQ(TKQGoRecdUtils::get_RecTmVal(data), 62);
            const TKQRecMsgList list = TKQGoRecdUtils::get_MSGData(data);
            // The entries are accessed by index next, so the count has to hold first.
            ASSERT_EQ(list.size(), 4u);
            EXPECT_EQ(list[1]->get_Type(), 12);
            EXPECT_EQ(list[2]->get_Head_Operation(), 117);
            EXPECT_EQ(TKQTrsBodyReader(list[2]->MSG_Body.get()).value<QString>(), QStringLiteral("看这里 <b>"));
        }
    }
}

TEST(RecdReaders, PlayableSoundOfEachType)
{
    const auto& codec = kqlesson::Codec::get();
    ASSERT_TRUE(codec.dec);
    // Ten whole frames of 38 bytes and 5 bytes over. Each frame decodes to 320 bytes, and the rest
    // is dropped, giving 3200.
    const QByteArray frames(10 * 38 + 5, '\x01');
    const QByteArray ilbc = rec(1, frames, kIlbc, 1, {});
    EXPECT_EQ(TKQGoRecdUtils::set_SoundData2(ilbc, 3, codec.dec).size(), 10 * 320);
    const QByteArray pcm(640, '\x05');
    // PCM is already playable and comes back unchanged, though the decoder is passed all the same.
    EXPECT_EQ(TKQGoRecdUtils::set_SoundData2(rec(1, pcm, kPcm, 1, {}), 2, codec.dec), pcm);
    // There is no sound type 4, and such a request gives no sound.
    EXPECT_TRUE(TKQGoRecdUtils::set_SoundData2(ilbc, 4, codec.dec).isEmpty());
}

TEST(RecdReaders, EdgesOfTheLayout)
{
    // 77 is no sound type, so finding it again afterwards proves that the variable was not
    // written.
    qint32 sdtype = 77;
    // 12 bytes: refused, sound type untouched
    EXPECT_EQ(TKQGoRecdUtils::checkDataType(rec(1, {}, kIlbc, 0, {}).left(12), sdtype), -1);
    EXPECT_EQ(sdtype, 77);
    EXPECT_EQ(TKQGoRecdUtils::get_RecTmVal(rec(1, {}, kIlbc, 0, {}).left(12)), -1);
    // 13 bytes, no sound: valid
    const QByteArray empty = rec(1, {}, kIlbc, 0, {});
    // One byte more than above and the record is valid, with an empty sound.
    EXPECT_EQ(TKQGoRecdUtils::checkDataType(empty, sdtype), 1);
    EXPECT_EQ(sdtype, 3);
    EXPECT_TRUE(TKQGoRecdUtils::get_SoundData(empty, 3).isEmpty());
    // no sound and only the initial state
    EXPECT_EQ(TKQGoRecdUtils::get_MSGData(rec(1, {}, kIlbc, 0, TKQGoRecdUtils::crtMsgBts_IniB("(;)", 0))).size(), 1u);
    // unknown marker
    EXPECT_EQ(TKQGoRecdUtils::checkDataType(rec(1, {}, "\x01\x02\x03\x04", 0, {}), sdtype), -1);
    // Here the type is overwritten with -1, in contrast to data that is too short, where it keeps
    // its old value.
    EXPECT_EQ(sdtype, -1);
    // game byte 4 with a valid marker: refused, the type still set
    EXPECT_EQ(TKQGoRecdUtils::checkDataType(rec(4, {}, kPcm, 0, {}), sdtype), -1);
    // The marker is read before the game byte is judged. A caller must therefore look at the
    // return value and not take a known type as a sign of a valid record.
    EXPECT_EQ(sdtype, 2);
}

TEST(RecdReaders, DamagedSoundLengthsMakeTheRecordInvalid)
{
    const QByteArray msgs = sampleMessages();
    const QByteArray sound(100, 'x');
    // The third length is the size of the messages plus 102. The marker and the seconds still need
    // 8 bytes after the sound, so the largest length that fits is the messages plus 100, and this
    // one runs two bytes past the end. Adding to INT_MAX would overflow 32 bits.
    const qint32 lengths[] = {-1, INT_MIN, 101 + 8 + qint32(msgs.size()) - 7, INT_MAX, 1 << 30};
    for (qint32 L : lengths) {
        const QByteArray data = rec(1, L, sound, kIlbc, 9, msgs);
        qint32 sdtype = 0;
        // All the readers have to agree that the record is invalid, since each can be called
        // without the others.
        EXPECT_EQ(TKQGoRecdUtils::checkDataType(data, sdtype), -1) << L;
        EXPECT_TRUE(TKQGoRecdUtils::get_SoundData(data, 3).isEmpty()) << L;
        EXPECT_TRUE(TKQGoRecdUtils::set_SoundData2(data, 3, kqlesson::Codec::get().dec).isEmpty()) << L;
        EXPECT_EQ(TKQGoRecdUtils::get_RecTmVal(data), -1) << L;
        EXPECT_TRUE(TKQGoRecdUtils::get_MSGData(data).empty()) << L;
    }
}

TEST(RecdReaders, DamagedFramesAreSkippedOrEndTheList)
{
    // The times 1 and 2 identify the frames around the damage. A 2 in the result means that
    // reading went on behind it.
    const QByteArray a = TKQGoRecdUtils::crtMsgBts_GoNext(1);
    const QByteArray b = TKQGoRecdUtils::crtMsgBts_GoBack(2);
    // A frame whose content is no message: right length, garbage inside.
    const QByteArray garbage = be(12) + QByteArray(12, '\x7f');
    // A frame of type 9 whose head holds the given values (a Null body and attachment):
    // the decoder takes it, but it reads otherwise than it is written.
    auto value = [](char tag, const QByteArray& payload) {
        // The form of every value in a message: one byte for the tag, four for the payload's
        // length, then the payload.
        return QByteArray(1, tag) + be(qint32(payload.size())) + payload;
    };
    auto frameWithHead = [&](const QByteArray& head) {
        const QByteArray top = value(2, be(9)) + value('\x30', head) + value(5, {}) + value(5, {});
        const QByteArray seq = value('\x30', top);
        // The length in front does not include its own four bytes, just as in the frames of the
        // builders.
        return be(qint32(seq.size())) + seq;
    };
    const QByteArray op = value(2, be(104));
    struct Case
    {
        const char* name;
        QByteArray msgs;
        // The times of the messages that must be left, in order.
        std::vector<qint32> times;
    };
    // What decides is whether the next frame can still be found. A length that fits lets the
    // reader step over bad content, as with be(3) and its three bytes. A negative length, or one
    // past the end, gives no next start, so the list ends there. The row with the time 9 proves
    // that frameWithHead makes readable frames, so the skipped ones fail because of their heads.
    const Case cases[] = {
        {"partial frame at the end", a + b + b.left(b.size() - 3), {1, 2}},
        {"tail of four bytes", a + be(100), {1}},
        {"length 4 or less is skipped", a + be(3) + "abc" + be(0) + b, {1, 2}},
        {"frame that does not parse is skipped", a + garbage + b, {1, 2}},
        {"value of an unknown kind before the operation is skipped", a + frameWithHead(value(7, {}) + op) + b, {1, 2}},
        {"sequence running past the head's end is skipped",
         a + frameWithHead(op + QByteArray(1, '\x30') + be(20) + "\x02\x00") + b,
         {1, 2}},
        {"number of five bytes is skipped", a + frameWithHead(value(2, "\0\0\0\x68\0")) + b, {1, 2}},
        {"whole frame of the same shape is read", a + frameWithHead(op) + b, {1, 9, 2}},
        {"negative length ends the list", a + be(-5) + b, {1}},
        {"length past the end ends the list", a + be(1 << 30) + b, {1}},
    };
    for (const Case& c : cases) {
        // Some sound is included, so the start of the messages has to be worked out from the
        // length field.
        const TKQRecMsgList list = TKQGoRecdUtils::get_MSGData(rec(1, "snd", kIlbc, 3, c.msgs));
        std::vector<qint32> times;
        for (const auto& m : list)
            times.push_back(m->get_Type());
        EXPECT_EQ(times, c.times) << c.name;
    }
}

TEST(RecdReaders, InflateRefusesWhatIsNoCompleteStream)
{
    const QByteArray good = TKQGoRecdUtils::crt_CompsMsgData(QByteArray(5000, 'q'));
    // No data, text that is not zlib, a stream cut in half, and a stream of just its two header
    // bytes. The cut ones begin correctly, so checking the start alone would let them through.
    const QByteArray bad[] = {QByteArray(), QByteArray("not zlib at all"), good.left(good.size() / 2), good.left(2)};
    for (const QByteArray& b : bad)
        EXPECT_THROW(TKQGoRecdUtils::crt_DeCompsMsgData(b), std::runtime_error);
    // A stream that would inflate past the limit is refused, not held.
    EXPECT_THROW(TKQGoRecdUtils::crt_DeCompsMsgData(good, 4000), std::runtime_error);
    // The same stream passes under the default limit, so the refusal above comes from the limit of
    // 4000.
    EXPECT_EQ(TKQGoRecdUtils::crt_DeCompsMsgData(good).size(), 5000);
}

TEST(RecdRecorder, SoundAppendStopsAtTheBufferEnd)
{
    QByteArray buf(KQREC_SOUNDBUF_SIZE, '\0');
    // Leaves room for exactly 760 bytes, so the first append ends on the last byte of the buffer
    // and must still succeed.
    qint32 used = KQREC_SOUNDBUF_SIZE - 760;
    const QByteArray frames(760, '\x42');
    EXPECT_TRUE(TKQGoRecdUtils::add_SoundFrames(buf, used, frames));
    EXPECT_EQ(used, KQREC_SOUNDBUF_SIZE);
    EXPECT_EQ(buf.right(760), frames);
    // full: refused, nothing written, the recording so far intact
    EXPECT_FALSE(TKQGoRecdUtils::add_SoundFrames(buf, used, QByteArrayView("x", 1)));
    EXPECT_EQ(used, KQREC_SOUNDBUF_SIZE);
    // The buffer has a fixed size, and a refused append must not make it grow.
    EXPECT_EQ(buf.size(), KQREC_SOUNDBUF_SIZE);
    used = 10;
    // Ten bytes too many. The frames are refused as a whole, not cut to what would fit, and used
    // stays at 10.
    EXPECT_FALSE(TKQGoRecdUtils::add_SoundFrames(buf, used, QByteArray(KQREC_SOUNDBUF_SIZE, 'y')));
    EXPECT_EQ(used, 10);
    // what was kept still makes a file
    const QByteArray file = TKQGoRecdUtils::crt_ZerinRecData(1, buf, {}, 1800, used);
    // Compressing, inflating and checking the full buffer shows that a recording that reached the
    // end can still be saved and recognised as game 1.
    qint32 sdtype = 0;
    EXPECT_EQ(TKQGoRecdUtils::checkDataType(TKQGoRecdUtils::crt_DeCompsMsgData(file), sdtype), 1);
}

TEST(RecdConversion, EarliestLayoutGainsMarkerAndTime)
{
    const QByteArray msgs = sampleMessages();
    // 4975 bytes at 1625 a second are three whole seconds. The 100 bytes over do not count towards
    // the time but stay in the sound.
    const QByteArray sound(3 * 1625 + 100, '\x09');
    // In the earliest layout the messages follow directly after the sound, with neither marker nor
    // seconds.
    const QByteArray old = TKQGoRecdUtils::crt_CompsMsgData(QByteArray(1, '\x01') + be(sound.size()) + sound + msgs);
    QTemporaryDir dir;
    const QString target = dir.filePath("new.sgd");
    // The conversion gets its target path from a callback, which may return an empty string to
    // cancel.
    EXPECT_EQ(TKQGoRecdUtils::traOldToNew(old, [&] { return target; }), 1);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = TKQGoRecdUtils::crt_DeCompsMsgData(f.readAll());
    // The whole record is compared: game, sound and messages are unchanged, and only the marker
    // and the 3 seconds have been put in between.
    EXPECT_EQ(data, rec(1, sound, kGsm, 3, msgs));
    EXPECT_EQ(TKQGoRecdUtils::get_MSGData(data).size(), 4u);
    // 12 bytes or fewer: nothing written, 0
    EXPECT_EQ(TKQGoRecdUtils::traOldToNew(TKQGoRecdUtils::crt_CompsMsgData(QByteArray(12, '\x01')),
                                          [] { return QStringLiteral("/nonexistent/x"); }),
              0);
    // cancelled target: nothing written, still 1
    EXPECT_EQ(TKQGoRecdUtils::traOldToNew(old, [] { return QString(); }), 1);
}

TEST(RecdConversion, PcmRecordingBecomesIlbcAndKeepsItsGame)
{
    const auto& codec = kqlesson::Codec::get();
    ASSERT_TRUE(codec.enc);
    // Fifty blocks of 320 bytes and 100 bytes over. The clip must be at least this long, because
    // left() quietly returns less from a shorter one.
    const QByteArray pcm = kqlesson::speechClip().left(50 * 320 + 100);
    // The same message is used for all three games, as the conversion has to carry the messages
    // over whatever game the record names.
    const QByteArray msgs = TKQGoRecdUtils::crtMB_CC_INI(1, "qp", 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (qint32 game : {1, 2, 3}) {
        // Both the input and the result are compressed files, so the result is inflated before it
        // is checked.
        const QByteArray out = TKQGoRecdUtils::convertPcmRecording(
            TKQGoRecdUtils::crt_CompsMsgData(rec(game, pcm, kPcm, 5, msgs)), codec.enc);
        const QByteArray data = TKQGoRecdUtils::crt_DeCompsMsgData(out);
        qint32 sdtype = 0;
        EXPECT_EQ(TKQGoRecdUtils::checkDataType(data, sdtype), game);
        EXPECT_EQ(sdtype, 3);
        // Each block of 320 bytes becomes 38, so 50 blocks make 1900 bytes.
        EXPECT_EQ(TKQGoRecdUtils::get_SoundData(data, 3).size(), 50 * 38); // the partial block is left out
        // The time is taken over from the old record and not worked out again from the new sound.
        EXPECT_EQ(TKQGoRecdUtils::get_RecTmVal(data), 5);
        EXPECT_EQ(TKQGoRecdUtils::get_MSGData(data).size(), 1u);
    }
    // As in the other conversion, 12 bytes are too short for a record, and the result is 0.
    EXPECT_EQ(TKQGoRecdUtils::traOldToNew2(TKQGoRecdUtils::crt_CompsMsgData(QByteArray(12, '\x01')), codec.enc,
                                           [] { return QString(); }),
              0);
}

} // namespace
