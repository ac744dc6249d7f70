// The receive side of the game connection: bytes are cut into frames, decoded,
// queued and handed one at a time, in arrival order, to the owner.
#pragma once

#include "protocol/CKQGONETFrameCutter.h"
#include "protocol/CKQGONETSERMessage.h"

#include <QElapsedTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <span>

class QTimer;

// What the queue calls: the main window.
class TKQNetMsgQueueOwner
{
public:
    virtual ~TKQNetMsgQueueOwner() = default;
    // Handles one message (passes it to the dispatcher); the queue keeps it.
    virtual void opt_netcommand(const TKQGONETSERMessage& msginfo) = 0;
    // Handles a run of users logged in or changed (KQ_USER_IN_OPERATION, one message
    // type) that came in together, in order, or a full list of users
    // (KQ_USER_LIST_OPERATION) or the list of rooms (KQ_ROOM_LIST_OPERATION) alone.
    // Their bodies may still be held
    // (TKQGONETSERMessage::heldBody); KQNetcommandEach hands them one at a time.
    virtual void opt_netcommandRun(std::span<const std::unique_ptr<TKQGONETSERMessage>> run) = 0;
    // Progress of a large frame: its operation, declared length, bytes buffered less 4.
    virtual void show_MsgRecLength(qint32 msghd, qint32 msgsize, qint32 recsize) = 0;
    // The stream announced a frame length that cannot be (negative or beyond
    // KQ_MAX_FRAME_LENGTH): nothing more is read until reSet_NetMsgQuene.
    virtual void net_StreamBroken() = 0;
    // A recorded lesson longer than KQ_MAX_FRAME_LENGTH (KQIsRecordingReply) is passed
    // over unread, its operation and declared length given; the connection goes on.
    virtual void net_FramePassedOver(qint32 msghd, qint32 msgsize) = 0;
};

// The replies that carry a recorded lesson (Go, Chinese chess, chess): a recording may
// be longer than a frame the client holds, and then only that recording is lost.
inline constexpr qint32 KQ_RECORDING_REPLIES[] = {183, 20357, 30357};
inline bool KQIsRecordingReply(qint32 operation)
{
    for (qint32 op : KQ_RECORDING_REPLIES)
        if (op == operation)
            return true;
    return false;
}

// A run handed to owner.opt_netcommand one message at a time, each body decoded first:
// for an owner that has no way of its own to take a run together.
inline void KQNetcommandEach(TKQNetMsgQueueOwner& owner, std::span<const std::unique_ptr<TKQGONETSERMessage>> run)
{
    for (const auto& msg : run) {
        msg->ensureBody();
        owner.opt_netcommand(*msg);
    }
}

// The operation of a user logged in or changed: a big hall sends its users beyond
// the full list one such message each, so the queue hands a run of them at once.
inline constexpr qint32 KQ_USER_IN_OPERATION = 105;
// The operation of a full list of users: a big hall's holds tens of thousands, so its
// body is read from its bytes too.
inline constexpr qint32 KQ_USER_LIST_OPERATION = 101;
// The operation of the list of rooms: a big hall's holds tens of thousands, so its body
// is read from its bytes, in parts.
inline constexpr qint32 KQ_ROOM_LIST_OPERATION = 102;

class TKQNetMsgQueue
{
public:
    explicit TKQNetMsgQueue(TKQNetMsgQueueOwner& owner);
    ~TKQNetMsgQueue();
    TKQNetMsgQueue(const TKQNetMsgQueue&) = delete;
    TKQNetMsgQueue& operator=(const TKQNetMsgQueue&) = delete;

