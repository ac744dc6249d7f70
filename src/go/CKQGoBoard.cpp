/*
 * Keeps a Go position with its move record: plays stones under the capture, suicide and ko rules,
 * takes moves back and counts territory. set_Stone works on flat arrays (m_colours, m_free,
 * m_mark) that mirror the_board and must change together with it, while the recursive liberty
 * tests and the counting share the marks in visit_st, which have to be cleared between walks. A
 * played stone or a pass adds one entry to both stone_id and dead_groups, and back_OneStep pops
 * the two together. Counting runs from ini_Calc through calc_Result, which floods the regions, to
 * calc_End, which adds up the totals.
 */
#include "go/CKQGoBoard.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace {
const QPoint kNoPoint(-1, -1);
constexpr qsizetype kMovesReserved = 256;

// Anything but black, the empty colour included, gives black, so the argument should be a stone's
// colour.
qint32 opposite(qint32 colour)
{
    return colour == TKQGoBoard::COLOR_BLACK ? TKQGoBoard::COLOR_WHITE : TKQGoBoard::COLOR_BLACK;
}

// Appends a default element and returns it. Inside the reserved room this stays a few
// stores written in place, where emplaceBack calls out of line for every move.
template <class T>
T& appendDefault(QList<T>& list)
{
    // The reference returned holds only until this list is next resized; set_Stone keeps two of
    // them at once, but into two different lists.
    list.resize(list.size() + 1);
    return list.data()[list.size() - 1];
}
} // namespace

TKQGoBoard::TKQGoBoard(qint32 boardroad)
{
    set_BoardRoad(boardroad);
}

TKQGoBoard::~TKQGoBoard()
{
    clear_Board();
}

void TKQGoBoard::set_BoardRoad(qint32 boardroad)
{
    // A size out of range becomes the nearest end; 0 gives a board without points.
    board_road = std::clamp<qint32>(boardroad, 0, MAX_ROAD);
    clear_Board();
    const size_t n = size_t(board_road) * size_t(board_road);
    the_board.resize(n); // emptied above: every point a default record
    m_pointRoad = n > 0 ? board_road : 0;
    makeEmptyWalks();
    // the visit marks are made by the first walk that uses them
    rob_point = kNoPoint;
    deadtemp = kNoPoint;
    deadcount = 0;
    deadcolor = -1;
    dead_black = dead_white = 0;
    dead_clblack = dead_clwhite = 0;
    alive_double = 0;
    area_black = area_white = 0;
    group_color = 0;
}

void TKQGoBoard::clear_Board()
{
    play_history.clear_allcont();
    dead_group.clear();
    visit_st.clear();
    visit_touched.clear();
    board_calc.clear();
    area_calc.clear();
    area_temp.clear();
    the_board.clear();
    m_pointRoad = 0;
    // An emptied array has the wrong length for a board with points, which is how makeWalks knows
    // that it must be rebuilt. m_mark and m_neighbours stay and are checked by length there.
    m_colours.clear();
    m_free.clear();
}

// Fills out from the front and returns how many entries are valid: 2 in a corner, 3 on an edge, 4
// inside, and 0 on a 1 x 1 board.
int TKQGoBoard::neighbours(qint32 x, qint32 y, QPoint out[4]) const
{
    int n = 0;
    if (x > 0)
        out[n++] = QPoint(x - 1, y);
    if (x + 1 < road())
        out[n++] = QPoint(x + 1, y);
    if (y > 0)
        out[n++] = QPoint(x, y - 1);
    if (y + 1 < road())
        out[n++] = QPoint(x, y + 1);
    return n;
}

bool TKQGoBoard::is_HaveRoad(qint32 posx, qint32 posy) const
{
    if (!is_OnBoard(posx, posy))
        return false;
    QPoint nb[4];
    const int n = neighbours(posx, posy, nb);
    for (int i = 0; i < n; ++i)
        if (isEmpty(nb[i].x(), nb[i].y()))
            return true;
    return false;
}

void TKQGoBoard::clear_DeadGroup()
{
    // Only what the walks touched: a capture test clears after every neighbour.
    for (const qint32 k : visit_touched)
        if (size_t(k) < visit_st.size())
            visit_st[size_t(k)] = 0;
    visit_touched.clear();
    dead_group.clear();
}

