#pragma once
// What the local server keeps of a relayed (virtual) game of any of the three games: the
// operator's game information, its state, its result and commentator, both clocks; the moves
// stay in the hall room (stones, ccMoves, icMoves) and the operator is the room's owner. The
// first side is the one that moves first (Go black), the other is `bk`.
#include <QString>

#include <array>
#include <vector>

struct TKQLocalRelayGame
{
    QString fstname, fstfcid, fstlevel, bkname, bkfcid, bklevel, gmname;
    qint32 lmtm = 0, lmstptm = 0, lmsec = 0, secct = 0;
    QString otherinfo;
    QString yet;     // Go: the game information's note on black
    qint32 mode = 1; // 1 before the start, 2 running, 3 over
    bool saved = false;
    QString result, commentator;
    std::array<qint32, 2> fstClock{0, 0}, bkClock{0, 0}; // main time, periods

    // The sample game of a relayed room at the local server's start: the players, a
    // time rule and a running game (its moves are the room's).
    static TKQLocalRelayGame sample(bool chess);
    // The first moves of the sample games: Chinese chess x1, y1, x2, y2; chess also the
    // promotion code.
    static std::vector<std::array<qint32, 4>> sampleCChsMoves();
    static std::vector<std::array<qint32, 5>> sampleIChsMoves();
};
