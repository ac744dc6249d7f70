// The local server's chess part of the chess relay: its operations, its moves with
// their promotions and its claimed results (mate, stalemate, a move against the rules).
#include "CKQLocalServer.h"

#include "CKQLocalWire.h"

#include "protocol/CKQTrsBodyReader.h"

using namespace KQWire;

const TKQLocalServer::TBoardGame& TKQLocalServer::ichsGame()
{
    static const TBoardGame game{
        30000,
        KQChessType::Chess,
        QLatin1String("chess"),
        QLatin1String("white"),
        'W',
        {
            // The mover claims the mate (a legal game never takes a king).
            {114, TBoardClaim::SenderWins, 'M'},
            // Stalemate: a draw, by the side that made it.
            {115, TBoardClaim::DrawBySender, 'H'},
            // The mover's own move broke the rules.
            {118, TBoardClaim::SenderLoses, 'L'},
        },
        [](TKQLocalRoom& r, const TKQTrsBodyReader& b) {
            r.icMoves.push_back({b.get<qint32>(3).value_or(-1), b.get<qint32>(4).value_or(-1),
                                 b.get<qint32>(5).value_or(-1), b.get<qint32>(6).value_or(-1),
                                 b.get<qint32>(7).value_or(0)});
        },
        [](TKQLocalRoom& r) {
            for (int i = 0; i < 2 && !r.icMoves.empty(); ++i)
                r.icMoves.pop_back();
        },
        [](const TKQLocalRoom& r) { return rowList(r.icMoves); },
        nullptr,
    };
    return game;
}

void TKQLocalServer::makeIChs()
{
    makeBoardGame(ichsGame());
}
