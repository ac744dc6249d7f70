#pragma once
// Board diagrams that users post to a room, a group chat or the hall (a position
// with added moves and marks and a note), the diagrams a window has received by
// diagram id, and the diagrams of a broadcast grouped by the move they were taken at.

#include "core/CKQOwnedMap.h"

#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class TKQZerinSmcDgm
{
public:
    qint32 sdgm_stdidx = 0;  // move of the game record at which the diagram was taken
    QString sdgm_id;         // diagram id
    QString sdgm_usid;       // poster's user id
    QString sdgm_usnick;     // poster's nickname
    QString sdgm_uslvstr;    // poster's level text
    QString sdgm_qpinfo;     // position and added moves as a record text; empty when none
    QString sdgm_admkinfo;   // text form of the added marks
    QString sdgm_note;       // the poster's note
    qint32 sdgm_chstype = 0; // 0 Go, 1 Chinese chess, 2 international chess

    TKQZerinSmcDgm() = default;
    // An empty diagram, or a copy of every field of sdginfo when it is given.
    explicit TKQZerinSmcDgm(const TKQZerinSmcDgm* sdginfo)
    {
        if (sdginfo)
            *this = *sdginfo;
    }
    TKQZerinSmcDgm(const TKQZerinSmcDgm&) = default;
    TKQZerinSmcDgm& operator=(const TKQZerinSmcDgm&) = default;
    bool operator==(const TKQZerinSmcDgm&) const = default;
};

// Diagrams by diagram id; the list owns its copies.
class TKQmcDgmListMng
{
public:
    TKQOwnedMap<QString, TKQZerinSmcDgm> SmcDgm_ListMap;

    TKQmcDgmListMng() = default;
    TKQmcDgmListMng(const TKQmcDgmListMng&) = delete;
    TKQmcDgmListMng& operator=(const TKQmcDgmListMng&) = delete;

    // Stores a copy under its id: 1; -1 when newdgm is absent or the id is present.
    int add_SmcDgm(const TKQZerinSmcDgm* newdgm);
    TKQZerinSmcDgm* get_SmcDgm(const QString& sdgmid) const;
    // Removes and frees the diagram: 1; -1 when absent.
    int del_SmcDgm(const QString& sdgmid);
    // All diagrams (owned by the list), in id order.
    QList<TKQZerinSmcDgm*> get_dgmlist() const;
    int get_size() const { return int(SmcDgm_ListMap.size()); }
    void del_AllDgm() { SmcDgm_ListMap.clear(); }
};

// Diagrams of a broadcast by move index, each move's list in arrival order; owns
// the lists and the diagrams.
class TKQmcDgmBocListMng
{
public:
    using DgmList = std::vector<std::unique_ptr<TKQZerinSmcDgm>>;
    std::map<qint32, DgmList> SmcDgm_Map;

    TKQmcDgmBocListMng() = default;
    TKQmcDgmBocListMng(const TKQmcDgmBocListMng&) = delete;
    TKQmcDgmBocListMng& operator=(const TKQmcDgmBocListMng&) = delete;

    // Appends a copy to the list of move stidx: the list's new length; 0 for no diagram.
    int add_SmcDgm(qint32 stidx, const TKQZerinSmcDgm* newdgm);
    // The diagrams of move stidx (owned by the manager); none when the move has none.
    const DgmList* get_dgmlist(qint32 stidx) const;
    // The first diagram of that move with the id, or none.
    TKQZerinSmcDgm* get_SmcDgm(qint32 stidx, const QString& sdgmid) const;
    // Removes and frees the first diagram of that move with the id: 1; -1 when none.
    int del_SmcDgm(qint32 stidx, const QString& sdgmid);
    // Number of moves that have diagrams.
    int get_size() const { return int(SmcDgm_Map.size()); }
    void del_AllDgm() { SmcDgm_Map.clear(); }
};
