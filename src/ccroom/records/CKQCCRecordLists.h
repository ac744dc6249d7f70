#pragma once
// The rows of the Chinese-chess record lists, without a window: red moves first.
#include "cchess/CKQCCQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQChessRecordLists.h"

inline constexpr KQChessRecordGame<KQCChsQPList_Info, KQCCVRGmQPList_Info, TKQCCQiPu> KQCCRecordGame{
    &TKQGOLangDic::GAME_RED, &TKQGOLangDic::CAP_CPCCHS,
    KQChessRecordListNames{"USCCHS_QPDLG", "SVQPDLG_CCHS", "Edit_UserId"}, &TKQGoUserInfo::getUserCCHSLevelString};

using TKQCCRecordRows = TKQChessRecordRowsOf<KQCCRecordGame>;
