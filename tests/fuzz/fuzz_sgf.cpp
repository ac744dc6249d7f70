// The SGF record reader, with the record replayed on the board. Promises: a text is
// refused or read; the moves and setup stones of a read record survive writing it out
// and reading it again; replaying it on a board of its size never leaves the board.
#include "KQFuzz.h"
#include "go/CKQGoBoard.h"
#include "go/CKQGoSGFInfo.h"

#include <algorithm>

namespace {
bool sameStones(const QList<TKQGoStone>& a, const QList<TKQGoStone>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].pos_x != b[i].pos_x || a[i].pos_y != b[i].pos_y || a[i].st_color != b[i].st_color)
            return false;
    return true;
}
QList<TKQGoStone> byColour(QList<TKQGoStone> stones)
{
    std::stable_sort(stones.begin(), stones.end(),
                     [](const TKQGoStone& a, const TKQGoStone& b) { return a.st_color < b.st_color; });
    return stones;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TKQGoSGFInfo record;
    record.initial_sgf();
    if (record.loadFromString(QString::fromUtf8(kqFuzzBytes(data, size)), false) != 1)
        return 0;
    TKQGoSGFInfo again;
    again.initial_sgf();
    KQ_FUZZ_CHECK(again.loadFromString(record.create_SgfString(), false) == 1);
    KQ_FUZZ_CHECK(sameStones(again.stone_id, record.stone_id));
    // The writer groups the setup stones by colour: the same stones, in another order.
    KQ_FUZZ_CHECK(sameStones(byColour(again.add_stones), byColour(record.add_stones)));

    TKQGoBoard board(record.game_road);
    for (const TKQGoStone& s : std::as_const(record.add_stones))
        if (board.is_OnBoard(s.pos_x, s.pos_y))
            board.add_Stone(s.pos_x, s.pos_y, s.st_color);
    QList<QPoint> captured;
    for (const TKQGoStone& s : std::as_const(record.stone_id)) {
        if (s.pos_x == -1 && s.pos_y == -1) {
            board.pass_One(s.st_color);
            continue;
        }
        if (!board.is_OnBoard(s.pos_x, s.pos_y))
            continue;
        board.set_Stone(s.pos_x, s.pos_y, s.st_color, &captured);
        for (const QPoint& p : std::as_const(captured))
            KQ_FUZZ_CHECK(p == QPoint(-1, -1) || p == QPoint(1, 1) || board.is_OnBoard(p.x(), p.y()));
    }
    board.calc_Start();
    board.calc_Result();
    board.calc_End();
    return 0;
}