// Walks the group at (x, y) of stones that are not of colour a, and stops with true at the first
// liberty. The marks must be clear at the start. deadcount is the size of the group only when the
// outermost call returns false; after true it is a partial count.
bool TKQGoBoard::is_GroupHaveRoad(qint32 x, qint32 y, qint32 a)
{
    // False here means only that this branch finds nothing new; the calls further up go on
    // looking.
    if (isVisited(x, y))
        return false;
    if (is_HaveRoad(x, y))
        return true;
    setVisited(x, y);
    ++deadcount;
    faldeadtemp = QPoint(x, y);
    deadcolor = a == COLOR_BLACK ? COLOR_WHITE : COLOR_BLACK;
    QPoint nb[4];
    const int n = neighbours(x, y, nb);
    for (int i = 0; i < n; ++i) {
        const qint32 c = color(nb[i].x(), nb[i].y());
        if (c != COLOR_EMPTY && c != a && is_GroupHaveRoad(nb[i].x(), nb[i].y(), a))
            return true;
    }
    return false;
}

// Expects the stone of st_color to be on the point already: while the point is empty it is a
// liberty of each neighbour, and no capture would be found.
bool TKQGoBoard::is_KillOther(qint32 posx, qint32 posy, qint32 st_color)
{
    ensureVisits();
    deadcount = 0;
    alldeadcuttemp = 0;
    deadtemp = kNoPoint;
    bool result = false;
    if (!is_OnBoard(posx, posy))
        return false;
    QPoint nb[4];
    const int n = neighbours(posx, posy, nb);
    for (int i = 0; i < n; ++i) {
        const qint32 c = color(nb[i].x(), nb[i].y());
        if (c != COLOR_EMPTY && c != st_color && !is_GroupHaveRoad(nb[i].x(), nb[i].y(), st_color)) {
            result = true;
            deadtemp = faldeadtemp;
            // The marks are cleared between neighbours, so a group touched from two sides is added
            // twice: 3 stones touched twice give 6.
            alldeadcuttemp += deadcount;
        }
        // Without this reset, the partial count of a group that does have a liberty would leak
        // into the next neighbour's count.
        deadcount = 0;
        faldeadtemp = kNoPoint;
        clear_DeadGroup();
    }
    return result;
}

bool TKQGoBoard::is_OwnGroupHaveRoad(qint32 x, qint32 y, qint32 a)
{
    if (isVisited(x, y))
        return false;
    if (is_HaveRoad(x, y))
        return true;
    setVisited(x, y);
    QPoint nb[4];
    const int n = neighbours(x, y, nb);
    for (int i = 0; i < n; ++i)
        if (color(nb[i].x(), nb[i].y()) == a && is_OwnGroupHaveRoad(nb[i].x(), nb[i].y(), a))
            return true;
    return false;
}

// Looks only at liberties, not at captures, so stones taken by the move must be off the board
// before. The stone itself must be on the point, or a friendly neighbour would find the empty
// point as its liberty. A point off the board gives false.
bool TKQGoBoard::is_KillSelf(qint32 posx, qint32 posy, qint32 st_color)
{
    ensureVisits();
    if (!is_OnBoard(posx, posy) || is_HaveRoad(posx, posy))
        return false;
    setVisited(posx, posy);
    bool result = true;
    QPoint nb[4];
    const int n = neighbours(posx, posy, nb);
    for (int i = 0; i < n; ++i) {
        if (color(nb[i].x(), nb[i].y()) != st_color)
            continue;
        // One friendly neighbour whose group has a liberty is enough to keep the move alive.
        if (is_OwnGroupHaveRoad(nb[i].x(), nb[i].y(), st_color))
            result = false;
        clear_DeadGroup();
    }
    return result;
}

