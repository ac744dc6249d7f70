#include "CKQTrtShapes.h"

#include <algorithm>

namespace {

// 'X' and 'O' stones of either colour, 'x' anything but an X stone, 'o' anything but an
// O stone, '.' empty, ' ' off the board, '?' anything; the centre is the move. Every
// turn and mirror image of a shape, with the colours either way round, counts too.
const char* const kShapes[][3] = {
    {"XOX", "...", "???"}, // hane that encloses
    {"XO.", "...", "?.?"}, // hane that does not cut
    {"XO?", "X..", "x.?"}, // hane at the head
    {".O.", "X..", "..."}, // diagonal attachment
    {"XO?", "O.o", "?o?"}, // cut
    {"XO?", "O.X", "???"}, // cut after a peep
    {"?X?", "O.O", "ooo"}, // push between two stones
    {"OX?", "o.O", "???"}, // cut of a knight's move
    {"X.?", "O.?", "   "}, // chase along the edge
    {"OX?", "X.O", "   "}, // block a cut on the edge
    {"?X?", "x.O", "   "}, // block a link on the edge
    {"?XO", "x.x", "   "}, // descent to the edge
    {"?OX", "X.O", "   "}, // cut on the edge
};

void rotate(char g[3][3])
{
    char t[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t[r][c] = g[2 - c][r];
    std::copy(&t[0][0], &t[0][0] + 9, &g[0][0]);
}

void mirror(char g[3][3])
{
    for (int r = 0; r < 3; ++r)
        std::swap(g[r][0], g[r][2]);
}

void swapColours(char g[3][3])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            char& ch = g[r][c];
            ch = ch == 'X' ? 'O' : ch == 'O' ? 'X' : ch == 'x' ? 'o' : ch == 'o' ? 'x' : ch;
        }
}

} // namespace

TKQTrtShapes::TKQTrtShapes() : m_bits(1u << 16, false)
{
    for (const auto& shape : kShapes) {
        char g[3][3];
        for (int r = 0; r < 3; ++r)
            std::copy(shape[r], shape[r] + 3, g[r]);
        for (int colours = 0; colours < 2; ++colours) {
            for (int turn = 0; turn < 4; ++turn) {
                for (int side = 0; side < 2; ++side) {
                    add(g, 0, 0);
                    mirror(g);
                }
                rotate(g);
            }
            swapColours(g);
        }
    }
}

const TKQTrtShapes& TKQTrtShapes::table()
{
    static const TKQTrtShapes t;
    return t;
}

// Marks every square code the shape stands for, from the given cell on.
void TKQTrtShapes::add(const char g[3][3], int cell, unsigned code)
{
    if (cell == 9) {
        m_bits[code] = true;
        return;
    }
    if (cell == 4) { // the centre, the move itself
        add(g, cell + 1, code);
        return;
    }
    const int slot = cell < 4 ? cell : cell - 1;
    const char ch = g[cell / 3][cell % 3];
    const char* options = ch == 'x' ? ".O " : ch == 'o' ? ".X " : ch == '?' ? ".XO " : nullptr;
    const char single[2] = {ch, 0};
    for (const char* o = options ? options : single; *o; ++o) {
        const unsigned v = *o == 'X'   ? TKQTrtBoard::BLACK
                           : *o == 'O' ? TKQTrtBoard::WHITE
                           : *o == ' ' ? TKQTrtBoard::EDGE
                                       : TKQTrtBoard::EMPTY;
        add(g, cell + 1, code | (v << (2 * slot)));
    }
}

bool TKQTrtShapes::matches(const TKQTrtBoard& b, int p)
{
    const int s = b.stride();
    const int around[8] = {-s - 1, -s, -s + 1, -1, 1, s - 1, s, s + 1};
    unsigned code = 0;
    for (int i = 0; i < 8; ++i)
        code |= unsigned(b.at(p + around[i])) << (2 * i);
    return table().m_bits[code];
}
