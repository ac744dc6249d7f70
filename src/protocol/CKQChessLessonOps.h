#pragma once
// The teacher's board operations of a chess lesson, as the lesson boards, the chess beans
// and the lesson recording name them: their order among the lesson transactions and
// their code inside a recording.
#include <QtGlobal>

namespace KQScl {

// The teacher's board operations in the order of their transactions (the first is the
// chess game's base id: 20070 Chinese chess, 30070 chess).
enum class Op : qint32 {
    CLBD,    // the board cleared
    CBADMD,  // set-up begins
    CBADST,  // a set-up piece: x, y, colour, type
    CBADMK,  // a text mark: text, x, y
    CBPYMD,  // play from the set-up
    NBPYMD,  // a new board in the opening position
    LDQP,    // a record loaded: its text
    GONEXT,  // record forward one: the position after it
    GONEXT5, // record forward five
    GOEND,   // record to the end
    GOPRES,  // back one
    GOPRES5, // back five
    GOSTART, // back to the start
    GOSTEP,  // a move: source x, y, target x, y (chess: and the promotion code)
    CLMK,    // the shown marks removed
    STDBG,   // a study begins
    STDED,   // a study ends
};
constexpr int OpCount = 17;

// The code of an operation inside a lesson recording; the state at the start of a
// recording has RecIni.
constexpr qint32 RecIni = 1000;
constexpr qint32 recordCode(Op op)
{
    return 1001 + qint32(op);
}
// The operation of a recorded code; false for a code that is none.
bool opOfRecordCode(qint32 code, Op& op);
// The operation's name as the tests and logs write it ("CLBD" ...).
const char* opName(Op op);

} // namespace KQScl
