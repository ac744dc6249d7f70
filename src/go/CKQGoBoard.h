#pragma once
// The logic board of one Go game: colours and move numbers of the points, the move
// history with its captures, the prisoners, the ko point, and the end-of-game count.
// Draws and sends nothing; operations return the points the caller has to repaint.
//
// Colours: -1 empty, 1 black, 2 white. A point (x, y) has the linear index
// x * board_road + y. Neighbours are always visited left, right, up, down:
// (x-1, y), (x+1, y), (x, y-1), (x, y+1).

#include "go/CKQGOHistory.h"
#include "core/CKQGoStone.h"
#include <QList>
#include <QPoint>
#include <array>
#include <vector>

class TKQGoBoard
{
public:
    static constexpr qint32 COLOR_EMPTY = -1;
    static constexpr qint32 COLOR_BLACK = 1;
    static constexpr qint32 COLOR_WHITE = 2;
    // The largest board held (the largest an SGF point can name); larger sizes are cut.
    static constexpr qint32 MAX_ROAD = 52;

    // Points and walk state.
    std::vector<TKQGoStone> the_board; // one record per point by linear index; st_color and st_num used
    QList<QPoint> dead_group;          // scratch: the group being removed
    std::vector<qint32> visit_st;      // visit marks of the walks: 1 visited, 0 or -1 not; empty until a walk
    std::vector<qint32> visit_touched; // indices the walks marked since the last clear_DeadGroup
    TKQGOHistory play_history;         // the moves of this game
    qint32 board_road = 0;             // number of lines
    QPoint rob_point{-1, -1};          // ko point: the one point the next stone may not take
    QPoint deadtemp{-1, -1};           // last stone of the last group a capture test found without liberty
    QPoint faldeadtemp{-1, -1};        // last stone visited by the current liberty walk
    qint32 deadcount = 0;              // stones visited by the current liberty walk
    qint32 deadcolor = -1;             // colour of the group the last walk found without liberty
    qint32 alldeadcuttemp = 0;         // stones without liberty found by the last capture test
    qint32 dead_black = 0;             // prisoners: black stones captured in this game
    qint32 dead_white = 0;             // prisoners: white stones captured in this game

    // Counting state.
    qint32 dead_clblack = 0;        // black stones marked dead
    qint32 dead_clwhite = 0;        // white stones marked dead
    qint32 alive_double = 0;        // empty points owned by neither side (neutral and shared)
    qint32 area_black = 0;          // empty points of black's area
    qint32 area_white = 0;          // empty points of white's area
    qint32 black_count = 0;         // black stones not marked dead
    qint32 white_count = 0;         // white stones not marked dead
    qint32 group_color = 0;         // owner of the region being flooded; -1 undecided
    std::vector<qint32> board_calc; // per point: colour of the stone marked dead there, else -1
    std::vector<qint32> area_calc;  // per point owner code: -1, 1, 2, 5, 6, 8, 9
    QList<QPoint> area_temp;        // the region being flooded

    explicit TKQGoBoard(qint32 boardroad);
    ~TKQGoBoard();
    TKQGoBoard(const TKQGoBoard&) = default;
    TKQGoBoard& operator=(const TKQGoBoard&) = default;

    // Sets the size (0 to MAX_ROAD) and resets to an empty position; the game is discarded.
    void set_BoardRoad(qint32 boardroad);
    // Empties the history, the scratch lists and the points; no points until set_BoardRoad.
    void clear_Board();

    // Places a stone by the rules. retvt is emptied, then holds (-1, -1) when refused, or
    // (1, 1) followed by every captured point in removal order. Nothing without retvt.
    void set_Stone(qint32 posx, qint32 posy, qint32 st_color, QList<QPoint>* retvt);
    // Records a pass of stcol and clears the ko point.
    void pass_One(qint32 stcol);
    // Takes back the last move; the points to repaint (empty when nothing was taken back).
    // Afterwards the ko point is the one the previous move created.
    QList<QPoint> play_Reback();

    // Sets a point's colour without rules, history or number (handicap, setup); off-board ignored.
    void add_Stone(qint32 posx, qint32 posy, qint32 st_color);
    // Empties a point without rules or history; off-board ignored.
    void clear_Stone(qint32 posx, qint32 posy);
    // Colour at the point; -1 off the board.
    qint32 get_StoneColor(qint32 posx, qint32 posy) const
    {
        // one unsigned comparison per coordinate (a negative one wraps past the size)
        const auto n = quint32(road());
        return quint32(posx) < n && quint32(posy) < n ? m_colours[size_t(quint32(posx) * n + quint32(posy))]
                                                      : COLOR_EMPTY;
    }
    // One record per black or white point in linear-index order (position, colour, number -1).
    QList<TKQGoStone> get_NowBoardStones() const;
    // Whether the point has an empty neighbour.
    bool is_HaveRoad(qint32 posx, qint32 posy) const;
    // Whether the point lies on the board (none does after clear_Board).
    bool is_OnBoard(qint32 posx, qint32 posy) const
    {
        const auto n = quint32(road());
        return quint32(posx) < n && quint32(posy) < n;
    }

    // Steps of set_Stone.
    // Whether colour st_color at the point leaves a neighbouring group without liberty.
    bool is_KillOther(qint32 posx, qint32 posy, qint32 st_color);
    // Whether the stone just placed has no liberty (precondition: it captured nothing).
    bool is_KillSelf(qint32 posx, qint32 posy, qint32 st_color);
    // Collects the group at the point in dead_group; false when it has no liberty.
    bool remove_Dead(qint32 posx, qint32 posy, qint32 st_vetcolor);
    // Resets the visit marks the walks set (to 0) and empties dead_group.
    void clear_DeadGroup();

