#include "protocol/CKQNetMsgQueue.h"

#include <algorithm>

namespace {
// From this many buffered bytes the operation of the next frame can be read.
constexpr qsizetype KQ_PROGRESS_MIN_BYTES = 32;
} // namespace

void TKQNetMsgQueue::trs_NetReceive(const QByteArray& rcbyte, qint32 btlength)
{
    trs_NetReceive(QByteArrayView(rcbyte).first(std::clamp<qsizetype>(btlength, 0, rcbyte.size())));
}

void TKQNetMsgQueue::trs_NetReceive(QByteArrayView rcbyte)
{
    if (m_cutter.isBroken())
        return;
    m_cutter.append(rcbyte);
    do_SplitNetMsg();
}

void TKQNetMsgQueue::do_SplitNetMsg()
{
    for (;;) {
        if (m_cutter.buffered() >= KQ_PROGRESS_MIN_BYTES)
            m_owner.show_MsgRecLength(m_cutter.nextOperation(), m_cutter.nextLength(),
                                      qint32(m_cutter.buffered() - KQ_FRAME_PREFIX_SIZE));
        QByteArrayView frame;
        switch (m_cutter.next(frame)) {
        case TKQGONETFrameCutter::TStep::NeedMore:
            return;
        case TKQGONETFrameCutter::TStep::Broken:
            MSG_Queue.clear();
            m_owner.net_StreamBroken();
            return;
        case TKQGONETFrameCutter::TStep::Frame: {
            // Decoded before anything else runs: the view is into the cutter's buffer.
            auto msg = std::make_unique<TKQGONETSERMessage>(frame);
            if (msg->isDecoded()) {
                MSG_Queue.push_back(std::move(msg));
                try_OpeNetMsgQueue();
            }
            break;
        }
        }
    }
}

void TKQNetMsgQueue::try_OpeNetMsgQueue()
{
    if (Is_OpeMsgIng)
        return; // the running drain reaches the new message
    struct TDrainFlag
    {
        bool& f;
        explicit TDrainFlag(bool& flag) : f(flag) { f = true; }
        ~TDrainFlag() { f = false; }
    } running(Is_OpeMsgIng);
    while (!MSG_Queue.empty()) {
        std::unique_ptr<TKQGONETSERMessage> msg = std::move(MSG_Queue.front());
        MSG_Queue.pop_front();
        m_owner.opt_netcommand(*msg);
    }
}

void TKQNetMsgQueue::reSet_NetMsgQuene()
{
    MSG_Queue.clear();
    m_cutter.clear();
}
