#include "protocol/CKQTrsRecReader.h"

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