// Only gathers the group in dead_group; the board is not changed. False means that the group has
// no liberty and the list is complete. True means that a liberty was found, and the list may then
// hold the points gathered before it. st_vetcolor is the capturing colour.
bool TKQGoBoard::remove_Dead(qint32 posx, qint32 posy, qint32 st_vetcolor)
{
    ensureVisits();
    if (!is_OnBoard(posx, posy))
        return true; // no group there to remove
    if (isVisited(posx, posy))
        return false;
    if (is_HaveRoad(posx, posy))
        return true;
    setVisited(posx, posy);
    dead_group.append(QPoint(posx, posy));
    QPoint nb[4];
    const int n = neighbours(posx, posy, nb);
    for (int i = 0; i < n; ++i) {
        const qint32 c = color(nb[i].x(), nb[i].y());
        if (c != COLOR_EMPTY && c != st_vetcolor && remove_Dead(nb[i].x(), nb[i].y(), st_vetcolor))
            return true;
    }
    return false;
}

// Boards of one size share a table, built at first use. A point has four entries, and a side
// beyond the edge names the point itself: on a 3 x 3 board point 0 has {0, 3, 0, 1}. Walks thus
// need no edge tests, as a point that names itself is already marked.
const TKQGoBoard::TNeighbours* TKQGoBoard::neighbourTable(qint32 road)
{
    road = std::clamp<qint32>(road, 0, MAX_ROAD);
    static std::array<std::atomic<const TNeighbours*>, MAX_ROAD + 1> made{};
    std::atomic<const TNeighbours*>& slot = made[size_t(road)];
    if (const TNeighbours* table = slot.load(std::memory_order_acquire))
        return table;
    static std::mutex lock;
    static std::array<std::unique_ptr<TNeighbours>, MAX_ROAD + 1> tables;
    const std::lock_guard<std::mutex> hold(lock);
    std::unique_ptr<TNeighbours>& table = tables[size_t(road)];
    // Tested again under the lock, since another thread may have built the table after the load
    // above.
    if (!table) {
        table = std::make_unique<TNeighbours>(size_t(road) * size_t(road));
        for (qint32 x = 0; x < road; ++x)
            for (qint32 y = 0; y < road; ++y) {
                const qint32 k = x * road + y;
                (*table)[size_t(k)] = {x > 0 ? k - road : k, x + 1 < road ? k + road : k, y > 0 ? k - 1 : k,
                                       y + 1 < road ? k + 1 : k};
            }
        // Published only after the table is filled; the release pairs with the acquire above, so a
        // thread that skips the lock sees complete entries.
        slot.store(table.get(), std::memory_order_release);
    }
    return table.get();
}

void TKQGoBoard::makeEmptyWalks()
{
    const size_t count = the_board.size();
    m_neighbours = neighbourTable(road());
    m_colours.assign(count, COLOR_EMPTY);
    // m_free counts the entries that name an empty point, the point's own included. A stone on
    // corner 0 of a 3 x 3 board therefore lowers its own count twice, from 4 to 2, and leaves its
    // two real liberties. For a point with a stone the count is always its number of liberties.
    m_free.assign(count, 4); // every entry of every point is empty
    m_mark.assign(count, 0);
    m_stamp = 0;
}

// Rebuilds only the arrays whose length does not fit the board. New colours force a new count of
// m_free, which is derived from them.
void TKQGoBoard::makeWalks()
{
    const size_t count = the_board.size();
    if (m_colours.size() != count) {
        m_colours.resize(count);
        for (size_t k = 0; k < count; ++k)
            m_colours[k] = the_board[k].st_color;
        m_free.clear(); // counted again below
    }
    if (!m_neighbours || m_neighbours->size() != count)
        m_neighbours = neighbourTable(road());
    if (m_mark.size() != count) {
        m_mark.assign(count, 0);
        m_stamp = 0;
    }
    if (m_free.size() != count) {
        // every entry of an empty board, less those that hold a stone
        m_free.assign(count, 4);
        for (size_t k = 0; k < count; ++k) {
            if (m_colours[k] == COLOR_EMPTY)
                continue;
            // The table is symmetric: the entries of a stone's point lead to the points that name
            // it, as often as they name it, its own included.
            for (const qint32 q : (*m_neighbours)[k])
                --m_free[size_t(q)];
        }
    }
}

inline void TKQGoBoard::newStamp()
{
    // Raising the stamp makes all older marks invalid without touching them. When it wraps to 0,
    // old marks could match again, so they are wiped and counting restarts at 1, because 0 is the
    // value of a fresh mark.
    if (++m_stamp == 0) {
        std::fill(m_mark.begin(), m_mark.end(), 0);
        m_stamp = 1;
    }
}

