#pragma once
// A wire value as one text, for comparing request bodies: I5, S"x", B1, [ ... ], N for
// an empty value and - for none.
#include "protocol/CKQGONETSERObject.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QString>
#include <QStringList>

inline QString kqWireText(const TKQGONETSERObject* v)
{
    if (!v)
        return "-";
    const TKQTrsBodyReader r(v);
    if (r.isSequence()) {
        QStringList parts;
        for (int i = 0; i < r.count(); ++i)
            parts << kqWireText(r.at(i));
        return "[" + parts.join(" ") + "]";
    }
    if (auto i = TKQTrsBodyReader::as<qint32>(v))
        return "I" + QString::number(*i);
    if (auto s = TKQTrsBodyReader::as<QString>(v))
        return "S\"" + *s + "\"";
    if (auto b = TKQTrsBodyReader::as<bool>(v))
        return *b ? "B1" : "B0";
    return "N";
}
