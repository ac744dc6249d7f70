// The lesson voice relay: the voice frame sent, the transport choice, and received
// voice played only by the open room it names.
#include "KQGnrlStandIns.h"
#include "protocol/CKQGONETSERMessage.h"
#include "shell/links/CKQVoiceRelay.h"

#include <gtest/gtest.h>

using namespace kqstandin;

namespace {
// Keeps what the relay hands to the network. Only the first count bytes belong to the frame, so
// the buffer is cut there before it is stored.
struct TNet : TKQNetMsgSender
{
    QList<QByteArray> frames;
    void net_SendMsg(const QByteArray& buf, qint32 count) override { frames.append(buf.left(count)); }
};

struct TPort : TKQTrsSendPort
{
    QList<QPair<KQTrs, QStringList>> sent;
    void do_SendTrs(KQTrs id, const QStringList& p) override { sent.append({id, p}); }
};

// An open room that can play voice. It notes the packet before it throws, so a failed playback
// still shows that the room was reached.
class TVoiceRoom : public TRoom, public IKQRoomVoice
{
public:
    using TRoom::TRoom;
    QList<QByteArray> played;
    bool fail = false;
    void doSclRm_PlaySd(const QByteArray& sddata) override
    {
        played.append(sddata);
        if (fail)
            throw std::runtime_error("device gone");
    }
};
} // namespace

TEST(VoiceRelay, SentVoiceIsOneFrameWithTheRoomAndTheRawPacket)
{
    THost host;
    TNet net;
    TPort port;
    TKQVoiceRelay relay(host, net, port);
    // The length is given because the packet starts with a zero byte, at which a plain C string
    // would end.
    const QByteArray packet("\x00\x01\xfe\xff", 4);
    relay.doNt_Snd_SclRmSdSound(12, packet);
    ASSERT_EQ(net.frames.size(), 1);
    // Body: Sequence of Integer 12 and the String tag, length and the bytes unchanged.
    const QByteArray body = QByteArray::fromHex("02000000040000000c") + QByteArray::fromHex("0400000004") + packet;
    // Read in pieces: tag 02, length 00000004, value 0000000c, which is 12; then tag 04, length
    // 00000004 and the four packet bytes.
    EXPECT_TRUE(net.frames[0].contains(body)) << net.frames[0].toHex().toStdString();
    // Decoding the frame again proves that the header around the body is well formed too.
    TKQGONETSERMessage decoded(net.frames[0]);
    ASSERT_EQ(decoded.MSG_STATUS, TKQGONETSERMessage::STATUS_DECODED);
    EXPECT_EQ(decoded.get_Head_Operation(), 60);
    EXPECT_EQ(decoded.get_Type(), 0);
}

TEST(VoiceRelay, TransportChoice)
{
    THost host;
    TNet net;
    TPort port;
    TKQVoiceRelay relay(host, net, port);
    // The choice travels as text: true becomes "1" and false "0", after the room number.
    relay.doNt_Snd_CgRecSoundTp(12, true);
    relay.doNt_Snd_CgRecSoundTp(13, false);
    ASSERT_EQ(port.sent.size(), 2);
    EXPECT_EQ(qint32(port.sent[0].first), 111);
    EXPECT_EQ(port.sent[0].second, (QStringList{"12", "1"}));
    EXPECT_EQ(port.sent[1].second, (QStringList{"13", "0"}));
}

TEST(VoiceRelay, ReceivedVoiceIsPlayedByItsOpenRoomOnly)
{
    THost host;
    host.rooms.clear();
    auto a = std::make_unique<TVoiceRoom>(21, host.log);
    auto b = std::make_unique<TVoiceRoom>(22, host.log);
    // Taken before the pointers are moved away. The host owns the rooms from then on, and these
    // stay valid while it keeps them.
    TVoiceRoom* roomA = a.get();
    TVoiceRoom* roomB = b.get();
    host.rooms.push_back(std::move(a));
    host.rooms.push_back(std::move(b));
    TNet net;
    TPort port;
    TKQVoiceRelay relay(host, net, port);

    // A frame is 38 bytes, so 114 bytes make 3 whole frames.
    const QByteArray three(114, 'v'); // 3 frames
    relay.doNt_Rec_SoundData(22, three);
    relay.doNt_Rec_SoundData(99, three);               // not open: dropped
    // Room 21 is open, but 37 bytes are one short of a frame, so nothing is played.
    relay.doNt_Rec_SoundData(21, QByteArray(37, 'x')); // no whole frame
    EXPECT_TRUE(roomA->played.isEmpty());
    ASSERT_EQ(roomB->played.size(), 1);
    EXPECT_EQ(roomB->played[0], three);

    roomB->fail = true;
    // The room's exception must end inside the relay; the count of 2 below shows that the packet
    // was still delivered.
    EXPECT_NO_THROW(relay.doNt_Rec_SoundData(22, three));
    EXPECT_EQ(roomB->played.size(), 2);
    EXPECT_TRUE(roomA->played.isEmpty());
}

TEST(VoiceRelay, FramesAndDatagramSizes)
{
    const struct
    {
        // Whole frames only: 100 / 38 is 2 and the remaining 24 bytes do not count.
        qint32 bytes, frames;
    } packets[] = {{114, 3}, {37, 0}, {38, 1}, {100, 2}, {0, 0}};
    for (const auto& p : packets)
        EXPECT_EQ(TKQVoiceRelay::frameCount(p.bytes), p.frames) << p.bytes;
    EXPECT_FALSE(TKQVoiceRelay::isVoiceDatagram(99));
    EXPECT_TRUE(TKQVoiceRelay::isVoiceDatagram(100));
    // The smallest voice datagram, 100 bytes, holds 2 frames, and each unpacks to 320 bytes of
    // PCM.
    EXPECT_EQ(TKQVoiceRelay::frameCount(100) * TKQVoiceRelay::PcmFrameBytes, 640);
}
