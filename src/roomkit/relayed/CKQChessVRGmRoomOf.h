#pragma once
// The relayed-game console of one chess game, over a game G that names its parts:
//   Bean (its transaction bean, whose shared half sends the console's requests),
//   Board (the console's board, made on the board panel and bound to the room),
//   State (what the server keeps of a console: the entry and, unless the game is still to
//   start, its moves strec), Record (the game's record), Study (its study window);
//   look(L) (the console's set-up), bind(board, room) (the board's moves to the room),
//   moveTail(code) (what a move carries after its points), first(record, name, level)
//   (the first side's player in the record), addStep(record, move), studyIfAny(),
//   study(parent) (the program's study window of the game).
// The console sends its requests through the bean and opens the study with the moves now
// on the board.
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/relayed/CKQChessVRGmRoom.h"

#include <memory>

template <class G>
class TKQChessVRGmRoomOf : public TKQChessVRGmRoom
{
public:
    using Bean = typename G::Bean;
    using Board = typename G::Board;

    TKQChessVRGmRoomOf(qint32 roomid, TKQRoomHost* host, Bean* bean, QWidget* parent)
        : TKQChessVRGmRoom(roomid, host, G::look(host->LANG_DIC()), parent)
        , m_bean(bean)
        , Mng_VirGm(std::make_unique<Board>(boardPanel(), host->RES_MIX()))
    {
        Mng_VirGm->Room_ID = roomid;
        G::bind(*Mng_VirGm, *this);
    }

    // The operator comes back: the state the server keeps, the moves all or none.
    void ini_VRGmInfo(const typename G::State& st)
    {
        ini_Entry(TKQChessVRGmEntry::of(st));
        if (GM_Mode != 1)
            Mng_VirGm->set_MngIniInfo(true, st.strec);
        entered_Board();
    }

    Board* manager() const { return Mng_VirGm.get(); }

protected:
    IKQChessVRGmBoard& board() override { return *Mng_VirGm; }

    void req_Info(const TKQChessVRGmEntry& e) override
    {
        m_bean->relayedInfo(get_RoomNum(), e.fstname, e.fstfcid, e.fstlevel, e.bkname, e.bkfcid, e.bklevel, e.gmname,
                            e.lmtm, e.lmstptm, e.lmsec, e.secct, e.gmotherinfo);
    }
    void req_Start() override { m_bean->relayedStart(get_RoomNum()); }
    void req_Move(const QPoint& src, const QPoint& dst, qint32 code) override
    {
        m_bean->relayedMove(get_RoomNum(), src, dst, G::moveTail(code), clockFst.tm, clockFst.sct, clockBK.tm,
                            clockBK.sct);
    }
    void req_Regret() override { m_bean->relayedRegret(get_RoomNum()); }
    void req_MidInfo(qint32 stidx, const QString& text) override { m_bean->relayedRemark(get_RoomNum(), stidx, text); }
    void req_Over(const QString& overtext, qint32 result) override
    {
        m_bean->relayedOver(get_RoomNum(), overtext, QString(), result);
    }
    void req_SaveQP() override { m_bean->relayedSaveRecord(get_RoomNum()); }
    void req_ExitKeep() override { m_bean->relayedExit(get_RoomNum(), true); }
    void req_ExitDelete() override { m_bean->relayedExit(get_RoomNum(), false); }
    void req_AuthBoc(const QString& usid) override { m_bean->relayedBroadcaster(get_RoomNum(), usid); }

    // The study window with the moves on the board, unless it is already open.
    void open_Study() override
    {
        if (auto* old = G::studyIfAny(); old && old->isVisible())
            return;
        typename G::Record qp;
        G::first(qp, UserNm_Fst, levelFst());
        qp.game_black = UserNm_BK;
        qp.game_blacklevel = levelBK();
        qp.game_name = gameName();
        for (const auto& mv : Mng_VirGm->the_board.play_history.stone_movs)
            G::addStep(qp, mv);
        auto* dlg = G::study(window());
        dlg->set_RoomNum(get_RoomNum());
        dlg->ini_QUInfo(&qp, true);
        dlg->set_CanSdDgm(false);
        m_host->showDlg_InCenter(dlg);
    }

    Bean* m_bean;
    std::unique_ptr<Board> Mng_VirGm;
};
