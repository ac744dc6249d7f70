/*
 * Builds values and frames for the local server, turns messages into log lines and compresses
 * bytes. A frame comes either from a value tree through frame(), or from TFramer, which copies a
 * ready-made frame with a Null body and puts bytes encoded beforehand in the body's place.
 * beginSequence and endSequence belong together on one buffer: the first leaves a length of 0 that
 * the second fills in. Log text goes through the two describe functions: the message form hides
 * the password places of a request and hands the other values to the value form, which calls
 * itself for nested Sequences.
 */
#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

#include <QStringDecoder>
#include <QStringList>
#include <QtEndian>
#include <zlib.h>

namespace KQWire {

namespace {
constexpr int kTextCut = 80; // longer texts are cut in the log
constexpr int kListCut = 30; // and longer lists
// The requests that carry a password, and its places in their bodies: the login, entering
// a room, and creating a game, lesson or broadcast room of each of the three games.
struct TPasswordPlaces
{
    qint32 operation;
    int first, second; // -1: none
};
// Places count from 0 in the body's Sequence: {1120, 2, 4} hides the third and the fifth element.
// A new request that carries a password needs a row here, or describe writes the password into the
// log.
constexpr TPasswordPlaces kPasswordPlaces[] = {
    {1, 2, -1},     {904, 1, -1},  {903, 2, -1},   {1001, 3, -1},  {1120, 2, 4},  {20200, 2, -1},
    {20210, 3, -1}, {21120, 2, 4}, {30200, 2, -1}, {30210, 3, -1}, {31120, 2, 4},
};

// The password places of a request, or none.
const TPasswordPlaces* passwordPlaces(qint32 op)
{
    for (const auto& p : kPasswordPlaces)
        if (p.operation == op)
            return &p;
    return nullptr;
}
} // namespace

TKQSERObjectPtr textList(const QStringList& texts)
{
    auto seq = Q();
    for (const QString& t : texts)
        seq->append(S(t));
    return seq;
}

std::optional<qint32> roomOf(const TKQGONETSERObject* body)
{
    const TKQTrsBodyReader b(body);
    return b.isSequence() ? b.get<qint32>(0) : TKQTrsBodyReader::as<qint32>(body);
}

TKQSERObjectPtr withElement(const TKQGONETSERObject* v, int i, TKQSERObjectPtr value)
{
    auto* seq = dynamic_cast<const TKQGONETSERSequenceObject*>(v);
    auto out = std::make_unique<TKQGONETSERSequenceObject>();
    // An i outside the Sequence replaces nothing: the result is then a plain copy and value is
    // dropped. value is moved from at most once, since k meets i once.
    for (int k = 0; seq && k < seq->count(); ++k)
        out->append(k == i ? std::move(value) : copy(seq->at(k)));
    return out;
}

QByteArray frame(qint32 msgType, qint32 operation, TKQSERObjectPtr body)
{
    return TKQGONETSERMessage::make(msgType, operation, std::move(body))->create_NETMessage();
}

qsizetype beginSequence(QByteArray& out)
{
    // An offset and not a pointer, because out may move its bytes to a new place as the elements
    // are appended.
    const qsizetype start = out.size();
    out.append(char(KQWireTag::Sequence));
    TKQGONETSERObject::appendInt32(out, 0);
    return start;
}

void endSequence(QByteArray& out, qsizetype start)
{
    // The length counts the elements alone, without the tag and the length field. With start 10
    // and 20 bytes of elements out ends at 35, so 35 - 10 - 5 = 20 is written to bytes 11 to 14.
    qToBigEndian<qint32>(qint32(out.size() - start - KQ_WIRE_HEADER_SIZE), out.data() + start + 1);
}

void TFramer::append(QByteArray& out, QByteArrayView encodedBody) const
{
    // The shell ends in its Null body and Null attachment, five bytes each.
    static constexpr qsizetype kTail = 2 * KQ_WIRE_HEADER_SIZE;
    // out may already hold earlier frames, so the lengths below are counted and written from
    // start.
    const qsizetype start = out.size();
    out.append(QByteArrayView(m_shell).first(m_shell.size() - kTail));
    out.append(encodedBody);
    out.append(QByteArrayView(m_shell).last(KQ_WIRE_HEADER_SIZE));
    // Both lengths copied from the shell count a Null body and must be written anew: the frame's
    // prefix counts all that follows it, the outer Sequence's length also leaves out its own
    // header. A body of 20 bytes in place of the 5 of Null raises both by 15.
    const qint32 seqLen = qint32(out.size() - start) - KQ_FRAME_PREFIX_SIZE;
    qToBigEndian<qint32>(seqLen, out.data() + start);
    qToBigEndian<qint32>(seqLen - KQ_WIRE_HEADER_SIZE, out.data() + start + KQ_FRAME_PREFIX_SIZE + 1);
}

QString describe(const TKQGONETSERObject* v)
{
    if (!v)
        return QStringLiteral("?");
    switch (v->get_Type()) {
    case KQWireTag::Integer:
        return QString::number(static_cast<const TKQGONETSERIntegerObject*>(v)->get_Value());
    case KQWireTag::Boolean:
        return static_cast<const TKQGONETSERBooleanObject*>(v)->get_Value() ? QStringLiteral("true")
                                                                            : QStringLiteral("false");
    case KQWireTag::Null:
        return QStringLiteral("null");
    case KQWireTag::String: {
        auto* s = static_cast<const TKQGONETSERStringObject*>(v);
        const QByteArray bytes = s->get_Bytes();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(bytes);
        // Bytes that are no readable text, by their mark, by failing as UTF-8 or by holding a zero
        // byte, are shown by their count only.
        if (s->isRawBytes() || utf8.hasError() || bytes.contains('\0'))
            return QStringLiteral("<%1 bytes>").arg(bytes.size());
        QString t = decoded;
        if (t.size() > kTextCut)
            t = t.left(kTextCut) + QStringLiteral("...");
        // Keeps the message on one log line. It runs after the cut, so the escapes can make the
        // text longer than the cut length.
        t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return u'"' + t + u'"';
    }
    case KQWireTag::Sequence: {
        auto* seq = static_cast<const TKQGONETSERSequenceObject*>(v);
        QStringList parts;
        for (int i = 0; i < seq->count() && i < kListCut; ++i)
            parts << describe(seq->at(i));
        // The number is the whole count and not the rest: 31 elements give 30 values and "... 31
        // values".
        if (seq->count() > kListCut)
            parts << QStringLiteral("... %1 values").arg(seq->count());
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    default:
        return QStringLiteral("?");
    }
}

QString describe(const TKQGONETSERMessage& m)
{
    if (!m.isDecoded())
        return QStringLiteral("(not a message)");
    const qint32 op = m.get_Head_Operation();
    QString body;
    auto* seq = dynamic_cast<const TKQGONETSERSequenceObject*>(m.MSG_Body.get());
    // Only messages of type 0 are looked up; the same operation number under another type is
    // printed in full.
    const TPasswordPlaces* secret = m.get_Type() == 0 ? passwordPlaces(op) : nullptr;
    if (seq && secret) {
        QStringList parts;
        for (int i = 0; i < seq->count() && i < kListCut; ++i)
            parts << (i == secret->first || i == secret->second ? QStringLiteral("\"***\"") : describe(seq->at(i)));
        if (seq->count() > kListCut)
            parts << QStringLiteral("... %1 values").arg(seq->count());
        body = u'[' + parts.join(QStringLiteral(", ")) + u']';
    } else {
        body = describe(m.MSG_Body.get());
    }
    return QStringLiteral("%1:%2 %3").arg(m.get_Type()).arg(op).arg(body);
}

QByteArray compress(const QByteArray& bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    // The leading :: picks zlib's function over this one of the same name. size goes in as the
    // room available, which compressBound makes enough for the worst case, and comes back as the
    // bytes written. Empty input still gives a stream of a few bytes, so an empty result always
    // means failure.
    if (::compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                   uLong(bytes.size())) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

} // namespace KQWire
