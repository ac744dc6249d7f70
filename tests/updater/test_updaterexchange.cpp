/*
 * Tests the updater's message layer without a network: requests are captured as bytes, received
 * frames are decoded and handed to a recorder, byte streams are cut into frames, and the update
 * server list is read and reordered. The small helpers build message bodies,
 * TKQFakeGameServer::frame wraps them as frames, and TCapture and TRecorder take the places of the
 * connection and the receiver. Every test makes its own objects, so the order of the tests doesn't
 * matter.
 */
#include "support/CKQFakeGameServer.h"
#include "updater/CKQGONETTransUpGradeRoot.h"
#include "updater/CKQGoUpGradeUtils.h"
#include "updater/CKQGoUpdtForm.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Keeps the first Count bytes of each send, so the length the sender passes is checked along with
// the bytes.
struct TCapture : TKQNetMsgSender
{
    QList<QByteArray> frames;
    void net_SendMsg(const QByteArray& Buf, qint32 Count) override { frames << Buf.left(Count); }
};

// Logs each callback with a short tag in the order of the calls, so one list comparison shows both
// what was called and what wasn't. Setting answer to false plays a receiver that fails.
struct TRecorder : TKQUpGradeReceiver
{
    QStringList names, versions, calls;
    QByteArray content;
    bool answer = true;
    bool set_LastFileList(const QStringList& n, const QStringList& v) override
    {
        names = n;
        versions = v;
        calls << "list";
        return answer;
    }
    bool set_ReplaceFile(const QString& name, const QByteArray& c) override
    {
        calls << "file:" + name;
        content = c;
        return answer;
    }
    void to_RecServNotWork(const QString& text) override { calls << "notwork:" + text; }
};

std::unique_ptr<TKQGONETSERSequenceObject> seq(std::vector<TKQSERObjectPtr> v)
{
    return std::make_unique<TKQGONETSERSequenceObject>(std::move(v));
}

// The fold pushes the arguments from left to right and forwards them, so objects are moved into
// the vector; an initializer list would have to copy them.
template <typename... T>
std::vector<TKQSERObjectPtr> vals(T&&... v)
{
    std::vector<TKQSERObjectPtr> out;
    (out.push_back(std::forward<T>(v)), ...);
    return out;
}

TKQSERObjectPtr str(const char* s)
{
    return std::make_unique<TKQGONETSERStringObject>(QString::fromUtf8(s));
}
TKQSERObjectPtr num(qint32 v)
{
    return std::make_unique<TKQGONETSERIntegerObject>(v);
}

TKQGONETSERMessage decoded(const QByteArray& frame)
{
    return TKQGONETSERMessage(QByteArrayView(frame));
}
} // namespace

TEST(UpgradeExchange, RequestsAreTheLiteralFrames)
{
    TCapture net;
    EXPECT_EQ(TKQGONETTransUpGradeRoot::do_SendTrs(KQTRS_UPG_REQUEST, {"1"}, net), TKQSendResult::Sent);
    ASSERT_EQ(net.frames.size(), 1);
    // The first four bytes give the length of the rest, 0x2a = 42. Tagged items with their own
    // lengths follow: a sequence of 0x25 = 37 bytes holding the integer 0, a nested sequence with
    // the integer 0x64 = 100, the integer 1 made from the text "1", and an empty item.
    EXPECT_EQ(net.frames[0].toHex(' '),
              QByteArray("00 00 00 2a 30 00 00 00 25 02 00 00 00 04 00 00 00 00 30 00 00 00 09 02 00 00 00 04 "
                         "00 00 00 64 02 00 00 00 04 00 00 00 01 05 00 00 00 00"));

    EXPECT_EQ(TKQGONETTransUpGradeRoot::do_SendTrs(KQTRS_UPG_REQUESTFILE, {"KQGo", "2"}, net), TKQSendResult::Sent);
    const TKQGONETSERMessage m = decoded(net.frames.last());
    ASSERT_TRUE(m.isDecoded());
    EXPECT_EQ(m.get_Head_Operation(), 300);
    auto* body = dynamic_cast<const TKQGONETSERSequenceObject*>(m.MSG_Body.get());
    ASSERT_TRUE(body && body->the_value.size() == 2);
    EXPECT_EQ(static_cast<const TKQGONETSERStringObject&>(*body->the_value[0]).get_Value(), "KQGo");
    // The name travels as text, but the level "2" is turned into an integer.
    EXPECT_EQ(static_cast<const TKQGONETSERIntegerObject&>(*body->the_value[1]).get_Value(), 2);

    // Guards: too few texts, a level that is no number, an unknown id.
    const qsizetype before = net.frames.size();
    EXPECT_NE(TKQGONETTransUpGradeRoot::do_SendTrs(KQTRS_UPG_REQUEST, {}, net), TKQSendResult::Sent);
    EXPECT_NE(TKQGONETTransUpGradeRoot::do_SendTrs(KQTRS_UPG_REQUEST, {"one"}, net), TKQSendResult::Sent);
    EXPECT_NE(TKQGONETTransUpGradeRoot::do_SendTrs(KQTRS_UPG_REQUESTFILE, {"KQGo"}, net), TKQSendResult::Sent);
    EXPECT_NE(TKQGONETTransUpGradeRoot::do_SendTrs(6004, {"1"}, net), TKQSendResult::Sent);
    // A refused request must leave nothing on the wire, not even part of a frame.
    EXPECT_EQ(net.frames.size(), before);
}

