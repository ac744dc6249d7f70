#pragma once
// What the chess contest tests share: a game of legal pawn moves (no capture, no
// repetition) from the start position, in board coordinates (x file a..h, y from the
// eighth rank).
#include "chess/CKQICLogicDef.h"

#include <QList>

inline const QList<KQIC_MOVPOS>& icQuietGame()
{
    static const QList<KQIC_MOVPOS> moves = [] {
        QList<KQIC_MOVPOS> out;
        auto mv = [](int x, int y1, int y2) {
            KQIC_MOVPOS m;
            m.src_pos = QPoint(x, y1);
            m.dst_pos = QPoint(x, y2);
            return m;
        };
        for (int f = 0; f < 8; ++f)
            out << mv(f, 6, 5) << mv(f, 1, 2); // a pawn of each side one square on
        for (int f = 0; f < 4; ++f)
            out << mv(f, 5, 4) << mv(f, 2, 3); // and the queen's side once more
        return out;
    }();
    return moves;
}

inline QList<KQIC_MOVPOS> icQuietMoves(int n)
{
    return icQuietGame().mid(0, n);
}