    // The most work of one turn of the event loop: once a turn has cut or handled at
    // least minSteps frames and messages and taken budgetMs (a part of a list of users
    // counts as many, and so does a long frame, which also begins a turn of its own),
    // what is left waits for a
    // later turn (a zero timer): the frames cut wait in the queue, the others in their
    // bytes. So a flood (a big hall's hundreds of thousands of users) leaves the window
    // free to answer between its steps. The messages keep their order, and the users
    // waiting at the end of the queue go on waiting for the frames after them; a full
    // list of users held in its bytes is taken in parts (TKQGONETSERMessage::takesParts),
    // before any message after it. A negative
    // budget (the default) handles everything at once; a handler's nested event loop
    // takes every frame as it comes, as without a limit.
    void setTurnLimit(qint64 budgetMs, int minSteps);
    // Bytes or messages wait for a later turn (or for the hold's end).
    bool hasPending() const;
    // Messages are being handed on: as their bytes arrive or in a later turn of their own.
    bool handing() const { return m_depth > 0; }
    // A message waits to be handed: as hasPending(), or whole in the bytes not cut yet (a
    // frame still arriving does not count).
    bool messageWaiting() const;
    // While held, received bytes wait in the buffer and no message is handed on (the
    // windows they go to are still being made); a hold set by a handler stops the drain
    // after it. Letting go takes up what waits in a later turn of the event loop, in
    // order. reSet_NetMsgQuene lets go too.
    void setHeld(bool held);
    bool isHeld() const { return m_held; }
    // While held, a long frame whole in the bytes is made into its message at once on a
    // thread of its own, and readAhead (when set) goes on with it there; the message is
    // handed in its turn as any other. Once read ahead (TKQGONETSERMessage::setReadAhead),
    // it is cut in the turn that comes to it instead of beginning a turn of its own (its
    // long work is done), and that turn ends once it is handed. The read-ahead of each
    // frame comes from readAheadFor, asked on the window's thread as the frame's job
    // begins (what it takes from the windows then goes with it); it runs beside the
    // window's thread, so it may touch nothing but the message and what it took.
    using TReadAhead = std::function<void(TKQGONETSERMessage&)>;
    using TReadAheadFor = std::function<TReadAhead()>;
    void setReadAhead(TReadAheadFor readAheadFor) { m_readAheadFor = std::move(readAheadFor); }

    // Appends received bytes and handles every frame they complete. A handler that
    // runs a nested event loop may call this again: frames are then queued and
    // handled by the running drain after the current message. Consecutive users
    // logged in or changed of one message type wait for the frame after them (or
    // the end of the bytes, or a few hundred of them) and go to the owner as one run.
    void trs_NetReceive(const QByteArray& rcbyte, qint32 btlength);
    void trs_NetReceive(QByteArrayView rcbyte);
    // The same, taking the array (not copied when no partial frame waits).
    void trs_NetReceive(QByteArray&& rcbyte);
    // Drops the buffered bytes and every queued message (also from inside a handler).
    void reSet_NetMsgQuene();

    bool isBroken() const { return m_cutter.isBroken(); }
    qsizetype queuedCount() const { return qsizetype(MSG_Queue.size()); }
    qsizetype bufferedBytes() const { return m_cutter.buffered(); }

private:
    // Bytes were appended: handed on now unless held or behind a later turn.
    void received();
    void do_SplitNetMsg();
    void try_OpeNetMsgQueue();
    // The turn's work is done (its limit reached): the rest waits for the next turn.
    bool turnOver() const;
    // The turn's time is up (whatever its steps).
    bool budgetSpent() const;
    // A long frame, whole in the bytes, comes next: it begins a turn of its own.
    bool bigFrameNext() const;
    // The next frame is whole in the bytes; its declared length in length.
    bool wholeFrameNext(qint32& length) const;
    void resumeLater();
    void resume();
    // Starts the making of the long frames whole in the bytes that no job makes yet.
    void makeAhead();
    // The message made ahead of the frame at position in the stream, once made; null when
    // none was.
    std::unique_ptr<TKQGONETSERMessage> takeAhead(qint64 position);
    // The next frame's message is made and read ahead.
    bool readAheadNext() const;

    TKQNetMsgQueueOwner& m_owner;
    TKQGONETFrameCutter m_cutter;                              // S_MsgBytes
    std::deque<std::unique_ptr<TKQGONETSERMessage>> MSG_Queue; // decoded, waiting
    bool Is_OpeMsgIng = false;                                 // a drain is running
    qint64 m_budgetNs = -1;
    int m_minSteps = 0;
    int m_turnSteps = 0;              // frames cut and messages handled in this turn
    bool m_turnTookBig = false;       // a long frame was cut in this turn (its end is the time's alone)
    bool m_turnEnds = false;          // a list read ahead was handed in this turn: it ends there
    int m_depth = 0;                  // resume() running (above 1 in a handler's nested loop)
    bool m_toTheEnd = false;          // the frames before a broken one are handled at once
    bool m_held = false;              // setHeld
    quint64 m_resets = 0;             // reSet_NetMsgQuene calls (one in a handler drops its message)
    QElapsedTimer m_turn;             // since this turn's work began
    std::unique_ptr<QTimer> m_resume; // the next turn, when work waits
    TReadAheadFor m_readAheadFor;
    // The long frames made ahead, by their position in the stream (a reset waits for
    // them: each holds its own share of the bytes)
    struct TAheadJob
    {
        std::future<std::unique_ptr<TKQGONETSERMessage>> message;
        std::shared_ptr<std::atomic<bool>> read; // set before the message is ready
    };
    std::map<qint64, TAheadJob> m_ahead;
    qint64 m_aheadLooked = 0; // the frames before this position were looked at
};
