#include "protocol/CKQNetMsgQueue.h"

#include <algorithm>
#include <vector>

namespace {
// From this many buffered bytes the operation of the next frame can be read.
constexpr qsizetype KQ_PROGRESS_MIN_BYTES = 32;
// Users waiting for the frame after them at most: a run of this many is handed on (a
// big read holds hundreds of thousands, decoded they would take much memory at once).
constexpr size_t KQ_USER_RUN_MAX = 512;

bool isUserIn(const TKQGONETSERMessage& msg)
{
    return msg.get_Head_Operation() == KQ_USER_IN_OPERATION;
}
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
            try_OpeNetMsgQueue();
            return;
        case TKQGONETFrameCutter::TStep::Broken:
            try_OpeNetMsgQueue(); // the frames before the broken one count
            MSG_Queue.clear();
            m_owner.net_StreamBroken();
            return;
        case TKQGONETFrameCutter::TStep::Frame: {
            // Decoded before anything else runs: the view is into the cutter's buffer. The
            // body of a user, or of a list of users, waits undecoded: it is read straight
            // from its bytes.
            auto msg = std::make_unique<TKQGONETSERMessage>(frame, KQ_USER_IN_OPERATION, KQ_USER_LIST_OPERATION);
            if (msg->isDecoded()) {
                const bool userIn = isUserIn(*msg);
                MSG_Queue.push_back(std::move(msg));
                // a user waits for the next frame: it may be another one
                if (!userIn || MSG_Queue.size() >= KQ_USER_RUN_MAX)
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
        if (!isUserIn(*MSG_Queue.front())) {
            std::unique_ptr<TKQGONETSERMessage> msg = std::move(MSG_Queue.front());
            MSG_Queue.pop_front();
            if (!msg->heldBody().isEmpty()) {
                m_owner.opt_netcommandRun(std::span(&msg, 1)); // a list of users, still in its bytes
                continue;
            }
            m_owner.opt_netcommand(*msg);
            continue;
        }
        // the run of users of the front's message type, taken off the queue first (a
        // handler may queue more or reset the queue)
        const qint32 type = MSG_Queue.front()->get_Type();
        std::vector<std::unique_ptr<TKQGONETSERMessage>> run;
        while (!MSG_Queue.empty() && isUserIn(*MSG_Queue.front()) && MSG_Queue.front()->get_Type() == type) {
            run.push_back(std::move(MSG_Queue.front()));
            MSG_Queue.pop_front();
        }
        if (run.size() == 1) {
            run.front()->ensureBody();
            m_owner.opt_netcommand(*run.front());
        } else {
            m_owner.opt_netcommandRun(run);
        }
    }
}

void TKQNetMsgQueue::reSet_NetMsgQuene()
{
    MSG_Queue.clear();
    m_cutter.clear();
}