// Returns the size of the group at k when it has no liberty, and 0 as soon as one of its stones
// has one. The two cannot be confused, since k itself counts as 1. joins decides which stone
// colours belong to the group; k must hold a stone.
template <class Joins>
inline qint32 TKQGoBoard::floodFree(qint32 k, Joins joins)
{
    newStamp();
    // Every point is put on the stack once at most (it is marked when put there).
    if (m_stack.size() < m_mark.size())
        m_stack.resize(m_mark.size());
    // Taken after the resize, which may move the buffer.
    qint32* const stack = m_stack.data();
    quint32* const mark = m_mark.data();
    const quint32 stamp = m_stamp;
    qint32 top = 0, flooded = 0;
    stack[top++] = k;
    mark[size_t(k)] = stamp;
    while (top > 0) {
        const qint32 at = stack[--top];
        ++flooded;
        if (m_free[size_t(at)] != 0)
            return 0;
        for (const qint32 q : (*m_neighbours)[size_t(at)]) {
            const qint32 c = colorAt(q);
            if (c != COLOR_EMPTY && joins(c) && mark[size_t(q)] != stamp) {
                mark[size_t(q)] = stamp;
                stack[top++] = q;
            }
        }
    }
    return flooded;
}

// Appends the group to m_group in the order remove_Dead's recursion would visit it. The caller
// must take a new stamp and empty m_group first; neither is done here.
void TKQGoBoard::collectGroup(qint32 k, qint32 notColour)
{
    // A depth-first walk with a stack of its own: each entry is a point and which of its
    // four entries comes next (point * 4 + entry); every point is put there once at most.
    if (m_stack.size() < m_mark.size())
        m_stack.resize(m_mark.size());
    qint32* const stack = m_stack.data();
    qint32 top = 0;
    m_mark[size_t(k)] = m_stamp;
    m_group.push_back(k);
    stack[top++] = k * 4;
    while (top > 0) {
        // Point 5 with entry 2 next is stored as 22: 22 >> 2 is 5 and 22 & 3 is 2.
        const qint32 step = stack[top - 1];
        const qint32 entry = step & 3;
        if (entry == 3)
            --top; // the point's last entry
        else
            stack[top - 1] = step + 1;
        const qint32 q = (*m_neighbours)[size_t(step >> 2)][size_t(entry)];
        const qint32 c = colorAt(q);
        if (c != COLOR_EMPTY && c != notColour && m_mark[size_t(q)] != m_stamp) {
            m_mark[size_t(q)] = m_stamp;
            m_group.push_back(q);
            stack[top++] = q * 4;
        }
    }
}

