// The local server's Chinese-chess part of the chess relay: its operations, its moves
// (from and to points), its claimed results and the records of its finished games.
#include "CKQLocalServer.h"

#include <QDateTime>

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

// Describes Chinese chess to the shared board-game code as one table of numbers and callbacks, and
// routes the record requests to handlers shared with chess. The table is a local static, so the
// reference stays valid after the call; its lambdas capture nothing and work on the room passed
// in.
const TKQLocalServer::TBoardGame& TKQLocalServer::cchsGame()
{
    static const TBoardGame game{
        20000,
        KQChessType::ChineseChess,
        QLatin1String("Chinese-chess"),
        QLatin1String("red"),
        'R',
        {{114, TBoardClaim::SenderWins, 'L'}, {118, TBoardClaim::SenderLoses, 'M'}},
        [](TKQLocalRoom& r, const TKQTrsBodyReader& b) {
            // A missing field becomes -1, which stays distinct from a real 0; the row is added
            // even then.
            r.ccMoves.push_back({b.get<qint32>(3).value_or(-1), b.get<qint32>(4).value_or(-1),
                                 b.get<qint32>(5).value_or(-1), b.get<qint32>(6).value_or(-1)});
        },
        [](TKQLocalRoom& r) {
            // Removes up to two moves; the empty check matters because pop_back on an empty
            // container is undefined.
            for (int i = 0; i < 2 && !r.ccMoves.empty(); ++i)
                r.ccMoves.pop_back();
        },
        [](const TKQLocalRoom& r) { return rowList(r.ccMoves); },
        &TKQLocalServer::keepCChsRecord,
    };
    return game;
}

void TKQLocalServer::makeCChs()
{
    makeBoardGame(cchsGame());
    for (qint32 op : {20280, 20282})
        m_handlers.insert(op, &TKQLocalServer::onCChsUserRecords);
    // The handler splits the number: 21400 gives game 2 and case 1400. A number without a case
    // there gets no answer.
    for (qint32 op : {20336, 20338, 21400, 21402, 21404, 21406, 21408, 21410})
        m_handlers.insert(op, &TKQLocalServer::onChessServerRecords);
}

void TKQLocalServer::keepCChsRecord(const TKQLocalRoom& r, qint32 gameType)
{
    m_ccRecords.addFinished(r, gameType, m_hall.users,
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}
