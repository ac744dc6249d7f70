#include "protocol/CKQNetMsgQueue.h"

#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
// From this many buffered bytes the operation of the next frame can be read.
constexpr qsizetype KQ_PROGRESS_MIN_BYTES = 32;
// Users waiting for the frame after them at most: a run of this many is handed on (a
// big read holds hundreds of thousands, decoded they would take much memory at once).
constexpr size_t KQ_USER_RUN_MAX = 512;
// A frame this long (a big hall's lists) begins a turn of its own when the turns are
// limited: its decoding and its handling are long.
constexpr qint32 KQ_BIG_FRAME_BYTES = 256 * 1024;

bool isUserIn(const TKQGONETSERMessage& msg)
{
    return msg.get_Head_Operation() == KQ_USER_IN_OPERATION;
}

// The message of the frame of size bytes at at in bytes, decoded at once but for the body of
// a user, or of a list of users or rooms, which waits undecoded (it is read straight from its
// bytes). A long frame shares the bytes instead of copying them.
std::unique_ptr<TKQGONETSERMessage> receivedMessage(const QByteArray& bytes, qsizetype at, qsizetype size)
{
    if (size >= KQ_BIG_FRAME_BYTES)
        return std::make_unique<TKQGONETSERMessage>(bytes, at, KQ_USER_IN_OPERATION, KQ_USER_LIST_OPERATION,
                                                    KQ_ROOM_LIST_OPERATION);
    return std::make_unique<TKQGONETSERMessage>(QByteArrayView(bytes).sliced(at, size), KQ_USER_IN_OPERATION,
                                                KQ_USER_LIST_OPERATION, KQ_ROOM_LIST_OPERATION);
}
} // namespace

TKQNetMsgQueue::TKQNetMsgQueue(TKQNetMsgQueueOwner& owner) : m_owner(owner)
{
    m_cutter.setPassable(KQIsRecordingReply);
}

TKQNetMsgQueue::~TKQNetMsgQueue() = default;

void TKQNetMsgQueue::setTurnLimit(qint64 budgetMs, int minSteps)
{
    m_budgetNs = budgetMs < 0 ? -1 : budgetMs * 1000000;
    m_minSteps = std::max(0, minSteps);
}

bool TKQNetMsgQueue::hasPending() const
{
    return !MSG_Queue.empty() || (m_resume && m_resume->isActive()) || (m_held && m_cutter.buffered() > 0);
}

void TKQNetMsgQueue::setHeld(bool held)
{
    if (std::exchange(m_held, held) == held || held)
        return;
    if (!MSG_Queue.empty() || m_cutter.buffered() > 0)
        resumeLater();
}

bool TKQNetMsgQueue::messageWaiting() const
{
    qint32 length = 0;
    return hasPending() || wholeFrameNext(length);
}

bool TKQNetMsgQueue::wholeFrameNext(qint32& length) const
{
    length = m_cutter.nextLength();
    return length >= 0 && m_cutter.buffered() >= KQ_FRAME_PREFIX_SIZE + qsizetype(length);
}

bool TKQNetMsgQueue::budgetSpent() const
{
    // a handler's nested loop takes what comes (its own turns would find the outer one over)
    if (m_budgetNs < 0 || m_depth != 1 || m_toTheEnd)
        return false;
    return m_turnEnds || m_turn.nsecsElapsed() >= m_budgetNs;
}

bool TKQNetMsgQueue::bigFrameNext() const
{
    if (m_budgetNs < 0 || m_depth != 1 || m_toTheEnd)
        return false;
    qint32 length = 0;
    return wholeFrameNext(length) && length >= KQ_BIG_FRAME_BYTES && !readAheadNext();
}

bool TKQNetMsgQueue::turnOver() const
{
    return (m_turnSteps >= m_minSteps || m_turnTookBig) && budgetSpent();
}

void TKQNetMsgQueue::resumeLater()
{
    if (!m_resume) {
        m_resume = std::make_unique<QTimer>();
        m_resume->setSingleShot(true);
        m_resume->setInterval(0);
        m_resume->callOnTimeout([this] { resume(); });
    }
    if (!m_resume->isActive())
        m_resume->start();
}

void TKQNetMsgQueue::resume()
{
    if (m_cutter.isBroken() || m_held)
        return;
    if (m_depth == 0) {
        m_turn.start();
        m_turnSteps = 0;
        m_turnTookBig = m_turnEnds = false;
    }
    ++m_depth;
    struct TDepth
    {
        int& d;
        ~TDepth() { --d; }
    } depth{m_depth};
    // the messages cut before, unless users wait there for the frames after them
    if (!MSG_Queue.empty() && !isUserIn(*MSG_Queue.front()))
        try_OpeNetMsgQueue();
    do_SplitNetMsg();
}

void TKQNetMsgQueue::trs_NetReceive(const QByteArray& rcbyte, qint32 btlength)
{
    trs_NetReceive(QByteArrayView(rcbyte).first(std::clamp<qsizetype>(btlength, 0, rcbyte.size())));
}

void TKQNetMsgQueue::trs_NetReceive(QByteArrayView rcbyte)
{
    if (m_cutter.isBroken())
        return;
    m_cutter.append(rcbyte);
    received();
}

void TKQNetMsgQueue::trs_NetReceive(QByteArray&& rcbyte)
{
    if (m_cutter.isBroken())
        return;
    m_cutter.append(std::move(rcbyte));
    received();
}

