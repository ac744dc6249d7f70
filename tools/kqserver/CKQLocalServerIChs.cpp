// The local server's chess part of the chess relay: its operations, its moves with
// their promotions and its claimed results (mate, stalemate, a move against the rules).
#include "CKQLocalServer.h"

#include "CKQLocalWire.h"

#include "chess/CKQICQiPu.h"
#include "protocol/CKQTrsBodyReader.h"

#include <QDateTime>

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
        &TKQLocalServer::keepIChsRecord,
    };
    return game;
}

void TKQLocalServer::keepIChsRecord(const TKQLocalRoom& r, qint32 gameType)
{
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const TKQLocalUser white = m_hall.users.value(r.white), black = m_hall.users.value(r.black);
    TKQICQiPu qp;
    qp.game_name = QString::number(gameType);
    qp.game_datetime = date;
    qp.game_location = QStringLiteral("local server");
    qp.game_white = white.nick;
    qp.game_whitelevel = QString::number(white.chessLevel);
    qp.game_black = black.nick;
    qp.game_blacklevel = QString::number(black.chessLevel);
    qp.game_result = r.score;
    for (const auto& mv : r.icMoves) {
        KQIC_MOVPOS step;
        step.src_pos = QPoint(mv[0], mv[1]);
        step.dst_pos = QPoint(mv[2], mv[3]);
        step.pwn_chg = qMax(0, mv[4]);
        qp.addLastStep(step);
    }
    m_icRecords.addText(r, gameType, m_hall.users, date, qp.get_SaveQiPuString());
}

void TKQLocalServer::makeIChs()
{
    makeBoardGame(ichsGame());
    for (qint32 op : {30280, 30282})
        m_handlers.insert(op, &TKQLocalServer::onCChsUserRecords);
    for (qint32 op : {30336, 30338, 31400, 31402, 31404, 31406, 31408, 31410})
        m_handlers.insert(op, &TKQLocalServer::onChessServerRecords);
}
