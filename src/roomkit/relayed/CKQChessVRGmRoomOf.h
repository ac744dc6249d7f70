#pragma once
// The relayed-game console of one chess game as far as both games are one: the game's
// bean, its board Mng (made on the board panel, bound to the room) and the operator's
// return with the state State the server keeps (the entry and, unless the game is still
// to start, its moves strec). The game's console says its requests and opens its study.
#include "roomkit/host/CKQRoomHost.h"
#include "roomkit/relayed/CKQChessVRGmRoom.h"

#include <memory>

template <class Bean, class Mng, class State>
class TKQChessVRGmRoomOf : public TKQChessVRGmRoom
{
public:
    TKQChessVRGmRoomOf(qint32 roomid, TKQRoomHost* host, const TKQChessVRGmLook& look, Bean* bean, QWidget* parent)
        : TKQChessVRGmRoom(roomid, host, look, parent)
        , m_bean(bean)
        , Mng_VirGm(std::make_unique<Mng>(boardPanel(), host->RES_MIX()))
    {
        Mng_VirGm->Room_ID = roomid;
    }

    // The operator comes back: the state the server keeps, the moves all or none.
    void ini_VRGmInfo(const State& st)
    {
        ini_Entry(TKQChessVRGmEntry::of(st));
        if (GM_Mode != 1)
            Mng_VirGm->set_MngIniInfo(true, st.strec);
        entered_Board();
    }

    Mng* manager() const { return Mng_VirGm.get(); }

protected:
    IKQChessVRGmBoard& board() override { return *Mng_VirGm; }

    Bean* m_bean;
    std::unique_ptr<Mng> Mng_VirGm;
};
