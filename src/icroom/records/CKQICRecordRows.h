#pragma once
// The rows of the chess record lists, without a window: white moves first.
#include "chess/CKQICQiPu.h"
#include "core/CKQGoUserInfo.h"
#include "protocol/CKQChsListRecords.h"
#include "roomkit/records/CKQChessRecordLists.h"

inline constexpr KQChessRecordGame<KQIChsQPList_Info, KQICVRGmQPList_Info, TKQICQiPu> KQICRecordGame{
    &TKQGOLangDic::GAME_WHITE, &TKQGOLangDic::CAP_CPICHS,
    KQChessRecordListNames{"USICHS_QPDLG", "SVQPDLG_ICHS", "LbEdit_SrchData"}, &TKQGoUserInfo::getUserICHSLevelString};

using TKQICRecordRows = TKQChessRecordRowsOf<KQICRecordGame>;
