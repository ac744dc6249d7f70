#include "ccroom/contest/CDlgCtGmFullScrCC.h"

#include "ccroom/contest/CFmCCZRCntGmRm.h"

TDlgCtGmFullScrCC::TDlgCtGmFullScrCC(qint32 rmid, IKQSendPort* port, IKQCCZRCntRoomServices* services)
    : TDlgCtGmFullScrRoom(QStringLiteral("DlgCtGmFullScrCC"))
{
    gmrm_obj = new TFmCCZRCntGmRm(rmid, port, services, Panel_SPF_ContBase);
    set_Room(gmrm_obj, rmid);
}

TDlgCtGmFullScrCC::~TDlgCtGmFullScrCC() = default;
