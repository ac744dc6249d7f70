#pragma once
// What the Chinese-chess contest tests share: a game of legal quiet moves in board
// coordinates (red at the bottom), neither capturing nor repeating.
#include "cchess/CKQCCDefine.h"

#include <QList>
#include <QPoint>

inline const QList<CSCCMovPs>& ccQuietGame()
{
    static const QList<CSCCMovPs> moves = [] {
        const int m[][4] = {{0, 9, 0, 8}, {0, 0, 0, 1}, {8, 9, 8, 8}, {8, 0, 8, 1}, {0, 8, 3, 8}, {0, 1, 3, 1},
                            {8, 8, 5, 8}, {8, 1, 5, 1}, {1, 9, 2, 7}, {1, 0, 2, 2}, {7, 9, 6, 7}, {7, 0, 6, 2},
                            {0, 6, 0, 5}, {0, 3, 0, 4}, {8, 6, 8, 5}, {8, 3, 8, 4}, {1, 7, 1, 6}, {1, 2, 1, 3},
                            {7, 7, 7, 6}, {7, 2, 7, 3}, {3, 8, 3, 7}, {3, 1, 3, 2}, {5, 8, 5, 7}, {5, 1, 5, 2}};
        QList<CSCCMovPs> out;
        for (const auto& v : m)
            out << CSCCMovPs(QPoint(v[0], v[1]), QPoint(v[2], v[3]));
        return out;
    }();
    return moves;
}

inline QList<CSCCMovPs> ccQuietMoves(int n)
{
    return ccQuietGame().mid(0, n);
}
