// The local server's answers to the Chinese-chess record lists: a page of one user's
// finished games (20280) and the record of one of them (20282).
#include "CKQLocalServer.h"

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {
constexpr qint32 T_REPLY = 1;
}

void TKQLocalServer::onCChsUserRecords(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    if (m.get_Head_Operation() == 20280) {
        const QString usid = b.get<QString>(0).value_or(QString());
        auto list = Q();
        for (const TKQLocalCChsRecord* r : m_ccRecords.page(usid, b.get<qint32>(1).value_or(0)))
            list->append(TKQLocalCChsRecords::wire(*r));
        send(s, T_REPLY, 20281, std::move(list));
        return;
    }
    const QString id = b.isSequence() ? b.get<QString>(0).value_or(QString()) : b.value<QString>().value_or(QString());
    const TKQLocalCChsRecord* r = m_ccRecords.find(id);
    if (!r) {
        log(QStringLiteral("ignored: a Chinese-chess record that is not stored"));
        return;
    }
    send(s, T_REPLY, 20283, S(r->text));
}
