// Entry points of the territory engine library, called by the client in this order:
// NewEvent (board size), SetMove once per stone, CalcTerritory.
#include "CKQTrtEstimator.h"
#include "platform/CKQVersionMark.h"

#include <algorithm>
#include <cstdint>

#define KQ_TRT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// One stone as the client passes it: row + 1, column + 1.
struct DllStonePos
{
    uint8_t low;
    uint8_t high;
};
static_assert(sizeof(DllStonePos) == 2);

TKQTrtEstimator& estimator()
{
    static TKQTrtEstimator e;
    return e;
}
} // namespace

// Starts a new position of size lines.
KQ_TRT_EXPORT void NewEvent(unsigned char size)
{
    estimator().newPosition(size);
}

// Adds one stone: pos low byte row + 1, high byte column + 1; colour 1 black, 2 white.
// The stone is also noted in moves[*counter] (when there is room up to maxIndex).
KQ_TRT_EXPORT void SetMove(int32_t pos, int32_t colour, int32_t* counter, DllStonePos* moves, int32_t maxIndex)
{
    const int row = (pos & 0xFF) - 1;
    const int col = ((pos >> 8) & 0xFF) - 1;
    estimator().addStone(col, row, colour);
    if (counter && moves && *counter >= 0 && *counter <= maxIndex) {
        moves[*counter] = DllStonePos{uint8_t(pos & 0xFF), uint8_t((pos >> 8) & 0xFF)};
        ++*counter;
    }
}

// Writes the owner of every point (index column * size + row) into result[0..maxIndex]:
// 1 black, 2 white, 3 neither. Returns the number of points written.
KQ_TRT_EXPORT int32_t CalcTerritory(int32_t* result, int32_t maxIndex)
{
    if (!result || maxIndex < 0)
        return 0;
    const std::vector<int32_t> owners = estimator().territory();
    const int32_t n = std::min<int32_t>(maxIndex + 1, int32_t(owners.size()));
    for (int32_t k = 0; k < n; ++k)
        result[k] = owners[size_t(k)];
    return n;
}
