// Element readers of the contest messages, beside those of CKQTrsRecReader.h.
#pragma once

#include "protocol/CKQTrsRecReader.h"

namespace KQRd {

// A Sequence of Integers, every element an Integer.
struct Ints {
    using Value = QList<qint32>;
    static std::optional<Value> read(TKQObj v);
};
// An element that is not read: an empty text, whatever is there.
struct Unread {
    using Value = QString;
    static std::optional<Value> read(TKQObj) { return QString(); }
};

}  // namespace KQRd