// Plays a stone and answers in retvt: (-1, -1) alone when the move is refused, otherwise (1, 1)
// followed by the captured points. With a null retvt nothing is played.
void TKQGoBoard::set_Stone(qint32 posx, qint32 posy, qint32 st_color, QList<QPoint>* retvt)
{
    if (!retvt)
        return;
    // The answer's first point, refused until the move is taken.
    retvt->resize(1);
    retvt->first() = kNoPoint;
    const QPoint p(posx, posy);
    if (!is_OnBoard(posx, posy) || !isEmpty(posx, posy) || p == rob_point)
        return;
    // Has to come before the stone is written: a recount that already saw the stone would be
    // lowered a second time by the test calls below.
    ensureWalks();
    const qint32 k = idx(posx, posy);
    TKQGoStone& point = the_board[size_t(k)];
    point.st_color = st_color;
    m_colours[size_t(k)] = st_color;
    const auto other = [st_color](qint32 c) { return c != st_color; };
    const auto& around = (*m_neighbours)[size_t(k)];

    // The neighbouring groups of the other colour left without liberty, counted once for
    // each neighbour that reaches them.
    // Which neighbours reach such a group is kept for the removal below.
    // Most moves touch no such group: the four entries lose an empty neighbour and are
    // tested in the same pass, without branches (an entry naming the point itself holds
    // the new stone's colour and never qualifies; a real neighbour is listed once).
    qint32 taken = 0, takenAt = -1;
    bool takes[4] = {false, false, false, false};
    unsigned tested = 0;
    // Adding 255 to a quint8 wraps to minus one: 4 + 255 gives 3. Writing the empty colour leaves
    // the counts as they are.
    const quint8 step = st_color == COLOR_EMPTY ? 0 : quint8(-1);
    quint8* const free = m_free.data();
    const auto test = [&](size_t i) {
        const qint32 q = around[i];
        const quint8 left = quint8(free[q] + step);
        free[q] = left;
        const qint32 c = colorAt(q);
        tested |= unsigned((c != COLOR_EMPTY) & (c != st_color) & (left == 0)) << i;
    };
    test(0);
    test(1);
    test(2);
    test(3);
    // A set bit marks only a stone without a liberty of its own; the flood decides whether its
    // group has one elsewhere. With tested at 5 (binary 101), entries 0 and 2 are flooded and the
    // loop ends.
    for (size_t i = 0; tested != 0; ++i, tested >>= 1) {
        if ((tested & 1) == 0)
            continue;
        const qint32 q = around[i];
        if (const qint32 group = floodFree(q, other)) {
            // A group touched twice has at least two stones and adds 4 or more, so taken is 1 only
            // when exactly one stone is captured.
            taken += group;
            takenAt = q;
            takes[i] = true;
        }
    }
    if (taken == 0 && !hasEmptyNeighbour(k) && floodFree(k, [st_color](qint32 c) { return c == st_color; }) != 0) {
        // no liberty and nothing captured: refused
        point.st_color = COLOR_EMPTY;
        // Gives back the liberties that the test calls took from the neighbours.
        setMadeWalkColour(k, COLOR_EMPTY);
        return;
    }
    // Cleared only once the move is accepted, so a refused suicide leaves the ko ban standing.
    rob_point = kNoPoint;

    // Ko: one stone captured, and an immediate retake (with the captured stone still
    // there) would capture only the new stone.
    if (taken == 1) {
        const qint32 them = opposite(st_color);
        qint32 retaken = 0, retakenAt = -1;
        for (const qint32 q : (*m_neighbours)[size_t(takenAt)]) {
            const qint32 c = colorAt(q);
            if (c == COLOR_EMPTY || c == them)
                continue;
            // The captured stone, still on the board, stands in for the retaking one. If the new
            // stone has a liberty or is joined to others, this gives 0 or more than 1, and there
            // is no ko.
            if (const qint32 group = floodFree(q, [them](qint32 x) { return x != them; })) {
                retaken += group;
                retakenAt = q;
            }
        }
        if (retaken == 1 && retakenAt == k)
            rob_point = QPoint(takenAt / board_road, takenAt % board_road);
    }

    const qint32 number = qint32(play_history.stone_id.size());
    if (number == 0) {
        // room for a game's moves at once, not grown move by move
        play_history.stone_id.reserve(kMovesReserved);
        play_history.dead_groups.reserve(kMovesReserved);
    }
    TKQGoStone& move = appendDefault(play_history.stone_id);
    move.pos_x = posx;
    move.pos_y = posy;
    move.st_color = st_color;
    move.st_num = number;
    // The record counts moves from 0, the board from 1. Captured stones are recorded with the
    // board's number, which back_OneStep writes back unchanged.
    point.st_num = number + 1;
    retvt->first() = QPoint(1, 1);

    // Added even when nothing is captured, so that one index names the same move in both lists.
    QList<TKQGoStone>& captured = appendDefault(play_history.dead_groups);
    if (taken > 0) {
        // taken counts a group once for each neighbour that reaches it: room enough
        captured.reserve(taken);
        retvt->reserve(1 + taken);
        // A group reached from two neighbours is taken off at the first; the second then
        // finds its point empty.
        for (size_t i = 0; i < around.size(); ++i) {
            const qint32 q = around[i];
            if (!takes[i] || colorAt(q) == COLOR_EMPTY)
                continue;
            newStamp();
            m_group.clear();
            collectGroup(q, st_color);
            // The group is gathered in full before the first stone goes, because the walk follows
            // stones and emptied points would cut it short.
            for (const qint32 g : m_group) {
                TKQGoStone& s = the_board[size_t(g)];
                if (s.st_color == COLOR_BLACK)
                    ++dead_black;
                else
                    ++dead_white;
                const QPoint at(g / board_road, g % board_road);
                // Copied before the next line empties the point, since the colour is read from the
                // board.
                captured.append(TKQGoStone(at.x(), at.y(), s.st_color, s.st_num));
                s.st_color = COLOR_EMPTY;
                setMadeWalkColour(g, COLOR_EMPTY);
                retvt->append(at);
            }
        }
    }
}

