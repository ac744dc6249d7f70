#pragma once
// The main window's side of the chess contest game room: the contest link of a chess
// game with the chess rooms and windows, the moves with their promotion codes, the
// record and the study window.
#include "icroom/contest/CFmICZRCntGmRm.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "resources/CKQGOSettingInfoDic.h"
#include "shell/links/CKQChessContestLinkOf.h"
#include "shell/links/CKQChessContestLinkOps.h"

class TDlgCtGmFullScrIC;
class TDlgIChsQPStudy;

// What the contest link of a chess game needs of chess.
struct KQIChsContestLinkGame
    : KQChessContestLinkGameOf<TFmICZRCntGmRm, TDlgCtGmFullScrIC, TDlgIChsQPStudy, TKQIChsContestReceiver,
                               TKQIChsContestRoomState, &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_IC,
                               &IKQCntGmRoomLinkHost::applyIChsGame>
{
    static constexpr const char* recordName = "chess";
};

extern template class TKQChessContestLinkOf<KQIChsContestLinkGame>;

class TKQIChsContestLink : public TKQChessContestLinkOf<KQIChsContestLinkGame>
{
public:
    using TKQChessContestLinkOf::TKQChessContestLinkOf;

    // A move of the game (promotion code 10..13, else none).
    void recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src, const QPoint& dst, qint32 code);

    // ---- TKQIChsContestReceiver ----
    KQ_CHESS_CONTEST_LINK_RECEIVERS(IC)
};
