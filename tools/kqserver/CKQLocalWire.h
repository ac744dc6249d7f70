// Wire helpers of the local server: short builders of values and frames, a readable
// one-line form of a message for the log, and the zlib step of the update service.
#pragma once

#include "protocol/CKQGONETSERMessage.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace KQWire {

inline TKQSERObjectPtr I(qint32 v)
{
    return std::make_unique<TKQGONETSERIntegerObject>(v);
}
inline TKQSERObjectPtr S(const QString& v)
{
    return std::make_unique<TKQGONETSERStringObject>(v);
}
// Raw bytes carried in a String value.
inline TKQSERObjectPtr R(const QByteArray& v)
{
    return std::make_unique<TKQGONETSERStringObject>(v);
}
inline TKQSERObjectPtr B(bool v)
{
    return std::make_unique<TKQGONETSERBooleanObject>(v);
}
inline TKQSERObjectPtr N()
{
    return std::make_unique<TKQGONETSERNullObject>();
}
// A Sequence of the given values, in order.
template <class... T>
TKQSERPtr<TKQGONETSERSequenceObject> Q(T&&... v)
{
    auto seq = std::make_unique<TKQGONETSERSequenceObject>();
    (seq->append(std::forward<T>(v)), ...);
    return seq;
}
// A Sequence of the texts, in order (user ids, mail ids).
TKQSERObjectPtr textList(const QStringList& texts);
// A Sequence of rows of numbers, each row a Sequence (the moves of a board game).
template <std::size_t N>
TKQSERObjectPtr rowList(const std::vector<std::array<qint32, N>>& rows)
{
    auto seq = std::make_unique<TKQGONETSERSequenceObject>();
    for (const auto& row : rows) {
        auto one = std::make_unique<TKQGONETSERSequenceObject>();
        for (qint32 v : row)
            one->append(I(v));
        seq->append(std::move(one));
    }
    return seq;
}
// A copy of a value (nullptr stays nullptr).
inline TKQSERObjectPtr copy(const TKQGONETSERObject* v)
{
    return v ? v->clone() : nullptr;
}

// A copy of a Sequence with element i replaced (an empty Sequence for any other value).
TKQSERObjectPtr withElement(const TKQGONETSERObject* seq, int i, TKQSERObjectPtr value);

// The room number of a request body: the body itself or its first element.
std::optional<qint32> roomOf(const TKQGONETSERObject* body);

// The frame of a message: type, head [I operation], body, Null attachment.
QByteArray frame(qint32 msgType, qint32 operation, TKQSERObjectPtr body);
// Frames of one type and operation around bodies whose encoded bytes are already written
// (the same bytes as frame() with that body).
class TFramer
{
public:
    TFramer(qint32 msgType, qint32 operation) : m_shell(frame(msgType, operation, N())) {}
    void append(QByteArray& out, QByteArrayView encodedBody) const;

private:
    QByteArray m_shell; // the frame with a Null body
};

// A Sequence whose elements are written as encoded bytes one after another (a big list):
// beginSequence writes its head at the end of out and says where it starts; endSequence
// sets its length once the elements are in.
qsizetype beginSequence(QByteArray& out);
void endSequence(QByteArray& out, qsizetype start);

// One value as readable text: numbers, quoted texts (long ones cut), true/false,
// null, [a, b] for Sequences, <n bytes> for raw bytes.
QString describe(const TKQGONETSERObject* v);
// One message as "type:operation body"; the passwords of the login and of entering and
// creating rooms are masked.
QString describe(const TKQGONETSERMessage& m);

// zlib stream of bytes (the update service's file form); empty when it fails.
QByteArray compress(const QByteArray& bytes);

} // namespace KQWire