void TKQGoBoard::pass_One(qint32 stcol)
{
    rob_point = kNoPoint;
    const qint32 number = qint32(play_history.stone_id.size());
    play_history.stone_id.append(TKQGoStone(-1, -1, stcol, number));
    // An empty entry keeps the two lists at equal length over a pass.
    play_history.dead_groups.append(QList<TKQGoStone>());
}

// Takes off the last move, then puts its captured stones back with their numbers and lowers the
// prisoner counts. rob_point is not touched here; play_Reback sets it after stepping back.
void TKQGoBoard::back_OneStep()
{
    if (play_history.stone_id.isEmpty())
        return;
    const TKQGoStone last = play_history.stone_id.takeLast();
    const QList<TKQGoStone> captured =
        play_history.dead_groups.isEmpty() ? QList<TKQGoStone>() : play_history.dead_groups.takeLast();
    if (last.pos_x >= 0 && last.pos_y >= 0 && is_OnBoard(last.pos_x, last.pos_y))
        setColour(idx(last.pos_x, last.pos_y), COLOR_EMPTY);
    for (const TKQGoStone& s : captured) {
        if (!is_OnBoard(s.pos_x, s.pos_y))
            continue;
        TKQGoStone& point = the_board[idx(s.pos_x, s.pos_y)];
        setColour(idx(s.pos_x, s.pos_y), s.st_color);
        point.st_num = s.st_num;
        if (s.st_color == COLOR_BLACK)
            --dead_black;
        else
            --dead_white;
    }
}

// Returns the point of the move taken back, (-1, -1) for a pass, followed by the captured points
// it gives back. The list is empty when there is no move, or when the replay of the earlier move
// is refused.
QList<QPoint> TKQGoBoard::play_Reback()
{
    QList<QPoint> result;
    const auto& moves = play_history.stone_id;
    if (moves.isEmpty())
        return result;
    result.append(QPoint(moves.last().pos_x, moves.last().pos_y));
    if (!play_history.dead_groups.isEmpty())
        for (const TKQGoStone& s : play_history.dead_groups.last())
            result.append(QPoint(s.pos_x, s.pos_y));

    if (moves.size() >= 2) {
        // Take back two moves and replay the earlier one: that rebuilds its ko point.
        const TKQGoStone previous = moves.at(moves.size() - 2);
        // previous is a copy, so it outlives its record, which the second call removes.
        back_OneStep();
        back_OneStep();
        // Must be cleared before the replay: if the last move took the previous stone in a ko, the
        // ban lies on the very point that is replayed.
        rob_point = kNoPoint;
        if (previous.pos_x < 0 || previous.pos_y < 0) {
            pass_One(previous.st_color);
        } else {
            QList<QPoint> scratch;
            set_Stone(previous.pos_x, previous.pos_y, previous.st_color, &scratch);
            if (scratch.isEmpty() || scratch.first() == kNoPoint)
                result.clear();
        }
    } else {
        back_OneStep();
        rob_point = kNoPoint; // no move left that could have made a ko
    }
    return result;
}

// Overwrites the point without captures, ko or a history entry, so back_OneStep cannot undo it.
void TKQGoBoard::add_Stone(qint32 posx, qint32 posy, qint32 st_color)
{
    if (is_OnBoard(posx, posy))
        setColour(idx(posx, posy), st_color);
}

void TKQGoBoard::clear_Stone(qint32 posx, qint32 posy)
{
    if (is_OnBoard(posx, posy))
        setColour(idx(posx, posy), COLOR_EMPTY);
}