void TKQNetMsgQueue::received()
{
    if (m_held)
        makeAhead();
    // the bytes wait behind those a later turn takes, or for the hold's end
    if (m_held || (m_resume && m_resume->isActive()))
        return;
    resume();
}

void TKQNetMsgQueue::makeAhead()
{
    for (const TKQGONETFrameCutter::TAhead& f : m_cutter.wholeFramesAhead(m_aheadLooked)) {
        m_aheadLooked = f.position + KQ_FRAME_PREFIX_SIZE + f.length;
        if (KQ_FRAME_PREFIX_SIZE + f.length < KQ_BIG_FRAME_BYTES)
            continue;
        // the job shares the bytes: bytes appended meanwhile go to a copy of them
        auto read = std::make_shared<std::atomic<bool>>(false);
        auto job = [bytes = m_cutter.buffer(), at = f.offset, size = KQ_FRAME_PREFIX_SIZE + f.length,
                    readAhead = m_readAheadFor ? m_readAheadFor() : TReadAhead(), read] {
            std::unique_ptr<TKQGONETSERMessage> msg = receivedMessage(bytes, at, size);
            if (msg->isDecoded() && readAhead) {
                try {
                    readAhead(*msg);
                } catch (...) {
                    msg->setReadAhead(nullptr); // its handler reads it as it comes
                }
            }
            read->store(msg->hasReadAhead());
            return msg;
        };
        m_ahead.emplace(f.position, TAheadJob{std::async(std::launch::async, std::move(job)), std::move(read)});
    }
}

std::unique_ptr<TKQGONETSERMessage> TKQNetMsgQueue::takeAhead(qint64 position)
{
    const auto it = m_ahead.find(position);
    if (it == m_ahead.end())
        return nullptr;
    std::future<std::unique_ptr<TKQGONETSERMessage>> job = std::move(it->second.message);
    m_ahead.erase(it);
    try {
        return job.get();
    } catch (...) {
        return nullptr; // made here instead
    }
}

bool TKQNetMsgQueue::readAheadNext() const
{
    const auto it = m_ahead.find(m_cutter.position());
    return it != m_ahead.end() && it->second.message.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           it->second.read->load();
}

void TKQNetMsgQueue::do_SplitNetMsg()
{
    for (;;) {
        if (m_held)
            return;
        // Between frames: what is cut waits with the bytes (the users at the end of the
        // queue for the frames after them).
        if (turnOver() || (m_turnSteps > 0 && bigFrameNext())) {
            resumeLater();
            return;
        }
        if (m_cutter.buffered() >= KQ_PROGRESS_MIN_BYTES)
            m_owner.show_MsgRecLength(m_cutter.nextOperation(), m_cutter.nextLength(),
                                      qint32(m_cutter.buffered() - KQ_FRAME_PREFIX_SIZE));
        QByteArrayView frame;
        switch (m_cutter.next(frame)) {
        case TKQGONETFrameCutter::TStep::NeedMore:
            try_OpeNetMsgQueue();
            return;
        case TKQGONETFrameCutter::TStep::Broken:
            m_toTheEnd = true;
            try_OpeNetMsgQueue(); // the frames before the broken one count
            m_toTheEnd = false;
            MSG_Queue.clear();
            m_owner.net_StreamBroken();
            return;
        case TKQGONETFrameCutter::TStep::PassedOver:
            ++m_turnSteps;
            m_owner.net_FramePassedOver(m_cutter.passedOperation(), m_cutter.passedLength());
            break;
        case TKQGONETFrameCutter::TStep::Frame: {
            ++m_turnSteps;
            m_turnTookBig = m_turnTookBig || frame.size() >= KQ_BIG_FRAME_BYTES;
            // Made ahead, or decoded before anything else runs (the view is into the cutter's
            // buffer).
            std::unique_ptr<TKQGONETSERMessage> msg = takeAhead(m_cutter.position() - frame.size());
            if (!msg)
                msg = receivedMessage(m_cutter.buffer(), frame.data() - m_cutter.buffer().constData(), frame.size());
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
    // at least one message (or run) a call, whatever the turn's work so far
    for (bool first = true; !MSG_Queue.empty(); first = false) {
        if (m_held)
            return;
        if (!first && turnOver()) {
            resumeLater();
            return;
        }
        ++m_turnSteps;
        if (!isUserIn(*MSG_Queue.front())) {
            std::unique_ptr<TKQGONETSERMessage> msg = std::move(MSG_Queue.front());
            MSG_Queue.pop_front();
            if (!msg->heldBody().isEmpty()) {
                // a list of users or rooms, still in its bytes: in parts when the turns are limited
                msg->setTakesParts(m_budgetNs >= 0);
                // A list read ahead is handed whole: the turn ends with it, so that the window
                // answers before what comes after it.
                if (msg->hasReadAhead())
                    m_turnTookBig = m_turnEnds = true;
                const quint64 resets = m_resets;
                for (;;) {
                    m_owner.opt_netcommandRun(std::span(&msg, 1));
                    if (!msg->inParts() || resets != m_resets)
                        break;
                    ++m_turnSteps;
                    // a part is worth many frames: only the time counts (the handing of the
                    // whole begins a turn of its own)
                    if (budgetSpent() || m_held || msg->parts()->handingNext) {
                        MSG_Queue.push_front(std::move(msg));
                        if (!m_held)
                            resumeLater();
                        return;
                    }
                }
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
    m_ahead.clear(); // waits for the jobs at work
    m_aheadLooked = 0;
    m_held = false;
    ++m_resets;
    if (m_resume)
        m_resume->stop();
}
