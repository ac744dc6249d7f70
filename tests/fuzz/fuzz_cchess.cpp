// The Chinese-chess record reader (".ccf" XML), with the record replayed on the board.
// Promises: a text is refused or read; a read record's set-up pieces and moves survive
// writing it out and reading it again; replaying its moves on the board is safe.
#include "KQFuzzRecords.h"
#include "cchess/CKQCCBoard.h"
#include "cchess/CKQCCQiPu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TKQCCQiPu record;
    if (!kqFuzzReadRecord(record, data, size))
        return 0;
    TKQCCBoard board;
    if (!kqFuzzSetUpBoard(board, record))
        return 0;
    for (const CSCCMovPs& m : std::as_const(record.stone_id)) {
        const qint32 r = board.go_Stone(m.src_pos, m.dst_pos);
        if (r == KQCC_MV_ILLEGAL || r == KQCC_MV_KINGTAKEN)
            break;
        board.is_MianJiang();
        QString prompt, verdict;
        board.get_MvRuleInfo(prompt, verdict);
    }
    while (board.go_OneBackSt()) {
    }
    return 0;
}