TEST(UpgradeExchange, ReceivedMessagesReachTheirHandlerOrAreIgnored)
{
    // The first entry has a third element, which has to be ignored, and the second has an empty
    // version, which has to be kept so that names and versions stay paired by position.
    const QByteArray list = TKQFakeGameServer::frame(
        1, 200, seq(vals(seq(vals(str("KQGo"), str("1.0"), str("extra"))), seq(vals(str("ZRUsGrp.dat"), str(""))))));
    const QByteArray emptyList = TKQFakeGameServer::frame(1, 200, seq({}));
    // The length is passed explicitly because the content contains a zero byte, where a plain
    // literal would be taken to end.
    const QByteArray file = TKQFakeGameServer::frame(
        1, 400, seq(vals(str("KQGo"), TKQSERObjectPtr(new TKQGONETSERStringObject(QByteArray("\xff\x00z", 3))))));
    // A result of 0 stands for handled and for ignored messages alike, so only the list of calls
    // tells them apart. A body of the wrong shape gives 1001, and the receiver isn't called at
    // all.
    const struct
    {
        const char* what;
        QByteArray frame;
        qint32 result;
        QStringList calls;
    } cases[] = {
        {"list", list, 0, {"list"}},
        {"empty list", emptyList, 0, {"list"}},
        {"file", file, 0, {"file:KQGo"}},
        {"not working", TKQFakeGameServer::frame(1, 500, str("closed for repairs")), 0, {"notwork:closed for repairs"}},
        {"request type", TKQFakeGameServer::frame(0, 200, seq({})), 0, {}},
        {"operation 300", TKQFakeGameServer::frame(1, 300, seq({})), 0, {}},
        {"list not a sequence", TKQFakeGameServer::frame(1, 200, str("x")), 1001, {}},
        {"entry too short", TKQFakeGameServer::frame(1, 200, seq(vals(seq(vals(str("KQGo")))))), 1001, {}},
        {"entry of numbers", TKQFakeGameServer::frame(1, 200, seq(vals(seq(vals(num(1), num(2)))))), 1001, {}},
        {"file short", TKQFakeGameServer::frame(1, 400, seq(vals(str("KQGo")))), 1001, {}},
        {"not working not text", TKQFakeGameServer::frame(1, 500, num(3)), 1001, {}},
    };
    for (const auto& c : cases) {
        TRecorder rec;
        const TKQGONETSERMessage m = decoded(c.frame);
        ASSERT_TRUE(m.isDecoded()) << c.what;
        EXPECT_EQ(TKQGONETTransUpGradeRoot::do_ReceiveTrs(m, rec), c.result) << c.what;
        EXPECT_EQ(rec.calls, c.calls) << c.what;
        if (QLatin1String(c.what) == QLatin1String("list")) {
            EXPECT_EQ(rec.names, QStringList({"KQGo", "ZRUsGrp.dat"}));
            EXPECT_EQ(rec.versions, QStringList({"1.0", ""}));
        }
        if (QLatin1String(c.what) == QLatin1String("file")) {
            EXPECT_EQ(rec.content, QByteArray("\xff\x00z", 3)); // raw bytes, never text
        }
    }
    // The message is well formed here; the receiver's false alone makes the result 1001.
    TRecorder failing;
    failing.answer = false;
    EXPECT_EQ(TKQGONETTransUpGradeRoot::do_ReceiveTrs(decoded(file), failing), 1001);
}

