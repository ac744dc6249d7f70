/*
 * Cuts received bytes into frames, queues the messages that decode and passes them to the handler
 * one at a time, which may itself cause more bytes to be received.
 */
#include "updater/CKQGoUpGradeUtils.h"

bool TKQGoUpGradeUtils::trs_NetReceive(const char* bytes, qint32 count)
{
    if (count > 0)
        m_cutter.append(QByteArrayView(bytes, count));
    QByteArrayView frame;
    for (;;) {
        const qint32 length = m_cutter.nextLength();
        // The prefix is taken off so that the fraction covers the bytes after it: 500 of 2000
        // gives 0.25.
        if (length > 0 && m_progress)
            m_progress(float(m_cutter.buffered() - KQ_FRAME_PREFIX_SIZE) / float(length));
        const TKQGONETFrameCutter::TStep step = m_cutter.next(frame);
        // Returning here skips drain(), so messages cut by this call stay queued until clear() or
        // another drain.
        if (step == TKQGONETFrameCutter::TStep::Broken)
            return false;
        if (step == TKQGONETFrameCutter::TStep::NeedMore)
            break;
        auto msg = std::make_unique<TKQGONETSERMessage>(frame);
        if (msg->isDecoded()) // a frame that does not decode is dropped
            MSG_Queue.push_back(std::move(msg));
    }
    drain();
    return true;
}

void TKQGoUpGradeUtils::drain()
{
    if (Is_OpeMsgIng)
        return; // the running drain takes the new messages in turn
    Is_OpeMsgIng = true;
    while (!MSG_Queue.empty()) {
        // The message is taken out of the queue before the handler runs, because the handler may
        // lead to clear() or to new entries; the local pointer keeps it alive meanwhile.
        std::unique_ptr<TKQGONETSERMessage> msg = std::move(MSG_Queue.front());
        MSG_Queue.pop_front();
        m_handler(*msg);
    }
    Is_OpeMsgIng = false;
}
