#pragma once
// The main window's side of the two chess games' contest game rooms: for each game, the
// contest link of a chess game with that game's rooms and windows, the record and the
// study window (chess moves carry their promotion codes).
#include "ccroom/contest/CFmCCZRCntGmRm.h"
#include "icroom/contest/CFmICZRCntGmRm.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/links/CKQChessContestLinkOf.h"
#include "shell/links/CKQChessContestLinkOps.h"

class TDlgCtGmFullScrCC;
class TDlgCChsQPStudy;
class TDlgCtGmFullScrIC;
class TDlgIChsQPStudy;

// What the contest link of a chess game needs of each game.
using KQCChsContestLinkGame =
    KQChessContestLinkGameOf<TFmCCZRCntGmRm, TDlgCtGmFullScrCC, TDlgCChsQPStudy, TKQCChsContestReceiver,
                             TKQCChsContestRoomState, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_CC,
                             &IKQCntGmRoomLinkHost::applyCChsGame>;
using KQIChsContestLinkGame =
    KQChessContestLinkGameOf<TFmICZRCntGmRm, TDlgCtGmFullScrIC, TDlgIChsQPStudy, TKQIChsContestReceiver,
                             TKQIChsContestRoomState, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_IC,
                             &IKQCntGmRoomLinkHost::applyIChsGame>;

extern template class TKQChessContestLinkOf<KQCChsContestLinkGame>;
extern template class TKQChessContestLinkOf<KQIChsContestLinkGame>;

// Each game's link takes its own receiver's messages.
class TKQCChsContestLink : public TKQChessContestLinkOf<KQCChsContestLinkGame>
{
public:
    using TKQChessContestLinkOf::TKQChessContestLinkOf;
    KQ_CHESS_CONTEST_LINK_RECEIVERS(CC)
};

class TKQIChsContestLink : public TKQChessContestLinkOf<KQIChsContestLinkGame>
{
public:
    using TKQChessContestLinkOf::TKQChessContestLinkOf;
    KQ_CHESS_CONTEST_LINK_RECEIVERS(IC)
};