TEST(UpgradeReceiveQueue, CutsFramesAcrossReadsAndReportsProgress)
{
    QList<qint32> ops;
    QList<float> progress;
    TKQGoUpGradeUtils util([&](const TKQGONETSERMessage& m) { ops << m.get_Head_Operation(); },
                           [&](float f) { progress << f; });
    const QByteArray a = TKQFakeGameServer::frame(1, 200, seq({}));
    const QByteArray big = TKQFakeGameServer::frame(1, 400, str(QByteArray(3000, 'q').constData()));
    const QByteArray c = TKQFakeGameServer::frame(1, 500, str("x"));

    // A frame in many reads is handled once, after its last byte; progress rises.
    for (qsizetype i = 0; i < big.size(); i += 500)
        ASSERT_TRUE(util.trs_NetReceive(big.constData() + i, qint32(qMin<qsizetype>(500, big.size() - i))));
    EXPECT_EQ(ops, QList<qint32>({400}));
    // The frame is longer than its 3000 content bytes, so at 500 bytes a read it takes at least
    // seven reads.
    ASSERT_GE(progress.size(), 6);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.last(), 1.0f);

    // Two frames in one read, both in order; a third incomplete one waits.
    ops.clear();
    // The last ten bytes are the four length bytes of big and six bytes of its body, and they have
    // to stay in the buffer.
    const QByteArray joined = a + c + big.left(10);
    ASSERT_TRUE(util.trs_NetReceive(joined.constData(), qint32(joined.size())));
    EXPECT_EQ(ops, QList<qint32>({200, 500}));
    EXPECT_EQ(util.buffered(), 10);
    util.clear();
    EXPECT_EQ(util.buffered(), 0);

    // A frame that does not decode is dropped; an impossible length breaks the stream.
    ops.clear();
    // The length 6 matches the six bytes that follow, so the end of the frame is known and reading
    // can go on after it although its content is useless.
    const QByteArray junk("\x00\x00\x00\x06\x01\x02\x03\x04\x05\x06", 10);
    ASSERT_TRUE(util.trs_NetReceive(junk.constData(), qint32(junk.size())));
    EXPECT_TRUE(ops.isEmpty());
    // Read as a signed number the length is -16. No next frame can be found from that, so the call
    // reports failure.
    const QByteArray negative("\xff\xff\xff\xf0\x00", 5);
    EXPECT_FALSE(util.trs_NetReceive(negative.constData(), qint32(negative.size())));

    // A frame cut before the broken length is not handled after a fresh start.
    util.clear();
    // The whole frame a arrives in the same read as the broken length. The list isn't cleared in
    // between, so the final {500} also shows that the 200 was handled neither before nor after
    // clear().
    const QByteArray beforeBreak = a + negative;
    EXPECT_FALSE(util.trs_NetReceive(beforeBreak.constData(), qint32(beforeBreak.size())));
    util.clear();
    ASSERT_TRUE(util.trs_NetReceive(c.constData(), qint32(c.size())));
    EXPECT_EQ(ops, QList<qint32>({500}));
}

TEST(UpgradeReceiveQueue, MessagesArrivingDuringAHandlerWaitTheirTurn)
{
    QList<qint32> order;
    const QByteArray second = TKQFakeGameServer::frame(1, 500, str("b"));
    // The handler is passed to the constructor before the object exists, so it reaches the object
    // through this pointer, which is set before the first receive.
    TKQGoUpGradeUtils* self = nullptr;
    TKQGoUpGradeUtils util(
        [&](const TKQGONETSERMessage& m) {
            order << m.get_Head_Operation();
            // Only the first call feeds more bytes; otherwise the second message would send itself
            // again without end.
            if (order.size() == 1) // a nested event loop delivers more bytes
                self->trs_NetReceive(second.constData(), qint32(second.size()));
            order << -m.get_Head_Operation();
        },
        {});
    self = &util;
    const QByteArray first = TKQFakeGameServer::frame(1, 200, seq({}));
    util.trs_NetReceive(first.constData(), qint32(first.size()));
    // A negative number marks the end of a handler. Handling the nested message at once would give
    // 200, 500, -500, -200.
    EXPECT_EQ(order, QList<qint32>({200, -200, 500, -500}));
}

TEST(UpdateServers, ReadFromTheServerListWithTheirRules)
{
    QTemporaryDir dir;
    // The second server lacks a URL and has a port that is no number, which give an empty text and
    // 0. A count of 0 yields no entry even though an address is there, whereas a missing section
    // yields one entry with empty fields.
    const struct
    {
        const char* what;
        const char* ini;
        QList<UpServer_Info> expect;
    } cases[] = {
        {"two servers, dashes read as dots",
         "[TEST]\nUPSVCT=2\nUPSEVURL1=http://upd-example-net/addr\nUPSEVADDR1=upd-example-net\nUPSEVPORT1=8100\n"
         "UPSEVADDR2=192.0.2.7\nUPSEVPORT2=x\n",
         {{"upd.example.net", "http://upd.example.net/addr", 8100}, {"192.0.2.7", "", 0}}},
        {"count 0", "[TEST]\nUPSVCT=0\nUPSEVADDR1=a\n", {}},
        {"no section: one empty entry", "[OTHER]\nA=1\n", {{"", "", 0}}},
    };
    for (const auto& c : cases) {
        QFile f(dir.filePath("servnet.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.ini);
        f.close();
        EXPECT_EQ(TKQGoServerListDic::read_UpServerList(dir.filePath("servnet.ini")), c.expect) << c.what;
        // Reading the list also removes the file, which is why each round writes it anew.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("servnet.ini"))) << c.what;
    }
}

TEST(UpdateServers, TheAnnouncedServerComesFirstAndOnlyOnce)
{
    const QList<UpServer_Info> file = {{"192.0.2.5", "http://a/", 8100}, {"192.0.2.6", "", 8100}};
    EXPECT_EQ(TKQGoUpdtForm::reorderServers(file, "192.0.2.5", 8100),
              QList<UpServer_Info>({{"192.0.2.5", "http://a/", 8100}, {"192.0.2.6", "", 8100}}));
    EXPECT_EQ(TKQGoUpdtForm::reorderServers(file, "192.0.2.9", 9000),
              QList<UpServer_Info>(
                  {{"192.0.2.9", "http://a/", 9000}, {"192.0.2.5", "http://a/", 8100}, {"192.0.2.6", "", 8100}}));
}
