#pragma once
// The main window's side of the Chinese-chess contest game room: the contest link of a
// chess game with the Chinese-chess rooms and windows, the record and the study
// window.
#include "ccroom/contest/CFmCCZRCntGmRm.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/links/CKQChessContestLinkOf.h"
#include "shell/links/CKQChessContestLinkOps.h"

class TDlgCtGmFullScrCC;
class TDlgCChsQPStudy;

namespace KQCChsContest {
using KQCntGmLink::opensFullScreen;
} // namespace KQCChsContest

// What the contest link of a chess game needs of Chinese chess.
using KQCChsContestLinkGame =
    KQChessContestLinkGameOf<TFmCCZRCntGmRm, TDlgCtGmFullScrCC, TDlgCChsQPStudy, TKQCChsContestReceiver,
                             TKQCChsContestRoomState, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_CC,
                             &IKQCntGmRoomLinkHost::applyCChsGame>;

extern template class TKQChessContestLinkOf<KQCChsContestLinkGame>;

class TKQCChsContestLink : public TKQChessContestLinkOf<KQCChsContestLinkGame>
{
public:
    using TKQChessContestLinkOf::TKQChessContestLinkOf;

    // ---- TKQCChsContestReceiver ----
    KQ_CHESS_CONTEST_LINK_RECEIVERS(CC)
};
