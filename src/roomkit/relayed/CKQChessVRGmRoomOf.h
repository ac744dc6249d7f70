#pragma once
// The relayed-game console of one chess game, over a game G that names its parts:
//   Bean (its transaction bean, whose shared half sends the console's requests),
//   Board (the console's board, made on the board panel and bound to the room),
//   State (what the server keeps of a console: the entry and, unless the game is still to
//   start, its moves strec), studyIfAny() and study(parent) (the program's study window
//   of the game) -- these through KQChessVRGmGame --;
//   Name (the console's object name), look(L) (its set-up), moveTail(code) (what a move
//   carries after its points), First (the record's fields of the first side's player's
//   name and level).
// The console sends its requests through the bean and opens the study with the moves now
// on the board, in a record of the board's record type (its Manul_Chs).
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/relayed/CKQChessVRGmRoom.h"

#include <memory>
#include <utility>

// The bean, the board, the kept state and the study window (the window when one was
// made; the window, made on first use) of a game, the start of its G.
template <class BeanT, class BoardT, class StateT, auto StudyIfAny, auto Study>
struct KQChessVRGmGame
{
    using Bean = BeanT;
    using Board = BoardT;
    using State = StateT;
    static constexpr auto studyIfAny = StudyIfAny;
    static constexpr auto study = Study;
};

template <class G>
class TKQChessVRGmRoomOf : public TKQChessVRGmRoom
{
public:
    using Bean = typename G::Bean;
    using Board = typename G::Board;
    using Record = decltype(Board::Manul_Chs);

    TKQChessVRGmRoomOf(qint32 roomid, TKQRoomHost* host, Bean* bean, QWidget* parent = nullptr)
        : TKQChessVRGmRoom(roomid, host, G::look(host->LANG_DIC()), parent)
        , m_bean(bean)
        , Mng_VirGm(std::make_unique<Board>(boardPanel(), host->RES_MIX()))
    {
        Mng_VirGm->Room_ID = roomid;
        Mng_VirGm->onMove = [this](const QPoint& src, const QPoint& dst, qint32 code) {
            dts_NSdGoStone(src, dst, code);
        };
        setObjectName(QLatin1String(G::Name));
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
        Record qp;
        qp.*G::First.first = UserNm_Fst;
        qp.*G::First.second = levelFst();
        qp.game_black = UserNm_BK;
        qp.game_blacklevel = levelBK();
        qp.game_name = gameName();
        qp.set_StepList(&Mng_VirGm->the_board.play_history.stone_movs);
        auto* dlg = G::study(window());
        dlg->set_RoomNum(get_RoomNum());
        dlg->ini_QUInfo(&qp, true);
        dlg->set_CanSdDgm(false);
        m_host->showDlg_InCenter(dlg);
    }

    Bean* m_bean;
    std::unique_ptr<Board> Mng_VirGm;
};
