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
{
    using Room = TFmICZRCntGmRm;
    using Window = TDlgCtGmFullScrIC;
    using Services = IKQICZRCntRoomServices;
    using Receiver = TKQIChsContestReceiver;
    using RoomState = TKQIChsContestRoomState;
    using Record = TKQICQiPu;
    using Move = KQIC_MOVPOS;
    using Study = TDlgIChsQPStudy;
    static constexpr qint32 chessType = TKQGoFrameInterface::ChessInternational;
    static constexpr auto ruleNotice = &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_IC;
    static constexpr auto applyGame = &IKQCntGmRoomLinkHost::applyIChsGame;
    static constexpr const char* recordName = "chess";
    static Study* studyDialog(QWidget* parent);
    static Study* studyDialogIfAny();
    static void studyStep(Study& dlg, const Move& move);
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
