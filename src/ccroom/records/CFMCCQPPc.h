#pragma once
// The Chinese-chess record review room (local room -202): the chess review room with the
// record-study board manager and the Chinese-chess server record list of its own; its menu
// button has no action and stays disabled.
#include "ccroom/records/CDlgCChsSvQPList.h"
#include "ccroom/records/CKQCCQPStudyMng.h"
#include "roomkit/records/CKQChessReviewRoom.h"

struct KQCCReviewRoomTraits
{
    using Mng = TKQCCQPStudyMng;
    using List = TDlgCChsSvQPList;
    static TKQChessReviewRoom::Game game(const TKQGOLangDic& lang);
};

using TFMCCQPPc = TKQMenulessReviewRoomOf<KQCCReviewRoomTraits>;
