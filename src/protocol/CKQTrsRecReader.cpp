/*
 * Reads string lists and number texts for the record cursor.
 */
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
    // After a failed read the field keeps its value; a text such as 12a was read, so it gives 0.
    if (m_ok) {
        bool isNumber = false;
        const qint64 v = text.toLongLong(&isNumber);
        field = isNumber ? v : 0;
    }
    return *this;
}