// Lists the stones by x and then y, not in playing order.
QList<TKQGoStone> TKQGoBoard::get_NowBoardStones() const
{
    QList<TKQGoStone> list;
    for (qint32 x = 0; x < road(); ++x)
        for (qint32 y = 0; y < road(); ++y) {
            const qint32 c = color(x, y);
            if (c == COLOR_BLACK || c == COLOR_WHITE)
                list.append(TKQGoStone(x, y, c));
        }
    return list;
}

// ---- Counting ----

void TKQGoBoard::ensureCalcLists()
{
    const size_t n = the_board.size();
    // Runs only when the size has changed, so dead marks survive repeated calls on the same board.
    if (board_calc.size() != n)
        board_calc.assign(n, -1);
    if (area_calc.size() != n)
        area_calc.assign(n, -1);
    ensureVisits();
}

void TKQGoBoard::ensureVisits()
{
    const size_t n = the_board.size();
    if (visit_st.size() != n) {
        visit_st.assign(n, 0);
        visit_touched.clear();
    }
}

bool TKQGoBoard::isMarkedDead(qint32 x, qint32 y) const
{
    // No marks before the first count.
    const size_t k = size_t(idx(x, y));
    return k < board_calc.size() && board_calc[k] != -1;
}

// Resets owners and visit marks but keeps the dead marks in board_calc; calc_Start wipes those
// too.
void TKQGoBoard::ini_Calc()
{
    dead_clblack = dead_clwhite = alive_double = 0;
    group_color = -1;
    ensureCalcLists();
    clear_DeadGroup();
    area_calc.assign(the_board.size(), -1);
}

void TKQGoBoard::calc_Start()
{
    ini_Calc();
    board_calc.assign(the_board.size(), -1);
    calc_Result();
}

// Relies on clear visit marks, which ini_Calc provides, because visited points are skipped as
// starts.
void TKQGoBoard::calc_Result()
{
    ensureCalcLists();
    for (qint32 x = 0; x < road(); ++x) {
        for (qint32 y = 0; y < road(); ++y) {
            bool start = false;
            const qint32 c = color(x, y);
            if (c == COLOR_EMPTY) {
                start = true;
            } else if (isMarkedDead(x, y)) {
                start = true;
                // A region entered at a dead stone already has its owner: a dead black stone gives
                // white.
                group_color = opposite(c);
            }
            if (start && !isVisited(x, y) && !calc_Group(x, y))
                for (const QPoint& q : std::as_const(area_temp))
                    area_calc[idx(q.x(), q.y())] = group_color;
            group_color = -1;
            area_temp.clear();
        }
    }
    calc_End();
}

// Gathers a region in area_temp and finds its owner in group_color, where -1 means that no stone
// has been met yet. Returns true when live stones of both colours border it; calc_Result then
// writes no owner for the points gathered. On an empty board the owner stays -1.
bool TKQGoBoard::calc_Group(qint32 posx, qint32 posy)
{
    ensureVisits();
    if (!is_OnBoard(posx, posy) || isVisited(posx, posy))
        return false;
    setVisited(posx, posy);
    area_temp.append(QPoint(posx, posy));
    QPoint nb[4];
    const int n = neighbours(posx, posy, nb);
    for (int i = 0; i < n; ++i) {
        const qint32 nx = nb[i].x(), ny = nb[i].y();
        const qint32 c = color(nx, ny);
        bool flood = false;
        if (c == COLOR_EMPTY) {
            flood = true;
        } else {
            const bool dead = isMarkedDead(nx, ny);
            if (group_color == -1) {
                // The first stone met sets the owner: a live black one gives black, a dead black
                // one gives white and is walked through like an empty point.
                group_color = dead ? opposite(c) : c;
                flood = dead;
            } else if (dead) {
                flood = true;
            } else if (c != group_color) {
                return true; // a live stone of the second colour: no owner
            }
        }
        if (flood && calc_Group(nx, ny))
            return true;
    }
    return false;
}

