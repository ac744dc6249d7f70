#include "roomkit/contest/CKQCntBrowse.h"

#include <algorithm>

void TKQCntBrowse::start()
{
    noGame = false;
    over = false;
    moves = 0;
    shown = 0;
    follow = Following;
}

void TKQCntBrowse::enter(qint32 recordMoves, bool isOver)
{
    noGame = false;
    over = isOver;
    moves = std::max(0, recordMoves);
    follow = isOver ? Browsing : Following;
    shown = limit();
}

qint32 TKQCntBrowse::end_Game()
{
    over = true;
    follow = Browsing;
    if (!noGame && !mayAct)
        shown = moves;
    return shown;
}

qint32 TKQCntBrowse::reachable() const
{
    return mayAct ? moves : std::max(0, moves - m_delay);
}

bool TKQCntBrowse::showsLive() const
{
    if (noGame)
        return false;
    return mayAct || moves > m_delay;
}

qint32 TKQCntBrowse::received()
{
    ++moves;
    if (over || follow != Following)
        return shown;
    if (reached() < moves)
        ++shown;
    return shown;
}

qint32 TKQCntBrowse::go_Next()
{
    if (noGame)
        return shown;
    if (over) {
        if (shown < moves)
            ++shown;
        return shown;
    }
    if (reached() < moves && shown < moves)
        ++shown;
    at_LiveEnd();
    return shown;
}

qint32 TKQCntBrowse::go_Next5()
{
    if (noGame)
        return shown;
    if (over) {
        shown = std::min(moves, shown + 5);
        return shown;
    }
    shown = std::min(shown + std::max(0, std::min(5, moves - reached())), moves);
    at_LiveEnd();
    return shown;
}

qint32 TKQCntBrowse::go_End()
{
    if (noGame)
        return shown;
    shown = limit();
    if (!over)
        follow = Following;
    return shown;
}

qint32 TKQCntBrowse::go_Pres()
{
    if (noGame)
        return shown;
    if (over) {
        if (shown > 0)
            --shown;
        return shown;
    }
    if (!canGoBack()) {
        follow = Following;
        return shown;
    }
    --shown;
    follow = Browsing;
    return shown;
}

qint32 TKQCntBrowse::go_Pres5()
{
    if (noGame)
        return shown;
    if (over) {
        shown = std::max(0, shown - 5);
        return shown;
    }
    if (!canGoBack()) {
        follow = Following;
        return shown;
    }
    shown = std::max(0, shown - 5);
    follow = Browsing;
    return shown;
}

qint32 TKQCntBrowse::go_Start()
{
    if (noGame)
        return shown;
    if (over) {
        if (moves > 0)
            shown = 0;
        return shown;
    }
    if (!canGoBack()) {
        follow = Following;
        return shown;
    }
    shown = 0;
    follow = Browsing;
    return shown;
}

qint32 TKQCntBrowse::press(Button button)
{
    switch (button) {
    case Start:
        return go_Start();
    case Pres5:
        return go_Pres5();
    case Pres:
        return go_Pres();
    case Next:
        return go_Next();
    case Next5:
        return go_Next5();
    case End:
        return go_End();
    }
    return shown;
}

qint32 TKQCntBrowse::go_ToNum(qint32 n)
{
    if (noGame || moves == 0 || n <= 0)
        return shown;
    if (over) {
        shown = std::min(n, moves);
        return shown;
    }
    const qint32 target = std::min(n, reachable());
    if (target > shown) {
        shown = target;
        at_LiveEnd();
    } else if (target < shown) {
        if (!canGoBack()) {
            follow = Following;
            return shown;
        }
        shown = target;
        follow = Browsing;
    }
    return shown;
}

qint32 TKQCntBrowse::studyMoves() const
{
    if (noGame || moves == 0)
        return 0;
    if (over || mayAct)
        return moves;
    return std::max(0, moves - m_delay);
}
