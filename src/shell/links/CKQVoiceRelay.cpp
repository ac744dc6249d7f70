/*
 * Packs captured voice into a message for the game connection, sends the wanted transport as a
 * request, and hands received voice to the room it names.
 */
#include "shell/links/CKQVoiceRelay.h"

#include "protocol/CKQGONETSERMessage.h"
#include "protocol/CKQGONETSERObject.h"
#include "roomkit/host/CKQGoFrameInterface.h"
#include "roomkit/host/CKQRoomMsgInterfaces.h"
#include "shell/links/CKQGuarded.h"

void TKQVoiceRelay::doNt_Snd_SclRmSdSound(qint32 rmid, const QByteArray& sddata)
{
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    // The room number goes in before the voice data, and the order in the sequence is part of the
    // message.
    body->append(std::make_unique<TKQGONETSERIntegerObject>(rmid));
    body->append(std::make_unique<TKQGONETSERStringObject>(sddata));
    qint32 length = 0;
    const QByteArray bytes = TKQGONETSERMessage::make(0, 60, std::move(body))->create_NETMessage(length);
    if (length > 0)
        m_net.net_SendMsg(bytes, length);
}

void TKQVoiceRelay::doNt_Snd_CgRecSoundTp(qint32 rmid, bool byudp)
{
    m_port.do_SendTrs(KQTrs::TSAct_ChgSdTp, {QString::number(rmid), TKQGONETUtils::crt_SERBooleanStrPmt(byudp)});
}

void TKQVoiceRelay::doNt_Rec_SoundData(qint32 rmid, const QByteArray& sddata)
{
    auto* room = dynamic_cast<IKQRoomVoice*>(m_host.get_RoomFrame(rmid, nullptr));
    // Fewer than 38 bytes hold no whole frame: 37 / 38 gives 0 and the packet is dropped, while 80
    // bytes count as 2 frames and go to the room whole, remainder included.
    if (!room || frameCount(qint32(sddata.size())) == 0)
        return;
    KQGuarded("room voice lost", [&] { room->doSclRm_PlaySd(sddata); });
}
