#pragma once
// The promise shared by the chess record readers: a text is refused or read, and a read
// record's set-up pieces and moves survive writing it out and reading it again.
#include "KQFuzz.h"

#include <QString>

// Reads the input into record; false when the reader refuses it.
template <class Record>
bool kqFuzzReadRecord(Record& record, const uint8_t* data, size_t size)
{
    if (record.loadFromString(QString::fromUtf8(kqFuzzBytes(data, size))) != Record::LOAD_OK)
        return false;
    Record again;
    KQ_FUZZ_CHECK(again.loadFromString(record.get_SaveQiPuString()) == Record::LOAD_OK);
    KQ_FUZZ_CHECK(again.stone_id.size() == record.stone_id.size());
    for (qsizetype i = 0; i < record.stone_id.size(); ++i) {
        KQ_FUZZ_CHECK(again.stone_id[i].src_pos == record.stone_id[i].src_pos);
        KQ_FUZZ_CHECK(again.stone_id[i].dst_pos == record.stone_id[i].dst_pos);
    }
    KQ_FUZZ_CHECK(again.add_stones.size() == record.add_stones.size());
    for (qsizetype i = 0; i < record.add_stones.size(); ++i) {
        KQ_FUZZ_CHECK(again.add_stones[i].c_type == record.add_stones[i].c_type);
        KQ_FUZZ_CHECK(again.add_stones[i].c_col == record.add_stones[i].c_col);
        KQ_FUZZ_CHECK(again.add_stones[i].c_pos == record.add_stones[i].c_pos);
    }
    return true;
}

// Puts the record's start position on the board: its set-up pieces, or the opening
// position when it has none. False when the set-up lacks a king.
template <class Board, class Record>
bool kqFuzzSetUpBoard(Board& board, const Record& record)
{
    if (record.add_stones.isEmpty())
        board.ini_StoneToBoard();
    else
        board.ini_BoardByAddStones(&record.add_stones);
    return board.is_ValidAddStones() == 1;
}
