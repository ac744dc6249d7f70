// One protocol message: type, head (operation first), body and attachment.
#pragma once

#include "protocol/CKQGONETSERObject.h"

// Size of the big-endian length that starts every frame.
constexpr qint32 KQ_FRAME_PREFIX_SIZE = 4;

class TKQGONETSERMessage
{
public:
    static constexpr qint32 STATUS_UNUSABLE = 1; // new, or a frame that did not decode
    static constexpr qint32 STATUS_DECODED = 2;

    // A message with no parts, status 1.
    TKQGONETSERMessage() = default;
    // Decodes one frame (length prefix included); test MSG_STATUS before use.
    // Bytes after the frame's declared length are not looked at.
    explicit TKQGONETSERMessage(QByteArrayView netBytes);
    // The same, sharing the bytes of frame instead of copying them.
    explicit TKQGONETSERMessage(const QByteArray& netBytes);
    // The same, except that a flat body (a Sequence of Integers, Strings and Booleans)
    // of a message whose operation is holdBodyOf, or a body of records (a Sequence of
    // flat Sequences) of one whose operation is holdRecordsOf or holdRecordsAlsoOf, stays
    // undecoded: heldBody() gives its bytes until ensureBody() decodes it into MSG_Body.
    // Any other frame decodes whole.
    TKQGONETSERMessage(QByteArrayView netBytes, qint32 holdBodyOf, qint32 holdRecordsOf = -1,
                       qint32 holdRecordsAlsoOf = -1);
    // The same of the frame that begins at offset at of bytes, sharing them instead of
    // copying the frame (they may go on before and after it).
    TKQGONETSERMessage(const QByteArray& bytes, qsizetype at, qint32 holdBodyOf, qint32 holdRecordsOf,
                       qint32 holdRecordsAlsoOf);
    TKQGONETSERMessage(const char* netBytes, qint32 btslength)
        : TKQGONETSERMessage(QByteArrayView(netBytes, btslength < 0 ? 0 : btslength))
    {}
    ~TKQGONETSERMessage();
    TKQGONETSERMessage(const TKQGONETSERMessage&) = delete;
    TKQGONETSERMessage& operator=(const TKQGONETSERMessage&) = delete;

    // A message ready to encode: type, head [I operation], body, Null attachment
    // when attachment is not given.
    static std::unique_ptr<TKQGONETSERMessage> make(qint32 msgType, qint32 operation, TKQSERObjectPtr body,
                                                    TKQSERObjectPtr attachment = nullptr);

    // The frame of this message; empty with msglength 0 when a part is missing.
    QByteArray create_NETMessage(qint32& msglength) const;
    QByteArray create_NETMessage() const;
    // The Integer value of the head's first element, or -1.
    qint32 get_Head_Operation() const;
    // The message type, or -1 when it is missing.
    qint32 get_Type() const;
    bool isDecoded() const { return MSG_STATUS == STATUS_DECODED; }
    // The encoded body (tag, length, payload) while it is held; empty otherwise.
    QByteArrayView heldBody() const { return m_heldBody; }
    // Decodes a held body into MSG_Body (nothing to do for any other message).
    void ensureBody();

    // A long piece of work done in parts over turns of the event loop (a big hall's
    // list of users): when the message takesParts(), its handler may do a part and keep
    // its progress here; the receive queue hands the message again, before any other,
    // until no progress is kept.
    struct TParts
    {
        virtual ~TParts() = default;
        // Only the handing of the whole is left (long itself): it begins a turn of its own.
        bool handingNext = false;
    };
    bool takesParts() const { return m_takesParts; }
    void setTakesParts(bool on) { m_takesParts = on; }
    TParts* parts() const { return m_parts.get(); }
    void setParts(std::unique_ptr<TParts> parts) { m_parts = std::move(parts); }
    bool inParts() const { return m_parts != nullptr; }
    // Work on the message done ahead, before it was handed (a big hall's list read while
    // the windows it goes to were still being made): its handler takes it, or it goes
    // with the message.
    void setReadAhead(std::unique_ptr<TParts> read) { m_readAhead = std::move(read); }
    std::unique_ptr<TParts> takeReadAhead() { return std::move(m_readAhead); }
    bool hasReadAhead() const { return m_readAhead != nullptr; }

private:
    void decode(qint32 holdBodyOf = -1, qint32 holdRecordsOf = -1, qint32 holdRecordsAlsoOf = -1);
    bool decodeHoldingBody(QByteArrayView frame, qint32 holdBodyOf, qint32 holdRecordsOf, qint32 holdRecordsAlsoOf);

    // A received message keeps its frame and the storage of its values; both are
    // declared first so that they outlive the parts. Values of a received message
    // stay in it: clone() what must outlive the message.
    QByteArray m_frame;
    qsizetype m_at = 0; // where the frame begins in m_frame
    std::unique_ptr<std::pmr::monotonic_buffer_resource> m_storage;
    QByteArrayView m_heldBody; // into m_frame
    bool m_takesParts = false;
    std::unique_ptr<TParts> m_parts;     // may look into m_frame
    std::unique_ptr<TParts> m_readAhead; // so may this

public:
    TKQSERPtr<TKQGONETSERIntegerObject> MSG_Type;
    TKQSERPtr<TKQGONETSERSequenceObject> MSG_Head;
    TKQSERObjectPtr MSG_Body;
    TKQSERObjectPtr MSG_Body_ATTTCH;
    qint32 MSG_STATUS = STATUS_UNUSABLE;
};
