#pragma once
// The main window's side of the chess contest game room: the contest room link of both
// chess games (TKQCntGmRoomLink) with the chess rooms and windows, the moves with their
// promotion codes, the record and the study window.
#include "icroom/contest/CFmICZRCntGmRm.h"
#include "protocol/CKQChsTrsReceivers.h"
#include "shell/links/CKQChessContestLinkOps.h"
#include "shell/links/CKQCntGmRoomLink.h"

class TKQSession;

class TKQIChsContestLink : public TKQCntGmRoomLink, public IKQICZRCntRoomServices, public TKQIChsContestReceiver
{
public:
    TKQIChsContestLink(TKQSession& session, IKQCntGmRoomLinkHost& host);

    // The open contest room of rmid (on a tab or in its window), or none.
    TFmICZRCntGmRm* room(qint32 rmid) const { return static_cast<TFmICZRCntGmRm*>(find(rmid)); }
    // A move of the game (promotion code 10..13, else none).
    void recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src, const QPoint& dst, qint32 code);

    // ---- TKQIChsContestReceiver ----
    void dts_GoZRGm_CmStRm(const TKQIChsContestRoomState& st) override;
    KQ_CHESS_CONTEST_LINK_RECEIVERS(IC)

    // ---- IKQICZRCntRoomServices ----
    void show_StudyDlg(const TKQICQiPu& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) override;
    bool study_Shows(qint32 rmid, qint32 qpnum) const override;
    void study_Step(const KQIC_MOVPOS& move) override;
    void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) override;
    // Into the chess records folder under a safe name made from the players.
    void save_Record(const TKQICQiPu& record) override;

protected:
    TKQCntGmRoom* new_TabRoom(qint32 rmid) override;
    TDlgCtGmFullScrRoom* new_Window(qint32 rmid) override;
    void apply_Game(const QString& userid) override;
};
