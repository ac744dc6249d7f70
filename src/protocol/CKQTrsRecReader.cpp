#include "protocol/CKQTrsRecReader.h"

#include <cstring>

TKQTrsRecCursor& TKQTrsRecCursor::strs(QStringList& list)
{
    return seq([&](const TKQGONETSERObject* e) {
        QStringList texts;
        get_StrListBySERSeq(e, &texts);
        list.append(texts);
    });
}

TKQTrsRecCursor& TKQTrsRecCursor::int64Text(qint64& field)
{
    QString text;
    operator()(text);
    if (m_ok) {
        bool isNumber = false;
        const qint64 v = text.toLongLong(&isNumber);
        field = isNumber ? v : 0;
    }
    return *this;
}

std::optional<QStringList> KQRd::Strs::read(TKQObj v)
{
    if (!isSeq(v))
        return std::nullopt;
    const TKQTrsBodyReader b(v);
    QStringList out;
    for (int i = 0; i < b.count(); ++i) {
        std::optional<QString> s = b.get<QString>(i);
        if (!s)
            return std::nullopt;
        out.append(*s);
    }
    return out;
}

std::optional<QStringList> KQRd::StrsCut::read(TKQObj v)
{
    if (!isSeq(v))
        return std::nullopt;
    QStringList out;
    get_StrListBySERSeq(v, &out);
    return out;
}

TKQSendResult KQSendRec::sendWithTail(const TKQTrsReceivers& r, const QStringList& p, qint32 operation,
                                      const char* kinds, int minTail)
{
    const qsizetype fixed = qsizetype(std::strlen(kinds));
    if (p.size() < fixed + minTail)
        return TKQSendResult::NotSent;
    auto body = std::make_unique<TKQGONETSERSequenceObject>();
    for (qsizetype i = 0; i < fixed; ++i) {
        const qint32 kind = kinds[i] == 'I'   ? TKQGONETUtils::KIND_INTEGER
                            : kinds[i] == 'B' ? TKQGONETUtils::KIND_BOOLEAN
                                              : TKQGONETUtils::KIND_STRING;
        bool bad = false;
        TKQSERObjectPtr v = TKQGONETUtils::crt_ParamValue(p[i], kind, &bad);
        if (bad || !v)
            return TKQSendResult::BadParameter;
        body->append(std::move(v));
    }
    body->append(crt_SERSeqByStrList(p.mid(fixed)));
    return KQ_SendBuilt(r, MSGTYPE_REQUEST, operation, std::move(body));
}
