#pragma once
// The rows of the Chinese-chess record lists, without a window: a stored game's fields
// (red first) and a relayed game's columns, read by the room kit's record rows.
#include "cchess/CKQCCQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQChessRecordLists.h"

struct KQCCRecordGame
{
    using Stored = KQCChsQPList_Info;
    using Relayed = KQCCVRGmQPList_Info;
    using Record = TKQCCQiPu;
    static constexpr QString TKQGOLangDic::*FirstSide = &TKQGOLangDic::GAME_RED;
    static constexpr QString TKQGOLangDic::*GameName = &TKQGOLangDic::CAP_CPCCHS;
    static constexpr KQChessRecordListNames Names = {"USCCHS_QPDLG", "SVQPDLG_CCHS", "Edit_UserId"};
    static constexpr auto levelText = &TKQGoUserInfo::getUserCCHSLevelString;
    static KQChessStoredGame stored(const Stored& s);
    // id, date, game name, red, its level, black, its level, result.
    static QStringList relayedTexts(const Relayed& r);
};

using TKQCCRecordRows = TKQChessRecordRowsOf<KQCCRecordGame>;
