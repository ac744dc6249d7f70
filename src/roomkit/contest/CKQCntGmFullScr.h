#pragma once
// The full-screen window of a player's contest game of either chess game: the shared
// full-screen contest window holding one contest room that fills its content panel. Its
// title is the main window's prefix and the room's title; a request to close it goes to
// the room. Each game's window puts its room in.
#include "roomkit/contest/CKQCtGmFullScr.h"

class TKQCntGmRoom;

class TDlgCtGmFullScrRoom : public TDlgCtGmFullScrInterface
{
    Q_OBJECT
public:
    ~TDlgCtGmFullScrRoom() override;

    void set_RoomNum(qint32 rmid) override;
    void upd_AllDlgTitle(const QString& prefix) override;
    TKQGoFrameInterface* get_GmRmFrame() const override;

protected:
    explicit TDlgCtGmFullScrRoom(const QString& name);
    // The derived window's constructor hands over its room (made on Panel_SPF_ContBase).
    void set_Room(TKQCntGmRoom* room, qint32 rmid);
    void to_CloseRoom() override;

private:
    TKQCntGmRoom* m_room = nullptr;
};