    // Counting.
    // Starts counting with no stone marked dead and counts.
    void calc_Start();
    // Toggles the dead mark of the stones connected to the stone at the point, then recounts.
    void clear_CalcDead(qint32 posx, qint32 posy);
    // Toggles the point as shared, adjusting the counters; result 1, 2, 7, 10 or -1.
    qint32 mark_DBAlive(qint32 posx, qint32 posy);
    void ini_Calc();
    void calc_Result();
    // Floods the region from the point; true when it touches live stones of both colours.
    bool calc_Group(qint32 posx, qint32 posy);
    void calc_End();

private:
    // The number of lines that hold points: 0 while the board has none.
    qint32 road() const { return m_pointRoad; }
    qint32 idx(qint32 x, qint32 y) const { return x * board_road + y; }
    qint32 color(qint32 x, qint32 y) const { return m_colours[size_t(idx(x, y))]; }
    bool isEmpty(qint32 x, qint32 y) const { return color(x, y) == COLOR_EMPTY; }
    bool isVisited(qint32 x, qint32 y) const { return visit_st[idx(x, y)] == 1; }
    void setVisited(qint32 x, qint32 y)
    {
        qint32& mark = visit_st[idx(x, y)];
        if (mark != 1)
            visit_touched.push_back(idx(x, y));
        mark = 1;
    }
    bool isMarkedDead(qint32 x, qint32 y) const;
    // Neighbours on the board in the fixed order; returns their number.
    int neighbours(qint32 x, qint32 y, QPoint out[4]) const;

    bool is_GroupHaveRoad(qint32 x, qint32 y, qint32 a);
    bool is_OwnGroupHaveRoad(qint32 x, qint32 y, qint32 a);
    void back_OneStep();
    void mark_CalcGroup(qint32 x, qint32 y, bool dead, qint32 colour);
    void ensureCalcLists();
    // The visit marks match the points (made on the first walk that uses them).
    void ensureVisits();

    // The move's own walks: linear indices, the neighbours of every point in the fixed
    // order, and marks that a new walk clears by a new stamp. A point on the edge lists
    // itself in place of each missing neighbour, so that every point has four entries;
    // the walks never step onto a point they already hold, and a point's count of empty
    // entries is its count of empty neighbours whenever it holds a stone.
    qint32 colorAt(qint32 k) const { return m_colours[size_t(k)]; }
    // A point's colour in both the point's record and the walks' copy.
    void setColour(qint32 k, qint32 c)
    {
        the_board[size_t(k)].st_color = c;
        setWalkColour(k, c);
    }
    // The walks' copy of a point's colour, and its neighbours' counts of empty points.
    void setWalkColour(qint32 k, qint32 c)
    {
        if (!freeCountsMade()) {
            m_colours[size_t(k)] = c;
            return;
        }
        setMadeWalkColour(k, c);
    }
    // The same once the walks' tables are known to be made (inside a move).
    void setMadeWalkColour(qint32 k, qint32 c)
    {
        const qint32 was = m_colours[size_t(k)];
        m_colours[size_t(k)] = c;
        if ((was == COLOR_EMPTY) == (c == COLOR_EMPTY))
            return;
        const quint8 step = c == COLOR_EMPTY ? 1 : quint8(-1);
        const auto& around = (*m_neighbours)[size_t(k)];
        quint8* const free = m_free.data();
        free[around[0]] = quint8(free[around[0]] + step);
        free[around[1]] = quint8(free[around[1]] + step);
        free[around[2]] = quint8(free[around[2]] + step);
        free[around[3]] = quint8(free[around[3]] + step);
    }
    bool freeCountsMade() const
    {
        return m_free.size() == m_colours.size() && m_neighbours && m_neighbours->size() == m_free.size();
    }
    // The walks' tables match the points (they are made again after a change of size).
    // The neighbour table is always taken together with the counts, for the same size.
    void ensureWalks()
    {
        const size_t count = m_free.size();
        if (count != the_board.size() || m_colours.size() != count || m_mark.size() != count || !m_neighbours)
            makeWalks();
    }
    void makeWalks();
    bool hasEmptyNeighbour(qint32 k) const { return m_free[size_t(k)] != 0; }
    void newStamp();
    // Floods from k through the points whose colour joins (a predicate on colours); 0 as
    // soon as a flooded point has an empty neighbour, else the number of points flooded.
    template <class Joins>
    qint32 floodFree(qint32 k, Joins joins);
    // Appends the group at k (colours neither empty nor notColour) to m_group in the
    // order of a depth-first walk, the order in which the stones are taken off.
    void collectGroup(qint32 k, qint32 notColour);
    using TNeighbours = std::vector<std::array<qint32, 4>>;
    // The table of one size, made once for all boards of that size.
    static const TNeighbours* neighbourTable(qint32 road);
    // The walks' tables of an empty board of the current size.
    void makeEmptyWalks();
    const TNeighbours* m_neighbours = nullptr;
    std::vector<qint32> m_colours; // the points' colours, packed for the walks
    std::vector<quint8> m_free;    // per point: how many of its four entries are empty
    qint32 m_pointRoad = 0;        // board_road while the points are there, else 0
    std::vector<quint32> m_mark;
    quint32 m_stamp = 0;
    std::vector<qint32> m_stack, m_group;
};
