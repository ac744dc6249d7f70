/*
 * Hosts one contest room inside a full-screen window. set_Room lays the room over the content
 * panel, and later room numbers, title updates and close requests are passed on to it without a
 * null check, so set_Room has to run first.
 */
#include "roomkit/contest/CKQCntGmFullScr.h"

#include "roomkit/contest/CKQCntGmRoom.h"

#include <QVBoxLayout>

TDlgCtGmFullScrRoom::TDlgCtGmFullScrRoom(const QString& name)
{
    setObjectName(name);
    set_S_Title(name);
}

TDlgCtGmFullScrRoom::~TDlgCtGmFullScrRoom() = default;

void TDlgCtGmFullScrRoom::set_Room(TKQCntGmRoom* room, qint32 rmid)
{
    m_room = room;
    auto* fill = new QVBoxLayout(Panel_SPF_ContBase);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(room);
    set_S_WinIconCloseEnable(false);
    // Numbers just the window; the override would renumber the room too.
    TDlgCtGmFullScrInterface::set_RoomNum(rmid);
}

void TDlgCtGmFullScrRoom::set_RoomNum(qint32 rmid)
{
    TDlgCtGmFullScrInterface::set_RoomNum(rmid);
    m_room->set_RoomNum(rmid);
}

void TDlgCtGmFullScrRoom::upd_AllDlgTitle(const QString& prefix)
{
    set_S_Title(prefix + QStringLiteral("  ") + m_room->get_FrameTitleInfo());
}

TKQGoFrameInterface* TDlgCtGmFullScrRoom::get_GmRmFrame() const
{
    return m_room;
}

void TDlgCtGmFullScrRoom::to_CloseRoom()
{
    m_room->to_CloseRoom();
}
