// The international-chess record reader (XML), with the record replayed on the board.
// Promises: a text is refused or read; a read record's set-up pieces and moves survive
// writing it out and reading it again; replaying its moves on the board is safe.
#include "KQFuzzRecords.h"
#include "chess/CKQICBoard.h"
#include "chess/CKQICQiPu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TKQICQiPu record;
    if (!kqFuzzReadRecord(record, data, size))
        return 0;
    TKQICBoard board;
    if (!kqFuzzSetUpBoard(board, record))
        return 0;
    for (const KQIC_MOVPOS& m : std::as_const(record.stone_id)) {
        if (!TKQICBoard::is_CorctPos(m.src_pos.x(), m.src_pos.y()) ||
            !TKQICBoard::is_CorctPos(m.dst_pos.x(), m.dst_pos.y()))
            break;
        KQIC_Stone eaten;
        const int r = board.go_Stone(m.src_pos, m.dst_pos, eaten);
        if (r == -1 || r == 4)
            break;
        const int mover = (&m - record.stone_id.constData()) % 2 == 0 ? KQIC_WHITE : KQIC_BLACK;
        if (r == 9) { // promotion, completed with a queen as the room does by default
            board.do_PawnChange(m.dst_pos, KQIC_Stone{KQIC_QUEEN, m.dst_pos, mover});
            if (board.is_WillLose(mover == KQIC_WHITE ? KQIC_BLACK : KQIC_WHITE))
                board.do_PawnChange_Chk(3);
        }
        board.is_WillLose(KQIC_WHITE);
        board.is_WillLose(KQIC_BLACK);
    }
    return 0;
}
