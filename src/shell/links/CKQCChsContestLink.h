#pragma once
// The main window's side of the Chinese-chess contest game room: the contest room link
// of both chess games (TKQCntGmRoomLink) with the Chinese-chess rooms and windows, the
// moves, the record and the study window.
#include "ccroom/contest/CFmCCZRCntGmRm.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "shell/links/CKQChessContestLinkOps.h"
#include "shell/links/CKQCntGmRoomLink.h"

class TKQSession;
class TDlgCtGmFullScrCC;

namespace KQCChsContest {
using KQCntGmLink::opensFullScreen;
} // namespace KQCChsContest

class TKQCChsContestLink : public TKQCntGmRoomLink, public IKQCCZRCntRoomServices, public TKQCChsContestReceiver
{
public:
    TKQCChsContestLink(TKQSession& session, IKQCntGmRoomLinkHost& host);

    // The open contest room of rmid (on a tab or in its window), or none.
    TFmCCZRCntGmRm* room(qint32 rmid) const { return static_cast<TFmCCZRCntGmRm*>(find(rmid)); }
    // A move of the game.
    void recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src, const QPoint& dst);

    // ---- TKQCChsContestReceiver ----
    void dts_GoZRGm_CmStRm(const TKQCChsContestRoomState& st) override;
    KQ_CHESS_CONTEST_LINK_RECEIVERS(CC)

    // ---- IKQCCZRCntRoomServices ----
    void show_StudyDlg(const TKQCCQiPu& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) override;
    bool study_Shows(qint32 rmid, qint32 qpnum) const override;
    void study_Step(const CSCCMovPs& move) override;
    void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) override;
    // Into the Chinese-chess records folder under a safe name made from the players.
    void save_Record(const TKQCCQiPu& record) override;

protected:
    TKQCntGmRoom* new_TabRoom(qint32 rmid) override;
    TDlgCtGmFullScrRoom* new_Window(qint32 rmid) override;
    void apply_Game(const QString& userid) override;
};