void TKQGoBoard::calc_End()
{
    dead_clblack = dead_clwhite = alive_double = 0;
    area_black = area_white = 0;
    black_count = white_count = 0;
    ensureCalcLists();
    for (qint32 x = 0; x < road(); ++x)
        for (qint32 y = 0; y < road(); ++y) {
            const qint32 c = color(x, y);
            const qint32 k = idx(x, y);
            if (c == COLOR_BLACK) {
                if (isMarkedDead(x, y))
                    ++dead_clblack;
                else
                    ++black_count;
            } else if (c == COLOR_WHITE) {
                if (isMarkedDead(x, y))
                    ++dead_clwhite;
                else
                    ++white_count;
            } else if (area_calc[k] == 1) {
                // Only empty points get here; a dead stone may carry an owner code too, but it has
                // been counted as a stone above.
                ++area_black;
            } else if (area_calc[k] == 2) {
                ++area_white;
            } else {
                ++alive_double;
            }
        }
}

// Toggles the dead mark of the stone and of the stones of its colour reachable through them and
// empty points, then counts again. A point that is empty or off the board changes nothing.
void TKQGoBoard::clear_CalcDead(qint32 posx, qint32 posy)
{
    if (!is_OnBoard(posx, posy) || isEmpty(posx, posy))
        return;
    ensureCalcLists();
    clear_DeadGroup();
    const qint32 c = color(posx, posy);
    const qint32 k = idx(posx, posy);
    bool dead;
    // The chosen stone decides the new state and the others take it over, so mixed marks become
    // uniform.
    if (board_calc[k] == -1) {
        board_calc[k] = c;
        dead = true;
    } else {
        board_calc[k] = -1;
        dead = false;
    }
    QPoint nb[4];
    const int n = neighbours(posx, posy, nb);
    for (int i = 0; i < n; ++i) {
        const qint32 nc = color(nb[i].x(), nb[i].y());
        if (nc == COLOR_EMPTY || nc == c)
            mark_CalcGroup(nb[i].x(), nb[i].y(), dead, c);
    }
    // The marking walk has left visit marks that would make calc_Result skip points. calc_Start
    // would not do here, as it would wipe the dead marks just set.
    ini_Calc();
    calc_Result();
}

void TKQGoBoard::mark_CalcGroup(qint32 x, qint32 y, bool dead, qint32 colour)
{
    if (isVisited(x, y))
        return;
    setVisited(x, y);
    // Empty points are walked through but not marked, so two black stones apart in one open area
    // change together.
    if (color(x, y) == colour)
        board_calc[idx(x, y)] = dead ? colour : -1;
    QPoint nb[4];
    const int n = neighbours(x, y, nb);
    for (int i = 0; i < n; ++i) {
        const qint32 nc = color(nb[i].x(), nb[i].y());
        if (nc == COLOR_EMPTY || nc == colour)
            mark_CalcGroup(nb[i].x(), nb[i].y(), dead, colour);
    }
}

qint32 TKQGoBoard::mark_DBAlive(qint32 posx, qint32 posy)
{
    if (!is_OnBoard(posx, posy))
        return -1;
    // Done before the reference into area_calc is taken, because a reassigned list would leave it
    // dangling.
    ensureCalcLists();
    const qint32 k = idx(posx, posy);
    const qint32 c = color(posx, posy);
    qint32& code = area_calc[k];
    if (c == COLOR_BLACK || c == COLOR_WHITE) {
        if (isMarkedDead(posx, posy))
            return -1;
        // A shared stone takes a point from the opponent's area count.
        qint32& area = c == COLOR_BLACK ? area_white : area_black;
        // A live stone still has -1 after a count, since calc_Group gathers only empty and dead
        // points; -1 thus means not yet shared.
        if (code == -1) {
            ++area;
            ++alive_double;
            code = c == COLOR_BLACK ? 8 : 9;
            return 7;
        }
        --area;
        --alive_double;
        code = -1;
        return 10;
    }
    // Codes 1 and 2 are owned points, 5 and 6 the same points marked as shared. A black point goes
    // from 1 to 5 and returns 7; a second call restores code 1 and both totals and returns 1. A
    // point without owner returns -1, unchanged.
    switch (code) {
    case 1:
        --area_black;
        ++alive_double;
        code = 5;
        return 7;
    case 2:
        --area_white;
        ++alive_double;
        code = 6;
        return 7;
    case 5:
        ++area_black;
        --alive_double;
        code = 1;
        return 1;
    case 6:
        ++area_white;
        --alive_double;
        code = 2;
        return 2;
    default:
        return -1;
    }
}
