#pragma once
// Local shapes of good play for the playouts: 3 x 3 squares around an empty point that
// make a move there worth playing (hane, cuts, blocks on the edge).

#include "CKQTrtBoard.h"

#include <vector>

class TKQTrtShapes
{
public:
    // Whether the square around the empty point p is one of the shapes.
    static bool matches(const TKQTrtBoard& b, int p);

private:
    TKQTrtShapes();
    static const TKQTrtShapes& table();
    void add(const char g[3][3], int cell, unsigned code);

    // Per square code (the eight neighbours row by row, two bits each): a shape or not.
    std::vector<bool> m_bits;
};
