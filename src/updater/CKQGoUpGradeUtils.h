#pragma once
// The updater's receive buffer and message queue: received bytes are cut into frames,
// decoded and handled strictly one after the other, in arrival order, also when a
// handler runs a nested event loop (a modal message box) and more bytes arrive.
#include "protocol/CKQGONETFrameCutter.h"
#include "protocol/CKQGONETSERMessage.h"

#include <deque>
#include <functional>
#include <memory>

class TKQGoUpGradeUtils
{
public:
    using THandler = std::function<void(const TKQGONETSERMessage&)>;
    using TProgress = std::function<void(float)>;

    TKQGoUpGradeUtils(THandler handler, TProgress progress)
        : m_handler(std::move(handler))
        , m_progress(std::move(progress))
    {}

    // Takes received bytes. False when the stream announced an impossible frame length:
    // nothing more is read from it.
    bool trs_NetReceive(const char* bytes, qint32 count);
    // Forgets buffered bytes and the messages not yet handled: nothing of an abandoned
    // connection reaches the next one.
    void clear()
    {
        m_cutter.clear();
        MSG_Queue.clear();
    }
    qsizetype buffered() const { return m_cutter.buffered(); }

private:
    void drain();

    TKQGONETFrameCutter m_cutter;                              // S_MsgBytes
    std::deque<std::unique_ptr<TKQGONETSERMessage>> MSG_Queue; // oldest first
    bool Is_OpeMsgIng = false;                                 // a drain is running
    THandler m_handler;
    TProgress m_progress;
};
