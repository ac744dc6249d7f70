#pragma once
// What the lesson boards of both chess games share and what needs no board: the board
// modes (the same numbers are the room mode the server sends on entry and the mode inside
// a recording), what a click adds, the teacher's board operations with their place among
// the transactions and their code inside a recording, the text of the next letter mark,
// and which of the teacher room's buttons each mode enables.
#include "protocol/CKQChessLessonOps.h"

#include <QString>
#include <QtGlobal>

namespace KQScl {

// Board modes.
constexpr qint32 SCLMD_NONE = -1;    // empty board
constexpr qint32 SCLMD_CBDADD = 1;   // the teacher sets up a position
constexpr qint32 SCLMD_CBDPLAY = 2;  // play from the set-up
constexpr qint32 SCLMD_CBDSTUDY = 3; // study branching from 2
constexpr qint32 SCLMD_NBDPLAY = 4;  // play from the opening
constexpr qint32 SCLMD_NBDSTUDY = 5; // study branching from 4
constexpr qint32 SCLMD_QPPLAY = 6;   // a record is loaded
constexpr qint32 SCLMD_QPSTUDY = 7;  // study branching from the record position

// What a click adds.
constexpr qint32 SCLADD_NONE = -1;
constexpr qint32 SCLADD_STONE = 1;
constexpr qint32 SCLADD_MARK = 2;

// The most letter marks the teacher places (A to Z).
constexpr int MaxMarks = 26;

inline bool isStudy(qint32 m)
{
    return m == SCLMD_CBDSTUDY || m == SCLMD_NBDSTUDY || m == SCLMD_QPSTUDY;
}
inline bool isPlay(qint32 m)
{
    return m == SCLMD_CBDPLAY || m == SCLMD_NBDPLAY || m == SCLMD_QPPLAY;
}
// Modes in which clicks select and move pieces.
inline bool movesByClick(qint32 m)
{
    return m == SCLMD_CBDPLAY || m == SCLMD_NBDPLAY || isStudy(m);
}
// The study mode of a play mode and back (other modes unchanged).
inline qint32 studyOf(qint32 m)
{
    return isPlay(m) ? m + 1 : m;
}
inline qint32 playOf(qint32 m)
{
    return isStudy(m) ? m - 1 : m;
}

// The text of the mark placed when shown marks are already shown: "A" for the first,
// empty from the twenty-seventh on.
QString markText(int shown);

// The teacher room's controls that the board mode enables.
struct Buttons
{
    bool goNext = false, goNext5 = false, goEnd = false; // record forward
    bool goPres = false, goPres5 = false, goStart = false;
    bool study = false, restore = false;
    bool loadRecord = false, clearMark = false, clearBoard = false, newBoard = false;
    bool addCheck = false; // the set-up / mark check box
    bool addMark = false, addRed = false, addBlack = false;
    bool uncheckAdd = false; // the check box is also unticked
    bool operator==(const Buttons&) const = default;
};
// addChecked: the check box is ticked now (a study mode enables the mark tool only then).
Buttons buttonsFor(qint32 mode, bool addChecked);

} // namespace KQScl
