#pragma once
// The rows of the chess record lists, without a window: a stored game's fields (white
// first) and a relayed game's columns, read by the room kit's record rows.
#include "chess/CKQICQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQChessRecordLists.h"

struct KQICRecordGame
{
    using Stored = KQIChsQPList_Info;
    using Relayed = KQICVRGmQPList_Info;
    using Record = TKQICQiPu;
    static constexpr QString TKQGOLangDic::*FirstSide = &TKQGOLangDic::GAME_WHITE;
    static constexpr QString TKQGOLangDic::*GameName = &TKQGOLangDic::CAP_CPICHS;
    static constexpr KQChessRecordListNames Names = {"USICHS_QPDLG", "SVQPDLG_ICHS", "LbEdit_SrchData"};
    static constexpr auto levelText = &TKQGoUserInfo::getUserICHSLevelString;
    static KQChessStoredGame stored(const Stored& s);
    // id, date, game name, white, its level, black, its level, result.
    static QStringList relayedTexts(const Relayed& r);
};

using TKQICRecordRows = TKQChessRecordRowsOf<KQICRecordGame>;
