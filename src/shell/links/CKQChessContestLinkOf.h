#pragma once
// The contest link of a chess game: the contest room link of both chess games
// (TKQCntGmRoomLink) joined to one game's rooms, windows, record and study window, which
// its trait G names:
//   Room, Window, Services, Receiver, RoomState, Record, Move, Study   the game's types
//   chessType, ruleNotice                                             the frame's game and its setting
//   applyGame                                                          the host's game request
//   studyDialog(parent), studyDialogIfAny(), studyStep(dlg, move)     the study window
//   recordName                                                         the game in the log
// A game's link adds its receivers and the moves of its game; the members are defined in
// CKQChessContestLinkOfImpl.h and made once, in the game's link.
#include "shell/links/CKQCntGmRoomLink.h"

class TKQSession;

template <class G>
class TKQChessContestLinkOf : public TKQCntGmRoomLink, public G::Services, public G::Receiver
{
public:
    using Room = typename G::Room;
    using Record = typename G::Record;
    using Move = typename G::Move;

    TKQChessContestLinkOf(TKQSession& session, IKQCntGmRoomLinkHost& host);

    // The open contest room of rmid (on a tab or in its window), or none.
    Room* room(qint32 rmid) const { return static_cast<Room*>(find(rmid)); }

    void dts_GoZRGm_CmStRm(const typename G::RoomState& st) override;

    // ---- the game's contest room services ----
    void show_StudyDlg(const Record& record, qint32 rmid, qint32 qpnum, bool candgm, qint32 stindex) override;
    bool study_Shows(qint32 rmid, qint32 qpnum) const override;
    void study_Step(const Move& move) override;
    void show_DgmStudy(const TKQZerinSmcDgm& dgm, qint32 rmid, bool candgm) override;
    // Into the game's records folder under a safe name made from the players.
    void save_Record(const Record& record) override;

protected:
    TKQCntGmRoom* new_TabRoom(qint32 rmid) override;
    TDlgCtGmFullScrRoom* new_Window(qint32 rmid) override;
    void apply_Game(const QString& userid) override;
};
