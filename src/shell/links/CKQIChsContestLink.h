#pragma once
// The main window's side of the chess contest game room: the contest link of a chess
// game with the chess rooms and windows, the record and the study window; its moves
// carry their promotion codes.
#include "icroom/contest/CFmICZRCntGmRm.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/links/CKQChessContestLinkOf.h"
#include "shell/links/CKQChessContestLinkOps.h"

class TDlgCtGmFullScrIC;
class TDlgIChsQPStudy;

// What the contest link of a chess game needs of chess.
using KQIChsContestLinkGame =
    KQChessContestLinkGameOf<TFmICZRCntGmRm, TDlgCtGmFullScrIC, TDlgIChsQPStudy, TKQIChsContestReceiver,
                             TKQIChsContestRoomState, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_IC,
                             &IKQCntGmRoomLinkHost::applyIChsGame>;

extern template class TKQChessContestLinkOf<KQIChsContestLinkGame>;

class TKQIChsContestLink : public TKQChessContestLinkOf<KQIChsContestLinkGame>
{
public:
    using TKQChessContestLinkOf::TKQChessContestLinkOf;

    // ---- TKQIChsContestReceiver ----
    KQ_CHESS_CONTEST_LINK_RECEIVERS(IC)
};
