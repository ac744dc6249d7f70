// The local server's answers to the chess rooms' server record lists: pages of the
// stored games found by a search (20336, 30336) and the record of one of them, for a
// room (20338) or for the review room (21406); pages of the records of the games relayed
// here and of their broadcasts (21400, 21402) and one of them, for a lesson room (21404, whose
// answer is 21031) or with its diagrams for the review room (21408, 21410).
#include "CKQLocalServer.h"

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

namespace {
constexpr qint32 T_REPLY = 1;
}

void TKQLocalServer::onChessServerRecords(TSession& s, const TKQGONETSERMessage& m)
{
    const TKQTrsBodyReader b(m.MSG_Body.get());
    const qint32 op = m.get_Head_Operation();
    const qint32 game = op / 10000; // 2 Chinese chess, 3 chess
    const qint32 sub = op % 10000;
    const TKQLocalCChsRecords& store = game == 3 ? m_icRecords : m_ccRecords;
    const qint32 base = game * 10000;
    switch (sub) {
    case 336: {
        const qint32 key = b.get<qint32>(0).value_or(0);
        const QString text = b.get<QString>(1).value_or(QString());
        const qint32 rmid = b.get<qint32>(2).value_or(0);
        auto list = Q();
        for (const TKQLocalCChsRecord* r : store.search(key, text, b.get<qint32>(3).value_or(0)))
            list->append(TKQLocalCChsRecords::wire(*r));
        // The page names its user only for a user's own games.
        send(s, T_REPLY, base + 337, Q(S(key == 1001 ? text : QString()), I(rmid), std::move(list)));
        return;
    }
    case 1400:
    case 1402: {
        // [I key, S text, I room, I page]
        const qint32 rmid = b.get<qint32>(2).value_or(0);
        auto list = Q();
        for (const TKQLocalRelayRecord* r : m_relayRecords.search(
                 game == 3 ? KQChessType::Chess : KQChessType::ChineseChess, sub == 1402, b.get<qint32>(0).value_or(0),
                 b.get<QString>(1).value_or(QString()), b.get<qint32>(3).value_or(0)))
            list->append(TKQLocalRelayRecords::wire(*r));
        send(s, T_REPLY, base + sub + 1, Q(I(rmid), std::move(list)));
        return;
    }
    case 1404:
    case 1408:
    case 1410: {
        // [I room, S record id]
        const qint32 rmid = b.get<qint32>(0).value_or(0);
        const TKQLocalRelayRecord* r = m_relayRecords.find(game == 3 ? KQChessType::Chess : KQChessType::ChineseChess,
                                                           sub == 1410, b.get<QString>(1).value_or(QString()));
        if (!r) {
            log(QStringLiteral("ignored: a relayed-game or broadcast chess record that is not kept"));
            return;
        }
        if (sub == 1404)
            send(s, T_REPLY, base + 1031, Q(I(rmid), S(r->text)));
        else
            send(s, T_REPLY, base + sub + 1, Q(I(rmid), S(r->text), TKQLocalRelayRecords::diagrams(*r)));
        return;
    }
    case 338:
    case 1406: {
        const qint32 rmid = b.get<qint32>(0).value_or(0);
        const TKQLocalCChsRecord* r = store.find(b.get<QString>(1).value_or(QString()));
        if (!r) {
            log(QStringLiteral("ignored: a chess record that is not stored"));
            return;
        }
        send(s, T_REPLY, base + sub + 1, Q(I(rmid), S(r->text)));
        return;
    }
    default:
        return;
    }
}
