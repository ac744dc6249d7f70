/*
 * Puts one contest room into the full-screen window's content panel and passes the room number,
 * title updates and close requests on to it.
 */
#include "ccroom/CDlgCtGmFullScrCC.h"

#include "ccroom/CFmCCZRCntGmRm.h"

#include <QVBoxLayout>

TDlgCtGmFullScrCC::TDlgCtGmFullScrCC(qint32 rmid, TKQTrsSendPort* port, IKQCCZRCntRoomServices* services)
{
    setObjectName(QStringLiteral("DlgCtGmFullScrCC"));
    set_S_Title(QStringLiteral("DlgCtGmFullScrCC"));
    gmrm_obj = new TFmCCZRCntGmRm(rmid, port, services, Panel_SPF_ContBase);
    auto* fill = new QVBoxLayout(Panel_SPF_ContBase);
    fill->setContentsMargins(0, 0, 0, 0);
    // The layout makes the panel the room's parent, so Qt deletes the room with it and the
    // destructor has nothing to free.
    fill->addWidget(gmrm_obj);
    set_S_WinIconCloseEnable(false);
    // The room got rmid in its constructor, so only the base is told here.
    TDlgCtGmFullScrInterface::set_RoomNum(rmid);
}

TDlgCtGmFullScrCC::~TDlgCtGmFullScrCC() = default;

void TDlgCtGmFullScrCC::set_RoomNum(qint32 rmid)
{
    TDlgCtGmFullScrInterface::set_RoomNum(rmid);
    gmrm_obj->set_RoomNum(rmid);
}

void TDlgCtGmFullScrCC::upd_AllDlgTitle(const QString& prefix)
{
    set_S_Title(prefix + QStringLiteral("  ") + gmrm_obj->get_FrameTitleInfo());
}

TKQGoFrameInterface* TDlgCtGmFullScrCC::get_GmRmFrame() const
{
    return gmrm_obj;
}

void TDlgCtGmFullScrCC::to_CloseRoom()
{
    gmrm_obj->to_CloseRoom();
}
