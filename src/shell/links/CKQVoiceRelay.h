#pragma once
// The main window's voice relay of the lesson rooms: a room's captured voice goes to
// the server over the game connection, the transport a room's listener wants is told
// to the server, and voice from the server is played by the room it names, only while
// that room is open.
#include "beans/CKQTrsSendPort.h"
#include "protocol/CKQGONETUtils.h"
#include "roomkit/host/CKQGnrlRouteHost.h"

#include <QByteArray>

class TKQVoiceRelay
{
public:
    static constexpr qint32 IlbcFrameBytes = 38; // one 20 ms iLBC frame
    static constexpr qint32 PcmFrameBytes = 320; // 160 samples of 16-bit PCM
    static constexpr qint32 MinVoiceDatagram = 100;

    TKQVoiceRelay(IKQGnrlRouteHost& host, TKQNetMsgSender& net, TKQTrsSendPort& port)
        : m_host(host)
        , m_net(net)
        , m_port(port)
    {}

    // Whole iLBC frames in a packet (a remainder is ignored).
    static qint32 frameCount(qint32 packetBytes) { return packetBytes / IlbcFrameBytes; }
    // Whether a UDP datagram of that size carries voice.
    static bool isVoiceDatagram(qint32 datagramBytes) { return datagramBytes >= MinVoiceDatagram; }

    // Voice of room rmid to the server (type 0, operation 60).
    void doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& sddata);
    // byudp: the room's voice is to come by UDP.
    void doNt_Snd_CgRecSoundTp(qint32 rmid, bool byudp);
    // Voice from the server for room rmid: played by that room when it is open; dropped
    // otherwise. A failure in the room loses the packet only.
    void doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata);

private:
    IKQGnrlRouteHost& m_host;
    TKQNetMsgSender& m_net;
    TKQTrsSendPort& m_port;
};
