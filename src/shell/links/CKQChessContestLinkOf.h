#pragma once
// The contest link of a chess game: the contest room link of both chess games
// (TKQCntGmRoomLink) joined to one game's rooms, windows, record and study window, which
// its trait G names (KQChessContestLinkGameOf, below):
//   Room, Window, Services, Receiver, RoomState, Record, Move, Study   the game's types
//   chessType, ruleNotice                                             the frame's game and its setting
//   applyGame                                                          the host's game request
// The study window is the game's one (Study::instance(parent), Study::instanceIfAny()) and
// takes the live game's moves (doRfsh_GoStep(move)). A game's link adds its receivers; the
// members are defined in CKQChessContestLinkOfImpl.h and made once, in the game's link.
#include "shell/links/CKQCntGmRoomLink.h"

#include <QPoint>

class TKQSession;

// A game's trait from its contest room (whose game gives the record, the move, the room's
// services and the frame's game), its full-screen window, its study window, its receiver
// of the contest room messages with the room state they carry, its setting of the rule
// notices and the host's game request of the game.
template <class RoomT, class WindowT, class StudyT, class ReceiverT, class RoomStateT, auto RuleNotice, auto ApplyGame>
struct KQChessContestLinkGameOf
{
    using Room = RoomT;
    using Window = WindowT;
    using Study = StudyT;
    using Receiver = ReceiverT;
    using RoomState = RoomStateT;
    using Record = typename Room::Record;
    using Move = typename Room::Move;
    using Services = typename Room::Services;
    static constexpr qint32 chessType = Room::Game::Chess;
    static constexpr auto ruleNotice = RuleNotice;
    static constexpr auto applyGame = ApplyGame;
};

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

    // A move of the game for its room; a move for a room that is not open is dropped. What
    // the game's move carries besides the squares (chess: the promotion code, 10..13, else
    // none) goes to the room as it came.
    template <class... Extra>
    void recStep(qint32 rmid, const QString& usid, qint32 lefttime, const QPoint& src, const QPoint& dst,
                 Extra... extra)
    {
        if (Room* r = room(rmid))
            r->dts_RecGoStone(usid, src.x(), src.y(), dst.x(), dst.y(), extra..., lefttime);
    }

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
