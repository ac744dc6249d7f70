// The local server's answers to the record lists of the two chess games: a page of one
// user's finished games (20280, 30280) and the record of one of them (20282, 30282).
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
    const qint32 op = m.get_Head_Operation();
    const TKQLocalCChsRecords& store = op / 10000 == 3 ? m_icRecords : m_ccRecords;
    if (op % 10000 == 280) {
        const QString usid = b.get<QString>(0).value_or(QString());
        auto list = Q();
        for (const TKQLocalCChsRecord* r : store.page(usid, b.get<qint32>(1).value_or(0)))
            list->append(TKQLocalCChsRecords::wire(*r));
        send(s, T_REPLY, op + 1, std::move(list));
        return;
    }
    const QString id = b.isSequence() ? b.get<QString>(0).value_or(QString()) : b.value<QString>().value_or(QString());
    const TKQLocalCChsRecord* r = store.find(id);
    if (!r) {
        log(QStringLiteral("ignored: a chess record that is not stored"));
        return;
    }
    send(s, T_REPLY, op + 1, S(r->text));
}
