/*
 * Converts lesson operations to names and recorded codes back to operations. The enum's order is
 * the shared index, so names must follow it: code 1001 is CLBD, 1017 is STDED, 1000 is refused.
 */
#include "protocol/CKQChessLessonOps.h"

namespace KQScl {

bool opOfRecordCode(qint32 code, Op& op)
{
    const qint32 i = code - 1001;
    if (i < 0 || i >= OpCount)
        return false;
    op = Op(i);
    return true;
}

const char* opName(Op op)
{
    static const char* const names[OpCount] = {"CLBD",    "CBADMD", "CBADST",  "CBADMK", "CBPYMD", "NBPYMD",
                                               "LDQP",    "GONEXT", "GONEXT5", "GOEND",  "GOPRES", "GOPRES5",
                                               "GOSTART", "GOSTEP", "CLMK",    "STDBG",  "STDED"};
    const int i = int(op);
    return i >= 0 && i < OpCount ? names[i] : "?";
}

} // namespace KQScl
