#pragma once
// One stone or point record of a Go board, a move list or a record.
// Header-only: lower folders (text forms, wire actions) use it without linking the Go library.

#include <QString>

class TKQGoStone
{
public:
    qint32 pos_x = -1;    // column from 0; -1 for a pass or a board point
    qint32 pos_y = -1;    // row from 0; -1 for a pass or a board point
    qint32 st_color = -1; // -1 empty, 1 black, 2 white
    qint32 st_num = -1;   // move number (meaning depends on the list holding the record)
    QString st_exp;       // label text; empty unless a caller sets it

    TKQGoStone() = default;
    TKQGoStone(qint32 posx, qint32 posy, qint32 stcol) : pos_x(posx), pos_y(posy), st_color(stcol) {}
    TKQGoStone(qint32 posx, qint32 posy, qint32 stcol, qint32 stnum)
        : pos_x(posx)
        , pos_y(posy)
        , st_color(stcol)
        , st_num(stnum)
    {}
    TKQGoStone(qint32 posx, qint32 posy, qint32 stcol, qint32 stnum, const QString& stexp)
        : pos_x(posx)
        , pos_y(posy)
        , st_color(stcol)
        , st_num(stnum)
        , st_exp(stexp)
    {}

    // Copies all five fields from stinfo; nothing when none is given.
    void set_Stone(const TKQGoStone* stinfo)
    {
        if (stinfo)
            *this = *stinfo;
    }

    bool operator==(const TKQGoStone&) const = default;
};

// Moved in memory as a whole when a list of them grows (its text is moved so too).
Q_DECLARE_TYPEINFO(TKQGoStone, Q_RELOCATABLE_TYPE);
