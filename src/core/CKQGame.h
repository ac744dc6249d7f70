#pragma once
// The three games of the service. Their numbers are the chess types that the server
// sends and that rooms answer (0 Go, 1 Chinese chess, 2 international chess).
#include <QtGlobal>
#include <optional>

enum class KQGame : qint32 { Go = 0, ChineseChess = 1, Chess = 2 };

// The game of a chess type; none for another number.
constexpr std::optional<KQGame> KQGameOfChessType(qint32 chesstype)
{
    if (chesstype < qint32(KQGame::Go) || chesstype > qint32(KQGame::Chess))
        return std::nullopt;
    return KQGame(chesstype);
}

// The chess type of a game.
constexpr qint32 KQChessTypeOf(KQGame game)
{
    return qint32(game);
}
