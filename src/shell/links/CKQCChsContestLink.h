#pragma once
// The main window's side of the Chinese-chess contest game room: the contest link of a
// chess game with the Chinese-chess rooms and windows, the moves, the record and the
// study window.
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
struct KQCChsContestLinkGame
{
    using Room = TFmCCZRCntGmRm;
    using Window = TDlgCtGmFullScrCC;
    using Services = IKQCCZRCntRoomServices;
    using Receiver = TKQCChsContestReceiver;
    using RoomState = TKQCChsContestRoomState;
    using Record = TKQCCQiPu;
    using Move = CSCCMovPs;
    using Study = TDlgCChsQPStudy;
    static constexpr qint32 chessType = TKQGoFrameInterface::ChessChinese;
    static constexpr auto ruleNotice = &TKQGOSettingInfoDic::INFO_SYS_CGRuNtDlg_CC;
    static constexpr auto applyGame = &IKQCntGmRoomLinkHost::applyCChsGame;
    static constexpr const char* recordName = "Chinese-chess";
    static Study* studyDialog(QWidget* parent);
    static Study* studyDialogIfAny();
    static void studyStep(Study& dlg, const Move& move);
};

extern template class TKQChessContestLinkOf<KQCChsContestLinkGame>;

class TKQCChsContestLink : public TKQChessContestLinkOf<KQCChsContestLinkGame>
{
public:
    using TKQChessContestLinkOf::TKQChessContestLinkOf;

    // A move of the game.
    void recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src, const QPoint& dst);

    // ---- TKQCChsContestReceiver ----
    KQ_CHESS_CONTEST_LINK_RECEIVERS(CC)
};
