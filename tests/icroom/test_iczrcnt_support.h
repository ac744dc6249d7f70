#pragma once
// What the chess contest tests share: a game of legal pawn moves (no capture, no
// repetition) from the start position, in board coordinates.
#include "test_icboard_support.h"

#include <QList>

inline const QList<KQIC_MOVPOS>& icQuietGame()
{
    static const QList<KQIC_MOVPOS> moves = [] {
        QList<KQIC_MOVPOS> out;
        for (const char* f : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
            const QByteArray w2 = QByteArray(f) + "2", w3 = QByteArray(f) + "3";
            const QByteArray b7 = QByteArray(f) + "7", b6 = QByteArray(f) + "6";
            out << icMove(w2.constData(), w3.constData()) << icMove(b7.constData(), b6.constData());
        }
        for (const char* f : {"a", "b", "c", "d"}) {
            const QByteArray w3 = QByteArray(f) + "3", w4 = QByteArray(f) + "4";
            const QByteArray b6 = QByteArray(f) + "6", b5 = QByteArray(f) + "5";
            out << icMove(w3.constData(), w4.constData()) << icMove(b6.constData(), b5.constData());
        }
        return out;
    }();
    return moves;
}

inline QList<KQIC_MOVPOS> icQuietMoves(int n)
{
    return icQuietGame().mid(0, n);
}
